#include "report/layout.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <cstring>

namespace ruz {

namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Letters, digits and '_', by byte.
constexpr auto symbol_chars = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[static_cast<std::size_t>(c)] =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    return table;
}();

bool is_symbol_char(char c) { return symbol_chars[static_cast<unsigned char>(c)]; }

// A number as the files write them: decimal, or hexadecimal ending in H.
bool parse_number(std::string_view s, std::uint64_t& value) {
    if (s.empty()) return false;
    const bool hex = s.back() == 'H' || s.back() == 'h';
    if (hex) s.remove_suffix(1);
    if (s.empty()) return false;
    value = 0;
    for (char c : s) {
        const int d = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                      : hex && std::isxdigit(static_cast<unsigned char>(c))
                          ? std::tolower(static_cast<unsigned char>(c)) - 'a' + 10
                          : -1;
        if (d < 0) return false;
        value = value * (hex ? 16 : 10) + static_cast<unsigned>(d);
    }
    return true;
}

// Eight bytes at a time: a word of them, and the bytes of a word that are
// zero (each such byte's top bit set; exact for every byte, so that the
// first one found is the first one there).
using Bytes8 = std::uint64_t;
constexpr Bytes8 each_byte = 0x0101010101010101u;

Bytes8 load8(const char* p) {
    Bytes8 w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

Bytes8 zero_bytes(Bytes8 w) {
    constexpr Bytes8 low7 = 0x7F * each_byte;
    return ~(((w & low7) + low7) | w | low7);
}

// The same for finding the first zero byte only, in fewer operations: where
// a byte is zero, the bytes above it may be marked too, which on a
// little-endian machine come after it.
Bytes8 first_zero_bytes(Bytes8 w) {
    if constexpr (std::endian::native == std::endian::little) return (w - each_byte) & ~w & (0x80 * each_byte);
    else return zero_bytes(w);
}

// The position of the first byte marked by zero_bytes, in memory order.
std::size_t first_marked(Bytes8 marks) {
    if constexpr (std::endian::native == std::endian::little)
        return static_cast<std::size_t>(std::countr_zero(marks)) / 8;
    else
        return static_cast<std::size_t>(std::countl_zero(marks)) / 8;
}

// The end of the line that `p` is in: its '\n', or `end`.
const char* line_end_of(const char* p, const char* end) {
    const void* at = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
    return at ? static_cast<const char*>(at) : end;
}

// The start of the line after the one that `p` is in.
const char* after_line(const char* p, const char* end) {
    const char* line_end = line_end_of(p, end);
    return line_end == end ? end : line_end + 1;
}

// The end of the blanks (spaces and tabs) at `p`. Most lines of the
// generated files start with one tab or two, which are taken without a loop.
const char* blanks_end(const char* p, const char* end) {
    if (end - p >= 2 && p[0] == '\t') {
        if (p[1] != '\t' && p[1] != ' ') return p + 1;
        p += 2;
    }
    while (p < end && (*p == ' ' || *p == '\t')) ++p;
    return p;
}

// The end of the symbol that starts at `p`.
const char* symbol_end(const char* p, const char* end) {
    while (p < end && is_symbol_char(*p)) ++p;
    return p;
}

// Operands separated by commas outside parentheses, from `p` to the end of
// the line or its comment; `line_end` is set to the line's end. Most lines
// have one operand: without a comma before the line's end, there is one
// whatever the parentheses and the comment, so the bytes are looked at
// eight at a time for the first '\n' or ','.
std::size_t operand_count(const char* p, const char* end, const char*& line_end) {
    const char* s = p;
    while (end - s >= 8) {
        const Bytes8 w = load8(s);
        if (const Bytes8 found = first_zero_bytes(w ^ ('\n' * each_byte)) | first_zero_bytes(w ^ (',' * each_byte))) {
            s += first_marked(found);
            break;
        }
        s += 8;
    }
    while (s < end && *s != '\n' && *s != ',') ++s;
    if (s == end || *s == '\n') {
        line_end = s;
        return 1;
    }
    line_end = line_end_of(s, end);
    std::size_t n = 1;
    int depth = 0;
    for (; p < line_end; ++p) {
        const char c = *p;
        if (c == ';') break;
        if (c == '(') ++depth;
        else if (c == ')') --depth;
        else if (c == ',' && depth <= 0) ++n;
    }
    return n;
}

// The directives that matter here, by their lower-case text without the dot.
enum class Directive { other, if_, endif, section, byte, word, addr, lword, blkb };

// Whether the symbol `d` spells the lower-case `word` in either case. For
// the bytes of a symbol, setting bit 5 lowers a letter and leaves a digit
// as it is, and turns '_' into no letter.
bool spells(const char* d, const char* word, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        if ((d[i] | 0x20) != word[i]) return false;
    return true;
}

Directive directive_of(std::string_view d) {
    switch (d.size()) {
        case 2: return spells(d.data(), "if", 2) ? Directive::if_ : Directive::other;
        case 4:
            if (spells(d.data(), "byte", 4)) return Directive::byte;
            if (spells(d.data(), "word", 4)) return Directive::word;
            if (spells(d.data(), "addr", 4)) return Directive::addr;
            if (spells(d.data(), "blkb", 4)) return Directive::blkb;
            return Directive::other;
        case 5:
            if (spells(d.data(), "lword", 5)) return Directive::lword;
            if (spells(d.data(), "endif", 5)) return Directive::endif;
            return Directive::other;
        case 7: return spells(d.data(), "section", 7) ? Directive::section : Directive::other;
        default: return Directive::other;
    }
}

// A directive's name as the first bytes of a word loaded from the text with
// every byte's bit 5 set; `mask` keeps those bytes.
struct Spelling {
    Bytes8 word = 0, mask = 0;
    std::size_t size = 0;
    Directive directive = Directive::other;
};

constexpr Spelling spelling(std::string_view name, Directive directive) {
    Spelling s;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto shift = static_cast<unsigned>(std::endian::native == std::endian::little ? 8 * i : 8 * (7 - i));
        s.word |= Bytes8{static_cast<unsigned char>(name[i])} << shift;
        s.mask |= Bytes8{0xFF} << shift;
    }
    s.size = name.size();
    s.directive = directive;
    return s;
}

