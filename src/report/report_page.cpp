// The resource report as one self-contained HTML page: the figures of the
// JSON report, with charts and tables (sortable where JavaScript runs),
// written straight from the figures. Built only with the JSON library
// (RUZ950_HAVE_JSON).
#ifdef RUZ950_HAVE_JSON
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "base/diag.h"
#include "base/run_options.h"
#include "generate/output.h"
#include "report/report_data.h"

namespace ruz::report {

namespace {

// Colours of the RAM groups and of the vector owners; the charts and the
// legends take them from here.
struct Colour {
    // The text that RAM items' groups and vector rows' owners carry; colour_index matches it by
    // content.
    const char* key;
    // Shown in the legends, in the RAM table's Group column and in vector tooltips; it is written
    // unescaped, so it must hold no HTML specials.
    const char* label;
    // A CSS colour, copied as it is into style attributes and SVG fill attributes.
    const char* fill;
};
// Order matters: the RAM-by-area sums are indexed by position here, entry 0 colours the management
// areas in the RAM-by-object chart, the legend follows this order, and a key not found falls back
// to the last entry.
constexpr Colour group_colours[] = {
    {"management", "kernel management areas", "#4e79a7"},
    {"task_stack", "task stacks", "#f28e2b"},
    {"system_stack", "system stack", "#e15759"},
    {"memorypool", "fixed-size memory pools", "#76b7b2"},
    {"variable_memorypool", "variable-size memory pools", "#59a14f"},
    {"dataqueue", "data queue buffers", "#edc948"},
    {"vdataqueue", "short data queue buffers", "#b07aa1"},
};
// The vector map has colours of its own, none of them a RAM group's.
constexpr Colour owner_colours[] = {
    {"service_call", "service call", "#1b9e77"},
    {"system_timer", "system timer", "#d95f02"},
    {"handler", "handler (kernel-managed)", "#7570b3"},
    {"handler_plain", "handler (not kernel-managed)", "#c9c6ea"},
    {"task_pause", "task pause", "#e7298a"},
    {"reset", "reset", "#66a61e"},
    {"dummy", "dummy handler", "#e6e6e6"},
};
// The stack chart: a stack of the task's own, and one it shares.
constexpr const char* own_stack_fill = "#9c755f";
// Used together with the " (shared)" note after the value, so a shared stack is told apart even
// without its colour.
constexpr const char* shared_stack_fill = "#d7c1b1";

// The position of `key` in a colour table; past the end when it is none.
std::size_t colour_index(const Colour* table, std::size_t n, std::string_view key) {
    // A linear search comparing text; each table has seven entries.
    for (std::size_t i = 0; i < n; ++i)
        if (key == table[i].key) return i;
    return n;
}
const Colour& colour_of(const Colour* table, std::size_t n, std::string_view key) {
    // An unknown key gives index n, and the last entry is used instead, so n must be at least 1;
    // an owner key absent from owner_colours therefore gets the dummy handler's colour.
    const std::size_t i = colour_index(table, n, key);
    return table[i < n ? i : n - 1];
}
// The group of each RAM item in turn. The items of a group follow each
// other, so the group found last is tried first, by its text's address.
class GroupOf {
public:
    // The cache compares the pointer, not the text: an equal group text at another address only
    // costs a fresh search and gives the same index.
    std::size_t index(const char* group) {
        if (group != last_) {
            last_ = group;
            // std::size(group_colours) for a group not in the table; callers check the bound.
            index_ = colour_index(group_colours, std::size(group_colours), group);
        }
        return index_;
    }
    const Colour& colour(const char* group) {
        const std::size_t i = index(group);
        // The same fallback to the last entry as colour_of, for a group not in the table.
        return group_colours[i < std::size(group_colours) ? i : std::size(group_colours) - 1];
    }

private:
    // Null at first, so the first call with a non-null group always searches.
    const char* last_ = nullptr;
    std::size_t index_ = 0;
};
const Colour& owner_colour(const VectorRow& v) {
    // A handler the kernel does not manage gets a colour of its own; v.owner must be non-null for
    // strcmp.
    const std::string_view key =
        std::strcmp(v.owner, "handler") == 0 && !v.owned.kernel_managed ? "handler_plain" : v.owner;
    return colour_of(owner_colours, std::size(owner_colours), key);
}

// The length of the well-formed UTF-8 sequence at text[i], 0 when the bytes
// there are not one.
std::size_t utf8_length(std::string_view text, std::size_t i) {
    // i must be below text.size(); the later bytes are read only after the length check below.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = byte(i);
    if (c < 0x80) return 1;
    std::size_t n;
    // Narrowed for the lead bytes E0, ED, F0 and F4, which rules out overlong forms, UTF-16
    // surrogates and code points above U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    // C0 and C1 are not accepted as lead bytes: they could only start an overlong two-byte form.
    if (c >= 0xC2 && c <= 0xDF) n = 2;
    else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) low = 0xA0;
        if (c == 0xED) high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) low = 0x90;
        if (c == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as ill-formed: a lone E2 as the last byte
    // gives 0.
    if (i + n > text.size()) return 0;
    // Example: E2 80 A6 passes (80 and A6 are both within 80..BF) and gives 3; ED A0 80 fails
    // here, A0 being above 9F.
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < n; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return n;
}

// The bytes of a word that the page does not copy as they are: the HTML
// specials, and those outside ASCII.
struct NeedsEscape {
    // A word with the top bit set in each byte to escape, zero when all eight can be copied; only
    // the top bits mean anything, as put_plain expects.
    bytes8::Word8 operator()(bytes8::Word8 w) const {
        using namespace bytes8;
        // '"' and '&' differ in bit 2 alone, '<' and '>' in bit 1 alone.
        const Word8 x = w & low7;
        // OR-ing bit 2 maps both '"' (0x22) and '&' (0x26) to 0x26, and OR-ing bit 1 maps '<'
        // (0x3C) and '>' (0x3E) to 0x3E, so two compares cover four specials; ~w keeps a top bit
        // only for ASCII bytes. 'A' (0x41) becomes 0x45 and 0x43, both differ, so it stays plain;
        // '<' becomes 0x3E, equal, so its top bit in plain is clear.
        const Word8 plain = ~w & not_equal(x | each * 0x04, '&') & not_equal(x | each * 0x02, '>');
        // A byte needs escaping where plain's top bit is clear; the low bits of plain are
        // discarded.
        return ~plain & top;
    }
};

// Text for the page, byte by byte: the HTML specials escaped, and each byte
// that is not part of well-formed UTF-8 replaced by U+FFFD, as the JSON
// report does.
[[gnu::noinline]] void escape_slowly(Out& out, std::string_view text) {
    std::size_t done = 0;  // start of the bytes not yet written
    // Writes the pending run of unchanged bytes before i, then the replacement; the caller then
    // moves done past byte i.
    const auto write = [&](std::size_t i, std::string_view with) {
        out += text.substr(done, i - done);
        out += with;
    };
    // The bytes written as they are: ASCII but the HTML specials.
    static constexpr auto plain = [] {
        std::array<bool, 256> t{};
        for (int c = 0; c < 0x80; ++c) t[static_cast<std::size_t>(c)] = c != '&' && c != '<' && c != '>' && c != '"';
        return t;
    }();
    // Every branch moves i forward by at least one byte, so the loop ends.
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        const auto u = static_cast<unsigned char>(c);
        if (plain[u]) {
            ++i;
        } else if (u < 0x80) {
            if (c == '&') write(i, "&amp;");
            else if (c == '<') write(i, "&lt;");
            else if (c == '>') write(i, "&gt;");
            else write(i, "&quot;");
            done = ++i;
        } else if (const std::size_t n = utf8_length(text, i); n == 0) {
            // Only the one offending byte is replaced and scanning resumes at the next: "a", C3,
            // "(" becomes "a", U+FFFD, "(", since '(' is no continuation byte.
            write(i, "\xEF\xBF\xBD");
            done = ++i;
        } else {
            // A well-formed multi-byte character is kept and stays in the pending run.
            i += n;
        }
    }
    // Writes the final pending run, which is the whole text when nothing needed changing.
    out += text.substr(done);
}

