/*
 * Turns the command line into a RigaComando. Leggi registers help, version, the table of start-up
 * options, the options of `--genera` and the positional file, then decides in a fixed order: a
 * parse error, help, version, the `--genera` request (checked by Leggi_Genera), stray generation
 * options or files, and finally the table's apply functions, which fill the start-up options.
 * Every wrong line ends with code 1, the message and the full help on stderr. Leggi_Riga_Comando
 * adds, from the raw arguments, whether the answer needs no screen.
 */
#include "app/command_line.h"

#include "app/scale_factor.h"
#include "app/task_root.h"
#include "core/program_info.h"
#include "tasks/generator_levels.h"
#include "tasks/task_generator.h"
#include "tasks/task_types.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <functional>
#include <variant>
#include <vector>

namespace {

// One entry of the option table: the option as the parser knows it and how its value reaches
// OpzioniAvvio.
struct Opzione
{
    QCommandLineOption riga;
    // Puts the value into the start-up options; an error message when the value is wrong.
    std::function<QString(const QString& valore, OpzioniAvvio& opzioni)> applica;
};

// The table is built anew at each call; Leggi applies the options that are set in this order,
// stopping at the first error.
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
             // Taken as written, so this entry never returns an error.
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
             // Stored as given: an empty value leaves the field empty, which the caller then fills
             // from the environment.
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
             // A set option whose value comes back null is turned into an empty non-null string,
             // so Scegli_Scala still sees the option as given (it tests isNull) and warns about it
             // rather than silently falling back to the environment variable.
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
             // A flag without a value name: the value is ignored and only being set counts.
             opzioni.lavagna = true;
             return QString();
         }},
    };
}

// Ends in a newline because the caller prints it with fputs as it stands.
QString Versione()
{
    return QStringLiteral("%1 %2.%3.%4\n")
        .arg(TITOLO_PROGRAMMA)
        .arg(VERSIONE_MAGGIORE)
        .arg(VERSIONE_MINORE)
        .arg(VERSIONE_REVISIONE);
}

// The options of `--genera`, apart from those of a start: they make no start.
struct OpzioniGenera
{
    // Its value is the type's name, matched without regard to case against the type folders'
    // names.
    QCommandLineOption genera{QStringLiteral("genera"),
                              QStringLiteral("Scrive nel file indicato un compito fatto dal programma, come lo "
                                             "salverebbe l'editor, dice dove ed esce, senza aprire finestre. Il tipo è "
                                             "Perimetri, QAree, RAree o Forme; il file non deve esistere. Si usa con "
                                             "--livello e, se si vuole, --seme."),
                              QStringLiteral("tipo")};
    QCommandLineOption livello{QStringLiteral("livello"),
                               QStringLiteral("Con --genera: il livello del compito, 1, 2 o 3."), QStringLiteral("n")};
    QCommandLineOption seme{QStringLiteral("seme"),
                            QStringLiteral("Con --genera: un numero intero da 0 a %1; lo stesso tipo, livello e seme "
                                           "danno sempre lo stesso compito. Senza: un seme a caso.")
                                .arg(SEME_MASSIMO),
                            QStringLiteral("n")};
};

// The request, or the error message.
std::variant<RichiestaGenera, QString> Leggi_Genera(const QCommandLineParser& parser, const OpzioniGenera& o)
{
    RichiestaGenera richiesta;
    const QString tipo = parser.value(o.genera);
    // -1 marks "no type matched" until the loop finds one; "qaree" matches QAree.
    richiesta.tipo = -1;
    for (int t = 0; t < NUMERO_TIPI; ++t)
        if (tipo.compare(Sottocartella_Tipo(t), Qt::CaseInsensitive) == 0)
            richiesta.tipo = t;
    if (richiesta.tipo < 0)
        return QStringLiteral("Tipo di compito sconosciuto: \"%1\". I tipi sono Perimetri, QAree, RAree e Forme.").arg(tipo);

    // One to ten digits: no sign, blank or decimal point gets through.
    static const QRegularExpression cifre(QStringLiteral("^[0-9]{1,10}$"));
    if (!parser.isSet(o.livello))
        return QStringLiteral("Manca il livello del compito: --livello 1, 2 o 3.");
    const QString livello = parser.value(o.livello);
    // Anything the pattern refuses becomes 0, which the range check rejects; so does a ten-digit
    // level that toInt cannot hold, since toInt then returns 0 too.
    richiesta.livello = cifre.match(livello).hasMatch() ? livello.toInt() : 0;
    if (richiesta.livello < 1 || richiesta.livello > LIVELLI)
        return QStringLiteral("Livello non valido: \"%1\". I livelli sono 1, 2 e 3.").arg(livello);

    // Without `--seme` the request's seed stays empty and a random one is drawn when the task is
    // generated.
    if (parser.isSet(o.seme)) {
        const QString seme = parser.value(o.seme);
        // A refused text becomes one past the limit, so a single comparison rejects it; ten digits
        // always fit a qulonglong, so no valid-looking seed overflows before the check.
        const qulonglong n = cifre.match(seme).hasMatch() ? seme.toULongLong() : SEME_MASSIMO + 1ULL;
        if (n > SEME_MASSIMO)
            return QStringLiteral("Seme non valido: \"%1\". Il seme è un numero intero da 0 a %2.").arg(seme).arg(SEME_MASSIMO);
        richiesta.seme = quint32(n);
    }

    // Exactly one file: none and a second one are both errors, the latter naming the extra
    // argument.
    const QStringList file = parser.positionalArguments();
    if (file.isEmpty())
        return QStringLiteral("Manca il file in cui scrivere il compito.");
    if (file.size() > 1)
        return QStringLiteral("Argomento inatteso: %1").arg(file.at(1));
    richiesta.file = file.constFirst();
    return richiesta;
}

