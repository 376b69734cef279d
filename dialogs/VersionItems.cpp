#include "VersionItems.h"

namespace kx::dialogs {

const QStringList &VersionItems::otherNames()
{
    static const QStringList names = {
        QStringLiteral("Comments"),         QStringLiteral("CompanyName"),
        QStringLiteral("InternalName"),     QStringLiteral("OriginalFilename"),
        QStringLiteral("ProductName"),      QStringLiteral("ProductVersion"),
    };
    return names;
}

VersionItems VersionItems::read(const platform::VersionResource &resource)
{
    VersionItems items;
    const std::optional<quint32> translation = resource.firstTranslation();
    if (!translation)
        return items;
    const QString table = platform::VersionResource::tableName(*translation);
    const auto value = [&](const char *item) {
        return resource.value(table, QLatin1String(item)).value_or(QString());
    };
    items.legalCopyright = value("LegalCopyright");
    items.fileDescription = value("FileDescription");
    items.fileVersion = value("FileVersion");
    for (const QString &name : otherNames()) {
        const QString text = resource.value(table, name).value_or(QString());
        if (!text.isEmpty())
            items.others.append({name, text});
    }
    return items;
}

} // namespace kx::dialogs
