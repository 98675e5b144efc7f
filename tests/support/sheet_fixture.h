#pragma once

#include "sheet/sheet.h"

#include <QTest>
#include <QWidget>

// A sheet in a window of its own, placed as the main window places it on a 1024 x 768 screen
// (below the 30-pixel strip) unless told otherwise. Not shown until asked.
struct FoglioDiProva
{
    explicit FoglioDiProva(QSize dimensione_finestra = {1024, 768}, QRect posto = {0, 30, 1024, 738})
        : foglio(new Foglio(&finestra))
    {
        finestra.resize(dimensione_finestra);
        foglio->setGeometry(posto);
    }
    void mostra() { finestra.show(); }
    // Shown and painted on the screen.
    bool esposto() { return QTest::qWaitForWindowExposed(&finestra); }

    QWidget finestra;
    Foglio* foglio;
};
