#pragma once

#include <QString>
#include <functional>

// Asks the desktop to open a mail or web link and reports, once known, whether it could.
class ApriCollegamenti
{
public:
    using Esito = std::function<void(bool riuscito)>;
    virtual ~ApriCollegamenti() = default;
    virtual void Apri(const QString& collegamento, Esito esito) = 0;
};

// The desktop's opener (xdg-open) run as a process: its exit status is the result. An opener that
// is still running after the grace time has handed the link to a program that runs in front of
// it (a browser started by a bare session's opener): that counts as opened, and the program is
// left running on its own.
class ApriConDesktop : public ApriCollegamenti
{
public:
    explicit ApriConDesktop(QString programma = QStringLiteral("xdg-open"), int attesa_ms = 4000);
    void Apri(const QString& collegamento, Esito esito) override;

private:
    QString m_programma;
    int m_attesa_ms;
};