// The same; a text with nothing to escape or replace (most) is copied
// eight bytes at a time.
[[gnu::always_inline]] inline void escape_into(Out& out, std::string_view text) {
    // put_plain also refuses texts longer than half a block, so those always take the byte-by-byte
    // path; on refusal the write position has not moved and any bytes it copied are overwritten,
    // so the slow path starts from the text's beginning.
    if (!out.put_plain(text, NeedsEscape())) escape_slowly(out, text);
}

// Tells a cell that it holds a RAM item's symbol.
struct ItemSymbol {};
// Passed as the first argument of cell to choose the symbol overload.
constexpr ItemSymbol item_symbol;

// A table of the page, written row by row; the columns marked numeric are
// aligned right and sort as numbers.
class TableWriter {
public:
    using Columns = std::vector<std::pair<std::string_view, bool>>;
    // Keeps a reference to out and writes the closing tags from its destructor, so the Out must
    // outlive the writer.
    TableWriter(Out& out, std::string_view id, const Columns& columns) : out_(out) {
        out_ += "<table class=\"sortable\" id=\"";
        escape_into(out_, id);
        out_ += "\"><thead><tr>";
        for (const auto& [name, numeric] : columns) {
            out_ += numeric ? "<th class=\"num\">" : "<th>";
            escape_into(out_, name);
            out_ += "</th>";
        }
        out_ += "</tr></thead><tbody>\n";
        // A cell past the columns is a plain one.
        openings_.reserve(columns.size() + 2);
        // One opening per column plus one for cells past the last column, index 0 also opening the
        // row; with no columns two are built, so the past-the-columns entry is still not the
        // row-opening one.
        for (std::size_t i = 0; i <= std::max<std::size_t>(columns.size(), 1); ++i)
            openings_.push_back(opening(i, i < columns.size() && columns[i].second));
    }
    // Closes whichever section is open: the foot after begin_footer, otherwise the body.
    ~TableWriter() { out_ += footer_ ? "</tfoot></table>\n" : "</tbody></table>\n"; }
    // The rows after this one are the table's foot (a total): they stay
    // below the others when the table is sorted.
    void begin_footer() {
        // The page's script sorts only the first tbody, so rows written after this stay where they
        // are; call it once, after the last body row.
        out_ += "</tbody><tfoot>\n";
        footer_ = true;
    }
    // The foot of a table whose last column is summed: "Total", empty cells,
    // the total.
    void total_row(std::uint64_t total) {
        begin_footer();
        begin_row();
        cell("Total");
        // Fills the columns between the first and the last: openings_ has one entry more than the
        // columns, so for four columns i runs over 2 and 3, giving "Total", "", "", total.
        for (std::size_t i = 2; i + 1 < openings_.size(); ++i) cell("");
        cell(total);
        end_row();
    }
    TableWriter(const TableWriter&) = delete;
    TableWriter& operator=(const TableWriter&) = delete;

