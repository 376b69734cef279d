// Hive files in Wine's format and the registry API over them.

#include "HiveFile.h"
#include "LiveKeys.h"
#include "Registry.h"
#include "TestEnvironment.h"
#include "WineServer.h"
#include "WineShortName.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

using namespace kx::platform;

namespace {

// FILETIME counts 100-nanosecond ticks from 1601-01-01 UTC, and this is its count at 1970-01-01
// UTC. Subtracting it and dividing by 10000 gives milliseconds since the Unix epoch, as the #time
// check in keysInRegistryOrder does.
constexpr qint64 kFiletimeOfUnixEpoch = 116444736000000000LL;

// With an empty name this gives the data folder itself, ending in a slash, which savedFuzzInputs
// walks as a whole.
QString dataFile(const QString &name)
{
    return qEnvironmentVariable("KX_SOURCE_DIR") + "/tests/data/hive/" + name;
}

// A file that can't be opened reads as an empty array, so callers that need content check for
// emptiness rather than for failure.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Parent folders are made first, so a path inside a new folder works. Truncate replaces any old
// content. The QVERIFY checks record a failure and return from this helper only, not from the
// calling test.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// String data as Windows stores it: UTF-16LE with a terminating NUL.
QByteArray utf16z(const QString &text)
{
    // Each code unit becomes two bytes in host order, which is little-endian on the usual hosts.
    // So "ab" gives 61 00 62 00 and then 00 00, six bytes in all.
    return QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2) + QByteArray(2, '\0');
}

// The text without the time stamps of section lines and without #time lines, which a
// change rewrites.
QByteArray withoutTimes(QByteArray text)
{
    // Latin-1 maps each byte to one character and back again, so bytes above 0x7f and NULs survive
    // the regex pass unchanged.
    QString plain = QString::fromLatin1(text);
    // A section line such as "[Kinds] 1797151134" becomes "[Kinds] T", so two texts differing only
    // in stamps compare equal.
    plain.replace(QRegularExpression(QStringLiteral("\\] \\d+\n")), QStringLiteral("] T\n"));
    // Multiline mode lets ^ match at each line start, and the optional \r removes CRLF #time lines
    // whole.
    plain.replace(QRegularExpression(QStringLiteral("(?m)^#time=[0-9a-f]+\r?\n")), QString());
    return plain.toLatin1();
}

// True when every line of original appears in output, in the same order.
bool keepsAllLines(const QByteArray &original, const QByteArray &output)
{
    // The match is greedy and in order: each wanted line is searched for from just past the
    // previous match. A line that appears twice in original therefore needs two matching lines in
    // output.
    const QList<QByteArray> wanted = original.split('\n');
    const QList<QByteArray> lines = output.split('\n');
    qsizetype at = 0;
    for (const QByteArray &line : wanted) {
        while (at < lines.size() && lines[at] != line)
            ++at;
        if (at == lines.size())
            return false;
        ++at;
    }
    return true;
}

// Visits in pre-order, a key before its children. The visitor is passed by value at each level, so
// tests capture by reference to share state.
template <typename Visit>
void forEachKey(HiveKey *key, Visit visit)
{
    visit(key);
    for (HiveKey *child : key->children)
        forEachKey(child, visit);
}

// A folder of hives for one test: the fixture as user.reg.
QString hiveFolderWithFixture()
{
    // The static counter gives every call its own folder (hives-1, hives-2, ...), so tests never
    // see one another's saved hives.
    static int count = 0;
    const QString folder = kx::test::TestEnvironment::current().makeFolder(
        QStringLiteral("hives-%1").arg(++count));
    QFile::copy(dataFile(QStringLiteral("wine-style.reg")), folder + "/user.reg");
    // This sets the copy's mode to owner read and write whatever the source's mode is. Saves can
    // then replace it, and mode checks start from a known value.
    QFile::setPermissions(folder + "/user.reg", QFile::ReadOwner | QFile::WriteOwner);
    return folder;
}

// Holds a write lock on the lock file the way a running wineserver does.
class FakeWineServer
{
public:
    // Puts a file named wineserver into the prefix and makes the lock file in the folder that
    // WineServer::serverFolderName derives from the prefix, under TMPDIR/wine-kxtest. The lock
    // file only exists after construction; nothing is locked until lock() is called. If open
    // fails, m_fd stays -1 and lock() returns false.
    explicit FakeWineServer(const QString &prefix)
    {
        writeFile(prefix + "/wineserver", "wine-kxtest\n");
        const QString folder = qEnvironmentVariable("TMPDIR") + "/wine-kxtest/" + WineServer::serverFolderName(prefix);
        QDir().mkpath(folder);
        m_fd = ::open(QFile::encodeName(folder + "/lock").constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    }
    ~FakeWineServer() { release(); }
    // True when the lock is held. An open-file-description lock conflicts with the
    // POSIX lock test even inside this one process.
    bool lock()
    {
        // The lock covers one byte at offset 0. F_OFD_SETLK does not wait: it fails at once if a
        // conflicting lock is held.
        struct flock lock = {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        lock.l_len = 1;
        return m_fd >= 0 && ::fcntl(m_fd, F_OFD_SETLK, &lock) == 0;
    }
    // Closing the descriptor drops the open-file-description lock. Resetting m_fd to -1 makes a
    // second call, and the destructor after it, do nothing.
    void release()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd = -1;
};

} // namespace

// Each private slot is one QTest case. A slot ending in _data supplies the rows that the slot of
// the same name without the suffix reads through QFETCH.
class TestRegistry : public QObject
{
    Q_OBJECT

private slots:
    // Calling items on every key before serializing shows that reading values alone changes no
    // byte of the output. saveAs then shows the same holds on disk.
    void fixtureRoundTripsByteForByte()
    {
        const QByteArray original = readFile(dataFile(QStringLiteral("wine-style.reg")));
        QVERIFY(!original.isEmpty());
        HiveFile hive(dataFile(QStringLiteral("wine-style.reg")));
        QVERIFY(hive.load());
        forEachKey(hive.root(), [&](HiveKey *key) { hive.items(key); });
        QCOMPARE(hive.serialize(), original);

        const QString copy = kx::test::TestEnvironment::current().root() + "/copy.reg";
        QString error;
        QVERIFY2(hive.saveAs(copy, &error), qPrintable(error));
        QCOMPARE(readFile(copy), original);
    }

    // The rows follow the values of the fixture's Kinds key, in the file's order. Each row gives
    // the stored type and bytes and what the typed readers are expected to return.
    void valueKinds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<quint32>("type");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("text");      // what readString gives; null: it fails
        QTest::addColumn<qint64>("number");     // what readDword gives; -1: it fails

