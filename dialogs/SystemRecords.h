#pragma once
// The three system records the system information component publishes (memory status,
// system information, version), taken from Linux once: memory from sysinfo(2) (or
// /proc/meminfo), the processor from /proc/cpuinfo and sysconf, the version from the
// kernel release. Byte counts are 64-bit: today's memory does not fit in 32 bits.

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace kx::dialogs {

struct MemoryStatus
{
    quint32 memoryLoad = 0;        // percent of physical memory in use
    quint64 totalPhys = 0;
    quint64 availPhys = 0;
    quint64 totalPageFile = 0;     // swap
    quint64 availPageFile = 0;
    quint64 totalVirtual = 0;      // user address space
    quint64 availVirtual = 0;
};

struct SystemInformation
{
    quint16 processorArchitecture = 0; // 0 x86, 5 ARM, 9 x64, 12 ARM64
    quint32 pageSize = 0;
    quint64 minimumApplicationAddress = 0;
    quint64 maximumApplicationAddress = 0;
    quint64 activeProcessorMask = 0;
    quint32 numberOfProcessors = 0;
    quint32 processorType = 0;         // 386, 486, 586, 8664
    quint32 allocationGranularity = 0;
    quint16 processorLevel = 0;        // the processor family
    quint16 processorRevision = 0;     // model in the high byte, stepping in the low
};

struct VersionRecord
{
    quint32 majorVersion = 0;
    quint32 minorVersion = 0;
    quint16 buildNumber = 0;
    quint32 platformId = 0;
    QString csdVersion;                // at most 128 characters
};

struct SystemRecords
{
    MemoryStatus memory;
    SystemInformation system;
    VersionRecord version;

    // The records of this machine, now.
    static SystemRecords capture();

    // The pieces, from the text of their sources.
    static MemoryStatus memoryFromMemInfo(const QByteArray &memInfo);
    static void addProcessor(SystemInformation &system, const QByteArray &cpuInfo, const QString &machine);
    static VersionRecord versionFromKernel(const QString &release, const QString &version);
};

} // namespace kx::dialogs
