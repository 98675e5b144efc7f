#pragma once

#include "tasks/results_summary.h"

class QDialog;
class QStandardItemModel;
class QWidget;

// The view's table: one row per child, the name then each activity's right and wrong answers
// ("right / wrong") and last day, or a dash where the child has not worked at it; numbers and
// dates as values so that a column sorts by them.
void Riempi_Tabella_Risultati(QStandardItemModel& modello, const LetturaRisultati& lettura);

// A child's lines from every computer, oldest first, in a window of their own over `genitore`.
QDialog* Finestra_Righe_Alunno(const RisultatiAlunno& alunno, QWidget* genitore);
