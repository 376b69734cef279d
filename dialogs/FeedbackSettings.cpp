/*
 * Reads the error report's mail settings from the current user's registry. It starts from the
 * struct's member defaults, so any key or value that is absent keeps them.
 */
#include "FeedbackSettings.h"

#include "Registry.h"

namespace kx::dialogs {

namespace {

const QString FeedbackKey = QStringLiteral("Software\\Norvale\\Kestrix 99\\Feedback");

} // namespace

FeedbackSettings FeedbackSettings::read(platform::Registry &registry)
{
    FeedbackSettings settings;
    const platform::RegistryKey key = registry.openKey(platform::RegistryRoot::CurrentUser, FeedbackKey, false);
    if (!key.isValid())
        return settings;
    const auto text = [&key](const char *name, const QString &defaultValue) {
        return key.readString(QLatin1String(name)).value_or(defaultValue);
    };
    settings.relay = text("Relay", settings.relay);
    settings.account = text("Account", settings.account);
    settings.recipient = text("Recipient", settings.recipient);
    bool isNumber = false;
    // The port is stored as text. " 587 " trims to 587 and is taken, while "0", "70000" or "abc"
    // leave DefaultPort in place.
    const uint port = text("Port", QString::number(DefaultPort)).trimmed().toUInt(&isNumber);
    if (isNumber && port >= 1 && port <= 65535)
        settings.port = quint16(port);
    return settings;
}

FeedbackSettings FeedbackSettings::read()
{
    // A registry view on the program's own location, local to this call.
    platform::Registry registry(platform::RegistryLocation::program(), false);
    return read(registry);
}

} // namespace kx::dialogs