// A result that ends the program at once: with `uscita` set the caller prints `testo` on the
// chosen stream and returns the code.
RigaComando Esci(int codice, const QString& testo, bool su_errori)
{
    RigaComando riga;
    riga.uscita = codice;
    riga.testo = testo;
    riga.su_errori = su_errori;
    return riga;
}

RigaComando Leggi(const QStringList& argomenti)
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
    const OpzioniGenera genera;
    parser.addOption(genera.genera);
    parser.addOption(genera.livello);
    parser.addOption(genera.seme);
    // Registered even though only `--genera` uses it; without `--genera` a file given here is
    // rejected below.
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("Con --genera: il file in cui scrivere il compito."),
                                 QStringLiteral("[file]"));

    // Every command-line error: exit code 1, the message, a blank line and the whole help, on
    // stderr.
    const auto sbagliata = [&](const QString& errore) { return Esci(1, errore + QStringLiteral("\n\n") + parser.helpText(), true); };
    // Fails on an unknown option or an option missing its value; parser.errorText() says which.
    if (!parser.parse(argomenti))
        return sbagliata(parser.errorText());
    // Help comes before version and before `--genera`, so `-h` wins even beside a wrong generation
    // request.
    if (parser.isSet(aiuto))
        return Esci(0, parser.helpText(), false);
    if (parser.isSet(versione))
        return Esci(0, Versione(), false);
    // The generation branch returns before the table is applied, so start-up options given with
    // `--genera` have no effect.
    if (parser.isSet(genera.genera)) {
        const std::variant<RichiestaGenera, QString> letta = Leggi_Genera(parser, genera);
        if (const QString* errore = std::get_if<QString>(&letta))
            return sbagliata(*errore);
        RigaComando riga;
        riga.genera = std::get<RichiestaGenera>(letta);
        return riga;
    }
    // Checked only after `--genera` is known to be absent.
    if (parser.isSet(genera.livello) || parser.isSet(genera.seme))
        return sbagliata(QStringLiteral("--livello e --seme valgono solo insieme a --genera."));
    if (!parser.positionalArguments().isEmpty())
        return sbagliata(QStringLiteral("Argomento inatteso: %1").arg(parser.positionalArguments().constFirst()));

    RigaComando riga;
    // None of the current apply functions returns an error, but a new one that does stops the
    // reading at its error.
    for (const Opzione& opzione : opzioni) {
        if (!parser.isSet(opzione.riga))
            continue;
        // For a flag such as `lavagna` the value passed is empty.
        const QString errore = opzione.applica(parser.value(opzione.riga), riga.opzioni);
        if (!errore.isEmpty())
            return sbagliata(errore);
    }
    return riga;
}

} // namespace

// Wraps Leggi and adds `senza_schermo`, which depends on the raw arguments, not on whether they
// parsed.
RigaComando Leggi_Riga_Comando(const QStringList& argomenti)
{
    // Argument 0 is the program's name and is skipped below. Any other argument that begins with
    // one of the three texts counts, whether written as `--livello=2` or as a separate value, even
    // when the line is wrong.
    RigaComando riga = Leggi(argomenti);
    // Right or wrong, these ask for no window: their errors too are said where there is no screen.
    for (const QString& argomento : argomenti.mid(1))
        for (const char* opzione : {"--genera", "--livello", "--seme"})
            riga.senza_schermo = riga.senza_schermo || argomento.startsWith(QLatin1String(opzione));
    return riga;
}
