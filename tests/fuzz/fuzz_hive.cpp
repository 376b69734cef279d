// libFuzzer entry for the hive parser: any input either is refused or loads, reads and
// writes back byte for byte, and survives a change without losing a line.

#include "HiveFile.h"
#include "RegistryTypes.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

using kx::platform::HiveFile;
using kx::platform::HiveKey;

namespace {

void readEverything(HiveFile &hive)
{
    std::vector<HiveKey *> stack{hive.root()};
    while (!stack.empty()) {
        HiveKey *key = stack.back();
        stack.pop_back();
        hive.items(key);
        hive.lastWriteTime(key);
        for (HiveKey *child : key->children)
            stack.push_back(child);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
    HiveFile hive{QString()};
    if (!hive.loadBytes(text))
        return 0;
    readEverything(hive);
    if (hive.serialize() != text)
        std::abort();

    // Change the first key found and add one: the result must load, write back as is,
    // and hold the new values.
    HiveKey *first = hive.root()->children.empty() ? hive.root() : hive.root()->children.front();
    const QString name = QStringLiteral("Fuzz \"v\" \u00e9\n[x]");
    const QByteArray value("a\0\0\0", 4);
    hive.setValue(first, name, kx::platform::RegType::String, value);
    HiveKey *added = hive.findOrCreateChild(first, QStringLiteral("New [k]\u00fc"));
    hive.setValue(added, QString(), kx::platform::RegType::Binary, QByteArray(40, '\x7f'));
    const QByteArray changed = hive.serialize();

    HiveFile again{QString()};
    if (!again.loadBytes(changed))
        std::abort();
    readEverything(again);
    if (again.serialize() != changed)
        std::abort();
    HiveKey *firstAgain = first == hive.root() ? again.root() : HiveFile::findChild(again.root(), first->name);
    if (!firstAgain)
        std::abort();
    const kx::platform::HiveItem *item = again.findValue(firstAgain, name);
    if (!item || item->data != value)
        std::abort();
    HiveKey *addedAgain = HiveFile::findChild(firstAgain, added->name);
    if (!addedAgain || !again.findValue(addedAgain, QString()))
        std::abort();
    return 0;
}