        // A null QString marks rows where readString must fail; an empty but non-null text would
        // mean success.
        const QString noText;
        // The null name is the key's default value, which the file writes as @.
        QTest::newRow("default value") << QString() << RegType::String << utf16z("default text")
                                       << QStringLiteral("default text") << -1LL;
        QByteArray bytes;
        // 48 bytes, from 0x00 to 0x2f, are more than fit on one hex line, so the file holds this
        // value over continuation lines.
        for (int i = 0; i < 48; ++i)
            bytes += char(i);
        QTest::newRow("binary, wrapped") << "Binary" << RegType::Binary << bytes << noText << -1LL;
        // The literal is split after \x1b and after \x01 because C++ hex escapes are greedy.
        // Without the splits, the following C and 7 would be read as more hex digits.
        const QString control = QStringLiteral("A\aB\x1b" "C\x01" "7");
        QTest::newRow("control escapes") << "Ctrl" << RegType::String << utf16z(control) << control << -1LL;
        // DWORD bytes are little-endian: 80 02 00 00 is 0x00000280, that is 640.
        QTest::newRow("dword") << "Dword" << RegType::Dword << QByteArray::fromHex("80020000") << noText << 0x280LL;
        QTest::newRow("empty none") << "Empty" << RegType::None << QByteArray() << noText << -1LL;
        QTest::newRow("expandable string") << "Expand" << RegType::ExpandString
                                           << utf16z(QStringLiteral("%USERPROFILE%\\gone2.txt"))
                                           << QStringLiteral("%USERPROFILE%\\gone2.txt") << -1LL;
        QTest::newRow("non-ASCII name") << QStringLiteral("Gr\u00fc\u00dfe") << RegType::String
                                        << utf16z(QStringLiteral("Stra\u00dfe")) << QStringLiteral("Stra\u00dfe")
                                        << -1LL;
        // Three NUL-terminated strings, with the extra NUL from utf16z ending the list. readString
        // refuses it because the type is MultiString.
        const QString multi = QStringLiteral("C:\\TestApp\\lib\\keep.dll") + QChar(0)
                              + QStringLiteral("C:\\TestApp\\lib\\gone.dll") + QChar(0) + QStringLiteral("plain text")
                              + QChar(0);
        QTest::newRow("multi-string") << "Multi" << RegType::MultiString << utf16z(multi) << noText << -1LL;
        QTest::newRow("quotes and brackets") << "Name with \"quotes\" and [brackets]" << RegType::String
                                             << utf16z(QStringLiteral("x\"y\\z")) << QStringLiteral("x\"y\\z") << -1LL;
        QTest::newRow("newlines") << "Newline" << RegType::String << utf16z(QStringLiteral("Line1\nLine2\r\nLine3"))
                                  << QStringLiteral("Line1\nLine2\r\nLine3") << -1LL;
        QTest::newRow("none with data") << "NoneT" << RegType::None << QByteArray(2, '\0') << noText << -1LL;
        // Three bytes hold one whole code unit, 41 00, which gives "A". The odd last byte B
        // contributes nothing to the text.
        QTest::newRow("odd-length string") << "OddString" << RegType::String << QByteArray("A\0B", 3)
                                           << QStringLiteral("A") << -1LL;
        // Eight bytes, little-endian 0x123456789abcdef0. readDword fails because the type is
        // Qword.
        QTest::newRow("qword") << "Q" << RegType::Qword << QByteArray::fromHex("f0debc9a78563412") << noText << -1LL;
        // The type says DWORD, but only 2 bytes are stored, so readDword fails on length.
        QTest::newRow("dword of 2 bytes") << "ShortDword" << RegType::Dword << QByteArray::fromHex("0102") << noText
                                          << -1LL;
        QTest::newRow("string") << "String" << RegType::String << utf16z(QStringLiteral("C:\\users\\Public\\gone.txt"))
                                << QStringLiteral("C:\\users\\Public\\gone.txt") << -1LL;
        const QString tabs = QStringLiteral("a\tb\vc\fd\be\rf");
        QTest::newRow("other control letters") << "Tabs" << RegType::String << utf16z(tabs) << tabs << -1LL;
        // U+1F600 lies outside the BMP and is stored as a surrogate pair, two code units.
        const QString unicode = QStringLiteral("M\u00fcller \u00e91 and \u00f1A \U0001F600 \u20ac");
        QTest::newRow("unicode and surrogates") << "unicode" << RegType::String << utf16z(unicode) << unicode << -1LL;
    }

    void valueKinds()
    {
        QFETCH(QString, name);
        QFETCH(quint32, type);
        QFETCH(QByteArray, data);
        QFETCH(QString, text);
        QFETCH(qint64, number);

        // Leading backslash and case differ from the stored "Software\Kestrix Test\Kinds". The
        // open must still succeed, so paths are matched case-insensitively and a leading separator
        // is ignored.
        Registry registry(RegistryLocation{hiveFolderWithFixture(), false}, false);
        const RegistryKey key = registry.openKey(RegistryRoot::CurrentUser, QStringLiteral("\\software\\KESTRIX TEST\\Kinds"));
        QVERIFY2(key.isValid(), qPrintable(registry.lastError()));
        QCOMPARE(key.valueType(name), std::optional<quint32>(type));
        quint32 readType = 0;
        // readData returns the raw bytes and writes the stored type through the pointer, whatever
        // the type is.
        QCOMPARE(key.readData(name, &readType), std::optional<QByteArray>(data));
        QCOMPARE(readType, type);

        const std::optional<QString> readText = key.readString(name);
        QCOMPARE(readText.has_value(), !text.isNull());
        if (readText)
            QCOMPARE(*readText, text);
        else
            QVERIFY(key.lastError().contains(QStringLiteral("not a string")));
        const std::optional<quint32> readNumber = key.readDword(name);
        QCOMPARE(readNumber.has_value(), number >= 0);
        if (readNumber)
            QCOMPARE(qint64(*readNumber), number);
        else
            QVERIFY(key.lastError().contains(QStringLiteral("not a DWORD")));
    }

    // The order is the file's own. In the fixture, names are sorted case-insensitively, with the
    // default value first.
    void listingGivesValuesInFileOrderWithKinds()
    {
        Registry registry(RegistryLocation{hiveFolderWithFixture(), false}, false);
        const RegistryKey key = registry.openKey(RegistryRoot::CurrentUser, QStringLiteral("Software\\Kestrix Test\\Kinds"));
        const QList<RegistryValueInfo> values = key.values();
        // 17 matches the rows of valueKinds_data. By that order, index 3 is Dword, 5 Expand and 14
        // String. So a DWORD lists as kind Other, not a kind of its own.
        QCOMPARE(values.size(), 17);
        QCOMPARE(values.first().name, QString());
        QCOMPARE(values.at(1).name, QStringLiteral("Binary"));
        // The row named "unicode" is found by readString, yet the listing gives "Unicode": lookup
        // ignores case, and the listing keeps the stored spelling.
        QCOMPARE(values.last().name, QStringLiteral("Unicode"));
        QCOMPARE(values.at(5).kind(), RegistryValueKind::ExpandString);
        QCOMPARE(values.at(14).kind(), RegistryValueKind::String);
        QCOMPARE(values.at(3).kind(), RegistryValueKind::Other);
        QVERIFY(!key.valueExists(QStringLiteral("Missing")));
        QVERIFY(!key.readString(QStringLiteral("Missing")));
        QVERIFY(key.lastError().contains(QStringLiteral("does not exist")));
    }

    // Every value written anew in our own style gives Wine's text again.
    void writerMatchesWinesText()
    {
        const QByteArray original = readFile(dataFile(QStringLiteral("wine-style.reg")));
        HiveFile hive(dataFile(QStringLiteral("wine-style.reg")));
        QVERIFY(hive.load());
        forEachKey(hive.root(), [&](HiveKey *key) {
            const std::vector<HiveItem> items = hive.items(key);
            for (const HiveItem &item : items) {
                if (item.kind == HiveItem::Value)
                    hive.setValue(key, item.name, item.type, item.data);
            }
        });
        const QByteArray rewritten = hive.serialize();
        // The rewrite changes the key times, which is why the raw texts differ before the stamps
        // are removed.
        QVERIFY(rewritten != original);
        QCOMPARE(withoutTimes(rewritten), withoutTimes(original));
    }

