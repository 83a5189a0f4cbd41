#include "store/profile_file.h"

#include "store/atomic_file.h"
#include "store/c_locale.h"
#include "store/decimal.h"

#include <fcntl.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace quintor {

namespace {

char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Section and key names compare without regard to ASCII letter case; other bytes compare exactly
// (no locale, and no std::tolower on possibly negative chars).
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    }
    return true;
}

int ClampToInt(std::size_t n) {
    return static_cast<int>(std::min<std::size_t>(n, INT_MAX));
}

// How much of a text of length n goes into a buffer of `size` characters: all of it when it fits
// with its terminator, otherwise size - 2 characters.
std::size_t CutLength(std::size_t n, int size) {
    if (size <= 0) return 0;
    const auto room = static_cast<std::size_t>(size);
    if (n < room) return n;
    return room >= 2 ? room - 2 : 0;
}

int CopyCut(std::string_view text, char* buffer, int size) {
    if (buffer == nullptr || size <= 0) return 0;
    const std::size_t n = CutLength(text.size(), size);
    if (n > 0) std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

// One key line of a section text: [lineStart, lineEnd) is the line without its '\n'.
struct KeyLine {
    std::size_t lineStart = 0;
    std::size_t equals = 0;
    std::size_t valueStart = 0;
    std::size_t lineEnd = 0;
};

// The first line whose text before its first '=' equals key (ignoring case); lines without '='
// are skipped. A value may itself contain '='.
bool FindKey(const std::string& text, std::string_view key, KeyLine& found) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::size_t equals = text.find('=', start);
        if (equals != std::string::npos && equals < end &&
            EqualsIgnoreCase(std::string_view(text).substr(start, equals - start), key)) {
            found = {start, equals, equals + 1, end};
            return true;
        }
        start = end + 1;
    }
    return false;
}

// What a line of the file can hold: no line feed, no NUL (reading drops NUL bytes) and no
// carriage return (reading takes those at a line's end for its line end, and one inside a line
// would make the written file one whose lines end in a carriage return alone, which the store
// never rewrites).
bool FitsOnALine(std::string_view s) {
    return s.find_first_of(std::string_view("\n\r\0", 3)) == std::string_view::npos;
}

// A section name stands between "[" and the first "]" of its header line; an empty name marks a
// deleted section, which is never written.
bool IsSectionName(std::string_view name) {
    return !name.empty() && FitsOnALine(name) && name.find(']') == std::string_view::npos;
}

// A key ends at the first "=" of its line, and a line starting with "[" is a section header.
bool IsKey(std::string_view key) {
    return FitsOnALine(key) && key.find('=') == std::string_view::npos &&
           (key.empty() || key.front() != '[');
}

bool IsValue(std::string_view value) {
    return FitsOnALine(value);
}

// A whole section text: no line of it may read back as a header, and no NUL or carriage return
// (as on a line).
bool IsSectionText(std::string_view text) {
    if (text.find_first_of(std::string_view("\r\0", 2)) != std::string_view::npos) return false;
    if (!text.empty() && text.front() == '[') return false;
    return text.find("\n[") == std::string_view::npos;
}

