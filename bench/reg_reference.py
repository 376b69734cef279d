#!/usr/bin/env python3
"""Reference for the registry scan: a plain Python parse of a Wine prefix's three hives
with the same existence tests, printing the broken references as JSON lines.

usage: WINEPREFIX=/path/to/prefix reg_reference.py

One object per entry, in the order the program lists them, with the string fields
"key" (hive name + "\\" + key path), "time" ("yyyy-mm-dd hh.nn:ss", UTC as stored),
"name" (empty for a key's default value) and "data" (as stored). It walks all of
HKEY_CURRENT_USER (user.reg), HKEY_USERS\\.Default (userdef.reg; the current user's key
under HKEY_USERS is HKEY_CURRENT_USER again and is not listed twice) and
HKEY_LOCAL_MACHINE\\Software (system.reg), subkeys in file order, link keys not
followed, and Wine's keys (Software\\Wine) and the program's own key are not walked.
A text is a broken reference when it is "X:\\..." on a fixed drive C to Z,
without blanks, commas or semicolons, and its folder (or, with an extension, its folder
or the file in it) answers "no such file or folder"; any other error, or a path that
reaches a file system other than a fixed local disk, is not broken. A part not spelled
exactly is found without regard to case or by Wine's hashed short name (PROG~FBU). In
a 64-bit prefix (#arch=win64 in system.reg) a value below a Wow6432Node key is a 32-bit
program's: its C:\\windows\\system32 is tested as syswow64.

Used to time the program's scan against (bench/README.md); never run by the tests.
"""

import datetime
import errno
import json
import os
import stat
import sys

FILETIME_OF_UNIX_EPOCH = 116444736000000000
LOCAL_FILE_SYSTEMS = {
    "ext2", "ext3", "ext4", "xfs", "btrfs", "f2fs", "jfs", "reiserfs", "zfs", "bcachefs", "nilfs2",
    "tmpfs", "ramfs", "overlay", "vfat", "msdos", "exfat", "ntfs", "ntfs3", "fuseblk", "hfsplus",
}
NETWORK_FILE_SYSTEMS = {"nfs", "nfs4", "cifs", "smb3", "smbfs", "ncpfs", "sshfs", "fuse.sshfs"}
CONTROL_ESCAPES = {"a": "\a", "b": "\b", "t": "\t", "n": "\n", "v": "\v", "f": "\f", "r": "\r", "e": "\x1b"}


# ---------------------------------------------------------------- hives

class Key:
    __slots__ = ("name", "children", "index", "values", "seconds", "filetime", "link")

    def __init__(self, name, seconds=0):
        self.name = name
        self.children = []
        self.index = {}
        self.values = []  # (name, type, text) of string values, file order
        self.seconds = seconds
        self.filetime = 0
        self.link = False

    def child(self, name, seconds):
        folded = name.lower()
        found = self.index.get(folded)
        if found is None:
            found = Key(name, seconds)
            self.children.append(found)
            self.index[folded] = found
        return found

    def time_text(self):
        if self.filetime:
            seconds = (self.filetime - FILETIME_OF_UNIX_EPOCH) / 10_000_000
        else:
            seconds = self.seconds
        moment = datetime.datetime(1970, 1, 1) + datetime.timedelta(seconds=seconds)
        return moment.strftime("%Y-%m-%d %H.%M:%S")


def unescape(text, pos, end_char):
    """Reads an escaped string up to end_char; returns (text, position after it) or None."""
    out = []
    length = len(text)
    while pos < length:
        ch = text[pos]
        if ch == end_char:
            return "".join(out), pos + 1
        if ch != "\\":
            out.append(ch)
            pos += 1
            continue
        pos += 1
        if pos >= length:
            return None
        ch = text[pos]
        if ch == "x":
            digits = 0
            while digits < 4 and pos + 1 + digits < length and text[pos + 1 + digits] in "0123456789abcdefABCDEF":
                digits += 1
            if digits:
                out.append(chr(int(text[pos + 1:pos + 1 + digits], 16)))
                pos += 1 + digits
            else:
                out.append("x")
                pos += 1
        elif ch in "01234567":
            digits = 1
            while digits < 3 and pos + digits < length and text[pos + digits] in "01234567":
                digits += 1
            out.append(chr(int(text[pos:pos + digits], 8)))
            pos += digits
        else:
            out.append(CONTROL_ESCAPES.get(ch, ch))
            pos += 1
    return None


