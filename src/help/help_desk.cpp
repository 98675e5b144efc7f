#include "help/help_desk.h"

#include "core/focus.h"
#include "help/about_window.h"
#include "help/help_window.h"
#include "help/link_opener.h"

Aiuto::Aiuto()
    : m_caricatore(Carica_Guida), m_apri_proprio(std::make_unique<ApriConDesktop>()), m_apri(*m_apri_proprio)
{
}

Aiuto::Aiuto(CaricaGuida caricatore, ApriCollegamenti& apri) : m_caricatore(std::move(caricatore)), m_apri(apri) {}

Aiuto::~Aiuto()
{
    delete m_guida.data();
}

frmHelp* Aiuto::Mostra_Guida(QWidget* proprietario)
{
    if (!m_guida) {
        m_guida = new frmHelp(proprietario, m_caricatore);
        m_guida->Form_Load();
    }
    m_guida->show();
    m_guida->raise();
    m_guida->activateWindow();
    return m_guida;
}

frmHelp* Aiuto::Mostra_Guida(QWidget* proprietario, const QString& Testo)
{
    frmHelp* guida = Mostra_Guida(proprietario);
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
