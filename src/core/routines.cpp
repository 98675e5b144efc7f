/*
 * Small helpers: bounded splitting of text, a file-existence check, a full-period linear
 * congruential sequence, uniform draws from the pacing service, colour blending and trigonometry
 * in degrees. SequenzaCasuale keeps its modulus, constants and current value between calls and
 * rebuilds them only when the range size changes.
 */
#include "core/routines.h"

#include "core/pacing.h"
#include "core/rounding.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <cmath>

namespace {
constexpr int PARTI_MAX = 11;
constexpr double PI_GRADI = 3.14159265358979;
}

std::optional<QStringList> Dividi_Testo(const QString& testo, const QString& delimitatore)
{
    QStringList parti;
    // An empty delimiter would match at 0 forever, so the whole text is the only part.
    if (delimitatore.isEmpty())
        return QStringList{testo};
    QString resto = testo;
    for (qsizetype pos = resto.indexOf(delimitatore); pos >= 0; pos = resto.indexOf(delimitatore)) {
        parti.append(resto.left(pos));
        resto = resto.mid(pos + delimitatore.size());
        // Counted after each cut: ten delimiters give eleven parts, and an eleventh delimiter
        // fails here.
        if (parti.size() >= PARTI_MAX)
            return std::nullopt;
    }
    parti.append(resto);
    return parti;
}

bool Esiste_File(const QString& percorso)
{
    if (percorso.isEmpty())
        return false;
    return QFileInfo::exists(percorso);
}

void SequenzaCasuale::ricostruisci(qint64 m)
{
    m_m = m;
    m_primi.clear();
    // Trial division collects the distinct prime factors: m = 12 gives 2 and 3.
    for (qint64 d = 2, r = m; d <= r;) {
        if (r % d == 0) {
            if (m_primi.empty() || m_primi.back() != d)
                m_primi.push_back(d);
            r /= d;
        } else {
            ++d;
        }
    }
    qint64 p = 1;
    for (qint64 primo : m_primi)
        p *= primo;
    // By the Hull–Dobell rule, a - 1 must hold every prime factor, and 4 when m does: m = 12 gives
    // p = 12, a = 13.
    if (m % 4 == 0)
        p *= 2;
    m_a = p + 1;

    // Only the primes are tried (each together with a), so an empty list leaves c alone.
    m_c = static_cast<qint64>(static_cast<double>(m) * 0.66);
    // c starts near two thirds of m and steps down until no prime factor or a divides it: m = 12
    // gives 7, kept.
    for (bool cambiato = true; cambiato;) {
        cambiato = false;
        for (qint64 primo : m_primi) {
            if (m_c % primo == 0 || m_c % m_a == 0) {
                --m_c;
                cambiato = true;
                break;
            }
        }
    }

    m_pacing.semina(static_cast<unsigned>(m_pacing.secondi()));
    // Anywhere in the cycle, from a source no two computers share: a start taken from the clock's
    // generator gave a whole class the same exercises in the same order.
    m_x = static_cast<qint64>(m_fonte() % static_cast<quint64>(m));
}

FonteCasuale Fonte_Di_Sistema()
{
    return [] { return QRandomGenerator::system()->generate64(); };
}

int SequenzaCasuale::Sequenza_Casuale(int lo, int hi)
{
    // Computed in 64 bits so hi - lo + 1 cannot overflow; hi below lo gives lo.
    const qint64 m = static_cast<qint64>(hi) - lo + 1;
    if (m <= 0)
        return lo;
    if (m != m_m)
        ricostruisci(m);
    // Adding m before the second % keeps the value non-negative.
    m_x = ((m_a * m_x + m_c) % m + m) % m;
    return static_cast<int>(m_x + lo);
}

int Numero_Casuale(PacingService& pacing, int lo, int hi)
{
    return static_cast<int>(std::floor((hi - lo + 1) * pacing.casuale() + lo));
}

QColor Mescola_Colori(const QColor& colore1, const QColor& colore2, int peso)
{
    const auto canale = [peso](int c1, int c2) {
        // Weight 255 gives colore1 and 0 gives colore2; weight 128 with 255 and 0 gives 128.
        return Arrotonda(peso * c1 / 255.0 + c2 * (255.0 - peso) / 255.0);
    };
    return QColor(canale(colore1.red(), colore2.red()), canale(colore1.green(), colore2.green()),
                  canale(colore1.blue(), colore2.blue()));
}

double Coseno_Gradi(double gradi)
{
    return std::cos(gradi * PI_GRADI / 180.0);
}

double Seno_Gradi(double gradi)
{
    return std::sin(gradi * PI_GRADI / 180.0);
}