bool ReadWholeFile(const std::string& path, std::string& bytes) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    // Only regular files: a directory or a device is not a profile, and reading must end.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return false;
    }
    bytes.clear();
    char chunk[65536];
    for (;;) {
        const ssize_t got = read(fd, chunk, sizeof chunk);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            // A partly read file must not be cached: a later Flush would write back only a part.
            close(fd);
            return false;
        }
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    close(fd);
    return true;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t put = write(fd, bytes.data(), bytes.size());
        if (put < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (put == 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
}

std::string DirectoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// The file to replace: a symbolic link is followed so that the link itself stays in place.
std::string ResolveTarget(const std::string& path) {
    char* real = realpath(path.c_str(), nullptr);
    if (real == nullptr) return path;
    std::string resolved(real);
    std::free(real);
    return resolved;
}

// True when path is a symbolic link whose file is not in the link's own folder (or is nowhere):
// the store does not follow such a link, so a data file linked to some other file of the user's
// never has that file rewritten.
bool LinksOutOfItsFolder(const std::string& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return false;
    char* target = realpath(path.c_str(), nullptr);
    char* folder = realpath(DirectoryOf(path).c_str(), nullptr);
    const bool outside =
        target == nullptr || folder == nullptr || DirectoryOf(target) != std::string(folder);
    std::free(target);
    std::free(folder);
    return outside;
}

constexpr const char* kOutsideLink = "it is a link to a file outside its folder";

// Why bytes are not a file the store wrote or could have written; empty when they are. Such a file
// is someone else's (or damaged), and rewriting it as sections would destroy it.
std::string NotOwnText(std::string_view bytes) {
    if (bytes.find('\0') != std::string_view::npos) return "it holds bytes that are not text";
    for (std::size_t cr = bytes.find('\r'); cr != std::string_view::npos;
         cr = bytes.find('\r', cr + 1)) {
        if (cr + 1 < bytes.size() && bytes[cr + 1] != '\r' && bytes[cr + 1] != '\n') {
            return "its lines end in a carriage return alone";
        }
    }
    const bool header =
        (!bytes.empty() && bytes.front() == '[') || bytes.find("\n[") != std::string_view::npos;
    if (!header && bytes.find_first_not_of(" \t\r\n") != std::string_view::npos) {
        return "it holds text without any [section]";
    }
    return {};
}

// Writes bytes to a temporary file beside target, makes it durable and renames it over target.
// On any failure the temporary file is removed and target is left as it was.
bool ReplaceFile(const std::string& target, std::string_view bytes) {
    std::string tempName = target + ".tmp-XXXXXX";
    const int fd = mkstemp(tempName.data());
    if (fd < 0) return false;

    struct stat old {};
    if (stat(target.c_str(), &old) == 0) {
        // Keep the old file's permissions and, when allowed, its owner.
        fchmod(fd, old.st_mode & 07777);
        if (fchown(fd, old.st_uid, old.st_gid) != 0) {
            // Only a privileged process may give the file away; the permissions are kept anyway.
        }
    } else {
        fchmod(fd, NewFileMode());  // mkstemp makes it private to the owner
    }

    bool ok = WriteAll(fd, bytes) && fsync(fd) == 0;
    if (close(fd) != 0) ok = false;
    if (ok && rename(tempName.c_str(), target.c_str()) != 0) ok = false;
    if (!ok) {
        unlink(tempName.c_str());
        return false;
    }

    // Make the rename itself durable; the new file is complete whether or not this succeeds.
    const int dir = open(DirectoryOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return true;
}

}  // namespace

ProfileFile::~ProfileFile() {
    if (dirty_) Flush();
    Discard();
}

bool ProfileFile::UseFile(const std::string& file) {
    if (loaded_) {
        if (file == fileName_) return true;
        // Changes that cannot be written are lost with the switch; the next Flush says so.
        std::string why;
        if (!WriteBack(why)) NoteLost(fileName_, why);
        Discard();
    }
    return Load(file);
}

bool ProfileFile::UseFileForWrite(const std::string& file) {
    if (!UseFile(file)) {
        NoteLost(file, "");
        return false;
    }
    if (!notOwn_.empty()) {
        NoteLost(file, notOwn_);
        return false;
    }
    return true;
}

void ProfileFile::NoteLost(const std::string& file, const std::string& reason) {
    lost_ = file;
    lostReason_ = reason;
}

std::string ProfileFile::NotOwnReason(const std::string& file) {
    if (!UseFile(file)) return {};
    return notOwn_;
}

bool ProfileFile::StartFile(const std::string& file) {
    if (loaded_ && file == fileName_) return notOwn_.empty();
    struct stat info {};
    if (lstat(file.c_str(), &info) == 0) return UseFile(file) && notOwn_.empty();
    if (errno != ENOENT) return false;
    if (loaded_) {
        std::string why;
        if (!WriteBack(why)) NoteLost(fileName_, why);
        Discard();
    }
    fileName_ = file;
    loaded_ = true;
    dirty_ = true;  // the next Flush creates it
    return true;
}

bool ProfileFile::Load(const std::string& file) {
    std::string bytes;
    if (!ReadWholeFile(file, bytes)) return false;  // nothing loaded, memory left as it is

    sections_.clear();
    preamble_.clear();
    notOwn_ = LinksOutOfItsFolder(file) ? std::string(kOutsideLink) : NotOwnText(bytes);
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        const std::size_t next = end == std::string::npos ? bytes.size() : end + 1;
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        start = next;

        // NUL bytes are dropped so that every text is a proper C string for the buffer-form reads;
        // then the CRs ending the line belong to its line end (all of them, and after the NULs are
        // gone, so that a rewritten file reads back the same).
        line.erase(std::remove(line.begin(), line.end(), '\0'), line.end());
        while (!line.empty() && line.back() == '\r') line.pop_back();

        if (!line.empty() && line.front() == '[') {
            const std::size_t close = line.find(']', 1);
            sections_.push_back(
                {line.substr(1, close == std::string::npos ? std::string::npos : close - 1), {}});
        } else if (!sections_.empty()) {
            sections_.back().text += line;
            sections_.back().text += '\n';
        } else {
            // Lines before the first header answer no read, but they are the file's: a rewrite
            // keeps them.
            preamble_ += line;
            preamble_ += '\n';
        }
    }

    fileName_ = file;
    loaded_ = true;
    // Memory now holds exactly the file; changes made earlier to a file that could not be loaded
    // were dropped with the old contents.
    dirty_ = false;
    return true;
}

