// The file store against hostile files: the input up to its first two NUL bytes is a file, loaded
// and read with every read operation over the sections and keys it names; the rest is a script of
// writes (FuzzedDataProvider). After the writes the file is flushed into a scratch directory and
// loaded again by a fresh store, which must give back what was written and what no write touched.
//
// The expectations are kept per section and per key (names compared without case):
//   known   - the exact value (or absence) every read must give, in memory and after the reload;
//   unknown - a delete or a rename may uncover a later duplicate, so no value is expected, but the
//             reload must still read what memory held;
//   text    - a section replaced by WriteSection reads back that text (trailing line ends aside).
// A write the format cannot hold (a line feed, carriage return or NUL in a name or value, "=" in a
// key, "]" in a section name, a text line that would read as a header) must be refused and change
// nothing. A write to a file that cannot be loaded fails, creates nothing, and makes exactly the
// next Flush fail. A file the store cannot read as its own (not text, lines ended by a carriage
// return alone, text without any section, or the file read through a link from another folder)
// reads like any other, but every change to it is refused and changes nothing, the next Flush
// fails naming it and why, and its bytes stay as they were. A file the store wrote is one it may
// rewrite, with the lines before its first section kept.

#include <fuzzer/FuzzedDataProvider.h>
#include <locale.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/decimal.h"
#include "store/profile_file.h"
#include "tests/fuzz/fuzz_support.h"

namespace quintor::fuzz {
namespace {

constexpr std::size_t kMaxSections = 8;
constexpr std::size_t kMaxKeys = 12;
constexpr std::size_t kMaxNames = 40;
constexpr int kMaxOps = 32;
constexpr int kWhole = INT_MAX;  // a buffer size that never cuts

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

std::string_view TrimLineEnds(std::string_view s) {
    while (!s.empty() && s.back() == '\n') s.remove_suffix(1);
    return s;
}

// No line feed, NUL or carriage return: a carriage return inside a line would make a file the
// store never rewrites.
bool FitsOnALine(std::string_view s) {
    return s.find_first_of(std::string_view("\n\r\0", 3)) == std::string_view::npos;
}

// What the format can hold; anything else the store must refuse.
bool GoodSectionName(std::string_view s) {
    return !s.empty() && FitsOnALine(s) && s.find(']') == std::string_view::npos;
}
bool GoodKey(std::string_view k) {
    return FitsOnALine(k) && k.find('=') == std::string_view::npos &&
           (k.empty() || k.front() != '[');
}
bool GoodValue(std::string_view v) {
    return FitsOnALine(v);
}
bool GoodText(std::string_view t) {
    if (t.find_first_of(std::string_view("\r\0", 2)) != std::string_view::npos) return false;
    if (!t.empty() && t.front() == '[') return false;
    return t.find("\n[") == std::string_view::npos;
}

// The names the file itself uses, found as the store finds them, plus case variants and a few
// names of the program's own.
struct Names {
    std::vector<std::string> sections;
    std::vector<std::string> keys;

