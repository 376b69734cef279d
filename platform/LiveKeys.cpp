/*
 * Gathers the live registry keys that describe the running system. A CurrentVersion key comes from
 * os-release, the kernel release and a keyed hash of the machine id. A processor key comes from
 * /proc/cpuinfo and uname's machine name, and a display key from the primary screen. The parsers
 * take file contents as arguments, so they work on given text. collect() reads the files and
 * returns the three keys. A value whose source is missing or empty is left out, so a key may hold
 * no values.
 */
#include "LiveKeys.h"

#include "ProcFields.h"

#include <QFile>
#include <QGuiApplication>
#include <QMap>
#include <QMessageAuthenticationCode>
#include <QScreen>

#include <sys/utsname.h>

namespace kx::platform {

namespace {

QByteArray readSmallFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    // Reads at most 1 MiB. A file that cannot be opened gives empty bytes, the same as an empty
    // file.
    return file.read(1 << 20);
}

// A value of os-release: shell-like quoting with backslash escapes.
QString unquote(const QByteArray &value)
{
    QByteArray text = value.trimmed();
    // Only a value wrapped in a matching pair of quotes is unquoted. Single quotes keep their
    // inside as is. Double quotes drop each backslash and keep the next character, so "a\"b" gives
    // a"b.
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front()) {
        const bool doubleQuoted = text.front() == '"';
        text = text.mid(1, text.size() - 2);
        if (doubleQuoted) {
            QByteArray plain;
            for (qsizetype i = 0; i < text.size(); ++i) {
                // A backslash that is the last character has nothing to escape and is kept.
                if (text[i] == '\\' && i + 1 < text.size())
                    ++i;
                plain += text[i];
            }
            text = plain;
        }
    }
    return QString::fromUtf8(text);
}

} // namespace

QString LiveKeys::productName(const QByteArray &osRelease)
{
    QString name;
    for (const QByteArray &line : osRelease.split('\n')) {
        // PRETTY_NAME is returned at once. NAME is only a fallback, and when several NAME lines
        // appear the last one wins.
        if (line.startsWith("PRETTY_NAME="))
            return unquote(line.mid(12));
        if (line.startsWith("NAME="))
            name = unquote(line.mid(5));
    }
    return name;
}

QString LiveKeys::productId(const QByteArray &machineId)
{
    const QByteArray id = machineId.trimmed();
    if (id.isEmpty())
        return QString();
    // The machine id must not be shown as it is: a keyed hash of it stands in.
    const QByteArray hash = QMessageAuthenticationCode::hash(id, "Kestrix 99 product id", QCryptographicHash::Sha256);
    QString digits;
    for (const char byte : hash)
        digits += QChar(u'0' + static_cast<unsigned char>(byte) % 10);
    // The digits form a 5-7-5 pattern around "-OEM-", giving the shape 12345-OEM-6789012-34567.
    return digits.mid(0, 5) + QStringLiteral("-OEM-") + digits.mid(5, 7) + '-' + digits.mid(12, 5);
}

LiveKey LiveKeys::processorKey(const QByteArray &cpuInfo, const QString &machine)
{
    LiveKey key{RegistryRoot::LocalMachine, QStringLiteral("Hardware\\Description\\System\\CentralProcessor\\0"), {}};
    // Only the first block of cpuinfo is read, so the key describes processor 0.
    const QMap<QByteArray, QByteArray> fields = procFields(cpuInfo, ProcBlocks::FirstOnly);
    if (fields.contains("vendor_id"))
        key.values.append({QStringLiteral("VendorIdentifier"), QString::fromUtf8(fields.value("vendor_id"))});
    QString identifier;
    // All three fields give the x86 form, for example "x86 Family 6 Model 158 Stepping 10".
    // Without them, the machine name is followed by the model name or Processor field: machine
    // "aarch64" and Processor "X" give "aarch64 X".
    if (fields.contains("cpu family") && fields.contains("model") && fields.contains("stepping")) {
        identifier = QStringLiteral("x86 Family %1 Model %2 Stepping %3")
                         .arg(QString::fromUtf8(fields.value("cpu family")), QString::fromUtf8(fields.value("model")),
                              QString::fromUtf8(fields.value("stepping")));
    } else {
        identifier = machine;
        const QByteArray model = fields.value("model name", fields.value("Processor"));
        if (!model.isEmpty())
            identifier += (identifier.isEmpty() ? QString() : QStringLiteral(" ")) + QString::fromUtf8(model);
    }
    if (!identifier.isEmpty())
        key.values.append({QStringLiteral("Identifier"), identifier});
    // flags is split on single spaces, so only the exact word mmx adds the value.
    if (fields.value("flags").split(' ').contains("mmx"))
        key.values.append({QStringLiteral("MMXIdentifier"), QStringLiteral("MMX Technology")});
    return key;
}

LiveKey LiveKeys::displayKey()
{
    LiveKey key{RegistryRoot::CurrentConfig, QStringLiteral("Display\\Settings"), {}};
    // Screens exist only under a QGuiApplication. In a core-only application the key keeps no
    // values.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return key;
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return key;
    // geometry() is in device-independent pixels, so it is scaled to physical ones. For example,
    // 1280x720 at ratio 1.5 gives "1920,1080".
    const QSize pixels = screen->geometry().size() * screen->devicePixelRatio();
    key.values.append({QStringLiteral("Resolution"), QStringLiteral("%1,%2").arg(pixels.width()).arg(pixels.height())});
    key.values.append({QStringLiteral("BitsPerPixel"), QString::number(screen->depth())});
    return key;
}

QList<LiveKey> LiveKeys::collect()
{
    // Zeroed first, so the fields read as empty strings unless uname fills them.
    struct utsname system = {};
    ::uname(&system);

    LiveKey version{RegistryRoot::LocalMachine, QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion"), {}};
    QByteArray osRelease = readSmallFile(QStringLiteral("/etc/os-release"));
    // /usr/lib/os-release is read when /etc/os-release is missing, unreadable or empty.
    if (osRelease.isEmpty())
        osRelease = readSmallFile(QStringLiteral("/usr/lib/os-release"));
    const QString product = productName(osRelease);
    if (!product.isEmpty())
        version.values.append({QStringLiteral("ProductName"), product});
    const QString release = QString::fromUtf8(system.release);
    if (!release.isEmpty())
        version.values.append({QStringLiteral("VersionNumber"), release});
    const QString id = productId(readSmallFile(QStringLiteral("/etc/machine-id")));
    if (!id.isEmpty())
        version.values.append({QStringLiteral("ProductId"), id});

    const LiveKey processor = processorKey(readSmallFile(QStringLiteral("/proc/cpuinfo")), QString::fromUtf8(system.machine));
    return {version, processor, displayKey()};
}

} // namespace kx::platform
