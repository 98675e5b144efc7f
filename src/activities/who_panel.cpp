#include "activities/who_panel.h"

#include "activities/who_panel_layout.h"
#include "core/palette.h"

#include <QKeyEvent>
#include <algorithm>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {
const QString NESSUNO = QStringLiteral("Nessuno");
}

PannelloChiSei::PannelloChiSei(QWidget* genitore) : QWidget(genitore)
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
        pulsante->setFocusPolicy(Qt::StrongFocus);
        pulsante->installEventFilter(this);
        connect(pulsante, &QPushButton::clicked, this, [this, i] { scegli(static_cast<int>(i)); });
        m_pulsanti.push_back(pulsante);
    }
    disponi();
    show();
    raise();
    m_pulsanti.front()->setFocus();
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
    QFont carattere(QStringLiteral("Comic Sans MS"));
    carattere.setPixelSize(std::max(8, g.pulsante.height() * 2 / 5));
    const int sinistra = (width() - g.colonne * (g.pulsante.width() + SPAZIO_NOMI) + SPAZIO_NOMI) / 2;
    for (size_t i = 0; i < m_pulsanti.size(); ++i) {
        const int riga = static_cast<int>(i) / g.colonne, colonna = static_cast<int>(i) % g.colonne;
        m_pulsanti[i]->setFont(carattere);
        m_pulsanti[i]->setGeometry(sinistra + colonna * (g.pulsante.width() + SPAZIO_NOMI),
                                   ALTEZZA_TITOLO_NOMI + riga * (g.pulsante.height() + SPAZIO_NOMI), g.pulsante.width(),
                                   g.pulsante.height());
    }
}

bool PannelloChiSei::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (evento->type() != QEvent::KeyPress && evento->type() != QEvent::KeyRelease)
        return false;
    const auto trovato = std::find(m_pulsanti.begin(), m_pulsanti.end(), oggetto);
    if (trovato == m_pulsanti.end())
        return false;
    const int indice = static_cast<int>(trovato - m_pulsanti.begin());
    const auto* tasto = static_cast<QKeyEvent*>(evento);
    const bool premuto = evento->type() == QEvent::KeyPress;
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
