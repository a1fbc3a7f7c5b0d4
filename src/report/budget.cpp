/*
 * Turns the budget options into byte counts, totals what the kernel needs, and compares the two.
 * check_budget_options validates the option text early, as error 130, while ram_budget and
 * rom_budget parse the same strings again on each call. kernel_ram_bytes sums sizes from the
 * model. kernel_rom_bytes reads back the sys_rom.inc and vector.tpl the run wrote, so it must come
 * after they exist. check_budgets then reports error 204 for each overflow and ends the run.
 */
#include "report/budget.h"

#include <cctype>
#include <limits>

#include "base/diag.h"
#include "base/files.h"
#include "base/run_options.h"
#include "model/figures.h"
#include "generate/output.h"
#include "generate/sys_rom.h"
#include "model/kinds.h"
#include "model/model.h"
#include "report/layout.h"

namespace ruz {

std::optional<std::uint64_t> parse_budget(const std::string& text) {
    std::string s = text;
    std::uint64_t unit = 1;
    // The unit suffix is taken off before the hex forms are checked, so "1FHK" becomes "1FH", then
    // 0x1F, which is 31 * 1024 = 31744.
    if (!s.empty() && (s.back() == 'K' || s.back() == 'M')) {
        unit = s.back() == 'K' ? 1024 : 1024 * 1024;
        s.pop_back();
    }
    unsigned base = 10;
    // The size must be above 2, so a bare "0x" stays decimal and fails on its 'x'.
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        s.erase(0, 2);
    } else if (s.size() > 1 && (s.back() == 'H' || s.back() == 'h')) {
        base = 16;
        s.pop_back();
    }
    if (s.empty()) return std::nullopt;
    constexpr std::uint64_t most = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t value = 0;
    for (char c : s) {
        const auto u = static_cast<unsigned char>(c);
        unsigned d;
        if (std::isdigit(u)) d = static_cast<unsigned>(u - '0');
        else if (base == 16 && std::isxdigit(u)) d = static_cast<unsigned>(std::tolower(u) - 'a' + 10);
        else return std::nullopt;
        // value * base + d stays within 64 bits exactly when value <= (most - d) / base; the test
        // is done before the multiplication.
        if (value > (most - d) / base) return std::nullopt;
        value = value * base + d;
    }
    // This is the same overflow guard for the K or M scaling.
    if (value > most / unit) return std::nullopt;
    return value * unit;
}

namespace {

std::optional<std::uint64_t> budget_of(const std::optional<std::string>& option) {
    if (!option) return std::nullopt;
    return parse_budget(*option);
}

}  // namespace

void check_budget_options() {
    if (options.ram_budget && !parse_budget(*options.ram_budget))
        emit_error(130, 1, 0, "--ram-budget=" + *options.ram_budget);
    if (options.rom_budget && !parse_budget(*options.rom_budget))
        emit_error(130, 1, 0, "--rom-budget=" + *options.rom_budget);
}

std::optional<std::uint64_t> ram_budget() { return budget_of(options.ram_budget); }
std::optional<std::uint64_t> rom_budget() { return budget_of(options.rom_budget); }

std::uint64_t kernel_ram_bytes() {
    std::uint64_t total = management_areas().total;
    // A task adds its stack_size only when stack_owner returns that same task.
    for (ObjectDef* t : model.kind(Kind::task).list)
        if (stack_owner(t) == t) total += field(t, taskf::stack_size);
    total += model.system.values[sysf::stack_size];
    for (const ObjectDef* p : model.kind(Kind::memorypool).list) total += fixed_pool_bytes(p);
    for (const ObjectDef* p : model.kind(Kind::variable_memorypool).list) total += field(p, mplf::heap_size);
    for (Kind k : {Kind::dataqueue, Kind::vdataqueue})
        for (const ObjectDef* q : model.kind(k).list)
            total += std::uint64_t{field(q, dtqf::buffer_size)} * queue_entry_bytes(k);
    return total;
}

RomFigures kernel_rom_bytes() {
    RomFigures rom;
    std::string text;
    if (read_text_file("sys_rom.inc", text) != 0) emit_error(133, 1, 0, "sys_rom.inc");
    // Places::left_out is used because only the total byte count is needed, not where symbols
    // stand.
    rom.sys_rom = lay_out(text, Places::left_out).total;
    if (read_text_file("vector.tpl", text) != 0) emit_error(133, 1, 0, "vector.tpl");
    rom.vectors = lay_out(text, Places::left_out).total;
    return rom;
}

void check_budgets(std::uint64_t ram, std::uint64_t rom) {
    const auto over = [](const char* what, std::uint64_t used, std::optional<std::uint64_t> budget) {
        if (budget && used > *budget) emit_error(204, 0, 0, what, std::to_string(used), std::to_string(*budget));
    };
    over("RAM", ram, ram_budget());
    over("ROM", rom, rom_budget());
    // The run ends only after both budgets are checked, so an overflow of RAM and of ROM are both
    // reported.
    end_run_if_errors();
}

}  // namespace ruz
