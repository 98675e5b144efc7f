#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>

class Bastelli;
class PacingService;
struct Stato;

// Step of one flying rod for a direction in degrees: each step moves it by (-x, +y).
QPoint Passo_Bastello(int gradi, int velocita);
QPoint Sposta_Di_Un_Passo(QPoint posizione, QPoint passo);

// A rod, in its own coordinates on the sheet, is gone when it lies wholly outside
// (0, 0)-(screen width, screen height).
bool Fuori_Schermo(const QRect& bastello, QSize schermo);

// One rod's flight in the all-at-once scatter.
struct Traiettoria
{
    int Indice = 0;
    int Passo_X = 0; // before its sign is turned
    int Passo_Y = 0;
};

// Where each rod's direction comes from: Numero_Casuale(45, 315) unless a test chooses.
using Sorgente_Direzioni = std::function<int()>;

// The rods fly off one after another, then every rod is removed.
void Lancia_Bastelli(const Stato& stato, PacingService& pacing, Bastelli& bastelli, QSize schermo, int velocita,
                     const Sorgente_Direzioni& direzione = {});
// The rods fly off all at once, then every rod is removed.
void Sparpaglia_Bastelli(const Stato& stato, PacingService& pacing, Bastelli& bastelli, QSize schermo, int velocita,
                         const Sorgente_Direzioni& direzione = {});
