// The main window's controls, how they are wired, and where they stand.
#include "activities/main_window.h"

#include "activities/answer_box.h"
#include "activities/answer_check.h"
#include "activities/feedback.h"
#include "activities/squares.h"
#include "activities/squares_exercise.h"
#include "controls/picture_button.h"
#include "core/activity_kinds.h"
#include "core/fills.h"
#include "core/key_preview.h"
#include "core/palette.h"
#include "core/services.h"
#include "core/state.h"
#include "sheet/measuring.h"
#include "sheet/rods.h"
#include "sheet/sheet.h"

#include <QPainter>

namespace {
constexpr int MARGINE_DESTRO = 5;
constexpr int ALTO_PULSANTI = 5;
}

Form1::Form1(Stato& stato, Servizi& servizi, Aiuto& aiuto, QWidget* genitore)
    : QWidget(genitore, Qt::FramelessWindowHint), m_stato(stato), m_servizi(servizi), m_aiuto(aiuto)
{
    setWindowTitle(QStringLiteral("Form1"));
    crea_foglio();
    // The checking works on the sheet's controls, so it comes after them.
    crea_esercizi();
    crea_pulsanti();
    collega_foglio();
    collega_pulsanti();
    collega_tastiera();
}

Form1::~Form1() = default;

void Form1::crea_foglio()
{
    m_foglio = new Foglio(this);
    m_bastelli = new Bastelli(m_stato, m_servizi.pacing, *m_foglio);
    m_text1 = new CasellaRisposta(m_foglio, [&stato = m_stato](const QString& testo) {
        return Testo_Accettato(testo, stato.Attivita_Corrente, stato.Figura_Corrente.Soluzione);
    });
    m_text1->hide();
    m_righello = new Righello(*m_foglio);
}

void Form1::crea_esercizi()
{
    m_riscontro = std::make_unique<Riscontro>(*m_foglio);
    m_quadrati = std::make_unique<EsercizioQuadrati>(m_stato, m_servizi, *m_foglio, *m_text1);
    m_controllo = std::make_unique<ControlloRisposte>(m_stato, m_servizi, *m_foglio, *m_bastelli, *m_text1,
                                                      *m_riscontro, m_quadrati->Obiettivi);
    m_bastelli->setGiudice(m_controllo.get());
}

void Form1::crea_pulsanti()
{
    // The buttons' rounded hand-written face, wherever the original face is missing.
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
    m_opzione[COSTRUISCI] = crea_pulsante(QStringLiteral("Costruisci"), {3, 5, 87, 27}, TAG_PIATTO);
    m_opzione[QUADRATI_1] = crea_pulsante(QStringLiteral("Quadrati 1"), {89, 5, 100, 27}, TAG_PIATTO);
    m_opzione[QUADRATI_2] = crea_pulsante(QStringLiteral("Quadrati 2 "), {188, 5, 100, 27}, TAG_PIATTO);
    m_opzione[COMPITI] = crea_pulsante(QStringLiteral("Aree perimetri e ..."), {287, 5, 159, 27}, TAG_PIATTO);
    crea_tipi();
    m_check1 = crea_pulsante(QStringLiteral("Box"), {0, ALTO_PULSANTI, 45, 27}, TAG_PIATTO);
    m_check1->setCheckable(true);
    m_help = crea_pulsante(QStringLiteral("s"), {0, ALTO_PULSANTI, 30, 27}, TAG_PIATTO);
    prepara_help();
    m_command1 = crea_pulsante(QStringLiteral("Chiudi"), {0, ALTO_PULSANTI, 62, 27}, QString());
    m_command1->setBackColor(AMBRA);
}

PictureButton* Form1::crea_pulsante(const QString& testo, const QRect& posto, const QString& tag)
{
    auto* pulsante = new PictureButton(testo, this);
    pulsante->setGeometry(posto);
    pulsante->setFont(QFont(QStringLiteral("Comic Sans MS"), 12));
    pulsante->setTag(tag);
    return pulsante;
}

void Form1::collega_foglio()
{
    connect(m_text1, &QLineEdit::textChanged, this, [this] { m_controllo->Text1_Change(); });
    connect(m_foglio, &Foglio::MouseUp, this, &Form1::Foglio_MouseUp);
    connect(m_foglio, &Foglio::MouseDown, m_righello, &Righello::Foglio_MouseDown);
    connect(m_foglio, &Foglio::MouseMove, m_righello, &Righello::Foglio_MouseMove);
    connect(m_foglio, &Foglio::KeyDown, m_righello, &Righello::Foglio_KeyDown);
    connect(m_foglio, &Foglio::KeyUp, m_righello, &Righello::Foglio_KeyUp);
    connect(m_text1, &CasellaRisposta::KeyDown, m_righello, &Righello::Foglio_KeyDown);
    connect(m_text1, &CasellaRisposta::KeyUp, m_righello, &Righello::Foglio_KeyUp);
    connect(m_bastelli, &Bastelli::Fuoco_Dopo_Caduta, this, &Form1::dai_fuoco_alla_risposta);
    connect(m_foglio, &Foglio::DragDrop, this, &Form1::Foglio_DragDrop);
}

void Form1::collega_pulsanti()
{
    for (const auto& [indice, tab] : m_opzione)
        connect(tab, &QAbstractButton::clicked, this, [this, i = indice] { Opzione_Click(i); });
    connect(m_check1, &QAbstractButton::clicked, this, &Form1::Check1_Click);
    connect(m_help, &QAbstractButton::clicked, this, &Form1::Help_Click);
    connect(m_command1, &QAbstractButton::clicked, this, &Form1::Command1_Click);
}

void Form1::collega_tastiera()
{
    m_anteprima = std::make_unique<AnteprimaTasti>(
        *this, [this](int KeyCode, int Shift) { Form_KeyDown(KeyCode, Shift); },
        [this](int KeyCode, int Shift) { Form_KeyUp(KeyCode, Shift); });
}

PictureButton* Form1::Opzione(int indice) const
{
    const auto trovato = m_opzione.find(indice);
    return trovato == m_opzione.end() ? nullptr : trovato->second;
}

void Form1::Form_Resize()
{
    if (isMinimized())
        return;
    const QRect primo = m_opzione.at(COSTRUISCI)->geometry();
    const int t = primo.top() + primo.height() - 2;
    m_foglio->setGeometry(0, t, width(), height() - t);
    m_command1->move(width() - m_command1->width() - MARGINE_DESTRO, primo.top());
    m_help->move(m_command1->x() - m_help->width() - MARGINE_DESTRO, primo.top());
    m_check1->move(m_help->x() - m_check1->width() - MARGINE_DESTRO, primo.top());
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
