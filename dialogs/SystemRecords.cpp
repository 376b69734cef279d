/*
 * Builds the three records from Linux sources. capture() takes the sysinfo(2) figures first and
 * then takes available physical memory from /proc/meminfo, or the whole memory record when sysinfo
 * gave nothing, before computing the load. It then fills page size, processor count and mask, the
 * processor fields (from uname's machine and /proc/cpuinfo), the user address space and the kernel
 * version. memoryFromMemInfo, addProcessor and versionFromKernel parse text they are given; files
 * are read only in capture and addAddressSpace, through readSmallFile.
 */
#include "SystemRecords.h"

#include "ProcFields.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>

#include <sys/resource.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace kx::dialogs {

namespace {

// Reads at most 1 MiB; a file that cannot be opened gives an empty array.
QByteArray readSmallFile(const char *path)
{
    QFile file(QString::fromLatin1(path));
    return file.open(QIODevice::ReadOnly) ? file.read(1 << 20) : QByteArray();
}

// A /proc/meminfo figure ("16318360 kB") in bytes.
quint64 kilobytes(const QMap<QByteArray, QByteArray> &fields, const char *name)
{
    // A missing field is empty and gives 0. With no space, indexOf returns -1 and left(-1) keeps
    // the whole value, so a bare number still parses. "16318360 kB" gives 16318360 * 1024 =
    // 16710000640.
    const QByteArray value = fields.value(name);
    return value.left(value.indexOf(' ')).toULongLong() * 1024;
}

quint32 percentUsed(quint64 total, quint64 available)
{
    // A zero total, or available at or above total, reports 0 instead of dividing by zero or
    // wrapping the unsigned subtraction.
    if (total == 0 || available >= total)
        return 0;
    // Truncates: total 8000 and available 2000 give 6000 * 100 / 8000 = 75.
    return quint32((total - available) * 100.0 / double(total));
}

// The user address space: what the address-space limit allows, else the processor's
// virtual address bits (half of them for user space).
void addAddressSpace(MemoryStatus &memory, SystemInformation &system, const QByteArray &cpuInfo)
{
    system.minimumApplicationAddress = 0x10000;
    int bits = sizeof(void *) == 8 ? 48 : 32;
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("(\\d+) bits virtual")).match(QString::fromLatin1(cpuInfo));
    // Matches the "48 bits virtual" of /proc/cpuinfo's address sizes line; the count is clamped to
    // 32..64.
    if (match.hasMatch())
        bits = std::clamp(match.captured(1).toInt(), 32, 64);
    // 48 bits give 1 << 47 = 0x800000000000, less the 64 KiB start and one, so 0x7FFFFFFEFFFF. 64
    // bits use all ones, so the shift never reaches 64.
    system.maximumApplicationAddress = (bits >= 64 ? ~quint64(0) : (quint64(1) << (bits - 1))) - system.minimumApplicationAddress - 1;
    // Inclusive span: 0x7FFFFFFEFFFF - 0x10000 + 1 = 0x7FFFFFFE0000.
    memory.totalVirtual = system.maximumApplicationAddress - system.minimumApplicationAddress + 1;
    struct rlimit limit;
    // A finite address-space limit can only lower the total.
    if (::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        memory.totalVirtual = std::min<quint64>(memory.totalVirtual, limit.rlim_cur);
    const QMap<QByteArray, QByteArray> status = kx::platform::procFields(readSmallFile("/proc/self/status"));
    const quint64 used = kilobytes(status, "VmSize");
    // This process's VmSize counts as used; the rest is available, never below 0.
    memory.availVirtual = used < memory.totalVirtual ? memory.totalVirtual - used : 0;
}

} // namespace

MemoryStatus SystemRecords::memoryFromMemInfo(const QByteArray &memInfo)
{
    const QMap<QByteArray, QByteArray> fields = kx::platform::procFields(memInfo);
    MemoryStatus memory;
    memory.totalPhys = kilobytes(fields, "MemTotal");
    // MemAvailable counts memory the kernel can reclaim; MemFree is used only when that field is
    // absent.
    memory.availPhys = fields.contains("MemAvailable") ? kilobytes(fields, "MemAvailable") : kilobytes(fields, "MemFree");
    memory.totalPageFile = kilobytes(fields, "SwapTotal");
    memory.availPageFile = kilobytes(fields, "SwapFree");
    memory.memoryLoad = percentUsed(memory.totalPhys, memory.availPhys);
    return memory;
}

