/*
 * Builds the strip of buttons across the top of the main window: the activity tabs, kept in a map
 * keyed by activity kind, and one exclusive group of checkable task-type buttons. Each click is
 * re-emitted as Opzione_Click or Tipo_Click with its index. Colora repaints both rows and records
 * the checked type in m_tipo_scelto, so Ripristina_Tipo can return to it after Deseleziona_Tipo or
 * a refused change. Fine_Schede reads the buttons' geometries to tell where the visible strip
 * ends.
 */
#include "activities/activity_tabs.h"

#include "controls/picture_button.h"
#include "core/activity_kinds.h"
#include "core/palette.h"
#include "core/routines.h"
#include "core/svg_picture.h"

#include <QButtonGroup>

#include <algorithm>

namespace {
// Type button i starts at SINISTRA_TIPI + PASSO_TIPI * i, so the fourth (i = 3) starts at 450 +
// 102 = 552. The step is one pixel less than the width, so neighbouring borders share a column.
constexpr int SINISTRA_TIPI = 450;
constexpr int PASSO_TIPI = 34;
constexpr QSize DIMENSIONE_TIPO(35, 27);
constexpr QSize DIMENSIONE_FIGURA(25, 17);

// The picture's resource path for a type. The index is not checked, so tipo must be within the
// array; tipo 1 gives ":/pictures/tipo_aree_quadrati.svg".
QString Figura_Tipo(int tipo)
{
    static const std::array<QString, NUMERO_TIPI> figure{
        QStringLiteral("tipo_perimetri"), QStringLiteral("tipo_aree_quadrati"), QStringLiteral("tipo_aree_rettangoli"),
        QStringLiteral("tipo_forme")};
    return QStringLiteral(":/pictures/") + figure[static_cast<size_t>(tipo)] + QStringLiteral(".svg");
}
} // namespace

// The class session builds its name button with this too, so a change of font or tag here reaches
// that button as well.
PictureButton* Crea_Pulsante(QWidget* finestra, const QString& testo, const QRect& posto, const QString& tag)
{
    auto* pulsante = new PictureButton(testo, finestra);
    pulsante->setGeometry(posto);
    pulsante->setFont(QFont(QStringLiteral("Comic Sans MS"), 12));
    pulsante->setTag(tag);
    return pulsante;
}

// Parented to the window, so this object is deleted with it. Both rows exist from the start, with
// the types hidden.
SchedeAttivita::SchedeAttivita(QWidget& finestra) : QObject(&finestra)
{
    crea_opzioni(finestra);
    crea_tipi(finestra);
}

void SchedeAttivita::crea_opzioni(QWidget& finestra)
{
    // The tab rectangles share one column where they meet: the first ends at 3 + 87 - 1 = 89,
    // where the second begins. The last ends at 445, before the types at 450.
    m_opzione[COSTRUISCI] = Crea_Pulsante(&finestra, QStringLiteral("Costruisci"), {3, 5, 87, 27}, TAG_PIATTO);
    m_opzione[QUADRATI_1] = Crea_Pulsante(&finestra, QStringLiteral("Quadrati 1"), {89, 5, 100, 27}, TAG_PIATTO);
    m_opzione[QUADRATI_2] = Crea_Pulsante(&finestra, QStringLiteral("Quadrati 2 "), {188, 5, 100, 27}, TAG_PIATTO);
    m_opzione[COMPITI] =
        Crea_Pulsante(&finestra, QStringLiteral("Aree perimetri e ..."), {287, 5, 159, 27}, TAG_PIATTO);
    // The key is copied into the capture because a C++17 lambda cannot capture a structured
    // binding directly.
    for (const auto& [indice, tab] : m_opzione)
        connect(tab, &QAbstractButton::clicked, this, [this, i = indice] { emit Opzione_Click(i); });
}

