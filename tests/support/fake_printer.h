#pragma once

#include "rodbox/print_dialogs.h"
#include "rodbox/print_pages.h"
#include "rodbox/printer.h"
#include "support/fake_messages.h"

#include <QImage>
#include <QPainter>
#include <QStringList>
#include <vector>

// A default printer that keeps what it is asked instead of printing.
struct FakeStampante : Stampante
{
    bool presente = true;
    QString nome = QStringLiteral("Stampante di prova");
    QSizeF area{201.54, 288.54};
    bool riesce = true;

    struct Lavoro
    {
        QString nome;
        int pagine = 0;
    };
    std::vector<Lavoro> inviati;
    QStringList aree_chieste; // the printer named for each printable area asked
    QImage prima_pagina;      // the first page of the last job, white paper at PIXEL_PER_MM

    static constexpr int PIXEL_PER_MM = 2;

    bool Stampante_Presente() override { return presente; }
    QString Nome_Stampante() override { return presente ? nome : QString(); }
    QSizeF Area_Stampabile(const QString& n) override
    {
        aree_chieste << n;
        return area;
    }
    bool Invia(const QString& n, const PagineStampa& pagine) override
    {
        inviati.push_back({n, pagine.numero});
        prima_pagina = QImage((area * PIXEL_PER_MM).toSize(), QImage::Format_RGB32);
        prima_pagina.fill(Qt::white);
        if (pagine.numero > 0) {
            QPainter pittore(&prima_pagina);
            pittore.scale(PIXEL_PER_MM, PIXEL_PER_MM);
            pagine.disegna(pittore, 0);
        }
        return riesce;
    }
};

// Answers the print run's questions from a list, and keeps what it was shown.
struct FakeDialoghi : DialoghiStampa, MessaggiVisti
{
    QString percorso;     // what the save dialog returns
    QStringList proposti; // where each save dialog started

    Risposta Messaggio(IconaMessaggio icona, const QString& testo, const QList<Risposta>& pulsanti) override
    {
        Vedi(icona, testo, pulsanti);
        return Rispondi(pulsanti);
    }
    QString Percorso_Pdf(const QString& proposto) override
    {
        proposti << proposto;
        return percorso;
    }
};
