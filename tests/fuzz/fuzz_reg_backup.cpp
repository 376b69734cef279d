// libFuzzer entry for the registry backup reader: any input is read without a fault,
// and every value it reads, written again as a backup file, reads back the same.

#include "RegBackupFile.h"
#include "RegBackupReader.h"

#include <cstdint>
#include <cstdlib>

using kx::registry::BackupContents;
using kx::registry::BackupValue;
using kx::registry::RegBackupFile;
using kx::registry::RegBackupReader;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const BackupContents contents = RegBackupReader::read(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!contents.recognised && (!contents.values.isEmpty() || !contents.problems.isEmpty()))
        std::abort();
    for (const BackupValue &value : contents.values) {
        if (value.keyText.isEmpty() || value.line < 2)
            std::abort();
        const std::optional<QByteArray> file = RegBackupFile::contents(value.keyText, value.valueName, value.type,
                                                                       value.data);
        if (!file)
            continue;
        const BackupContents again = RegBackupReader::read(*file);
        if (again.values.size() != 1 || !again.problems.isEmpty())
            std::abort();
        const BackupValue &back = again.values.first();
        if (back.keyText != value.keyText || back.valueName != value.valueName || back.type != value.type
            || back.data != value.data)
            std::abort();
    }
    return 0;
}
