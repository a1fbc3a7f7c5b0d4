// What the generated assembler files lay out: each labelled table or area
// with its section and its bytes, read from the text of sys_rom.inc or
// sys_ram.inc as the run wrote it, so that the figures are the files' own.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ruz {

struct LaidOut {
    std::string_view label;    // the label the bytes follow ("" before any label)
    std::string_view section;  // the section in effect ("" before any)
    std::uint64_t bytes = 0;
};

// The layout points into the text it was read from, which must outlive it.
struct Layout {
    // In the order of the file; one entry per label that has bytes after it.
    std::vector<LaidOut> tables;
    // Every section with bytes, and its bytes, by name.
    std::map<std::string_view, std::uint64_t> sections;
    // The section each label stands in, and each symbol that an area
    // directive (.BLKB) reserves by name, such as __SYS_STACK_SIZ; "" for
    // a symbol that stands in none. The first place of a symbol counts.
    std::string_view section_of(std::string_view symbol) const;
    std::uint64_t total = 0;

    // Symbol and section, in the order met; empty when left out.
    std::vector<std::pair<std::string_view, std::string_view>> places;
    // The places by symbol, the first place of each: a table of 1 + the
    // place's position (0 for none), at the slot of the symbol's hash or
    // after it.
    std::vector<std::uint32_t> place_slots;
};

// Whether a layout keeps the places of its symbols (for section_of).
enum class Places { kept, left_out };

// Data directives count .BYTE 1, .WORD 2, .ADDR 3 and .LWORD 4 bytes per
// operand, .BLKB its operand when that is a number (decimal or 0...H); lines
// between .if and .endif are assembled only in the kernel's own tests and
// are left out.
Layout lay_out(std::string_view text, Places places = Places::kept);

}  // namespace ruz
