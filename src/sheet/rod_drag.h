#pragma once

#include <QColor>
#include <QPoint>
#include <QSize>
#include <optional>

class QMimeData;

// What a rod dragged from the rod box carries to the sheet.
struct Bastello_Trascinato
{
    QColor colore;
    QSize dimensione; // the source label's size: the longer side gives the orientation
    QPoint Punto_Presa;
};

inline constexpr char MIME_BASTELLO[] = "application/x-bastelli-bastello";

QMimeData* Codifica_Trascinamento(const Bastello_Trascinato& bastello);
// Nothing unless the data is a rod of length 1 to 10 with a colour.
std::optional<Bastello_Trascinato> Decodifica_Trascinamento(const QMimeData* dati);
