// The figures of the resource report, computed once from the model and the
// generated files, and the text writer that the JSON report and the page
// both write through. Built only with the JSON library (RUZ950_HAVE_JSON).
#pragma once
#include <charconv>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/output_file.h"
#include "model/figures.h"
#include "model/kinds.h"
#include "model/model.h"
#include "report/layout.h"

namespace ruz::report {

// A report's text: handed to its file in blocks as it is written, or kept
// whole in memory when there is no file.
class Out {
public:
    explicit Out(OutputFile* file = nullptr) : file_(file) {
        if (file_) text_.reserve(2 * block);
    }
    Out(const Out&) = delete;
    Out& operator=(const Out&) = delete;

    Out& operator+=(std::string_view s) {
        text_.append(s);
        if (file_ && text_.size() >= block) flush();
        return *this;
    }
    Out& operator+=(char c) {
        text_ += c;
        return *this;
    }
    // A number in decimal.
    void number(std::uint64_t n) {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
        *this += std::string_view(digits, static_cast<std::size_t>(end - digits));
    }
    // Hands what is kept to the file (nothing without one).
    void flush() {
        if (!file_) return;
        file_->put(text_);
        text_.clear();
    }
    std::string& text() { return text_; }

private:
    static constexpr std::size_t block = 32 * 1024;
    std::string text_;
    OutputFile* file_;
};

// A field of an object as the report shows it.
enum class Show { number, text, on_off };
struct FieldShow {
    const char* key;
    int field;
    Show show;
};
// The fields a reader wants of each kind, besides ID, name and entry address.
std::span<const FieldShow> shown_fields(Kind k);
// The kinds of object, in the report's order.
inline constexpr Kind object_kinds[] = {Kind::task,        Kind::flag,       Kind::semaphore,
                                        Kind::mailbox,     Kind::memorypool, Kind::variable_memorypool,
                                        Kind::cyclic_hand, Kind::alarm_hand, Kind::dataqueue,
                                        Kind::vdataqueue};

const char* name_of(const ObjectDef* o, Kind k);
// The text of a reference; "" for the null text.
const char* text_of(Word ref);

// One RAM item: what it is, its symbol and its bytes. The symbol is
// `symbol`, followed by `symbol_name` or by `symbol_number` when given.
struct RamItem {
    const char* group;
    const char* name;
    const char* symbol;
    const char* symbol_name = nullptr;
    std::size_t symbol_number = 0;
    Word bytes = 0;
    bool queue = false;  // a data queue buffer: `entries` and `offset` apply
    Word entries = 0;
    Word offset = 0;
};
// Appends the whole symbol of `item` to `text`.
void append_symbol(std::string& text, const RamItem& item);

// What one object costs in RAM.
struct ObjectCost {
    Word control_block;
    Word queue_heads;
    std::uint64_t area;
    std::uint64_t total;
};
ObjectCost cost_of(ObjectDef* o, Kind k);

struct BudgetShare {
    std::uint64_t budget;
    std::uint64_t used;
    double share;
    bool over;
};

struct Section {
    std::string_view name;
    std::uint64_t bytes;
};

struct VectorRow {
    Word vector;
    const char* table;
    const char* owner;  // the kind of owner, as the report names it
    VectorOwner owned;
};

struct Figures {
    std::string library_version;

    ManagementAreas management;
    std::vector<RamItem> ram_items;
    std::uint64_t ram_total = 0;
    std::vector<Section> ram_sections;

    // Each task in list order; the list position of the task whose stack
    // area it runs on. The tasks on the area of the task at position p are
    // stack_sharers[sharers_start[p] .. sharers_start[p + 1]), in list order.
    std::vector<std::size_t> stack_owner;
    std::vector<std::size_t> sharers_start, stack_sharers;
    Word stack_total = 0;
    Word system_stack = 0;

    // The generated files the ROM and the sections are read from, and their
    // layouts (which point into the texts).
    std::string sys_ram_text, sys_rom_text, vector_text;
    Layout sys_rom, vectors_layout;
    std::vector<Section> rom_sections;
    std::uint64_t rom_total = 0;

    std::uint64_t objects_total = 0;
    std::uint64_t shared = 0;

    std::optional<BudgetShare> ram_budget, rom_budget;

    std::vector<VectorRow> vectors;

    // The system timer.
    const char* timer = "";
    bool programmed = false;
    Word timer_vector = 0;
    ReloadCount reload{};
};

// The figures of the configuration in the model, after the run has written
// its files.
void compute(Figures& f);

// The page for those figures.
void write_page(Out& out, const Figures& f);

}  // namespace ruz::report
