#include "activities/answer_box.h"

#include "core/input_codes.h"

#include <QKeyEvent>
#include <QValidator>

namespace {
class FiltroRisposta final : public QValidator
{
public:
    FiltroRisposta(CasellaRisposta::Filtro filtro, QObject* genitore) : QValidator(genitore), m_filtro(std::move(filtro)) {}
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
}

void CasellaRisposta::keyPressEvent(QKeyEvent* e)
{
    emit KeyDown(e->key(), Codice_Maiuscole_Tasto(e->key(), e->modifiers(), true));
    QLineEdit::keyPressEvent(e);
}

void CasellaRisposta::keyReleaseEvent(QKeyEvent* e)
{
    if (!e->isAutoRepeat())
        emit KeyUp(e->key(), Codice_Maiuscole_Tasto(e->key(), e->modifiers(), false));
    QLineEdit::keyReleaseEvent(e);
}
