#include "help/link_opener.h"

#include <QProcess>

namespace {
// Runs the opener in the background and waits for it at most the grace time, in tenths of a
// second. The link and the opener arrive as arguments, never as script text. The opener's output
// goes nowhere, so a program it leaves running never writes into a closed pipe.
constexpr char ATTESA[] = R"sh("$1" "$2" </dev/null >/dev/null 2>&1 &
figlio=$!
n=0
while kill -0 "$figlio" 2>/dev/null; do
  n=$((n + 1))
  [ "$n" -gt "$3" ] && exit 0
  sleep 0.1
done
wait "$figlio")sh";
} // namespace

ApriConDesktop::ApriConDesktop(QString programma, int attesa_ms)
    : m_programma(std::move(programma)), m_attesa_ms(attesa_ms)
{
}

void ApriConDesktop::Apri(const QString& collegamento, Esito esito)
{
    auto* processo = new QProcess;
    auto riferisci = [processo, esito](bool riuscito) {
        processo->disconnect();
        processo->deleteLater();
        esito(riuscito);
    };
    QObject::connect(processo, &QProcess::finished, processo, [riferisci](int codice, QProcess::ExitStatus stato) {
        riferisci(stato == QProcess::NormalExit && codice == 0);
    });
    QObject::connect(processo, &QProcess::errorOccurred, processo, [riferisci](QProcess::ProcessError errore) {
        if (errore == QProcess::FailedToStart)
            riferisci(false);
    });
    processo->start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QString::fromLatin1(ATTESA), QStringLiteral("sh"),
                                                m_programma, collegamento, QString::number(m_attesa_ms / 100)});
}
