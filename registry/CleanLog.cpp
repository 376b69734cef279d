/*
 * Keeps one Clean's log lines in memory, signalling each reset and each appended line.
 */
#include "CleanLog.h"

namespace kx::registry {

void CleanLog::open()
{
    m_lines.clear();
    emit opened();
}

void CleanLog::append(const QString &line)
{
    m_lines.append(line);
    emit lineAppended(line);
}

} // namespace kx::registry
