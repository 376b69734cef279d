/*
 * Splits kernel text into lines. For each name before the first colon it keeps the trimmed value
 * of the name's first occurrence, and it skips lines without a colon.
 */
#include "ProcFields.h"

namespace kx::platform {

QMap<QByteArray, QByteArray> procFields(const QByteArray &text, ProcBlocks blocks)
{
    QMap<QByteArray, QByteArray> fields;
    for (const QByteArray &line : text.split('\n')) {
        // Blank lines before the first field do not stop the reading.
        if (blocks == ProcBlocks::FirstOnly && line.trimmed().isEmpty() && !fields.isEmpty())
            break;
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            continue;
        const QByteArray name = line.left(colon).trimmed();
        if (!fields.contains(name))
            fields.insert(name, line.mid(colon + 1).trimmed());
    }
    return fields;
}

} // namespace kx::platform
