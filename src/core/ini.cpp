/*
 * Holds INI text as a list of raw lines and answers each request by scanning them again, with no
 * index kept. A lookup goes from FindSection to FindKey, which stops at SectionEnd; the line found
 * is then split by KeyValue. Writing replaces or inserts single lines, so the comments, blank
 * lines and order around them survive. The integer and boolean forms go through ReadString and
 * WriteString. Line indexes hold only until the next insertion or erasure.
 */
#include "core/ini.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "core/text/ansi_case.h"

namespace celdana {
namespace {

// Returns a view into s, so the result lives only as long as the string behind it.
std::string_view Trim(std::string_view s) {
    const auto a = s.find_first_not_of(" \t");
    if (a == std::string_view::npos) return {};
    const auto b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

// The name of a "[name]" header line.
std::optional<std::string_view> SectionName(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.front() != '[') return std::nullopt;
    const auto close = line.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    // Text after the first "]" is ignored, so "[a] x" names "a"; "[]" gives an empty name, which
    // still counts as a header.
    return Trim(line.substr(1, close - 1));
}

// The key and the raw value of a "key=value" line; ";" starts a comment.
std::optional<std::pair<std::string_view, std::string_view>> KeyValue(std::string_view line) {
    const std::string_view trimmed = Trim(line);
    // A line opening with "[" is no key even without a "]", so "[a=1" is neither header nor key.
    if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '[') return std::nullopt;
    const auto eq = trimmed.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    // Only the first "=" splits: "a=b=c" gives "a" and "b=c".
    return std::pair{Trim(trimmed.substr(0, eq)), Trim(trimmed.substr(eq + 1))};
}

// Parses like Delphi's StrToIntDef after TIniFile has turned "0x" into "$":
// an optional sign, then decimal digits or "$"/"0x" and hexadecimal digits.
// Hexadecimal values up to FFFFFFFF wrap into the 32-bit range.
std::optional<int> ParseInteger(std::string_view s) {
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    int base = 10;
    if (!s.empty() && s.front() == '$') {
        base = 16;
        s.remove_prefix(1);
    } else if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        s.remove_prefix(2);
    }
    if (s.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : s) {
        int digit = 0;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (base == 16 && c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (base == 16 && c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        } else {
            return std::nullopt;
        }
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        // Checked after each digit, so value fits 32 bits before the next multiplication and the
        // 64-bit sum cannot overflow.
        if (value > 0xFFFFFFFFu) return std::nullopt;
    }
    if (base == 16) {
        const auto bits = static_cast<std::uint32_t>(value);
        // For "$FFFFFFFF", 4294967295 less 4294967296 gives -1; with a minus sign in front the
        // result is 1.
        const std::int64_t wrapped = bits > 0x7FFFFFFFu ? std::int64_t{bits} - 0x100000000LL : bits;
        return static_cast<int>(negative ? -wrapped : wrapped);
    }
    // Negated in 64 bits so that -2147483648 is accepted while 2147483648 is rejected.
    const std::int64_t signedValue =
        negative ? -static_cast<std::int64_t>(value) : static_cast<std::int64_t>(value);
    if (signedValue < INT32_MIN || signedValue > INT32_MAX) return std::nullopt;
    return static_cast<int>(signedValue);
}

}  // namespace

// Splits at LF and drops one CR before it, so both kinds of line ending are read. A final line
// break adds no empty line.
IniDocument::IniDocument(const std::string& texto) {
    std::size_t start = 0;
    while (start < texto.size()) {
        auto end = texto.find('\n', start);
        if (end == std::string::npos) end = texto.size();
        std::string line = texto.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines_.push_back(std::move(line));
        start = end + 1;
    }
}

// Every line gets CR LF, the last one too, whatever ending it was read with.
std::string IniDocument::ToText() const {
    std::string text;
    for (const auto& line : lines_) text += line + "\r\n";
    return text;
}

// The first of several equally named sections wins; the later ones come into reach only once it is
// erased.
std::size_t IniDocument::FindSection(const std::string& section) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const auto name = SectionName(lines_[i]);
        if (name && IgualesSinMayusculas(*name, section)) return i;
    }
    return kNone;
}

std::size_t IniDocument::SectionEnd(std::size_t header) const {
    std::size_t i = header + 1;
    while (i < lines_.size() && !SectionName(lines_[i])) ++i;
    return i;
}

std::size_t IniDocument::FindKey(std::size_t header, const std::string& key) const {
    const std::size_t end = SectionEnd(header);
    for (std::size_t i = header + 1; i < end; ++i) {
        const auto kv = KeyValue(lines_[i]);
        if (kv && IgualesSinMayusculas(kv->first, key)) return i;
    }
    return kNone;
}

bool IniDocument::SectionExists(const std::string& section) const { return FindSection(section) != kNone; }

std::vector<std::string> IniDocument::Sections() const {
    std::vector<std::string> names;
    for (const auto& line : lines_) {
        if (const auto name = SectionName(line)) names.emplace_back(*name);
    }
    return names;
}

std::string IniDocument::ReadString(const std::string& section, const std::string& key,
                                    const std::string& def) const {
    const std::size_t header = FindSection(section);
    if (header == kNone) return def;
    const std::size_t line = FindKey(header, key);
    if (line == kNone) return def;
    // FindKey returned this line because KeyValue could split it, so the optional holds a value
    // here.
    std::string_view value = KeyValue(lines_[line])->second;
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return std::string(value);
}

int IniDocument::ReadInteger(const std::string& section, const std::string& key, int def) const {
    const std::string text = ReadString(section, key, "");
    // Text that is no integer, such as "true", gives def, and ReadBool inherits this.
    return ParseInteger(text).value_or(def);
}

bool IniDocument::ReadBool(const std::string& section, const std::string& key, bool def) const {
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void IniDocument::WriteString(const std::string& section, const std::string& key, const std::string& value) {
    std::string line = key + "=" + value;
    const std::size_t header = FindSection(section);
    if (header == kNone) {
        // A blank line sets the new section off, unless the document is empty or already ends in
        // one.
        if (!lines_.empty() && !Trim(lines_.back()).empty()) lines_.emplace_back();
        lines_.push_back("[" + section + "]");
        lines_.push_back(std::move(line));
        return;
    }
    if (const std::size_t existing = FindKey(header, key); existing != kNone) {
        // Replaces the whole line, the key's old spelling and spacing included.
        lines_[existing] = std::move(line);
        return;
    }
    // After the section's last non-blank line, so a blank line that separates it
    // from the next section stays in place.
    std::size_t at = SectionEnd(header);
    while (at > header + 1 && Trim(lines_[at - 1]).empty()) --at;
    // With the lines "[a]", "x=1", a blank one and "[b]", SectionEnd gives 3 and at ends as 2,
    // between "x=1" and the blank line; it never lands before header + 1.
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
}

void IniDocument::WriteInteger(const std::string& section, const std::string& key, int value) {
    WriteString(section, key, std::to_string(value));
}

void IniDocument::WriteBool(const std::string& section, const std::string& key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

void IniDocument::EraseSection(const std::string& section) {
    const std::size_t header = FindSection(section);
    if (header == kNone) return;
    // The range ends at the next header, so blank lines and comments in front of that header go
    // too.
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(header),
                 lines_.begin() + static_cast<std::ptrdiff_t>(SectionEnd(header)));
}

}  // namespace celdana
