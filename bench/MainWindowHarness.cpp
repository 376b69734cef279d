/*
 * Builds the harness's three objects in order: the settings store, the main window on top of it
 * and a CommandLine of the arguments, then the print status window, which is hooked to the
 * window's dialogs. Found-files entries become byte lines. Each column's host-encoded bytes are
 * written with control bytes as "?", each followed by a tab, then the escaped host path and a
 * newline. Drive choice clears the list's selection, then selects one row per requested letter.
 */
#include "MainWindowHarness.h"

#include "CommandLine.h"
#include "HostNames.h"
#include "FileListModel.h"
#include "SettingsStore.h"
#include "TDiskListView.h"
#include "TFileListView.h"
#include "MainDialogs.h"
#include "TfrmMain.h"
#include "TfrmPrintStatus.h"

#include <QFile>
#include <QIODevice>
#include <QTextStream>

namespace kx::bench {

namespace {

// Column texts: their bytes, with any control character (tab, line feed...) as "?".
QByteArray columnBytes(const QString &text)
{
    QByteArray bytes = platform::encodeHostName(text);
    for (char &byte : bytes) {
        // The cast is needed because bytes of 0x80 and up are negative as char and would otherwise
        // pass the "< 0x20" test and be replaced.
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
    // The raw size is a lower bound, since escapes only add bytes.
    bytes.reserve(raw.size());
    for (const char byte : raw) {
        switch (byte) {
        // Doubling the backslash keeps escapes readable back: a name holding a backslash then "n"
        // is written as \\n, while a real line feed is written as \n.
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

// Members are built in declaration order, so m_settings exists before the window is given
// *m_settings. The objects are destroyed in reverse: print status, then window, then settings.
MainWindowHarness::MainWindowHarness(const QStringList &arguments)
    : m_settings(std::make_unique<settings::SettingsStore>()),
      m_window(std::make_unique<TfrmMain>(*m_settings, app::CommandLine(arguments))),
      m_printStatus(std::make_unique<TfrmPrintStatus>())
{
    m_window->dialogs().attachPrintStatus(*m_printStatus);
}

MainWindowHarness::~MainWindowHarness() = default;

void MainWindowHarness::runPostStartSteps()
{
    m_window->runPostStartSteps();
}

// Every column, the last included, is followed by a tab. For example, columns {"a.tmp", "12"} and
// path /tmp/a.tmp give "a.tmp\t12\t/tmp/a.tmp\n".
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

void MainWindowHarness::printFoundFiles(const TFileListView &list)
{
    QFile out;
    // If stdout cannot be opened, nothing is printed and no error is reported.
    if (!out.open(stdout, QIODevice::WriteOnly))
        return;
    const scan::FileListModel &model = *list.model();
    QStringList columns;
    for (int row = 0; row < model.count(); ++row) {
        columns.clear();
        for (int column = 0; column < scan::FileListModel::ColumnCount; ++column)
            columns.append(model.text(row, column));
        writeEntry(out, columns, model.hostPath(row));
    }
}

TDiskListView *MainWindowHarness::chooseDrives(const char *command, const std::optional<QString> &letters)
{
    auto *drives = m_window->findChild<TDiskListView *>(QStringLiteral("DiskListView1"));
    // With no letters, the selection is left as the window made it.
    if (letters && !selectDrives(*drives, *letters)) {
        QTextStream(stderr) << command << ": no drive list row for a letter of " << *letters << '\n';
        return nullptr;
    }
    return drives;
}

bool MainWindowHarness::selectDrives(TDiskListView &list, const QString &letters)
{
    // Clearing first leaves only the listed letters selected. When a letter has no row, the
    // letters before it stay selected and false is returned. A repeated letter selects the same
    // row again.
    list.clearSelection();
    for (const QChar letter : letters) {
        bool found = false;
        for (int row = 0; row < list.topLevelItemCount() && !found; ++row) {
            QTreeWidgetItem *item = list.topLevelItem(row);
            // The caption's letter must equal the given character exactly, case included.
            if (TDiskListView::DriveLetterFromCaption(item->text(0)) == QString(letter)) {
                item->setSelected(true);
                found = true;
            }
        }
        if (!found)
            return false;
    }
    return true;
}

} // namespace kx::bench
