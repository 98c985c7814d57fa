/*
 * Packs files into a tar archive in memory and unpacks one again, refusing what it can't take as a
 * plain file in the top folder. An archive is a run of 512-byte blocks: a header, then the file's
 * bytes filled up to a whole block, and zero blocks at the end. WriteUstar builds this in one
 * pass. ReadUstar walks it with one offset, checks a header's checksum before using its other
 * fields, and carries pax records forward to the entries they describe. On failure it hands back
 * no files at all.
 */
#include "platform/Ustar.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace zx {
namespace {

constexpr std::size_t kBlock = 512;

// Header fields: offset and length.
struct Field {
    std::size_t offset, length;
};
constexpr Field kName{0, 100}, kMode{100, 8}, kUid{108, 8}, kGid{116, 8}, kSize{124, 12}, kModified{136, 12},
    kChecksum{148, 8}, kType{156, 1}, kMagic{257, 6}, kVersion{263, 2}, kPrefix{345, 155};

// Works backwards from the lowest digit: 0644 in an 8-byte field becomes 0000644 and a NUL. The
// value must fit in length - 1 octal digits, which for a size means less than 8 GiB.
void PutOctal(std::string& header, Field field, std::uint64_t value) {
    // Digits, then a NUL, filling the field.
    std::string digits(field.length - 1, '0');
    for (std::size_t i = digits.size(); i-- > 0 && value != 0; value >>= 3)
        digits[i] = static_cast<char>('0' + (value & 7));
    std::memcpy(&header[field.offset], digits.data(), digits.size());
    header[field.offset + digits.size()] = '\0';
}

// Adds up the 512 header bytes as unsigned values, with the checksum field itself counted as eight
// spaces, so the result is the same before and after that field is filled in.
std::uint64_t Checksum(std::string_view header) {
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < kBlock; ++i) {
        const bool inField = i >= kChecksum.offset && i < kChecksum.offset + kChecksum.length;
        sum += inField ? ' ' : static_cast<unsigned char>(header[i]);
    }
    return sum;
}

std::string_view Text(std::string_view header, Field field) {
    std::string_view text = header.substr(field.offset, field.length);
    // Text that fills its field has no NUL; find then gives npos, and min keeps the whole field.
    return text.substr(0, std::min(text.find('\0'), text.size()));
}

// Octal digits with leading spaces, ended by a space or NUL.
bool ReadOctal(std::string_view header, Field field, std::uint64_t& value) {
    std::string_view text = header.substr(field.offset, field.length);
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    value = 0;
    std::size_t digits = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '7'; ++i, ++digits) {
        // Stops before another multiplication by 8 could overflow 64 bits.
        if (value >> 60) return false;
        value = value * 8 + static_cast<std::uint64_t>(text[i] - '0');
    }
    for (; i < text.size(); ++i) {
        if (text[i] != ' ' && text[i] != '\0') return false;
    }
    // A blank field is a failure, not a zero.
    return digits > 0;
}

// What the extended headers of the pax format say of the next file
// (those of a global one, of every file after it). POSIX has them
// override the header; only the records that decide which file it is
// and how long matter here, and the rest are passed over.
struct PaxRecords {
    std::optional<std::string> path;
    std::optional<std::uint64_t> size;
    std::string refused;  // a record that makes the member something other than a plain file

    void Over(const PaxRecords& other) {
        if (other.path) path = other.path;
        if (other.size) size = other.size;
        // The first refusal stays, whereas a later path or size replaces an earlier one.
        if (refused.empty()) refused = other.refused;
    }
};

bool Decimal(std::string_view text, std::uint64_t& value) {
    // Eighteen digits always fit in 64 bits, so the loop below can't overflow.
    if (text.empty() || text.size() > 18) return false;
    value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return true;
}

// Records "LENGTH KEY=VALUE\n", each LENGTH bytes long in all.
bool ReadPax(std::string_view text, PaxRecords& records) {
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        std::uint64_t number = 0;
        if (space == std::string_view::npos || !Decimal(text.substr(0, space), number) || number > text.size()) {
            // Blocks are filled up with NULs after the last record.
            return std::all_of(text.begin(), text.end(), [](char c) { return c == '\0'; });
        }
        const auto length = static_cast<std::size_t>(number);
        // LENGTH counts its own digits, the space and the newline: for "12 path=abc" and its
        // newline, space is 2 and the record is the 8 bytes from offset 3. A smaller length than
        // this check allows would make the subtraction below wrap.
        if (length <= space + 1 || text[length - 1] != '\n') return false;
        const std::string_view record = text.substr(space + 1, length - space - 2);
        text.remove_prefix(length);
        const std::size_t equals = record.find('=');
        if (equals == std::string_view::npos || equals == 0) return false;
        const std::string_view key = record.substr(0, equals), value = record.substr(equals + 1);
        if (key == "path") {
            records.path = std::string(value);
        } else if (key == "size") {
            std::uint64_t size = 0;
            if (!Decimal(value, size)) return false;
            records.size = size;
        } else if (key == "linkpath" || key.rfind("GNU.sparse.", 0) == 0 || key == "SCHILY.filetype") {
            // Only noted here; ReadUstar refuses the entry later, when it knows the name.
            if (records.refused.empty()) records.refused = std::string(key);
        }
    }
    return true;
}

bool AllZero(std::string_view block) {
    return std::all_of(block.begin(), block.end(), [](char c) { return c == '\0'; });
}

}  // namespace

