#pragma once

#include "core/placement.h"

#include <QString>

// The target of a squares exercise.
struct Obiettivo
{
    Rettangolo Area;
    int Colonne = 0;
    int Atteso = 0;
    bool Chiede_Base = false;
    int Numero = 0;
    bool Risolto_Scrivendo = false; // the typed answer solved it: rods placed in it are not judged
};

inline constexpr Rettangolo AREA_QUADRATO{50, 75, 300, 325};
inline constexpr int RISPOSTA_ALTO = 351;
inline constexpr int RISPOSTA_LARGHEZZA = 48;
inline constexpr int RISPOSTA_ALTEZZA = 23;

// The exercise of kind QUADRATI_1 or QUADRATI_2 for the number n; the question stands on the grid
// line y = 375.
Obiettivo Obiettivo_Quadrati(int tipo, int n);
QString Domanda_Quadrati(int tipo, int n);
// Quadrati 2 leaves a fixed gap for the answer; Quadrati 1 puts it after the question.
int Distanza_Risposta(int tipo, int larghezza_domanda);
// The answer box starts just after a grid line.
int Sinistra_Risposta(int d);

QString Messaggio_Successo(const Obiettivo& obiettivo);

// How many characters the answer box takes for the exercise of that kind, 0 for no limit: 3 in the
// squares; in the tasks as many as the solution has, none when it has none; none elsewhere.
// Whatever shows the answer box for an exercise applies it.
int Lunghezza_Risposta(int Tipo_Attivita, const QString& Soluzione);

// The answer box's key filter (`Text1_KeyPress`), applied to every character that would enter it.
bool Carattere_Accettato(QChar carattere, int Attivita_Corrente, const QString& Soluzione);
bool Testo_Accettato(const QString& testo, int Attivita_Corrente, const QString& Soluzione);
// A number in either decimal notation; an empty text is not a number.
bool E_Numero(const QString& testo);
