#include "LanguageFiles.h"

#include "AppFolders.h"
#include "DosPathResolver.h"
#include "DriveTable.h"
#include "HostNames.h"
#include "LanguageFile.h"
#include "UiTextTable.h"

#include <QFileInfo>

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

// True when a regular file is at hostPath. stat() does not open it, so a FIFO cannot
// hold up the start.
bool isRegularFile(const QString &hostPath)
{
    struct stat info;
    return !hostPath.isEmpty() && ::stat(platform::encodeHostName(hostPath).constData(), &info) == 0
           && S_ISREG(info.st_mode);
}

} // namespace

void LoadLanguage(const QString &path, UiTextTable &table)
{
    const LanguageFile file = LanguageFile::read(languageFileHostPath(path));
    // A file written for an older version, or a damaged one, lacks keys: those show the
    // bundled English text rather than a blank control.
    const LanguageFile english = LanguageFile::read(bundledLanguageFile());
    for (const UiTextKeyEntry &entry : uiTextKeys()) {
        const QLatin1String section(entry.section);
        const QLatin1String name(entry.name);
        const std::optional<QString> text = file.value(section, name);
        table.setText(entry.key, text ? *text : english.readString(section, name, fallbackFor(entry.key)));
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

QString startupLanguageFile(const QString &defLanguage, bool *missing)
{
    if (missing)
        *missing = false;
    if (defLanguage.isEmpty())
        return bundledLanguageFile();
    const bool bareName = !defLanguage.contains(u'/') && !defLanguage.contains(u'\\');
    const QString bundledSameName = languagesFolder() + u'/' + QFileInfo(defLanguage).fileName();
    QString file = bareName ? bundledSameName : defLanguage;
    if (!bareName && !isRegularFile(languageFileHostPath(file)) && isRegularFile(bundledSameName))
        file = bundledSameName;
    if (isRegularFile(languageFileHostPath(file)))
        return file;
    if (missing)
        *missing = true;
    return bundledLanguageFile();
}

QString storedLanguageName(const QString &chosenFile)
{
    const QFileInfo chosen(chosenFile);
    return chosen.absolutePath() == QFileInfo(languagesFolder()).absoluteFilePath() ? chosen.fileName() : chosenFile;
}

QString languageFileHostPath(const QString &path)
{
    if (!isDosPath(path))
        return path;
    const platform::DosPathResolver resolver(platform::DriveTable::fromEnvironment());
    return resolver.toHost(path).value_or(QString());
}

} // namespace kx::settings
