#pragma once
// Comma text: the notation in which one string holds a list of strings (mask lists,
// the duplicate finder's fields, command-line file lists, saved lists).
//
// Reading: leading blanks and control characters are skipped; an item is either a
// double-quoted string (a doubled quote inside stands for one quote; an unterminated
// quote takes the rest of the text) or a run of characters up to the next comma, blank
// or control character. After an item, blanks and control characters are skipped and
// one comma, with the blanks after it, is consumed. Two commas in a row give an empty
// item; a comma at the very end adds none. Characters above 127 are ordinary.
//
// Writing: items joined by commas; an item holding a blank, a control character, a
// comma or a double quote is quoted with its inner quotes doubled. An empty last item
// is written as "" so that it survives a read (a lone empty item thus gives "").

#include <QString>
#include <QStringList>

namespace kx {

QStringList readCommaText(const QString &text);
QString writeCommaText(const QStringList &items);

} // namespace kx
