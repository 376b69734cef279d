/*
 * Builds throwaway files, folders, program images and registry hives, then checks the texts,
 * controls and program starts of the file properties, drive information and system information
 * dialogs. Hand-made PE32 and PE32+ images carry a version block assembled node by node, and
 * damaged copies of them check that the resource walk stops cleanly. Most tests are data-driven:
 * each `_data` slot declares columns and rows, and the slot of the same name fetches one row per
 * run. Tests that touch drive C write below `TestEnvironment::current().drivePath('C')`, and
 * `initTestCase` fixes the default locale so any text that falls back to it comes out in US
 * English.
 */
#include "DosPathResolver.h"
#include "DriveInfoFields.h"
#include "DriveTable.h"
#include "FileAttributes.h"
#include "FileFacts.h"
#include "FileProperties.h"
#include "FormatFileSize.h"
#include "FormatFileTime.h"
#include "GradientGauge.h"
#include "HostNames.h"
#include "LanguageFiles.h"
#include "MaintenancePrograms.h"
#include "NamedControl.h"
#include "PeVersionBlock.h"
#include "Registry.h"
#include "ScriptedAnswerer.h"
#include "SystemFacts.h"
#include "SystemRecords.h"
#include "TSysInfoComp.h"
#include "TestEnvironment.h"
#include "TfrmDriveInfo.h"
#include "TfrmFileProperties.h"
#include "TfrmSysInfo.h"
#include "UiLanguage.h"
#include "UiTextTable.h"
#include "VersionResource.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <fcntl.h>
#include <limits>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace kx::dialogs;
using kx::platform::MaintenancePrograms;
using kx::platform::ProgramStart;
using kx::test::TestEnvironment;
using kx::test::namedControl;

