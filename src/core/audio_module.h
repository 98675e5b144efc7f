#pragma once

#include "core/audio_device.h"

#include <QStringList>
#include <QtPlugin>
#include <memory>

// What the sound module (core/audio_qt, built apart) gives the program. The module carries Qt
// Multimedia and the sound server's libraries, so the program maps them only once it loads it.
class FabbricaAudio
{
public:
    virtual ~FabbricaAudio() = default;
    virtual std::unique_ptr<AudioDevice> crea() = 0;
};
#define FABBRICA_AUDIO_IID "it.bastelli.FabbricaAudio/1"
Q_DECLARE_INTERFACE(FabbricaAudio, FABBRICA_AUDIO_IID)

// The file name of the module, in each folder it is looked for in.
inline constexpr char NOME_MODULO_AUDIO[] = "bastelli-audio.so";

// The folders of the module for a program in `cartella_programma`: beside it (a build), then its
// installation's library folder. Only the program's own: no folder named by the environment or the
// current one, from which anyone could have the program run their code.
QStringList Cartelle_Modulo_Audio(const QString& cartella_programma);

// The machine's sound, from the module loaded at its first use or when `prepara` is called (once
// the first screen is out). A module that is missing, broken, or that other users could have
// written is not loaded: the program then runs as on a machine without sound, with the bell.
class AudioModulo final : public AudioDevice
{
public:
    explicit AudioModulo(QStringList cartelle);
    ~AudioModulo() override;

    int dispositivi_uscita() override;
    bool riproduci(const QByteArray& wav, bool attendi) override;
    void bip(int frequenza, int millisecondi) override;
    void ferma() override;
    void prepara() override;

    bool caricato() const { return m_dispositivo != nullptr; }

private:
    AudioDevice* dispositivo();

    QStringList m_cartelle;
    std::unique_ptr<AudioDevice> m_dispositivo;
    bool m_cercato = false;
};
