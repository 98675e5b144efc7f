/*
 * Looks for the sound module once, on the first call that needs it, and forwards each AudioDevice
 * call to the device its factory makes. Without a module the answers are those of a silent
 * machine: no outputs, every play failed, and a tone replaced by the system bell, which still
 * blocks for its length.
 */
#include "core/audio_module.h"

#include "core/audio_bell.h"
#include "core/program_info.h"
#include "core/startup_trace.h"

#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace {
// Anyone could have put their own code in a file or folder that other users may write.
bool Scrivibile_Da_Altri(const QFileInfo& info)
{
    return info.permissions() & QFileDevice::WriteOther;
}

std::unique_ptr<AudioDevice> Carica_Modulo(const QStringList& cartelle)
{
    for (const QString& cartella : cartelle) {
        // Relative folders are skipped, since they would resolve against the current folder.
        if (!QDir::isAbsolutePath(cartella))
            continue;
        const QFileInfo modulo(QDir(cartella).filePath(QLatin1String(NOME_MODULO_AUDIO)));
        if (!modulo.isFile())
            continue;
        // Both the file and the folder holding it are checked, as either could let another user
        // swap the code.
        if (Scrivibile_Da_Altri(modulo) || Scrivibile_Da_Altri(QFileInfo(modulo.absolutePath()))) {
            qWarning().noquote() << "Sound module not loaded, other users may change it:" << modulo.filePath();
            continue;
        }
        // Never unloaded: the device it makes lives until the program ends.
        QPluginLoader caricatore(modulo.canonicalFilePath());
        auto* fabbrica = qobject_cast<FabbricaAudio*>(caricatore.instance());
        if (!fabbrica) {
            qWarning().noquote() << "Sound module not loaded:" << caricatore.errorString();
            continue;
        }
        // The first folder whose module gives a factory wins; later ones are never tried.
        return fabbrica->crea();
    }
    return nullptr;
}
} // namespace

QStringList Cartelle_Modulo_Audio(const QString& cartella_programma)
{
    const QDir programma(cartella_programma);
    // cleanPath resolves any ".." in the relative part into a plain absolute path.
    return {programma.absolutePath(), QDir::cleanPath(programma.absoluteFilePath(QLatin1String(MODULI_DA_PROGRAMMA)))};
}

AudioModulo::AudioModulo(QStringList cartelle) : m_cartelle(std::move(cartelle)) {}

AudioModulo::~AudioModulo() = default;

AudioDevice* AudioModulo::dispositivo()
{
    // A failed search is not repeated: once no module was found, the rest of the run uses the
    // bell.
    if (!m_cercato) {
        m_cercato = true;
        m_dispositivo = Carica_Modulo(m_cartelle);
        Segna_Passo("audio-module");
    }
    return m_dispositivo.get();
}

int AudioModulo::dispositivi_uscita()
{
    AudioDevice* d = dispositivo();
    return d ? d->dispositivi_uscita() : 0;
}

bool AudioModulo::riproduci(const QByteArray& wav, bool attendi)
{
    AudioDevice* d = dispositivo();
    return d && d->riproduci(wav, attendi);
}

void AudioModulo::bip(int frequenza, int millisecondi)
{
    if (AudioDevice* d = dispositivo())
        d->bip(frequenza, millisecondi);
    else
        Suona_Campanello(millisecondi);
}

// Nothing plays before the module is loaded: no reason to load it here, at the end of the program.
void AudioModulo::ferma()
{
    if (m_dispositivo)
        m_dispositivo->ferma();
}

void AudioModulo::prepara()
{
    if (AudioDevice* d = dispositivo())
        d->prepara();
}
