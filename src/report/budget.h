// The RAM and ROM budgets (--ram-budget=BYTES, --rom-budget=BYTES): a run
// whose kernel needs more than a budget fails with error 204, after its
// files and reports are written, so that the report shows what overflowed.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace ruz {

// A budget as the option gives it: decimal, 0x... or ...H hexadecimal,
// optionally followed by K (1024) or M (1048576). Nothing for a text that is
// none of these or does not fit 64 bits.
std::optional<std::uint64_t> parse_budget(const std::string& text);
// Checks the budget options before anything is written: a value that
// parse_budget() refuses is error 130 naming the whole option (fatal).
void check_budget_options();
// The budgets given; nothing when the option was not.
std::optional<std::uint64_t> ram_budget();
std::optional<std::uint64_t> rom_budget();

// What the kernel of this configuration needs: RAM, the kernel management
// areas, each stack area, the system stack, the pools and the data queue
// buffers; ROM, the tables of sys_rom.inc and vector.tpl as the run wrote
// them (read back from the current directory).
std::uint64_t kernel_ram_bytes();
struct RomFigures {
    std::uint64_t sys_rom = 0, vectors = 0;
    std::uint64_t total() const { return sys_rom + vectors; }
};
RomFigures kernel_rom_bytes();

// Error 204 (not fatal) for each budget exceeded, then the end of the run
// with it; nothing without budgets.
void check_budgets(std::uint64_t ram, std::uint64_t rom);

}  // namespace ruz
