#pragma once
// The file name proposed for a new ZIP backup: the program's date text, "_", its time
// text and ".zip" ("2026/12/13_10:45.zip"), with every character that is not allowed in
// a file name on Linux or on a Windows drive ("/", "\", ":", "*", "?", "\"", "<", ">",
// "|") turned into "-": "2026-12-13_10-45.zip".

#include <QDateTime>
#include <QString>

namespace kx::deletion {

QString zipNameProposal(const QDateTime &now);

} // namespace kx::deletion