void SystemRecords::addProcessor(SystemInformation &system, const QByteArray &cpuInfo, const QString &machine)
{
    const QMap<QByteArray, QByteArray> fields = kx::platform::procFields(cpuInfo);
    if (machine == QLatin1String("x86_64")) {
        // The architecture and type codes follow the header's comments; i386 through i686 all map
        // to x86 type 586. ARM machines get no type, and any other machine leaves both at 0, the
        // same code as x86.
        system.processorArchitecture = 9;
        system.processorType = 8664;
    } else if (machine.startsWith(QLatin1Char('i')) && machine.endsWith(QLatin1String("86"))) {
        system.processorArchitecture = 0;
        system.processorType = 586;
    } else if (machine == QLatin1String("aarch64")) {
        system.processorArchitecture = 12;
    } else if (machine.startsWith(QLatin1String("arm"))) {
        system.processorArchitecture = 5;
    }
    system.processorLevel = quint16(fields.value("cpu family").toUInt());
    // Missing fields read 0. Model 158 (0x9E) and stepping 10 (0x0A) pack into 0x9E0A.
    system.processorRevision = quint16((fields.value("model").toUInt() & 0xFF) << 8 | (fields.value("stepping").toUInt() & 0xFF));
}

VersionRecord SystemRecords::versionFromKernel(const QString &release, const QString &version)
{
    // "6.1.0-13-amd64": major, minor, and the third number as the build.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^(\\d+)(?:\\.(\\d+))?(?:\\.(\\d+))?")).match(release);
    VersionRecord record;
    // "5.15" gives 5, 15 and build 0, because an unmatched group captures empty text. A release
    // with no leading digits gives all zeros.
    record.majorVersion = match.captured(1).toUInt();
    record.minorVersion = match.captured(2).toUInt();
    record.buildNumber = quint16(match.captured(3).toUInt());
    record.platformId = 2; // an NT-style kernel: one code base for every machine
    // The uname version string, cut to the record's 128-character limit.
    record.csdVersion = version.left(128);
    return record;
}

SystemRecords SystemRecords::capture()
{
    SystemRecords records;
    struct sysinfo info = {};
    // If sysinfo fails or reports no RAM, memory stays zero here and only /proc/meminfo can fill
    // it.
    if (::sysinfo(&info) == 0 && info.totalram > 0) {
        // A mem_unit of 0 is taken as 1 byte.
        const quint64 unit = info.mem_unit ? info.mem_unit : 1;
        records.memory.totalPhys = quint64(info.totalram) * unit;
        // Free plus buffer memory is only a first guess; /proc/meminfo's figure replaces it when
        // present.
        records.memory.availPhys = quint64(info.freeram + info.bufferram) * unit;
        records.memory.totalPageFile = quint64(info.totalswap) * unit;
        records.memory.availPageFile = quint64(info.freeswap) * unit;
    }
    // /proc/meminfo knows what is really available (caches that can be dropped).
    const MemoryStatus fromProc = memoryFromMemInfo(readSmallFile("/proc/meminfo"));
    if (fromProc.totalPhys > 0) {
        if (records.memory.totalPhys == 0)
            records.memory = fromProc;
        else
            records.memory.availPhys = fromProc.availPhys;
    }
    // Recomputed after both sources, so the load matches the final availPhys.
    records.memory.memoryLoad = percentUsed(records.memory.totalPhys, records.memory.availPhys);

    struct utsname system = {};
    ::uname(&system);
    const QByteArray cpuInfo = readSmallFile("/proc/cpuinfo");
    // The allocation granularity below equals the page size.
    records.system.pageSize = quint32(::sysconf(_SC_PAGESIZE));
    records.system.allocationGranularity = records.system.pageSize;
    const long processors = ::sysconf(_SC_NPROCESSORS_ONLN);
    // A non-positive count becomes 1. The mask sets one bit per processor: 4 gives 0b1111 = 15,
    // and 64 or more gives all ones, so the shift never reaches 64.
    records.system.numberOfProcessors = processors > 0 ? quint32(processors) : 1;
    records.system.activeProcessorMask = records.system.numberOfProcessors >= 64
        ? ~quint64(0) : (quint64(1) << records.system.numberOfProcessors) - 1;
    addProcessor(records.system, cpuInfo, QString::fromUtf8(system.machine));
    // This must follow the memory block, because the whole-record assignment there would otherwise
    // clear totalVirtual and availVirtual.
    addAddressSpace(records.memory, records.system, cpuInfo);
    records.version = versionFromKernel(QString::fromUtf8(system.release), QString::fromUtf8(system.version));
    return records;
}

} // namespace kx::dialogs
