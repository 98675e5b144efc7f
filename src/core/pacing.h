#pragma once

#include <functional>
#include <random>

// A wrong rod or a wrong typed answer stays this long in milliseconds, with no input handled, so
// the child sees what is refused before it goes.
constexpr int ATTESA_RIFIUTO = 500;

// Every wait, every "let pending events run", the clock's seconds and the random source
// go through here, so tests can swap in a virtual clock and keep the suite fast.
class PacingService
{
public:
    virtual ~PacingService() = default;

    // Blocking wait that handles no user input.
    void attendi(int ms)
    {
        if (m_chiusura)
            return;
        if (ms > 0)
            mostra();
        dormi(ms);
    }
    // Paints what is waiting to be painted, and handles no input: what the child must see during a
    // blocking wait or a sound is on the screen before it starts.
    static void mostra();
    // Let pending window events run.
    void lascia_scorrere()
    {
        if (!m_chiusura)
            scorri();
    }
    // Lets window events run, handling no input, until `pronto` holds or `massimo_ms` have passed:
    // for what the child must see on the display before an effect starts.
    void scorri_finche(const std::function<bool()>& pronto, int massimo_ms)
    {
        if (!m_chiusura)
            scorri_fino_a(pronto, massimo_ms);
    }
    // The program is ending: effects still under way finish at once instead of waiting.
    void chiudi() { m_chiusura = true; }
    bool in_chiusura() const { return m_chiusura; }
    // Seconds of the current time, 0 to 59.
    virtual int secondi() const = 0;

    // The program's reseedable uniform generator of fractions in [0, 1).
    double casuale() { return std::generate_canonical<double, 53>(m_generatore); }
    void semina(unsigned seme) { m_generatore.seed(seme); }

protected:
    virtual void dormi(int ms) = 0;
    virtual void scorri() = 0;
    // Without a clock of its own: a bounded number of passes, enough for an offscreen window to show.
    virtual void scorri_fino_a(const std::function<bool()>& pronto, int massimo_ms);

private:
    bool m_chiusura = false;
    std::mt19937_64 m_generatore{std::random_device{}()};
};

class RealPacing final : public PacingService
{
public:
    int secondi() const override;

protected:
    void dormi(int ms) override;
    void scorri() override;
    void scorri_fino_a(const std::function<bool()>& pronto, int massimo_ms) override;
};
