#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

// The number a spin box's text stands for: an optional sign, digits and an optional fraction
// after a point. Anything else (an empty text, a lone minus, "1-2") is no number.
std::optional<double> Numero_Testo(const QString& testo);

// What `Value` reads: the number rounded half to even, held within 32 bits; `Min` for no number.
int Valore_Testo(const QString& testo, int Min);

// First raised to Min, then lowered to Max: with crossed bounds every number becomes Max.
int Limita_Valore(double valore, int Min, int Max);

// Only these can be typed into a spin box.
bool Carattere_Spin(QChar c);
// The text without what cannot be typed; `pos`, a place in it, keeps its place among the rest.
QString Solo_Caratteri_Spin(const QString& testo, int& pos);

// What follows a change of the text.
struct CorrezioneSpin
{
    enum class Dopo { Niente, SelezionaTutto, CursoreInFondo };
    std::optional<QString> nuovo_testo; // set only when it differs from the text
    Dopo dopo = Dopo::Niente;
    // No number: the rewrite's own change, with its focus and event, is all there is.
    bool fine = false;
};
CorrezioneSpin Correggi_Testo_Spin(const QString& testo, int Min, int Max);

// One arrow step from `valore` (+1 up, -1 down), or nothing at the bound.
std::optional<int> Valore_Dopo_Passo(int valore, int direzione, int Min, int Max);

// Inside the border: the text field and the arrows at the right edge.
struct PartiSpin
{
    QRect testo;
    QRect frecce;
};
PartiSpin Parti_Spin(QSize interno, int larghezza_frecce);
// The inner height a font's line asks for: the height is never the host's choice.
constexpr int Altezza_Interna_Spin(int altezza_riga) { return altezza_riga + 4; }
constexpr int Larghezza_Interna_Minima_Spin(int larghezza_frecce) { return 2 * larghezza_frecce; }
