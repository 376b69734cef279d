#pragma once
// One language file (an INI text file, "*.nkl"), read the way the Windows profile reader
// reads it:
// - a line "[name]" starts a section; "key=value" lines follow; lines before the first
//   section, lines starting with ";" and lines without "=" are ignored;
// - section and key names are matched without regard to case, blanks around them and
//   around the value are dropped;
// - a value enclosed in a matching pair of double or single quotes loses them (the way
//   to keep leading or trailing blanks); a quote without its partner stays;
// - a value is at most MaxValueLength characters, longer ones are cut;
// - when a section or a key within a section appears twice, the first one counts.
// The text is UTF-8, or Windows-1252 when it is not valid UTF-8 (see ProfileText.h).

#include <QByteArray>
#include <QHash>
#include <QAnyStringView>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kx::settings {

class LanguageFile
{
public:
    static constexpr qsizetype MaxValueLength = 2047;

    // An empty file.
    LanguageFile() = default;

    static LanguageFile fromText(const QString &text);
    static LanguageFile fromBytes(const QByteArray &bytes);
    // The file at a host path; a missing or unreadable file, or one that is no regular
    // file, gives an empty one.
    static LanguageFile read(const QString &hostPath);

    // The value of a key; nothing when the section or the key is missing.
    std::optional<QString> value(QAnyStringView section, QAnyStringView key) const;
    // The value of a key, or fallback when it is missing (a key with an empty value is
    // not missing).
    QString readString(QAnyStringView section, QAnyStringView key, const QString &fallback) const;

    // The key names of a section as written in the file, in file order, each once.
    QStringList keys(QAnyStringView section) const;

private:
    struct Section
    {
        QStringList keyNames;
        QHash<QString, QString> valuesByFoldedKey;
    };

    void addLine(QStringView line, Section *&current);
    const Section *findSection(QAnyStringView name) const;

    QHash<QString, Section> m_sectionsByFoldedName;
};

} // namespace kx::settings
