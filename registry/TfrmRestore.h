#pragma once
// The window of the Reg mode's "Restore...": the backup files of the backup folder,
// newest first with their date and number of values, the values of the file chosen,
// and Restore, which writes the values of the chosen files back into the hives
// (RegistryRestore), asking before it overwrites a value that holds other data. Its
// log shows a line per value.

#include "CleanLog.h"
#include "RegBackupReader.h"
#include "RegistryLocation.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace kx::settings {
struct Options;
}

class TfrmRestore : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmRestore(kx::settings::Options &options, QWidget *parent = nullptr);

    // Where the hives are (default: RegistryLocation::cleanerTarget()).
    void setLocation(const kx::platform::RegistryLocation &location) { m_location = location; }
    // Reads the backup folder anew and lists its files, the first one chosen.
    void reload();
    void applyTexts();
    const kx::registry::CleanLog &log() const { return m_log; }

private slots:
    // Handlers: lstFiles (selection), btnRestore.
    void lstFilesSelect();
    void btnRestoreClick();

private:
    QWidget *buildButtonStrip();
    void showValues(const QList<kx::registry::BackupValue> &values);
    void restoreChosenFiles();
    QList<kx::registry::BackupValue> chosenValues() const;
    bool askOverwrite(const kx::registry::BackupValue &value) const;

    kx::settings::Options &m_options;
    kx::platform::RegistryLocation m_location;
    kx::registry::CleanLog m_log;
    QList<QList<kx::registry::BackupValue>> m_fileValues; // per row of lstFiles
    QStringList m_unreadableFiles;                        // names of files in neither format
    QLabel *lblFiles = nullptr;
    QTreeWidget *lstFiles = nullptr;
    QTreeWidget *lstValues = nullptr;
    QPlainTextEdit *txtLog = nullptr;
    QPushButton *btnRestore = nullptr;
    QPushButton *btnClose = nullptr;
};
