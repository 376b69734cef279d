#pragma once
// The version resource items the file properties dialog shows: three bound to labels
// (kept also when empty), six more for the "Item name:" list, each only when it has a
// value. They come from one string table: the one the first translation names, or,
// where that table is missing or the file speaks several languages, the best one
// present (chosenTable()).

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

    // uiLanguage: the primary language id of the program's texts (UiLanguage), 0 for none.
    // Without any string table, every item is empty.
    static VersionItems read(const platform::VersionResource &resource, quint16 uiLanguage = 0);
    static const QStringList &otherNames();

    // The string table to read: of the tables present (those the translations name
    // first, in their order, then the others), with several languages the first in the
    // program's language, else the first language-neutral one, else the first English
    // one, else simply the first. Empty when there is no table.
    static QString chosenTable(const platform::VersionResource &resource, quint16 uiLanguage);
};

} // namespace kx::dialogs
