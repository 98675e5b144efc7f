#pragma once

#include "help/guide_text.h"

#include <QPointer>
#include <QString>
#include <memory>

class ApriCollegamenti;
class QWidget;
class frmHelp;

// What the main window and the rod box call for help: the one guide window, built when first shown
// and brought forward while open, and the credits window.
class Aiuto
{
public:
    // The program's guide and the desktop's opener; the guide names the folder of the tasks.
    explicit Aiuto(QString cartella_compiti);
    Aiuto(CaricaGuida caricatore, ApriCollegamenti& apri, QString cartella_compiti = {}); // injected, for tests
    ~Aiuto();

    // The guide, modeless and in front of its owner, at its start when it opens.
    frmHelp* Mostra_Guida(QWidget* proprietario);
    // The guide with the first line that holds Testo at the top (a heading, e.g. "Costruisci:").
    frmHelp* Mostra_Guida(QWidget* proprietario, const QString& Testo);
    // The credits window, modal over its owner; returns when it has closed.
    void Mostra_Informazioni(QWidget* proprietario);

    frmHelp* guida() const;

private:
    CaricaGuida m_caricatore;
    QString m_cartella_compiti;
    std::unique_ptr<ApriCollegamenti> m_apri_proprio;
    ApriCollegamenti& m_apri;
    QPointer<frmHelp> m_guida;
};
