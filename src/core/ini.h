// An in-memory model of a Windows INI settings text: "[Section]" headers
// followed by "key=value" lines. Lookups ignore letter case like the Windows
// profile routines; every line the model does not change (comments, unknown
// lines, other sections) is kept as it was, in its place.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace celdana {

class IniDocument {
public:
    IniDocument() = default;
    // Parses text with CR LF or LF line ends.
    explicit IniDocument(const std::string& texto);

    // The text with CR LF after every line.
    std::string ToText() const;

    bool SectionExists(const std::string& section) const;
    // The section names in file order.
    std::vector<std::string> Sections() const;

    // The value with blanks around it removed, and one pair of matching quotes
    // around it too; `def` when the section or key is missing.
    std::string ReadString(const std::string& section, const std::string& key, const std::string& def) const;
    // A decimal or hexadecimal ("0x1F", "$1F") integer; `def` when the value is
    // missing or is not a valid 32-bit integer.
    int ReadInteger(const std::string& section, const std::string& key, int def) const;
    // True for a nonzero integer, false for 0, `def` otherwise.
    bool ReadBool(const std::string& section, const std::string& key, bool def) const;

    // Replaces the key's line, or adds the key at the end of its section, or
    // adds the section at the end of the text.
    void WriteString(const std::string& section, const std::string& key, const std::string& value);
    void WriteInteger(const std::string& section, const std::string& key, int value);
    void WriteBool(const std::string& section, const std::string& key, bool value);  // 1 or 0

    // Removes the section's header and every line up to the next header.
    void EraseSection(const std::string& section);

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    std::size_t FindSection(const std::string& section) const;  // header line or kNone
    std::size_t SectionEnd(std::size_t header) const;           // next header or end
    std::size_t FindKey(std::size_t header, const std::string& key) const;

    std::vector<std::string> lines_;
};

}  // namespace celdana
