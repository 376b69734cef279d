#include "MainWindowHarness.h"

#include "CommandLine.h"
#include "HostNames.h"
#include "SettingsStore.h"
#include "TfrmMain.h"

#include <QIODevice>

namespace kx::bench {

namespace {

// Column texts: their bytes, with any control character (tab, line feed...) as "?".
QByteArray columnBytes(const QString &text)
{
    QByteArray bytes = platform::encodeHostName(text);
    for (char &byte : bytes) {
        if (static_cast<unsigned char>(byte) < 0x20 || byte == 0x7f)
            byte = '?';
    }
    return bytes;
}

// The host path: its exact bytes, with "\" , tab, line feed and carriage return
// escaped so that every path stays on one line and can be read back exactly.
QByteArray hostPathBytes(const QString &hostPath)
{
    const QByteArray raw = platform::encodeHostName(hostPath);
    QByteArray bytes;
    bytes.reserve(raw.size());
    for (const char byte : raw) {
        switch (byte) {
        case '\\': bytes += "\\\\"; break;
        case '\t': bytes += "\\t"; break;
        case '\n': bytes += "\\n"; break;
        case '\r': bytes += "\\r"; break;
        default: bytes += byte; break;
        }
    }
    return bytes;
}

} // namespace

MainWindowHarness::MainWindowHarness(const QStringList &arguments)
    : m_settings(std::make_unique<settings::SettingsStore>()),
      m_window(std::make_unique<TfrmMain>(*m_settings, app::CommandLine(arguments)))
{
}

MainWindowHarness::~MainWindowHarness() = default;

void MainWindowHarness::runPostStartSteps()
{
    m_window->Timer1Timer();
}

QByteArray MainWindowHarness::entryLine(const QStringList &columns, const QString &hostPath)
{
    QByteArray line;
    for (const QString &column : columns)
        line += columnBytes(column) + '\t';
    line += hostPathBytes(hostPath) + '\n';
    return line;
}

void MainWindowHarness::writeEntry(QIODevice &out, const QStringList &columns, const QString &hostPath)
{
    out.write(entryLine(columns, hostPath));
}

} // namespace kx::bench
