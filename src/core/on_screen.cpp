#include "core/on_screen.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {
class AttesaSchermo final : public QObject
{
public:
    AttesaSchermo(const QList<QWidget*>& finestre, QObject* contesto, std::function<void()> fatto)
        : QObject(contesto), m_fatto(std::move(fatto))
    {
        for (QWidget* finestra : finestre)
            m_attese << finestra;
        qApp->installEventFilter(this);
        controlla();
    }

    bool eventFilter(QObject* ricevente, QEvent* evento) override
    {
        // A window mapped now is painted while this event is handled; one hidden before it came
        // out is waited for no more.
        const bool nascosta = evento->type() == QEvent::Hide && ricevente->isWidgetType()
                              && static_cast<QWidget*>(ricevente)->isWindow();
        if ((evento->type() == QEvent::Expose && ricevente->isWindowType()) || nascosta)
            QMetaObject::invokeMethod(this, &AttesaSchermo::controlla, Qt::QueuedConnection);
        return false;
    }

protected:
    void customEvent(QEvent*) override
    {
        deleteLater();
        m_fatto();
    }

private:
    // Then one more pass: the updates asked for before are posted with low priority, so this
    // event, posted as low, comes after their flush.
    void controlla()
    {
        if (m_postato)
            return;
        for (const QPointer<QWidget>& finestra : m_attese)
            if (finestra && finestra->isVisible() && !(finestra->windowHandle() && finestra->windowHandle()->isExposed()))
                return;
        m_postato = true;
        qApp->removeEventFilter(this);
        QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::LowEventPriority);
    }

    QList<QPointer<QWidget>> m_attese;
    std::function<void()> m_fatto;
    bool m_postato = false;
};
} // namespace

void Quando_Sullo_Schermo(const QList<QWidget*>& finestre, QObject* contesto, std::function<void()> fatto)
{
    new AttesaSchermo(finestre, contesto, std::move(fatto));
}
