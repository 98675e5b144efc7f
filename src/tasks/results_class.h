#pragma once

#include "tasks/results_summary.h"

#include <QStringList>

// Every child of the class list gets a row of the record's view, also one who has not answered
// yet; a child of the record who is no longer in the list keeps theirs. A name matches whatever
// its letter case (a shared folder may not tell them apart), and the list's spelling is shown.
void Con_Classe(LetturaRisultati& lettura, const QStringList& classe);
