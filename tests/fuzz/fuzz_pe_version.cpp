// libFuzzer entry for the version resource readers: any input, as a program image and
// as a version block on its own, is refused or read without a crash or an endless walk.

#include "PeVersionBlock.h"
#include "VersionResource.h"

#include <QStringList>

#include <cstdint>

using kx::platform::PeVersionBlock;
using kx::platform::VersionResource;

namespace {

void queryEverything(const VersionResource &resource)
{
    static const QStringList items = {"LegalCopyright", "FileDescription", "FileVersion", "Comments",
                                      "CompanyName", "InternalName", "OriginalFilename",
                                      "ProductName", "ProductVersion"};
    for (const quint32 translation : resource.translations())
        VersionResource::tableName(translation);
    for (const QString &table : resource.tableNames()) {
        for (const QString &item : items)
            resource.value(table, item);
    }
}

void readBlock(const QByteArray &block)
{
    if (const auto resource = VersionResource::parse(block))
        queryEverything(*resource);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    if (const auto block = PeVersionBlock::find(input))
        readBlock(*block);
    readBlock(input);
    return 0;
}