// The directives by the first letter of their names, in either case.
constexpr Spelling spellings[] = {spelling("byte", Directive::byte),   spelling("blkb", Directive::blkb),
                                  spelling("word", Directive::word),   spelling("addr", Directive::addr),
                                  spelling("lword", Directive::lword), spelling("endif", Directive::endif),
                                  spelling("if", Directive::if_),      spelling("section", Directive::section)};
struct Candidates {
    std::uint8_t first = 0, count = 0;  // in `spellings`
};
constexpr auto candidates = [] {
    std::array<Candidates, 256> table{};
    for (std::size_t i = 0; i < std::size(spellings); ++i) {
        const unsigned shift = std::endian::native == std::endian::little ? 0 : 56;
        const char letter = static_cast<char>(spellings[i].word >> shift);
        for (const char c : {letter, static_cast<char>(letter - 'a' + 'A')}) {
            Candidates& entry = table[static_cast<unsigned char>(c)];
            if (entry.count == 0) entry.first = static_cast<std::uint8_t>(i);
            ++entry.count;
        }
    }
    return table;
}();
static_assert(std::all_of(candidates.begin(), candidates.end(), [](Candidates c) { return c.count <= 2; }));

// The directive whose name starts at `d` (after the dot); `after` is set to
// where its name ends, or to `d` for any other directive. Away from the
// text's end, eight bytes are compared at once: a name spelled in their
// first bytes (setting bit 5 lowers a letter, and makes no other byte a
// letter) and not followed by a letter, digit or '_'.
Directive directive_at(const char* d, const char* end, const char*& after) {
    if (end - d < 8) {
        after = symbol_end(d, end);
        return directive_of(std::string_view(d, static_cast<std::size_t>(after - d)));
    }
    const Bytes8 lowered = load8(d) | (0x20 * each_byte);
    const Candidates c = candidates[static_cast<unsigned char>(*d)];
    const auto spelled = [&](const Spelling& s) { return (lowered & s.mask) == s.word && !is_symbol_char(d[s.size]); };
    // At most two names start with one letter.
    const Spelling* s = spellings + c.first;
    if (c.count > 1 && !spelled(*s)) ++s;
    if (c.count == 0 || !spelled(*s)) {
        after = d;
        return Directive::other;
    }
    after = d + s->size;
    return s->directive;
}

// A symbol's hash: its length and its first and last eight bytes (or its
// bytes), mixed.
std::size_t symbol_hash(std::string_view symbol) {
    const std::size_t n = symbol.size();
    Bytes8 h = n;
    if (n >= 8) {
        h ^= load8(symbol.data()) * 0x9E3779B97F4A7C15u;
        h ^= load8(symbol.data() + n - 8) * 0xC2B2AE3D27D4EB4Fu;
    } else {
        for (const char c : symbol) h = (h << 8 | static_cast<unsigned char>(c)) * 0x100000001B3u;
    }
    h = (h ^ h >> 33) * 0xFF51AFD7ED558CCDu;
    return static_cast<std::size_t>(h ^ h >> 33);
}

