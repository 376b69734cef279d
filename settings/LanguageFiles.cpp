#include "LanguageFiles.h"

#include "AppFolders.h"
#include "DosPathResolver.h"
#include "DriveTable.h"
#include "HostNames.h"
#include "LanguageFile.h"
#include "UiTextTable.h"

#include <sys/stat.h>

namespace kx::settings {

namespace {

QString fallbackFor(UiTextKey key)
{
    switch (key) {
    case UiTextKey::Name:
        return QStringLiteral("English");
    case UiTextKey::Lang:
        return QStringLiteral("Language");
    default:
        return QString();
    }
}

// "X:\..." or "X:/..."; a host path never starts so.
bool isDosPath(const QString &path)
{
    return path.size() >= 3 && path[0].isLetter() && path[0].unicode() < 0x80 && path[1] == u':'
           && (path[2] == u'\\' || path[2] == u'/');
}

// True when something is at hostPath that is no regular file: a FIFO, a device, a
// folder. stat() does not open it, so a FIFO cannot hold up the start.
bool isThereButNoFile(const QString &hostPath)
{
    struct stat info;
    return !hostPath.isEmpty() && ::stat(platform::encodeHostName(hostPath).constData(), &info) == 0
           && !S_ISREG(info.st_mode);
}

} // namespace

void LoadLanguage(const QString &path, UiTextTable &table)
{
    const LanguageFile file = LanguageFile::read(languageFileHostPath(path));
    for (const UiTextKeyEntry &entry : uiTextKeys()) {
        table.setText(entry.key, file.readString(QLatin1String(entry.section), QLatin1String(entry.name),
                                                 fallbackFor(entry.key)));
    }
}

QString languagesFolder()
{
    return platform::resourceFolder() + QStringLiteral("/languages");
}

QString bundledLanguageFile()
{
    return languagesFolder() + QStringLiteral("/English.nkl");
}

QString startupLanguageFile(const QString &defLanguage)
{
    if (defLanguage.isEmpty() || isThereButNoFile(languageFileHostPath(defLanguage)))
        return bundledLanguageFile();
    return defLanguage;
}

QString languageFileHostPath(const QString &path)
{
    if (!isDosPath(path))
        return path;
    const platform::DosPathResolver resolver(platform::DriveTable::fromEnvironment());
    return resolver.toHost(path).value_or(QString());
}

} // namespace kx::settings
