// The entry of the sound module: the one file of core/audio_qt that only the module is built from.
#include "core/audio_module.h"
#include "core/audio_qt/audio_device_qt.h"

#include <QObject>

class ModuloAudioQt final : public QObject, public FabbricaAudio
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID FABBRICA_AUDIO_IID)
    Q_INTERFACES(FabbricaAudio)

public:
    std::unique_ptr<AudioDevice> crea() override { return std::make_unique<QtAudioDevice>(); }
};

#include "audio_plugin.moc"
