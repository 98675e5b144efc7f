/*
 * Pure text and number rules behind the spin box: parsing the text, reading and clamping it,
 * filtering typed characters, deciding the correction after a change, stepping with the arrows,
 * and splitting the inner area. Valore_Testo and Correggi_Testo_Spin both rest on Numero_Testo, so
 * what counts as a number is decided there alone.
 */
#include "controls/spin_box_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
bool Cifra(QChar c)
{
    return c >= u'0' && c <= u'9';
}
} // namespace

std::optional<double> Numero_Testo(const QString& testo)
{
    qsizetype i = 0;
    if (i < testo.size() && (testo.at(i) == u'-' || testo.at(i) == u'+'))
        ++i;
    const qsizetype inizio_cifre = i;
    while (i < testo.size() && Cifra(testo.at(i)))
        ++i;
    bool cifre = i > inizio_cifre;
    // A point needs digits on at least one side: "5." and ".5" are numbers, "." alone is not.
    if (i < testo.size() && testo.at(i) == u'.') {
        const qsizetype dopo_punto = ++i;
        while (i < testo.size() && Cifra(testo.at(i)))
            ++i;
        cifre = cifre || i > dopo_punto;
    }
    // Parsing must reach the end, so one trailing character rejects the whole text.
    if (!cifre || i != testo.size())
        return std::nullopt;
    // A run of digits too long for a double is still a number, just beyond every bound.
    const double numero = testo.toDouble();
    if (!std::isfinite(numero))
        return testo.startsWith(u'-') ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
    return numero;
}

int Valore_Testo(const QString& testo, int Min)
{
    const auto numero = Numero_Testo(testo);
    if (!numero)
        return Min;
    const double arrotondato = std::nearbyint(*numero);
    // Clamping in double before the cast keeps "99999999999" from overflowing; it reads as
    // 2147483647.
    return static_cast<int>(std::clamp(arrotondato, double(std::numeric_limits<int>::min()),
                                       double(std::numeric_limits<int>::max())));
}

int Limita_Valore(double valore, int Min, int Max)
{
    return static_cast<int>(std::min(std::max(valore, double(Min)), double(Max)));
}

bool Carattere_Spin(QChar c)
{
    return Cifra(c) || c == u'-';
}

QString Solo_Caratteri_Spin(const QString& testo, int& pos)
{
    QString rimasto;
    int nuova_pos = 0;
    // "1a2" with pos 3 becomes "12" with pos 2, since only kept characters before pos count.
    for (qsizetype i = 0; i < testo.size(); ++i) {
        if (!Carattere_Spin(testo.at(i)))
            continue;
        rimasto += testo.at(i);
        if (i < pos)
            ++nuova_pos;
    }
    pos = nuova_pos;
    return rimasto;
}

CorrezioneSpin Correggi_Testo_Spin(const QString& testo, int Min, int Max)
{
    using Dopo = CorrezioneSpin::Dopo;
    const auto numero = Numero_Testo(testo);
    // No number: the text becomes the clamped Min, all selected; an empty text with Min 0 becomes
    // "0".
    if (!numero)
        return {QString::number(Limita_Valore(Min, Min, Max)), Dopo::SelezionaTutto, true};
    const double n = std::nearbyint(*numero);
    // In range: no rewrite, no cursor change, and the change goes on to its event.
    if (n >= Min && n <= Max)
        return {};
    // Crossed bounds leave no number both at least Min and at most Max; correcting to the
    // clamped value, and only when the text differs, is what keeps the correction from
    // correcting itself forever.
    const QString giusto = QString::number(Limita_Valore(n, Min, Max));
    CorrezioneSpin c;
    if (giusto != testo)
        c.nuovo_testo = giusto;
    // Below Min everything is selected for retyping; above Max the cursor goes to the end.
    c.dopo = n < Min ? Dopo::SelezionaTutto : Dopo::CursoreInFondo;
    return c;
}

std::optional<int> Valore_Dopo_Passo(int valore, int direzione, int Min, int Max)
{
    // valore is below Max here, so adding 1 cannot overflow int.
    if (direzione > 0 && valore < Max)
        return valore + 1;
    if (direzione < 0 && valore > Min)
        return valore - 1;
    return std::nullopt;
}

PartiSpin Parti_Spin(QSize interno, int larghezza_frecce)
{
    // An inner width of 100 with arrows 17 gives text 82 wide at x 1 and arrows from x 83.
    const int larghezza_testo = std::max(0, interno.width() - larghezza_frecce - 1);
    return {QRect(1, 2, larghezza_testo, std::max(0, interno.height() - 2)),
            QRect(larghezza_testo + 1, 0, larghezza_frecce, interno.height())};
}
