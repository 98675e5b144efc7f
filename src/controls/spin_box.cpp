#include "controls/spin_box.h"

#include "controls/spin_arrows.h"
#include "controls/spin_box_rules.h"
#include "controls/typed_key.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>
#include <algorithm>
#include <functional>

namespace {

// What a paste or a drop brings is cut to what could have been typed.
class SoloCaratteriSpin final : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString& testo, int& pos) const override
    {
        testo = Solo_Caratteri_Spin(testo, pos);
        return Acceptable;
    }
};

// `txtValue`: takes only what a spin box can hold, turns Up and Down into steps and selects all
// of its text whenever the focus arrives.
class CampoSpin final : public QLineEdit
{
public:
    CampoSpin(QWidget* genitore, std::function<void(int)> passo) : QLineEdit(genitore), m_passo(std::move(passo))
    {
        setObjectName(QStringLiteral("txtValue"));
        setFrame(false);
        setValidator(new SoloCaratteriSpin(this));
    }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) {
            m_passo(e->key() == Qt::Key_Up ? 1 : -1);
            return;
        }
        // A refused character must not reach the field at all: typed over a selection it
        // would still delete the selection.
        const QString testo = e->text();
        if (Tasto_Scrive(e) && !std::all_of(testo.begin(), testo.end(), Carattere_Spin))
            return;
        QLineEdit::keyPressEvent(e);
    }

    void focusInEvent(QFocusEvent* e) override
    {
        QLineEdit::focusInEvent(e);
        selectAll();
    }

private:
    std::function<void(int)> m_passo;
};

void Imposta_Colore(QWidget* w, QPalette::ColorRole ruolo, const QColor& colore, bool anche_disattivo)
{
    QPalette colori = w->palette();
    colori.setColor(QPalette::Active, ruolo, colore);
    colori.setColor(QPalette::Inactive, ruolo, colore);
    if (anche_disattivo)
        colori.setColor(QPalette::Disabled, ruolo, colore);
    w->setPalette(colori);
}

} // namespace

ucUpDownBox::ucUpDownBox(QWidget* genitore) : QFrame(genitore)
{
    m_txtValue = new CampoSpin(this, [this](int direzione) { ucBar_Change(direzione); });
    m_txtValue->setText(QStringLiteral("0"));
    m_ucBar = new FrecceSpin(this);
    setFocusProxy(m_txtValue);
    setFocusPolicy(m_txtValue->focusPolicy());
    setAutoFillBackground(true);
    setBackColor(palette().color(QPalette::Base));
    setBorderStyle(1);

    connect(m_txtValue, &QLineEdit::textChanged, this, &ucUpDownBox::txtValue_Change);
    connect(m_ucBar, &FrecceSpin::Passo, this, [this](int direzione) {
        // Typing is what follows a click on an arrow, also at a bound where the text stays.
        m_txtValue->setFocus(Qt::MouseFocusReason);
        ucBar_Change(direzione);
    });
}

int ucUpDownBox::Value() const
{
    return Valore_Testo(m_txtValue->text(), m_min);
}

void ucUpDownBox::setValue(int valore)
{
    m_txtValue->setText(QString::number(Limita_Valore(valore, m_min, m_max)));
}

QColor ucUpDownBox::BackColor() const
{
    return palette().color(QPalette::Active, QPalette::Window);
}

void ucUpDownBox::setBackColor(const QColor& colore)
{
    Imposta_Colore(this, QPalette::Window, colore, true);
    Imposta_Colore(m_txtValue, QPalette::Base, colore, true);
}

QColor ucUpDownBox::ForeColor() const
{
    return m_txtValue->palette().color(QPalette::Active, QPalette::Text);
}

void ucUpDownBox::setForeColor(const QColor& colore)
{
    // A disabled box keeps the greyed text that says so.
    Imposta_Colore(m_txtValue, QPalette::Text, colore, false);
}

void ucUpDownBox::setBorderStyle(int stile)
{
    m_bordo = stile;
    setFrameStyle(stile == 1 ? (QFrame::WinPanel | QFrame::Sunken) : QFrame::NoFrame);
    Disponi();
}

int ucUpDownBox::larghezza_frecce() const
{
    return m_ucBar->larghezza_standard();
}

void ucUpDownBox::Disponi()
{
    const int bordi = 2 * frameWidth();
    const int frecce = larghezza_frecce();
    setMinimumWidth(Larghezza_Interna_Minima_Spin(frecce) + bordi);
    setFixedHeight(Altezza_Interna_Spin(fontMetrics().height()) + bordi);
    const QRect interno = contentsRect();
    const PartiSpin parti = Parti_Spin(interno.size(), frecce);
    m_txtValue->setGeometry(parti.testo.translated(interno.topLeft()));
    m_ucBar->setGeometry(parti.frecce.translated(interno.topLeft()));
}

void ucUpDownBox::resizeEvent(QResizeEvent* e)
{
    QFrame::resizeEvent(e);
    Disponi();
}

void ucUpDownBox::changeEvent(QEvent* e)
{
    QFrame::changeEvent(e);
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
        Disponi();
}

void ucUpDownBox::txtValue_Change()
{
    const CorrezioneSpin correzione = Correggi_Testo_Spin(m_txtValue->text(), m_min, m_max);
    // The rewrite is a change of its own, checked and announced before this one goes on.
    if (correzione.nuovo_testo)
        m_txtValue->setText(*correzione.nuovo_testo);
    if (correzione.dopo == CorrezioneSpin::Dopo::SelezionaTutto)
        m_txtValue->selectAll();
    else if (correzione.dopo == CorrezioneSpin::Dopo::CursoreInFondo)
        m_txtValue->setCursorPosition(int(m_txtValue->text().size()));
    if (correzione.fine)
        return;
    m_txtValue->setFocus();
    emit Change();
}

void ucUpDownBox::ucBar_Change(int direzione)
{
    if (const auto valore = Valore_Dopo_Passo(Value(), direzione, m_min, m_max))
        m_txtValue->setText(QString::number(*valore));
    m_txtValue->selectAll();
}
