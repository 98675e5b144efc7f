#pragma once

#include <QtGlobal>

// The task generator's own random numbers: SplitMix64 (Steele, Lea and Flood, 2014), written out
// here together with the mapping onto a range, so that a seed gives the same numbers on every PC
// and with every compiler and library. The standard distributions may differ between libraries.
class SplitMix64
{
public:
    explicit SplitMix64(quint64 seme) : m_stato(seme) {}

    quint64 prossimo()
    {
        quint64 z = (m_stato += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // 0 to n - 1, each equally likely (n > 0): a draw below 2^64 mod n is drawn again, so the
    // remainder favours no value.
    quint64 sotto(quint64 n)
    {
        const quint64 scarto = (0 - n) % n;
        for (;;) {
            const quint64 x = prossimo();
            if (x >= scarto)
                return x % n;
        }
    }

    // minimo to massimo, both included (minimo <= massimo).
    int tra(int minimo, int massimo)
    {
        return minimo + int(sotto(quint64(qint64(massimo) - minimo + 1)));
    }

private:
    quint64 m_stato;
};
