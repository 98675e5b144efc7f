#pragma once

#include "rodbox/printer.h"

// The system's default printer through Qt Print Support (CUPS on Linux).
class StampanteQt : public Stampante
{
public:
    bool Stampante_Presente() override;
    QString Nome_Stampante() override;
    QSizeF Area_Stampabile(const QString& nome_stampante) override;
    bool Invia(const QString& nome_stampante, const PagineStampa& pagine) override;
};
