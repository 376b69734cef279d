// libFuzzer entry for /etc/login.defs: any text gives a first login uid, a UID_MIN line
// written after a text without one is what is read, and one before it wins. The
// user.DOSATTRIB values that a file's attributes are read from go through here too:
// a value written in Wine's form reads back as the bits written.

#include "FileAttributes.h"

#include <cstdint>
#include <cstdlib>

using kx::platform::AttributeRules;

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

constexpr uid_t DefaultFirstLoginUid = 1000;

uid_t readWithLineAfter(const QByteArray &text, uid_t value)
{
    return AttributeRules::firstLoginUidFrom(text + "\nUID_MIN\t" + QByteArray::number(value) + " # added\n");
}

void checkLoginDefs(const QByteArray &text)
{
    const uid_t read = AttributeRules::firstLoginUidFrom(text);
    const uid_t after1 = readWithLineAfter(text, 4321);
    const uid_t after2 = readWithLineAfter(text, 4322);
    const bool textHasNone = after1 == 4321 && after2 == 4322;
    check(textHasNone ? read == DefaultFirstLoginUid : (after1 == read && after2 == read));
    check(AttributeRules::firstLoginUidFrom("UID_MIN 0x10e1\n" + text) == 4321);
}

void checkDosAttrib(const QByteArray &value)
{
    if (const std::optional<quint32> bits = kx::platform::parseDosAttrib(value.constData(), value.size())) {
        const QByteArray written = "0x" + QByteArray::number(*bits, 16);
        check(kx::platform::parseDosAttrib(written.constData(), written.size()) == bits);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
    checkLoginDefs(text);
    checkDosAttrib(text);
    return 0;
}
