// libFuzzer entry for comma text (mask lists, command-line file lists, saved lists):
// whatever a text reads as must be written so that it reads back as the same items.

#include "CommaText.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList items = kx::readCommaText(text);
    if (kx::readCommaText(kx::writeCommaText(items)) != items)
        std::abort();
    return 0;
}
