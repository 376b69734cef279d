/*
 * Ties a scan and a Clean to one list, one log and one set of texts. Each command builds its own
 * Registry from m_location, so each acts on the hive files as they are at that moment. m_phase
 * keeps one command from starting while another runs, and phaseChanged() reports each change.
 * m_scan and m_clean keep references to m_list, m_log and m_texts, which the header declares
 * earlier so they exist when these two are built.
 */
#include "RegistryCleaner.h"

#include "BrokenReferenceTest.h"
#include "DeepReferenceTest.h"
#include "Options.h"
#include "Registry.h"
#include "RegistryHost.h"

namespace kx::registry {

using kx::platform::Registry;

namespace {

// Wine names the user's profile after the Unix user.
QString windowsUserName()
{
    const QString user = qEnvironmentVariable("USER");
    // With USER unset or empty, "user" is used.
    return user.isEmpty() ? QStringLiteral("user") : user;
}

} // namespace

RegistryCleaner::RegistryCleaner(RegistryHost &host, kx::settings::Options &options, QObject *parent)
    : QObject(parent), m_host(host), m_options(options), m_location(kx::platform::RegistryLocation::cleanerTarget()),
      m_probeFactory(&kx::platform::RegistryPathProbe::fromEnvironment), m_scan(host, m_list, m_texts),
      m_clean(host, m_list, m_log, options, m_texts)
{
}

void RegistryCleaner::setTexts(const RegistryTexts &texts)
{
    m_texts = texts;
    // Titles are given in Column order. The missing title is set even while its column is hidden.
    m_list.setColumnTitles({texts.keyColumn, texts.timeColumn, texts.nameColumn, texts.dataColumn, texts.missingColumn});
}

RegistryCleaner::~RegistryCleaner() = default;

void RegistryCleaner::setPhase(Phase phase)
{
    m_phase = phase;
    emit phaseChanged(phase);
}

void RegistryCleaner::start()
{
    if (m_phase != Phase::Idle)
        return;
    const bool deep = m_options.DeepScan;
    // setShowsMissing() empties the list whether or not the column layout changes.
    m_list.setShowsMissing(deep);
    m_scan.setRegFoundCount(0);
    // Live keys are facts of this machine, not of the hives: they are neither listed nor cleaned.
    Registry registry(m_location, false);
    BrokenReferenceTest test(m_probeFactory());
    std::optional<DeepReferenceTest> deepTest;
    // The deep test is built on test, and both stay alive until the scan below returns.
    if (deep)
        deepTest.emplace(test, EnvironmentStrings::fromRegistry(registry, windowsUserName()));
    setPhase(Phase::Scanning);
    m_host.scanStarted();
    // The scan runs to its end within this call, so the phase returns to Idle right after.
    m_scan.ScanRegistry(registry, test, deepTest ? &*deepTest : nullptr);
    setPhase(Phase::Idle);
}

void RegistryCleaner::stop()
{
    if (m_phase == Phase::Scanning)
        m_scan.stop();
    else if (m_phase == Phase::Cleaning)
        m_clean.stop();
}

void RegistryCleaner::clean(const QList<int> &rows)
{
    if (m_phase != Phase::Idle)
        return;
    setPhase(Phase::Cleaning);
    Registry registry(m_location, false);
    // The count passes through the Clean and comes back lowered by the rows that left the list.
    int count = m_scan.RegFoundCount();
    m_clean.clean(registry, rows, count);
    m_scan.setRegFoundCount(count);
    setPhase(Phase::Idle);
}

} // namespace kx::registry