    // A row is opened with its first cell, and each cell closed with the
    // next one or with the row.
    void begin_row() { column_ = 0; }
    // A row with no cells is written empty; otherwise the last cell is still open and is closed
    // here together with the row.
    void end_row() { out_ += column_ == 0 ? std::string_view("<tr></tr>\n") : std::string_view("</td></tr>\n"); }
    // A cell: a text (escaped here), a number, yes or no.
    [[gnu::always_inline]] void cell(std::string_view text) {
        open_cell();
        escape_into(out_, text);
    }
    // Without this overload a string literal would choose cell(bool), a pointer-to-bool conversion
    // beating a conversion to string_view; text must not be null.
    void cell(const char* text) { cell(std::string_view(text)); }
    void cell(std::uint64_t n) {
        open_cell();
        out_.number(n);
    }
    void cell(bool yes) {
        open_cell();
        out_ += yes ? std::string_view("yes") : std::string_view("no");
    }
    // A RAM item's symbol: the report's own prefix (nothing to escape),
    // then its name or number.
    void cell(ItemSymbol, const RamItem& item) {
        open_cell();
        // The prefix is written unescaped, so it must hold no HTML specials.
        out_ += item.symbol;
        // A name with non-null data wins even when empty; without one, a number of 0 writes
        // nothing after the prefix. The stack table passes owner + 1, so the area of the task at
        // list position 0 shows as "__STK_TASK1".
        if (item.symbol_name.data()) escape_into(out_, item.symbol_name);
        else if (item.symbol_number != 0) out_.number(item.symbol_number);
    }
    // A value that does not apply.
    void cell_none() {
        open_cell();
        out_ += "not applicable";
    }

private:
    // What opens a cell of a column: the row's start or the cell before's
    // end, then the cell's tag. Kept in a block of fixed size, copied whole.
    struct Opening {
        // Room for the longest opening, "</td>" and the numeric tag, 21 bytes; the rest stays
        // zero.
        char text[32];
        std::size_t size;
    };
    // Column 0 numeric gives "<tr>" and the numeric tag; column 2 plain gives "</td><td>".
    static Opening opening(std::size_t column, bool numeric) {
        Opening o{};
        const std::string_view before = column == 0 ? "<tr>" : "</td>";
        const std::string_view tag = numeric ? "<td class=\"num\">" : "<td>";
        std::memcpy(o.text, before.data(), before.size());
        std::memcpy(o.text + before.size(), tag.data(), tag.size());
        o.size = before.size() + tag.size();
        return o;
    }
    [[gnu::always_inline]] void open_cell() {
        // Cells past the columns use the last opening, a plain "</td><td>".
        const Opening& o = openings_[std::min(column_, openings_.size() - 1)];
        // All 32 bytes are copied with a fixed size and room reserves all of them; only size bytes
        // are kept, and the rest is overwritten by what follows.
        char* p = out_.room(sizeof o.text);
        std::memcpy(p, o.text, sizeof o.text);
        out_.advance(p + o.size);
        ++column_;
    }
    Out& out_;
    std::vector<Opening> openings_;
    // Cells written in the current row: it picks the opening and tells end_row whether a cell is
    // still open.
    std::size_t column_ = 0;
    // Set by begin_footer; chooses the closing tags in the destructor.
    bool footer_ = false;
};

// A table that may be long: past `shown_rows` rows it is folded into a
// <details> whose summary (always visible) gives the rows and the total;
// `summary` writes the summary's text after the rows.
class Fold {
public:
    // A table of 25 rows is shown open; 26 and more are folded.
    static constexpr std::size_t shown_rows = 25;
    template <class Summary>
    Fold(Out& out, std::size_t rows, Summary&& summary) : out_(out), folded_(rows > shown_rows) {
        if (!folded_) return;
        out_ += "<details><summary>";
        out_.number(rows);
        out_ += " rows; ";
        // Called at once, after "N rows; "; 40 RAM items give a summary such as "40 rows; total
        // 1234 bytes".
        summary();
        out_ += "</summary>\n";
    }
    ~Fold() {
        if (folded_) out_ += "</details>\n";
    }
    Fold(const Fold&) = delete;
    Fold& operator=(const Fold&) = delete;

private:
    Out& out_;
    bool folded_;
};

// Callers fill the fields by position, either the first three or all six, so their order matters.
struct Bar {
    std::string_view label;
    std::uint64_t value;
    // A CSS colour, written unescaped.
    const char* fill;
    bool with_id = false;  // the label is followed by " (ID n)"
    // Written only when with_id is set.
    Word id = 0;
    // Escaped and written right after the number, so it brings its own leading space.
    std::string_view value_note = {};  // after the value, as "(shared)"
};

// A bar labelled main, with with_id set and id 3, gives "main (ID 3)".
void put_label(Out& out, const Bar& b) {
    escape_into(out, b.label);
    if (!b.with_id) return;
    out += " (ID ";
    out.number(b.id);
    out += ')';
}

// The `n` largest bars, largest first, bars of one value in the order
// given; only the positions are sorted, and only as far as needed.
std::vector<Bar> largest_first(const std::vector<Bar>& bars, std::size_t n) {
    // Sorting 32-bit positions moves less than sorting the bars themselves.
    std::vector<std::uint32_t> order(bars.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<std::uint32_t>(i);
    // n must not exceed bars.size(); ties break on the position, so equal values keep their given
    // order: values 5, 9, 5, 2 with n = 3 give positions 1, 0, 2, that is 9, 5, 5.
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(n), order.end(),
                      [&](std::uint32_t a, std::uint32_t b) {
                          return bars[a].value != bars[b].value ? bars[a].value > bars[b].value : a < b;
                      });
    std::vector<Bar> largest;
    largest.reserve(n);
    for (std::size_t i = 0; i < n; ++i) largest.push_back(bars[order[i]]);
    return largest;
}

