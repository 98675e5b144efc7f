#include "activities/main_window.h"

#include "activities/answer_box.h"
#include "activities/scatter.h"
#include "activities/squares.h"
#include "activities/squares_exercise.h"
#include "controls/picture_button.h"
#include "core/fills.h"
#include "core/input_codes.h"
#include "core/pacing.h"
#include "core/rod_catalogue.h"
#include "core/sound.h"
#include "core/state.h"
#include "core/window_style.h"
#include "rodbox/rod_box.h"
#include "sheet/measuring.h"
#include "sheet/rods.h"
#include "sheet/sheet.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

namespace {
constexpr int MARGINE_DESTRO = 5;
constexpr int ALTO_PULSANTI = 5;
const QColor BIANCO = Colore_BGR(0xFFFFFF);
const QColor AZZURRO = Colore_BGR(0xFFE600);
}

Form1::Form1(Stato& stato, QWidget* genitore)
    : QWidget(genitore, Qt::FramelessWindowHint), m_stato(stato), m_foglio(new Foglio(this)),
      m_bastelli(new Bastelli(stato, *m_foglio)),
      m_text1(new CasellaRisposta(m_foglio,
                                  [&stato](const QString& testo) {
                                      return Testo_Accettato(testo, stato.Attivita_Corrente,
                                                             stato.Figura_Corrente.Soluzione);
                                  })),
      m_righello(new Righello(*m_foglio)),
      m_quadrati(std::make_unique<EsercizioQuadrati>(stato, *m_foglio, *m_bastelli, *m_text1))
{
    m_text1->hide();
    m_bastelli->setGiudice(m_quadrati.get());
    connect(m_text1, &QLineEdit::textChanged, this, [this] { m_quadrati->Text1_Change(); });
    setWindowTitle(QStringLiteral("Form1"));
    // The buttons' rounded hand-written face, wherever the original face is missing.
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));

    m_opzione[0] = crea_pulsante(QStringLiteral("Costruisci"), {3, 5, 87, 27}, QStringLiteral("K"));
    m_opzione[5] = crea_pulsante(QStringLiteral("Quadrati 1"), {89, 5, 100, 27}, QStringLiteral("K"));
    m_opzione[6] = crea_pulsante(QStringLiteral("Quadrati 2 "), {188, 5, 100, 27}, QStringLiteral("K"));
    m_check1 = crea_pulsante(QStringLiteral("Box"), {0, ALTO_PULSANTI, 45, 27}, QStringLiteral("K"));
    m_check1->setCheckable(true);
    m_help = crea_pulsante(QStringLiteral("s"), {0, ALTO_PULSANTI, 30, 27}, QStringLiteral("K"));
    m_help->setFont(QFont(QStringLiteral("Marlett"), 12, QFont::Bold));
    m_help->hide(); // the help window comes with its own work
    m_command1 = crea_pulsante(QStringLiteral("Chiudi"), {0, ALTO_PULSANTI, 62, 27}, QString());
    m_command1->setBackColor(Colore_BGR(0x00BFFF));

    for (const auto& [indice, tab] : m_opzione)
        connect(tab, &QAbstractButton::clicked, this, [this, i = indice] { Opzione_Click(i); });
    connect(m_check1, &QAbstractButton::clicked, this, &Form1::Check1_Click);
    connect(m_command1, &QAbstractButton::clicked, this, &QWidget::close);

    connect(m_foglio, &Foglio::MouseUp, this, &Form1::Foglio_MouseUp);
    connect(m_foglio, &Foglio::MouseDown, m_righello, &Righello::Foglio_MouseDown);
    connect(m_foglio, &Foglio::MouseMove, m_righello, &Righello::Foglio_MouseMove);
    connect(m_foglio, &Foglio::KeyDown, m_righello, &Righello::Foglio_KeyDown);
    connect(m_foglio, &Foglio::KeyUp, m_righello, &Righello::Foglio_KeyUp);
    connect(m_text1, &CasellaRisposta::KeyDown, m_righello, &Righello::Foglio_KeyDown);
    connect(m_text1, &CasellaRisposta::KeyUp, m_righello, &Righello::Foglio_KeyUp);
    connect(m_bastelli, &Bastelli::Fuoco_Dopo_Caduta, this, &Form1::dai_fuoco_alla_risposta);
    connect(m_foglio, &Foglio::DragDrop, this, [this](const Bastello_Trascinato& b, QPoint pos, QPoint globale) {
        m_bastelli->Foglio_DragDrop(b, pos, mapFromGlobal(globale));
    });
    qApp->installEventFilter(this);
}

Form1::~Form1()
{
    qApp->removeEventFilter(this);
}

PictureButton* Form1::crea_pulsante(const QString& testo, const QRect& posto, const QString& tag)
{
    auto* pulsante = new PictureButton(testo, this);
    pulsante->setGeometry(posto);
    pulsante->setFont(QFont(QStringLiteral("Comic Sans MS"), 12));
    pulsante->setTag(tag);
    return pulsante;
}

PictureButton* Form1::Opzione(int indice) const
{
    const auto trovato = m_opzione.find(indice);
    return trovato == m_opzione.end() ? nullptr : trovato->second;
}