// The four option buttons of one group, hidden until the tasks activity shows them.
void SchedeAttivita::crea_tipi(QWidget& finestra)
{
    // A QButtonGroup is exclusive by default, so checking one type unchecks the others. Each
    // button is registered under its index i.
    m_gruppo_tipi = new QButtonGroup(this);
    for (int i = 0; i < NUMERO_TIPI; ++i) {
        PictureButton* tipo = Crea_Pulsante(
            &finestra, QString(), QRect(QPoint(SINISTRA_TIPI + PASSO_TIPI * i, 5), DIMENSIONE_TIPO), TAG_PIATTO);
        tipo->setCheckable(true);
        tipo->setToolTip(Nome_Tipo(i));
        tipo->setIcon(Icona_Svg(Figura_Tipo(i), DIMENSIONE_FIGURA));
        tipo->setIconSize(DIMENSIONE_FIGURA);
        tipo->hide();
        m_gruppo_tipi->addButton(tipo, i);
        connect(tipo, &QAbstractButton::clicked, this, [this, i] { emit Tipo_Click(i); });
        m_tipo[static_cast<size_t>(i)] = tipo;
    }
    // The first type starts checked, matching the initial m_tipo_scelto of 0.
    m_tipo[0]->setChecked(true);
}

PictureButton* SchedeAttivita::Opzione(int indice) const
{
    const auto trovato = m_opzione.find(indice);
    // Null for any kind that has no tab created above.
    return trovato == m_opzione.end() ? nullptr : trovato->second;
}

PictureButton* SchedeAttivita::Tipo(int indice) const
{
    // Null outside 0..NUMERO_TIPI-1, so Deseleziona_Tipo and Ripristina_Tipo ignore an
    // out-of-range index.
    return indice >= 0 && indice < NUMERO_TIPI ? m_tipo[static_cast<size_t>(indice)] : nullptr;
}

void SchedeAttivita::Colora(int Index, bool compiti)
{
    for (const auto& [indice, tab] : m_opzione)
        tab->setBackColor(indice == Index ? GIALLO : BIANCO);
    const QColor non_scelto = Mescola_Colori(SFUMATURA_CHIARA, SFUMATURA_SCURA, 128);
    // True when visibility is about to flip. With the buttons hidden and compiti true, isHidden()
    // == compiti holds, so Tipi_Mostrati fires. A second call with compiti true finds them shown
    // and stays quiet. The first button stands for all of them, since the loop moves them
    // together.
    const bool cambiano = m_tipo[0]->isHidden() == compiti;
    for (int i = 0; i < NUMERO_TIPI; ++i) {
        PictureButton* tipo = m_tipo[static_cast<size_t>(i)];
        tipo->setVisible(compiti);
        tipo->setBackColor(tipo->isChecked() ? GIALLO : non_scelto);
        if (tipo->isChecked())
            m_tipo_scelto = i;
    }
    // Emitted after the loop, so a listener reading Fine_Schede sees the buttons already shown or
    // hidden.
    if (cambiano)
        emit Tipi_Mostrati();
}

int SchedeAttivita::Fine_Schede() const
{
    // Right edge plus one, the first free x. For the last tab this is 287 + 159 = 446; with the
    // types shown, the fourth type's 552 + 35 = 587 wins.
    int fine = 0;
    for (const auto& [indice, tab] : m_opzione)
        fine = std::max(fine, tab->geometry().right() + 1);
    // Hidden type buttons are skipped, so outside the tasks activity the strip ends at the tabs.
    for (const PictureButton* tipo : m_tipo)
        if (!tipo->isHidden())
            fine = std::max(fine, tipo->geometry().right() + 1);
    return fine;
}

void SchedeAttivita::Deseleziona_Tipo(int indice)
{
    PictureButton* tipo = Tipo(indice);
    if (!tipo)
        return;
    // An exclusive group ignores setChecked(false) on its checked button. Exclusivity is lifted
    // for this one call and then restored, leaving no type checked.
    m_gruppo_tipi->setExclusive(false);
    tipo->setChecked(false);
    m_gruppo_tipi->setExclusive(true);
}

void SchedeAttivita::Ripristina_Tipo()
{
    // Re-checking through the exclusive group also unchecks whatever other type the click had
    // chosen.
    if (PictureButton* tipo = Tipo(m_tipo_scelto))
        tipo->setChecked(true);
}
