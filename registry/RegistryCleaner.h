#pragma once
// The registry cleaner of the Reg mode as one object: the scan (Start, Stop), the
// registry list it fills, the Clean and its log. A window wires its buttons to
// start(), stop() and clean(), shows list() in RegList and follows phaseChanged()
// to enable its commands; RegistryHost gives it the status bar and event processing.
//
// With the option DeepScan on, a scan is a deep one (DeepReferenceTest) and the list
// shows the missing path of each entry. A scan reads the hives anew (a Wine prefix's when WINEPREFIX is set, else the
// program's own); a Clean reads them again, so it acts on what the files hold then.
// While a scan or a Clean runs, start() and clean() do nothing; stop() must be called,
// and the scan or Clean left to return, before the owner goes away.

#include "CleanLog.h"
#include "RegListModel.h"
#include "RegistryClean.h"
#include "RegistryLocation.h"
#include "RegistryPathProbe.h"
#include "RegistryScan.h"
#include "RegistryTexts.h"

#include <QObject>

#include <functional>
#include <memory>

namespace kx::platform {
class Registry;
}

namespace kx::registry {

class RegistryCleaner : public QObject
{
    Q_OBJECT
public:
    enum class Phase { Idle, Scanning, Cleaning };
    Q_ENUM(Phase)

    RegistryCleaner(RegistryHost &host, kx::settings::Options &options, QObject *parent = nullptr);
    ~RegistryCleaner() override;

    // Where the hives are (default: RegistryLocation::cleanerTarget()).
    void setLocation(const kx::platform::RegistryLocation &location) { m_location = location; }
    // Makes the existence tests of a scan (default: RegistryPathProbe::fromEnvironment()).
    void setProbeFactory(std::function<kx::platform::RegistryPathProbe()> factory) { m_probeFactory = std::move(factory); }

    // The texts of the status bar, the list's columns and the log, in the language in use.
    void setTexts(const RegistryTexts &texts);
    const RegistryTexts &texts() const { return m_texts; }

    RegListModel &list() { return m_list; }
    const RegListModel &list() const { return m_list; }
    CleanLog &log() { return m_log; }
    RegistryClean &cleaning() { return m_clean; }

    // Start: clears the list and runs a whole scan.
    void start();
    // Stop: the running scan ends at its next check, a running Clean before its next value.
    void stop();
    // Clean: backs up and deletes the values of the given rows.
    void clean(const QList<int> &rows);

    Phase phase() const { return m_phase; }
    // True when Clean has something to work on: idle, and the last scan listed entries.
    bool canClean() const { return m_phase == Phase::Idle && m_list.count() > 0; }
    int RegFoundCount() const { return m_scan.RegFoundCount(); }

signals:
    void phaseChanged(kx::registry::RegistryCleaner::Phase phase);

private:
    void setPhase(Phase phase);

    RegistryHost &m_host;
    kx::settings::Options &m_options;
    kx::platform::RegistryLocation m_location;
    std::function<kx::platform::RegistryPathProbe()> m_probeFactory;
    RegistryTexts m_texts;
    RegListModel m_list;
    CleanLog m_log;
    RegistryScan m_scan;
    RegistryClean m_clean;
    Phase m_phase = Phase::Idle;
};

} // namespace kx::registry