    void keysInRegistryOrder()
    {
        Registry registry(RegistryLocation{hiveFolderWithFixture(), false}, false);
        const RegistryKey test = registry.openKey(RegistryRoot::CurrentUser, QStringLiteral("Software\\Kestrix Test"));
        QVERIFY(test.isValid());
        // Subkeys sort case-insensitively by name: "Level [x] key" comes before "Link" since e
        // sorts before i. The Unicode name sorts last.
        QCOMPARE(test.subkeyNames(),
                 QStringList({"Device", "Empty", "Kinds", "Level [x] key", "Link", "Parent",
                              QStringLiteral("Unicode \u041a\u043b\u044e\u0447 \u00fc")}));
        QVERIFY(test.hasSubkeys());
        QCOMPARE(registry.openKey(RegistryRoot::CurrentUser, QString()).subkeyNames(),
                 QStringList({"Software", "Volatile Environment"}));

        // Parent is written only through its subkey; it exists all the same.
        const RegistryKey parent = test.openSubkey(QStringLiteral("parent"));
        QVERIFY(parent.isValid());
        QCOMPARE(parent.path(), QStringLiteral("Software\\Kestrix Test\\Parent"));
        QCOMPARE(parent.fullPath(), QStringLiteral("HKEY_CURRENT_USER\\Software\\Kestrix Test\\Parent"));
        QVERIFY(parent.values().isEmpty());
        QCOMPARE(parent.lastWriteTime(), QDateTime::fromSecsSinceEpoch(1797151134, Qt::UTC));
        const RegistryKey child = parent.openSubkey(QStringLiteral("Child"));
        QVERIFY(!child.hasSubkeys());
        QCOMPARE(child.readString(QStringLiteral("LEAF")), std::optional<QString>(QStringLiteral("x")));

        // The time of a key is its #time, to the millisecond.
        const RegistryKey kinds = test.openSubkey(QStringLiteral("Kinds"));
        // The fixture's #time for Kinds is a hex FILETIME. Subtracting the 1601-to-1970 offset and
        // dividing by 10000 turns it into milliseconds since 1970, so sub-second precision is
        // kept.
        QCOMPARE(kinds.lastWriteTime(),
                 QDateTime::fromMSecsSinceEpoch((0x1dd8add633c1896LL - kFiletimeOfUnixEpoch) / 10000, Qt::UTC));

        // Only ü and Ü differ from the stored name here, so case-insensitive matching must reach
        // beyond ASCII.
        const RegistryKey unicode = test.openSubkey(QStringLiteral("UNICODE \u041a\u043b\u044e\u0447 \u00dc"));
        QVERIFY2(unicode.isValid(), qPrintable(registry.lastError()));
        QVERIFY(!test.openSubkey(QStringLiteral("Nothing")).isValid());
        // A failed openSubkey reports through the registry's lastError.
        QVERIFY(registry.lastError().contains(QStringLiteral("does not exist")));
    }

    void usersRootShowsBothUsers()
    {
        Registry registry(RegistryLocation{hiveFolderWithFixture(), false}, false);
        // "\\" alone opens the root of Users, whose children are .Default and the current user's
        // SID.
        const RegistryKey users = registry.openKey(RegistryRoot::Users, QStringLiteral("\\"));
        QCOMPARE(users.subkeyNames(), QStringList({".Default", Registry::currentUserSid}));
        const RegistryKey viaUsers = users.openSubkey(QStringLiteral("S-1-5-21-0-0-0-1000\\Software\\Kestrix Test"));
        QCOMPARE(viaUsers.path(), QStringLiteral("S-1-5-21-0-0-0-1000\\Software\\Kestrix Test"));
        // A key reached through the SID under Users and the same key under CurrentUser are one
        // key.
        QVERIFY(viaUsers.isSameKey(registry.openKey(RegistryRoot::CurrentUser, QStringLiteral("Software\\Kestrix Test"))));
        // The true argument asks to create the key. Even so, a user other than .Default and the
        // current SID can't be opened.
        QVERIFY(!users.openSubkey(QStringLiteral("Someone"), true).isValid());

        RegistryKey defaults = registry.openKey(RegistryRoot::Users, QStringLiteral(".Default\\Control Panel"), true);
        QVERIFY(defaults.writeString(QStringLiteral("Beep"), QStringLiteral("yes")));
        // .Default lives in its own hive file. hiveFilePath(RegistryRoot::Users) names it, and its
        // header says its keys are relative to REGISTRY\User\.Default.
        QVERIFY2(registry.save(), qPrintable(registry.lastError()));
        const QByteArray userDefault = readFile(registry.hiveFilePath(RegistryRoot::Users));
        QVERIFY(userDefault.startsWith("WINE REGISTRY Version 2\n;; All keys relative to REGISTRY\\\\User\\\\.Default\n"));
        // Section paths in that file leave out the .Default prefix.
        QVERIFY(userDefault.contains("\n[Control Panel] "));
    }

