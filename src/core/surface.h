#pragma once

#include <QPointF>
#include <QString>

// Anything the program types or draws text on with pixel coordinates.
class Superficie
{
public:
    virtual ~Superficie() = default;
    // Draws the text on one line with its top-left at pos, transparent background, in the
    // surface's current font and text colour (into its persistent image when that is on).
    virtual void Scrivi_Testo(const QString& testo, QPointF pos) = 0;
};
