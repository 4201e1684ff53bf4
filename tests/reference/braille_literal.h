// The braille file code written step by step on a string edited in place,
// with the "while ... occurs, replace the first" loops as loops: slow, but
// plainly the rules. Tests and fuzz targets compare the real, one-pass
// translation with it on small inputs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/text/ansi_case.h"
#include "core/text/character_classes.h"

namespace celdana::literal {

using U = unsigned char;

// Positions are 1-based; outside the string the value is 0.
inline U At(const std::string& s, long long i) {
    // The 0 lets callers look ahead or behind without checking bounds: a loop that skips spaces
    // stops by itself at the end of the string.
    return i >= 1 && i <= static_cast<long long>(s.size()) ? static_cast<U>(s[i - 1]) : 0;
}
// Unlike `At`, this has no bounds check: `i` must lie between 1 and the size.
inline void Set(std::string& s, long long i, U c) { s[i - 1] = static_cast<char>(c); }
inline void Del(std::string& s, long long i, long long n = 1) { s.erase(i - 1, n); }
// 1-based position of the first occurrence, or 0.
inline long long Pos(const std::string& s, std::string_view m) {
    const auto k = s.find(m);
    return k == std::string::npos ? 0 : static_cast<long long>(k) + 1;
}
inline bool In(std::string_view set, U c) {
    return c != 0 && set.find(static_cast<char>(c)) != std::string_view::npos;
}
inline bool Lower(U c) {
    return EsVocalMinuscula(static_cast<char>(c)) || EsConsonante(static_cast<char>(c));
}
inline bool AccLower(U c) { return EsVocalAcentuadaMinuscula(static_cast<char>(c)); }
inline bool Digit(U c) { return c >= '0' && c <= '9'; }

inline bool Single(U c, U& out) {
    // `from` and `to` are parallel, so an entry added to one needs its partner at the same index
    // in the other: `9` at index 12 gives `<`. The literal is split after \xCC because the hex
    // escape would otherwise swallow the digits behind it.
    static constexpr std::string_view from =
        "%}($/0)2|\xCC"
        "78"
        "9\xA0\xA3&<";
    static constexpr std::string_view to = "|_\xE1\xE9\xED\xF3\xFA()\x29\xF1\xFC<[]\xE7\"";
    const auto k = from.find(static_cast<char>(c));
    if (k == std::string_view::npos) return false;
    out = static_cast<U>(to[k]);
    return true;
}

inline bool IsRoman(const std::string& w) {
    static const char* units[] = {"i", "ii", "iii", "iv", "v", "vi", "vii", "viii", "ix", "x"};
    static const char* tens[] = {"", "x", "xx", "xxx"};
    for (const char* t : tens) {
        for (const char* u : units) {
            // `x` is also the last unit, so 10, 20 and 30 are already covered; skipping `xxxx`
            // leaves exactly 1 to 39.
            if (std::string(t) == "xxx" && std::string(u) == "x") continue;
            if (w == std::string(t) + u) return true;
        }
    }
    return false;
}

inline U CapitalOf(U c) {
    static constexpr std::string_view signs = "($/0)";
    static constexpr std::string_view caps = "\xC1\xC9\xCD\xD3\xDA";
    const auto k = signs.find(static_cast<char>(c));
    return k != std::string_view::npos ? static_cast<U>(caps[k]) : static_cast<U>(c - 32);
}

// Inside a capital passage: the signs of á é í ó ú ñ ü and the cedilla (not
// the & of "_&") give their capitals, every other letter its Windows capital.
inline U PassageCapital(U c, U before) {
    static constexpr std::string_view signs = "($/0)78";
    static constexpr std::string_view caps = "\xC1\xC9\xCD\xD3\xDA\xD1\xDC";
    if (const auto k = signs.find(static_cast<char>(c)); k != std::string_view::npos)
        return static_cast<U>(caps[k]);
    if (c == '&' && before != '_') return 0xC7;
    return MayusculaAnsi(static_cast<char>(c));
}

// The capitals a line of one word may hold.
inline bool WordCapital(U c) {
    return (c >= 'A' && c <= 'Z') ||
           std::string_view("\xC1\xC9\xCD\xD3\xDA\xD1\xDC\xC7").find(static_cast<char>(c)) !=
               std::string_view::npos;
}

// Works in a fixed order: whole-line drops, indentation cut to two spaces, capitals and signs,
// numbers, then checks on what is still indented. Numbers wait because the sign scan needs `#` in
// place to recognise lowered digits. An empty result means the line is left out.
inline std::string Linea(std::string s) {
    if (!s.empty()) {
        if (s.size() == 2 && (s.find('\xA6') != std::string::npos || s.find('\xAA') != std::string::npos))
            return "";
        for (const char* d : {"cccc", "::::", "====", "----"}) {
            if (s.find(d) != std::string::npos) return "";
        }
        bool all = true;
        // A line such as `#ab` is emptied, and so is one made only of the letters a to j, hyphens
        // and spaces.
        for (char c : s) all = all && std::string_view("#abcdefghij- \r\n").find(c) != std::string_view::npos;
        if (all) s.clear();
    }
    while (s.starts_with("   ")) Del(s, 1);
    // Runs before the main scan, so `{(` is already Á when that scan looks for marked letters and
    // passages.
    for (long long i = 1; i <= static_cast<long long>(s.size()); ++i) {
        const std::string_view signs = "($/0)";
        if (At(s, i) == '{' && In(signs, At(s, i + 1))) {
            Set(s, i, CapitalOf(At(s, i + 1)));
            Del(s, i + 1);
        }
    }
    // Whether s[i - 1] ends "#" or "#" and lowered digits, for the signs
    // that are lowered digits inside a number.
    auto inNumber = [&](long long i) {
        // Walks back over lowered digits: in `#<` the walk reaches `#`, so `<` is a digit; in
        // `#a<` the `a` stops it, so `<` is a quotation mark.
        long long k = i - 1;
        while (k >= 1 && In(">,;:*?+=<{", At(s, k))) --k;
        return k >= 1 && At(s, k) == '#';
    };
    // What a branch leaves at `i` is not read again, so the `$` made from `%s` does not become é.
    // The size is read afresh because deletions shorten the string.
    for (long long i = 1; i <= static_cast<long long>(s.size()); ++i) {
        const U c = At(s, i);
        U t = 0;
        if (i > 2 && c == ' ') {
            while (At(s, i + 1) == ' ') Del(s, i + 1);
        } else if (c == '<' || (c == '?' && At(s, i + 1) >= 0x61) || c == '+') {
            if (inNumber(i)) continue;
            // The opening forms of `?` and `+` need a next byte of 0x61 or above; that includes
            // `{` (0x7B), so a marked capital counts too.
            if (c == '<')
                Set(s, i, '"');
            else if (c == '?')
                Set(s, i, 0xBF);
            else
                Set(s, i, At(s, i + 1) >= 0x61 ? 0xA1 : '!');
        } else if (Pos(s, "%s") == i) {
            Set(s, i, '$');
            Del(s, i + 1);
        } else if (Pos(s, "{&") == i) {
            Set(s, i, 0xC7);
            Del(s, i + 1);
        } else if (c == '&') {
            Set(s, i, 0xE7);
        } else if (Pos(s, "%>") == i) {
            Del(s, i + 1);
        } else if (Pos(s, "_&") == i) {
            Del(s, i);
        } else if (Pos(s, "_,") == i) {
            Set(s, i, '/');
            Del(s, i + 1);
        } else if (Pos(s, "@\x82") == i) {
            Set(s, i, 0xA3);
            Del(s, i + 1);
        } else if (Pos(s, "^c\x82") == i) {
            Set(s, i, 0xA2);
            Del(s, i + 1, 2);
        } else if (c == '9' || c == 0xA0 || c == 0xA3) {
            Single(c, t);
            Set(s, i, t);
        } else if (c == '{' && Digit(At(s, i + 1))) {
            // After `Del` the digit sits at `i` and is stepped over, so `{2` leaves a plain `2`,
            // not the `(` that `Single` would give.
            if (At(s, i + 1) == '8') Set(s, i + 1, 0xDC);
            if (At(s, i + 1) == '7') Set(s, i + 1, 0xD1);
            Del(s, i);
        } else if (c == '{' && (Lower(At(s, i + 1)) || In("($/0)", At(s, i + 1)))) {
            const U L = At(s, i + 1);
            // Two marked letters in a row open a passage and the next mark closes it on its own
            // letter: `{a{bcd{e` becomes ABCDE. With three marks in a row, as in `{a{b{c`, this
            // letter is raised alone and the others in their turn.
            if (At(s, i + 2) == '{' && At(s, i + 4) != '{') {
                Set(s, i + 1, CapitalOf(L));
                Del(s, i);
                long long q = 0;
                for (long long k = i + 3; k <= static_cast<long long>(s.size()); ++k) {
                    if (At(s, k) == '{') {
                        q = k;
                        break;
                    }
                }
                if (q != 0 && At(s, q + 2) != '{') {
                    bool number = false;
                    for (long long j = i; j <= q + 1; ++j) {
                        if (At(s, j) == '{') {
                            Del(s, j);
                            --q;
                        }
                        const U ch = At(s, j);
                        if (ch == '#') {
                            // Cells inside a number keep their form, because the number pass
                            // further down reads digits from the small letters a to j.
                            number = true;
                        } else if (number && (In("jabcdefghi", ch) || In(">,;:*?+=<{", ch) ||
                                              ((ch == '.' || ch == ',') && In("jabcdefghi", At(s, j + 1))))) {
                        } else {
                            number = false;
                            if (ch != 0) Set(s, j, PassageCapital(ch, At(s, j - 1)));
                        }
                    }
                }
            } else if (L == 'x' || L == 'v' || L == 'i') {
                long long e = i + 1;
                while (At(s, e) >= 'a' && At(s, e) <= 'z') ++e;
                // The longest numeral accepted, `xxxviii`, has seven letters, so cutting to eight
                // cannot turn a longer word into a match.
                std::string w = s.substr(i, e - i - 1).substr(0, 8);
                if (IsRoman(w)) {
                    for (long long k = i + 1; k < e; ++k) Set(s, k, At(s, k) - 32);
                    Del(s, i);
                    long long b = 1;
                    while (At(s, b) == ' ') ++b;
                    if (At(s, b) == '#') {
                        long long k = b + 1;
                        while (At(s, k) >= 'a' && At(s, k) <= 'j') ++k;
                        // A number opening the line with the numeral right behind it drops the
                        // whole line: in `#ab{xiv`, `k` stops at 4, where the X now stands.
                        if (k > b + 1 && k == i) return "";
                    }
                } else {
                    Set(s, i + 1, CapitalOf(L));
                    Del(s, i);
                }
            } else {
                Set(s, i + 1, CapitalOf(L));
                Del(s, i);
            }
        } else if (Single(c, t)) {
            Set(s, i, t);
        }
    }
    const std::string_view up = "jabcdefghi", low = ">,;:*?+=<{";
    auto ci = [&](std::string_view m) {
        std::string l = s;
        for (char& ch : l) ch = (ch >= 'A' && ch <= 'Z') ? ch + 32 : ch;
        return Pos(l, m);
    };
    while (s.find('#') != std::string::npos) {
        long long p = Pos(s, "#");
        Del(s, p);
        while (In(up, At(s, p)) || In(low, At(s, p))) {
            const U c = At(s, p);
            // A lowered digit is converted only when no digit precedes it, and an upper digit
            // behind it makes a fraction: `#:d` gives 3/4.
            if (In(low, c) && !Digit(At(s, p - 1))) {
                Set(s, p, '0' + low.find(static_cast<char>(c)));
                if (At(s, p + 1) == 'o') Set(s, p + 1, 0xBA);
                // Tested before the fraction, since `a` is also the digit 1: `#,a` gives 1ª, not
                // 1/1.
                if (At(s, p + 1) == 'a') Set(s, p + 1, 0xAA);
                if (In(up, At(s, p + 1))) {
                    s.insert(p, 1, '/');
                    ++p;
                }
            } else if (In(up, c)) {
                Set(s, p, '0' + up.find(static_cast<char>(c)));
                // `ci` returns the first match in the whole line, so the ending counts only if
                // that match directly follows this digit: `#b.o` gives 2º.
                if (ci(".o") == p + 1) {
                    Set(s, p + 1, 0xBA);
                    Del(s, p + 2);
                } else if (ci(".a") == p + 1) {
                    Set(s, p + 1, 0xAA);
                    Del(s, p + 2);
                }
            }
            ++p;
            // A point or comma with a digit letter behind it does not end the number: `#a.bcd`
            // becomes 1.234.
            if ((At(s, p) == '.' || At(s, p) == ',') && In(up, At(s, p + 1))) ++p;
        }
    }
    // Without its indentation such a line is not taken for a heading below, nor for a new
    // paragraph in `Texto`.
    if (At(s, 1) == ' ') {
        long long k = 1;
        while (At(s, k) == ' ') ++k;
        if (Lower(At(s, k)) || AccLower(At(s, k))) Del(s, 1, k - 1);
    }
    if (s.starts_with("  ")) {
        if (At(s, 3) > 0x7F) {
            bool any = false;
            for (long long k = 3; k <= static_cast<long long>(s.size()); ++k) {
                any = any || Lower(At(s, k)) || AccLower(At(s, k)) || Digit(At(s, k));
            }
            if (!any) return "";
        }
        // One word followed by nothing but spaces drops the line; a final point or a line break
        // stops the scan and keeps it.
        if (At(s, 3) >= 'A' && At(s, 3) <= 'Z') {
            long long k = 3;
            while (k <= static_cast<long long>(s.size()) &&
                   (WordCapital(At(s, k)) || At(s, k) == '-' || Digit(At(s, k)) || Lower(At(s, k)) ||
                    AccLower(At(s, k))))
                ++k;
            while (At(s, k) == ' ') ++k;
            if (k > static_cast<long long>(s.size())) return "";
        }
    }
    return s;
}

inline std::string Texto(const std::string& texto) {
    // The text's lines, as the text area gives them.
    std::vector<std::string> lines;
    std::string cur;
    for (std::size_t k = 0; k < texto.size(); ++k) {
        if (texto.compare(k, 2, "\r\n") == 0) {
            lines.push_back(cur);
            cur.clear();
            ++k;
        } else {
            cur += texto[k];
        }
    }
    if (!cur.empty()) lines.push_back(cur);
    std::string result;
    // `empty` goes back to 0 only when a break is written, so a blank line still counts after
    // later lines without indentation.
    int empty = 0, end = 0;
    bool join = false, bib = false;
    for (std::string line : lines) {
        if (line.empty())
            ++empty;
        else
            line += " \r\n";
        if (join) {
            while (line.starts_with(" ")) line.erase(0, 1);
            join = false;
        }
        if (line.find("{bibliogr[fic") != std::string::npos || line.find(" #gh-#hd, #,") != std::string::npos)
            bib = true;
        long long e = static_cast<long long>(line.size());
        while (e >= 1 && (At(line, e) == ' ' || At(line, e) <= 13)) --e;
        if (e >= 1) {
            // A final hyphen is cut with all behind it, and `join` strips the next line's leading
            // spaces, so the word's halves meet. After a point the hyphen stays and the line ends
            // there.
            if (At(line, e) == '-' && At(line, e - 1) != '.') {
                line.erase(e - 1);
                join = true;
            } else if (At(line, e) == '-') {
                line = line.substr(0, e) + "\r\n";
            } else if (At(line, e) == '.') {
                Del(line, e + 1);
            } else {
                // Keeps one space and drops the line break, so the next line runs on in the same
                // paragraph.
                line = line.substr(0, e + 1);
            }
        }
        if (bib) {
            for (char& c : line) {
                // Done before `Linea`, which then reads the new signs as á and ú; the brackets
                // themselves would pass through unchanged.
                if (c == '[') c = '(';
                if (c == ']') c = ')';
            }
        }
        const std::string t = Linea(line);
        if (t.size() >= 6 && t.substr(2, 4) == "Fin " &&
            (t.substr(6, 11) == "del volumen" || t.find("de la obra", 6) != std::string::npos))
            ++end;
        if (t.size() >= 8 && t.substr(2, 6) == "\xCDndice" &&
            t.find_first_not_of(' ', 8) == std::string::npos)
            ++end;
        // The first closing line is still written; the second one and whatever follows are left
        // out.
        if (end < 2) {
            if (t.starts_with("  ") && empty >= 1) {
                result += "\r\n";
                empty = 0;
            }
            result += t;
        }
    }
    // A line kept open by one space and followed by a two-space indentation makes three spaces;
    // the first becomes the line break and the other two remain as indentation.
    for (std::size_t k; (k = result.find("   ")) != std::string::npos;) result.replace(k, 1, "\r\n");
    for (std::size_t k; (k = result.find(" \r\n")) != std::string::npos;) result.erase(k, 1);
    return result;
}

}  // namespace celdana::literal
