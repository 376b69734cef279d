#pragma once
// Live system facts presented as registry keys, as Windows keeps them: the system's
// product name, version and product id, the processor, the primary screen. They are
// read once per Registry and never saved.
//
//   HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion
//       ProductName (os-release), VersionNumber (kernel release), ProductId (derived
//       from the machine id by a one-way hash, so the id itself is not shown)
//   HKEY_LOCAL_MACHINE\Hardware\Description\System\CentralProcessor\0
//       VendorIdentifier, Identifier, MMXIdentifier (when the processor has MMX)
//   HKEY_CURRENT_CONFIG\Display\Settings
//       Resolution ("width,height"), BitsPerPixel

#include "RegistryTypes.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace kx::platform {

struct LiveKey
{
    RegistryRoot root = RegistryRoot::LocalMachine;
    QString path;
    QList<QPair<QString, QString>> values; // name, text (REG_SZ)
};

class LiveKeys
{
public:
    // All live keys of this machine.
    static QList<LiveKey> collect();

    // The pieces, from the text of their sources (empty when the source has none).
    static QString productName(const QByteArray &osRelease);
    static QString productId(const QByteArray &machineId);
    static LiveKey processorKey(const QByteArray &cpuInfo, const QString &machine);
    // Empty values when there is no screen (no GUI application).
    static LiveKey displayKey();
};

} // namespace kx::platform
