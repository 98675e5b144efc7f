/*
 * Merges a class list into a read record: each name finds its row ignoring case or adds an empty
 * one, then the rows are sorted by name again.
 */
#include "tasks/results_class.h"

#include <algorithm>

void Con_Classe(LetturaRisultati& lettura, const QStringList& classe)
{
    for (const QString& nome : classe) {
        const auto trovato = std::find_if(lettura.alunni.begin(), lettura.alunni.end(), [&nome](const RisultatiAlunno& a) {
            return a.nome.compare(nome, Qt::CaseInsensitive) == 0;
        });
        // List names that differ only in case share one row, which shows the later spelling.
        if (trovato != lettura.alunni.end())
            trovato->nome = nome;
        else
            lettura.alunni.append(RisultatiAlunno{nome, {}, {}});
    }
    std::stable_sort(lettura.alunni.begin(), lettura.alunni.end(), [](const RisultatiAlunno& a, const RisultatiAlunno& b) {
        return a.nome.compare(b.nome, Qt::CaseInsensitive) < 0;
    });
}