// A horizontal bar chart, one row per bar in the order given: the name,
// the bar and the value in three columns that the page lays out to the
// window's width; a long name wraps, a long value widens its column, and
// neither is cut.
void write_bar_chart(Out& out, std::string_view id, std::string_view caption, const std::vector<Bar>& bars,
                     std::string_view note) {
    // Starting at 1 keeps the division below defined when there are no bars or all are 0.
    std::uint64_t largest = 1;
    for (const Bar& b : bars) largest = std::max(largest, b.value);
    out += "<figure id=\"";
    // The id is written unescaped; callers pass literals.
    out += id;
    out += "\" class=\"chart\"><figcaption>";
    escape_into(out, caption);
    out += "</figcaption>\n<div class=\"bars\">\n";
    // The width of a bar as a share of the largest; bars of one value (as
    // the stacks of many tasks often are) follow each other, so the last
    // width printed is kept.
    char width[32];
    // Characters in width; 0 also means nothing computed yet, so the first bar always computes its
    // width.
    int n = 0;
    std::uint64_t width_of = 0;
    for (const Bar& b : bars) {
        if (n == 0 || b.value != width_of) {
            // A non-zero bar is at least 0.2% wide so it stays visible: with a largest of 1000, a
            // value of 1 gives 0.1, raised to "0.20%", and 250 gives "25.00%".
            const double share = b.value == 0 ? 0.0
                                              : std::max(0.2, 100.0 * static_cast<double>(b.value) /
                                                                  static_cast<double>(largest));
            // The share never exceeds 100, so the text is at most "100.00%".
            n = std::snprintf(width, sizeof width, "%.2f%%", share);
            width_of = b.value;
        }
        // The tooltip repeats label, value and note, since the visible label may wrap.
        out += "<div class=\"row\" title=\"";
        put_label(out, b);
        out += ": ";
        out.number(b.value);
        out += " bytes";
        escape_into(out, b.value_note);
        out += "\"><span class=\"label\">";
        put_label(out, b);
        out += "</span><span class=\"track\"><span class=\"bar\" style=\"width:";
        out += std::string_view(width, static_cast<std::size_t>(n));
        out += ";background:";
        out += b.fill;
        out += "\"></span></span><span class=\"value\">";
        out.number(b.value);
        escape_into(out, b.value_note);
        out += "</span></div>\n";
    }
    out += "</div>";
    if (!note.empty()) {
        out += "<p class=\"note\">";
        escape_into(out, note);
        out += "</p>";
    }
    out += "</figure>\n";
}

// Stacks per task, a row each in ID order; a stack that tasks share is
// drawn lighter, on each of them.
void write_stack_chart(Out& out, const Figures& f) {
    // The model's task list, in the same order as f's per-task vectors.
    const auto& tasks = model.kind(Kind::task).list;
    std::vector<Bar> bars;
    bars.reserve(tasks.size());
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        ObjectDef* t = tasks[i];
        const std::size_t owner = f.stack_owner[i];
        // An area with more than one task on it is shared: tasks A and B both on A's area give a
        // difference of 2, and both bars are drawn in the lighter colour with " (shared)".
        const bool shared = f.sharers_start[owner + 1] - f.sharers_start[owner] > 1;
        bars.push_back({f.names_of(Kind::task)[i], f.stack_bytes[i], shared ? shared_stack_fill : own_stack_fill, true,
                        t->id, shared ? " (shared)" : ""});
    }
    write_bar_chart(out, "chart-stacks", "Stack of each task (bytes), in ID order", bars, "");
    out += "<ul class=\"legend\"><li><span style=\"background:";
    out += own_stack_fill;
    out += "\"></span>a stack of its own</li><li><span style=\"background:";
    out += shared_stack_fill;
    out += "\"></span>a stack shared with other tasks (counted once in the RAM)</li></ul>\n";
}

// The vector map: sixteen cells a row, the variable table then the fixed one.
void write_vector_chart(Out& out, const Figures& f) {
    // 16 × 56 = 896, the max-width of svg.vectors in the style, so the map is never drawn wider
    // than its own scale.
    constexpr int columns = 16, cell_w = 56, cell_h = 34;
    // Each table starts a row.
    const auto place = [&](const auto& each) {
        int index = 0;
        const char* table = nullptr;
        for (const VectorRow& v : f.vectors) {
            // Tables are told apart by text; a table's rows must follow each other for each table
            // to start only one new row.
            if (!table || std::strcmp(v.table, table) != 0) {
                // Rounds up to a multiple of 16: a first table of 70 vectors ends at index 69, so
                // the next table starts at 80.
                if (index % columns != 0) index += columns - index % columns;
                table = v.table;
            }
            each(v, index);
            ++index;
        }
    };
    int rows = 0;
    // The row count follows from the last index placed; with no vectors it stays 0 and the picture
    // has no height.
    place([&](const VectorRow&, int index) { rows = index / columns + 1; });
    const int height = rows * cell_h;
    out += "<figure id=\"chart-vectors\"><figcaption>Interrupt vectors: 0 to 63, then 247 to 255</figcaption>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"vectors\" viewBox=\"0 0 ";
    out.number(columns * cell_w);
    out += ' ';
    out.number(static_cast<std::uint64_t>(height));
    out += "\" role=\"img\">\n";
    const auto coordinate = [&out](int n) { out.number(static_cast<std::uint64_t>(n)); };
    place([&](const VectorRow& v, int index) {
        // Each cell is drawn one unit inside its slot, leaving a two-unit gap between neighbours.
        const int x = (index % columns) * cell_w, y = (index / columns) * cell_h;
        const Colour& c = owner_colour(v);
        const std::string_view symbol = v.owned.symbol;
        out += "<g><rect x=\"";
        coordinate(x + 1);
        out += "\" y=\"";
        coordinate(y + 1);
        out += "\" width=\"";
        coordinate(cell_w - 2);
        out += "\" height=\"";
        coordinate(cell_h - 2);
        out += "\" fill=\"";
        out += c.fill;
        out += "\"/><text x=\"";
        coordinate(x + 4);
        out += "\" y=\"";
        coordinate(y + 13);
        out += "\" class=\"vn\">";
        out.number(v.vector);
        out += "</text><text x=\"";
        coordinate(x + 4);
        out += "\" y=\"";
        coordinate(y + 27);
        out += "\" class=\"vs\">";
        // A symbol of more than 8 bytes shows its first 7 and an ellipsis; the full symbol stays
        // in the title below.
        if (symbol.size() > 8) {
            escape_into(out, symbol.substr(0, 7));
            out += "\xE2\x80\xA6";
        } else {
            escape_into(out, symbol);
        }
        // The SVG title serves as the tooltip: vector, full symbol and the owner's label.
        out += "</text><title>vector ";
        out.number(v.vector);
        out += ": ";
        escape_into(out, symbol);
        out += " (";
        out += c.label;
        out += ")</title></g>\n";
    });
    out += "</svg>\n<ul class=\"legend\">";
    // Every owner colour is listed, including those of owners not present.
    for (const Colour& c : owner_colours) {
        out += "<li><span style=\"background:";
        out += c.fill;
        out += "\"></span>";
        out += c.label;
        out += "</li>";
    }
    out += "</ul></figure>\n";
}