// The slots of the places: twice as many as places at least, so that a
// symbol not there meets an empty slot soon.
void index_places(Layout& layout) {
    const std::size_t size = std::bit_ceil(std::max<std::size_t>(8, 2 * layout.places.size()));
    layout.place_slots.assign(size, 0);
    for (std::size_t i = 0; i < layout.places.size(); ++i) {
        const std::string_view symbol = layout.places[i].first;
        std::size_t slot = symbol_hash(symbol) & (size - 1);
        while (layout.place_slots[slot] != 0 && layout.places[layout.place_slots[slot] - 1].first != symbol)
            slot = (slot + 1) & (size - 1);
        if (layout.place_slots[slot] == 0) layout.place_slots[slot] = static_cast<std::uint32_t>(i + 1);
    }
}

}  // namespace

Layout lay_out(std::string_view text, Places places) {
    Layout layout;
    std::string_view label, section;
    int skipped = 0;  // depth of .if blocks
    constexpr std::size_t none = static_cast<std::size_t>(-1);
    std::size_t current = none;  // the entry the bytes go to
    std::uint64_t* section_bytes = nullptr;  // the bytes of `section`, once it has some
    const bool keep_places = places == Places::kept;
    const char* next = text.data();
    const char* const end = next + text.size();
    // Each line is read from its start, and its end looked for once it is
    // known what the line is: the '\n' ends every symbol and directive below
    // as the line's end does. A comment (from ';' on) ends them too; the
    // operands are cut at it when they are read.
    while (next < end) {
        const char* p = next;
        // A label: a symbol at the start of the line followed by ':'.
        if (is_symbol_char(*p)) {
            const char* q = symbol_end(p, end);
            if (q == end || *q != ':') {  // an equation or another line without a directive first
                next = after_line(q, end);
                continue;
            }
            if (skipped == 0) {
                label = std::string_view(p, static_cast<std::size_t>(q - p));
                if (keep_places) layout.places.emplace_back(label, section);
                current = none;
            }
            p = q + 1;
        }
        p = blanks_end(p, end);
        if (p == end || *p != '.') {
            next = after_line(p, end);
            continue;
        }
        const char* q;
        const Directive directive = directive_at(p + 1, end, q);
        if (directive == Directive::if_) ++skipped;
        else if (directive == Directive::endif && skipped > 0) --skipped;
        if (directive == Directive::other || directive == Directive::if_ || directive == Directive::endif ||
            skipped > 0) {
            next = after_line(q, end);
            continue;
        }
        std::uint64_t bytes = 0;
        const char* line_end;
        switch (directive) {
            case Directive::byte:
            case Directive::word:
            case Directive::addr:
            case Directive::lword: {
                static constexpr unsigned size[] = {0, 0, 0, 0, 1, 2, 3, 4};
                bytes = size[static_cast<int>(directive)] * operand_count(q, end, line_end);
                break;
            }
            default: line_end = line_end_of(q, end); break;
        }
        next = line_end == end ? end : line_end + 1;
        if (bytes == 0) {
            if (const void* comment = std::memchr(q, ';', static_cast<std::size_t>(line_end - q)))
                line_end = static_cast<const char*>(comment);
        }
        const std::string_view operands =
            bytes ? std::string_view() : trim(std::string_view(q, static_cast<std::size_t>(line_end - q)));
        if (directive == Directive::section) {
            section = trim(operands.substr(0, operands.find(',')));
            current = none;
            section_bytes = nullptr;
            continue;
        }
        if (directive == Directive::blkb && !parse_number(operands, bytes)) {
            // An area reserved by a symbol's value: where it stands.
            std::size_t k = 0;
            while (k < operands.size() && is_symbol_char(operands[k])) ++k;
            if (k > 0 && keep_places) layout.places.emplace_back(operands.substr(0, k), section);
            continue;
        }
        if (current == none) {
            current = layout.tables.size();
            layout.tables.push_back({label, section, 0});
        }
        layout.tables[current].bytes += bytes;
        if (!section_bytes) section_bytes = &layout.sections[section];
        *section_bytes += bytes;
        layout.total += bytes;
    }
    if (keep_places) index_places(layout);
    return layout;
}

std::string_view Layout::section_of(std::string_view symbol) const {
    if (place_slots.empty()) return {};
    const std::size_t mask = place_slots.size() - 1;
    for (std::size_t slot = symbol_hash(symbol) & mask;; slot = (slot + 1) & mask) {
        const std::uint32_t place = place_slots[slot];
        if (place == 0) return {};
        if (places[place - 1].first == symbol) return places[place - 1].second;
    }
}

}  // namespace ruz
