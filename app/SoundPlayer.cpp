/*
 * Maps a sound's name to a host file and plays it through an effect object made by the separately
 * loaded sound module, which is only looked up when a sound file actually exists.
 */
#include "SoundPlayer.h"

#include "AppFolders.h"
#include "DosPathResolver.h"
#include "DriveTable.h"

#include "LoadableModule.h"

#include <QDir>
#include <QFileInfo>

namespace kx::app {

SoundPlayer::SoundPlayer(QObject *parent) : QObject(parent) {}

std::optional<QString> SoundPlayer::soundFile(const QString &instPath, const QString &name)
{
    // Without an InstPath the file lies in the program's resource folder under sounds.
    if (instPath.isEmpty())
        return platform::resourceFolder() + QStringLiteral("/sounds/") + name;
    const platform::DosPathResolver resolver(platform::DriveTable::fromEnvironment());
    const std::optional<QString> currentFolder = resolver.toDos(QDir::currentPath());
    // The current folder's drive letter, or 'C' when no drive holds the current folder, is passed
    // to toHost as the current drive.
    const QChar currentDrive =
        currentFolder ? platform::DosPathResolver::driveLetterOf(*currentFolder) : QLatin1Char('C');
    // For InstPath "C:\KX" and "Reminder.wav" this is the DOS path "C:\KX\sounds\Reminder.wav",
    // turned into a host path, or nothing when no drive holds it.
    return resolver.toHost(instPath + QStringLiteral("\\sounds\\") + name, currentDrive);
}

bool SoundPlayer::play(const QString &instPath, const QString &name)
{
    const std::optional<QString> file = soundFile(instPath, name);
    // Checked here: the sound system would report a missing file or device on the console.
    if (!file || !QFileInfo(*file).isFile())
        return false;
    // While the module or the sound device is missing, m_effect stays null and each later play
    // tries the lookup again.
    if (!m_effect) {
        using MakeEffect = QObject *(*)(QObject *parent);
        const auto make = reinterpret_cast<MakeEffect>(
            platform::LoadableModule::resolve(QStringLiteral("kestrix99-sound"), "kx_sound_effect"));
        m_effect = make ? make(this) : nullptr;
    }
    if (!m_effect)
        return false;
    // The effect is only known as a QObject here, so its source is set by property name and play
    // is called by name; the result is whether that call was made.
    m_effect->setProperty("source", QUrl::fromLocalFile(*file));
    return QMetaObject::invokeMethod(m_effect, "play");
}

QUrl SoundPlayer::source() const
{
    return m_effect ? m_effect->property("source").toUrl() : QUrl();
}

} // namespace kx::app
