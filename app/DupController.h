#pragma once
// The Dup mode of the main window: its panel (Find, In, Skip), Scan and Stop of a
// duplicate search over the selected drives, the offer of the saved lists on entering
// the mode (Timer2), and saving the found list as Saved.kdl and New.kdl.

#include "ModeController.h"

#include <QString>

#include <memory>

class QFrame;
class QLineEdit;
class QProgressBar;
class QTimer;
class QToolButton;
class TDiskListView;
class TFileListView;

namespace kx::settings {
struct Options;
enum class UiTextKey;
}
namespace kx::duplicates {
class DuplicateSearch;
struct DuplicateTexts;
}

namespace kx::app {

class CounterLabels;
class DuplicateWindowHost;
class MainCommands;

class DupController : public ModeController
{
    Q_OBJECT
public:
    struct Widgets
    {
        QFrame *dup_panel = nullptr;
        QToolButton *btnSearch = nullptr;
        QLineEdit *edtFileMask = nullptr;
        QLineEdit *edtRootDir = nullptr;
        QLineEdit *edtSkipFolder = nullptr;
        QProgressBar *Progress_bar = nullptr;
        TDiskListView *DiskListView1 = nullptr;
        TFileListView *FileListView1 = nullptr;
        CounterLabels *counters = nullptr;
    };

    DupController(const Widgets &widgets, settings::Options &options, MainCommands &commands,
                  QObject *parent = nullptr);
    ~DupController() override;

    // The duplicate finder with its work lists, made in the window's creation steps;
    // null before.
    void createSearch();
    duplicates::DuplicateSearch *duplicateSearch() const { return m_duplicates; }

    // The list files (host paths) in folder: Saved.kdl, Skip.kdl, New.kdl.
    void setListFolder(const QString &folder);
    QString savedListFile() const { return m_savedListFile; }
    QString skipListFile() const { return m_skipListFile; }
    QString newListFile() const { return m_newListFile; }

    // The mode switch: entering empties the list and the counters and shows the panel.
    void enter() override;
    void leave() override;

    // Scan of the Dup panel: stops a running search, else runs a whole one.
    void searchOrStop();
    // A running search stops at its next check (the window closes).
    void stopSearch();
    // An emptied In box gets "\" back.
    void rootDirChanged(const QString &text);
    // Offers Skip.kdl and Saved.kdl, when they exist, to be read back.
    void offerSavedLists();
    // Writes the found list to Saved.kdl and New.kdl.
    void saveLists();
    // The counters show the duplicates the found list holds now.
    void countListedDuplicates();

    // The finder's texts in the window's language, from the text table.
    static duplicates::DuplicateTexts texts();

private:
    // True when listFile is there and the user wants it read back.
    bool offerList(const QString &listFile, settings::UiTextKey firstLine);

    Widgets m_widgets;
    settings::Options &m_options;
    MainCommands &m_commands;
    std::unique_ptr<DuplicateWindowHost> m_host;
    duplicates::DuplicateSearch *m_duplicates = nullptr; // a child of this controller
    QTimer *m_offerTimer = nullptr; // "Timer2": offers the saved lists a moment after entering the mode
    QString m_savedListFile;
    QString m_skipListFile;
    QString m_newListFile;
};

} // namespace kx::app
