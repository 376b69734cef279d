// libFuzzer entry for language files: any bytes load, and every key listed for a section
// has a value that is no longer than the longest value kept.

#include "LanguageFile.h"

#include <cstdint>
#include <cstdlib>

using kx::settings::LanguageFile;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const LanguageFile file =
        LanguageFile::fromBytes(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    for (const char *section : {"Language", "Buttons", "Labels"}) {
        for (const QString &key : file.keys(section)) {
            const auto value = file.value(section, key);
            if (!value || value->size() > LanguageFile::MaxValueLength)
                std::abort();
        }
    }
    return 0;
}
