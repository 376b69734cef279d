/*
 * Fills SystemFacts from three registry keys: the version key, the first processor and the display
 * settings. TextValues turns a key that cannot be opened, or a value that cannot be read as text,
 * into the unknown text, so every field read() fills holds some text.
 */
#include "SystemFacts.h"

#include "Registry.h"
#include "UiTextTable.h"

namespace kx::dialogs {

namespace {

using platform::RegistryRoot;

QString unknown()
{
    return settings::uiText(settings::UiTextKey::lng_sys_unknown);
}

// One key's values as text, "Unknown" for whatever cannot be read as text.
class TextValues
{
public:
    // The key is opened once here; if opening fails, every read() gives the unknown text.
    TextValues(platform::Registry &registry, RegistryRoot root, const QString &path)
        : m_key(registry.openKey(root, path, false))
    {
    }
    QString read(const QString &name) const
    {
        if (!m_key.isValid())
            return unknown();
        // A missing value and a value that is not text both fall back to the unknown text.
        return m_key.readString(name).value_or(unknown());
    }

private:
    platform::RegistryKey m_key;
};

} // namespace

QString SystemFacts::memoryText(quint64 totalPhys)
{
    // Two integer divisions, by 1024 and then by 1000: 8589934592 gives 8388608, then 8388.
    return settings::uiText(settings::UiTextKey::lng_sys_available).arg(totalPhys / 1024 / 1000);
}

SystemFacts SystemFacts::read(platform::Registry &registry, quint64 totalPhys)
{
    const TextValues version(registry, RegistryRoot::LocalMachine, QStringLiteral("\\Software\\Microsoft\\Windows\\CurrentVersion"));
    const TextValues processor(registry, RegistryRoot::LocalMachine, QStringLiteral("\\hardware\\DESCRIPTION\\System\\CentralProcessor\\0"));
    const TextValues display(registry, RegistryRoot::CurrentConfig, QStringLiteral("\\Display\\Settings"));
    SystemFacts facts;
    facts.productName = version.read(QStringLiteral("ProductName"));
    // The version value fills the text's placeholder, while resolution and bits per pixel are
    // appended after their label text; an unknown value goes in the same way.
    facts.version = settings::uiText(settings::UiTextKey::lng_sys_version).arg(version.read(QStringLiteral("VersionNumber")));
    facts.productId = version.read(QStringLiteral("ProductId"));
    facts.memory = memoryText(totalPhys);
    facts.vendor = processor.read(QStringLiteral("VendorIdentifier"));
    facts.identifier = processor.read(QStringLiteral("Identifier"));
    facts.mmx = processor.read(QStringLiteral("MMXIdentifier"));
    facts.resolution = settings::uiText(settings::UiTextKey::lng_sys_resolution) + display.read(QStringLiteral("Resolution"));
    facts.bitsPerPixel = settings::uiText(settings::UiTextKey::lng_sys_bitsperpixel) + display.read(QStringLiteral("BitsPerPixel"));
    return facts;
}

} // namespace kx::dialogs
