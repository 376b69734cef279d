#pragma once
// Drive letters as the drive list shows and hands them out: the letter inside a row's
// caption ("System (C:)"), a letter's drive number (A = 1 ... Z = 26), and the window
// title made of the selected drives ("Kestrix 99 - C: D: ").

#include <QChar>
#include <QString>

namespace kx::scan {

// The upper-case letter of a caption such as "data (e:)", as a text of 0 or 1 character.
// The last " (X:)" of the caption wins, so a volume label that holds brackets of its
// own ("Disk (old) (C:)") still gives its drive. Without such a group: when the caption
// contains both " (" and ":)", the character right after the first " ("; else empty.
QString driveLetterFromCaption(const QString &caption);

// A = 1, B = 2 ... Z = 26 (either case); 0 for anything that is not a letter A to Z.
int driveLetterToNumber(QChar letter);

// "Kestrix 99 - " followed by letter + ": " for each letter of driveLetters ("CD").
QString selectedDrivesCaption(const QString &driveLetters);

} // namespace kx::scan
