#pragma once
// The text of a registry backup file: one value under one key, from which the value
// can be restored by importing the file.
//
// The file is REGEDIT4 (CRLF) when all of it is ASCII, which reads back the same in
// every locale's code page; otherwise "Windows Registry Editor Version 5.00" (UTF-16LE
// with its byte-order mark), so that every backup restores exactly what it saved.
// Backslashes and double quotes are escaped. A plain string is written in quotes; an
// expandable string, and any string holding control characters (a CR or LF would
// break the line) or not ending in one NUL where its data ends, is written as hex(2):
// or hex(1): bytes, so it comes back with its type and exact bytes. A key or value
// name holding a control character cannot be written at all.

#include <QByteArray>
#include <QString>

#include <optional>

namespace kx::registry {

class RegBackupFile
{
public:
    // The file's bytes for the value (type and data as Windows stores them); nullopt
    // when the key text or the name cannot be written so that it reads back.
    static std::optional<QByteArray> contents(const QString &keyText, const QString &valueName, quint32 type,
                                              const QByteArray &data);

    // The text with every backslash written twice.
    static QString ParsePath(const QString &text);
    // ParsePath, and every double quote preceded by a backslash.
    static QString escaped(const QString &text);

    // The second line: who wrote the file.
    static QString noticeLine();
};

} // namespace kx::registry
