/*
 * Drives a child process through ptrace so that a test can stop it at each system call and kill it
 * there. avvia forks, has the child ask to be traced and exec the program, then continues it past
 * ordinary signals until its SIGUSR1 mark. prossima_fermata then steps from each syscall entry or
 * exit to the next until a second SIGUSR1, where it detaches. Every wait goes through
 * attendi_fermata, whose m_fine flag tells every loop that the process is gone. uccidi and
 * stato_finale reap the process, and the destructor kills one that is still running.
 */
#include "syscall_stops.h"

#include <QFile>
#include <csignal>
#include <string>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
// A syscall stop carries SIGTRAP with this bit once PTRACE_O_TRACESYSGOOD is set.
constexpr int FERMATA_CHIAMATA = SIGTRAP | 0x80;
}

ProcessoTracciato::~ProcessoTracciato()
{
    // Only a process that was started and not yet reaped is killed; a failed fork leaves m_pid
    // negative.
    if (m_pid > 0 && !m_fine)
        uccidi();
}

void ProcessoTracciato::attendi_fermata()
{
    // A failed waitpid counts as an end, just like an exit or a death by signal, so the reaping
    // loops in uccidi and stato_finale cannot spin for ever.
    if (::waitpid(m_pid, &m_stato, 0) != m_pid || WIFEXITED(m_stato) || WIFSIGNALED(m_stato))
        m_fine = true;
}

QString ProcessoTracciato::avvia(const QString& programma, const QStringList& argomenti)
{
    // Everything the child needs is made before the fork: after it, only exec.
    std::vector<std::string> testi{QFile::encodeName(programma).toStdString()};
    for (const QString& a : argomenti)
        testi.push_back(QFile::encodeName(a).toStdString());
    std::vector<char*> argv;
    for (std::string& t : testi)
        argv.push_back(t.data());
    argv.push_back(nullptr);

    m_pid = ::fork();
    if (m_pid < 0)
        return QStringLiteral("fork failed");
    if (m_pid == 0) {
        // The child exits with 126 when it cannot be traced and 127 when exec fails; _exit skips
        // the exit handlers of the parent's copied state.
        if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0)
            ::_exit(126);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    attendi_fermata(); // the stop at exec
    if (m_fine)
        return QStringLiteral("the helper ended at once (status %1): is ptrace permitted here?").arg(m_stato);
    ::ptrace(PTRACE_SETOPTIONS, m_pid, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    // Signals on the way are handed on; the mark is kept back.
    int da_consegnare = 0;
    // PTRACE_CONT runs without syscall stops. A SIGTRAP, such as the one at the exec stop, is
    // swallowed; any other signal is handed to the child on the next continue.
    for (;;) {
        ::ptrace(PTRACE_CONT, m_pid, nullptr, da_consegnare);
        attendi_fermata();
        if (m_fine)
            return QStringLiteral("the helper ended before its first mark (status %1)").arg(m_stato);
        if (WSTOPSIG(m_stato) == SIGUSR1)
            return {};
        da_consegnare = WSTOPSIG(m_stato) == SIGTRAP ? 0 : WSTOPSIG(m_stato);
    }
}

bool ProcessoTracciato::prossima_fermata()
{
    int da_consegnare = 0;
    while (!m_fine) {
        ::ptrace(PTRACE_SYSCALL, m_pid, nullptr, da_consegnare);
        attendi_fermata();
        if (m_fine)
            return false;
        const int segnale = WSTOPSIG(m_stato);
        // Detaching with signal 0 swallows the second mark's SIGUSR1, and the process then runs on
        // untraced.
        if (segnale == SIGUSR1) {
            ::ptrace(PTRACE_DETACH, m_pid, nullptr, 0);
            return false;
        }
        if (segnale == FERMATA_CHIAMATA) {
            __ptrace_syscall_info info{};
            ::ptrace(PTRACE_GET_SYSCALL_INFO, m_pid, reinterpret_cast<void*>(sizeof info), &info);
            // m_chiamata is set only at entry, so at an exit stop it still holds the number read
            // at the matching entry.
            m_entrata = info.op == PTRACE_SYSCALL_INFO_ENTRY;
            if (m_entrata)
                m_chiamata = long(info.entry.nr);
            return true;
        }
        da_consegnare = segnale == SIGTRAP ? 0 : segnale;
    }
    return false;
}

void ProcessoTracciato::uccidi()
{
    ::kill(m_pid, SIGKILL);
    while (!m_fine)
        attendi_fermata();
}

int ProcessoTracciato::stato_finale()
{
    while (!m_fine)
        attendi_fermata();
    // A process killed by a signal, such as after uccidi, gives -1 rather than an exit code.
    return WIFEXITED(m_stato) ? WEXITSTATUS(m_stato) : -1;
}
