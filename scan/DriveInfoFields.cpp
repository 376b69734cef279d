/*
 * Builds every field the drive list and its information dialog show for one drive, from its row
 * caption and its space figures. The letter comes from the caption, the megabyte figures from the
 * byte counts, and the texts from these through the UI text table.
 */
#include "DriveInfoFields.h"

#include "DriveLetters.h"
#include "UiTextTable.h"

namespace kx::scan {

namespace {

// Bytes to megabytes with truncation toward zero: -1 (unknown) gives 0.
std::int64_t megabytes(std::int64_t bytes)
{
    // For example, 1048575 bytes give 0 and 2147483648 bytes give 2048.
    return bytes / 1024 / 1024;
}

QString mbText(std::int64_t mb)
{
    return settings::uiText(settings::UiTextKey::lng_drv_mb).arg(mb);
}

} // namespace

DriveInfoFields DriveInfoFields::compute(const QString &rowCaption, const platform::DriveSpace &space)
{
    DriveInfoFields fields;
    const QString letter = driveLetterFromCaption(rowCaption);
    if (!letter.isEmpty())
        fields.letter = letter.front();
    // A null letter gives number 0.
    fields.number = driveLetterToNumber(fields.letter);
    fields.freeMb = megabytes(space.freeBytes);
    fields.totalMb = megabytes(space.totalBytes);
    // With an unknown free figure (0), the whole capacity counts as used.
    fields.usedMb = fields.totalMb - fields.freeMb;

    fields.hint = settings::uiText(settings::UiTextKey::lng_drv_hint).arg(letter).arg(fields.freeMb).arg(fields.totalMb);
    fields.rowCaption = rowCaption;
    fields.caption = QStringLiteral("Properties for ") + rowCaption;
    fields.usedText = mbText(fields.usedMb);
    fields.freeText = mbText(fields.freeMb);
    fields.capacityText = mbText(fields.totalMb);
    fields.driveName = QStringLiteral("Drive ") + letter;
    fields.toolsArgument = letter + QLatin1Char(':');
    fields.gaugeMaximum = fields.totalMb;
    fields.gaugePosition = fields.usedMb;
    return fields;
}

} // namespace kx::scan
