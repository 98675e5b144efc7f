#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The guide's two forms: rich text (Qt's HTML subset, with pictures) and plain text.
enum class FormaGuida { Ricca, Semplice };

// The headings the windows open the guide at; each stands on a line of its own in both forms.
inline const QString INTESTAZIONE_FUNZIONAMENTO = QStringLiteral("Funzionamento programma:");
QStringList Intestazioni_Guida();

// The heading of an activity tab: its caption without blanks at either end, then ":".
// "Quadrati 2 " gives "Quadrati 2:", the heading the guide holds.
QString Intestazione_Scheda(const QString& didascalia);

// Where a form of the guide comes from; nothing when it cannot be loaded.
using CaricaGuida = std::function<std::optional<QString>(FormaGuida forma)>;

// The program's guide from its resources, with the names of the keys filled in from the key
// chords, so the text always names the keys the program answers.
std::optional<QString> Carica_Guida(FormaGuida forma);

// The placeholders and what they become, e.g. {{SBLOCCO}} -> "Ctrl+Alt+Maiusc".
QString Compila_Guida(QString testo, FormaGuida forma);

// The folder the program keeps its tasks in, filled in where the guide says where the tasks are
// ({{CARTELLA_COMPITI}}), as the system writes folders and without the closing separator.
QString Inserisci_Cartella_Compiti(QString testo, FormaGuida forma, const QString& cartella);