void ProfileFile::Discard() {
    sections_.clear();
    preamble_.clear();
    notOwn_.clear();
    loaded_ = false;
    fileName_.clear();
    dirty_ = false;
}

int ProfileFile::FindSection(std::string_view name) const {
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        if (EqualsIgnoreCase(sections_[i].name, name)) return static_cast<int>(i);
    }
    return -1;
}

const ProfileFile::Section* ProfileFile::ReadableSection(std::string_view section,
                                                         const std::string& file) {
    if (!UseFile(file)) return nullptr;  // reads answer only from a loaded file
    const int index = FindSection(section);
    return index < 0 ? nullptr : &sections_[static_cast<std::size_t>(index)];
}

ProfileFile::Section& ProfileFile::SectionForWrite(std::string_view section) {
    const int index = FindSection(section);
    if (index >= 0) return sections_[static_cast<std::size_t>(index)];
    sections_.push_back({std::string(section), {}});  // new sections go to the end of the file
    return sections_.back();
}

std::string_view ProfileFile::FindValue(std::string_view section, std::string_view key, bool& found,
                                        const std::string& file) {
    found = false;
    const Section* s = ReadableSection(section, file);
    KeyLine line;
    if (s == nullptr || !FindKey(s->text, key, line)) return {};
    found = true;
    return std::string_view(s->text).substr(line.valueStart, line.lineEnd - line.valueStart);
}

bool ProfileFile::SetValue(std::string_view section, std::string_view key, std::string_view value,
                           const std::string& file) {
    // A name or value the format cannot hold would read back as other keys or sections.
    if (!IsSectionName(section) || !IsKey(key) || !IsValue(value)) return false;
    if (!UseFileForWrite(file)) return false;
    std::string entry;
    entry.reserve(key.size() + value.size() + 2);
    Section& s = SectionForWrite(section);
    KeyLine line;
    if (FindKey(s.text, key, line)) {
        // Replace the value in place; the key keeps the spelling it has in the file.
        entry.append(value).append(1, '\n');
        const std::size_t oldEnd = line.lineEnd < s.text.size() ? line.lineEnd + 1 : line.lineEnd;
        s.text.replace(line.valueStart, oldEnd - line.valueStart, entry);
    } else {
        entry.append(key).append(1, '=').append(value).append(1, '\n');
        const std::size_t last = s.text.find_last_not_of('\n');
        if (last == std::string::npos) {
            s.text = entry;
        } else {
            s.text.erase(last + 1);
            s.text += '\n';
            s.text += entry;
        }
    }
    dirty_ = true;
    return true;
}

