#pragma once

#include <QSizeF>
#include <QString>

struct PagineStampa;

// The default printer, as the print runs see it. The real one speaks to the system's print
// service; tests use a fake. Pages are laid out for `Area_Stampabile` before any job exists,
// and a job is made only by `Invia`, after the user has said yes.
class Stampante
{
public:
    virtual ~Stampante() = default;

    // A default printer is installed.
    virtual bool Stampante_Presente() = 0;
    // The default printer's device name, as the confirmation shows it.
    virtual QString Nome_Stampante() = 0;
    // Printable area of that printer's default paper, portrait, in millimetres.
    virtual QSizeF Area_Stampabile(const QString& nome_stampante) = 0;
    // One job on the printer named: every page at real size, in colour, portrait. False when
    // the job could not be made or sent.
    virtual bool Invia(const QString& nome_stampante, const PagineStampa& pagine) = 0;
};