void Form1::Form_Load()
{
    m_stato.Colori_Bastelli = Crea_Colori_Bastelli();
    Bordo_Piatto(m_command1);
    for (auto* pulsante : findChildren<PictureButton*>())
        if (pulsante->Tag() == QLatin1String("K"))
            Arrotonda_Angoli(pulsante, 2);

    // Frameless and given the work area first: where no window manager runs, maximising alone
    // would leave a tiny window.
    if (QScreen* schermo = screen())
        setGeometry(schermo->availableGeometry());
    showMaximized();
    m_stato.Compito_Risolto = true;
    m_text1->clear();

    m_stato.Attivita_Corrente = -1;
    m_stato.pacing.lascia_scorrere();

    // Made once the main window has been painted: it stays hidden until the first activity
    // shows it, and the child sees the sheet sooner.
    m_box = new FrmBox(m_stato, this);
    connect(m_box, &FrmBox::Chiusura_Richiesta, this, [this] {
        m_check1->setChecked(false);
        Check1_Click();
    });
    colloca_box();
    Opzione_Click(0);
    QFont carattere = m_foglio->font();
    carattere.setPointSizeF(14.5);
    m_foglio->setFont(carattere);
    m_avvio_completato = true;
}

void Form1::colloca_box()
{
    const QRect lavoro = screen() ? screen()->availableGeometry() : geometry();
    // A window's position is its frame's.
    m_box->move(lavoro.right() + 1 - LATO - m_box->frameGeometry().width(), lavoro.top() + m_foglio->y() + LATO);
}

void Form1::Form_Resize()
{
    if (isMinimized())
        return;
    const QRect primo = m_opzione.at(0)->geometry();
    const int t = primo.top() + primo.height() - 2;
    m_foglio->setGeometry(0, t, width(), height() - t);
    m_command1->move(width() - m_command1->width() - MARGINE_DESTRO, primo.top());
    m_help->move(m_command1->x() - m_help->width() - MARGINE_DESTRO, primo.top());
    m_check1->move(m_help->x() - m_check1->width() - MARGINE_DESTRO, primo.top());
}

void Form1::Opzione_Click(int Index)
{
    m_stato.pacing.lascia_scorrere();
    Scelta(Index, true);
}

void Form1::Check1_Click()
{
    const bool giu = m_check1->isChecked();
    if (m_box) {
        m_box->setVisible(giu);
        // Its frame is known only once it has been shown: place it again then.
        if (giu && !m_box_collocato) {
            colloca_box();
            m_box_collocato = true;
        }
    }
    m_check1->setBackColor(giu ? AZZURRO : BIANCO);
    m_foglio->setFocus();
}

void Form1::Form_KeyDown(int, int Shift)
{
    if (Shift == ACCORDO_SBLOCCO)
        m_stato.Sblocco = true;
}

void Form1::Form_KeyUp(int KeyCode, int Shift)
{
    m_stato.Sblocco = false;
    switch (KeyCode) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!m_stato.Figura_Corrente.Modo_Edit)
            Scelta(m_stato.Attivita_Corrente, false);
        break;
    case Qt::Key_Escape:
        close();
        break;
    case Qt::Key_F4:
        if (Shift == ALT)
            close();
        break;
    default:
        break;
    }
}

void Form1::Foglio_MouseUp(int Button, int Shift, QPointF)
{
    if (Shift == GESTO_MOVIMENTO_LIBERO && m_stato.Tipo_Attivita == 0) {
        m_stato.Movimento_Libero = !m_stato.Movimento_Libero;
        m_stato.suoni.Suona(QStringLiteral("cambio"), Suoni::NON_ATTENDERE);
    }
    if (Button != PULSANTE_CENTRALE || (Shift != CTRL && Shift != MAIUSC))
        return;
    const QSize schermo = screen() ? screen()->geometry().size() : size();
    if (Shift == CTRL)
        Sparpaglia_Bastelli(m_stato, *m_bastelli, schermo, 15);
    else
        Lancia_Bastelli(m_stato, *m_bastelli, schermo, 25);
    Opzione_Click(m_stato.Attivita_Corrente);
}

void Form1::dai_fuoco_alla_risposta()
{
    if (m_text1->isVisible())
        m_text1->setFocus();
    else
        m_foglio->setFocus();
}

bool Form1::eventFilter(QObject* oggetto, QEvent* evento)
{
    // Every key reaches the window's own handlers first, whichever of its controls has the focus;
    // only the first delivery counts, not the copies that propagate to parents.
    if (evento->type() != QEvent::KeyPress && evento->type() != QEvent::KeyRelease)
        return false;
    auto* bersaglio = qobject_cast<QWidget*>(oggetto);
    if (!bersaglio || bersaglio->window() != this)
        return false;
    QWidget* primo = QApplication::focusWidget() ? QApplication::focusWidget() : this;
    if (bersaglio != primo)
        return false;
    auto* tasto = static_cast<QKeyEvent*>(evento);
    const bool premuto = evento->type() == QEvent::KeyPress;
    if (!premuto && tasto->isAutoRepeat())
        return false;
    const int maiuscole = Codice_Maiuscole_Tasto(tasto->key(), tasto->modifiers(), premuto);
    if (premuto)
        Form_KeyDown(tasto->key(), maiuscole);
    else
        Form_KeyUp(tasto->key(), maiuscole);
    return false;
}

void Form1::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Sfumatura(p, QRect(0, 0, width(), m_foglio->y()), Colore_BGR(0xDDDDDC), Colore_BGR(0xFFFFFE),
              ModoSfumatura::Verticale);
}

void Form1::resizeEvent(QResizeEvent*)
{
    Form_Resize();
}

void Form1::closeEvent(QCloseEvent* evento)
{
    evento->accept();
    Form_Unload();
}

void Form1::Form_Unload()
{
    m_stato.pacing.lascia_scorrere();
    // Effects still under way (typed text, glides) finish at once instead of holding the exit.
    m_stato.pacing.chiudi();
    m_stato.suoni.rilascia();
    m_bastelli->Scarica_Bastelli();
    QApplication::quit();
}
