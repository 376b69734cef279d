#include "CommandLine.h"

#include "CommaText.h"
#include "FilePatternExpander.h"

namespace kx::app {

namespace {

const QString AutoDeleteOption = QStringLiteral("-autodel");
const QString IgnorePrefix = QStringLiteral("-ignore=");
const QString DeletePrefix = QStringLiteral("-delete=");
const QString AutoScanPrefix = QStringLiteral("-autoscan");

} // namespace

CommandLine::CommandLine(const QStringList &arguments)
    : m_arguments(arguments)
{
    for (qsizetype i = 1; i < m_arguments.size(); ++i)
        parseOption(m_arguments.at(i), m_options);
}

std::optional<QString> CommandLine::folderMask() const
{
    if (m_arguments.isEmpty())
        return std::nullopt;
    return m_arguments.first();
}

void CommandLine::parseOption(const QString &argument, QList<CommandLineOption> &options)
{
    using Kind = CommandLineOption::Kind;
    const QString lowered = argument.toLower();
    if (lowered == AutoDeleteOption)
        options.append({Kind::AutoDelete, {}});
    if (lowered.startsWith(IgnorePrefix))
        options.append({Kind::Ignore, fileSpecsAfter(argument, IgnorePrefix.size(), false)});
    if (lowered.startsWith(DeletePrefix))
        options.append({Kind::Delete, fileSpecsAfter(argument, DeletePrefix.size(), true)});
    if (lowered.startsWith(AutoScanPrefix))
        options.append({Kind::AutoScan, {}});
}

// The prefixes are ASCII, so the option's text starts at the same place in the argument
// as in its lower-cased form. Files to delete keep the case they were given in: a name
// without wildcards names the file of that exact spelling first.
QString CommandLine::fileSpecsAfter(const QString &argument, qsizetype prefixLength, bool keepCase)
{
    QStringList specs = readCommaText(argument.mid(prefixLength, MaxFileSpecLength));
    for (QString &spec : specs) {
        if (!keepCase && !platform::FilePatternExpander::isHostSpec(spec))
            spec = spec.toLower();
    }
    return writeCommaText(specs);
}

} // namespace kx::app
