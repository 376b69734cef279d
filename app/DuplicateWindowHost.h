#pragma once
// The main window as the duplicate finder's host: status panels, counters, progress
// bar, the Scan/Stop button of the Dup panel and the list's columns. Pending events are
// handled at most every few milliseconds, so that a search of many small files does not
// spend its time in the event loop while a Stop still arrives at once for the eye.

#include "DuplicateHost.h"
#include "EventThrottle.h"


#include <functional>

class QLineEdit;
class QProgressBar;
class QToolButton;
class TFileListView;

namespace kx::app {

class CounterLabels;

class DuplicateWindowHost : public kx::duplicates::DuplicateHost
{
public:
    struct Widgets
    {
        CounterLabels *counters = nullptr;
        QProgressBar *progress = nullptr;
        QToolButton *searchButton = nullptr;
        QLineEdit *fileMask = nullptr;
        QLineEdit *rootDir = nullptr;
        QLineEdit *skipFolder = nullptr;
        TFileListView *list = nullptr;
    };
    struct Actions
    {
        std::function<void(int, const QString &)> setStatusText;
        std::function<void(bool searching)> animate; // scan indicator and tray icon
        std::function<void()> searchEndedSound;
    };

    DuplicateWindowHost(const Widgets &widgets, Actions actions);

    void setStatusText(int panel, const QString &text) override;
    void repaintStatus() override;
    void workProgressed() override;
    void showScannedFolders(std::int64_t count) override;
    void showCounters(const QString &sizeText, const QString &foundText) override;
    void setProgressVisible(bool visible) override;
    void setProgressMaximum(int maximum) override;
    void setProgressPosition(int position) override;
    void showFields(const kx::duplicates::DupFields &fields) override;
    void showMessage(const QString &text) override;
    void searchStarted() override;
    void searchEnded() override;
    void fitListColumns() override;
    void repaintList() override;

private:
    Widgets m_widgets;
    Actions m_actions;
    EventThrottle m_events;
};

} // namespace kx::app
