/*
 * Turns task files into `Compito` values and back. The key walk reads the rods, then the text
 * lines and the solution, through any key reader, so bytes, a parsed document and the shared INI
 * object all share it. The loaders point that INI object at the file and leave its section as a
 * load does, and `Carica_File_Compito` also keeps the format and hash a later save needs. The
 * editor side maps a task to sheet rectangles and composes the bytes a save writes, dropping
 * off-sheet rods and blank lines.
 */
#include "tasks/task_file.h"

#include "tasks/file_read.h"
#include "tasks/ini_file.h"
#include "tasks/wr_ini.h"

namespace {
// Text lines are keyed "Info1", "Info2" and so on in the task section; "Solve" holds the solution
// line.
const QString CHIAVE_TESTO = QStringLiteral("Info");
const QString CHIAVE_SOLUZIONE = QStringLiteral("Solve");
}

QString Compito::Soluzione_Attesa() const
{
    return soluzione ? soluzione->testo.trimmed() : QString();
}

Compito Leggi_Compito(const LettoreChiavi& leggi)
{
    Compito compito;
    // Rod keys run "1", "2" and so on; the first empty one ends the walk, so rods after a gap are
    // never read.
    for (int n = 1; n <= BASTELLI_MAX; ++n) {
        const QString valore = leggi(SEZIONE_BASTELLI, QString::number(n));
        if (valore.isEmpty())
            break;
        // Set on any non-empty value, even one that gives no record, so a file whose rods all fail
        // to parse is still a task with no rods.
        compito.e_compito = true;
        if (const std::optional<RecordBastello> r = Leggi_Record_Bastello(valore))
            compito.bastelli.push_back(*r);
    }
    // With no rod the text section is never looked at.
    if (!compito.e_compito)
        return compito;
    for (int n = 1; n <= LINEE_MAX; ++n) {
        const QString valore = leggi(SEZIONE_CONSEGNA, CHIAVE_TESTO + QString::number(n));
        if (valore.isEmpty())
            break;
        if (const std::optional<RecordLinea> r = Leggi_Record_Linea(valore))
            compito.linee.push_back(*r);
    }
    const QString soluzione = leggi(SEZIONE_CONSEGNA, CHIAVE_SOLUZIONE);
    if (!soluzione.isEmpty())
        compito.soluzione = Leggi_Record_Linea(soluzione);
    return compito;
}

Compito Leggi_Compito(const IniDocumento& documento)
{
    return Leggi_Compito([&documento](const QString& sezione, const QString& chiave) {
        return documento.leggi(sezione, chiave, QString());
    });
}

Compito Leggi_Compito_Da_Byte(const QByteArray& byte)
{
    return Leggi_Compito(IniDocumento(byte));
}

namespace {
const IniDocumento* apri(WRini& ini, const QString& percorso)
{
    ini.setIniPath(percorso);
    // The rod section is set before the document is taken, so a file that is no task leaves the
    // INI object there.
    ini.setSezione(SEZIONE_BASTELLI);
    return ini.Documento();
}

Compito leggi(WRini& ini, const IniDocumento& documento)
{
    Compito compito = Leggi_Compito(documento);
    // Only a task moves the section on, since only a task's walk reads the text section.
    if (compito.e_compito)
        ini.setSezione(SEZIONE_CONSEGNA);
    return compito;
}
}

Compito Carica_Compito(WRini& ini, const QString& percorso)
{
    const IniDocumento* documento = apri(ini, percorso);
    return documento ? leggi(ini, *documento) : Compito{};
}

FileCompito Carica_File_Compito(WRini& ini, const QString& percorso)
{
    FileCompito file;
    const IniDocumento* documento = apri(ini, percorso);
    if (!documento) {
        const StatoLettura stato = ini.UltimaLettura();
        // Any read status other than too big or absent counts as unreadable.
        file.lettura = stato == StatoLettura::TROPPO_GRANDE ? LetturaCompito::TROPPO_GRANDE
                       : stato == StatoLettura::ASSENTE    ? LetturaCompito::ASSENTE
                                                           : LetturaCompito::ILLEGGIBILE;
        return file;
    }
    file.compito = leggi(ini, *documento);
    file.lettura = file.compito.e_compito ? LetturaCompito::COMPITO : LetturaCompito::NON_COMPITO;
    // Format and hash are filled only when a document was read; a failed load returns with them
    // default.
    file.formato = documento->formato();
    // A parse gives back the very bytes it was given.
    file.impronta = Impronta_Byte(documento->byte());
    return file;
}

FiguraEditor Figura_In_Editor(const Compito& compito)
{
    FiguraEditor figura;
    for (const RecordBastello& r : compito.bastelli)
        figura.bastelli.push_back(r.pixel());
    for (const RecordLinea& l : compito.linee)
        figura.linee.push_back({Posto_Linea(l), l.testo});
    if (compito.soluzione)
        figura.soluzione = {Posto_Soluzione(*compito.soluzione), compito.soluzione->testo};
    return figura;
}

std::optional<QString> Anteprima_Compito(WRini& ini, const QString& percorso)
{
    ini.setIniPath(percorso);
    ini.setSezione(SEZIONE_CONSEGNA);
    // Reads "Info1" alone, through the INI object's own lookup rather than the task walk.
    return Testo_Anteprima(ini.LeggiINI(CHIAVE_TESTO + QLatin1Char('1'), QString()));
}

std::vector<RecordBastello> Bastelli_Da_Salvare(const std::vector<QRect>& bastelli, const QSize& foglio)
{
    // The sheet's area from its origin; a rod reaching past any edge is not saved.
    const Rettangolo area{0, 0, foglio.width(), foglio.height()};
    std::vector<RecordBastello> record;
    for (const QRect& b : bastelli)
        if (Contenuto_In(b, area))
            record.push_back(Record_Da_Bastello(b));
    return record;
}

std::optional<QByteArray> Componi_Compito(const FiguraEditor& figura, const QSize& foglio, double altezza_lettera,
                                          FormatoTesto formato)
{
    const std::vector<RecordBastello> bastelli = Bastelli_Da_Salvare(figura.bastelli, foglio);
    if (bastelli.empty())
        return std::nullopt;
    IniDocumento documento(formato);
    // The counters advance only on keys written, so keys stay without gaps: lines "a", "  ", "b"
    // give Info1 = a and Info2 = b.
    int n = 0;
    for (const RecordBastello& r : bastelli)
        documento.scrivi(SEZIONE_BASTELLI, QString::number(++n), Testo_Record(r));
    n = 0;
    for (const LineaEditor& linea : figura.linee)
        if (!linea.testo.trimmed().isEmpty())
            documento.scrivi(SEZIONE_CONSEGNA, CHIAVE_TESTO + QString::number(++n),
                             Testo_Record(Record_Testo(linea.posto, linea.testo, altezza_lettera)));
    const RecordLinea soluzione = Record_Soluzione(figura.soluzione.posto, figura.soluzione.testo);
    // Tested on the record's text, not the editor's, so what `Record_Soluzione` makes of the text
    // decides whether "Solve" is written.
    if (!soluzione.testo.isEmpty())
        documento.scrivi(SEZIONE_CONSEGNA, CHIAVE_SOLUZIONE, Testo_Record(soluzione));
    return documento.byte();
}
