#pragma once

#include <QByteArray>

// Qt takes its scale factor from the environment once, when the application object is made.
// `Prepara_Scala` chooses the factor and sets it before; `ripristina` puts the environment back
// right after, so the programs ours starts (a browser, a mail client) do not inherit it.
class AmbienteScala
{
public:
    void ripristina() const;

private:
    friend AmbienteScala Prepara_Scala(int argc, char* argv[]);
    bool m_impostato = false;
    QByteArray m_valore;
};

// Reads --scala, BASTELLI_SCALA and the primary screen (through an application object of its own,
// gone when this returns); a wrong or too large factor is named on stderr. Call it before the
// QApplication exists. With --help, --version or a wrong option it sets nothing.
AmbienteScala Prepara_Scala(int argc, char* argv[]);
