/*
 * Picks one string table from a version resource and reads the items the file properties dialog
 * shows. candidateTables() orders the tables present, with those named by the translations first.
 * chosenTable() takes the first of them in the program's language, then a language-neutral one,
 * then an English one, then simply the first. read() fills the three fixed items and adds each of
 * otherNames() that has a value.
 */
#include "VersionItems.h"

#include <functional>

namespace kx::dialogs {

namespace {

constexpr quint16 kNeutral = 0x00;
constexpr quint16 kEnglish = 0x09;

// The language id of a table name ("040904E4" -> 0x0409); nothing for a name that
// does not start with four hex digits.
std::optional<quint16> languageOf(const QString &table)
{
    bool ok = false;
    const uint language = table.left(4).toUInt(&ok, 16);
    // The size check rejects names shorter than four characters, which left(4) would otherwise
    // pass whole to toUInt.
    return ok && table.size() >= 4 ? std::optional<quint16>(quint16(language)) : std::nullopt;
}

quint16 primaryOf(quint16 language)
{
    // The low ten bits of a language id are its primary language: 0x0409 & 0x3FF = 0x09, English.
    return language & 0x3FF;
}

// The tables present, those the translations name first.
QStringList candidateTables(const platform::VersionResource &resource)
{
    const QStringList present = resource.tableNames();
    QStringList candidates;
    // Tables are compared ignoring case and each is added once, so a table named by two
    // translations, or again in the full list, is not repeated.
    const auto add = [&candidates](const QString &name) {
        if (!candidates.contains(name, Qt::CaseInsensitive))
            candidates.append(name);
    };
    for (const quint32 translation : resource.translations()) {
        const QString wanted = platform::VersionResource::tableName(translation);
        for (const QString &name : present) {
            if (name.compare(wanted, Qt::CaseInsensitive) == 0)
                add(name);
        }
    }
    for (const QString &name : present)
        add(name);
    return candidates;
}

} // namespace

const QStringList &VersionItems::otherNames()
{
    static const QStringList names = {
        QStringLiteral("Comments"),         QStringLiteral("CompanyName"),
        QStringLiteral("InternalName"),     QStringLiteral("OriginalFilename"),
        QStringLiteral("ProductName"),      QStringLiteral("ProductVersion"),
    };
    return names;
}

QString VersionItems::chosenTable(const platform::VersionResource &resource, quint16 uiLanguage)
{
    const QStringList candidates = candidateTables(resource);
    if (candidates.isEmpty())
        return QString();
    const auto firstWhere = [&candidates](const std::function<bool(quint16)> &wanted) -> QString {
        for (const QString &name : candidates) {
            const std::optional<quint16> language = languageOf(name);
            if (language && wanted(*language))
                return name;
        }
        return QString();
    };
    // The three tests are tried in order over all candidates. For example, with uiLanguage 0x07
    // and the tables "040904E4" then "040704E4", the first test already picks "040704E4". With
    // uiLanguage 0 it never matches, so a neutral table such as "000004B0" comes next.
    for (const auto &wanted : std::initializer_list<std::function<bool(quint16)>>{
             [uiLanguage](quint16 language) { return uiLanguage != 0 && primaryOf(language) == uiLanguage; },
             [](quint16 language) { return primaryOf(language) == kNeutral; },
             [](quint16 language) { return primaryOf(language) == kEnglish; }}) {
        if (const QString table = firstWhere(wanted); !table.isEmpty())
            return table;
    }
    // No table had a readable language of a wanted kind, so the first candidate is used; this may
    // be a table whose name is not four hex digits.
    return candidates.first();
}

VersionItems VersionItems::read(const platform::VersionResource &resource, quint16 uiLanguage)
{
    VersionItems items;
    const QString table = chosenTable(resource, uiLanguage);
    if (table.isEmpty())
        return items;
    // An item missing from the table reads as an empty string.
    const auto value = [&](const QString &item) { return resource.value(table, item).value_or(QString()); };
    items.legalCopyright = value(QStringLiteral("LegalCopyright"));
    items.fileDescription = value(QStringLiteral("FileDescription"));
    items.fileVersion = value(QStringLiteral("FileVersion"));
    for (const QString &name : otherNames()) {
        const QString text = value(name);
        // Empty items are left out of others, while the three fields above stay empty.
        if (!text.isEmpty())
            items.others.append({name, text});
    }
    return items;
}

} // namespace kx::dialogs
