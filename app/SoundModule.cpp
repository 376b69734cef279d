// The sound module: makes the sound effect that plays the program's wave files, loaded
// with the first sound so that the program starts without the sound system's libraries.

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

// A QSoundEffect owned by parent, driven through its "source" property and its play()
// slot; nullptr on a system without a sound device.
extern "C" Q_DECL_EXPORT QObject *kx_sound_effect(QObject *parent)
{
    if (QMediaDevices::audioOutputs().isEmpty())
        return nullptr;
    return new QSoundEffect(parent);
}
