#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

// The record of the child at the computer: who it is ("Chi sei?"), when the exercise on the sheet
// appeared and how many wrong answers it has had. Never holds the child up: a line that cannot be
// written is skipped and counted, with the last reason kept for the results window.
class RegistroClasse
{
public:
    using Orologio = std::function<QDateTime()>;

    // `cartella`: the results folder, ending in a separator; `pc`: this computer's file name.
    RegistroClasse(const QString& cartella, const QString& pc, Orologio adesso = &QDateTime::currentDateTime);

    // Empty: nobody, and nothing is recorded.
    void Imposta_Alunno(const QString& nome) { m_alunno = nome; }
    const QString& Alunno() const { return m_alunno; }
    const QString& Cartella() const { return m_cartella; }

    // A new exercise is up: its clock starts and its wrong answers are none.
    void Esercizio_Mostrato();
    // A judged answer, as the tally counts it.
    void Registra(const QString& attivita, const QString& esercizio, const QString& risposta, bool giusto);

    int Saltati() const { return m_saltati; }
    const QString& Motivo_Saltati() const { return m_motivo; }

private:
    QString m_cartella;
    QString m_pc;
    Orologio m_adesso;
    QString m_alunno;
    QDateTime m_inizio;
    int m_errori = 0;
    int m_saltati = 0;
    QString m_motivo;
};
