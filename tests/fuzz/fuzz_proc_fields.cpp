// libFuzzer entry for the kernel's "name: value" texts that system information reads
// (/proc/meminfo, /proc/cpuinfo, /proc/self/status) and the os-release text beside them:
// the fields read write out as lines that read back as the same fields, names and values
// come out trimmed, and what is made of them stays in range.

#include "LiveKeys.h"
#include "ProcFields.h"
#include "SystemRecords.h"

#include <cstdint>
#include <cstdlib>

using kx::platform::ProcBlocks;

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

void checkFields(const QByteArray &text, ProcBlocks blocks)
{
    const QMap<QByteArray, QByteArray> fields = kx::platform::procFields(text, blocks);
    QByteArray written;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        check(it.key() == it.key().trimmed() && !it.key().contains(':') && !it.key().contains('\n'));
        check(it.value() == it.value().trimmed() && !it.value().contains('\n'));
        written += it.key() + ": " + it.value() + '\n';
    }
    check(kx::platform::procFields(written, ProcBlocks::All) == fields);
    check(kx::platform::procFields(written, ProcBlocks::FirstOnly) == fields);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
    checkFields(text, ProcBlocks::All);
    checkFields(text, ProcBlocks::FirstOnly);

    const kx::dialogs::MemoryStatus memory = kx::dialogs::SystemRecords::memoryFromMemInfo(text);
    check(memory.memoryLoad <= 100);
    for (const char *machine : {"x86_64", "i686", "aarch64", "armv7l", "riscv64"}) {
        kx::dialogs::SystemInformation system;
        kx::dialogs::SystemRecords::addProcessor(system, text, QString::fromLatin1(machine));
        kx::platform::LiveKeys::processorKey(text, QString::fromLatin1(machine));
    }
    const QString firstLine = QString::fromUtf8(text.left(text.indexOf('\n')));
    check(kx::dialogs::SystemRecords::versionFromKernel(firstLine, firstLine).csdVersion.size() <= 128);
    kx::platform::LiveKeys::productName(text);
    return 0;
}
