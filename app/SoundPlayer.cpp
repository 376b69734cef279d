#include "SoundPlayer.h"

#include "DosPathResolver.h"
#include "DriveTable.h"

#include <QDir>
#include <QFileInfo>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

namespace kx::app {

SoundPlayer::SoundPlayer(QObject *parent) : QObject(parent) {}

std::optional<QString> SoundPlayer::soundFile(const QString &instPath, const QString &name)
{
    const platform::DosPathResolver resolver(platform::DriveTable::fromEnvironment());
    const std::optional<QString> currentFolder = resolver.toDos(QDir::currentPath());
    const QChar currentDrive =
        currentFolder ? platform::DosPathResolver::driveLetterOf(*currentFolder) : QLatin1Char('C');
    return resolver.toHost(instPath + QStringLiteral("\\sounds\\") + name, currentDrive);
}

bool SoundPlayer::play(const QString &instPath, const QString &name)
{
    const std::optional<QString> file = soundFile(instPath, name);
    // Checked here: the sound system would report a missing file or device on the console.
    if (!file || !QFileInfo(*file).isFile() || QMediaDevices::audioOutputs().isEmpty())
        return false;
    if (!m_effect)
        m_effect = new QSoundEffect(this);
    m_effect->setSource(QUrl::fromLocalFile(*file));
    m_effect->play();
    return true;
}

QUrl SoundPlayer::source() const
{
    return m_effect ? m_effect->source() : QUrl();
}

} // namespace kx::app