    void AddSection(std::string name) {
        if (sections.size() < kMaxNames &&
            std::find(sections.begin(), sections.end(), name) == sections.end()) {
            sections.push_back(std::move(name));
        }
    }
    void AddKey(std::string name) {
        if (keys.size() < kMaxNames && std::find(keys.begin(), keys.end(), name) == keys.end()) {
            keys.push_back(std::move(name));
        }
    }
};

Names NamesOf(std::string_view file) {
    Names names;
    std::size_t start = 0;
    while (start < file.size() &&
           (names.sections.size() < kMaxSections || names.keys.size() < kMaxKeys)) {
        std::size_t end = file.find('\n', start);
        if (end == std::string_view::npos) end = file.size();
        std::string line(file.substr(start, end - start));
        start = end + 1;
        while (!line.empty() && line.back() == '\r') line.pop_back();
        line.erase(std::remove(line.begin(), line.end(), '\0'), line.end());
        if (!line.empty() && line.front() == '[') {
            const std::size_t close = line.find(']', 1);
            if (names.sections.size() < kMaxSections) {
                names.AddSection(
                    line.substr(1, close == std::string::npos ? std::string::npos : close - 1));
            }
        } else if (const std::size_t eq = line.find('='); eq != std::string::npos) {
            if (names.keys.size() < kMaxKeys) names.AddKey(line.substr(0, eq));
        }
    }
    if (!names.sections.empty()) names.AddSection(Upper(names.sections.front()));
    if (!names.keys.empty()) names.AddKey(Lower(names.keys.front()));
    names.AddSection("main");
    names.AddKey("Mode");
    return names;
}

// Checks the buffer form of a read against the whole text: exactly the cut the rule gives, a
// terminator, and not one byte written outside the buffer (the buffer is exactly `size` long, so
// AddressSanitizer sees any overflow; a zero size gets a guard byte that must stay).
template <typename Read>
void CheckBufferRead(std::string_view whole, int size, Read read) {
    const std::size_t room = static_cast<std::size_t>(std::max(size, 1));
    std::unique_ptr<char[]> buffer(new char[room]);
    std::memset(buffer.get(), 0x5a, room);
    const int n = read(buffer.get(), size);
    if (size <= 0) {
        FUZZ_CHECK(n == 0);
        FUZZ_CHECK(buffer[0] == 0x5a);
        return;
    }
    const std::size_t expected = whole.size() < room ? whole.size() : (room >= 2 ? room - 2 : 0);
    FUZZ_CHECK(n >= 0 && static_cast<std::size_t>(n) == expected);
    FUZZ_CHECK(std::memcmp(buffer.get(), whole.data(), expected) == 0);
    FUZZ_CHECK(buffer[expected] == '\0');
}

// The buffer form at sizes around every cut, and the cut string form, against the whole value.
void ReadEveryForm(ProfileFile& store, const std::string& section, const std::string& key,
                   const std::string& file, const std::string& whole) {
    for (const int size : {0, 1, 2, 7, 81}) {
        CheckBufferRead(whole, size, [&](char* buffer, int n) {
            return store.GetString(section, key, "a", buffer, n, file);
        });
        const std::string cut = store.GetString(section, key, "a", size, file);
        FUZZ_CHECK(cut == whole.substr(0, size > static_cast<int>(whole.size())
                                              ? whole.size()
                                              : static_cast<std::size_t>(std::max(size - 2, 0))));
    }
    for (const std::size_t extra : {0, 1, 2}) {
        const std::size_t size = whole.size() + extra;
        if (size > 1 << 16) break;
        CheckBufferRead(whole, static_cast<int>(size), [&](char* buffer, int n) {
            return store.GetString(section, key, "a", buffer, n, file);
        });
    }
}

// Every read of a section and a key: the two forms agree with each other and with the cut rule,
// the numbers agree with the text they were read from. Returns the value (nullopt: absent).
// Without `everyForm` only the whole value and the numbers are read.
std::optional<std::string> ReadKey(ProfileFile& store, const std::string& section,
                                   const std::string& key, const std::string& file,
                                   bool everyForm = false) {
    const std::string a = store.GetString(section, key, "a", kWhole, file);
    const std::string b = a == "a" ? store.GetString(section, key, "b", kWhole, file) : a;
    const bool absent = a == "a" && b == "b";
    FUZZ_CHECK(absent || a == b);
    const std::string& whole = a;

    if (everyForm) ReadEveryForm(store, section, key, file, whole);
    const int i = store.GetInt(section, key, -77, file);
    const long l = store.GetLong(section, key, -77, file);
    const double d = store.GetDouble(section, key, -77.5, file);
    if (absent) {
        FUZZ_CHECK(i == -77 && l == -77 && d == -77.5);
        return std::nullopt;
    }
    FUZZ_CHECK(i == ParseDecimal(whole));
    const long long wide = ParseInteger(whole);
    FUZZ_CHECK(l == static_cast<long>(std::clamp<long long>(wide, LONG_MIN, LONG_MAX)));
    FUZZ_CHECK(std::isfinite(d));
    return whole;
}

std::string ReadSection(ProfileFile& store, const std::string& section, const std::string& file) {
    const std::string whole = store.GetSection(section, file);
    for (const int size : {0, 1, 2, 3, 64}) {
        CheckBufferRead(whole, size, [&](char* buffer, int n) {
            return store.GetSection(section, buffer, n, file);
        });
    }
    if (whole.size() < 1 << 16) {
        CheckBufferRead(whole, static_cast<int>(whole.size()) + 1, [&](char* buffer, int n) {
            return store.GetSection(section, buffer, n, file);
        });
    }
    return whole;
}

// One expectation per section and per (section, key), by lower-case name.
struct Expect {
    enum class State { kKnown, kUnknown };
    State state = State::kKnown;
    std::optional<std::string> value;
};

struct Model {
    std::map<std::pair<std::string, std::string>, Expect> keys;
    std::map<std::string, Expect> texts;  // a known text compares without its trailing line ends

