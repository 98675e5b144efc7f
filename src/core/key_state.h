#pragma once

#include <QObject>
#include <QSet>

// Which keys are down at this moment. Qt reports the modifiers' state with every event but not a
// letter's, so the program keeps its own account of the keys it has seen go down and not yet up.
class StatoTastiera
{
public:
    virtual ~StatoTastiera() = default;
    // A Qt key code: a letter counts in either case.
    virtual bool Premuto(int tasto) const = 0;
};

// Tracked from every key event of the application, whatever window or control takes it. While the
// program is not the active application its key events go elsewhere, so it forgets every key then
// rather than believe a key still down that was let go in another program.
class StatoTastieraQt final : public QObject, public StatoTastiera
{
public:
    StatoTastieraQt();
    ~StatoTastieraQt() override;

    bool Premuto(int tasto) const override { return m_giu.contains(tasto); }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    QSet<int> m_giu;
};
