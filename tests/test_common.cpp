/*
 * Unit tests for the shared helpers: rounding a byte count up to kilobytes, reading and writing
 * comma-separated lists, a sorted string list with duplicate policies, DOS-style wildcard masks
 * and mask sets, and short date and time texts. Most checks are data-driven: each `_data` slot
 * declares columns and adds rows, and QTest then runs the slot of the same name once per row,
 * where QFETCH must name each column with the type it was declared with. Round-trip checks feed
 * the writer's output back into the reader. The class is a Q_OBJECT defined in a .cpp file, so the
 * generated .moc file must be included at the end.
 */
#include "CommaText.h"
#include "DateTimeText.h"
#include "DosMask.h"
#include "DosMaskSet.h"
#include "SizeUnits.h"
#include "SortedStringList.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

namespace {

// The order matters: normalMasks expects the first matching mask in exactly this order, so
// "~WRL0001.tmp" is claimed by "*.tmp" before "~*.*". sortedListOrder takes the first six entries.
const QStringList NormalMasks = {
    "*.tmp", "~*.*", "*.~*", "*.?~?", "*.bak", "*.bk?", "*.bsc", "*.dmp", "*.chk", "*.ilk",
    "*.pch", "*.rws", "*.sbr", "backup*.wbk", "*.$$$", "*.---", "*.old", "chklist*.*", "mscreate.dir"};

// Lets rows name one character by its code point, including ones above 0xFFFF that UTF-16 stores
// as two code units, and which would be awkward to write inside a literal.
QString withChar(const char *before, char32_t c, const char *after)
{
    return QString::fromUtf8(before) + QString::fromUcs4(&c, 1) + QString::fromUtf8(after);
}

// Gathers the data values in list order, so a test can check that each value stayed with its
// string after sorting.
QList<qint64> dataOf(const kx::SortedStringList &list)
{
    QList<qint64> result;
    for (qsizetype i = 0; i < list.count(); ++i)
        result += list.data(i);
    return result;
}

} // namespace

class TestCommon : public QObject
{
    Q_OBJECT
private slots:
    void sizeToKB_data()
    {
        QTest::addColumn<quint64>("bytes");
        QTest::addColumn<qint64>("kb");
        QTest::newRow("empty") << quint64(0) << qint64(0);
        QTest::newRow("one byte") << quint64(1) << qint64(1);
        QTest::newRow("exactly 1 KB") << quint64(1024) << qint64(1);
        QTest::newRow("one byte over") << quint64(1025) << qint64(2);
        // The quint64 cast makes the multiplication run in 64 bits. With plain int, 5 * 1024^3 =
        // 5368709120 would overflow. The expected 5242880 KB also exceeds what 32 bits hold in
        // bytes.
        QTest::newRow("over 4 GB") << quint64(5) * 1024 * 1024 * 1024 << qint64(5) * 1024 * 1024;
    }
    void sizeToKB()
    {
        QFETCH(quint64, bytes);
        QFETCH(qint64, kb);
        QCOMPARE(kx::sizeToKB(bytes), kb);
    }

    // ---- comma text ----