    Expect& Key(const std::string& s, const std::string& k) { return keys[{Lower(s), Lower(k)}]; }
    void ForgetSection(const std::string& s) {
        const std::string ls = Lower(s);
        for (auto& [name, e] : keys) {
            if (name.first == ls) e = {Expect::State::kUnknown, std::nullopt};
        }
        texts[ls] = {Expect::State::kUnknown, std::nullopt};
    }
    void SetKey(const std::string& s, const std::string& k, std::string v) {
        Key(s, k) = {Expect::State::kKnown, std::move(v)};
        const std::string ls = Lower(s);
        texts[ls] = {Expect::State::kUnknown, std::nullopt};
    }
};

// Reads every name pair and every section, checking each against the model.
// An unnamed section ("[]" in a file) is read like any other but never written back: it stands for
// a deleted one, so it has no expectation.
void CheckAgainst(ProfileFile& store, const std::string& file, const Names& names, Model& model) {
    for (const std::string& s : names.sections) {
        const std::string text = ReadSection(store, s, file);
        if (s.empty()) {
            for (const std::string& k : names.keys) ReadKey(store, s, k, file);
            continue;
        }
        auto it = model.texts.find(Lower(s));
        if (it != model.texts.end() && it->second.state == Expect::State::kKnown) {
            FUZZ_CHECK(TrimLineEnds(text) == TrimLineEnds(it->second.value.value_or("")));
        }
        for (const std::string& k : names.keys) {
            const std::optional<std::string> v = ReadKey(store, s, k, file);
            auto e = model.keys.find({Lower(s), Lower(k)});
            if (e != model.keys.end() && e->second.state == Expect::State::kKnown) {
                FUZZ_CHECK(v == e->second.value);
            }
        }
    }
}

// Every read of two stores must agree, name for name (the reload against memory, or a file read
// through a link against the file itself).
void CheckSame(ProfileFile& a, const std::string& fileA, ProfileFile& b, const std::string& fileB,
               const Names& names) {
    for (const std::string& s : names.sections) {
        if (s.empty()) continue;  // an unnamed section is a deleted one, never written
        FUZZ_CHECK(TrimLineEnds(a.GetSection(s, fileA)) == TrimLineEnds(b.GetSection(s, fileB)));
        for (const std::string& k : names.keys) {
            FUZZ_CHECK(ReadKey(a, s, k, fileA) == ReadKey(b, s, k, fileB));
        }
    }
}

// The lines before the first section as a rewrite keeps them: each ended by one line feed, the
// carriage returns of its line end gone (a file the store may rewrite holds no NUL).
std::string PreambleOf(std::string_view bytes) {
    std::string preamble;
    std::size_t start = 0;
    while (start < bytes.size() && bytes[start] != '[') {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        preamble.append(line).append(1, '\n');
        start = end + 1;
    }
    return preamble;
}

std::string FormatDouble(const char* format, double value) {
    const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    const locale_t previous = uselocale(c);
    char small[1];
    const int n = std::snprintf(small, sizeof small, format, value);
    std::string text(static_cast<std::size_t>(std::max(n, 0)) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, value);
    text.resize(static_cast<std::size_t>(std::max(n, 0)));
    uselocale(previous);
    freelocale(c);
    return text;
}

struct Run {
    ProfileFile& store;
    const std::string& file;
    const std::string& other;
    const std::string& missing;
    // Why the store must never rewrite file (a word of its reason); empty when it may.
    const std::string& foreign;
    Names& names;
    Model& model;
    // A change was lost (a write to the missing file, or any change to a file not the store's
    // own) and no Flush has reported it yet: the store counts as dirty and its next Flush fails
    // once, naming the file of the last lost change and why.
    bool lostPending = false;
    std::string lostFile;
    std::string lostReason;

