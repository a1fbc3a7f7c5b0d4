// The figures of the resource report, computed once from the model and the
// generated files, and the text writer that the JSON report and the page
// both write through. Built only with the JSON library (RUZ950_HAVE_JSON).
#pragma once
#include <charconv>
#include <cstdint>
#include <cstring>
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

// A report's text, gathered in a block that is handed to the report's file
// when full, or to a text kept in memory when there is no file.
class Out {
public:
    explicit Out(OutputFile* file = nullptr) : file_(file) {}
    Out(const Out&) = delete;
    Out& operator=(const Out&) = delete;

    // Inlined: most pieces are short literals, copied without a call.
    [[gnu::always_inline]] void put(const char* s, std::size_t n) {
        if (n > static_cast<std::size_t>(end_ - at_)) return put_past_block(s, n);
        // An empty view may have no data at all, which memcpy may not be given.
        if (n == 0) return;
        std::memcpy(at_, s, n);
        at_ += n;
    }
    [[gnu::always_inline]] Out& operator+=(std::string_view s) {
        put(s.data(), s.size());
        return *this;
    }
    Out& operator+=(char c) {
        if (at_ == end_) flush();
        *at_++ = c;
        return *this;
    }
    // Room for `n` more bytes (at most a block): they are written at the
    // pointer returned, and advance() takes the pointer past them.
    [[gnu::always_inline]] char* room(std::size_t n) {
        if (n > static_cast<std::size_t>(end_ - at_)) flush();
        return at_;
    }
    void advance(char* to) { at_ = to; }
    static constexpr std::size_t block_size = 16 * 1024;
    // A number in decimal.
    void number(std::uint64_t n) {
        if (end_ - at_ < 20) flush();
        at_ = std::to_chars(at_, end_, n).ptr;
    }
    // Hands the block to the file or to the text.
    [[gnu::noinline]] void flush() {
        if (file_) file_->put(block_, static_cast<std::size_t>(at_ - block_));
        else text_.append(block_, at_);
        at_ = block_;
    }
    // Everything written, without a file.
    const std::string& text() {
        flush();
        return text_;
    }

private:
    [[gnu::noinline]] void put_past_block(const char* s, std::size_t n) {
        flush();
        if (n >= sizeof block_) {
            if (file_) file_->put(s, n);
            else text_.append(s, n);
        } else {
            std::memcpy(at_, s, n);
            at_ += n;
        }
    }

    OutputFile* file_;
    std::string text_;
    char block_[block_size];
    char* at_ = block_;
    char* const end_ = block_ + sizeof block_;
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
    // Each task's stack bytes: those of the area it runs on.
    std::vector<Word> stack_bytes;
    Word stack_total = 0;
    Word system_stack = 0;

    // The generated files the ROM and the sections are read from, and their
    // layouts (which point into the texts).
    std::string sys_ram_text, sys_rom_text, vector_text;
    Layout sys_rom, vectors_layout;
    std::vector<Section> rom_sections;
    std::uint64_t rom_total = 0;

    // Each object's cost, kind by kind in the report's order, each kind in
    // list order.
    std::vector<ObjectCost> costs;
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
