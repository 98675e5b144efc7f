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
    // `Sblocco`: the teacher's override chord was held while the last key went down, and no key
    // has come up since.
    virtual bool Sblocco() const = 0;
};

// `Sblocco` as the program's key events tell it, whichever of its windows has the keyboard: a key
// that goes down with exactly the modifiers of the chord sets it, any key that comes up clears it
// (a held key repeats, so it is set again at once). Forgotten while the program is not active.
class AccordoSblocco final : public QObject
{
public:
    AccordoSblocco();
    ~AccordoSblocco() override;

    bool Tenuto() const { return m_tenuto; }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    bool m_tenuto = false;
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
    bool Sblocco() const override { return m_accordo.Tenuto(); }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    QSet<int> m_giu;
    AccordoSblocco m_accordo;
};
