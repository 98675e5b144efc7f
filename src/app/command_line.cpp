#include "app/command_line.h"

#include "app/scale_factor.h"
#include "app/task_root.h"
#include "core/program_info.h"

#include <QCommandLineParser>
#include <functional>
#include <vector>

namespace {

struct Opzione
{
    QCommandLineOption riga;
    // Puts the value into the start-up options; an error message when the value is wrong.
    std::function<QString(const QString& valore, OpzioniAvvio& opzioni)> applica;
};

std::vector<Opzione> Opzioni_Del_Programma()
{
    return {
        {QCommandLineOption(QStringLiteral("compiti"),
                            QStringLiteral("Cartella dei compiti, con le cartelle Perimetri, QAree, RAree e Forme; "
                                           "creata se manca. Anche dalla variabile d'ambiente %1. Senza: "
                                           "\"Figure\" accanto al programma o, se lì non si può scrivere, "
                                           "nella cartella dei dati dell'utente.")
                                .arg(QLatin1String(VARIABILE_COMPITI)),
                            QStringLiteral("cartella")),
         [](const QString& valore, OpzioniAvvio& opzioni) {
             opzioni.compiti_opzione = valore;
             return QString();
         }},
        {QCommandLineOption(QStringLiteral("risultati"),
                            QStringLiteral("Cartella in cui tenere i risultati della classe (la cartella "
                                           "Risultati), quando la cartella dei compiti è condivisa in sola "
                                           "lettura. Anche dalla variabile d'ambiente %1. Senza: nella "
                                           "cartella dei compiti.")
                                .arg(QLatin1String(VARIABILE_RISULTATI)),
                            QStringLiteral("cartella")),
         [](const QString& valore, OpzioniAvvio& opzioni) {
             opzioni.risultati = valore;
             return QString();
         }},
        // A wrong factor does not stop the program: the children would meet an error instead of
        // their sheet. It is named on stderr and the automatic one taken (scale_factor.h).
        {QCommandLineOption(QStringLiteral("scala"),
                            QStringLiteral("Ingrandisce tutta l'interfaccia di questo fattore (1 = aspetto "
                                           "originale, 1.25, 1.5 ...). Anche dalla variabile d'ambiente %1. "
                                           "Senza: il più grande multiplo di 0,25 che lascia almeno 1024 x 768 "
                                           "pixel logici sullo schermo. Un fattore che lascerebbe lo schermo "
                                           "largo meno di 800 pixel logici viene abbassato.")
                                .arg(QLatin1String(VARIABILE_SCALA)),
                            QStringLiteral("fattore")),
         [](const QString& valore, OpzioniAvvio& opzioni) {
             opzioni.scala_opzione = valore.isNull() ? QLatin1String("") : valore;
             return QString();
         }},
        {QCommandLineOption(QStringLiteral("lavagna"),
                            QStringLiteral("Per la lavagna interattiva: tenere premuto fermo per un attimo vale "
                                           "come il tasto destro anche con il mouse (molte penne delle lavagne "
                                           "si presentano come un mouse), e i bastelli e il cestino si prendono "
                                           "più facilmente. Con lo schermo tattile e la penna vale sempre. Anche "
                                           "dalla variabile d'ambiente %1=1.")
                                .arg(QLatin1String(VARIABILE_LAVAGNA))),
         [](const QString&, OpzioniAvvio& opzioni) {
             opzioni.lavagna = true;
             return QString();
         }},
    };
}

QString Versione()
{
    return QStringLiteral("%1 %2.%3.%4\n")
        .arg(TITOLO_PROGRAMMA)
        .arg(VERSIONE_MAGGIORE)
        .arg(VERSIONE_MINORE)
        .arg(VERSIONE_REVISIONE);
}

RigaComando Esci(int codice, const QString& testo, bool su_errori)
{
    RigaComando riga;
    riga.uscita = codice;
    riga.testo = testo;
    riga.su_errori = su_errori;
    return riga;
}

} // namespace

RigaComando Leggi_Riga_Comando(const QStringList& argomenti)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("%1: aritmetica con i bastelli colorati su un foglio a quadretti.").arg(TITOLO_PROGRAMMA));
    const QCommandLineOption aiuto(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                   QStringLiteral("Mostra questo aiuto ed esce."));
    const QCommandLineOption versione(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                                      QStringLiteral("Mostra la versione ed esce."));
    parser.addOption(aiuto);
    parser.addOption(versione);
    const std::vector<Opzione> opzioni = Opzioni_Del_Programma();
    for (const Opzione& opzione : opzioni)
        parser.addOption(opzione.riga);

    const auto sbagliata = [&](const QString& errore) { return Esci(1, errore + QStringLiteral("\n\n") + parser.helpText(), true); };
    if (!parser.parse(argomenti))
        return sbagliata(parser.errorText());
    if (parser.isSet(aiuto))
        return Esci(0, parser.helpText(), false);
    if (parser.isSet(versione))
        return Esci(0, Versione(), false);
    if (!parser.positionalArguments().isEmpty())
        return sbagliata(QStringLiteral("Argomento inatteso: %1").arg(parser.positionalArguments().constFirst()));

    RigaComando riga;
    for (const Opzione& opzione : opzioni) {
        if (!parser.isSet(opzione.riga))
            continue;
        const QString errore = opzione.applica(parser.value(opzione.riga), riga.opzioni);
        if (!errore.isEmpty())
            return sbagliata(errore);
    }
    return riga;
}
