#include "sheet/rod_drag.h"

#include "core/rod_catalogue.h"

#include <QDataStream>
#include <QIODevice>
#include <QMimeData>

QMimeData* Codifica_Trascinamento(const Bastello_Trascinato& bastello)
{
    QByteArray dati;
    QDataStream flusso(&dati, QIODevice::WriteOnly);
    flusso << bastello.colore << bastello.dimensione << bastello.Punto_Presa;
    auto* mime = new QMimeData;
    mime->setData(QLatin1String(MIME_BASTELLO), dati);
    return mime;
}

std::optional<Bastello_Trascinato> Decodifica_Trascinamento(const QMimeData* dati)
{
    if (!dati || !dati->hasFormat(QLatin1String(MIME_BASTELLO)))
        return std::nullopt;
    // The stream reads from the array in place: it must outlive the stream.
    const QByteArray contenuto = dati->data(QLatin1String(MIME_BASTELLO));
    QDataStream flusso(contenuto);
    Bastello_Trascinato bastello;
    flusso >> bastello.colore >> bastello.dimensione >> bastello.Punto_Presa;
    if (flusso.status() != QDataStream::Ok || bastello.dimensione.isEmpty() || !bastello.colore.isValid())
        return std::nullopt;
    // Our type can also come from another program: only the rods of the box are made.
    const int lunghezza = Lunghezza_Bastello(bastello.dimensione.width(), bastello.dimensione.height());
    if (lunghezza < 1 || lunghezza > LUNGHEZZA_MAX)
        return std::nullopt;
    return bastello;
}
