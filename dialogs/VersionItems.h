#pragma once
// The version resource items the file properties dialog shows, read through the first
// translation as Windows does: three bound to labels (kept also when empty), six more
// for the "Item name:" list, each only when it has a value.

#include "VersionResource.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace kx::dialogs {

struct VersionItems
{
    QString legalCopyright;
    QString fileDescription;
    QString fileVersion;
    QList<QPair<QString, QString>> others; // name, value; in the order of otherNames()

    // Without a translation table, every item is empty.
    static VersionItems read(const platform::VersionResource &resource);
    static const QStringList &otherNames();
};

} // namespace kx::dialogs
