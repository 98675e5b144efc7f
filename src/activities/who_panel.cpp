#include "activities/who_panel.h"

#include "activities/who_panel_keys.h"
#include "activities/who_panel_layout.h"
#include "core/focus.h"
#include "core/palette.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <algorithm>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {
// Between a button's edge and its text.
constexpr QSize MARGINE_TESTO(8, 4);
} // namespace

PannelloChiSei::PannelloChiSei(QWidget* genitore, QWidget* uscita) : QWidget(genitore), m_uscita(uscita)
{
    m_titolo = new QLabel(QStringLiteral("Chi sei?"), this);
    m_titolo->setAlignment(Qt::AlignCenter);
    m_titolo->setFont(QFont(QStringLiteral("Comic Sans MS"), 26, QFont::Bold));
    hide();
}

void PannelloChiSei::Mostra(const QStringList& nomi)
{
    for (QPushButton* p : m_pulsanti)
        delete p;
    m_pulsanti.clear();
    m_nomi = nomi;
    m_nomi.append(QString());
    for (qsizetype i = 0; i < m_nomi.size(); ++i) {
        auto* pulsante = new QPushButton(m_nomi[i].isEmpty() ? NESSUNO : m_nomi[i], this);
        // The name whole, whatever lines its face breaks it into.
        pulsante->setAccessibleName(pulsante->text());
        pulsante->setFocusPolicy(Qt::StrongFocus);
        connect(pulsante, &QPushButton::clicked, this, [this, i] { scegli(static_cast<int>(i)); });
        m_pulsanti.push_back(pulsante);
    }
    disponi();
    // Every event of the program passes here first while the panel asks.
    qApp->installEventFilter(this);
    show();
    raise();
    m_pulsanti.front()->setFocus();
}

void PannelloChiSei::hideEvent(QHideEvent*)
{
    qApp->removeEventFilter(this);
}

void PannelloChiSei::resizeEvent(QResizeEvent*)
{
    disponi();
}

void PannelloChiSei::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), BIANCO);
}

void PannelloChiSei::disponi()
{
    m_titolo->setGeometry(0, 0, width(), ALTEZZA_TITOLO_NOMI);
    if (m_pulsanti.empty())
        return;
    const GrigliaNomi g = Griglia_Nomi(static_cast<int>(m_pulsanti.size()), size());
    m_colonne = g.colonne;
    const QFont carattere(QStringLiteral("Comic Sans MS"));
    const MisuraTesto misura = [&carattere](const QString& testo, int pixel) {
        QFont f(carattere);
        f.setPixelSize(pixel);
        return QFontMetrics(f).size(0, testo);
    };
    // Every name whole: smaller, or on two lines, where it is long.
    const QSize spazio = g.pulsante - QSize(2 * MARGINE_TESTO.width(), 2 * MARGINE_TESTO.height());
    const int massimo = std::max(8, g.pulsante.height() * 2 / 5);
    const int sinistra = (width() - g.colonne * (g.pulsante.width() + SPAZIO_NOMI) + SPAZIO_NOMI) / 2;
    for (size_t i = 0; i < m_pulsanti.size(); ++i) {
        const int riga = static_cast<int>(i) / g.colonne, colonna = static_cast<int>(i) % g.colonne;
        const TestoNome testo = Testo_Nome(m_pulsanti[i]->accessibleName(), spazio, massimo, misura);
        QFont adatto(carattere);
        adatto.setPixelSize(testo.pixel);
        m_pulsanti[i]->setFont(adatto);
        m_pulsanti[i]->setText(testo.testo);
        m_pulsanti[i]->setGeometry(sinistra + colonna * (g.pulsante.width() + SPAZIO_NOMI),
                                   ALTEZZA_TITOLO_NOMI + riga * (g.pulsante.height() + SPAZIO_NOMI), g.pulsante.width(),
                                   g.pulsante.height());
    }
}

// Only the panel, "Chiudi" and a message the program asks are within reach: a click anywhere else
// does nothing, and a key only what Tasto_Durante_Chi_Sei lets it.
bool PannelloChiSei::eventFilter(QObject* oggetto, QEvent* evento)
{
    switch (evento->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // The window's own copy goes on to the control that has the keyboard, judged here.
        return oggetto->isWidgetType() && !in_messaggio(oggetto) && tasto(oggetto, static_cast<QKeyEvent*>(evento));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::Wheel:
    case QEvent::ContextMenu: {
        auto* bersaglio = qobject_cast<QWidget*>(oggetto);
        // The window's own copy goes on to the control under the pointer, which is judged here.
        if (!bersaglio || bersaglio == this || isAncestorOf(bersaglio) || bersaglio == m_uscita || in_messaggio(oggetto))
            return false;
        // A press in another window of ours took the keyboard: it comes back to the names.
        if (evento->type() == QEvent::MouseButtonPress && bersaglio->window() != window())
            Dai_Fuoco(window()->focusWidget() && isAncestorOf(window()->focusWidget()) ? window()->focusWidget()
                                                                                      : m_pulsanti.front());
        return true;
    }
    default:
        return false;
    }
}

bool PannelloChiSei::in_messaggio(QObject* oggetto) const
{
    const QWidget* messaggio = QApplication::activeModalWidget();
    auto* bersaglio = qobject_cast<QWidget*>(oggetto);
    return messaggio && bersaglio && bersaglio->window() == messaggio;
}

// True when the key stops here: dropped, or taken by the panel.
bool PannelloChiSei::tasto(QObject* oggetto, QKeyEvent* tasto)
{
    const auto trovato = std::find(m_pulsanti.begin(), m_pulsanti.end(), oggetto);
    const bool sul_pannello = trovato != m_pulsanti.end();
    if (!Tasto_Durante_Chi_Sei(tasto->key(), tasto->modifiers(), sul_pannello))
        return true;
    if (!sul_pannello)
        return false;
    const int indice = static_cast<int>(trovato - m_pulsanti.begin());
    const bool premuto = tasto->type() == QEvent::KeyPress;
    switch (tasto->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // On its release, so that no part of this Enter is left for the window underneath.
        if (!premuto && !tasto->isAutoRepeat())
            scegli(indice);
        return true;
    case Qt::Key_Left:
        if (premuto)
            sposta(indice, -1);
        return true;
    case Qt::Key_Right:
        if (premuto)
            sposta(indice, 1);
        return true;
    case Qt::Key_Up:
        if (premuto)
            sposta(indice, -m_colonne);
        return true;
    case Qt::Key_Down:
        if (premuto)
            sposta(indice, m_colonne);
        return true;
    default:
        return false;
    }
}

void PannelloChiSei::sposta(int da, int passo)
{
    const int verso = da + passo;
    if (verso >= 0 && verso < static_cast<int>(m_pulsanti.size()))
        m_pulsanti[static_cast<size_t>(verso)]->setFocus();
}

void PannelloChiSei::scegli(int indice)
{
    hide();
    emit Scelto(m_nomi[indice]);
}