int ProfileFile::GetString(std::string_view section, std::string_view key, std::string_view def,
                           char* buffer, int size, const std::string& file) {
    bool found = false;
    const std::string_view value = FindValue(section, key, found, file);
    return CopyCut(found ? value : def, buffer, size);
}

std::string ProfileFile::GetString(std::string_view section, std::string_view key,
                                   std::string_view def, int bufferSize, const std::string& file) {
    bool found = false;
    const std::string_view value = FindValue(section, key, found, file);
    const std::string_view text = found ? value : def;
    return std::string(text.substr(0, CutLength(text.size(), bufferSize)));
}

int ProfileFile::GetInt(std::string_view section, std::string_view key, int def,
                        const std::string& file) {
    bool found = false;
    const std::string_view value = FindValue(section, key, found, file);
    if (!found) return def;
    return static_cast<int>(std::clamp<long long>(ParseInteger(value), INT_MIN, INT_MAX));
}

long ProfileFile::GetLong(std::string_view section, std::string_view key, long def,
                          const std::string& file) {
    bool found = false;
    const std::string_view value = FindValue(section, key, found, file);
    if (!found) return def;
    return static_cast<long>(std::clamp<long long>(ParseInteger(value), LONG_MIN, LONG_MAX));
}

double ProfileFile::GetDouble(std::string_view section, std::string_view key, double def,
                              const std::string& file) {
    bool found = false;
    const std::string_view value = FindValue(section, key, found, file);
    if (!found) return def;
    const std::string text(value);  // strtod needs a terminated string
    const CLocaleScope cLocale;
    const double result = std::strtod(text.c_str(), nullptr);
    // Infinity and NaN are no usable numbers for any caller: treat them as absent.
    return std::isfinite(result) ? result : def;
}

int ProfileFile::WriteString(const char* section, const char* key, const char* value,
                             const std::string& file) {
    if (section == nullptr) {
        if (key != nullptr || value != nullptr) return 0;  // nothing names a section to change
        UseFile(file);
        return Flush() ? 1 : 0;
    }
    if (key == nullptr) {
        DeleteSection(section, file);
        return 1;
    }
    if (value == nullptr) {
        DeleteKey(section, key, file);
        return 1;
    }
    if (!SetValue(section, key, value, file)) return 0;
    return ClampToInt(std::strlen(value));
}

int ProfileFile::WriteInt(std::string_view section, std::string_view key, int value,
                          const std::string& file) {
    const std::string text = std::to_string(value);
    if (!SetValue(section, key, text, file)) return 0;
    return ClampToInt(text.size());
}

int ProfileFile::WriteLong(std::string_view section, std::string_view key, long value,
                           const std::string& file) {
    const std::string text = std::to_string(value);
    if (!SetValue(section, key, text, file)) return 0;
    return ClampToInt(text.size());
}

int ProfileFile::WriteDouble(std::string_view section, std::string_view key, double value,
                             const char* format, const std::string& file) {
    if (format == nullptr) format = "%f";
    std::string text;
    {
        const CLocaleScope cLocale;
        const int length = std::snprintf(nullptr, 0, format, value);
        if (length < 0) return 0;  // a format that cannot be applied writes nothing
        text.resize(static_cast<std::size_t>(length) + 1);
        std::snprintf(text.data(), text.size(), format, value);
        text.resize(static_cast<std::size_t>(length));
    }
    if (!SetValue(section, key, text, file)) return 0;
    return ClampToInt(text.size());
}

int ProfileFile::GetSection(std::string_view section, char* buffer, int size,
                            const std::string& file) {
    const Section* s = ReadableSection(section, file);
    return CopyCut(s == nullptr ? std::string_view() : std::string_view(s->text), buffer, size);
}

