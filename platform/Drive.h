#pragma once
// One drive letter of the program and the host folder behind it.

#include "DriveType.h"

#include <QChar>
#include <QString>

namespace kx::platform {

struct Drive
{
    QChar letter;          // upper case, 'A'..'Z'
    DriveType type = DriveType::Unknown;
    QString label;         // volume label, empty when the volume has none
    QString rootPath;      // host folder of "X:\", absolute, without symlinks (decoded losslessly)
    QString mappedPath;    // the folder as the mapping names it (may hold symlinks); empty when the same
    QString iconName;      // freedesktop icon name for the kind of drive
    bool floppy = false;   // a removable drive configured as a floppy
    // The root is the host's own "/" through a dosdevices mapping (Wine's Z:): the whole
    // system, never selected for a scan unasked.
    bool wholeHost = false;

    // "Label (X:)", with missingLabel (the language's "Local Disk") standing in for a
    // missing label.
    QString displayName(const QString &missingLabel) const;
    // "X:"
    QString letterColon() const { return QString(letter) + QLatin1Char(':'); }
    // "X:\"
    QString rootDosPath() const { return letterColon() + QLatin1Char('\\'); }
};

// The icon name for a kind of drive.
QString driveIconName(DriveType type, bool floppy);

} // namespace kx::platform