namespace {

// ---- Windows program images made here ---------------------------------------------

void appendWord(QByteArray &bytes, quint16 value)
{
    // Writes the value in little-endian order, the byte order of every field in a PE image and a
    // version block, whatever the host's order.
    char raw[2];
    qToLittleEndian(value, raw);
    bytes.append(raw, 2);
}

void appendDword(QByteArray &bytes, quint32 value)
{
    char raw[4];
    qToLittleEndian(value, raw);
    bytes.append(raw, 4);
}

// Version nodes start their value and each child on a 4-byte boundary; for example, a size of 38
// gets two zero bytes and becomes 40.
void padTo4(QByteArray &bytes)
{
    while (bytes.size() % 4)
        bytes.append('\0');
}

// Gives the key and string form of a version node: UTF-16LE code units followed by one zero unit,
// so "ab" becomes 6 bytes.
QByteArray utf16z(const QString &text)
{
    QByteArray bytes;
    for (const QChar c : text)
        appendWord(bytes, c.unicode());
    appendWord(bytes, 0);
    return bytes;
}

// One node of a version block: header, key, value, children.
QByteArray versionNode(const QString &key, const QByteArray &value, quint16 valueLength, bool text,
                       const QList<QByteArray> &children = {})
{
    // Layout: a 6-byte header (total length, value length, type), the key, padding to 4, the
    // value, then each child after padding to 4. The header is reserved as zeros first and filled
    // in at the end, once the node's full size is known.
    QByteArray body = utf16z(key);
    QByteArray node(6, '\0');
    node += body;
    padTo4(node);
    node += value;
    for (const QByteArray &child : children) {
        padTo4(node);
        node += child;
    }
    // The total length covers the key, value and all children but not any padding after the last
    // child, since no padding is added after it.
    qToLittleEndian<quint16>(quint16(node.size()), node.data());
    // For text nodes the caller passes a length in UTF-16 characters including the terminator; for
    // binary nodes, a length in bytes.
    qToLittleEndian<quint16>(valueLength, node.data() + 2);
    qToLittleEndian<quint16>(text ? 1 : 0, node.data() + 4);
    return node;
}

using Strings = QList<QPair<QString, QString>>;

// A version block with string tables of the given names and a translation table.
QByteArray versionBlockOf(const QList<QPair<QString, Strings>> &tables, const QList<quint32> &translations)
{
    // Each table becomes a StringFileInfo child whose own value is empty and whose children are
    // one text node per name/value pair.
    QList<QByteArray> tableNodes;
    for (const auto &[tableName, strings] : tables) {
        QList<QByteArray> stringNodes;
        for (const auto &[name, value] : strings)
            stringNodes.append(versionNode(name, utf16z(value), quint16(value.size() + 1), true));
        tableNodes.append(versionNode(tableName, {}, 0, true, stringNodes));
    }
    QList<QByteArray> children{versionNode(QStringLiteral("StringFileInfo"), {}, 0, true, tableNodes)};
    // With no translations the VarFileInfo branch is left out entirely, which gives the "no
    // translation" case in the damaged-image tests.
    if (!translations.isEmpty()) {
        QByteArray value;
        for (const quint32 translation : translations)
            appendDword(value, translation);
        const QByteArray var = versionNode(QStringLiteral("Translation"), value, quint16(value.size()), false);
        children.append(versionNode(QStringLiteral("VarFileInfo"), {}, 0, true, {var}));
    }
    QByteArray fixed;
    // The root value is a 52-byte fixed-info structure: a 4-byte signature followed by 48 zero
    // bytes, so no numeric version is carried there and the version text has to come from the
    // string tables.
    appendDword(fixed, 0xFEEF04BD);
    fixed.append(48, '\0');
    return versionNode(QStringLiteral("VS_VERSION_INFO"), fixed, quint16(fixed.size()), false, children);
}

QByteArray versionBlock(const Strings &strings, std::optional<quint32> translation)
{
    // One table named "040904E4", with either one translation or none.
    return versionBlockOf({{QStringLiteral("040904E4"), strings}},
                          translation ? QList<quint32>{*translation} : QList<quint32>());
}

// Whole gives a correct resource tree; the other two bend one directory entry back to a directory
// already on the path, so a walk that follows links blindly never ends.
enum class Tree { Whole, LoopingNames, LoopingLanguages };

// A PE32 or PE32+ image with one resource section that holds `block` as its version.
QByteArray peImage(bool wide, const QByteArray &block, Tree tree = Tree::Whole)
{
    // The PE header begins at 0x80, the file is padded to 0x200 before the resource section, and
    // that section is mapped at RVA 0x1000. PE32+ has a 16-byte longer optional header, so its
    // data directories start at 112 instead of 96.
    constexpr quint32 kPe = 0x80, kRaw = 0x200, kRva = 0x1000;
    const quint16 optionalSize = wide ? 240 : 224;
    QByteArray resources;
    // Each directory is 24 bytes: a 16-byte header with zero named and one id entry, then that
    // entry's id and target. So the root sits at 0x00, the type directory at 0x18 and the name
    // directory at 0x30; a target with the high bit set points to a further directory.
    const auto directory = [&](quint32 id, quint32 target) {
        resources.append(12, '\0');
        appendWord(resources, 0);
        appendWord(resources, 1);
        appendDword(resources, id);
        appendDword(resources, target);
    };
    // The root's single entry is type 16 and leads to the name directory at 0x18.
    directory(16, 0x80000000u | 0x18);
    // LoopingNames points the name entry back at offset 0, the root, instead of at the language
    // directory at 0x30.
    directory(1, 0x80000000u | (tree == Tree::LoopingNames ? 0 : 0x30));
    // A normal language entry (0x409) has no high bit and names the data entry at 0x48.
    // LoopingLanguages instead marks it as a directory at 0x30, which is the same directory again.
    directory(0x409, tree == Tree::LoopingLanguages ? (0x80000000u | 0x30) : 0x48);
    // The 16-byte data entry at 0x48 gives the block's RVA and size. The block follows at section
    // offset 0x58, so its RVA is 0x1000 + 0x58 and its file offset is 0x200 + 0x58.
    appendDword(resources, kRva + 0x58);
    appendDword(resources, quint32(block.size()));
    appendDword(resources, 0);
    appendDword(resources, 0);
    resources += block;

    QByteArray image(kPe, '\0');
    image[0] = 'M';
    image[1] = 'Z';
    // Offset 0x3C holds the file offset of the PE signature, here 0x80, right after this 128-byte
    // stub.
    qToLittleEndian<quint32>(kPe, image.data() + 0x3C);
    image += QByteArray("PE\0\0", 4);
    // Machine type (x64 for PE32+, i386 otherwise), then one section, then 12 zero bytes for the
    // time stamp and the symbol table fields.
    appendWord(image, wide ? 0x8664 : 0x14C);
    appendWord(image, 1);
    image.append(12, '\0');
    appendWord(image, optionalSize);
    // Characteristics; only the size written before this must be right for a reader to find the
    // section table after the optional header.
    appendWord(image, 0x102);
    QByteArray optional(optionalSize, '\0');
    // The optional header magic tells PE32 (0x10B) from PE32+ (0x20B), and it decides where the
    // data directories start.
    qToLittleEndian<quint16>(wide ? 0x20B : 0x10B, optional.data());
    const int directories = wide ? 112 : 96;
    // The directory count sits in the 4 bytes just before the directories. Set to 16, it makes the
    // resource entry (index 2, at byte 16) lie inside the array.
    qToLittleEndian<quint32>(16, optional.data() + directories - 4);
    qToLittleEndian<quint32>(kRva, optional.data() + directories + 16);
    qToLittleEndian<quint32>(quint32(resources.size()), optional.data() + directories + 20);
    image += optional;
    // One 40-byte section header: name, virtual size at 8, RVA at 12, raw size at 16 and raw file
    // offset at 20, so RVA 0x1000 maps to file offset 0x200.
    QByteArray section(40, '\0');
    memcpy(section.data(), ".rsrc", 5);
    qToLittleEndian<quint32>(quint32(resources.size()), section.data() + 8);
    qToLittleEndian<quint32>(kRva, section.data() + 12);
    qToLittleEndian<quint32>(quint32(resources.size()), section.data() + 16);
    qToLittleEndian<quint32>(kRaw, section.data() + 20);
    image += section;
    // Pads the headers up to file offset 0x200, where the section header says the raw data begins.
    image.append(int(kRaw) - image.size(), '\0');
    return image + resources;
}

// The empty InternalName checks that names with empty values are left out of the dialog's list;
// three of the other names get labels of their own.
const QList<QPair<QString, QString>> kStrings = {
    {"CompanyName", "Norvale Software"},
    {"FileDescription", "Disk cleaner"},
    {"FileVersion", "4.3.0.1"},
    {"InternalName", ""},
    {"LegalCopyright", "(c) Norvale"},
    {"ProductName", "Kestrix 99"},
};

// ---- helpers ------------------------------------------------------------------------

QString makeExecutable(const QString &folder, const QString &name)
{
    // A shell-script file with only owner read, write and execute bits, enough for a program
    // search that checks the executable bit.
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("#!/bin/sh\n");
    file.close();
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

QString writeFile(const QString &path, const QByteArray &content)
{
    // Creates missing parent folders first, so callers can write straight into paths such as
    // ".../Temp/Setup.TMP".
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
    return path;
}

const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

} // namespace

// Each private slot is one QtTest test; a slot with a `_data` partner runs once per row that
// partner adds.
class TestDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Makes any text that uses the default locale come out in US English, whatever the
        // machine's locale is.
        QLocale::setDefault(kEnglish);
    }

    // ---- texts ---------------------------------------------------------------------

    void sizeTexts_data()
    {
        // The rows pin the unit rules: bytes below 1024, KB with two decimals below 1 MiB, MB from
        // there on with no larger unit, and a grouped byte count in brackets.
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        QTest::newRow("500") << qint64(500) << kEnglish << "500 bytes (500 bytes)";
        QTest::newRow("1023") << qint64(1023) << kEnglish << "1023 bytes (1,023 bytes)";
        QTest::newRow("1536") << qint64(1536) << kEnglish << "1.50 KB (1,536 bytes)";
        // 1,048,575 / 1024 = 1023.999…, which rounds to 1,024.00 KB; the switch to MB comes only
        // at 1,048,576.
        QTest::newRow("1048575") << qint64(1048575) << kEnglish << "1,024.00 KB (1,048,575 bytes)";
        QTest::newRow("1048576") << qint64(1048576) << kEnglish << "1.00 MB (1,048,576 bytes)";
        // 5 GiB stays in MB: 5 × 1024 = 5,120.00 MB.
        QTest::newRow("5 GiB") << qint64(5) * 1024 * 1024 * 1024 << kEnglish << "5,120.00 MB (5,368,709,120 bytes)";
        // The locale decides both separators: a German comma for decimals and a dot for thousands.
        QTest::newRow("German separators") << qint64(1536) << QLocale(QLocale::German, QLocale::Germany)
                                           << "1,50 KB (1.536 bytes)";
    }
    void sizeTexts()
    {
        QFETCH(qint64, bytes);
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        QCOMPARE(FormatFileSize(bytes, locale), text);
    }

    // Seconds and nanoseconds stay apart: times past 2262 and before 1677 are exact,
    // and a file time of 0 (1601-01-01 00:00:00) or below is unknown.
    void timeTexts_data()
    {
        // Each row holds a Unix time split into seconds and nanoseconds, and the texts it should
        // give as a date and time and as a date alone.
        QTest::addColumn<qint64>("unixSeconds");
        QTest::addColumn<int>("nanoseconds");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("date");
        QTest::newRow("UTC as stored") << qint64(1709647389) << 0 << kEnglish << "2024-Mar-05 14:03:09" << "2024-Mar-05";
        // A month abbreviation of four letters: the date is not cut after 11 characters.
        QTest::newRow("four-letter month") << qint64(1709647389) << 0 << QLocale(QLocale::French, QLocale::France)
                                           << "2024-mars-05 14:03:09" << "2024-mars-05";
        // One nanosecond before the epoch still shows the last second of 1969, so splitting
        // negative times must not round toward zero.
        QTest::newRow("just before 1970") << qint64(-1) << 999999999 << kEnglish << "1969-Dec-31 23:59:59"
                                          << "1969-Dec-31";
        QTest::newRow("ext4's last second") << qint64(15032385535) << 999999999 << kEnglish
                                            << "2446-May-10 22:38:55" << "2446-May-10";
        QTest::newRow("9999-12-31") << qint64(253402300799) << 0 << kEnglish << "9999-Dec-31 23:59:59"
                                    << "9999-Dec-31";
        // −11,644,473,600 seconds is the Unix time of 1601-01-01, so this row is file time 1
        // second and is the earliest one shown.
        QTest::newRow("1601-01-01 00:00:01") << qint64(-11644473599) << 0 << kEnglish << "1601-Jan-01 00:00:01"
                                             << "1601-Jan-01";
        QTest::newRow("1601-01-01") << qint64(-11644473600) << 0 << kEnglish << "(unknown)" << "(unknown)";
        QTest::newRow("before 1601") << qint64(-11644473601) << 0 << kEnglish << "(unknown)" << "(unknown)";
        // The largest qint64 second count cannot be held as a file time and must show as unknown
        // rather than wrap around.
        QTest::newRow("past what a file time holds") << std::numeric_limits<qint64>::max() << 0 << kEnglish
                                                     << "(unknown)" << "(unknown)";
    }
    void timeTexts()
    {
        QFETCH(qint64, unixSeconds);
        QFETCH(int, nanoseconds);
        QFETCH(QLocale, locale);
        QFETCH(QString, time);
        QFETCH(QString, date);
        // Both formatters get the same converted file time; the fixed calls with 0 check again the
        // "0 is unknown" rule given above.
        const std::int64_t fileTime = fileTimeOf(kx::platform::FileTime{unixSeconds, nanoseconds});
        QCOMPARE(FormatFileTime(fileTime, locale), time);
        QCOMPARE(FormatFileDate(fileTime, locale), date);
        QCOMPARE(FormatFileTime(0, locale), QStringLiteral("(unknown)"));
        QCOMPARE(FormatFileDate(0, locale), QStringLiteral("(unknown)"));
    }

    void typeTexts_data()
    {
        QTest::addColumn<QString>("shellType");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("type");
        // With neither a registered type nor an extension, the text is the empty extension
        // followed by " file"; an extension is upper-cased.
        QTest::newRow("no extension") << "" << "README" << " file";
        QTest::newRow("unregistered") << "" << "notes.tmp" << "TMP file";
        QTest::newRow("registered") << "Plain text document" << "a.txt" << "Plain text document";
    }
    void typeTexts()
    {
        QFETCH(QString, shellType);
        QFETCH(QString, fileName);
        QFETCH(QString, type);
        QCOMPARE(FileProperties::typeText(shellType, fileName), type);
    }

    // Facts the test file system cannot give (a birth time of 0, compression): the
    // texts come from the facts alone.
    void propertiesFromFacts_data()
    {
        // Rows leave out facts that the file system under test cannot produce, such as a birth
        // time at the epoch or a known compressed size.
        QTest::addColumn<qint64>("birthSeconds"); // -1: none kept
        QTest::addColumn<bool>("compressed");
        QTest::addColumn<qint64>("compressedBytes"); // -1: not known
        QTest::addColumn<QString>("created");
        QTest::addColumn<QString>("compressedSize");
        QTest::newRow("no birth time") << qint64(-1) << false << qint64(-1) << "(unknown)" << "";
        QTest::newRow("birth time of 0") << qint64(0) << false << qint64(-1) << "(unknown)" << "";
        QTest::newRow("compressed") << qint64(1709647389) << true << qint64(4096) << "2024-Mar-05 14:03:09"
                                    << "4.00 KB (4,096 bytes)";
        QTest::newRow("compressed, space unknown") << qint64(0) << true << qint64(-1) << "(unknown)" << "";
    }
    void propertiesFromFacts()
    {
        QFETCH(qint64, birthSeconds);
        QFETCH(bool, compressed);
        QFETCH(qint64, compressedBytes);
        QFETCH(QString, created);
        QFETCH(QString, compressedSize);
        kx::platform::FileFacts facts;
        // Size, name and a modified time of 9999-12-31 stay fixed, so only the birth and
        // compression facts change from row to row.
        facts.entry.rawName = "Big.DAT";
        facts.entry.size = 10000;
        facts.entry.attributes = kx::platform::FileAttribute::Archive
                                 | (compressed ? kx::platform::FileAttribute::Compressed : 0);
        // The compressed size is only set when the row knows it; otherwise `compressedBytes` keeps
        // its default.
        if (compressedBytes >= 0)
            facts.compressedBytes = compressedBytes;
        facts.entry.modified = kx::platform::FileTime{253402300799, 0};
        if (birthSeconds >= 0)
            facts.birth = kx::platform::FileTime{birthSeconds, 0};
        // The path given is a DOS-style folder, since `fromFacts` works from facts alone and reads
        // nothing from disk.
        const FileProperties properties = FileProperties::fromFacts(facts, "C:\\", kEnglish);
        QCOMPARE(properties.modified, QStringLiteral("9999-Dec-31 23:59:59"));
        QCOMPARE(properties.created, created);
        QCOMPARE(properties.compressed, compressed);
        // A compressed size is expected only when both the flag and a byte count are present; the
        // last row has the flag but no count.
        QCOMPARE(properties.compressedSize.value_or(QString()), compressedSize);
        QCOMPARE(properties.compressedSize.has_value(), !compressedSize.isEmpty());
    }

    // ---- the file properties dialog on real files ----------------------------------

    // Two files whose names differ in case only: each shows itself.
    void dialogShowsTheExactFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("sizeText");
        QTest::newRow("Setup.TMP") << "Setup.TMP" << qint64(1048576) << "1.00 MB (1,048,576 bytes)";
        QTest::newRow("setup.tmp") << "setup.tmp" << qint64(1048575) << "1,024.00 KB (1,048,575 bytes)";
    }
    void dialogShowsTheExactFile()
    {
        QFETCH(QString, name);
        QFETCH(qint64, size);
        QFETCH(QString, sizeText);
        // Both files are written in every row, so each run checks that the dialog picks the exact
        // case of the name it is given and not its case-different twin.
        const QString drive = TestEnvironment::current().drivePath('C');
        writeFile(drive + "/Temp/Setup.TMP", QByteArray(1048576, 'a'));
        writeFile(drive + "/Temp/setup.tmp", QByteArray(1048575, 'b'));

        TfrmFileProperties dialog;
        dialog.setFileName(drive + "/Temp/" + name);
        dialog.loadFile();
        QVERIFY(dialog.shown().has_value());
        QCOMPARE(namedControl<QLabel>(dialog, "lblName")->text(), name);
        // Both names are already short and DOS-like, so the DOS name equals the long name.
        QCOMPARE(namedControl<QLabel>(dialog, "lblDOSName")->text(), name);
        QCOMPARE(dialog.windowTitle(), name + " properties");
        QCOMPARE(namedControl<QLabel>(dialog, "lblSize")->text(), sizeText);
        // The host path below the C drive folder is shown as the DOS location "C:\Temp\".
        QCOMPARE(namedControl<QLabel>(dialog, "lblLocation")->text(), QStringLiteral("C:\\Temp\\"));
        QCOMPARE(namedControl<QLabel>(dialog, "lblType")->text(), FileProperties::typeText(FileProperties::shellTypeOf(name), name));
        QVERIFY(namedControl<QCheckBox>(dialog, "chkArchive")->isChecked());
        // These files carry no compression flag, so the compression box and size label stay
        // hidden.
        QVERIFY(namedControl<QCheckBox>(dialog, "chkCompressed")->isHidden());
        QVERIFY(namedControl<QLabel>(dialog, "lblCompressedSize")->isHidden());
        auto *pages = namedControl<QTabWidget>(dialog, "PageControl1");
        // A text file has no version resource, so the version tab is hidden while the other pages
        // stay.
        QVERIFY(!pages->isTabVisible(pages->indexOf(namedControl<QWidget>(dialog, "tabVersion"))));
        // This confirms the file on disk has the size the row says, so a wrong size text cannot
        // come from a wrongly written file.
        QCOMPARE(QFileInfo(drive + "/Temp/" + name).size(), size);
    }

    void attributeBoxesCannotBeChanged_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("Hidden") << "chkHidden";
        QTest::newRow("Read-only") << "chkReadOnly";
        QTest::newRow("Archive") << "chkArchive";
    }
    void attributeBoxesCannotBeChanged()
    {
        QFETCH(QString, box);
        // The leading dot makes the file hidden, read-only is set below, and the archive box is
        // expected to be checked as well, so every box starts checked.
        const QString path = writeFile(TestEnvironment::current().drivePath('C') + "/.hidden.tmp", "x");
        TestEnvironment::setReadOnly(path, true);
        TfrmFileProperties dialog;
        dialog.setFileName(path);
        dialog.loadFile();
        auto *check = namedControl<QCheckBox>(dialog, box);
        QVERIFY(check->isChecked());
        // Clicking must neither untick the box nor change the file: it must still exist and still
        // lack the owner write bit.
        check->click();
        QVERIFY(check->isChecked());
        QVERIFY(namedControl<QCheckBox>(dialog, "chkHidden")->isChecked());
        QVERIFY(QFileInfo::exists(path));
        QVERIFY(!(QFileInfo(path).permissions() & QFile::WriteOwner));
        // Clears read-only again so the test environment can remove the file.
        TestEnvironment::setReadOnly(path, false);
    }

    void goneFileShowsTheErrorPanel()
    {
        const QString path = TestEnvironment::current().drivePath('C') + "/gone.tmp";
        QVERIFY(!TfrmFileProperties::fileExists(path));
        TfrmFileProperties dialog;
        // `showFor` refuses a missing file; loading it directly instead shows the error panel with
        // the path and hides the pages.
        QVERIFY(!dialog.showFor(path));
        dialog.setFileName(path);
        dialog.loadFile();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Error - can't find this file"));
        QCOMPARE(namedControl<QLabel>(dialog, "pnlError")->text(), path);
        QVERIFY(!namedControl<QLabel>(dialog, "pnlError")->isHidden());
        QVERIFY(namedControl<QTabWidget>(dialog, "PageControl1")->isHidden());
    }

    // The file system's compression flag, where the test folder's file system has one.
    void compressedFile()
    {
        const QString path = writeFile(TestEnvironment::current().drivePath('C') + "/packed.dat", QByteArray(65536, 'z'));
        // Tries to set the compression flag through the file-system flag ioctls, then reads the
        // flags back, since some file systems accept the call but do not keep the bit.
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
        QVERIFY(fd >= 0);
        int flags = 0;
        // The comma expression ORs in the compression bit before the set call, so the set uses the
        // updated flags.
        const bool set = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0
                         && (flags |= FS_COMPR_FL, ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0)
                         && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_COMPR_FL);
        ::close(fd);
        // The test is skipped, not failed, where the file system has no such flag.
        if (!set)
            QSKIP("the test folder's file system keeps no compression flag");
        TfrmFileProperties dialog;
        dialog.setFileName(path);
        dialog.loadFile();
        QVERIFY(namedControl<QCheckBox>(dialog, "chkCompressed")->isChecked());
        QVERIFY(!namedControl<QCheckBox>(dialog, "chkCompressed")->isHidden());
        // A compressed file must also report a compressed size.
        QVERIFY(dialog.shown()->compressedSize.has_value());
    }

    // A file reached through a path longer than PATH_MAX.
    void pathLongerThanThePathLimit()
    {
        QTemporaryDir root;
        // Every folder is made and opened relative to its parent's descriptor, because a full path
        // this long would exceed PATH_MAX and be refused by plain mkdir and open.
        QByteArray path = QFile::encodeName(root.path());
        const QByteArray part(200, 'd');
        int folder = ::open(path.constData(), O_RDONLY | O_DIRECTORY);
        QList<int> folders{folder};
        // 200-byte names are added until the path is at least 4200 bytes long, past the usual
        // Linux PATH_MAX of 4096.
        while (path.size() < 4200) {
            QVERIFY(::mkdirat(folder, part.constData(), 0700) == 0);
            folder = ::openat(folder, part.constData(), O_RDONLY | O_DIRECTORY);
            QVERIFY(folder >= 0);
            folders.append(folder);
            path += '/' + part;
        }
        const int file = ::openat(folder, "Deep.TXT", O_WRONLY | O_CREAT, 0600);
        QVERIFY(file >= 0);
        QCOMPARE(::write(file, "12345", 5), 5);
        ::close(file);

        // The drive table is empty, so the reader must handle the host path as it is and still
        // read the name and size.
        const auto properties = FileProperties::read(QFile::decodeName(path + "/Deep.TXT"),
                                                     kx::platform::DosPathResolver(kx::platform::DriveTable()), kEnglish);
        QVERIFY(properties.has_value());
        QCOMPARE(properties->name, QStringLiteral("Deep.TXT"));
        QCOMPARE(properties->size, QStringLiteral("5 bytes (5 bytes)"));

        // QTemporaryDir cannot remove a tree this deep: take it apart from the bottom.
        ::unlinkat(folders.last(), "Deep.TXT", 0);
        // Each level is removed through its parent's descriptor from the deepest up; a folder's
        // own descriptor is closed before that folder is removed.
        for (qsizetype i = folders.size() - 1; i > 0; --i) {
            ::close(folders[i]);
            ::unlinkat(folders[i - 1], part.constData(), AT_REMOVEDIR);
        }
        ::close(folders.first());
    }

    // ---- version resources ---------------------------------------------------------

    void versionPage_data()
    {
        QTest::addColumn<bool>("wide");
        QTest::newRow("PE32") << false;
        QTest::newRow("PE32+") << true;
    }
    void versionPage()
    {
        QFETCH(bool, wide);
        // A different file name per row keeps the 32-bit and 64-bit images apart on the same
        // drive.
        const QString path = writeFile(TestEnvironment::current().drivePath('C') + (wide ? "/K64.EXE" : "/K32.EXE"),
                                       peImage(wide, versionBlock(kStrings, 0x04E40409)));
        TfrmFileProperties dialog;
        dialog.setFileName(path);
        dialog.loadFile();
        auto *pages = namedControl<QTabWidget>(dialog, "PageControl1");
        QVERIFY(pages->isTabVisible(pages->indexOf(namedControl<QWidget>(dialog, "tabVersion"))));
        QCOMPARE(namedControl<QLabel>(dialog, "lblFileVersion")->text(), QStringLiteral("4.3.0.1"));
        QCOMPARE(namedControl<QLabel>(dialog, "lblFileDescription")->text(), QStringLiteral("Disk cleaner"));
        QCOMPARE(namedControl<QLabel>(dialog, "lblLegalCopyright")->text(), QStringLiteral("(c) Norvale"));
        auto *names = namedControl<QListWidget>(dialog, "lbxNames");
        // Three of the six strings have labels of their own and InternalName is empty, which
        // leaves CompanyName and ProductName in the list, in block order.
        QCOMPARE(names->count(), 2); // the empty InternalName is left out
        QCOMPARE(names->item(0)->text(), QStringLiteral("CompanyName"));
        QCOMPARE(names->item(1)->text(), QStringLiteral("ProductName"));
        // Selecting a name shows its value in the memo.
        names->setCurrentRow(1);
        QCOMPARE(namedControl<QPlainTextEdit>(dialog, "memValues")->toPlainText(), QStringLiteral("Kestrix 99"));
    }

    // Damaged images: no crash, no endless walk, and no version where none can be read.
    void damagedImages_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<bool>("hasResource");
        QTest::addColumn<QString>("fileVersion");
        // Every broken row starts from the same correct PE32 image; only the rows that differ from
        // it are named for what they break.
        const QByteArray block = versionBlock(kStrings, 0x04E40409);
        const QByteArray whole = peImage(false, block);
        QTest::newRow("whole") << whole << true << "4.3.0.1";
        // The one table there is, whatever the translations name.
        QTest::newRow("no translation") << peImage(false, versionBlock(kStrings, std::nullopt)) << true << "4.3.0.1";
        QTest::newRow("other translation") << peImage(true, versionBlock(kStrings, 0x04B00407)) << true << "4.3.0.1";
        QTest::newRow("names loop to the root") << peImage(false, block, Tree::LoopingNames) << false << "";
        QTest::newRow("languages loop to themselves") << peImage(true, block, Tree::LoopingLanguages) << false << "";
        // 0x200 + 0x20 ends inside the type directory, which runs from section offset 0x18 to
        // 0x30.
        QTest::newRow("cut in the resource tree") << whole.left(0x200 + 0x20) << false << "";
        // Keeps the headers and tree and half of the version block.
        QTest::newRow("cut in the version block") << whole.left(whole.size() - block.size() / 2) << false << "";
        // 0x90 ends inside the COFF file header, which starts at 0x84 just after the "PE"
        // signature.
        QTest::newRow("cut in the headers") << whole.left(0x90) << false << "";
        QTest::newRow("no image") << QByteArray("MZ just text") << false << "";
        QTest::newRow("empty") << QByteArray() << false << "";
        QByteArray badLength = whole;
        // The root node starts at file offset 0x200 + 0x58; a length of 3 is less than its own
        // 6-byte header.
        qToLittleEndian<quint16>(3, badLength.data() + 0x200 + 0x58); // root node shorter than its header
        QTest::newRow("node shorter than its header") << badLength << false << "";
        QByteArray longChild = whole;
        // StringFileInfo claims more than its parent holds: the list ends there.
        const qsizetype child = longChild.indexOf(utf16z("StringFileInfo")) - 6;
        qToLittleEndian<quint16>(0xFFF0, longChild.data() + child);
        // The block still parses, but the child list ends at the bad child, so no FileVersion is
        // found.
        QTest::newRow("child longer than its parent") << longChild << true << "";
    }
    void damagedImages()
    {
        QFETCH(QByteArray, image);
        QFETCH(bool, hasResource);
        QFETCH(QString, fileVersion);
        // Finding the block and parsing it are checked together: the row's `hasResource` is false
        // when either step fails.
        const auto block = kx::platform::PeVersionBlock::find(image);
        const auto resource = block ? kx::platform::VersionResource::parse(*block) : std::nullopt;
        QCOMPARE(resource.has_value(), hasResource);
        if (resource)
            QCOMPARE(VersionItems::read(*resource).fileVersion, fileVersion);
    }

    // Each table's FileVersion is its own name, so the one read shows.
    void versionTableChoice_data()
    {
        QTest::addColumn<QStringList>("tables");
        QTest::addColumn<QList<quint32>>("translations");
        QTest::addColumn<int>("uiLanguage");
        QTest::addColumn<QString>("chosen");
        // Rows trace the choice order: the first translation's table if present, else the only
        // table, then the program's own language by primary id (0x07 matches both 0407 and 0807),
        // then language-neutral 0000, then English by primary id, then the first translation's
        // again.
        QTest::newRow("the first translation's") << QStringList{"040904E4", "040704E4"}
                                                 << QList<quint32>{0x04E40409, 0x04E40407} << 0 << "040904E4";
        QTest::newRow("the first translation's missing") << QStringList{"080904B0"} << QList<quint32>{0x04B00409}
                                                         << 0 << "080904B0";
        QTest::newRow("the program's language") << QStringList{"040904B0", "040704B0"}
                                                << QList<quint32>{0x04B00409, 0x04B00407} << 0x07 << "040704B0";
        QTest::newRow("the program's language, other country")
            << QStringList{"040904B0", "080704B0"} << QList<quint32>{} << 0x07 << "080704B0";
        QTest::newRow("then language-neutral") << QStringList{"040C04B0", "000004B0", "040904B0"} << QList<quint32>{}
                                               << 0x07 << "000004B0";
        QTest::newRow("then English") << QStringList{"040C04B0", "041004B0", "080904B0"}
                                      << QList<quint32>{0x04B0040C} << 0x07 << "080904B0";
        // Neither French nor Italian is the program's language or English, so the first
        // translation, Italian, wins.
        QTest::newRow("then the first translation's") << QStringList{"040C04B0", "041004B0"}
                                                      << QList<quint32>{0x04B00410, 0x04B0040C} << 0x07 << "041004B0";
        QTest::newRow("no table") << QStringList{} << QList<quint32>{0x04B00409} << 0 << "";
    }
    void versionTableChoice()
    {
        QFETCH(QStringList, tables);
        QFETCH(QList<quint32>, translations);
        QFETCH(int, uiLanguage);
        QFETCH(QString, chosen);
        QList<QPair<QString, Strings>> tableStrings;
        for (const QString &table : tables)
            tableStrings.append({table, Strings{{"FileVersion", table}, {"CompanyName", "Norvale " + table}}});
        const auto resource = kx::platform::VersionResource::parse(versionBlockOf(tableStrings, translations));
        QVERIFY(resource.has_value());
        const VersionItems items = VersionItems::read(*resource, quint16(uiLanguage));
        QCOMPARE(items.fileVersion, chosen);
        // FileVersion is taken out into its own field, so only CompanyName remains in `others`.
        QCOMPARE(items.others.size(), chosen.isEmpty() ? 0 : 1);
    }

    void uiLanguageIds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("id");
        QTest::newRow("English") << "English" << 0x09;
        QTest::newRow("Deutsch") << "Deutsch" << 0x07;
        // A language is found by its own name or by its English name; unknown and empty names give
        // 0.
        QTest::newRow("in English") << "German" << 0x07;
        QTest::newRow("Français") << "Français" << 0x0C;
        QTest::newRow("unknown") << "Kestrixisch" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void uiLanguageIds()
    {
        QFETCH(QString, name);
        QFETCH(int, id);
        QCOMPARE(int(UiLanguage::primaryLanguageOf(name)), id);
    }

    void damagedImageHidesTheVersionPage()
    {
        // The image has a readable version block, but the walk to it loops, so the page must be
        // hidden without hiding the whole dialog.
        const QString path = writeFile(TestEnvironment::current().drivePath('C') + "/loop.exe",
                                       peImage(false, versionBlock(kStrings, 0x04E40409), Tree::LoopingNames));
        TfrmFileProperties dialog;
        dialog.setFileName(path);
        dialog.loadFile();
        auto *pages = namedControl<QTabWidget>(dialog, "PageControl1");
        QVERIFY(!pages->isHidden());
        QVERIFY(!pages->isTabVisible(pages->indexOf(namedControl<QWidget>(dialog, "tabVersion"))));
    }

    // ---- drive information ---------------------------------------------------------

    void gaugePercent_data()
    {
        QTest::addColumn<qint64>("position");
        QTest::addColumn<qint64>("maximum");
        QTest::addColumn<int>("percent");
        // 3000 of 4000 gives 75, a total of 0 gives 0 rather than dividing by zero, and 1 of 3
        // rounds down to 33.
        QTest::newRow("3000 of 4000") << qint64(3000) << qint64(4000) << 75;
        QTest::newRow("total of 0") << qint64(0) << qint64(0) << 0;
        QTest::newRow("one third") << qint64(1) << qint64(3) << 33;
        QTest::newRow("beyond 32 bits") << Q_INT64_C(3000000000000) << Q_INT64_C(4000000000000) << 75;
        // Here position × 100 would overflow qint64, so the expected 75 only comes out if the
        // percent is worked out without that product.
        QTest::newRow("near the 64-bit limit") << Q_INT64_C(6917529027641081856) << Q_INT64_C(9223372036854775807) << 75;
    }
    void gaugePercent()
    {
        QFETCH(qint64, position);
        QFETCH(qint64, maximum);
        QFETCH(int, percent);
        QCOMPARE(GradientGauge::percentOf(position, maximum), percent);
    }

    void driveFigures_data()
    {
        QTest::addColumn<qint64>("freeBytes");
        QTest::addColumn<qint64>("totalBytes");
        QTest::addColumn<QString>("used");
        QTest::addColumn<QString>("free");
        QTest::addColumn<QString>("capacity");
        QTest::addColumn<int>("percent");
        QTest::newRow("1000 of 4000 MB free") << qint64(1000) << qint64(4000) << "3000 Mb" << "1000 Mb" << "4000 Mb" << 75;
        QTest::newRow("failed query") << qint64(-1) << qint64(-1) << "0 Mb" << "0 Mb" << "0 Mb" << 0;
    }
    void driveFigures()
    {
        QFETCH(qint64, freeBytes);
        QFETCH(qint64, totalBytes);
        QFETCH(QString, used);
        QFETCH(QString, free);
        QFETCH(QString, capacity);
        QFETCH(int, percent);
        // Row figures are in MiB and scaled to bytes; −1 stays −1, a failed query, which shows as
        // zeros.
        const qint64 mb = 1024 * 1024;
        kx::platform::DriveSpace space;
        space.freeBytes = freeBytes < 0 ? -1 : freeBytes * mb;
        space.totalBytes = totalBytes < 0 ? -1 : totalBytes * mb;
        TfrmDriveInfo dialog(nullptr, MaintenancePrograms({}));
        // Before any fields are set, the used-space label still shows its placeholder text.
        QCOMPARE(namedControl<QLabel>(dialog, "uSpace")->text(), QStringLiteral("xxxxxxxxxxxxx"));
        dialog.setFields(kx::scan::DriveInfoFields::compute("System (C:)", space));
        QCOMPARE(namedControl<QLabel>(dialog, "uSpace")->text(), used);
        QCOMPARE(namedControl<QLabel>(dialog, "fSpace")->text(), free);
        QCOMPARE(namedControl<QLabel>(dialog, "capa")->text(), capacity);
        QCOMPARE(namedControl<GradientGauge>(dialog, "pie_prog")->percent(), percent);
        // The drive letter comes from the "(C:)" in the name passed to `compute`.
        QCOMPARE(namedControl<QLabel>(dialog, "Label5")->text(), QStringLiteral("Drive C"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Properties for System (C:)"));
    }

    // The tools start their installed counterparts, with the drive as argument where
    // the counterpart takes one; without one the button is disabled and says why. A
    // counterpart that cannot be started is named in a message.
    void driveTools()
    {
        QTemporaryDir bin;
        // Both counterparts are installed in a private search folder; the disk mapper knows a
        // device only for drive D.
        const QString disks = makeExecutable(bin.path(), "gnome-disks");
        makeExecutable(bin.path(), "e4defrag");
        TfrmDriveInfo dialog(nullptr, MaintenancePrograms({bin.path()}, [](QChar letter) {
                                 return letter == 'D' ? QStringLiteral("/dev/sdz1") : QString();
                             }));
        QList<ProgramStart> started;
        bool starts = true;
        // The starter records each start and returns `starts`, so the test can make a later start
        // fail without a real process.
        dialog.setProgramStarter([&](const ProgramStart &start) {
            started.append(start);
            return starts;
        });
        // Loads the bundled texts into the global table before the fields are set, so the expected
        // tooltip and message match those texts.
        kx::settings::LoadLanguage(kx::settings::bundledLanguageFile(), kx::settings::UiTextTable::global());
        // The answerer collects the messages the dialog would show, so nothing waits for a click.
        kx::platform::ScriptedAnswerer answerer;
        kx::platform::DriveSpace space{1, 2};
        dialog.setFields(kx::scan::DriveInfoFields::compute("Data (D:)", space));
        auto *checker = namedControl<QPushButton>(dialog, "RxSpeedButton1");
        auto *defrag = namedControl<QPushButton>(dialog, "RxSpeedButton2");
        QVERIFY(checker->isEnabled());
        // e4defrag is installed, yet the defragmenter button stays off, because e4defrag is never
        // taken as a counterpart.
        QVERIFY(!defrag->isEnabled());
        QCOMPARE(defrag->toolTip(), QStringLiteral("No defragmenter is installed"));
        checker->click();
        QCOMPARE(started.size(), 1);
        QCOMPARE(started.first().program, disks);
        // The device found for D is passed to the disk tool.
        QCOMPARE(started.first().arguments, (QStringList{"--block-device", "/dev/sdz1"}));
        QVERIFY(answerer.messages().isEmpty());
        starts = false;
        // A failed start gives exactly one message naming the program path.
        checker->click();
        QCOMPARE(answerer.messages().size(), 1);
        QCOMPARE(answerer.messages().first().text, QStringLiteral("Could not start \"%1\".").arg(disks));
    }

    // ---- maintenance programs ------------------------------------------------------

    void maintenancePrograms_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("windowsName");
        QTest::addColumn<QString>("program");   // empty: nothing stands in
        QTest::addColumn<QStringList>("arguments");
        // Windows names match without regard to case; with Wine, regedit gets the caller's "D:"
        // argument, while msconfig maps to winecfg and has no arguments.
        QTest::newRow("regedit with Wine") << QStringList{"wine"} << "regedit.exe" << "wine" << QStringList{"regedit", "D:"};
        QTest::newRow("regedit without Wine") << QStringList{"gnome-disks"} << "regedit.exe" << "" << QStringList();
        QTest::newRow("msconfig with Wine") << QStringList{"wine", "gnome-system-monitor"} << "MSCONFIG.EXE" << "wine" << QStringList{"winecfg"};
        QTest::newRow("msconfig without Wine") << QStringList{"gnome-system-monitor"} << "msconfig.exe" << "gnome-system-monitor" << QStringList();
        QTest::newRow("disk checker") << QStringList{"gnome-disks"} << "Scandskw.exe" << "gnome-disks"
                                      << QStringList{"--block-device", "/dev/sdz1"};
        QTest::newRow("disk checker, other") << QStringList{"gsmartcontrol"} << "Scandskw.exe" << "gsmartcontrol" << QStringList();
        // Only GUI checkers stand in for the disk checker: fsck and e2fsck are not used, and
        // neither is any listed defragmenter.
        QTest::newRow("disk checker never fsck") << QStringList{"fsck", "e2fsck"} << "Scandskw.exe" << "" << QStringList();
        QTest::newRow("defrag never e4defrag") << QStringList{"e4defrag", "xfs_fsr", "btrfs"} << "defrag.exe" << "" << QStringList();
        QTest::newRow("registry checker") << QStringList{"wine"} << "Scanregw.exe" << "" << QStringList();
        QTest::newRow("no maintenance program") << QStringList{"notepad.exe"} << "notepad.exe" << "" << QStringList();
    }
    void maintenancePrograms()
    {
        QFETCH(QStringList, installed);
        QFETCH(QString, windowsName);
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QTemporaryDir bin;
        for (const QString &name : installed)
            makeExecutable(bin.path(), name);
        const MaintenancePrograms programs({bin.path()}, [](QChar letter) {
            return letter == 'D' ? QStringLiteral("/dev/sdz1") : QString();
        });
        const auto start = programs.counterpart(windowsName, {"D:"});
        QCOMPARE(start.has_value(), !program.isEmpty());
        if (start) {
            // The program is expected as the full path in the search folder, not a bare name.
            QCOMPARE(start->program, QDir(bin.path()).filePath(program));
            QCOMPARE(start->arguments, arguments);
        }
    }

    // Only executable files in absolute folders of the search path count.
    void programLookUp_data()
    {
        QTest::addColumn<QString>("entry");     // the PATH entry: "" and "." mean the current folder
        QTest::addColumn<QString>("kind");      // what is there: file, plain, folder
        QTest::addColumn<bool>("found");
        QTest::newRow("executable") << "ABS" << "file" << true;
        QTest::newRow("not executable") << "ABS" << "plain" << false;
        QTest::newRow("a folder") << "ABS" << "folder" << false;
        QTest::newRow("empty entry") << "" << "file" << false;
        QTest::newRow("dot entry") << "." << "file" << false;
    }
    void programLookUp()
    {
        QFETCH(QString, entry);
        QFETCH(QString, kind);
        QFETCH(bool, found);
        QTemporaryDir bin;
        // The row decides what lies at the looked-up name: an executable script, a plain file
        // without execute bits, or a folder.
        const QString path = QDir(bin.path()).filePath("gnome-disks");
        if (kind == "file")
            makeExecutable(bin.path(), "gnome-disks");
        else if (kind == "plain")
            writeFile(path, "#!/bin/sh\n");
        else
            QDir().mkpath(path);
        const QString previous = QDir::currentPath();
        // The current folder is the one that holds the program, so "" and "." would find it if
        // relative entries counted; it is restored before the check so a failure leaves the
        // process folder as it was.
        QDir::setCurrent(bin.path());
        const MaintenancePrograms programs({entry == "ABS" ? bin.path() : entry});
        const bool result = programs.counterpart("Scandskw.exe").has_value();
        QDir::setCurrent(previous);
        QCOMPARE(result, found);
    }

    // ---- system information --------------------------------------------------------

    void memoryLine_data()
    {
        QTest::addColumn<quint64>("bytes");
        QTest::addColumn<QString>("text");
        // The expected values fit bytes / 1024 / 1000, rounded down: 67,108,864 → 65,536 → 65 and
        // 8 GiB → 8,388,608 → 8388.
        QTest::newRow("66,510,848") << quint64(66510848) << "Available to Windows: 64MB";
        QTest::newRow("64 MB") << quint64(67108864) << "Available to Windows: 65MB";
        QTest::newRow("8 GiB, beyond 32 bits") << quint64(8) * 1024 * 1024 * 1024 << "Available to Windows: 8388MB";
    }
    void memoryLine()
    {
        QFETCH(quint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(SystemFacts::memoryText(bytes), text);
    }

    void memoryFromMemInfo()
    {
        const MemoryStatus memory = SystemRecords::memoryFromMemInfo(
            "MemTotal:       16318360 kB\nMemFree:         1000000 kB\nMemAvailable:    4079590 kB\n"
            "SwapTotal:       1000000 kB\nSwapFree:         500000 kB\n");
        // kB figures are scaled by 1024; available memory comes from MemAvailable, not MemFree.
        QCOMPARE(memory.totalPhys, quint64(16318360) * 1024);
        QCOMPARE(memory.availPhys, quint64(4079590) * 1024);
        QCOMPARE(memory.totalPageFile, quint64(1000000) * 1024);
        QCOMPARE(memory.availPageFile, quint64(500000) * 1024);
        // Load = (16,318,360 − 4,079,590) / 16,318,360 = 75%, from used over total physical
        // memory.
        QCOMPARE(memory.memoryLoad, 75u);
    }

    void propertiesAreReadOnly_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::newRow("msTotalPhys") << QByteArray("msTotalPhys");
        QTest::newRow("siNumberOfProcessors") << QByteArray("siNumberOfProcessors");
        QTest::newRow("osCSDVersion") << QByteArray("osCSDVersion");
    }
    void propertiesAreReadOnly()
    {
        QFETCH(QByteArray, property);
        SystemRecords records;
        // 6 × 2^32 bytes checks that the total is not cut to 32 bits.
        records.memory.totalPhys = quint64(6) << 32; // kept whole beyond 32 bits
        records.system.numberOfProcessors = 4;
        records.version.csdVersion = "#1 SMP";
        TSysInfoComp info(records);
        const QVariant before = info.property(property.constData());
        // `setProperty` gives false for a property declared without a writer, and the value must
        // stay as it was.
        QVERIFY(!info.setProperty(property.constData(), QVariant(12)));
        QCOMPARE(info.property(property.constData()), before);
        QCOMPARE(info.msTotalPhys(), quint64(6) << 32);
    }

    // Facts from a hive without some values or keys, or with values of another type.
    void systemFacts()
    {
        QTemporaryDir hives;
        // A Wine-style hive where ProductName is a dword and Identifier is hex, so both are the
        // wrong type, and most other values and keys are absent.
        const QByteArray system =
            "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n"
            "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion] 1700000000\n"
            "\"ProductName\"=dword:00000001\n"
            "\"ProductId\"=\"12345-OEM-0000001-00001\"\n\n"
            "[Hardware\\\\Description\\\\System\\\\CentralProcessor\\\\0] 1700000000\n"
            "\"VendorIdentifier\"=\"GenuineIntel\"\n"
            "\"Identifier\"=hex:01,02\n";
        const QString hivePath = writeFile(hives.path() + "/system.reg", system);
        kx::platform::RegistryLocation location;
        location.folder = hives.path();
        // The registry reads the hive from the temporary folder; the test then checks that
        // building the dialog neither marks it modified nor rewrites the file.
        kx::platform::Registry registry(location, false);
        SystemRecords records;
        records.memory.totalPhys = 66510848;
        const TSysInfoComp info(records);
        TfrmSysInfo dialog(registry, info);
        // Wrong-typed or missing values show as "Unknown", while the string values that are
        // present show as they are.
        QCOMPARE(namedControl<QLabel>(dialog, "Label1")->text(), QStringLiteral("Unknown"));
        QCOMPARE(namedControl<QLabel>(dialog, "Label2")->text(), QStringLiteral("Version Unknown"));
        QCOMPARE(namedControl<QLabel>(dialog, "Label12")->text(), QStringLiteral("12345-OEM-0000001-00001"));
        // The memory line uses the same rule as `memoryLine`: 66,510,848 bytes gives 64MB.
        QCOMPARE(namedControl<QLabel>(dialog, "Label6")->text(), QStringLiteral("Available to Windows: 64MB"));
        QCOMPARE(namedControl<QLabel>(dialog, "Label7")->text(), QStringLiteral("GenuineIntel"));
        QCOMPARE(namedControl<QLabel>(dialog, "Label8")->text(), QStringLiteral("Unknown"));
        QCOMPARE(namedControl<QLabel>(dialog, "Label9")->text(), QStringLiteral("Unknown"));
        QCOMPARE(namedControl<QLabel>(dialog, "Label14")->text(), QStringLiteral("Resolution: Unknown"));
        QCOMPARE(namedControl<QLabel>(dialog, "Label15")->text(), QStringLiteral("Bits per pixel: Unknown"));
        QVERIFY(!registry.isModified());
        QFile hive(hivePath);
        QVERIFY(hive.open(QIODevice::ReadOnly));
        // The hive is compared byte for byte with what was written.
        QCOMPARE(hive.readAll(), system);
    }
};

KX_TEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
