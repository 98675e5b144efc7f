#pragma once

#include "help/link_opener.h"

#include <QStringList>

// Records every link asked for and answers at once, as told.
class ApriFinto : public ApriCollegamenti
{
public:
    explicit ApriFinto(bool riesce = true) : riesce(riesce) {}
    void Apri(const QString& collegamento, Esito esito) override
    {
        aperti << collegamento;
        esito(riesce);
    }

    bool riesce;
    QStringList aperti;
};
