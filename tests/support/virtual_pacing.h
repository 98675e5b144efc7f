#pragma once

#include "core/pacing.h"

#include <QCoreApplication>
#include <functional>

// The tests' clock: waits add up on a virtual clock and return at once; pending events still run.
class VirtualPacing final : public PacingService
{
public:
    int secondi() const override { return secondi_orologio; }

    long long tempo = 0;
    std::vector<int> attese;
    int scorrimenti = 0;
    int secondi_orologio = 0;
    std::function<void(int)> ad_ogni_attesa; // called at each wait, before it counts

protected:
    void dormi(int ms) override
    {
        if (ad_ogni_attesa)
            ad_ogni_attesa(ms);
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
