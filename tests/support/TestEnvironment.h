#pragma once
// A hermetic environment for one test process: a temporary HOME, XDG folders and a
// Wine prefix whose dosdevices/ map drive letters to temporary folders, with their
// drive types in the prefix's system.reg. Nothing outside the temporary root is touched.

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

namespace kx::test {

class TestEnvironment
{
public:
    // Sets the environment variables at once; C: is a fixed disk.
    TestEnvironment();
    ~TestEnvironment();

    TestEnvironment(const TestEnvironment &) = delete;
    TestEnvironment &operator=(const TestEnvironment &) = delete;

    // The one instance of this process (made by KX_TEST_MAIN).
    static TestEnvironment &current();

    QString root() const;
    QString home() const;
    QString configHome() const;
    QString dataHome() const;
    QString winePrefix() const;

    // Maps a drive letter to a folder (a new one below root() when target is empty),
    // with a Wine drive type: "hd", "cdrom", "floppy", "network" or "ramdisk".
    // Returns the host folder behind the letter.
    QString addDrive(QChar letter, const QString &wineType = QStringLiteral("hd"),
                     const QString &target = QString());
    void removeDrive(QChar letter);
    QString drivePath(QChar letter) const;

    // Creates a file below root() (folders included) and returns its absolute path.
    QString makeFile(const QString &relativePath, const QByteArray &content = QByteArray());
    QString makeFolder(const QString &relativePath);
    static void setModified(const QString &path, const QDateTime &time);
    static void setReadOnly(const QString &path, bool readOnly);
    // Makes the file, of one of the kinds the ignore options name ("readonly",
    // "system"; any other kind: nothing), what that kind says. A file of a system
    // account needs root: false when the kind could not be made.
    static bool giveKind(const QString &path, const QString &kind);

private:
    void writeDriveTypes() const;

    QTemporaryDir m_dir;
    QMap<QChar, QString> m_driveTypes;
};

} // namespace kx::test

// Builds the hermetic environment before the application object, then runs the test object.
#define KX_TEST_MAIN(TestObject)                                    \
    int main(int argc, char *argv[])                                \
    {                                                               \
        kx::test::TestEnvironment environment;                      \
        QApplication app(argc, argv);                               \
        app.setAttribute(Qt::AA_Use96Dpi, true);                    \
        TestObject testObject;                                      \
        QTEST_SET_MAIN_SOURCE_PATH                                  \
        return QTest::qExec(&testObject, argc, argv);               \
    }
