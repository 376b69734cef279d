/*
 * Maps a language's name to its two-letter code and Windows primary language id. codeOf() searches
 * Qt's locale list for a locale whose native or English language name matches, and it caches each
 * answer, a miss included. primaryLanguageOf() then looks the code up in a fixed table. The
 * current-language functions feed both with the "Name" text of the loaded language file.
 */
#include "UiLanguage.h"

#include "UiTextTable.h"

#include <QHash>
#include <QLocale>

namespace kx::dialogs {

namespace {

// Windows' primary language ids of the languages with a two-letter ISO 639 code.
quint16 primaryLanguageOfCode(const QString &code)
{
    // Several codes may share one id, as the three Norwegian codes share 0x14 and hr, sr and bs
    // share 0x1A; a code not listed gives 0.
    static const QHash<QString, quint16> ids = {
        {"ar", 0x01}, {"bg", 0x02}, {"ca", 0x03}, {"zh", 0x04}, {"cs", 0x05}, {"da", 0x06}, {"de", 0x07},
        {"el", 0x08}, {"en", 0x09}, {"es", 0x0A}, {"fi", 0x0B}, {"fr", 0x0C}, {"he", 0x0D}, {"hu", 0x0E},
        {"is", 0x0F}, {"it", 0x10}, {"ja", 0x11}, {"ko", 0x12}, {"nl", 0x13}, {"nb", 0x14}, {"nn", 0x14},
        {"no", 0x14}, {"pl", 0x15}, {"pt", 0x16}, {"rm", 0x17}, {"ro", 0x18}, {"ru", 0x19}, {"hr", 0x1A},
        {"sr", 0x1A}, {"bs", 0x1A}, {"sk", 0x1B}, {"sq", 0x1C}, {"sv", 0x1D}, {"th", 0x1E}, {"tr", 0x1F},
        {"ur", 0x20}, {"id", 0x21}, {"uk", 0x22}, {"be", 0x23}, {"sl", 0x24}, {"et", 0x25}, {"lv", 0x26},
        {"lt", 0x27}, {"fa", 0x29}, {"vi", 0x2A}, {"hy", 0x2B}, {"az", 0x2C}, {"eu", 0x2D}, {"mk", 0x2F},
        {"af", 0x36}, {"ka", 0x37}, {"fo", 0x38}, {"hi", 0x39}, {"ga", 0x3C}, {"ms", 0x3E}, {"kk", 0x3F},
        {"sw", 0x41}, {"bn", 0x45}, {"ta", 0x49}, {"mr", 0x4E}, {"gl", 0x56}, {"cy", 0x52},
    };
    return ids.value(code, 0);
}

} // namespace

quint16 UiLanguage::primaryLanguageOf(const QString &languageName)
{
    return primaryLanguageOfCode(codeOf(languageName));
}

QString UiLanguage::codeOf(const QString &languageName)
{
    // Surrounding spaces are ignored, and an empty name returns empty without a search or cache
    // entry.
    const QString name = languageName.trimmed();
    if (name.isEmpty())
        return QString();
    // Every name looked up is kept, with an empty code when nothing matched, so repeated lookups
    // skip the scan of all locales.
    static QHash<QString, QString> known;
    if (const auto found = known.constFind(name); found != known.constEnd())
        return *found;
    QString code;
    const auto locales = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    for (const QLocale &locale : locales) {
        // Either spelling matches, ignoring case: "Deutsch" (native) or "German" (English) both
        // give the German locale, then "de", then 0x07.
        if (locale.nativeLanguageName().compare(name, Qt::CaseInsensitive) == 0
            || QLocale::languageToString(locale.language()).compare(name, Qt::CaseInsensitive) == 0) {
            const QString candidate = QLocale::languageToCode(locale.language(), QLocale::ISO639Part1);
            // A locale whose code has no id in the table is passed over, so the search goes on to
            // the next matching locale.
            if (primaryLanguageOfCode(candidate) != 0) {
                code = candidate;
                break;
            }
        }
    }
    known.insert(name, code);
    return code;
}

QString UiLanguage::currentCode()
{
    return codeOf(settings::uiText(settings::UiTextKey::Name));
}

quint16 UiLanguage::current()
{
    return primaryLanguageOf(settings::uiText(settings::UiTextKey::Name));
}

} // namespace kx::dialogs
