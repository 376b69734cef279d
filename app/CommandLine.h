#pragma once
// The program's command line: the first argument is the folder mask, taken unchanged;
// every further argument is lower-cased and may carry options, which are kept in their
// order because "-autoscan" acts on the lists as they stand at that point.
// File specifications written as host paths ("/var/tmp/*.log") keep their case, since
// Linux names are case-sensitive; "-delete=" keeps the case of its DOS file specifications
// too (exact spellings come first), "-ignore=" lower-cases them with the option.
// The one exception to "never an option": a first argument of exactly "--help", "-h" or
// "--version" asks for the usage or the version instead of a run, as on every Linux
// command line (a folder of that name is still reached as "\--help").

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kx::app {

struct CommandLineOption
{
    enum class Kind {
        AutoDelete, // "-autodel"
        Ignore,     // "-ignore=" + file specifications
        Delete,     // "-delete=" + file specifications
        AutoScan,   // "-autoscan..."
    };
    Kind kind;
    QString fileSpecs; // comma text of file specifications (Ignore and Delete)

    bool operator==(const CommandLineOption &) const = default;
};

class CommandLine
{
public:
    enum class Request {
        Run,     // start the program
        Usage,   // "--help" or "-h": print the usage and end
        Version, // "--version": print the version and end
    };

    // The longest file specification text taken from one "-ignore=" or "-delete=".
    static constexpr qsizetype MaxFileSpecLength = 999;

    // arguments: without the program's own name.
    explicit CommandLine(const QStringList &arguments = {});

    // True when there is at least one argument.
    bool hasArguments() const { return !m_arguments.isEmpty(); }
    // True means the command line asks for "-autodel": nobody answers windows.
    bool asksForAutoDelete() const;
    // The first argument, never taken as an option.
    std::optional<QString> folderMask() const;
    // The options of the further arguments, in order; one argument may give several.
    const QList<CommandLineOption> &options() const { return m_options; }
    // What the first argument asks for.
    Request request() const;

    // The text "--help" prints, as the manual page names the arguments.
    static QString usage();
    // The text "--version" prints.
    static QString version();

private:
    static void parseOption(const QString &argument, QList<CommandLineOption> &options);
    static QString fileSpecsAfter(const QString &argument, qsizetype prefixLength, bool keepCase);

    QStringList m_arguments;
    QList<CommandLineOption> m_options;
};

} // namespace kx::app