    void changesGoToTheirSortedPlace()
    {
        const QString folder = hiveFolderWithFixture();
        const QByteArray original = readFile(folder + "/user.reg");
        {
            Registry registry(RegistryLocation{folder, false}, false);
            RegistryKey kinds = registry.openKey(RegistryRoot::CurrentUser, QStringLiteral("Software\\Kestrix Test\\Kinds"));
            QVERIFY(kinds.writeString(QStringLiteral("Middle"), QStringLiteral("m\u00e9")));
            QVERIFY(kinds.writeDword(QStringLiteral("aaa"), 7));
            // "string" differs in case from the stored "String", so this replaces that value in
            // place with type ExpandString. The old String line is therefore excluded from the
            // line check below.
            QVERIFY(kinds.writeString(QStringLiteral("string"), QStringLiteral("%TEMP%"), RegType::ExpandString));
            RegistryKey fresh = registry.openKey(RegistryRoot::CurrentUser, QStringLiteral("Software\\Kestrix Test\\Fresh"), true);
            QVERIFY(fresh.isValid());
            QVERIFY(fresh.writeString(QStringLiteral("v"), QStringLiteral("1")));
            RegistryKey first = registry.openKey(RegistryRoot::CurrentUser, QStringLiteral("Software\\Aardvark\\Deep"), true);
            // The null name writes the new key's default value.
            QVERIFY(first.writeString(QString(), QStringLiteral("d")));
            QVERIFY(registry.isModified());
            QVERIFY2(registry.save(), qPrintable(registry.lastError()));
            QVERIFY(!registry.isModified());
        }
        const QByteArray saved = readFile(folder + "/user.reg");
        const auto at = [&saved](const char *text) { return saved.indexOf(text); };
        QVERIFY(at("\n[Software\\\\Aardvark\\\\Deep] ") > 0);
        QVERIFY(at("[Software\\\\Aardvark]") < 0); // implicit parents are not written
        // Sections are placed in sorted order among the existing ones: Aardvark before everything
        // under Kestrix Test, and Fresh between Empty and Kinds.
        QVERIFY(at("[Software\\\\Aardvark\\\\Deep]") < at("[Software\\\\Kestrix Test\\\\Device]"));
        QVERIFY(at("[Software\\\\Kestrix Test\\\\Empty]") < at("[Software\\\\Kestrix Test\\\\Fresh]"));
        QVERIFY(at("[Software\\\\Kestrix Test\\\\Fresh]") < at("[Software\\\\Kestrix Test\\\\Kinds]"));
        // New values take their sorted place too: aaa goes after the default value and before
        // Binary.
        QVERIFY(at("@=\"default text\"\n\"aaa\"=dword:00000007\n\"Binary\"=hex:") > 0);
        // Non-ASCII characters are written as \x escapes. The expected bytes show ü as \xfc but ß
        // as \x00df, since ß is followed by e, a hex digit that a short escape would absorb.
        QVERIFY(at("\"Gr\\xfc\\x00dfe\"=\"Stra\\x00dfe\"\n\"Middle\"=\"m\\xe9\"\n\"Multi\"=") > 0);
        // A string stored with type ExpandString is written in the str(2): form.
        QVERIFY(at("\"String\"=str(2):\"%TEMP%\"\n") > 0);
        // Keys that were not changed keep their text, time stamps included.
        for (const char *section : {"[Software\\\\Kestrix Test\\\\Link]", "[Volatile Environment]",
                                    "[Software\\\\Kestrix Test\\\\Level \\[x\\] key]"}) {
            // Each section is checked from its header up to the next blank line, or to the end of
            // the file when it is the last section.
            const qsizetype start = original.indexOf(section);
            const qsizetype end = original.indexOf("\n\n", start);
            QVERIFY(saved.contains(original.mid(start, (end < 0 ? original.size() : end) - start)));
        }
        // Apart from the replaced String line, every original line survives in order; the writer
        // only inserts lines.
        QVERIFY(keepsAllLines(withoutTimes(original).replace("\"String\"=\"C:\\\\users\\\\Public\\\\gone.txt\"\n", ""),
                              withoutTimes(saved)));

        Registry again(RegistryLocation{folder, false}, false);
        const RegistryKey kinds = again.openKey(RegistryRoot::CurrentUser, QStringLiteral("Software\\Kestrix Test\\Kinds"));
        // Value names are matched case-insensitively after the reload as well.
        QCOMPARE(kinds.readString(QStringLiteral("middle")), std::optional<QString>(QStringLiteral("m\u00e9")));
        QCOMPARE(kinds.readDword(QStringLiteral("AAA")), std::optional<quint32>(7));
        QCOMPARE(kinds.valueType(QStringLiteral("String")), std::optional<quint32>(RegType::ExpandString));
        // Kinds was changed, so its time is now the save's time, not the fixture's.
        QVERIFY(kinds.lastWriteTime().secsTo(QDateTime::currentDateTimeUtc()) < 3600);
    }

    void deletingTheLastValue()
    {
        const QString folder = hiveFolderWithFixture();
        Registry registry(RegistryLocation{folder, false}, false);
        RegistryKey child = registry.openKey(RegistryRoot::CurrentUser, QStringLiteral("Software\\Kestrix Test\\Parent\\Child"));
        QVERIFY(child.deleteValue(QStringLiteral("leaf")));
        // A second delete of the same name returns false, since the value is already gone.
        QVERIFY(!child.deleteValue(QStringLiteral("leaf")));
        QVERIFY(!child.valueExists(QStringLiteral("Leaf")));
        // A key with values and subkeys loses its section with its last value.
        RegistryKey level = registry.openKey(RegistryRoot::CurrentUser, QStringLiteral("Software\\Kestrix Test\\Level [x] key"));
        // Creating Sub with a value gives Level a subkey, so removing Level's value afterwards
        // tests a key that has values and subkeys.
        QVERIFY(level.openSubkey(QStringLiteral("Sub"), true).writeDword(QStringLiteral("n"), 1));
        QVERIFY(level.deleteValue(QStringLiteral("Deeper")));
        QVERIFY(registry.save());

        const QByteArray saved = readFile(folder + "/user.reg");
        const qsizetype childAt = saved.indexOf("[Software\\\\Kestrix Test\\\\Parent\\\\Child] ");
        QVERIFY(childAt > 0);
        // Child has no subkeys and keeps its section even with no values left: the section line,
        // the #time line, and then a blank line.
        QVERIFY(saved.mid(childAt).split('\n').at(2).isEmpty()); // section line, #time, then the blank line
        QVERIFY(!saved.contains("Deeper"));
        // Level's own section is gone, but Sub's section below it remains.
        QVERIFY(!saved.contains("[Software\\\\Kestrix Test\\\\Level \\[x\\] key] "));
        QVERIFY(saved.contains("[Software\\\\Kestrix Test\\\\Level \\[x\\] key\\\\Sub] "));
        // Removing sections must not leave a trailing blank line at the end of the file.
        QVERIFY(!saved.endsWith("\n\n"));
    }

    void programHivesKeepSettings()
    {
        const QString folder = kx::test::TestEnvironment::current().configHome() + "/kestrix99";
        // The program's settings folder lies under the environment's config home.
        QCOMPARE(RegistryLocation::program().folder, folder);
        {
            Registry registry(RegistryLocation::program());
            // Path with both a leading and a trailing backslash; neither becomes part of the key
            // name.
            RegistryKey duplicates = registry.openKey(RegistryRoot::CurrentUser,
                                                      QStringLiteral("\\Software\\Norvale\\Kestrix 99\\Duplicates\\"), true);
            QVERIFY(duplicates.isValid());
            QVERIFY(duplicates.writeDword(QStringLiteral("REQ.SameName"), 0));
            QVERIFY(duplicates.writeString(QStringLiteral("WTSF.Find"), QStringLiteral("*.*")));
            QVERIFY(registry.openKey(RegistryRoot::CurrentUser, QStringLiteral("Software\\Norvale\\Kestrix 99"))
                        .writeString(QStringLiteral("PosX"), QStringLiteral("10")));
            QVERIFY2(registry.save(), qPrintable(registry.lastError()));
        }
        const QByteArray saved = readFile(folder + "/user.reg");
        // A fresh user hive starts with the version line, the relative-to line naming the current
        // user's SID, and #arch=win64. The first section follows it directly, since no Software
        // section is written.
        QVERIFY(saved.startsWith("WINE REGISTRY Version 2\n;; All keys relative to "
                                 "REGISTRY\\\\User\\\\S-1-5-21-0-0-0-1000\n\n#arch=win64\n\n[Software\\\\Norvale\\\\Kestrix 99] "));
        QVERIFY(saved.contains("\"PosX\"=\"10\"\n\n[Software\\\\Norvale\\\\Kestrix 99\\\\Duplicates] "));
        QVERIFY(saved.contains("\"REQ.SameName\"=dword:00000000\n\"WTSF.Find\"=\"*.*\"\n"));
        QVERIFY(!saved.contains("[Software]"));
        // Nothing changed under LocalMachine, so no system hive is made.
        QVERIFY(!QFile::exists(folder + "/system.reg"));

        Registry registry(RegistryLocation::program());
        const RegistryKey duplicates = registry.openKey(RegistryRoot::CurrentUser,
                                                        QStringLiteral("Software\\Norvale\\Kestrix 99\\Duplicates"));
        QCOMPARE(duplicates.readDword(QStringLiteral("REQ.SameName")), std::optional<quint32>(0));
        // Typed reads fail when the type differs: a DWORD can't be read as a string, nor a string
        // as a DWORD.
        QVERIFY(!duplicates.readString(QStringLiteral("REQ.SameName")));
        QVERIFY(!duplicates.readDword(QStringLiteral("WTSF.Find")));
        QVERIFY(!registry.isModified());
        // A save with nothing modified succeeds, which the isModified check just before shows is
        // the case here.
        QVERIFY(registry.save());
    }

