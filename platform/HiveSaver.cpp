/*
 * Wraps AtomicFileWriter for hive files. stage() opens, writes and finishes a writer whose rules
 * replace read-only targets, then parks it in a Staged until commit() renames it into place.
 * replaceFile() runs both steps for one file. On any failure, describe() turns the writer's failed
 * step and reason into a message.
 */
#include "HiveSaver.h"

#include "PlatformTexts.h"
#include "AtomicFileWriter.h"

namespace kx::platform {

namespace {

// Picks the message by the failed step. system() fills a text with the failing path and the
// writer's reason, while Check and Create name the target instead. Only Write, Mode and Flush add
// the note that the target is unchanged.
QString describe(const AtomicFileWriter &writer, const QString &target)
{
    const AtomicFileWriter::Failure &failure = writer.failure();
    const auto system = [&](PlatformText what) { return platformText(what).arg(failure.path, writer.reason()); };
    const QString unchanged = platformText(PlatformText::NotChanged).arg(target);
    switch (failure.step) {
    case AtomicFileWriter::Step::Resolve: return system(PlatformText::CannotFollowLink);
    case AtomicFileWriter::Step::Check: return platformText(PlatformText::NotRegularFile).arg(target);
    case AtomicFileWriter::Step::Create:
        return platformText(PlatformText::CannotCreateTemporary).arg(target, writer.reason());
    case AtomicFileWriter::Step::Write: return system(PlatformText::CannotWrite) + unchanged;
    case AtomicFileWriter::Step::Mode: return system(PlatformText::CannotSetMode) + unchanged;
    case AtomicFileWriter::Step::Flush: return system(PlatformText::CannotFlush) + unchanged;
    case AtomicFileWriter::Step::Close: return system(PlatformText::CannotWrite);
    case AtomicFileWriter::Step::Rename: return system(PlatformText::CannotReplace);
    }
    // Reached only for a step value outside the listed ones, giving an empty message.
    return QString();
}

AtomicFileWriter::Rules hiveRules()
{
    // A hive is Wine's file as much as ours: its mode bits are not our read-only rule.
    AtomicFileWriter::Rules rules;
    rules.replaceReadOnly = true;
    return rules;
}

} // namespace

// Defaulted here, where AtomicFileWriter is a complete type, so the unique_ptr to it can be moved
// and destroyed.
HiveSaver::Staged::Staged() = default;
HiveSaver::Staged::Staged(Staged &&) noexcept = default;
HiveSaver::Staged &HiveSaver::Staged::operator=(Staged &&) noexcept = default;
HiveSaver::Staged::~Staged() = default;

bool HiveSaver::replaceFile(const QString &target, const QByteArray &bytes, QString *error)
{
    Staged staged;
    // Short-circuits: a failed stage never reaches commit.
    return stage(target, bytes, &staged, error) && commit(staged, error);
}

bool HiveSaver::stage(const QString &target, const QByteArray &bytes, Staged *staged, QString *error)
{
    // The writer lives on the heap so it can move into the Staged and outlive this call. open,
    // write and finish run in order and stop at the first failure.
    auto writer = std::make_unique<AtomicFileWriter>(target, hiveRules());
    if (!writer->open() || !writer->write(bytes) || !writer->finish()) {
        *error = describe(*writer, target);
        return false;
    }
    staged->target = target;
    staged->writer = std::move(writer);
    return true;
}

bool HiveSaver::commit(Staged &staged, QString *error)
{
    // A Staged that is already committed or discarded has no writer, so this returns false and
    // leaves error untouched.
    if (!staged.writer)
        return false;
    // Moving the writer out first leaves staged.writer null after commit, whether it succeeds or
    // not.
    const std::unique_ptr<AtomicFileWriter> writer = std::move(staged.writer);
    if (writer->commit())
        return true;
    *error = describe(*writer, staged.target);
    return false;
}

void HiveSaver::discard(Staged &staged)
{
    staged.writer.reset();
}

} // namespace kx::platform