    bool Own() const { return foreign.empty(); }

    void Lost(const std::string& f, const std::string& why) {
        lostPending = true;
        lostFile = f;
        lostReason = why;
    }

    // A Flush fails exactly when a change was lost since the last one, and then says which file
    // and why.
    void CheckFlush(bool flushed) {
        FUZZ_CHECK(flushed == !lostPending);
        if (!flushed) {
            FUZZ_CHECK(store.FailedFile() == lostFile);
            FUZZ_CHECK(SameReason(store.FailedReason(), lostReason));
        }
        lostPending = false;
    }

    std::string PickSection(FuzzedDataProvider& fdp) {
        const auto b = fdp.ConsumeIntegral<std::uint8_t>();
        if (b < 200 && !names.sections.empty()) return names.sections[b % names.sections.size()];
        std::string fresh = fdp.ConsumeRandomLengthString(16);
        names.AddSection(fresh);
        return fresh;
    }
    std::string PickKey(FuzzedDataProvider& fdp) {
        const auto b = fdp.ConsumeIntegral<std::uint8_t>();
        if (b < 200 && !names.keys.empty()) return names.keys[b % names.keys.size()];
        std::string fresh = fdp.ConsumeRandomLengthString(16);
        names.AddKey(fresh);
        return fresh;
    }

    // A write of one value, the way every typed write ends: the value reads back at once, or the
    // write was refused, returned 0 and changed nothing. False when it was refused.
    template <typename Write>
    bool SetValue(const std::string& s, const std::string& k, const std::string& text,
                  Write write) {
        const std::optional<std::string> before = ReadKey(store, s, k, file);
        const int result = write();
        if (GoodSectionName(s) && GoodKey(k) && GoodValue(text) && Own()) {
            FUZZ_CHECK(result == static_cast<int>(text.size()));
            FUZZ_CHECK(store.IsDirty() && store.IsLoaded());
            FUZZ_CHECK(store.GetString(s, k, "", kWhole, file) == text);
            model.SetKey(s, k, text);
            return true;
        }
        FUZZ_CHECK(result == 0);
        FUZZ_CHECK(ReadKey(store, s, k, file) == before);
        // Only a write the format can hold reaches the file, and is lost when it is not the
        // store's own.
        if (GoodSectionName(s) && GoodKey(k) && GoodValue(text)) Lost(file, foreign);
        return false;
    }

    void WriteText(const std::string& s, const std::string& text) {
        const std::string before = store.GetSection(s, file);
        const int result = store.WriteSection(s, text, file);
        if (GoodSectionName(s) && GoodText(text) && Own()) {
            FUZZ_CHECK(result == static_cast<int>(text.size()));
            FUZZ_CHECK(store.GetSection(s, file) == text);
            model.ForgetSection(s);
            model.texts[Lower(s)] = {Expect::State::kKnown, text};
            return;
        }
        FUZZ_CHECK(result == 0);
        FUZZ_CHECK(store.GetSection(s, file) == before);
        if (GoodSectionName(s) && GoodText(text)) Lost(file, foreign);
    }

    void Rename(const std::string& from, const std::string& to) {
        const std::string beforeFrom = store.GetSection(from, file);
        const std::string beforeTo = store.GetSection(to, file);
        const bool renamed = store.RenameSection(from, to, file);
        if (renamed) {
            FUZZ_CHECK(GoodSectionName(from) && GoodSectionName(to) && Own());
            model.ForgetSection(from);
            model.ForgetSection(to);
            return;
        }
        FUZZ_CHECK(store.GetSection(from, file) == beforeFrom);
        FUZZ_CHECK(store.GetSection(to, file) == beforeTo);
        if (GoodSectionName(from) && GoodSectionName(to) && !Own()) Lost(file, foreign);
    }