    void winePrefixDriveTypes()
    {
        Registry registry(RegistryLocation::cleanerTarget());
        QVERIFY(registry.location().winePrefix);
        const RegistryKey drives = registry.openKey(RegistryRoot::LocalMachine, QStringLiteral("Software\\Wine\\Drives"));
        QVERIFY2(drives.isValid(), qPrintable(registry.lastError()));
        QCOMPARE(drives.readString(QStringLiteral("C:")), std::optional<QString>(QStringLiteral("hd")));
        // An empty reason means writes are allowed: no wineserver holds the prefix's lock.
        QVERIFY(registry.writeBlockReason().isEmpty());
    }

    void runningWineServerRefusesWrites()
    {
        const QString prefix = kx::test::TestEnvironment::current().winePrefix();
        const QString systemReg = prefix + "/system.reg";
        // The system hive's bytes before the test, compared after the failed save.
        const QByteArray before = readFile(systemReg);
        FakeWineServer server(prefix);
        // find looks at the lock itself, not at whether the lock file exists.
        QVERIFY(!WineServer::find(prefix)); // a lock file nobody holds proves nothing

        // Once the lock is held, find reports the server, and its folder ends in the name derived
        // from the prefix.
        QVERIFY(server.lock());
        const std::optional<WineServerInfo> found = WineServer::find(prefix);
        QVERIFY(found);
        QVERIFY(found->serverFolder.endsWith(WineServer::serverFolderName(prefix)));

        Registry registry(RegistryLocation::wine(prefix));
        RegistryKey drives = registry.openKey(RegistryRoot::LocalMachine, QStringLiteral("Software\\Wine\\Drives"));
        QVERIFY(drives.isValid());
        // While a server runs, every change is refused, creation of keys included, and the message
        // names the wineserver.
        QVERIFY(!drives.deleteValue(QStringLiteral("c:")));
        QVERIFY2(registry.lastError().contains(QStringLiteral("wineserver")), qPrintable(registry.lastError()));
        QVERIFY(!drives.writeString(QStringLiteral("d:"), QStringLiteral("cdrom")));
        QVERIFY(!registry.openKey(RegistryRoot::LocalMachine, QStringLiteral("Software\\New"), true).isValid());
        // The refused changes left the in-memory registry untouched.
        QVERIFY(drives.valueExists(QStringLiteral("c:")));
        QVERIFY(!registry.isModified());

        // A server that starts between the change and the save.
        server.release();
        // With the lock released, the delete is allowed and kept only in memory until save.
        QVERIFY(drives.deleteValue(QStringLiteral("c:")));
        FakeWineServer laterServer(prefix);
        QVERIFY(laterServer.lock());
        // save checks for a server again: the change made before the server started must not reach
        // the file.
        QVERIFY(!registry.save());
        QVERIFY(registry.lastError().contains(QStringLiteral("wineserver")));
        QCOMPARE(readFile(systemReg), before);
        // The change stays pending after the refused save, so a later save can still write it.
        QVERIFY(registry.isModified());

        laterServer.release();
        QVERIFY2(registry.save(), qPrintable(registry.lastError()));
        QVERIFY(!readFile(systemReg).contains("\"c:\""));
        QVERIFY(readFile(systemReg).contains("[Software\\\\Wine\\\\Drives] "));
        kx::test::TestEnvironment::current().addDrive('C'); // writes the file as it was
    }

    void failedWriteKeepsTheOldFile()
    {
        const QString folder = hiveFolderWithFixture();
        const QByteArray original = readFile(folder + "/user.reg");
        Registry registry(RegistryLocation{folder, false}, false);
        RegistryKey key = registry.openKey(RegistryRoot::CurrentUser, QStringLiteral("Software\\Kestrix Test\\Kinds"));
        // 100000 bytes become about three times as many bytes of hex text, far past the 20000-byte
        // limit set below.
        QVERIFY(key.writeData(QStringLiteral("Big"), RegType::Binary, QByteArray(100000, 'x')));

        // The disk refuses more than 20000 bytes per file: the write fails midway.
        struct rlimit old;
        ::getrlimit(RLIMIT_FSIZE, &old);
        struct rlimit small = old;
        small.rlim_cur = 20000;
        // Writes past RLIMIT_FSIZE raise SIGXFSZ, whose default action ends the process. Ignoring
        // it makes the write fail with an error instead, and both the limit and the handler are
        // restored right after save.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &small);
        const bool saved = registry.save();
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);

        QVERIFY(!saved);
        // The failure message says the old file was kept.
        QVERIFY2(registry.lastError().contains(QStringLiteral("user.reg was not changed")), qPrintable(registry.lastError()));
        QCOMPARE(readFile(folder + "/user.reg"), original);
        // QDir::Hidden is needed to see dot-named temporaries. The list shows that the cut-short
        // save left none behind.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList({"user.reg"}));
        QVERIFY(registry.isModified());

