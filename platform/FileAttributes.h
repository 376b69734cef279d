#pragma once
// The Windows attribute bits of a file, and the rules that map a Linux file onto them.
//
// read-only: the owner may not write; hidden: the name begins with "."; system: owned by
// a system account (a uid below the first login uid) other than the running user;
// directory: a folder; archive: every regular file. A user.DOSATTRIB extended attribute
// (Samba and Wine write it) overrides read-only, hidden, system and archive.

#include <QByteArray>

#include <optional>
#include <sys/types.h>

namespace kx::platform {

namespace FileAttribute {
constexpr quint32 ReadOnly = 0x1;
constexpr quint32 Hidden = 0x2;
constexpr quint32 System = 0x4;
constexpr quint32 VolumeLabel = 0x8;
constexpr quint32 Directory = 0x10;
constexpr quint32 Archive = 0x20;
constexpr quint32 Compressed = 0x800;
// The bits a user.DOSATTRIB value decides.
constexpr quint32 StoredBits = ReadOnly | Hidden | System | Archive;
} // namespace FileAttribute

class AttributeRules
{
public:
    // firstLoginUid: uids below it are system accounts; runningUid: whose files are
    // never system.
    AttributeRules(uid_t firstLoginUid, uid_t runningUid);

    // UID_MIN of /etc/login.defs (1000 when absent) and the effective uid; read once.
    static const AttributeRules &current();

    // Reads UID_MIN from a login.defs text; 1000 when it has none.
    static uid_t firstLoginUidFrom(const QByteArray &loginDefs);

    // The bits that mode, owner and name give, without any stored override.
    quint32 attributes(mode_t mode, uid_t owner, bool nameStartsWithDot) const;

    uid_t firstLoginUid() const { return m_firstLoginUid; }
    uid_t runningUid() const { return m_runningUid; }

private:
    uid_t m_firstLoginUid;
    uid_t m_runningUid;
};

// The bits held by a user.DOSATTRIB value: the text form "0x..." (Wine writes it alone,
// Samba puts it at the start of its binary record). Nothing for any other form.
std::optional<quint32> parseDosAttrib(const char *value, qsizetype length);

// attributes with the stored bits of a user.DOSATTRIB value in place of their own.
quint32 withStoredAttributes(quint32 attributes, quint32 stored);

// The name of the extended attribute.
inline constexpr const char *kDosAttribName = "user.DOSATTRIB";

} // namespace kx::platform
