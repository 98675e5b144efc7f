#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class PacingService;

// Splits at every exact occurrence of the delimiter; empty parts count. More than eleven
// parts is a failure (nothing), and callers skip the step that needed the result.
std::optional<QStringList> Dividi_Testo(const QString& testo, const QString& delimitatore);

// True for files and folders alike, with or without a trailing separator; any error is false.
bool Esiste_File(const QString& percorso);

// Whole random numbers for where a sequence starts: the system's entropy in the program, a seeded
// generator in tests.
using FonteCasuale = std::function<quint64()>;
FonteCasuale Fonte_Di_Sistema();

// A linear congruential sequence over lo..hi that visits every value once before any
// value comes back. One record for the whole program: a different range rebuilds it.
class SequenzaCasuale
{
public:
    explicit SequenzaCasuale(PacingService& pacing, FonteCasuale fonte = Fonte_Di_Sistema())
        : m_pacing(pacing), m_fonte(std::move(fonte))
    {
    }

    int Sequenza_Casuale(int lo, int hi);

    // The generator's constants, readable for tests.
    qint64 moltiplicatore() const { return m_a; }
    qint64 incremento() const { return m_c; }

private:
    void ricostruisci(qint64 m);

    PacingService& m_pacing;
    FonteCasuale m_fonte;
    qint64 m_m = 0;
    std::vector<qint64> m_primi;
    qint64 m_a = 0;
    qint64 m_c = 0;
    qint64 m_x = 0;
};

// A whole number from lo to hi, each equally likely; does not reseed.
int Numero_Casuale(PacingService& pacing, int lo, int hi);

// Per channel: w * c1 / 255 + c2 * (255 - w) / 255, rounded half to even.
QColor Mescola_Colori(const QColor& colore1, const QColor& colore2, int peso);

double Coseno_Gradi(double gradi);
double Seno_Gradi(double gradi);