        ::chmod(QFile::encodeName(folder + "/user.reg").constData(), 0640);
        QVERIFY2(registry.save(), qPrintable(registry.lastError()));
        // 78 is the hex code of 'x', so the big value is now on disk.
        QVERIFY(readFile(folder + "/user.reg").contains("\"Big\"=hex:78,78"));
        struct stat info;
        QCOMPARE(::stat(QFile::encodeName(folder + "/user.reg").constData(), &info), 0);
        // The replaced file keeps the mode of the one it replaced, 0640 here, not the 0600 the
        // fixture copy had.
        QCOMPARE(info.st_mode & 07777, mode_t(0640));
    }

    void fileChangedByAnotherWriterIsNotOverwritten()
    {
        const QString folder = hiveFolderWithFixture();
        Registry registry(RegistryLocation{folder, false}, false);
        RegistryKey key = registry.openKey(RegistryRoot::CurrentUser, QStringLiteral("Software\\Kestrix Test\\Kinds"));
        QVERIFY(key.writeString(QStringLiteral("Mine"), QStringLiteral("1")));
        // Another writer appends a section after this registry has loaded the file.
        const QByteArray theirs = readFile(folder + "/user.reg") + "\n[Theirs] 1\n";
        writeFile(folder + "/user.reg", theirs);
        // save sees that the file on disk no longer matches what was loaded and refuses rather
        // than drop the other writer's change.
        QVERIFY(!registry.save());
        QVERIFY(registry.lastError().contains(QStringLiteral("changed by another program")));
        QCOMPARE(readFile(folder + "/user.reg"), theirs);
    }

    // Leftovers of saves that were cut short: only the saved file's own, of processes
    // that are gone, and only files.
    void saveRemovesStaleTemporaries_data()
    {
        // Each entry is created beside user.reg before a save, and removed says whether that save
        // must delete it.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("isFolder");
        QTest::addColumn<bool>("removed");
        // No process id reaches pid_max; this test process and init run.
        const QString gone = QString::fromLatin1(readFile("/proc/sys/kernel/pid_max").trimmed());
        const QString running = QString::number(::getpid());
        // Temporaries are named .user.reg.tmp-<process id>-<attempt>. Any attempt number counts
        // once the process is gone.
        QTest::newRow("process gone") << ".user.reg.tmp-" + gone + "-1" << false << true;
        QTest::newRow("process gone, later attempt") << ".user.reg.tmp-" + gone + "-27" << false << true;
        QTest::newRow("process running") << ".user.reg.tmp-" + running + "-1" << false << false;
        QTest::newRow("init running") << QStringLiteral(".user.reg.tmp-1-1") << false << false;
        // A temporary of system.reg is left alone when user.reg is saved.
        QTest::newRow("another file's") << ".system.reg.tmp-" + gone + "-1" << false << false;
        QTest::newRow("longer name") << ".user.reg.bak.tmp-" + gone + "-1" << false << false;
        QTest::newRow("no attempt number") << ".user.reg.tmp-" + gone << false << false;
        QTest::newRow("not a number") << ".user.reg.tmp-" + gone + "-1x" << false << false;
        // A folder with the right name is kept with its content, since only files are removed.
        QTest::newRow("a folder") << ".user.reg.tmp-" + gone + "-2" << true << false;
    }

    void saveRemovesStaleTemporaries()
    {
        QFETCH(QString, entry);
        QFETCH(bool, isFolder);
        QFETCH(bool, removed);
        const QString folder = hiveFolderWithFixture();
        const QString leftover = folder + '/' + entry;
        if (isFolder)
            QVERIFY(QDir().mkpath(leftover + "/inside"));
        else
            writeFile(leftover, "WINE REGISTRY Version 2\n[Half");

        Registry registry(RegistryLocation{folder, false}, false);
        RegistryKey key = registry.openKey(RegistryRoot::CurrentUser, QStringLiteral("Software\\Kestrix Test\\Kinds"));
        QVERIFY(key.writeString(QStringLiteral("Mine"), QStringLiteral("1")));
        QVERIFY2(registry.save(), qPrintable(registry.lastError()));

        // The save itself must succeed either way; only the leftover's fate differs between rows.
        QCOMPARE(QFileInfo::exists(leftover), !removed);
        if (isFolder)
            QVERIFY(QFileInfo::exists(leftover + "/inside"));
        QVERIFY(readFile(folder + "/user.reg").contains("\"Mine\"=\"1\""));
    }

    void badInput_data()
    {
        // Each row is appended to a valid hive, which must load and round-trip byte for byte
        // despite the tail.
        QTest::addColumn<QByteArray>("bad");
        QTest::newRow("truncated in hex continuation") << QByteArray("[Cut] 1\n\"v\"=hex:00,01,\\\n  02,0");
        QTest::newRow("truncated in a string") << QByteArray("[Cut] 1\n\"v\"=\"abc");
        QTest::newRow("truncated in the section line") << QByteArray("[Cut\\\\Ke");
        QTest::newRow("unknown value syntax") << QByteArray("[K] 1\n\"Bad\"=bogus:1\n\"w\"=dword:xyz\n\"h\"=hex:0g\n");
        QTest::newRow("broken escapes") << QByteArray("[K] 1\n\"e\"=\"abc\\\n\"x\"=\"\\xZZ \\777 \\q\"\n\"\\\n");
        // A string line of 3 MiB, then 1 MiB of text with no newline at all.
        QTest::newRow("megabyte line") << "[K] 1\n\"big\"=\"" + QByteArray(3 << 20, 'a') + "\"\n" + QByteArray(1 << 20, 'b');
        QTest::newRow("invalid UTF-8") << QByteArray("[K\xff\xfe] 1\n\"n\xc3\"=\"\xc3\x28 ok \xe2\x82\"\n");
        QTest::newRow("CRLF lines") << QByteArray("[K] 1\r\n#time=1dd8add62d73616\r\n\"v\"=\"1\"\r\n\r\n");
        QTest::newRow("comments and unknown lines") << QByteArray("[K] 1\n;comment\n#class=\"c\"\ngarbage\n#other\n\"v\"=\"1\"\n");
        QTest::newRow("section without time") << QByteArray("[K]\n\"v\"=\"1\"\n");
        QTest::newRow("section line without bracket") << QByteArray("[K\\\\L 12\n\"v\"=\"1\"\n");
        QTest::newRow("repeated section") << QByteArray("[K] 1\n\"v\"=\"1\"\n\n[L] 1\n\n[k] 2\n\"v\"=\"2\"\n\"w\"=\"3\"\n");
        QTest::newRow("no newline at the end") << QByteArray("[K] 1\n\"v\"=\"1\"");
        QTest::newRow("blank lines and blanks") << QByteArray("  [K] 1\n  \"v\" = \"1\"\n\n\n\n \t\n");
        // The explicit length keeps the embedded NUL bytes that would otherwise end the literal.
        QTest::newRow("NUL bytes") << QByteArray("[K] 1\n\"v\"=\"a\0b\"\n\0\0\n", 18);
        // In the file this is "[\\\\]", a section whose path is made of empty key names, and then
        // "[]", the root itself, given a default value.
        QTest::newRow("empty key names") << QByteArray("[\\\\\\\\] 1\n\"v\"=\"1\"\n[] 5\n@=\"root\"\n");
    }

    void badInput()
    {
        QFETCH(QByteArray, bad);
        const QByteArray good = "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win64\n\n"
                                "[Good] 1797151134\n\"ok\"=\"yes\"\n\n";
        const QByteArray text = good + bad;
        // An empty path is fine here: loadBytes parses the text in memory and nothing is saved.
        HiveFile hive(QString{});
        QVERIFY(hive.loadBytes(text));
        // The bad tail does not make the hive read-only, since its header is valid.
        QVERIFY(hive.isWritable());
        // Reading items and times of every key must leave serialize byte-identical to the input,
        // whatever the tail held.
        forEachKey(hive.root(), [&](HiveKey *key) { hive.items(key); hive.lastWriteTime(key); });
        QCOMPARE(hive.serialize(), text);
        HiveKey *goodKey = HiveFile::findChild(hive.root(), u"Good");
        QVERIFY(goodKey);
        QVERIFY(hive.findValue(goodKey, QStringLiteral("ok")));

        // A change elsewhere keeps every line that was in the file.
        hive.setValue(goodKey, QStringLiteral("more"), RegType::Dword, QByteArray(4, '\1'));
        HiveKey *added = hive.findOrCreateChild(hive.root(), QStringLiteral("Zz"));
        hive.setValue(added, QStringLiteral("n"), RegType::String, utf16z(QStringLiteral("new")));
        const QByteArray changed = hive.serialize();
        // After edits elsewhere, every input line, bad ones included, is still present and in
        // order.
        QVERIFY(keepsAllLines(withoutTimes(text), withoutTimes(changed)));
        QVERIFY(changed.contains("\"more\"=dword:01010101\n"));
        QVERIFY(changed.contains("\n[Zz] "));

        // The edited text must load again and serialize to itself, so the writer adds nothing the
        // parser can't take back.
        HiveFile reloaded(QString{});
        QVERIFY(reloaded.loadBytes(changed));
        QCOMPARE(reloaded.serialize(), changed);
    }

    void malformedValuesStayAsTheyWere()
    {
        HiveFile hive(QString{});
        QVERIFY(hive.loadBytes("WINE REGISTRY Version 2\n\n[K] 1\n\"Bad\"=bogus:1\n\"ok\"=\"1\"\n"));
        HiveKey *key = HiveFile::findChild(hive.root(), u"K");
        // "bad" finds "Bad"; a value of unknown syntax still loads, with type None.
        const HiveItem *bad = hive.findValue(key, QStringLiteral("bad"));
        QVERIFY(bad);
        QCOMPARE(bad->type, RegType::None);
        hive.setValue(key, QStringLiteral("ok"), RegType::String, utf16z(QStringLiteral("2")));
        // The bogus line is written back as it was, while the changed ok line is replaced in its
        // place.
        QVERIFY(hive.serialize().contains("\n\"Bad\"=bogus:1\n\"ok\"=\"2\"\n"));
    }

    void notARegistryFile_data()
    {
        QTest::addColumn<QByteArray>("text");
        // A REGEDIT4 export, not a Wine hive.
        QTest::newRow("other format") << QByteArray("REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software]\r\n");
        // The header counts only on the first line; a blank line before it makes the file foreign.
        QTest::newRow("header after a blank line") << QByteArray("\nWINE REGISTRY Version 2\n");
        // A UTF-8 byte order mark before the header is not accepted either.
        QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbfWINE REGISTRY Version 2\n");
        QTest::newRow("older version") << QByteArray("WINE REGISTRY Version 1\n[K] 1\n");
        // Explicit length keeps the NUL bytes in the data.
        QTest::newRow("binary") << QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0", 10);
    }

    void notARegistryFile()
    {
        QFETCH(QByteArray, text);
        // The data tag names the folder, so each row gets its own file.
        const QString folder = kx::test::TestEnvironment::current().makeFolder(
            QStringLiteral("bad-header-%1").arg(QTest::currentDataTag()));
        writeFile(folder + "/user.reg", text);
        Registry registry(RegistryLocation{folder, false}, false);
        RegistryKey root = registry.openKey(RegistryRoot::CurrentUser, QString());
        // A foreign file gives an empty, read-only root: opening it works, but creating keys and
        // writing values fail with "is not a registry file".
        QVERIFY(root.isValid());
        QVERIFY(!root.hasSubkeys());
        QVERIFY(!root.openSubkey(QStringLiteral("Software"), true).isValid());
        QVERIFY2(registry.lastError().contains(QStringLiteral("is not a registry file")), qPrintable(registry.lastError()));
        QVERIFY(!root.writeString(QStringLiteral("v"), QStringLiteral("x")));
        // Nothing was changed, so save succeeds and leaves the foreign file byte for byte as it
        // was.
        QVERIFY(registry.save());
        QCOMPARE(readFile(folder + "/user.reg"), text);
    }

    // Inputs the parser fuzzer found or started from: none may crash or lose bytes.
    void savedFuzzInputs()
    {
        // Every file under the hive data folder is tried, the round-trip fixture included.
        QDirIterator files(dataFile(QString()), QDir::Files, QDirIterator::Subdirectories);
        int count = 0;
        while (files.hasNext()) {
            const QByteArray text = readFile(files.next());
            HiveFile hive(QString{});
            // Files that don't load are skipped. The count below requires that at least one did
            // load.
            if (!hive.loadBytes(text))
                continue;
            forEachKey(hive.root(), [&](HiveKey *key) { hive.items(key); hive.lastWriteTime(key); });
            QCOMPARE(hive.serialize(), text);
            // A value added to the first key, and a new key below it, read back after a reload.
            HiveKey *first = hive.root()->children.empty() ? hive.root() : hive.root()->children.front();
            hive.setValue(first, QStringLiteral("Fuzz"), RegType::Dword, QByteArray(4, '\1'));
            // A key name with brackets checks that the section line escapes them and that they
            // read back; its default value is 40 binary bytes.
            hive.setValue(hive.findOrCreateChild(first, QStringLiteral("New [k]")), QString(), RegType::Binary,
                          QByteArray(40, 'x'));
            const QByteArray changed = hive.serialize();
            QVERIFY(keepsAllLines(withoutTimes(text), withoutTimes(changed)));
            HiveFile reloaded(QString{});
            QVERIFY(reloaded.loadBytes(changed));
            // The new hive has its own key objects, so the first key is found again by name, or is
            // the root again.
            HiveKey *firstAgain = first == hive.root() ? reloaded.root() : HiveFile::findChild(reloaded.root(), first->name);
            QVERIFY(firstAgain);
            const HiveItem *value = reloaded.findValue(firstAgain, QStringLiteral("Fuzz"));
            QVERIFY(value);
            QCOMPARE(value->data, QByteArray(4, '\1'));
            HiveKey *added = HiveFile::findChild(firstAgain, u"New [k]");
            QVERIFY(added);
            QVERIFY(reloaded.findValue(added, QString()));
            ++count;
        }
        QVERIFY(count >= 1);
    }

    void liveKeysShowTheSystem()
    {
        const QString folder = kx::test::TestEnvironment::current().makeFolder(QStringLiteral("live"));
        writeFile(folder + "/system.reg", "WINE REGISTRY Version 2\n;; All keys relative to REGISTRY\\\\Machine\n\n"
                                          "#arch=win64\n\n[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion] 1\n"
                                          "\"ProductName\"=\"From the file\"\n");
        // Unlike the tests above, this registry is built without the second argument, and live
        // values appear in it beside the file's.
        Registry registry(RegistryLocation{folder, false});
        RegistryKey version = registry.openKey(RegistryRoot::LocalMachine,
                                               QStringLiteral("\\Software\\Microsoft\\Windows\\CurrentVersion\\"));
        // Where the file has a value, that value is returned, not a live one.
        QCOMPARE(version.readString(QStringLiteral("ProductName")), std::optional<QString>(QStringLiteral("From the file")));
        struct utsname system;
        ::uname(&system);
        // VersionNumber comes from the running kernel's release string, as uname reports it.
        QCOMPARE(version.readString(QStringLiteral("VersionNumber")), std::optional<QString>(QString::fromUtf8(system.release)));
        if (QFile::exists(QStringLiteral("/etc/machine-id"))) {
            const std::optional<QString> id = version.readString(QStringLiteral("ProductId"));
            QVERIFY(id);
            // Five digits, OEM, seven digits, five digits; the value is only checked when
            // /etc/machine-id exists.
            QVERIFY(QRegularExpression(QStringLiteral("^\\d{5}-OEM-\\d{7}-\\d{5}$")).match(*id).hasMatch());
        }
        const RegistryKey processor = registry.openKey(RegistryRoot::LocalMachine,
                                                       QStringLiteral("\\hardware\\DESCRIPTION\\System\\CentralProcessor\\0\\"));
        QVERIFY(processor.isValid());
        QVERIFY(processor.readString(QStringLiteral("Identifier")));
        const RegistryKey display = registry.openKey(RegistryRoot::CurrentConfig, QStringLiteral("\\Display\\Settings\\"));
        const std::optional<QString> resolution = display.readString(QStringLiteral("Resolution"));
        QVERIFY(resolution);
        // Width and height joined by a comma, digits only.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d+,\\d+$")).match(*resolution).hasMatch());
        QVERIFY(display.readString(QStringLiteral("BitsPerPixel")));

        // Live values are never saved, not even beside a changed file value.
        QVERIFY(version.writeString(QStringLiteral("ProductName"), QStringLiteral("Changed")));
        QVERIFY(registry.openKey(RegistryRoot::CurrentConfig, QStringLiteral("Display\\Settings")).writeString(
            QStringLiteral("Resolution"), QStringLiteral("1,1")));
        QVERIFY2(registry.save(), qPrintable(registry.lastError()));
        const QByteArray saved = readFile(folder + "/system.reg");
        QVERIFY(saved.contains("\"ProductName\"=\"Changed\"\n"));
        QVERIFY(!saved.contains("VersionNumber"));
        // No live key, such as the processor's, gets a section of its own.
        QVERIFY(!saved.contains("Hardware"));
        // QDir::Files without Hidden lists visible files only; system.reg must be the only one
        // there.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList({"system.reg"}));
    }

    void processorFacts_data()
    {
        QTest::addColumn<QByteArray>("cpuInfo");
        QTest::addColumn<QString>("vendor");
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<bool>("mmx");
        // Only the first processor's block counts; the second block's vendor "Other" is ignored.
        QTest::newRow("x86 with MMX")
            << QByteArray("processor\t: 0\nvendor_id\t: GenuineIntel\ncpu family\t: 6\nmodel\t\t: 158\n"
                          "model name\t: Intel(R) Core(TM)\nstepping\t: 10\nflags\t\t: fpu vme mmx sse\n\n"
                          "processor\t: 1\nvendor_id\t: Other\n")
            << "GenuineIntel" << "x86 Family 6 Model 158 Stepping 10" << true;
        // The flag must be exactly mmx; mmxext does not count.
        QTest::newRow("x86 without MMX")
            << QByteArray("vendor_id\t: AuthenticAMD\ncpu family\t: 25\nmodel\t\t: 1\nstepping\t: 1\nflags\t\t: fpu mmxext\n")
            << "AuthenticAMD" << "x86 Family 25 Model 1 Stepping 1" << false;
        // Without vendor_id or cpu family, the vendor stays empty and the identifier is the
        // machine string given to processorKey.
        QTest::newRow("arm") << QByteArray("processor\t: 0\nBogoMIPS\t: 48.00\nCPU implementer\t: 0x41\n")
                             << QString() << "aarch64" << false;
    }

    void processorFacts()
    {
        QFETCH(QByteArray, cpuInfo);
        QFETCH(QString, vendor);
        QFETCH(QString, identifier);
        QFETCH(bool, mmx);
        const LiveKey key = LiveKeys::processorKey(cpuInfo, QStringLiteral("aarch64"));
        // A map keyed by value name, so each name is looked up once below.
        QMap<QString, QString> values;
        for (const auto &[name, text] : key.values)
            values.insert(name, text);
        QCOMPARE(values.value(QStringLiteral("VendorIdentifier")), vendor);
        QCOMPARE(values.value(QStringLiteral("Identifier")), identifier);
        QCOMPARE(values.contains(QStringLiteral("MMXIdentifier")), mmx);
    }

    void productFacts()
    {
        // PRETTY_NAME wins over NAME, and the quotes are dropped.
        QCOMPARE(LiveKeys::productName("NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n"),
                 QStringLiteral("Debian GNU/Linux 12 (bookworm)"));
        // Single quotes are dropped as well, and NAME is used when it is the only name given.
        QCOMPARE(LiveKeys::productName("NAME='Plain'\n"), QStringLiteral("Plain"));
        QCOMPARE(LiveKeys::productName(""), QString());
        // A trailing newline does not change the id, and the machine id's text does not show in
        // it.
        const QString id = LiveKeys::productId("0123456789abcdef0123456789abcdef\n");
        QCOMPARE(id, LiveKeys::productId("0123456789abcdef0123456789abcdef"));
        QVERIFY(!id.contains(QStringLiteral("0123456789abcdef")));
        // Different machine ids give different product ids.
        QVERIFY(id != LiveKeys::productId("fedcba9876543210fedcba9876543210"));
        QCOMPARE(LiveKeys::productId(""), QString());
    }

    // Short names as Wine 8.0 shows them; valid 8.3 names have none of their own.
    void wineShortNames_data()
    {
        QTest::addColumn<QString>("longName");
        QTest::addColumn<QString>("shortName");
        // The rows with an empty short name are 8.3-valid already; of() returns nothing for them.
        const std::pair<const char *, const char *> pairs[] = {
            {"Program Files", "PROG~FBU"},        {"Program Files (x86)", "PROG~5P2"},
            {"Internet Explorer", "INTE~H1A"},    {"Common Files", "COMM~CP1"},
            {"Microsoft Shared", "MICR~NEI"},     {"My App Folder", "MY_A~D2I"},
            {"Documents", "DOCU~OWL"},            {"lowercase dir", "LOWE~O1V"},
            {"A.very.dotted.name", "A_VE~2W2.NAM"}, {"Long File Name.dll", "LONG~OTC.DLL"},
            {"report.backup.txt", "REPO~C5Q.TXT"}, {"abcdefghij.ini", "ABCD~130.INI"},
            {"Steam", ""},                        {"hosts", ""},
            {"notepad.exe", ""},
        };
        // The long name is the row tag.
        for (const auto &[longName, shortName] : pairs)
            QTest::newRow(longName) << QString::fromLatin1(longName) << QString::fromLatin1(shortName);
    }

    void wineShortNames()
    {
        QFETCH(QString, longName);
        QFETCH(QString, shortName);
        QCOMPARE(WineShortName::of(longName), shortName);
        if (!shortName.isEmpty())
            QVERIFY(WineShortName::looksHashed(shortName.toLower()));
        // The numbered form PROGRA~1 does not count as hashed.
        QVERIFY(!WineShortName::looksHashed(QStringLiteral("PROGRA~1")));
    }

    // Lines written anew in a hive with CRLF line ends end in CRLF as well.
    void crlfHiveKeepsCrlf()
    {
        const QString folder = kx::test::TestEnvironment::current().makeFolder(QStringLiteral("crlf"));
        writeFile(folder + "/user.reg",
                  "WINE REGISTRY Version 2\r\n;; All keys relative to REGISTRY\\\\User\\\\S-1-5-21-0-0-0-1000\r\n\r\n"
                  "#arch=win64\r\n\r\n[Software\\\\App] 1700000000\r\n#time=1d9d1a9b8a5e000\r\n"
                  "\"Gone\"=\"C:\\\\gone.dll\"\r\n\"Kept\"=\"x\"\r\n");
        Registry registry(RegistryLocation{folder, false}, false);
        RegistryKey key = registry.openKey(RegistryRoot::CurrentUser, QStringLiteral("Software\\App"));
        QVERIFY(key.deleteValue(QStringLiteral("Gone")));
        // 40 bytes of 5a wrap onto a continuation line, so the test sees a line end the writer
        // makes.
        QVERIFY(key.writeData(QStringLiteral("Blob"), RegType::Binary, QByteArray(40, '\x5a')));
        QVERIFY(registry.openKey(RegistryRoot::CurrentUser, QStringLiteral("Software\\New"), true)
                    .writeString(QStringLiteral("v"), QStringLiteral("1")));
        QVERIFY2(registry.save(), qPrintable(registry.lastError()));
        const QByteArray saved = readFile(folder + "/user.reg");
        QVERIFY(saved.contains("\"Kept\"=\"x\"\r\n"));
        // The continuation line end is CRLF too, followed by the two-space indent.
        QVERIFY(saved.contains(",\\\r\n  5a"));
        QVERIFY(!saved.contains("Gone"));
        // Each \n is part of a \r\n, so no bare LF was written anywhere, old lines or new.
        QCOMPARE(saved.count('\n'), saved.count("\r\n"));
    }
};

// The moc include after this line supplies the Q_OBJECT code for TestRegistry, which is declared
// in this .cpp file.
KX_TEST_MAIN(TestRegistry)
#include "test_registry.moc"
