#pragma once
// Reads a registry backup file back: REGEDIT4 (the ANSI code page, read as Latin-1) or
// "Windows Registry Editor Version 5.00" (UTF-16LE after its byte-order mark), as
// RegBackupFile writes them and as regedit exports them. Keys "[HKEY_...\path]",
// values "name"=..., @=... with blanks allowed around "=", and data as a quoted
// string (escapes \\ \" \n \r), dword:, hex: or hex(N): with lines continued by a
// trailing backslash. In REGEDIT4 the bytes of hex(2): and hex(7): are code-page text
// and come back as Windows stores such strings (UTF-16LE).
//
// Comments and blank lines are passed over. Deletions ("[-KEY]", "name"=-) are not
// values to restore, and a line that cannot be read is named in problems(): the rest
// of the file is read on.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace kx::registry {

struct BackupValue
{
    QString keyText;   // as the file names it: "HKEY_CURRENT_USER\Software\App"
    QString valueName; // empty for the key's default value
    quint32 type = 0;  // RegType
    QByteArray data;   // as Windows stores it (strings UTF-16LE with their NUL)
    int line = 0;      // where the value starts in the file, from 1
};

struct BackupContents
{
    bool recognised = false; // the first line names one of the two formats
    bool unicode = false;    // version 5
    QList<BackupValue> values;
    QStringList problems;    // "line N: why"
};

class RegBackupReader
{
public:
    static BackupContents read(const QByteArray &bytes);
};

} // namespace kx::registry