    // byName: DeleteKey, otherwise WriteString with no value, which ends the names at their
    // first NUL as a caller's C strings would and returns 1 whatever became of the delete.
    void DeleteKey(const std::string& section, const std::string& key, bool byName) {
        const std::string s = byName ? section : section.c_str();
        const std::string k = byName ? key : key.c_str();
        const std::optional<std::string> before = ReadKey(store, s, k, file);
        if (byName) {
            const bool deleted = store.DeleteKey(s, k, file);
            FUZZ_CHECK(!deleted || (before.has_value() && Own()));
        } else {
            FUZZ_CHECK(store.WriteString(s.c_str(), k.c_str(), nullptr, file) == 1);
        }
        if (Own()) {
            // A later line of the same key may show now.
            model.Key(s, k) = {Expect::State::kUnknown, std::nullopt};
            model.texts[Lower(s)] = {Expect::State::kUnknown, std::nullopt};
        } else {
            FUZZ_CHECK(ReadKey(store, s, k, file) == before);
            Lost(file, foreign);
        }
    }

    void DeleteSection(const std::string& section, bool byName) {
        const std::string s = byName ? section : section.c_str();
        const std::string before = store.GetSection(s, file);
        if (byName) {
            const bool deleted = store.DeleteSection(s, file);
            FUZZ_CHECK(!deleted || Own());
        } else {
            FUZZ_CHECK(store.WriteString(s.c_str(), nullptr, nullptr, file) == 1);
        }
        if (Own()) {
            model.ForgetSection(s);
        } else {
            FUZZ_CHECK(store.GetSection(s, file) == before);
            Lost(file, foreign);
        }
    }

    void One(FuzzedDataProvider& fdp) {
        switch (fdp.ConsumeIntegralInRange<int>(0, 13)) {
            case 0: {
                const std::string s = PickSection(fdp), k = PickKey(fdp);
                const std::string v = fdp.ConsumeRandomLengthString(64);
                // The C-string form ends each argument at its first NUL, as a caller's would.
                const std::string cs = s.c_str(), ck = k.c_str(), cv = v.c_str();
                names.AddSection(cs);
                names.AddKey(ck);
                SetValue(cs, ck, cv,
                         [&] { return store.WriteString(s.c_str(), k.c_str(), v.c_str(), file); });
                break;
            }
            case 1: {
                const std::string s = PickSection(fdp), k = PickKey(fdp);
                const int v = fdp.ConsumeIntegral<int>();
                if (SetValue(s, k, std::to_string(v),
                             [&] { return store.WriteInt(s, k, v, file); })) {
                    FUZZ_CHECK(store.GetInt(s, k, 0, file) == v);
                }
                break;
            }
            case 2: {
                const std::string s = PickSection(fdp), k = PickKey(fdp);
                const long v = fdp.ConsumeIntegral<long>();
                if (SetValue(s, k, std::to_string(v),
                             [&] { return store.WriteLong(s, k, v, file); })) {
                    FUZZ_CHECK(store.GetLong(s, k, 0, file) == v);
                }
                break;
            }
            case 3: {
                static const char* const kFormats[] = {"%3.2f", "%.2f", "%-9.4f", "%-12.4f",
                                                       "%19.4lf"};
                const std::string s = PickSection(fdp), k = PickKey(fdp);
                const char* format = kFormats[fdp.ConsumeIntegralInRange<int>(0, 4)];
                const double v = fdp.ConsumeBool()
                                     ? std::bit_cast<double>(fdp.ConsumeIntegral<std::uint64_t>())
                                     : fdp.ConsumeFloatingPoint<double>();
                const std::string text = FormatDouble(format, v);
                if (SetValue(s, k, text,
                             [&] { return store.WriteDouble(s, k, v, format, file); })) {
                    const double back = store.GetDouble(s, k, -1.5, file);
                    const double parsed = std::strtod(text.c_str(), nullptr);
                    FUZZ_CHECK(std::isfinite(parsed) ? back == parsed : back == -1.5);
                }
                break;
            }
            case 4: {
                const std::string s = PickSection(fdp);
                WriteText(s, fdp.ConsumeRandomLengthString(256));
                break;
            }
            case 5: {
                const std::string from = PickSection(fdp), to = PickSection(fdp);
                Rename(from, to);
                break;
            }
            case 6:
            case 8: {
                const std::string s = PickSection(fdp), k = PickKey(fdp);
                DeleteKey(s, k, fdp.ConsumeBool());
                break;
            }
            case 7:
            case 9: {
                const std::string s = PickSection(fdp);
                DeleteSection(s, fdp.ConsumeBool());
                break;
            }
            case 10: {
                const int flushed = store.WriteString(nullptr, nullptr, nullptr, file);
                FUZZ_CHECK(flushed == 0 || flushed == 1);
                CheckFlush(flushed == 1);
                FUZZ_CHECK(store.IsLoaded() && !store.IsDirty());
                break;
            }
            case 11:
                // Using another file writes this one back first; coming back reads it again, and
                // it is still the store's own, or still not.
                FUZZ_CHECK(store.GetInt("Other", "Key", 0, other) == 7);
                FUZZ_CHECK(store.IsDirty() == lostPending);
                FUZZ_CHECK(SameReason(store.NotOwnReason(file), foreign));
                FUZZ_CHECK(store.StartFile(file) == Own());
                FUZZ_CHECK(store.IsDirty() == lostPending);
                break;
            case 12: {
                // A file that cannot be loaded answers defaults; a write to it fails, changes
                // nothing, never creates it, and the next Flush reports it.
                FUZZ_CHECK(store.GetInt("main", "Credits", -3, missing) == -3);
                FUZZ_CHECK(!store.IsLoaded());
                FUZZ_CHECK(store.WriteInt("main", "Credits", 5, missing) == 0);
                FUZZ_CHECK(store.GetInt("main", "Credits", -3, missing) == -3);
                FUZZ_CHECK(store.IsDirty());
                FUZZ_CHECK(access(missing.c_str(), F_OK) != 0);
                Lost(missing, "");
                break;
            }
            default:
                // A lost change fails one Flush, and only one.
                CheckFlush(store.Flush());
                FUZZ_CHECK(!store.IsDirty());
                break;
        }
    }

