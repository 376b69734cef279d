#pragma once
// Plays the program's wave files without waiting for them to finish: the file
// InstPath + "\sounds\" + name, a DOS path; without an InstPath (none is stored, and no
// drive holds the program's folder) the file of that name in the program's own sounds
// folder. A missing file, a path that no drive holds and a system without a sound
// device are all silent.

#include <QObject>
#include <QString>
#include <QUrl>

#include <optional>


namespace kx::app {

class SoundPlayer : public QObject
{
    Q_OBJECT
public:
    explicit SoundPlayer(QObject *parent = nullptr);

    // True means the file exists and was handed to the sound system, which has a device.
    bool play(const QString &instPath, const QString &name);
    // The file last handed to the sound system; empty before the first sound.
    QUrl source() const;

    // The host file of a sound; nothing when no drive holds its DOS path.
    static std::optional<QString> soundFile(const QString &instPath, const QString &name);

private:
    // The sound module's effect (see SoundModule.cpp), made at the first sound that
    // exists, so a program without sounds never loads the sound system.
    QObject *m_effect = nullptr;
};

} // namespace kx::app