std::string ProfileFile::GetSection(std::string_view section, const std::string& file) {
    const Section* s = ReadableSection(section, file);
    return s == nullptr ? std::string() : s->text;
}

std::vector<std::string> ProfileFile::SectionNames(const std::string& file) {
    std::vector<std::string> names;
    if (!UseFile(file)) return names;
    for (const Section& s : sections_) {
        if (!s.name.empty()) names.push_back(s.name);
    }
    return names;
}

int ProfileFile::WriteSection(std::string_view section, std::string_view text,
                              const std::string& file) {
    if (!IsSectionName(section) || !IsSectionText(text)) return 0;
    if (!UseFileForWrite(file)) return 0;
    SectionForWrite(section).text = std::string(text);
    dirty_ = true;
    return ClampToInt(text.size());
}

bool ProfileFile::RenameSection(std::string_view oldName, std::string_view newName,
                                const std::string& file) {
    if (!IsSectionName(oldName) || !IsSectionName(newName)) return false;
    if (!UseFileForWrite(file)) return false;
    const int index = FindSection(oldName);
    if (index < 0) return false;
    sections_[static_cast<std::size_t>(index)].name = std::string(newName);
    dirty_ = true;
    return true;
}

bool ProfileFile::DeleteSection(std::string_view section, const std::string& file) {
    if (!MayChange(file)) return false;  // a file not there holds no section to delete
    const int index = FindSection(section);
    if (index < 0) return false;
    // The slot stays in place with an empty name, which is never written.
    Section& s = sections_[static_cast<std::size_t>(index)];
    s.name.clear();
    s.text.clear();
    dirty_ = true;
    return true;
}

bool ProfileFile::DeleteKey(std::string_view section, std::string_view key,
                            const std::string& file) {
    if (!MayChange(file)) return false;
    const int index = FindSection(section);
    if (index < 0) return false;
    Section& s = sections_[static_cast<std::size_t>(index)];
    KeyLine line;
    if (!FindKey(s.text, key, line)) return false;
    const std::size_t end = line.lineEnd < s.text.size() ? line.lineEnd + 1 : line.lineEnd;
    s.text.erase(line.lineStart, end - line.lineStart);
    dirty_ = true;
    return true;
}

bool ProfileFile::MayChange(const std::string& file) {
    if (!UseFile(file)) return false;
    if (notOwn_.empty()) return true;
    NoteLost(file, notOwn_);
    return false;
}

bool ProfileFile::Flush() {
    std::string why;
    bool written = WriteBack(why);
    if (!written) {
        failedFile_ = fileName_;
        failedReason_ = why;
    }
    if (!lost_.empty()) {
        // Lost for good: reported once, and the cached file's own failure comes again next time.
        failedFile_ = lost_;
        failedReason_ = lostReason_;
        lost_.clear();
        lostReason_.clear();
        written = false;
    }
    return written;
}

bool ProfileFile::WriteBack(std::string& why) {
    why.clear();
    if (!loaded_ || !dirty_) return true;
    // Made a link out of its folder since it was read: the file it names is not to be rewritten.
    if (LinksOutOfItsFolder(fileName_)) {
        why = kOutsideLink;
        return false;
    }

    std::string bytes = preamble_;
    bool named = false;
    for (const Section& s : sections_) {
        if (s.name.empty()) continue;  // deleted
        named = true;
        bytes += '[';
        bytes += s.name;
        bytes += "]\n";
        const std::size_t last = s.text.find_last_not_of('\n');
        if (last != std::string::npos) bytes.append(s.text, 0, last + 1);
        bytes += "\n\n";
    }
    // Lines before the first section with no section after them would make a file of text without
    // any section, which the store never rewrites: an unnamed header (no section to any read by
    // name, and gone again once a section is written) keeps the lines and the file its own.
    if (!named && preamble_.find_first_not_of(" \t\r\n") != std::string::npos) bytes += "[]\n";

    if (!ReplaceFile(ResolveTarget(fileName_), bytes)) return false;  // still dirty
    dirty_ = false;
    return true;
}

}  // namespace quintor
