#pragma once

#include <QString>
#include <QStringList>
#include <sys/types.h>

// A helper process run under ptrace, for killing it between any two steps of what it does: it
// runs freely to a first mark (a SIGUSR1 it raises itself, and ignores when nobody traces it),
// then stops at every entry to and exit from a system call up to its second mark, where it is
// let go to finish on its own.
class ProcessoTracciato
{
public:
    ProcessoTracciato() = default;
    ProcessoTracciato(const ProcessoTracciato&) = delete;
    ProcessoTracciato& operator=(const ProcessoTracciato&) = delete;
    ~ProcessoTracciato(); // kills a process still running

    // Starts the program and runs it to its first mark. Empty on success, else what went wrong.
    QString avvia(const QString& programma, const QStringList& argomenti);

    // Runs to the next system call stop: true there; false at the second mark (the process then
    // runs on untraced to its end) or when it ended before.
    bool prossima_fermata();
    // The system call of the current stop and whether the stop is before it runs.
    long chiamata() const { return m_chiamata; }
    bool entrata() const { return m_entrata; }

    // SIGKILL where it stands, and reaped.
    void uccidi();
    // After the second mark: the exit status once the process has ended, -1 when it did not exit.
    int stato_finale();

private:
    void attendi_fermata();

    pid_t m_pid = -1;
    int m_stato = 0;
    bool m_fine = false;
    long m_chiamata = -1;
    bool m_entrata = false;
};
