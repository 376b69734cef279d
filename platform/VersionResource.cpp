#include "VersionResource.h"

#include <QtEndian>

namespace kx::platform {

namespace {

constexpr int kHeaderSize = 6; // wLength, wValueLength, wType

quint16 word(const QByteArray &block, int at)
{
    return qFromLittleEndian<quint16>(block.constData() + at);
}

int alignedTo4(int offset)
{
    return (offset + 3) & ~3;
}

// One node of the block: [begin, end) holds header, key, value and children.
struct Node
{
    int begin = 0;
    int end = 0;
    QString key;
    int valueBegin = 0;   // the value, clamped to the node
    int valueEnd = 0;
    int childrenBegin = 0;
};

// UTF-16 text from `at` up to a NUL or `end`; *after receives the offset past the NUL.
QString textAt(const QByteArray &block, int at, int end, int *after = nullptr)
{
    QString text;
    int i = at;
    for (; i + 2 <= end; i += 2) {
        const quint16 unit = word(block, i);
        if (unit == 0) {
            i += 2;
            break;
        }
        text += QChar(unit);
    }
    if (after)
        *after = i;
    return text;
}

// The node at `at`, inside [at, limit); nothing when its length does not fit.
std::optional<Node> nodeAt(const QByteArray &block, int at, int limit)
{
    if (at < 0 || at + kHeaderSize > limit)
        return std::nullopt;
    const int length = word(block, at);
    if (length < kHeaderSize || at + length > limit)
        return std::nullopt;
    Node node;
    node.begin = at;
    node.end = at + length;
    const int valueLength = word(block, at + 2);
    const bool isText = word(block, at + 4) == 1;
    int afterKey = 0;
    node.key = textAt(block, at + kHeaderSize, node.end, &afterKey);
    node.valueBegin = std::min(alignedTo4(afterKey), node.end);
    node.valueEnd = std::min(node.valueBegin + (isText ? 2 * valueLength : valueLength), node.end);
    node.childrenBegin = std::min(alignedTo4(node.valueEnd), node.end);
    return node;
}

// The children of a node; a damaged child ends the list.
QList<Node> childrenOf(const QByteArray &block, const Node &parent)
{
    QList<Node> children;
    int at = parent.childrenBegin;
    while (const std::optional<Node> child = nodeAt(block, at, parent.end)) {
        children.append(*child);
        at = alignedTo4(child->end); // a child is at least a header long: always moves on
    }
    return children;
}

} // namespace

std::optional<VersionResource> VersionResource::parse(const QByteArray &block)
{
    const int size = int(std::min<qsizetype>(block.size(), 0xFFFF));
    const std::optional<Node> root = nodeAt(block, 0, size);
    if (!root || root->key != QLatin1String("VS_VERSION_INFO"))
        return std::nullopt;
    VersionResource resource;
    for (const Node &child : childrenOf(block, *root)) {
        if (child.key == QLatin1String("StringFileInfo"))
            resource.readStringFileInfo(block, child.begin, child.end);
        else if (child.key == QLatin1String("VarFileInfo"))
            resource.readVarFileInfo(block, child.begin, child.end);
    }
    return resource;
}

void VersionResource::readStringFileInfo(const QByteArray &block, int begin, int end)
{
    const Node info = *nodeAt(block, begin, end);
    for (const Node &table : childrenOf(block, info)) {
        StringTable strings{table.key, {}};
        for (const Node &string : childrenOf(block, table)) {
            // Linkers disagree on whether the value length counts bytes or characters:
            // the text runs to its NUL within the node.
            strings.strings.append({string.key, textAt(block, string.valueBegin, string.end)});
        }
        m_tables.append(strings);
    }
}

void VersionResource::readVarFileInfo(const QByteArray &block, int begin, int end)
{
    const Node info = *nodeAt(block, begin, end);
    for (const Node &var : childrenOf(block, info)) {
        if (var.key.compare(QLatin1String("Translation"), Qt::CaseInsensitive) != 0)
            continue;
        for (int at = var.valueBegin; at + 4 <= var.valueEnd; at += 4)
            m_translations.append(qFromLittleEndian<quint32>(block.constData() + at));
    }
}

QStringList VersionResource::tableNames() const
{
    QStringList names;
    for (const StringTable &table : m_tables)
        names.append(table.name);
    return names;
}

QString VersionResource::tableName(quint32 translation)
{
    return QStringLiteral("%1%2")
        .arg(translation & 0xFFFF, 4, 16, QLatin1Char('0'))
        .arg(translation >> 16, 4, 16, QLatin1Char('0'))
        .toUpper();
}

std::optional<QString> VersionResource::value(const QString &table, const QString &item) const
{
    for (const StringTable &strings : m_tables) {
        if (strings.name.compare(table, Qt::CaseInsensitive) != 0)
            continue;
        for (const auto &[name, text] : strings.strings) {
            if (name.compare(item, Qt::CaseInsensitive) == 0)
                return text;
        }
    }
    return std::nullopt;
}

} // namespace kx::platform
