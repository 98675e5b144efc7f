#pragma once

#include "tasks/task_record.h"
#include "tasks/text_format.h"

#include <QByteArray>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class IniDocumento;
class WRini;

inline const QString SEZIONE_BASTELLI = QStringLiteral("BASTELLI");
inline const QString SEZIONE_CONSEGNA = QStringLiteral("CONSEGNA");

// More than any screen shows: a file that goes on beyond stops there rather than keeping the
// sheet busy for minutes.
constexpr int BASTELLI_MAX = 16384;
constexpr int LINEE_MAX = 100;

// What a task file gives the sheet, for the child's view and the editor alike.
struct Compito
{
    bool e_compito = false;                // the first rod key holds a value
    std::vector<RecordBastello> bastelli;  // in file order; records that are no rod left out
    std::vector<RecordLinea> linee;        // records that fail to split left out
    std::optional<RecordLinea> soluzione;  // "Solve", when it holds a record

    // The expected answer: the solution's text without blanks at either end; empty for none.
    QString Soluzione_Attesa() const;
};

// Reads one key of one section, empty when absent.
using LettoreChiavi = std::function<QString(const QString& sezione, const QString& chiave)>;

// The walk of the readers: each list ends at its first empty key.
Compito Leggi_Compito(const LettoreChiavi& leggi);
Compito Leggi_Compito(const IniDocumento& documento);
Compito Leggi_Compito_Da_Byte(const QByteArray& byte);

// Through the shared INI object, as a load does: its path is left on this file, its section on
// the last one read. All keys come from one look at the file, so a file replaced during the load
// never gives half of one task and half of another. Reads only; a missing or unreadable file is
// no task, nor is one over DIMENSIONE_MAX, which is not read at all.
Compito Carica_Compito(WRini& ini, const QString& percorso);

// The first line of the task's text, as the task list shows it before the task is chosen: nothing
// when the file has no first line that splits.
std::optional<QString> Anteprima_Compito(WRini& ini, const QString& percorso);

// Why a file gave a task or none.
enum class LetturaCompito : quint8 { COMPITO, NON_COMPITO, TROPPO_GRANDE, ILLEGGIBILE, ASSENTE };

// A load for the editor: the task and what a later save of it needs.
struct FileCompito
{
    Compito compito;
    LetturaCompito lettura = LetturaCompito::ASSENTE;
    FormatoTesto formato;  // the code and line ends the file was read in (Componi_Compito)
    QByteArray impronta;   // of the bytes read (Salva_Compito's check); empty when none was read
};
FileCompito Carica_File_Compito(WRini& ini, const QString& percorso);

// What the editor shows, in sheet pixels: the rods shown (in the order of the sheet's controls),
// the text lines in index order and the solution line.
struct LineaEditor
{
    QRect posto;
    QString testo;
};
struct FiguraEditor
{
    std::vector<QRect> bastelli;
    std::vector<LineaEditor> linee;
    LineaEditor soluzione;
};

// What the editor shows of a task: its rods, its text lines and its solution line at their places.
FiguraEditor Figura_In_Editor(const Compito& compito);

// The rods a save writes: those wholly on the sheet, at their nearest whole squares.
std::vector<RecordBastello> Bastelli_Da_Salvare(const std::vector<QRect>& bastelli, const QSize& foglio);

// The whole task file, or nothing when no rod lies wholly on the sheet. Text lines of blanks are
// left out and the keys stay without gaps; "Solve" only when the solution is not blank. Written in
// the given format: a loaded task's own, so that a save writes it back as the teacher's editor
// wrote it; a new task's is the old program's.
std::optional<QByteArray> Componi_Compito(const FiguraEditor& figura, const QSize& foglio, double altezza_lettera,
                                          FormatoTesto formato = FORMATO_NUOVO);