std::string WriteUstar(const std::vector<ArchivedFile>& files) {
    std::string out;
    for (const ArchivedFile& file : files) {
        std::string header(kBlock, '\0');
        std::memcpy(&header[kName.offset], file.name.data(), std::min(file.name.size(), kName.length));
        PutOctal(header, kMode, 0644);
        PutOctal(header, kUid, 0);
        PutOctal(header, kGid, 0);
        PutOctal(header, kSize, file.bytes.size());
        // A time before 1970 is stored as 0, since PutOctal takes no sign.
        PutOctal(header, kModified, static_cast<std::uint64_t>(std::max<std::int64_t>(file.modified, 0)));
        header[kType.offset] = '0';
        std::memcpy(&header[kMagic.offset], "ustar", 6);
        std::memcpy(&header[kVersion.offset], "00", 2);
        // Comes after the other fields because it sums them; it is six digits and a NUL, then a
        // space.
        PutOctal(header, {kChecksum.offset, 7}, Checksum(header));
        header[kChecksum.offset + 7] = ' ';
        out += header;
        out += file.bytes;
        // 700 bytes need 324 more to reach 1024; the outer remainder gives 0 for an exact multiple
        // instead of a whole extra block.
        out.append((kBlock - file.bytes.size() % kBlock) % kBlock, '\0');
    }
    out.append(2 * kBlock, '\0');
    return out;
}

bool ReadUstar(std::string_view archive, std::vector<ArchivedFile>& files, std::string& error) {
    files.clear();
    auto fail = [&](const std::string& what) {
        error = what;
        files.clear();
        return false;
    };
    std::size_t at = 0;
    PaxRecords global, local;
    for (;;) {
        // The checks after each skip keep at within the archive, so this unsigned subtraction
        // can't wrap.
        if (archive.size() - at < kBlock) {
            return fail(archive.empty() ? "the file is empty" : "the archive is cut off (it has no end marker)");
        }
        const std::string_view header = archive.substr(at, kBlock);
        at += kBlock;
        // The first zero block ends the reading; what follows it is not looked at.
        if (AllZero(header)) {
            if (local.path || local.size || !local.refused.empty())
                return fail("an extended header has no file after it");
            break;
        }
        std::uint64_t checksum = 0;
        if (!ReadOctal(header, kChecksum, checksum) || checksum != Checksum(header)) {
            return fail("a header at byte " + std::to_string(at - kBlock) + " is damaged (its checksum is wrong)");
        }
        const std::string_view magic = header.substr(kMagic.offset, 8);
        const bool posix = magic.substr(0, 6) == std::string_view("ustar\0", 6);
        const bool gnu = magic == std::string_view("ustar  \0", 8);
        if (!posix && !gnu) return fail("this is not a tar archive in the ustar format");
        const char type = header[kType.offset];
        std::string name(Text(header, kName));
        // Prefix "." and name "a" give "./a", which becomes "a" below; prefix "dir" gives "dir/a",
        // which is refused unless a pax path replaces it.
        if (posix && !Text(header, kPrefix).empty()) name = std::string(Text(header, kPrefix)) + "/" + name;
        // Extended headers (pax): what they say of the name and the size
        // is what the system's tar takes, and so do we.
        if (type == 'x' || type == 'g') {
            std::uint64_t length = 0;
            if (!ReadOctal(header, kSize, length)) return fail("an extended header's size is damaged");
            if (length > archive.size() - at) return fail("an extended header is cut off");
            PaxRecords records;
            if (!ReadPax(archive.substr(at, static_cast<std::size_t>(length)), records)) {
                return fail("an extended header at byte " + std::to_string(at - kBlock) + " is damaged");
            }
            (type == 'g' ? global : local).Over(records);
            // Rounds up to whole blocks: 700 bytes take 1024.
            at += (static_cast<std::size_t>(length) + kBlock - 1) / kBlock * kBlock;
            if (at > archive.size()) return fail("an extended header is cut off");
            continue;
        }
        // Records for one file win over global ones, and local is emptied so that they reach only
        // the next entry.
        PaxRecords pax = global;
        pax.Over(local);
        local = PaxRecords{};
        if (pax.path) name = *pax.path;
        while (name.rfind("./", 0) == 0) name.erase(0, 2);
        std::uint64_t size = 0;
        if (pax.size) {
            size = *pax.size;
        } else if (!ReadOctal(header, kSize, size)) {
            return fail(name + ": the size in its header is damaged");
        }
        if (type == '5' && (name.empty() || name == ".") && !pax.path) {
            continue;  // the folder itself
        }
        if (type != '0' && type != '\0') return fail(name + ": not a plain file");
        if (!pax.refused.empty())
            return fail(name + ": not a plain file (its extended header has " + pax.refused + ")");
        // A NUL can only come from a pax path here, as Text ends header names at the first one.
        if (name.empty() || name.find('/') != std::string::npos || name.find('\0') != std::string::npos ||
            name == "." || name == "..") {
            return fail((name.empty() ? std::string("an entry") : name) + ": not a file name in the top folder");
        }
        // Checked before the cast, since size_t may be narrower than 64 bits.
        if (size > archive.size() - at) return fail(name + ": the archive is cut off inside it");
        const auto length = static_cast<std::size_t>(size);
        std::uint64_t modified = 0;
        // An unreadable time does not refuse the file; a blank one gives 0.
        ReadOctal(header, kModified, modified);
        // Compared after "./" is stripped, so "./a" and "a" clash.
        for (const ArchivedFile& file : files) {
            if (file.name == name) return fail(name + ": in the archive twice");
        }
        files.push_back({name, std::string(archive.substr(at, length)), static_cast<std::int64_t>(modified)});
        at += (length + kBlock - 1) / kBlock * kBlock;
        if (at > archive.size()) return fail(name + ": the archive is cut off after it");
    }
    return true;
}

}  // namespace zx
