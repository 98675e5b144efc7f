/*
 * Provides the answer box: a frameless, centred line edit whose validator runs a caller-supplied
 * predicate on the whole text. Any edit the predicate rejects is refused. Keys are re-emitted with
 * a code from Codice_Maiuscole_Tasto before the line edit handles them.
 */
#include "activities/answer_box.h"

#include "core/focus.h"
#include "core/input_codes.h"

#include <QKeyEvent>
#include <QValidator>

namespace {
class FiltroRisposta final : public QValidator
{
public:
    FiltroRisposta(CasellaRisposta::Filtro filtro, QObject* genitore) : QValidator(genitore), m_filtro(std::move(filtro)) {}
    // No Intermediate state is given, so a text the filter rejects is refused outright, even
    // mid-typing.
    State validate(QString& testo, int&) const override { return m_filtro(testo) ? Acceptable : Invalid; }

private:
    CasellaRisposta::Filtro m_filtro;
};
}

CasellaRisposta::CasellaRisposta(QWidget* genitore, Filtro filtro) : QLineEdit(genitore)
{
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    setValidator(new FiltroRisposta(std::move(filtro), this));
    // A locked or disabled answer is the child's right answer on show: it keeps its normal colour.
    QPalette colori = palette();
    colori.setColor(QPalette::Disabled, QPalette::Text, colori.color(QPalette::Active, QPalette::Text));
    setPalette(colori);
}

void CasellaRisposta::Limita_Lunghezza(int caratteri)
{
    // QLineEdit's own default is its largest limit.
    constexpr int SENZA_LIMITE = 32767;
    // Zero and negative counts both mean no limit.
    setMaxLength(caratteri > 0 ? caratteri : SENZA_LIMITE);
}

void CasellaRisposta::keyPressEvent(QKeyEvent* e)
{
    // Emitted before the base class applies the key, so listeners see it while the text is still
    // unchanged.
    emit KeyDown(e->key(), Codice_Maiuscole_Tasto(e->key(), e->modifiers(), true));
    QLineEdit::keyPressEvent(e);
}

void CasellaRisposta::keyReleaseEvent(QKeyEvent* e)
{
    // Auto-repeated releases are dropped, so a held key reports a single KeyUp.
    if (!e->isAutoRepeat())
        emit KeyUp(e->key(), Codice_Maiuscole_Tasto(e->key(), e->modifiers(), false));
    QLineEdit::keyReleaseEvent(e);
}

void Dai_Fuoco_Alla_Risposta(CasellaRisposta& risposta, QWidget& foglio)
{
    Dai_Fuoco(risposta.isVisible() ? static_cast<QWidget*>(&risposta) : &foglio);
}

void CasellaRisposta::Mostra_Domanda()
{
    show();
    emit Domanda_Mostrata();
}
