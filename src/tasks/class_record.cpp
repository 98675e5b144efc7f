/*
 * Turns each judged answer of the current child into one results line, timed from the last shown
 * exercise and carrying the count of wrong answers before it.
 */
#include "tasks/class_record.h"

#include "tasks/results_file.h"
#include "tasks/results_record.h"

RegistroClasse::RegistroClasse(const QString& cartella, const QString& pc, Orologio adesso)
    : m_cartella(cartella), m_pc(pc), m_adesso(std::move(adesso)), m_inizio(m_adesso())
{
}

void RegistroClasse::Esercizio_Mostrato()
{
    m_inizio = m_adesso();
    m_errori = 0;
}

void RegistroClasse::Registra(const QString& attivita, const QString& esercizio, const QString& risposta, bool giusto)
{
    if (m_alunno.isEmpty())
        return;
    const QDateTime ora = m_adesso();
    // The line holds the wrong answers before this one, since m_errori grows only after the line
    // is built; the elapsed seconds drop to 0 if the clock has gone back.
    const RigaRisultato riga{ora, attivita, esercizio, risposta, giusto, m_errori,
                             static_cast<int>(std::max<qint64>(0, m_inizio.secsTo(ora)))};
    if (!giusto)
        ++m_errori;
    if (const auto errore = Aggiungi_Risultato(m_cartella, m_alunno, m_pc, Riga_Risultato(riga))) {
        ++m_saltati;
        m_motivo = *errore;
    }
}