// The bar grid keeps the label column between 5em and 30%, gives the track the rest and sizes the
// value column to its content; display:contents on .row puts each row's three spans into the grid
// directly. The .js rules show sort cues only once the script has run.
constexpr const char* style = R"(body{font-family:sans-serif;margin:1.5em;color:#222;background:#fff;max-width:70em}
h1{font-size:1.5em}h2{font-size:1.2em;margin-top:1.6em;border-bottom:1px solid #ccc}
table{border-collapse:collapse;margin:.5em 0}th,td{border:1px solid #ccc;padding:.15em .5em;text-align:left}
th{background:#f0f0f0}td.num,th.num{text-align:right}table.sortable th{cursor:default}
.js table.sortable th{cursor:pointer}.js table.sortable th::after{content:" \2195";color:#999}
figure{margin:1em 0;max-width:100%}figcaption{font-weight:bold;margin-bottom:.3em}svg text{font-size:12px;fill:#222}
svg text.vn{font-size:11px;font-weight:bold}svg text.vs{font-size:9px}.note{color:#555;font-size:.9em}
ul.legend{list-style:none;padding:0;display:flex;flex-wrap:wrap;gap:1em}
ul.legend span{display:inline-block;width:1em;height:1em;margin-right:.3em;vertical-align:middle}
.bars{display:grid;grid-template-columns:minmax(5em,30%) minmax(3em,1fr) max-content;gap:2px .6em;align-items:center}
.bars .row{display:contents}.bars .label{text-align:right;overflow-wrap:anywhere;font-size:.85em}
.bars .track{display:block;height:1em}.bars .bar{display:block;height:100%;min-width:1px}
.bars .value{font-size:.85em;font-variant-numeric:tabular-nums;white-space:nowrap}
svg.vectors{width:100%;max-width:896px;height:auto}
th,td{overflow-wrap:anywhere}table{max-width:100%;font-size:.9em}details{margin:.5em 0}summary{cursor:pointer;font-weight:bold}
nav#contents ol{columns:2 14em}
)";

// Marks the document so the sort cues appear; a click on a header sorts the first tbody's rows by
// that column's text, as numbers in num columns (a text that is no number counts as 0) and by
// localeCompare otherwise, ascending first and descending on the next click, then appends them in
// the new order.
constexpr const char* script = R"(document.documentElement.className='js';
document.querySelectorAll('table.sortable').forEach(function(table){
  table.querySelectorAll('th').forEach(function(th,col){
    th.addEventListener('click',function(){
      var body=table.tBodies[0],rows=Array.prototype.slice.call(body.rows);  // the foot stays
      var numeric=th.classList.contains('num'),up=th.getAttribute('data-order')!=='up';
      rows.sort(function(a,b){
        var x=a.cells[col].textContent,y=b.cells[col].textContent;
        var r=numeric?(parseFloat(x)||0)-(parseFloat(y)||0):x.localeCompare(y);
        return up?r:-r;});
      table.querySelectorAll('th').forEach(function(h){h.removeAttribute('data-order');});
      th.setAttribute('data-order',up?'up':'down');
      rows.forEach(function(r){body.appendChild(r);});});});});
)";

}  // namespace

// Reads the model and the recorded warnings as well as f, so it must come after compute has filled
// f for the same model; the sections follow the order of the contents list.
void write_page(Out& out, const Figures& f) {
    // The page declares UTF-8, the only encoding escape_into lets through.
    out += "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>Resource report: ";
    escape_into(out, current_file_name);
    out += "</title>\n<style>";
    out += style;
    out += "</style></head>\n<body>\n";
    out += "<h1>Resource report: <span id=\"configuration\">";
    escape_into(out, current_file_name);
    out += "</span></h1>\n<p>";
    escape_into(out, program_name);
    out += ' ';
    escape_into(out, release);
    escape_into(out, release_suffix);
    out += ' ';
    escape_into(out, release_date);
    out += "; kernel library: ";
    escape_into(out, f.library_version);
    out += "</p>\n";

    // The contents list and the headings both come from this table, so every link target matches a
    // heading's id.
    static constexpr std::pair<const char*, const char*> sections[] = {
        {"sec-totals", "Totals"},           {"sec-charts", "Charts"},       {"sec-ram", "RAM"},
        {"sec-rom", "ROM of the generated tables"}, {"sec-costs", "Cost of each object"},
        {"sec-vectors", "Interrupt vectors"}, {"sec-timer", "System timer"}, {"sec-objects", "Objects"},
        {"sec-warnings", "Warnings"}};
    out += "<nav id=\"contents\"><h2>Contents</h2><ol>";
    for (const auto& [id, title] : sections) {
        out += "<li><a href=\"#";
        out += id;
        out += "\">";
        out += title;
        out += "</a></li>";
    }
    out += "</ol></nav>\n";
    // Writes the heading of a known id; an id not in the table writes nothing.
    const auto heading = [&out](const char* id) {
        for (const auto& [sid, title] : sections)
            if (std::strcmp(sid, id) == 0) {
                out += "<h2 id=\"";
                out += sid;
                out += "\">";
                out += title;
                out += "</h2>\n";
            }
    };

    heading("sec-totals");
    out += "<table id=\"totals\">";
    // Each figure gets an id on its cell, such as "ram-total", so it can be found in the page by
    // name.
    const auto total_row = [&out](const char* id, const char* what, std::uint64_t value) {
        out += "<tr><th>";
        out += what;
        out += "</th><td class=\"num\" id=\"";
        out += id;
        out += "\">";
        out.number(value);
        out += "</td></tr>";
    };
    total_row("ram-total", "RAM of every area below (bytes)", f.ram_total);
    total_row("management-total", "Kernel management areas, __QX_TOTALRAM", f.management.total);
    total_row("stack-total", "Task stacks, __TASK_STACK_SIZ", f.stack_total);
    total_row("system-stack", "System stack, __SYS_STACK_SIZ", f.system_stack);
    total_row("rom-total", "ROM of the generated tables (bytes)", f.rom_total);
    for (const char* what : {"ram", "rom"}) {
        // what[1] tells "ram" from "rom"; a budget that is not set gives no row.
        const std::optional<BudgetShare>& b = what[1] == 'a' ? f.ram_budget : f.rom_budget;
        if (!b) continue;
        char share[32];
        // share is a fraction: 0.4567 is written as "45.7 %".
        const int n = std::snprintf(share, sizeof share, "%.1f %%", 100.0 * b->share);
        out += "<tr><th>";
        out += what[1] == 'a' ? "RAM" : "ROM";
        out += " budget ";
        out.number(b->budget);
        out += " bytes: share used";
        if (b->over) out += " (over the budget)";
        out += "</th><td class=\"num\" id=\"";
        out += what;
        out += "-budget-share\">";
        out += std::string_view(share, static_cast<std::size_t>(n));
        out += "</td></tr>";
    }
    out += "</table>\n";

    // RAM by area: the sum of each group, largest first.
    std::array<std::uint64_t, std::size(group_colours)> by_group{};
    GroupOf group_of;
    for (const RamItem& item : f.ram_items) {
        const std::size_t g = group_of.index(item.group);
        if (g < by_group.size()) by_group[g] += item.bytes;
    }
    std::vector<Bar> groups;
    for (std::size_t g = 0; g < by_group.size(); ++g)
        if (by_group[g] != 0) groups.push_back({group_colours[g].label, by_group[g], group_colours[g].fill});
    // Stable, so groups with equal sums keep the table's order.
    std::stable_sort(groups.begin(), groups.end(), [](const Bar& a, const Bar& b) { return a.value > b.value; });
    heading("sec-charts");
    write_bar_chart(out, "chart-ram-area", "RAM by area (bytes), largest first", groups, "");
    out += "<ul class=\"legend\">";
    // The legend lists all seven groups, whether they have bars or not.
    for (const Colour& c : group_colours) {
        out += "<li><span style=\"background:";
        out += c.fill;
        out += "\"></span>";
        out += c.label;
        out += "</li>";
    }
    out += "</ul>\n";

    // RAM by object: every management area and every other item that has
    // bytes, largest first.
    std::vector<Bar> objects;
    // The management items of ram_items are replaced by the individual areas, each a bar of its
    // own in the management colour.
    objects.reserve(f.management.areas.size() + f.ram_items.size());
    for (const RamArea& a : f.management.areas)
        if (a.bytes != 0) objects.push_back({a.symbol, a.bytes, group_colours[0].fill});
    for (const RamItem& item : f.ram_items)
        if (std::strcmp(item.group, "management") != 0 && item.bytes != 0)
            objects.push_back({item.name, item.bytes, group_of.colour(item.group).fill});
    constexpr std::size_t shown_objects = 30;
    std::string note;
    // More than 30 bars are cut to the 30 largest, with a note giving both counts, such as "The 30
    // largest of 45; the table RAM lists all."
    if (objects.size() > shown_objects) {
        note = "The " + std::to_string(shown_objects) + " largest of " + std::to_string(objects.size()) +
               "; the table RAM lists all.";
        objects = largest_first(objects, shown_objects);
    } else {
        // Otherwise all bars, sorted largest first with ties in their given order.
        objects = largest_first(objects, objects.size());
    }
    write_bar_chart(out, "chart-ram-object", "RAM by object (bytes), largest first; areas of 0 bytes left out",
                    objects, note);
    write_vector_chart(out, f);
    write_stack_chart(out, f);

    heading("sec-ram");
    // Reused for the shared-with lists and the object tables' ids, saving an allocation per row.
    std::string scratch;
    {
        Fold fold(out, f.ram_items.size(), [&] {
            out += "total ";
            out.number(f.ram_total);
            out += " bytes";
        });
        TableWriter t(out, "ram-items", {{"Group", false}, {"Name", false}, {"Symbol", false}, {"Bytes", true}});
        for (const RamItem& item : f.ram_items) {
            t.begin_row();
            // The group's label rather than its key.
            t.cell(group_of.colour(item.group).label);
            t.cell(item.name);
            t.cell(item_symbol, item);
            // Converting to uint64_t first picks the number overload of cell, leaving no choice
            // open between it and cell(bool).
            t.cell(std::uint64_t{item.bytes});
            t.end_row();
        }
        t.total_row(f.ram_total);
    }
    out += "<h3>Kernel management areas</h3>\n";
    {
        TableWriter t(out, "ram-management", {{"Symbol", false}, {"Area", false}, {"Bytes", true}});
        for (const RamArea& a : f.management.areas) {
            t.begin_row();
            t.cell(a.symbol);
            t.cell(a.description);
            t.cell(std::uint64_t{a.bytes});
            t.end_row();
        }
        // A foot of its own: the Symbol column shows __QX_TOTALRAM.
        t.begin_footer();
        t.begin_row();
        t.cell("__QX_TOTALRAM");
        t.cell("Total");
        t.cell(std::uint64_t{f.management.total});
        t.end_row();
    }
    out += "<h3>Task stacks</h3>\n";
    {
        const auto& tasks = model.kind(Kind::task).list;
        Fold fold(out, tasks.size(), [&] {
            out += "__TASK_STACK_SIZ ";
            out.number(f.stack_total);
            out += " bytes";
        });
        TableWriter t(out, "ram-stacks",
                      {{"Task", false}, {"ID", true}, {"Stack bytes", true}, {"Area", false}, {"Area bytes", true},
                       {"Shared with", false}});
        for (std::size_t i = 0; i < tasks.size(); ++i) {
            ObjectDef* task = tasks[i];
            const std::size_t owner = f.stack_owner[i];
            t.begin_row();
            // f's names, stack owners and stack bytes are all indexed by the task's list position.
            t.cell(f.names_of(Kind::task)[i]);
            t.cell(std::uint64_t{task->id});
            t.cell(std::uint64_t{f.stack_bytes[i]});
            t.cell(item_symbol, RamItem{"", "", "__STK_TASK", {}, owner + 1});
            t.cell(std::uint64_t{field(task, taskf::stack_size)});
            scratch.clear();
            // The tasks on the same area with the task itself left out; empty for a task alone on
            // its area.
            for (std::size_t k = f.sharers_start[owner]; k < f.sharers_start[owner + 1]; ++k)
                if (f.stack_sharers[k] != i) {
                    if (!scratch.empty()) scratch += ", ";
                    scratch += f.names_of(Kind::task)[f.stack_sharers[k]];
                }
            t.cell(std::string_view(scratch));
            t.end_row();
        }
        // Six cells, one per column, the total under Area bytes.
        t.begin_footer();
        t.begin_row();
        t.cell("Total");
        t.cell("");
        t.cell("");
        t.cell("__TASK_STACK_SIZ");
        t.cell(std::uint64_t{f.stack_total});
        t.cell("");
        t.end_row();
    }
    // A short table without fold or foot, for the per-section lists.
    const auto section_table = [&out](const char* id, const std::vector<Section>& list) {
        TableWriter t(out, id, {{"Section", false}, {"Bytes", true}});
        for (const Section& s : list) {
            t.begin_row();
            t.cell(s.name);
            t.cell(s.bytes);
            t.end_row();
        }
    };
    out += "<h3>RAM per section</h3>\n";
    section_table("ram-sections", f.ram_sections);

    heading("sec-rom");
    {
        // One row for each table of both layouts.
        Fold fold(out, f.sys_rom.tables.size() + f.vectors_layout.tables.size(), [&] {
            out += "total ";
            out.number(f.rom_total);
            out += " bytes";
        });
        TableWriter t(out, "rom-tables", {{"File", false}, {"Table", false}, {"Section", false}, {"Bytes", true}});
        for (const Layout* l : {&f.sys_rom, &f.vectors_layout})
            for (const LaidOut& table : l->tables) {
                t.begin_row();
                // The file is told by which layout is being walked.
                t.cell(l == &f.sys_rom ? "sys_rom.inc" : "vector.tpl");
                t.cell(table.label);
                t.cell(table.section);
                t.cell(table.bytes);
                t.end_row();
            }
        t.total_row(f.rom_total);
    }
    out += "<h3>ROM per section</h3>\n";
    section_table("rom-sections", f.rom_sections);

    heading("sec-costs");
    {
        Fold fold(out, f.costs.size(), [&] {
            out += "objects ";
            out.number(f.objects_total);
            out += " bytes, shared ";
            out.number(f.shared);
            out += " bytes";
        });
        TableWriter t(out, "costs",
                      {{"Kind", false}, {"ID", true}, {"Name", false}, {"Control block", true}, {"Queue heads", true},
                       {"Own area", true}, {"Total", true}});
        // costs and names are walked in step with the model's lists, kind by kind in object_kinds
        // order and each kind in list order, the order in which Figures holds them.
        const ObjectCost* cost = f.costs.data();
        const std::string_view* name = f.names.data();
        for (Kind k : object_kinds) {
            const std::string_view keyword = kind_keyword(k);
            for (ObjectDef* o : model.kind(k).list) {
                const ObjectCost& c = *cost++;
                t.begin_row();
                t.cell(keyword);
                t.cell(std::uint64_t{o->id});
                t.cell(*name++);
                t.cell(std::uint64_t{c.control_block});
                t.cell(std::uint64_t{c.queue_heads});
                t.cell(c.area);
                t.cell(c.total);
                t.end_row();
            }
        }
        t.begin_footer();
        t.begin_row();
        // Seven cells: the label under Kind, five blanks and the figure under Total.
        for (const char* text : {"Objects", "", "", "", "", ""}) t.cell(text);
        t.cell(f.objects_total);
        t.end_row();
        t.begin_row();
        for (const char* text : {"Shared (no one object's)", "", "", "", "", ""}) t.cell(text);
        t.cell(f.shared);
        t.end_row();
    }

    heading("sec-vectors");
    {
        Fold fold(out, f.vectors.size(), [&] { out += "the owner of each vector of vector.tpl"; });
        TableWriter t(out, "vectors",
                      {{"Vector", true}, {"Table", false}, {"Owner", false}, {"Symbol", false},
                       {"Kernel-managed", false}});
        for (const VectorRow& v : f.vectors) {
            t.begin_row();
            t.cell(std::uint64_t{v.vector});
            t.cell(v.table);
            t.cell(v.owner);
            t.cell(v.owned.symbol);
            t.cell(v.owned.kernel_managed);
            t.end_row();
        }
    }

    heading("sec-timer");
    out += "<table id=\"system-timer\">";
    {
        // Opens a row with its key; the value follows, and end closes the row.
        const auto row = [&out](const char* key) {
            out += "<tr><th>";
            out += key;
            out += "</th><td>";
        };
        const auto end = [&out] { out += "</td></tr>"; };
        const auto number = [&](const char* key, std::uint64_t n) {
            row(key);
            out.number(n);
            end();
        };
        const auto yes_no = [&](const char* key, bool yes) {
            row(key);
            out += yes ? "yes" : "no";
            end();
        };
        const auto none = [&](const char* key) {
            row(key);
            out += "not applicable";
            end();
        };
        row("timer");
        escape_into(out, f.timer);
        end();
        yes_no("in_use", model.system_timer_in_use);
        // The vector applies only to a programmed timer.
        if (f.programmed) number("vector", f.timer_vector);
        else none("vector");
        number("mpu_clock_hz", model.clock.values[clkf::mpu_clock]);
        number("tick_ms", model.system.values[sysf::tic_nume]);
        number("tick_denominator", model.system.values[sysf::tic_deno]);
        number("cycles", f.reload.cycles);
        if (f.programmed) {
            number("divisor", f.reload.divisor);
            number("reload", f.reload.reload());
            number("tick_us", f.reload.unit_time);
            yes_no("exact", !f.reload.inexact);
        } else {
            // Not programmed: the four derived values keep their rows, marked not applicable.
            for (const char* key : {"divisor", "reload", "tick_us", "exact"}) none(key);
        }
    }
    out += "</table>\n";

    heading("sec-objects");
    for (Kind k : object_kinds) {
        const KindState& state = model.kind(k);
        const char* kind = kind_keyword(k);
        out += "<h3>";
        escape_into(out, kind);
        out += ": ";
        // The heading is written for every kind, even one with no objects, whose table is then
        // left out.
        out.number(state.count);
        out += " of capacity ";
        out.number(capacity(k));
        out += "</h3>\n";
        if (state.list.empty()) continue;
        // A negative entry field means the kind has no entry address, and that column is left out.
        const int entry = kind_info(k).entry_field;
        TableWriter::Columns columns{{"id", true}, {"name", false}};
        if (entry >= 0) columns.emplace_back("entry", false);
        // Columns follow shown_fields; only Show::number ones are numeric, so on_off and text
        // columns sort as text.
        for (const FieldShow& s : shown_fields(k)) columns.emplace_back(s.key, s.show == Show::number);
        // The rows are counted from the list, while the summary gives the kind's count.
        Fold fold(out, state.list.size(), [&] {
            out.number(state.count);
            out += " objects";
        });
        // The table's id is "objects-" followed by the kind's keyword.
        scratch.assign("objects-").append(kind);
        TableWriter t(out, scratch, std::move(columns));
        const std::string_view* name = f.names_of(k);
        const std::span<const FieldShow> fields = shown_fields(k);
        for (const ObjectDef* o : state.list) {
            t.begin_row();
            t.cell(std::uint64_t{o->id});
            t.cell(*name++);
            if (entry >= 0) t.cell(text_of(field(o, entry)));
            for (const FieldShow& s : fields) {
                // A number is widened for the number overload, an on_off field shows yes only for
                // a value of exactly 1, and a text field is looked up through text_of.
                const Word v = field(o, s.field);
                if (s.show == Show::number) t.cell(std::uint64_t{v});
                else if (s.show == Show::on_off) t.cell(v == 1);
                else t.cell(text_of(v));
            }
            t.end_row();
        }
    }

    heading("sec-warnings");
    if (recorded_warnings().empty()) out += "<p id=\"warnings\">None.</p>\n";
    else {
        out += "<ul id=\"warnings\">";
        for (const RecordedWarning& w : recorded_warnings()) {
            out += "<li>Warning ";
            // The warning's number, then its text, escaped.
            out += std::to_string(w.number);
            out += ": ";
            escape_into(out, w.text);
            out += "</li>";
        }
        out += "</ul>\n";
    }
    // The script comes last, after every table, so its querySelectorAll finds them all when it
    // runs.
    out += "<script>";
    out += script;
    out += "</script>\n</body></html>\n";
}

}  // namespace ruz::report
#endif
