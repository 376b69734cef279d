/*
 * Each setter stores one fact and emits changed, even when the value is unchanged, so listeners
 * recompute the command state on every report.
 */
#include "MainCommands.h"

namespace kx::app {

template <typename Value>
void MainCommands::set(Value &fact, Value value)
{
    fact = value;
    emit changed();
}

void MainCommands::setMode(ScanMode mode)
{
    // Entering a mode clears the junk-scan flag. Only a later Scanning phase sets it again, and it
    // does so before changed fires, so listeners see both facts together.
    m_facts.junkScanSinceModeEntered = false;
    set(m_facts.mode, mode);
}

void MainCommands::setPhase(Phase phase)
{
    if (phase == Phase::Scanning)
        m_facts.junkScanSinceModeEntered = true;
    set(m_facts.phase, phase);
}

void MainCommands::setSelectedFiles(int count)
{
    set(m_facts.selectedFiles, count);
}

void MainCommands::offerSelectAll(bool offered)
{
    set(m_facts.selectAllOffered, offered);
}

void MainCommands::offerPrint(bool offered)
{
    set(m_facts.printOffered, offered);
}

void MainCommands::setOptionsOpen(bool open)
{
    set(m_facts.optionsOpen, open);
}

void MainCommands::setRegistryEntries(int count)
{
    set(m_facts.registryEntries, count);
}

void MainCommands::setSelectedDrives(int count)
{
    set(m_facts.selectedDrives, count);
}

} // namespace kx::app
