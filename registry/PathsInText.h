#pragma once
// Finds the drive paths ("X:\...") that a registry text names when it is more than a
// bare path: a command line, an icon or resource reference, a path with blanks.
//
// A path starts at a token's start: the start of the text (after an "@" of a resource
// reference), or after a blank or a comma; a path glued to a switch ("/log:C:\x",
// "-out=C:\x") is never one. It is either quoted (up to the closing quote), or it runs
// to the end of the text, or it ends at a blank or a comma that follows a file
// extension ("app.exe /x", "app.exe,0", "x.dll,-101"); so "C:\Program Files\App\" and
// "C:\Program Files\App\app.exe %1" are read whole up to their end and their ".exe".
// A text that is a list (a semicolon outside quotes) or an address ("http:", "file:")
// names no path, nor does a path holding a wildcard, an unexpanded "%", or a character
// no file name may hold.

#include <QList>
#include <QString>

namespace kx::registry {

struct NamedPath
{
    QString path;
    // The text's first token (the program of a command line, the file of an icon
    // reference, the path itself) rather than an argument.
    bool command = false;
    bool quoted = false;
    // Lengths of the shorter readings of an unquoted path that ends before one of its
    // blanks ("C:\Program" of "C:\Program Files\..."), as Windows tries them.
    QList<qsizetype> blankEnds;
};

class PathsInText
{
public:
    static QList<NamedPath> find(const QString &text);

    // True when text (leading blanks and a quote aside) starts with an address scheme
    // of two or more letters and a colon ("http:", "file:"); "C:" is a drive.
    static bool isAddress(QStringView text);
    // True when the last part of path ends in a point and one to eight letters or digits.
    static bool hasExtension(QStringView path);
};

} // namespace kx::registry
