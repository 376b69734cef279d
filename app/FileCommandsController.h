#pragma once
// The commands on the found-files list: Select All, Delete with its delete-method combo,
// and the selection that Delete and Properties follow (with its summary in the status
// bar and the list's hint). Print and Properties are enabled here; their windows bind
// what they do.

#include <QObject>
#include <QSet>

#include <optional>

class QAction;
class QComboBox;
class QListWidget;
class QWidget;
class TFileListView;

namespace kx::settings {
class DeleteMethodState;
enum class DeleteMethod;
struct Options;
}

namespace kx::app {

class CounterLabels;
class MainCommands;
struct MainState;

class FileCommandsController : public QObject
{
    Q_OBJECT
public:
    struct Widgets
    {
        TFileListView *FileListView1 = nullptr;
        QComboBox *del_combo = nullptr;
        QListWidget *sel_files = nullptr; // the files of the last ZIP backup
        CounterLabels *counters = nullptr;
        QWidget *dialogParent = nullptr; // the save dialog of the ZIP backup
    };

    FileCommandsController(const Widgets &widgets, MainState &state, settings::Options &options,
                           settings::DeleteMethodState &deleteMethod, MainCommands &commands,
                           QObject *parent = nullptr);

    void selectAll();
    // Deletes the selected entries' files by the chosen method; the counters follow.
    void deleteSelected();
    // Item 0, 1 or 2 of del_combo.
    void chooseDeleteMethod(int index);
    // The selection changed, or the list was clicked.
    void selectionChanged();
    void followSelection();

signals:
    void statusTextChanged(int panel, const QString &text);
    void animationChanged(int kind); // scan indicator: 1 idle, 3 archiving
    // A deletion in the Dup mode removed entries: the duplicate counters follow.
    void duplicatesRemoved();

private:
    std::optional<QSet<quint32>> askAboutWholeGroups();
    bool confirmPermanentDeletion();
    void showMethod(settings::DeleteMethod method);
    void showCountersAfterDeletion(qint64 removedKB);

    Widgets m_widgets;
    MainState &m_state;
    settings::Options &m_options;
    settings::DeleteMethodState &m_deleteMethod;
    MainCommands &m_commands;
};

} // namespace kx::app
