/*
 * Holds the single guide window in a QPointer, which reads null once Qt destroys that window. The
 * first call builds the guide, a later call on a hidden guide restores it, and the window is then
 * raised. The credits dialog is made anew for each call and run modally. The link opener is either
 * made and owned here or passed in.
 */
#include "help/help_desk.h"

#include "core/focus.h"
#include "help/about_window.h"
#include "help/help_window.h"
#include "help/link_opener.h"

// m_apri can bind to *m_apri_proprio because m_apri_proprio is declared before m_apri and so is
// initialised first.
Aiuto::Aiuto(QString cartella_compiti)
    : m_caricatore(Carica_Guida),
      m_cartella_compiti(std::move(cartella_compiti)),
      m_apri_proprio(std::make_unique<ApriConDesktop>()),
      m_apri(*m_apri_proprio)
{
}

Aiuto::Aiuto(CaricaGuida caricatore, ApriCollegamenti& apri, QString cartella_compiti)
    : m_caricatore(std::move(caricatore)), m_cartella_compiti(std::move(cartella_compiti)), m_apri(apri)
{
}

Aiuto::~Aiuto()
{
    // Deleting a null pointer does nothing, so a guide already destroyed along with its owner is
    // not freed twice.
    delete m_guida.data();
}

frmHelp* Aiuto::Mostra_Guida(QWidget* proprietario)
{
    if (!m_guida) {
        // The folder is filled in as the guide opens: it names where this program keeps the tasks.
        auto caricatore = [carica = m_caricatore, cartella = m_cartella_compiti](FormaGuida forma) {
            std::optional<QString> testo = carica(forma);
            if (testo)
                testo = Inserisci_Cartella_Compiti(*testo, forma, cartella);
            return testo;
        };
        m_guida = new frmHelp(proprietario, caricatore);
        m_guida->Form_Load();
    } else if (m_guida->isHidden()) {
        // It stays in front of the window that asks for it now.
        if (m_guida->parentWidget() != proprietario)
            m_guida->setParent(proprietario, m_guida->windowFlags());
        // When the guide is visible neither branch runs: it is only raised and activated again,
        // and its scroll position stays as it was.
        m_guida->Ricomincia();
    }
    m_guida->show();
    m_guida->raise();
    m_guida->activateWindow();
    return m_guida;
}

frmHelp* Aiuto::Mostra_Guida(QWidget* proprietario, const QString& Testo)
{
    frmHelp* guida = Mostra_Guida(proprietario);
    // The guide is scrolled after it is shown and restored, so Ricomincia's jump to the start does
    // not undo the heading.
    guida->Scorri(Testo);
    return guida;
}

void Aiuto::Mostra_Informazioni(QWidget* proprietario)
{
    auto* informazioni = new frmAbout(proprietario, m_apri);
    informazioni->Form_Load();
    informazioni->exec();
    Ridai_Fuoco(proprietario);
}

frmHelp* Aiuto::guida() const
{
    return m_guida;
}
