#pragma once

#include <random>

// Every wait, every "let pending events run", the clock's seconds and the random source
// go through here, so tests can swap in a virtual clock and keep the suite fast.
class PacingService
{
public:
    virtual ~PacingService() = default;

    // Blocking wait that handles no user input.
    virtual void attendi(int ms) = 0;
    // Let pending window events run.
    virtual void lascia_scorrere() = 0;
    // Seconds of the current time, 0 to 59.
    virtual int secondi() const = 0;

    // The program's reseedable uniform generator of fractions in [0, 1).
    double casuale() { return std::generate_canonical<double, 53>(m_generatore); }
    void semina(unsigned seme) { m_generatore.seed(seme); }

private:
    std::mt19937_64 m_generatore{std::random_device{}()};
};

class RealPacing final : public PacingService
{
public:
    void attendi(int ms) override;
    void lascia_scorrere() override;
    int secondi() const override;
};
