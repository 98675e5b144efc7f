// The main window's controls and parts, how they are wired, and where they stand.
#include "activities/main_window.h"

#include "activities/activity_choice.h"
#include "activities/activity_tabs.h"
#include "activities/answer_box.h"
#include "activities/answer_check.h"
#include "activities/class_session.h"
#include "activities/feedback.h"
#include "activities/lock.h"
#include "activities/sheet_setup.h"
#include "activities/squares.h"
#include "activities/squares_exercise.h"
#include "activities/task_activity.h"
#include "controls/picture_button.h"
#include "core/fills.h"
#include "core/key_preview.h"
#include "core/palette.h"
#include "core/services.h"
#include "core/sheet_top.h"
#include "core/state.h"
#include "core/svg_picture.h"
#include "sheet/measuring.h"
#include "sheet/rod.h"
#include "sheet/rods.h"
#include "rodbox/rod_box.h"
#include "sheet/sheet.h"
#include "tasks/task_editor.h"

#include <QFontInfo>
#include <QApplication>
#include <QGuiApplication>
#include <QWindow>
#include <QPainter>

namespace {
constexpr int MARGINE_DESTRO = 5;
constexpr int ALTO_PULSANTI = 5;
const QString SIMBOLI = QStringLiteral("Marlett");
constexpr QSize LATO_DOMANDA{16, 16};

// The question mark is the "s" of a symbol font that few systems have; without it, our picture.
void Faccia_Domanda(PictureButton* help)
{
    const QFont simboli(SIMBOLI, 12, QFont::Bold);
    if (QFontInfo(simboli).family().compare(SIMBOLI, Qt::CaseInsensitive) == 0) {
        help->setFont(simboli);
        return;
    }
    help->setText(QString());
    help->setIcon(Icona_Svg(QStringLiteral(":/pictures/punto_domanda.svg"), LATO_DOMANDA));
    help->setIconSize(LATO_DOMANDA);
}
} // namespace

Form1::Form1(Stato& stato, Servizi& servizi, Aiuto& aiuto, QWidget* genitore)
    : QWidget(genitore, Qt::FramelessWindowHint), m_stato(stato), m_servizi(servizi), m_aiuto(aiuto)
{
    setWindowTitle(QStringLiteral("Form1"));
    crea_foglio();
    crea_pulsanti();
    crea_parti();
    collega();
}

Form1::~Form1() = default;

void Form1::crea_foglio()
{
    m_foglio = new Foglio(this);
    m_foglio->setLavagna(m_stato.Lavagna);
    m_bastelli = new Bastelli(m_stato, m_servizi.pacing, *m_foglio);
    m_text1 = new CasellaRisposta(m_foglio, [&stato = m_stato](const QString& testo) {
        return Testo_Accettato(testo, stato.Attivita_Corrente, stato.Figura_Corrente.Soluzione);
    });
    m_text1->hide();
    m_righello = new Righello(*m_foglio);
    m_editor = new EditorCompiti(m_stato, m_servizi, *m_foglio, *m_bastelli, *m_righello);
}

void Form1::crea_pulsanti()
{
    // The buttons' rounded hand-written face, wherever the original face is missing.
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
    m_schede = new SchedeAttivita(*this);
    m_check1 = Crea_Pulsante(this, QStringLiteral("Box"), {0, ALTO_PULSANTI, 45, 27}, TAG_PIATTO);
    m_check1->setCheckable(true);
    m_help = Crea_Pulsante(this, QStringLiteral("s"), {0, ALTO_PULSANTI, 30, 27}, TAG_PIATTO);
    Faccia_Domanda(m_help);
    m_command1 = Crea_Pulsante(this, QStringLiteral("Chiudi"), {0, ALTO_PULSANTI, 62, 27}, QString());
    m_command1->setBackColor(AMBRA);
}

void Form1::crea_parti()
{
    m_riscontro = std::make_unique<Riscontro>(*m_foglio);
    m_quadrati = std::make_unique<EsercizioQuadrati>(m_stato, m_servizi, *m_foglio, *m_text1);
    m_blocco = std::make_unique<Blocco>(m_stato, m_servizi, *m_foglio, *m_text1);
    m_classe = std::make_unique<SessioneClasse>(m_stato,
                                                SessioneClasse::Parti{*this, *m_foglio, *m_text1, *m_blocco, *m_command1});
    // Queued: the editor's menu is still open when its item fires.
    connect(m_editor, &EditorCompiti::Risultati_Richiesti, m_classe.get(), &SessioneClasse::Mostra_Risultati,
            Qt::QueuedConnection);
    connect(m_editor, &EditorCompiti::Classe_Salvata, m_classe.get(), &SessioneClasse::Classe_Salvata,
            Qt::QueuedConnection);
    m_controllo = std::make_unique<ControlloRisposte>(m_stato, m_servizi, *m_foglio, *m_bastelli, *m_text1,
                                                      *m_riscontro, m_quadrati->Obiettivi, m_classe->registro());
    m_preparazione = std::make_unique<PreparaFoglio>(
        m_stato, m_servizi,
        PreparaFoglio::Parti{*m_foglio, *m_bastelli, *m_text1, *m_riscontro, *m_quadrati, *m_editor, *m_schede});
    m_compiti = std::make_unique<AttivitaCompiti>(
        m_stato, m_servizi,
        AttivitaCompiti::Parti{*m_foglio, *m_bastelli, *m_text1, *m_editor, *m_preparazione, *m_blocco, *this});
    m_scelta = std::make_unique<SceltaAttivita>(
        m_stato, m_servizi,
        SceltaAttivita::Parti{*m_foglio, *m_text1, *m_quadrati, *m_schede, *m_preparazione, *m_compiti, *m_editor,
                              *m_blocco});
}