def string_of_utf16(data):
    units = data[: len(data) // 2 * 2].decode("utf-16-le", "surrogatepass")
    return units.split("\0", 1)[0]


def value_of(data_text):
    """(type, text) of a string value's data part; None for other types."""
    if data_text.startswith('"'):
        parsed = unescape(data_text, 1, '"')
        return (1, parsed[0]) if parsed else None
    for prefix, kind in (('str:"', 1), ('str(2):"', 2)):
        if data_text.startswith(prefix):
            parsed = unescape(data_text, len(prefix), '"')
            return (kind, parsed[0]) if parsed else None
    for prefix, kind in (("hex(1):", 1), ("hex(2):", 2)):
        if data_text.startswith(prefix):
            hex_text = data_text[len(prefix):].replace("\\", "").replace("\n", "").replace(" ", "")
            try:
                data = bytes(int(b, 16) for b in hex_text.split(",") if b)
            except ValueError:
                return None
            return kind, string_of_utf16(data)
    return None


def architecture(path):
    """What "#arch=" names in a hive's header; "" when nothing does."""
    try:
        with open(path, "rb") as handle:
            for raw in handle:
                line = raw.decode("utf-8", "surrogateescape").strip()
                if line.startswith("["):
                    break
                if line.startswith("#arch="):
                    return line[6:]
    except OSError:
        pass
    return ""


def load_hive(path):
    root = Key("")
    try:
        with open(path, "rb") as handle:
            raw = handle.read()
    except FileNotFoundError:
        return root
    text = raw.decode("utf-8", "surrogateescape")
    lines = text.split("\n")
    if not lines or lines[0].rstrip("\r") != "WINE REGISTRY Version 2":
        return root
    key = None
    i = 1
    while i < len(lines):
        line = lines[i].rstrip("\r").lstrip(" \t")
        i += 1
        if not line or line.startswith(";"):
            continue
        if line.startswith("["):
            parsed = unescape(line, 1, "]")
            if not parsed:
                key = None
                continue
            path, after = parsed
            try:
                seconds = int(line[after:].split()[0])
            except (ValueError, IndexError):
                seconds = 0
            key = root
            parts = [p for p in path.split("\\") if p]
            for part in parts:
                key = key.child(part, seconds)
            key.seconds = seconds
            continue
        if key is None:
            continue
        if line.startswith("#time="):
            try:
                key.filetime = int(line[6:].strip(), 16)
            except ValueError:
                pass
            continue
        if line.startswith("#link"):
            key.link = True
            continue
        if line.startswith("#"):
            continue
        # a value; hex data may continue on the following lines
        while line.endswith("\\") and i < len(lines):
            line = line[:-1] + lines[i].rstrip("\r").lstrip(" \t")
            i += 1
        if line.startswith("@="):
            name, data_text = "", line[2:]
        elif line.startswith('"'):
            parsed = unescape(line, 1, '"')
            if not parsed or not line[parsed[1]:].startswith("="):
                continue
            name, data_text = parsed[0], line[parsed[1] + 1:]
        else:
            continue
        value = value_of(data_text)
        if value:
            key.values.append((name, value[0], value[1]))
    return root


# ---------------------------------------------------------------- drives

HASH_DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"
NOT_IN_SHORT_NAMES = set('*?<>|"+=,;[]/\\:')


def is_short_name(name):
    if name in ("", ".", ".."):
        return False
    base, point, extension = name.partition(".")
    if not base or len(base) > 8 or len(extension) > 3 or (point and not extension) or "." in extension:
        return False
    return all(0x20 < ord(c) < 0x7F and c not in NOT_IN_SHORT_NAMES for c in base + extension)


def looks_hashed(name):
    return len(name) >= 8 and name[4] == "~" and is_short_name(name)


def short_name(name):
    """Wine's hashed short name of a long name; "" for a valid 8.3 name."""
    if not name or is_short_name(name):
        return ""
    lower = [ord(c.lower()) if len(c.lower()) == 1 else ord(c) for c in name]
    value = 0xBEEF
    for i in range(len(lower) - 1):
        value = ((value << 3) ^ (value >> 5) ^ lower[i] ^ (lower[i + 1] << 8)) & 0xFFFF
    value = ((value << 3) ^ (value >> 5) ^ lower[-1]) & 0xFFFF
    extension = None
    for i in range(1, len(name) - 1):
        if name[i] == ".":
            extension = i

    def short_char(c):
        code = ord(c)
        if code <= 0x20 or code >= 0x7F or c in NOT_IN_SHORT_NAMES or c in ".~":
            return "_"
        return c.upper()

    base_end = len(name) if extension is None else extension
    out = "".join(short_char(c) for c in name[:min(4, base_end)]).ljust(5, "~")
    out += HASH_DIGITS[(value >> 10) & 31] + HASH_DIGITS[(value >> 5) & 31] + HASH_DIGITS[value & 31]
    if extension is not None:
        out += "." + "".join(short_char(c) for c in name[extension + 1:extension + 4])
    return out


def redirected_32(text):
    """The path a 32-bit program of a 64-bit prefix opens for text."""
    windows = "c:\\windows\\"
    if not text.lower().startswith(windows):
        return text
    rest = text[len(windows):]

    def starts_with_folder(path, folder):
        return path.lower().startswith(folder) and (len(path) == len(folder) or path[len(folder)] == "\\")

    if starts_with_folder(rest, "sysnative"):
        return text[:len(windows)] + "system32" + rest[9:]
    if not starts_with_folder(rest, "system32"):
        return text
    below = rest[9:]
    if any(starts_with_folder(below, exempt) for exempt in ("catroot", "catroot2", "drivers\\etc", "logfiles", "spool")):
        return text
    return text[:len(windows)] + "syswow64" + rest[8:]


def read_mounts():
    mounts = {}
    try:
        with open("/proc/self/mountinfo", "rb") as handle:
            for line in handle:
                fields = line.decode("utf-8", "surrogateescape").split()
                if "-" not in fields:
                    continue
                dash = fields.index("-")
                point = fields[4].encode().decode("unicode_escape") if "\\" in fields[4] else fields[4]
                mounts[point] = (fields[dash + 1], fields[2])
    except OSError:
        pass
    return mounts


def is_removable(device):
    path = "/sys/dev/block/" + device
    try:
        real = os.path.realpath(path)
        if os.path.exists(real + "/partition"):
            real = os.path.dirname(real)
        with open(real + "/removable") as handle:
            return handle.read().strip() == "1"
    except OSError:
        return False


class Probe:
    def __init__(self, prefix, drive_types):
        self.mounts = read_mounts()
        self.trusted = {}
        self.folder_cache = {}
        self.listings = {}
        self.roots = {}
        devices = os.path.join(prefix, "dosdevices")
        for letter in "cdefghijklmnopqrstuvwxyz":
            link = os.path.join(devices, letter + ":")
            if not os.path.lexists(link):
                continue
            root = os.path.realpath(link)
            configured = drive_types.get(letter + ":", "hd").lower()
            if configured != "hd" or not os.path.isdir(root):
                continue
            fs_type = self.mount_holding(root)
            if fs_type is None or fs_type[0] in NETWORK_FILE_SYSTEMS or fs_type[0] in ("iso9660", "udf"):
                continue
            self.roots[letter.upper()] = root

    def mount_holding(self, path):
        while True:
            if path in self.mounts:
                return self.mounts[path]
            if path == "/":
                return None
            path = os.path.dirname(path)

    def trusted_mount(self, mount):
        if mount is None:
            return False
        key = mount
        if key not in self.trusted:
            self.trusted[key] = mount[0] in LOCAL_FILE_SYSTEMS and not is_removable(mount[1])
        return self.trusted[key]

    def state(self, dos_path, want_folder):
        """'present', 'missing' or 'unknown'."""
        root = self.roots.get(dos_path[0].upper())
        if root is None or not self.trusted_mount(self.mount_holding(root)):
            return "unknown"
        parts = []
        for part in dos_path[3:].replace("/", "\\").split("\\"):
            if not part or part == ".":
                continue
            if part == "..":
                if parts:
                    parts.pop()
                continue
            parts.append(part)
        if parts:
            parts[-1] = parts[-1].rstrip(". ")
            if not parts[-1]:
                parts.pop()
        pending = [os.fsencode(p) for p in parts]
        current = os.fsencode(root)
        links = 0
        while pending:
            name = pending.pop(0)
            if name in (b"", b"."):
                continue
            if name == b"..":
                current = os.path.dirname(current) or b"/"
                if not self.trusted_mount(self.mount_holding(os.fsdecode(current))):
                    return "unknown"
                continue
            child = os.path.join(current, name)
            mount = self.mounts.get(os.fsdecode(child))
            if mount and not self.trusted_mount(mount):
                return "unknown"
            try:
                info = os.lstat(child)
            except OSError as error:
                if error.errno != errno.ENOENT:
                    return "unknown"
                match = self.entry_matching(current, os.fsdecode(name))
                if match is False:
                    return "unknown"
                if match is None:
                    return "missing"
                child = os.path.join(current, match)
                mount = self.mounts.get(os.fsdecode(child))
                if mount and not self.trusted_mount(mount):
                    return "unknown"
                try:
                    info = os.lstat(child)
                except OSError:
                    return "unknown"
            if stat.S_ISLNK(info.st_mode):
                links += 1
                if links > 40:
                    return "unknown"
                target = os.readlink(child)
                pending[0:0] = target.split(b"/")
                if target.startswith(b"/"):
                    current = b"/"
                    if not self.trusted_mount(self.mount_holding("/")):
                        return "unknown"
                continue
            if not pending:
                return "present" if not want_folder or stat.S_ISDIR(info.st_mode) else "unknown"
            if not stat.S_ISDIR(info.st_mode):
                return "unknown"
            current = child
        return "present"

    def entry_matching(self, folder, wanted):
        """The entry of folder that wanted names without regard to case or by its short
        name (the first in folder order); None when none does, False when unreadable."""
        listing = self.listings.get(folder)
        if listing is None:
            try:
                entries = os.listdir(folder)
            except OSError:
                return False
            by_name = {}
            for position, entry in enumerate(entries):
                by_name.setdefault(os.fsdecode(entry).lower(), position)
            listing = self.listings[folder] = [entries, by_name, None]
        entries, by_name, by_short_name = listing
        position = by_name.get(wanted.lower())
        if looks_hashed(wanted):
            if by_short_name is None:
                by_short_name = listing[2] = {}
                for index, entry in enumerate(entries):
                    by_short_name.setdefault(short_name(os.fsdecode(entry)), index)
            by_short = by_short_name.get(wanted.upper())
            if by_short is not None and (position is None or by_short < position):
                position = by_short
        return None if position is None else entries[position]

    def folder_state(self, dos_folder):
        key = dos_folder.upper()
        if key not in self.folder_cache:
            self.folder_cache[key] = self.state(dos_folder, True)
        return self.folder_cache[key]


def looks_like_path(text):
    return (len(text) >= 3 and "C" <= text[0].upper() <= "Z" and text[1] == ":" and text[2] == "\\"
            and not any(c in text for c in ";, "))


def is_broken(text, probe):
    if not looks_like_path(text) or text[0].upper() not in probe.roots:
        return False
    last_mark = max(text.rfind("."), text.rfind("\\"), text.rfind(":"))
    if text[last_mark] == ".":
        folder_state = probe.folder_state(text[: text.rfind("\\") + 1])
        if folder_state != "present":
            return folder_state == "missing"
        return probe.state(text, False) == "missing"
    return probe.folder_state(text if text.endswith("\\") else text + "\\") == "missing"


# ---------------------------------------------------------------- walk

EXCLUDED_KEYS = {
    "HKEY_CURRENT_USER": ("software\\wine", "software\\wow6432node\\wine", "software\\norvale\\kestrix 99"),
    "HKEY_USERS": (".default\\software\\wine", ".default\\software\\wow6432node\\wine",
                   ".default\\software\\norvale\\kestrix 99"),
    "HKEY_LOCAL_MACHINE": ("software\\wine", "software\\wow6432node\\wine"),
}


def is_excluded(hive_name, path):
    path = path.lower()
    return any(path == key or path.startswith(key + "\\") for key in EXCLUDED_KEYS[hive_name])


def walk(key, path, hive_name, probe, out, win64, skip_names=()):
    for child in key.children:
        child_path = path + "\\" + child.name if path else child.name
        if child.name in skip_names or child.link or is_excluded(hive_name, child_path):
            continue
        view32 = win64 and any(part.lower() == "wow6432node" for part in child_path.split("\\"))
        for name, _kind, data in child.values:
            if view32:
                name_tested, data_tested = redirected_32(name), redirected_32(data)
            else:
                name_tested, data_tested = name, data
            if is_broken(name_tested, probe) or is_broken(data_tested, probe):
                out.write(json.dumps({"key": hive_name + "\\" + child_path, "time": child.time_text(),
                                      "name": name, "data": data}, ensure_ascii=False) + "\n")
        walk(child, child_path, hive_name, probe, out, win64)


def main():
    prefix = os.environ.get("WINEPREFIX")
    if not prefix:
        sys.exit("WINEPREFIX is not set")
    user = load_hive(os.path.join(prefix, "user.reg"))
    default_user = load_hive(os.path.join(prefix, "userdef.reg"))
    machine = load_hive(os.path.join(prefix, "system.reg"))

    drive_types = {}
    wine = machine.index.get("software")
    wine = wine and wine.index.get("wine")
    drives = wine and wine.index.get("drives")
    if drives:
        drive_types = {name.lower(): data for name, _kind, data in drives.values}
    probe = Probe(prefix, drive_types)

    win64 = architecture(os.path.join(prefix, "system.reg")) == "win64"
    out = sys.stdout
    walk(user, "", "HKEY_CURRENT_USER", probe, out, win64)
    users = Key("")
    default_user.name = ".Default"
    users.children = [default_user]
    walk(users, "", "HKEY_USERS", probe, out, win64)
    software = machine.index.get("software")
    if software:
        walk(software, "Software", "HKEY_LOCAL_MACHINE", probe, out, win64)


if __name__ == "__main__":
    main()