    void readCommaText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("empty text") << "" << QStringList();
        QTest::newRow("only blanks") << "   " << QStringList();
        // Unlike the empty text above, a pair of quotes yields one item that is empty.
        QTest::newRow("two quotes") << "\"\"" << QStringList{""};
        QTest::newRow("plain") << "a,b" << QStringList{"a", "b"};
        QTest::newRow("blanks around commas") << "  a , b  " << QStringList{"a", "b"};
        // An unquoted blank ends an item just as a comma does.
        QTest::newRow("blank ends an item") << "a b" << QStringList{"a", "b"};
        QTest::newRow("two commas") << "a,,b" << QStringList{"a", "", "b"};
        // Blanks between two commas collapse, leaving one empty item.
        QTest::newRow("comma blank comma") << "a, ,b" << QStringList{"a", "", "b"};
        QTest::newRow("leading comma") << ",a" << QStringList{"", "a"};
        // A trailing separator adds nothing, which is why the writer must quote an empty last
        // item.
        QTest::newRow("trailing comma") << "a, " << QStringList{"a"};
        QTest::newRow("quoted with doubled quotes")
            << "\"a \"\"q\"\" b\",c" << QStringList{"a \"q\" b", "c"};
        QTest::newRow("quoted comma") << "\"x,y\"" << QStringList{"x,y"};
        // With no closing quote, everything after the opening quote becomes one item, commas
        // included.
        QTest::newRow("unterminated quote takes the rest") << "\"open, x" << QStringList{"open, x"};
        // The closing quote ends the item, and the text right after it starts a new one.
        QTest::newRow("text after closing quote") << "\"ab\"cd,e" << QStringList{"ab", "cd", "e"};
        // The literal is split because "\x01a" would be read as a single hex escape, since 'a' is
        // a hex digit. Tab and \x01 both act as blanks here.
        QTest::newRow("control characters separate")
            << QString("\t\x01" "a\tb\x02") << QStringList{"a", "b"};
        // The NUL is appended as a QChar because a char literal would end the string at the NUL
        // when converted.
        QTest::newRow("NUL separates") << QString("a") + QChar(0) + "b" << QStringList{"a", "b"};
        // Characters above 127, including the no-break space, are neither separators nor blanks.
        QTest::newRow("above 127 is ordinary")
            << QString::fromUtf8("é,日本,a\u00A0b") << QStringList{"é", "日本", QString::fromUtf8("a\u00A0b")};
        QTest::newRow("mask box")
            << "*.jpg , *.gif,*.JPG" << QStringList{"*.jpg", "*.gif", "*.JPG"};
    }
    void readCommaText()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, items);
        QCOMPARE(kx::readCommaText(text), items);
    }

    void writeCommaText_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("text");
        // No items write as empty text, which reads back as no items.
        QTest::newRow("no items") << QStringList() << "";
        // A lone empty item must be quoted, or it would read back as an empty list.
        QTest::newRow("one empty item") << QStringList{""} << "\"\"";
        QTest::newRow("plain") << QStringList{"*.tmp", "~*.*"} << "*.tmp,~*.*";
        // Blanks force quoting, since the reader splits on an unquoted blank.
        QTest::newRow("blank") << QStringList{"Program Files"} << "\"Program Files\"";
        // Inner quotes are doubled inside the quoted item: say "hi" becomes "say ""hi""".
        QTest::newRow("quote") << QStringList{"say \"hi\""} << "\"say \"\"hi\"\"\"";
        QTest::newRow("comma") << QStringList{"a,b", "c"} << "\"a,b\",c";
        QTest::newRow("control character") << QStringList{"a\tb"} << "\"a\tb\"";
        // Non-ASCII letters need no quotes, matching the reader's rule that they are ordinary
        // characters.
        QTest::newRow("above 127 unquoted") << QStringList{QString::fromUtf8("é")} << QString::fromUtf8("é");
        // Empty first and middle items can stay bare, because the reader turns a leading comma or
        // ",," into an empty item.
        QTest::newRow("empty first item") << QStringList{"", "a"} << ",a";
        QTest::newRow("empty middle item") << QStringList{"a", "", "b"} << "a,,b";
        // A bare trailing comma would read back as no item at all.
        QTest::newRow("empty last item") << QStringList{"a", ""} << "a,\"\"";
    }
    void writeCommaText()
    {
        QFETCH(QStringList, items);
        QFETCH(QString, text);
        QCOMPARE(kx::writeCommaText(items), text);
    }

    // Every row must survive writing then reading unchanged, whatever the writer chooses to quote.
    void commaTextRoundTrip_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::newRow("nothing") << QStringList();
        QTest::newRow("one empty") << QStringList{""};
        QTest::newRow("two empty") << QStringList{"", ""};
        QTest::newRow("empties around") << QStringList{"", "a", "", "", "b", ""};
        // Leading and trailing blanks survive only if the writer quotes them, since the reader
        // trims unquoted blanks.
        QTest::newRow("leading and trailing blanks") << QStringList{" lead", "trail ", " "};
        QTest::newRow("quotes") << QStringList{"\"", "\"\"", "a\"", "\"a"};
        QTest::newRow("commas") << QStringList{",", ",,", "a,"};
        QTest::newRow("controls and NUL")
            << QStringList{QString("a") + QChar(0) + "b", "\r\n", "\x7f"};
        QTest::newRow("non-ASCII blanks and letters")
            << QStringList{QString::fromUtf8("\u00A0"), QString::fromUtf8("Grüße"), QString::fromUtf8("\u3000x")};
        // Lone surrogate code units must pass through the writer and reader unchanged.
        QTest::newRow("undecodable bytes")
            << QStringList{QString(QChar(0xDC80)) + "x", QString("y") + QChar(0xDCFF)};
        QTest::newRow("paths") << QStringList{"C:\\Program Files\\x.tmp", "C:\\a\\b.bak"};
    }
    void commaTextRoundTrip()
    {
        QFETCH(QStringList, items);
        QCOMPARE(kx::readCommaText(kx::writeCommaText(items)), items);
    }

    // ---- sorted string list ----

    void sortedListOrder_data()
    {
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QStringList>("sorted");
        // Case does not decide the order: "Alpha" sorts before "ALPHA2" only because it is the
        // shorter prefix.
        QTest::newRow("case does not decide")
            << QStringList{"beta", "Alpha", "gamma", "ALPHA2"}
            << QStringList{"Alpha", "ALPHA2", "beta", "gamma"};
        QTest::newRow("prefix first") << QStringList{"abc", "ab", "a"} << QStringList{"a", "ab", "abc"};
        // Plain order: letters compare as lower case, so "_" (0x5F) sorts before them.
        QTest::newRow("punctuation by code")
            << QStringList{"Zeta", "_x", "a", "~tmp", "1"}
            << QStringList{"1", "_x", "a", "Zeta", "~tmp"};
        // '?' (0x3F) sorts before letters, and '~' after them. That puts "*.~*" after "*.tmp", and
        // "~*.*" last because its first character '~' is above '*'.
        QTest::newRow("normal masks")
            << NormalMasks.mid(0, 6)
            << QStringList{"*.?~?", "*.bak", "*.bk?", "*.tmp", "*.~*", "~*.*"};
    }
    void sortedListOrder()
    {
        QFETCH(QStringList, added);
        QFETCH(QStringList, sorted);
        // Ignore is used so the policy cannot change the result; only the order is under test.
        kx::SortedStringList list(kx::SortedStringList::Duplicates::Ignore, kx::TextOrder::plain());
        list.addAll(added);
        QCOMPARE(list.toStringList(), sorted);
    }

    void sortedListPolicies_data()
    {
        using D = kx::SortedStringList::Duplicates;
        QTest::addColumn<D>("policy");
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QList<qint64>>("data");
        QTest::addColumn<bool>("allAccepted");
        const QStringList added{"x.tmp", "a", "X.TMP", "x.tmp"};
        // Data of each added string is its position in `added` plus one.
        QTest::newRow("ignore keeps the first") << D::Ignore << added << QStringList{"a", "x.tmp"}
                                                << QList<qint64>{2, 1} << true;
        // Under Accept, all three equal strings are kept, and the newest stands first: data 4,
        // then 3, then 1.
        QTest::newRow("accept puts the newest first")
            << D::Accept << added << QStringList{"a", "x.tmp", "X.TMP", "x.tmp"}
            << QList<qint64>{2, 4, 3, 1} << true;
        // Error keeps the same entries as Ignore; it differs only in what fromCommaText reports.
        QTest::newRow("error refuses and reports") << D::Error << added << QStringList{"a", "x.tmp"}
                                                   << QList<qint64>{2, 1} << false;
    }
    void sortedListPolicies()
    {
        using D = kx::SortedStringList::Duplicates;
        QFETCH(D, policy);
        QFETCH(QStringList, added);
        QFETCH(QStringList, kept);
        QFETCH(QList<qint64>, data);
        QFETCH(bool, allAccepted);
        kx::SortedStringList list(policy, kx::TextOrder::plain());
        bool accepted = true;
        for (qsizetype i = 0; i < added.size(); ++i) {
            // add returns the new entry's index, or a negative value when the string is refused.
            // Because the check expects `accepted` only under Accept, Ignore must also return
            // negative for a dropped duplicate.
            const qsizetype index = list.add(added[i], i + 1);
            if (index < 0)
                accepted = false;
            else
                QCOMPARE(list.data(index), i + 1);
        }
        QCOMPARE(list.toStringList(), kept);
        QCOMPARE(dataOf(list), data);
        QCOMPARE(accepted, policy == D::Accept);

        kx::SortedStringList fromText(policy, kx::TextOrder::plain());
        // fromCommaText reports false only under Error. Ignore drops duplicates and still returns
        // true. Under either policy, the list then holds the same entries as after the adds.
        QCOMPARE(fromText.fromCommaText(kx::writeCommaText(added)), allAccepted);
        QCOMPARE(fromText.toStringList(), kept);
    }

    void sortedListFindAndRemove()
    {
        kx::SortedStringList list(kx::SortedStringList::Duplicates::Accept, kx::TextOrder::plain());
        list.addAll({"b", "d", "D", "f"});
        qsizetype index = -1;
        // A miss still sets index to the insertion position: "C" falls between "b" and "d", giving
        // 1, and "z" falls past the end, giving 4.
        QVERIFY(!list.find(u"C", &index));
        QCOMPARE(index, 1);
        QVERIFY(!list.find(u"z", &index));
        QCOMPARE(index, 4);
        // The hit lands on the first equal entry, which is "D" because it was added later and the
        // newest stands first.
        QVERIFY(list.find(u"d", &index));
        QCOMPARE(index, 1);
        QCOMPARE(list.at(1), "D");
        QCOMPARE(list.indexOf(u"F"), 3);
        QCOMPARE(list.indexOf(u"e"), -1);

        // Index 2 holds the older "d". Once "D" is removed, its data 42 shows up at index 1,
        // proving data moves with its string.
        list.setData(2, 42);
        QVERIFY(list.remove(u"d")); // the first of the two equal strings
        QCOMPARE(list.toStringList(), (QStringList{"b", "d", "f"}));
        QCOMPARE(list.data(1), 42);
        QVERIFY(!list.remove(u"x"));
        list.removeAt(0);
        QCOMPARE(list.toCommaText(), "d,f");
        list.clear();
        QVERIFY(list.isEmpty());
        QCOMPARE(list.indexOf(u"d"), -1);
        QCOMPARE(list.toCommaText(), "");
    }

    // Thousands of entries span many blocks: order, lookups, data and removal must
    // agree with a plain sorted copy.
    void sortedListLarge()
    {
        kx::SortedStringList list(kx::SortedStringList::Duplicates::Accept, kx::TextOrder::plain());
        // A fixed seed keeps the run reproducible. Drawing 6000 names from 4000 values guarantees
        // duplicates, and lower-casing every odd one makes equal names differ in case.
        QRandomGenerator random(1999);
        QStringList added;
        for (int i = 0; i < 6000; ++i) {
            const QString name = QString("File%1.TMP").arg(random.bounded(4000));
            added += (i % 2) ? name.toLower() : name;
            list.add(added.last(), i);
        }
        QStringList expected = added;
        // A stable sort keeps equals oldest first while the list keeps them newest first. So
        // positions are compared only case-insensitively, and equal runs are checked separately
        // below.
        std::stable_sort(expected.begin(), expected.end(), [](const QString &a, const QString &b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
        QCOMPARE(list.count(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i)
            QVERIFY(list.at(i).compare(expected[i], Qt::CaseInsensitive) == 0);
        // Sampling every 97th name checks lookups spread across the list.
        for (qsizetype i = 0; i < added.size(); i += 97) {
            const qsizetype index = list.indexOf(added[i]);
            QVERIFY(index >= 0);
            // indexOf must return the first entry of an equal run: the entry before it, if any,
            // must sort strictly lower.
            QVERIFY(index == 0 || list.at(index - 1).compare(added[i], Qt::CaseInsensitive) < 0);
            // The data is the insertion index, so it must lead back to a name equal to the one
            // looked up.
            QVERIFY(added[list.data(index)].compare(added[i], Qt::CaseInsensitive) == 0);
        }
        // Among equals the one added last stands first.
        for (qsizetype i = 1; i < list.count(); ++i) {
            // Newest first means that, within an equal run, each entry has a larger insertion
            // index than the one after it.
            if (list.at(i - 1).compare(list.at(i), Qt::CaseInsensitive) == 0)
                QVERIFY(list.data(i - 1) > list.data(i));
        }
        QStringList remaining = list.toStringList();
        // Random removals are mirrored in a plain copy until ten entries remain; the two must stay
        // identical.
        while (list.count() > 10) {
            const int index = random.bounded(int(list.count()));
            list.removeAt(index);
            remaining.removeAt(index);
        }
        QCOMPARE(list.toStringList(), remaining);
        for (qsizetype i = 0; i < remaining.size(); ++i)
            QCOMPARE(list.at(i), remaining[i]);
    }

    // A collation may call different names equal (control and zero-width characters
    // are ignorable); such names must still stay two entries.
    void collatedOrderKeepsDistinctNames()
    {
        // A US English locale collation, under which the names below compare equal, unlike the
        // plain order used elsewhere.
        kx::SortedStringList list(kx::SortedStringList::Duplicates::Ignore,
                                  kx::TextOrder(QLocale(QLocale::English, QLocale::UnitedStates)));
        const QStringList names{"ab", QString("a") + QChar(1) + "b", QString::fromUtf8("a\u200Bb"),
                                QString("a") + QChar(0xDC80), QString("a") + QChar(0xDCFF), "AB"};
        QVERIFY(list.addAll(names));
        // Only "AB" is dropped, as a case duplicate of "ab", so five of the six names remain.
        // addAll still returns true under Ignore.
        QCOMPARE(list.count(), names.size() - 1);
        QVERIFY(list.contains(u"aB"));
        for (const QString &name : names)
            QVERIFY(list.indexOf(name) >= 0);
    }

    // ---- DOS wildcards ----

    void dosMask_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("matches");
        // Adds one row: a mask, a name, and whether the mask should match it.
        auto row = [](const char *tag, const QString &mask, const QString &name, bool matches) {
            QTest::newRow(tag) << mask << name << matches;
        };
        // An extension mask matches only the last extension, and case is ignored on either side.
        row("ext", "*.tmp", "a.tmp", true);
        row("ext upper name", "*.tmp", "SETUP.TMP", true);
        row("ext upper mask", "*.TMP", "setup.tmp", true);
        row("ext several dots", "*.tmp", "a.b.tmp", true);
        row("ext not last", "*.tmp", "a.tmp.bak", false);
        row("ext no dot", "*.tmp", "tmp", false);
        // A leading dot counts as an empty base name followed by the extension.
        row("ext hidden name", "*.tmp", ".tmp", true);
        row("ext longer", "*.tmp", "a.tmpx", false);
        // A "?" just before the dot may match zero or one character, but never two.
        row("q before ext dot none", "ab?.txt", "ab.txt", true);
        row("q before ext dot one", "ab?.txt", "abc.txt", true);
        row("q before ext dot two", "ab?.txt", "abcd.txt", false);
        row("q at end none", "ab?", "ab", true);
        row("q at end one", "ab?", "abc", true);
        row("q at end not over ext", "ab?", "ab.c", false);
        // Between two literals, "?" must match exactly one character.
        row("q inside needs one", "a?c", "ac", false);
        row("qq at end none", "??", "a", true);
        // "?" may match nothing only before the last dot.
        row("q at an inner dot matches nothing", "a??.b.c", "a.b.c", true);
        row("bk? bk", "*.bk?", "x.bk", true);
        row("bk? BK", "*.bk?", "X.BK", true);
        row("bk? bk1", "*.bk?", "x.bk1", true);
        row("bk? bak", "*.bk?", "x.bak", false);
        row("bk? bk12", "*.bk?", "x.bk12", false);
        row("bk? trailing dot", "*.bk?", "x.bk.", false); // "?" never consumes a dot
        row("?~? a~", "*.?~?", "x.a~", true);
        row("?~? a~b", "*.?~?", "x.a~b", true);
        // A "?" at the start of the extension needs a character, so "x.~" fails while "x.~~"
        // matches.
        row("?~? ~", "*.?~?", "x.~", false);
        row("?~? ~~", "*.?~?", "x.~~", true);
        row("?~? several dots", "*.?~?", "a.b.c~d", true);
        row("?~? ab~", "*.?~?", "x.ab~", false);
        row(".~* ~", "*.~*", "x.~", true);
        row(".~* ~tmp", "*.~*", "x.~tmp", true);
        // The tilde must start the extension; a tilde in the base name does not count.
        row(".~* in base", "*.~*", "~x.tmp", false);
        row("~*.* word file", "~*.*", "~WRL0001.tmp", true);
        row("~*.* no dot", "~*.*", "~lock", true);
        row("~*.* tilde only", "~*.*", "~", true);
        row("~*.* tilde later", "~*.*", "a~.tmp", false);
        // The name starts with a dot, not a tilde, so "~*.*" fails.
        row("~*.* hidden", "~*.*", ".~lock.x#", false);
        row("chklist upper", "chklist*.*", "CHKLIST.MS", true);
        row("chklist no dot", "chklist*.*", "chklist", true);
        row("chklist numbered", "chklist*.*", "chklist0001.chk", true);
        row("chklist inside", "chklist*.*", "xchklist.ms", false);
        row("literal", "mscreate.dir", "MSCREATE.DIR", true);
        row("literal longer", "mscreate.dir", "mscreate.dir.bak", false);
        row("literal shorter", "mscreate.dir", "mscreate", false);
        row("literal dot is a dot", "mscreate.dir", "mscreatexdir", false);
        // "*." lists names with no extension or with only a trailing dot. ".bashrc" counts as
        // having an extension.
        row("star dot no ext", "*.", "readme", true);
        row("star dot trailing dot", "*.", "readme.", true);
        row("star dot ext", "*.", "a.b", false);
        row("star dot hidden", "*.", ".bashrc", false);
        row("??$ ex$", "*.??$", "setup.ex$", true);
        row("??$ $$$", "*.??$", "x.$$$", true);
        row("??$ too short", "*.??$", "x.a$", false);
        row("??$ inner", "*.??$", "x.ab$.c", false);
        // "*.*" also lists names with no dot at all.
        row("star dot star no dot", "*.*", "readme", true);
        row("star dot star hidden", "*.*", ".bashrc", true);
        row("star dot star dots", "*.*", "a.b.c", true);
        row("star", "*", ".hidden", true);
        row("backup", "backup*.wbk", "Backup of Report.wbk", true);
        row("backup bare", "backup*.wbk", "backup.wbk", true);
        row("backup not last", "backup*.wbk", "backup.wbk.old", false);
        row("dollars", "*.$$$", "x.$$$", true);
        row("dashes", "*.---", "x.---", true);
        row("no dot literal ext", "abc", "abc.txt", false);
        row("no dot literal", "abc", "ABC", true);
        row("no dot star eats dots", "abc*", "abc.def.txt", true);
        // Here the dot is literal, so "a.b" lacks the dot that the final ".*" requires.
        row("dot star needs no dot", "a.b.*", "a.b", false);
        row("dot star", "a.b.*", "a.b.c", true);
        row("hidden ext", "*.bashrc", ".bashrc", true);
        // "?" never matches a dot, even as the first character.
        row("q is no dot", "?bashrc", ".bashrc", false);
        row("empty mask", "", "a", false);
        // Case matching folds one character at a time: ä matches Ä, but ß does not expand to "SS".
        row("umlaut", QString::fromUtf8("*.ä"), QString::fromUtf8("X.Ä"), true);
        row("no full folding", QString::fromUtf8("straße.*"), "STRASSE.txt", false);
        // Final sigma folds together with sigma, while the Kelvin sign and the dotless i do not
        // match plain k and i.
        row("final sigma", QString::fromUtf8("*.σ"), QString::fromUtf8("a.ς"), true);
        row("kelvin sign is no k", "*.k", withChar("a.", 0x212A, ""), false);
        row("dotless i is no i", "*.ilk", withChar("x.", 0x0131, "lk"), false);
        // Case folding also works on characters stored as surrogate pairs, and "?" takes such a
        // pair as one character.
        row("supplementary case", withChar("", 0x10400, ".txt"), withChar("", 0x10428, ".TXT"), true);
        row("pair is one character", "?x", withChar("", 0x10428, "x"), true);
        // A lone surrogate counts as one ordinary character for "?" and "*", but it matches no
        // letter.
        row("lone surrogate and ?", "?.tmp", withChar("", 0xDC80, ".tmp"), true);
        row("lone surrogate and *", "*.tmp", withChar("a", 0xDCFF, ".tmp"), true);
        row("lone surrogate no letter", QString::fromUtf8("ü.txt"), withChar("", 0xDCFC, ".txt"), false);
        // Several stars need backtracking. The second row fails because no "d" follows the last
        // "c".
        row("many stars", "*a*b*c*", "xxaxxbxxcxx", true);
        row("many stars fail", "*a*b*c*d", "xxaxxbxxcxx", false);
    }
    void dosMask()
    {
        QFETCH(QString, mask);
        QFETCH(QString, name);
        QFETCH(bool, matches);
        // Each row runs both as a single mask and as a one-mask set, so the two paths must agree.
        QCOMPARE(kx::DosMask(mask).matches(name), matches);
        QCOMPARE(kx::DosMaskSet({mask}).matchesAny(name), matches);
    }

    // The first of the default Normal masks (in the order given) that lists a name.
    void normalMasks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("firstMask");
        // Each pair is a name and the mask expected to claim it first; an empty mask means no mask
        // claims the name.
        const QList<std::pair<const char *, const char *>> rows = {
            {"setup.tmp", "*.tmp"},        {"~WRL0001.tmp", "*.tmp"},   {"~lock", "~*.*"},
            {"~$report.doc", "~*.*"},      {"doc.~1~", "*.~*"},         {"file.a~", "*.?~?"},
            {"report.BAK", "*.bak"},       {"report.bk", "*.bk?"},      {"report.bk1", "*.bk?"},
            {"core.dmp", "*.dmp"},         {"FILE0001.CHK", "*.chk"},   {"Backup of x.wbk", "backup*.wbk"},
            {"x.$$$", "*.$$$"},            {"x.---", "*.---"},          {"config.old", "*.old"},
            {"CHKLIST.MS", "chklist*.*"},  {"chklist", "chklist*.*"},   {"MSCREATE.DIR", "mscreate.dir"},
            {"readme.txt", ""},            {".bashrc", ""},             {"notes", ""},
            {"a.tmp.txt", ""},             {"x.bak.gz", ""},            {"tmp", ""},
        };
        for (const auto &[name, mask] : rows)
            QTest::newRow(name) << QString::fromUtf8(name) << QString::fromUtf8(mask);
    }
    void normalMasks()
    {
        QFETCH(QString, name);
        QFETCH(QString, firstMask);
        const kx::DosMaskSet masks(NormalMasks);
        const qsizetype index = masks.indexOfFirstMatch(name);
        // No match compares as an empty text, which matches the empty entries in the rows.
        QCOMPARE(index >= 0 ? masks.at(index).text() : QString(), firstMask);
    }

    void maskSetOrder_data()
    {
        QTest::addColumn<QStringList>("masks");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::newRow("no masks") << QStringList() << "a.tmp" << -1;
        // The first mask in list order wins, not the most specific one.
        QTest::newRow("every name first") << QStringList{"*.*", "*.tmp"} << "a.tmp" << 0;
        QTest::newRow("specific first") << QStringList{"*.tmp", "*.*"} << "a.tmp" << 0;
        QTest::newRow("falls to every name") << QStringList{"*.tmp", "*"} << "b.txt" << 1;
        QTest::newRow("later mask") << QStringList{"*.bak", "~*.*", "*.tmp"} << "~a.tmp" << 1;
        QTest::newRow("extension before other") << QStringList{"*.tmp", "~*.*"} << "~a.tmp" << 0;
        // "x*" fails. "*.TMP" then matches "a.tmp" case-insensitively at index 1, ahead of the
        // exact "*.tmp".
        QTest::newRow("same extension twice") << QStringList{"x*", "*.TMP", "*.tmp"} << "a.tmp" << 1;
        QTest::newRow("extension after every name") << QStringList{"*", "*.tmp"} << "a.tmp" << 0;
        QTest::newRow("none") << QStringList{"*.bak", "~*.*"} << "a.tmp" << -1;
    }
    void maskSetOrder()
    {
        QFETCH(QStringList, masks);
        QFETCH(QString, name);
        QFETCH(int, index);
        const kx::DosMaskSet set(masks);
        QCOMPARE(set.indexOfFirstMatch(name), qsizetype(index));
        QCOMPARE(set.matchesAny(name), index >= 0);
        // texts() returns the masks exactly as given, in the given order.
        QCOMPARE(set.texts(), masks);
    }

    // ---- date and time texts ----

    void formatDateTime_data()
    {
        QTest::addColumn<QDateTime>("dateTime");
        QTest::addColumn<QString>("text");
        // Seconds are dropped, not rounded: 23:59:59 prints as 23:59.
        QTest::newRow("afternoon") << QDateTime(QDate(1999, 9, 16), QTime(14, 3, 22)) << "1999/09/16 14:03";
        QTest::newRow("single digits") << QDateTime(QDate(2001, 2, 3), QTime(4, 5)) << "2001/02/03 04:05";
        // Exactly midnight prints the date alone, but one second past midnight already shows
        // 00:00.
        QTest::newRow("midnight") << QDateTime(QDate(2000, 1, 1), QTime(0, 0)) << "2000/01/01";
        QTest::newRow("second after midnight")
            << QDateTime(QDate(2000, 1, 1), QTime(0, 0, 1)) << "2000/01/01 00:00";
        QTest::newRow("before midnight")
            << QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59)) << "1999/12/31 23:59";
        // The year is padded to four digits.
        QTest::newRow("small year") << QDateTime(QDate(987, 1, 2), QTime(12, 0)) << "0987/01/02 12:00";
        QTest::newRow("invalid") << QDateTime() << "";
    }
    void formatDateTime()
    {
        QFETCH(QDateTime, dateTime);
        QFETCH(QString, text);
        QCOMPARE(kx::formatDateTime(dateTime), text);
        // Parsing the formatted text must give back the same date and time with the seconds
        // dropped. For midnight, the bare date parses as 00:00.
        if (dateTime.isValid()) {
            QCOMPARE(kx::parseDateTime(text), QDateTime(dateTime.date(), QTime(dateTime.time().hour(),
                                                                               dateTime.time().minute())));
        }
    }

    void formatShortTexts()
    {
        QCOMPARE(kx::formatShortDate(QDate(1999, 3, 14)), "1999/03/14");
        // The time is cut to minutes, so 09:05:59 becomes 09:05. Invalid values format as empty
        // text.
        QCOMPARE(kx::formatShortTime(QTime(9, 5, 59)), "09:05");
        QCOMPARE(kx::formatShortTime(QTime(0, 0)), "00:00");
        QCOMPARE(kx::formatShortDate(QDate()), "");
        QCOMPARE(kx::formatShortTime(QTime()), "");
    }

    void parseDateTime_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("dateTime");
        // The parser accepts single-digit fields, optional seconds, and extra blanks around and
        // between the parts.
        QTest::newRow("single digits") << "2001/2/3 4:5" << QDateTime(QDate(2001, 2, 3), QTime(4, 5));
        QTest::newRow("seconds") << "2001/02/03 04:05:06" << QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6));
        QTest::newRow("blanks around") << " 1999/09/16  14:03 " << QDateTime(QDate(1999, 9, 16), QTime(14, 3));
        // Every rejected text gives an invalid QDateTime: a date is required, fields must be in
        // range and unsigned, and nothing may follow the time.
        QTest::newRow("empty") << "" << QDateTime();
        QTest::newRow("words") << "yesterday" << QDateTime();
        QTest::newRow("month 13") << "1999/13/01" << QDateTime();
        QTest::newRow("hour 25") << "1999/09/16 25:00" << QDateTime();
        QTest::newRow("sign") << "1999/-9/16" << QDateTime();
        QTest::newRow("time only") << "14:03" << QDateTime();
        QTest::newRow("trailing garbage") << "1999/09/16 14:03 x" << QDateTime();
    }
    void parseDateTime()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, dateTime);
        QCOMPARE(kx::parseDateTime(text), dateTime);
    }
};

KX_TEST_MAIN(TestCommon)
#include "test_common.moc"
