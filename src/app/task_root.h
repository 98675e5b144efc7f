#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Where the folder that holds the four type folders comes from.
enum class OrigineCompiti
{
    Opzione,   // --compiti DIR
    Ambiente,  // BASTELLI_COMPITI
    Programma, // "Figure" beside the program
    Utente,    // "Figure" in the user's data folder
};

inline constexpr char VARIABILE_COMPITI[] = "BASTELLI_COMPITI";
inline constexpr char VARIABILE_RISULTATI[] = "BASTELLI_RISULTATI";

// What decides where the tasks live. Every folder may end in a separator or not.
struct LuoghiCompiti
{
    QString opzione;            // --compiti; empty when not given
    QString ambiente;           // BASTELLI_COMPITI; empty when not set
    QString cartella_corrente;  // relative folders of the option and the variable start here
    QString cartella_programma; // the executable's folder
    QString cartella_utente;    // the user's data folder for the program
};

struct CandidatoCompiti
{
    QString cartella; // absolute, ending in a separator
    OrigineCompiti origine;
    friend bool operator==(const CandidatoCompiti&, const CandidatoCompiti&) = default;
};

struct SceltaCompiti
{
    CandidatoCompiti scelta;
    QStringList scartate; // folders named by the option or the variable that could not be made
};

// The first candidate that `utilizzabile` accepts, in this order: the option, the variable, "Figure"
// beside the program, "Figure" in the user's data folder. When none is, "Figure" beside the program:
// tasks an administrator put there can still be read, and a save says it failed.
SceltaCompiti Scegli_Cartella_Compiti(const LuoghiCompiti& luoghi,
                                      const std::function<bool(const CandidatoCompiti&)>& utilizzabile);

// Makes the folder when it is missing and tells whether the program may keep its tasks there. A
// folder named by the option or the variable only has to be a folder; for the two places of the
// program's own choosing it must also take a file, which is tried. The option, the variable and
// the user's folder are made with every missing parent; "Figure" beside the program one level
// only, as the program's own folder always exists.
bool Prepara_Cartella_Compiti(const CandidatoCompiti& candidato);

// The line for stderr when a folder named by the option or the variable cannot be used.
QString Avviso_Cartella_Scartata(const QString& scartata, const QString& usata);
