#pragma once

#include "tasks/task_file.h"
#include "tasks/text_format.h"

#include <QObject>
#include <QPointF>
#include <map>
#include <vector>

class Foglio;
class Info;

// The task editor's lines on the sheet: the lines of task text `Info1`, a control array whose
// element 0 always exists and whose further elements are made as needed, and the solution line
// `Info2`. All hidden at start, in the sheet's font. What a person types, pastes or drops into
// them is held to what a task file keeps whole: characters Windows-1252 stores, on one line, and
// no more of them than keep the line's record, in the bytes of the file's code, within what a read
// gives back wherever the line is moved on the sheet.
class LineeTesto : public QObject
{
    Q_OBJECT
public:
    explicit LineeTesto(Foglio& foglio);

    Info* Info1(int indice) const;
    Info* Info2() const { return m_info2; }
    // Every element of `Info1` in index order, the first included.
    std::vector<Info*> Tutte() const;

    // A new element above the highest index in use, hidden.
    Info* Crea();
    // Destroys that element; the first is never destroyed.
    void Elimina(int indice);
    // Destroys every element but the first.
    void Elimina_Aggiunte();
    // Empties the first line and the solution line.
    void Svuota_Testi();
    // The code of the file the lines will be saved in: what a line holds is counted in its bytes.
    void setCodifica(Codifica codifica) { m_codifica = codifica; }

    // What a save writes: each line's place on the sheet and its text, in index order; the
    // solution line's.
    std::vector<LineaEditor> Linee() const;
    LineaEditor Soluzione() const;

signals:
    // Info1_MouseUp: a release over the handle of Info1(Index) that ended no drag.
    void Info1_MouseUp(int Index, int Button, int Shift, QPointF pos);
    void Info1_KeyUp(int Index, int KeyCode, int Shift);
    void Info2_KeyUp(int KeyCode, int Shift);

private:
    Info* nuova(int indice);
    void prepara(Info* linea, const QString& suggerimento, const QColor& sfondo);

    Foglio& m_foglio;
    Codifica m_codifica = Codifica::WINDOWS_1252;
    std::map<int, Info*> m_info1;
    Info* m_info2 = nullptr;
};
