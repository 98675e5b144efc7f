#pragma once

#include "tasks/task_record.h"
#include "tasks/text_format.h"

#include <QSize>
#include <QString>

// What a text line or the solution line of the editor accepts, so that every save reads back
// exactly as typed.

// The character can be typed into a line: Windows-1252 stores it, it is no control character and
// not the "|" that parts a record (a text holding one would load cut short).
bool Carattere_Ammesso(char32_t carattere);

// The most bytes a line's text may take in the file's code so that its whole record "x|y|w|text"
// stays within what a read gives back (254 bytes): in Windows-1252 as many characters. The record
// is the one a save writes for the line: pass the record made from the line's place (its text does
// not matter).
int Lunghezza_Massima_Testo(const RecordLinea& record, Codifica codifica = Codifica::WINDOWS_1252);

// The most bytes a line may take wherever it is moved on a sheet of that size: the record's three
// numbers taken at their longest. A line stays inside the sheet, so none of them outgrows the
// sheet's larger side and a square more, with a sign. So a text typed at one place still fits its
// record after the line has been moved, and nothing typed is ever cut afterwards.
int Lunghezza_Massima_Sul_Foglio(QSize foglio, Codifica codifica = Codifica::WINDOWS_1252);
