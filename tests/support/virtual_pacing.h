#pragma once

#include "core/pacing.h"

#include <QCoreApplication>

// The tests' clock: waits add up on a virtual clock and return at once; pending events still run.
class VirtualPacing final : public PacingService
{
public:
    int secondi() const override { return secondi_orologio; }

    long long tempo = 0;
    std::vector<int> attese;
    int scorrimenti = 0;
    int secondi_orologio = 0;

protected:
    void dormi(int ms) override
    {
        if (ms > 0)
            tempo += ms;
        attese.push_back(ms);
    }
    void scorri() override
    {
        ++scorrimenti;
        QCoreApplication::processEvents();
    }
};
