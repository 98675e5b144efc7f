/*
 * Loads the help guide from the program's resources in rich or plain form and replaces its
 * placeholders with key names built from the key chord constants. Carica_Guida reads the resource
 * for the form and passes its text to Compila_Guida. The task folder is filled in separately by
 * Inserisci_Cartella_Compiti, which the caller applies afterwards. In the rich form every inserted
 * value is HTML-escaped, so a name holding "<" or "&" shows as text and not as markup.
 */
#include "help/guide_text.h"

#include "core/key_chords.h"

#include <QDir>
#include <QFile>
#include <utility>
#include <vector>

namespace {
constexpr char RISORSA_RICCA[] = ":/help/guida.html";
constexpr char RISORSA_SEMPLICE[] = ":/help/guida.txt";

// Rebuilt on each call: pairs of a placeholder and the key name that replaces it.
std::vector<std::pair<QString, QString>> Segnaposti()
{
    return {
        {QStringLiteral("{{SBLOCCO}}"), Nome_Maiuscole(ACCORDO_SBLOCCO)},
        {QStringLiteral("{{MOVIMENTO_LIBERO}}"), Nome_Maiuscole(GESTO_MOVIMENTO_LIBERO)},
        {QStringLiteral("{{EDITOR}}"), Nome_Combinazione(CTRL, TASTO_EDITOR)},
        {QStringLiteral("{{MISURA}}"), Nome_Maiuscole(MISURA_QUADRATI)},
        {QStringLiteral("{{MISURA_PERCORSO}}"), Nome_Maiuscole(MISURA_PERCORSO)},
        {QStringLiteral("{{LANCIO}}"), Nome_Maiuscole(GESTO_LANCIO)},
        {QStringLiteral("{{SPARPAGLIO}}"), Nome_Maiuscole(GESTO_SPARPAGLIO)},
        {QStringLiteral("{{CONTORNI}}"), Nome_Maiuscole(STAMPA_CONTORNI)},
        {QStringLiteral("{{SALVA}}"), Nome_Combinazione(CTRL, Qt::Key_S)},
        {QStringLiteral("{{CHIUDI}}"), Nome_Combinazione(ALT, Qt::Key_F4)},
        {QStringLiteral("{{ESC}}"), Nome_Tasto(Qt::Key_Escape)},
        {QStringLiteral("{{AIUTO}}"), Nome_Tasto(Qt::Key_F1)},
        {QStringLiteral("{{INVIO}}"), Nome_Tasto(Qt::Key_Return)},
        {QStringLiteral("{{CANC}}"), Nome_Tasto(Qt::Key_Delete)},
    };
}
} // namespace

QStringList Intestazioni_Guida()
{
    return {INTESTAZIONE_FUNZIONAMENTO, QStringLiteral("Costruisci:"), QStringLiteral("Quadrati 1:"),
            QStringLiteral("Quadrati 2:"), QStringLiteral("Aree perimetri e ...:")};
}

QString Intestazione_Scheda(const QString& didascalia)
{
    return didascalia.trimmed() + QLatin1Char(':');
}

QString Compila_Guida(QString testo, FormaGuida forma)
{
    // Each placeholder replaces all of its occurrences; one the text lacks changes nothing.
    for (const auto& [segnaposto, valore] : Segnaposti())
        testo.replace(segnaposto, forma == FormaGuida::Ricca ? valore.toHtmlEscaped() : valore);
    return testo;
}

std::optional<QString> Carica_Guida(FormaGuida forma)
{
    QFile file(QString::fromLatin1(forma == FormaGuida::Ricca ? RISORSA_RICCA : RISORSA_SEMPLICE));
    // A resource that cannot be opened and an empty one both give nothing, so the caller can fall
    // back to the other form.
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray byte = file.readAll();
    if (byte.isEmpty())
        return std::nullopt;
    // The bytes are decoded as UTF-8 before the placeholders are replaced.
    return Compila_Guida(QString::fromUtf8(byte), forma);
}

QString Inserisci_Cartella_Compiti(QString testo, FormaGuida forma, const QString& cartella)
{
    QString nome = QDir::toNativeSeparators(cartella);
    // "/home/u/compiti/" becomes "/home/u/compiti". The size check keeps a lone root "/" as it is
    // rather than leaving an empty name.
    if (nome.size() > 1 && nome.endsWith(QDir::separator()))
        nome.chop(1);
    // Replaces every occurrence, escaped only in the rich form.
    return testo.replace(QStringLiteral("{{CARTELLA_COMPITI}}"), forma == FormaGuida::Ricca ? nome.toHtmlEscaped() : nome);
}
