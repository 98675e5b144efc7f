#include "core/key_chords.h"

#include <QKeySequence>

QString Nome_Tasto(int tasto)
{
    switch (tasto) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("Invio");
    case Qt::Key_Delete:
        return QStringLiteral("Canc");
    case Qt::Key_Escape:
        return QStringLiteral("Esc");
    default:
        return QKeySequence(tasto).toString(QKeySequence::PortableText);
    }
}

QString Nome_Combinazione(int maiuscole, int tasto)
{
    const QString modificatori = Nome_Maiuscole(maiuscole);
    return modificatori.isEmpty() ? Nome_Tasto(tasto) : modificatori + QLatin1Char('+') + Nome_Tasto(tasto);
}

QStringList Combinazioni_Programma()
{
    QStringList nomi{
        Nome_Maiuscole(ACCORDO_SBLOCCO),
        Nome_Maiuscole(GESTO_MOVIMENTO_LIBERO),
        Nome_Combinazione(CTRL, TASTO_EDITOR),
        Nome_Maiuscole(MISURA_QUADRATI),
        Nome_Maiuscole(MISURA_PERCORSO),
        Nome_Maiuscole(GESTO_LANCIO),
        Nome_Maiuscole(GESTO_SPARPAGLIO),
        Nome_Maiuscole(STAMPA_CONTORNI),
        Nome_Combinazione(CTRL, Qt::Key_S),  // saves a task in the editor
        Nome_Combinazione(ALT, Qt::Key_F4),  // closes the program
        Nome_Tasto(Qt::Key_Escape),          // closes the program
        Nome_Tasto(Qt::Key_F1),              // the guide
        Nome_Tasto(Qt::Key_Return),          // next exercise; saves a task line; loads from the list
        Nome_Tasto(Qt::Key_Delete),          // deletes a task in the list, in the editor
        Nome_Tasto(Qt::Key_Up),              // moves the rename box in the list
        Nome_Tasto(Qt::Key_Down),
    };
    nomi.removeDuplicates();
    return nomi;
}
