#pragma once

#include <QByteArray>
#include <QSize>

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
// QApplication exists. With --help, --version or a wrong option it sets nothing; with --genera,
// only the offscreen platform, and no screen is looked at.
AmbienteScala Prepara_Scala(int argc, char* argv[]);

struct Schermo
{
    QSize pixel;       // in the display's own pixels
    qreal densita = 1; // the platform's own factor (a desktop set to 150 %, say)
};

// The primary screen as the application object will see it: over a bare X connection where Qt's
// X11 platform will run, otherwise through an application object of its own, gone when this returns.
Schermo Misura_Schermo(int argc, char* argv[]);
// Always the second way; for the test that compares the two. Both take the platform's factor
// unrounded, as `Prepara_Scala` asks Qt to.
Schermo Misura_Con_Qt(int argc, char* argv[]);
