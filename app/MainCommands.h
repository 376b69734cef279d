#pragma once
// The facts the main window's command state is made of, with one owner: the controllers
// report the mode, the phase, the selection and what they offer; the window applies the
// resulting CommandState whenever changed is emitted.

#include "CommandState.h"

#include <QObject>

namespace kx::app {

class MainCommands : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    const CommandFacts &facts() const { return m_facts; }
    CommandState state() const { return CommandState::of(m_facts); }
    Phase phase() const { return m_facts.phase; }
    // True while the junk-file search fills the list.
    bool junkScanRunning() const { return m_facts.phase == Phase::Scanning; }

    void setMode(ScanMode mode);
    void setPhase(Phase phase);
    void setSelectedFiles(int count);
    void offerSelectAll(bool offered);
    void offerPrint(bool offered);
    void setOptionsOpen(bool open);
    void setRegistryEntries(int count);
    void setSelectedDrives(int count);

signals:
    void changed();

private:
    template <typename Value>
    void set(Value &fact, Value value);

    CommandFacts m_facts;
};

} // namespace kx::app