void Form1::collega()
{
    connect(m_text1, &QLineEdit::textChanged, this, [this] { m_controllo->Text1_Change(); });
    connect(m_bastelli, &Bastelli::Bastello_Posato, this,
            [this](Bastello* bastello, bool nuovo) { m_controllo->Controlla_Risultati(bastello, nuovo); });
    connect(m_bastelli, &Bastelli::Fuoco_Dopo_Caduta, this, [this] { Dai_Fuoco_Alla_Risposta(*m_text1, *m_foglio); });
    connect(m_foglio, &Foglio::DragDrop, m_bastelli, &Bastelli::Foglio_DragDrop);
    connect(m_foglio, &Foglio::MouseUp, this, &Form1::Foglio_MouseUp);
    connect(m_foglio, &Foglio::MouseDown, m_righello, &Righello::Foglio_MouseDown);
    connect(m_foglio, &Foglio::MouseMove, m_righello, &Righello::Foglio_MouseMove);
    connect(m_foglio, &Foglio::KeyDown, m_righello, &Righello::Foglio_KeyDown);
    connect(m_foglio, &Foglio::KeyUp, m_righello, &Righello::Foglio_KeyUp);
    connect(m_text1, &CasellaRisposta::KeyDown, m_righello, &Righello::Foglio_KeyDown);
    connect(m_text1, &CasellaRisposta::KeyUp, m_righello, &Righello::Foglio_KeyUp);

    connect(m_schede, &SchedeAttivita::Opzione_Click, this, &Form1::Opzione_Click);
    connect(m_schede, &SchedeAttivita::Tipo_Click, m_scelta.get(), &SceltaAttivita::Tipo_Click);
    connect(m_schede, &SchedeAttivita::Tipi_Mostrati, this, &Form1::Form_Resize);
    // "Chi sei?" is the one thing to do: the box, which would hide names on a small screen, waits.
    connect(m_classe.get(), &SessioneClasse::Pannello_Mostrato, this, [this](bool mostrato) {
        if (m_box)
            m_box->setVisible(!mostrato && m_check1->isChecked());
    });
    connect(m_scelta.get(), &SceltaAttivita::Box_Richiesto, this, [this] {
        if (m_check1->isChecked())
            return;
        m_check1->setChecked(true);
        Check1_Click();
    });
    connect(m_check1, &QAbstractButton::clicked, this, &Form1::Check1_Click);
    connect(m_help, &QAbstractButton::clicked, this, &Form1::Help_Click);
    connect(m_command1, &QAbstractButton::clicked, this, &Form1::Command1_Click);
    m_anteprima = std::make_unique<AnteprimaTasti>(*this, nullptr,
                                                   [this](int KeyCode, int Shift) { Form_KeyUp(KeyCode, Shift); });
    // Whatever window of ours closed or gave way (the guide, the credits, a message, the list),
    // an answer still awaited gets the keys again.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* finestra) {
        if (finestra && finestra == windowHandle() && m_text1->Attende_Risposta())
            Dai_Fuoco_Alla_Risposta(*m_text1, *m_foglio);
    });
    // A click on the sheet or a rod takes the keyboard by Qt's rule; while an answer is awaited the
    // child's digits must still reach it. Queued, as the focus is still changing; the window is not
    // activated again, so a list the same click opened keeps the keyboard.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* ora) {
        if (ora == m_foglio && m_foglio->hasFocus() && m_text1->Attende_Risposta())
            m_text1->setFocus();
    }, Qt::QueuedConnection);
}

PictureButton* Form1::Opzione(int indice) const
{
    return m_schede->Opzione(indice);
}

PictureButton* Form1::Tipo(int indice) const
{
    return m_schede->Tipo(indice);
}

FormList* Form1::lista() const
{
    return m_compiti->lista();
}

bool Form1::Avvio_Completato() const
{
    return m_preparazione->Avvio_Completato();
}

void Form1::Form_Resize()
{
    if (isMinimized())
        return;
    const QRect primo = Opzione(0)->geometry();
    m_foglio->setGeometry(0, CIMA_FOGLIO, width(), height() - CIMA_FOGLIO);
    m_command1->move(width() - m_command1->width() - MARGINE_DESTRO, primo.top());
    m_help->move(m_command1->x() - m_help->width() - MARGINE_DESTRO, primo.top());
    m_check1->move(m_help->x() - m_check1->width() - MARGINE_DESTRO, primo.top());
    m_classe->Colloca(m_foglio->geometry(), m_schede->Fine_Schede() + MARGINE_DESTRO, m_check1->x() - MARGINE_DESTRO,
                      primo.top());
}

void Form1::resizeEvent(QResizeEvent*)
{
    Form_Resize();
}

void Form1::paintEvent(QPaintEvent*)
{
    // The strip above the sheet: dark at the top, light where it meets the sheet.
    QPainter p(this);
    Sfumatura(p, QRect(0, 0, width(), m_foglio->y()), SFUMATURA_SCURA, SFUMATURA_CHIARA, ModoSfumatura::Verticale);
}
