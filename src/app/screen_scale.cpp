#include "app/screen_scale.h"

#include "app/command_line.h"
#include "app/scale_factor.h"
#include "app/x_screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <cstdio>
#include <vector>

namespace {
constexpr char VARIABILE_QT[] = "QT_SCALE_FACTOR";
constexpr char VARIABILE_PIATTAFORMA[] = "QT_QPA_PLATFORM";

QtMessageHandler gestore_precedente = nullptr;

// The real application says the same things again a moment later: once is enough.
void Solo_Gravi(QtMsgType tipo, const QMessageLogContext& contesto, const QString& testo)
{
    if (tipo == QtCriticalMsg || tipo == QtFatalMsg)
        gestore_precedente(tipo, contesto, testo);
}
} // namespace

Schermo Misura_Con_Qt(int argc, char* argv[])
{
    // The probe takes the platform's options (-platform, -display) out of what it is given; the
    // real application must still find them.
    std::vector<char*> copia(argv, argv + argc);
    copia.push_back(nullptr);
    int conta = argc;
    gestore_precedente = qInstallMessageHandler(Solo_Gravi);
    Schermo schermo;
    {
        const QGuiApplication sonda(conta, copia.data());
        if (const QScreen* primario = QGuiApplication::primaryScreen()) {
            schermo.densita = primario->devicePixelRatio();
            schermo.pixel = primario->geometry().size() * schermo.densita;
        }
    }
    qInstallMessageHandler(gestore_precedente);
    return schermo;
}

Schermo Misura_Schermo(int argc, char* argv[])
{
    // One bare X connection where the X11 platform will run; elsewhere the platform itself.
    if (const std::optional<QByteArray> display = Display_Da_Leggere(Ambiente_Piattaforma(argc, argv)))
        if (const std::optional<SchermoX> x = Leggi_Schermo_X(*display))
            return {x->pixel, Densita_Da_Dpi(x->dpi)};
    return Misura_Con_Qt(argc, argv);
}

AmbienteScala Prepara_Scala(int argc, char* argv[])
{
    AmbienteScala ambiente;
    ambiente.m_impostato = qEnvironmentVariableIsSet(VARIABILE_QT);
    ambiente.m_valore = qgetenv(VARIABILE_QT);

    QStringList argomenti;
    for (int i = 0; i < argc; ++i)
        argomenti << QString::fromLocal8Bit(argv[i]);
    const RigaComando riga = Leggi_Riga_Comando(argomenti);
    // A task written to a file needs no screen, and may be made where there is none; so may its
    // errors be said.
    if (riga.senza_schermo)
        qputenv(VARIABILE_PIATTAFORMA, "offscreen");
    if (riga.uscita || riga.senza_schermo)
        return ambiente;

    // Our factor replaces any the environment asks for; the platform's own is measured and kept,
    // so the product of the two is ours, unrounded.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    qunsetenv(VARIABILE_QT);
    const Schermo schermo = Misura_Schermo(argc, argv);
    if (schermo.pixel.isEmpty())
        return ambiente;
    const SceltaScala scelta =
        Scegli_Scala(riga.opzioni.scala_opzione, qEnvironmentVariable(VARIABILE_SCALA), schermo.pixel);
    for (const QString& avviso : scelta.avvisi)
        std::fprintf(stderr, "%s\n", avviso.toLocal8Bit().constData());
    qputenv(VARIABILE_QT, QByteArray::number(scelta.fattore / schermo.densita, 'g', 17));
    return ambiente;
}

void AmbienteScala::ripristina() const
{
    if (m_impostato)
        qputenv(VARIABILE_QT, m_valore);
    else
        qunsetenv(VARIABILE_QT);
}