    // The round a file gets when the input has no script: one change of every kind.
    void Default() {
        const std::string s0 = names.sections.front();
        const std::string k0 = names.keys.front();
        SetValue(s0, k0, "42", [&] { return store.WriteInt(s0, k0, 42, file); });
        SetValue(s0, "FuzzNew", "new value",
                 [&] { return store.WriteString(s0.c_str(), "FuzzNew", "new value", file); });
        SetValue("Fuzz Added", "Count", "-9",
                 [&] { return store.WriteLong("Fuzz Added", "Count", -9, file); });
        SetValue("Fuzz Added", "ER", "0.9912",
                 [&] { return store.WriteDouble("Fuzz Added", "ER", 0.99123, "%.4f", file); });
        names.AddSection("Fuzz Added");
        names.AddKey("FuzzNew");
        names.AddKey("Count");
        names.AddKey("ER");
        if (names.keys.size() > 1) DeleteKey(s0, names.keys[1], true);
        WriteText("Fuzz Text", "A=1\n\nB=2\n");
        names.AddSection("Fuzz Text");
        if (names.sections.size() > 1) Rename(names.sections[1], "Fuzz Renamed");
        names.AddSection("Fuzz Renamed");
    }
};

}  // namespace
}  // namespace quintor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quintor;
    using namespace quintor::fuzz;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find(std::string_view("\0\0", 2));
    const std::string_view bytes = input.substr(0, split);
    const std::string_view script =
        split == std::string_view::npos ? std::string_view() : input.substr(split + 2);

    ScratchDir& dir = Scratch();
    const std::string file = dir.Put("fuzz.ini", bytes);
    const std::string other = dir.Put("other.ini", "[Other]\nKey=7\n");
    const std::string missing = dir.Path("missing.ini");
    unlink(missing.c_str());
    // A file the store cannot read as its own is read, but never rewritten.
    const std::string foreign = ForeignReason(bytes);

    Names names = NamesOf(bytes);
    Model model;
    {
        ProfileFile store;
        // Every read of the file as loaded; these are also what untouched names must keep.
        for (const std::string& s : names.sections) {
            model.texts[Lower(s)] = {Expect::State::kKnown, ReadSection(store, s, file)};
            for (const std::string& k : names.keys) {
                Expect& e = model.Key(s, k);
                e = {Expect::State::kKnown, ReadKey(store, s, k, file, true)};
            }
        }
        FUZZ_CHECK(store.IsLoaded() && !store.IsDirty());
        FUZZ_CHECK(SameReason(store.NotOwnReason(file), foreign));

        Run run{store, file, other, missing, foreign, names, model, false, {}, {}};
        if (script.empty()) {
            run.Default();
        } else {
            FuzzedDataProvider fdp(reinterpret_cast<const std::uint8_t*>(script.data()),
                                   script.size());
            for (int op = 0; op < kMaxOps && fdp.remaining_bytes() > 0; ++op) run.One(fdp);
        }
        // Pairs of names first seen in writes have no expectation unless written (the file may
        // hold them beyond the names collected).
        CheckAgainst(store, file, names, model);

        run.CheckFlush(store.Flush());
        FUZZ_CHECK(store.Flush());
        FUZZ_CHECK(!store.IsDirty());
        FUZZ_CHECK(access(missing.c_str(), F_OK) != 0);
        FUZZ_CHECK(dir.Count() == 2);  // no temporary file left behind

        const std::string written = dir.Read("fuzz.ini");
        if (foreign.empty()) {
            // What the store wrote it can read as its own again, with the lines before the
            // first section kept.
            FUZZ_CHECK(ForeignReason(written).empty());
            FUZZ_CHECK(written == bytes || written.starts_with(PreambleOf(bytes)));
        } else {
            FUZZ_CHECK(written == bytes);  // never rewritten, not a byte
        }

        // A fresh store reads back what memory held.
        ProfileFile fresh;
        CheckAgainst(fresh, file, names, model);
        CheckSame(store, file, fresh, file, names);
        FUZZ_CHECK(SameReason(fresh.NotOwnReason(file), foreign));
    }

    // A written file is stable: rewriting it unchanged (one value written over with itself) gives
    // the same bytes the second time as the first. A file not the store's own refuses the write,
    // fails the Flush and keeps its bytes.
    const auto rewrite = [&] {
        ProfileFile store;
        bool rewritten = false;
        for (std::size_t i = 0; i < names.sections.size() && !rewritten; ++i) {
            const std::string& s = names.sections[i];
            if (!GoodSectionName(s)) continue;
            for (const std::string& k : names.keys) {
                const std::string a = store.GetString(s, k, "a", kWhole, file);
                if (a == "a" || !GoodKey(k)) continue;
                // What the store reads from a file of its own it can write back; a file not its
                // own may hold values the format cannot, which are refused for that alone.
                if (foreign.empty()) {
                    FUZZ_CHECK(GoodValue(a));
                } else if (!GoodValue(a)) {
                    continue;
                }
                FUZZ_CHECK(store.WriteString(s.c_str(), k.c_str(), a.c_str(), file) ==
                           (foreign.empty() ? static_cast<int>(a.size()) : 0));
                rewritten = true;
                break;
            }
        }
        const bool flushed = store.Flush();
        FUZZ_CHECK(flushed == (foreign.empty() || !rewritten));
        if (!flushed) {
            FUZZ_CHECK(store.FailedFile() == file);
            FUZZ_CHECK(SameReason(store.FailedReason(), foreign));
        }
        return dir.Read("fuzz.ini");
    };
    const std::string once = rewrite();
    FUZZ_CHECK(rewrite() == once);
    if (!foreign.empty()) FUZZ_CHECK(once == bytes);

    // The file through a link from another folder: read as the file itself, but nothing is
    // written through the link (whatever the file holds), and the link stays a link.
    static ScratchDir links;
    const std::string link = links.Path("linked.ini");
    unlink(link.c_str());
    FUZZ_CHECK(symlink(file.c_str(), link.c_str()) == 0);
    {
        ProfileFile linked;
        ProfileFile direct;
        CheckSame(linked, link, direct, file, names);
        FUZZ_CHECK(SameReason(linked.NotOwnReason(link), "outside its folder"));
        FUZZ_CHECK(linked.WriteInt("main", "Mode", 1, link) == 0);
        FUZZ_CHECK(linked.WriteSection("Fuzz Text", "A=1\n", link) == 0);
        FUZZ_CHECK(!linked.DeleteSection(names.sections.front(), link));
        FUZZ_CHECK(!linked.StartFile(link));
        FUZZ_CHECK(!linked.Flush());
        FUZZ_CHECK(linked.FailedFile() == link);
        FUZZ_CHECK(SameReason(linked.FailedReason(), "outside its folder"));
        FUZZ_CHECK(linked.Flush());
    }
    FUZZ_CHECK(dir.Read("fuzz.ini") == once);
    FUZZ_CHECK(std::filesystem::is_symlink(link));
    return 0;
}
