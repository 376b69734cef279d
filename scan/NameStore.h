#pragma once
// The file names of the found-files list, packed side by side in shared blocks of
// UTF-16 code units. A list of a million entries would otherwise hold a million small
// strings, each with a header and an allocation of its own: about three times the
// bytes of the names themselves. A name is reached through the small reference that
// add() gives; removing entries leaves their names in place until clear().

#include <QString>
#include <QStringView>

#include <memory>
#include <vector>

namespace kx::scan {

class NameStore
{
public:
    struct Ref
    {
        quint32 block = 0;
        quint32 offset = 0;
        quint32 length = 0;
    };

    Ref add(QStringView name);
    QStringView view(const Ref &ref) const
    {
        return ref.length == 0 ? QStringView() : QStringView(m_blocks[ref.block].get() + ref.offset, ref.length);
    }
    QString text(const Ref &ref) const { return view(ref).toString(); }
    void clear();

private:
    static constexpr qsizetype kBlockUnits = 64 * 1024;

    std::vector<std::unique_ptr<char16_t[]>> m_blocks;
    qsizetype m_usedInLastBlock = kBlockUnits;
};

} // namespace kx::scan
