#pragma once
// The short names Wine gives long file names ("Program Files" is PROG~FBU), which
// Windows programs store in the registry and Wine resolves again: the first four
// characters of the name, '~' signs up to the fifth place, three characters of a
// hash over the whole name (taken without regard to case), then the first three
// characters of the extension. A name that is already a valid 8.3 name ("Steam",
// "hosts", "notepad.exe") has no short form of its own. Windows-style short names
// ("PROGRA~1") are not Wine's and match nothing.

#include <QString>
#include <QStringView>

namespace kx::platform {

class WineShortName
{
public:
    // The short name Wine shows for longName, upper case; empty when longName is a
    // valid 8.3 name already.
    static QString of(QStringView longName);

    // True when name has the shape of a hashed short name (a valid 8.3 name of at
    // least eight characters with '~' as its fifth): only such names are looked for
    // among the short names of a folder.
    static bool looksHashed(QStringView name);

    // True when name is a valid 8.3 name: one to eight characters, optionally a point
    // and one to three more, all of them ASCII that a short name may hold.
    static bool isValidShortName(QStringView name);
};

} // namespace kx::platform
