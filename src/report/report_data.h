// The figures of the resource report, computed once from the model and the
// generated files, and the text writer that the JSON report and the page
// both write through. Built only with the JSON library (RUZ950_HAVE_JSON).
#pragma once
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/disk.h"
#include "base/output_file.h"
#include "model/figures.h"
#include "model/kinds.h"
#include "model/model.h"
#include "report/layout.h"

namespace ruz::report {

// Eight bytes of a text as one word, to look at them at once.
namespace bytes8 {

using Word8 = std::uint64_t;
inline constexpr Word8 each = 0x0101010101010101u;
inline constexpr Word8 top = 0x8080808080808080u;

inline Word8 load(const char* p) {
    Word8 w;
    std::memcpy(&w, p, sizeof w);
    return w;
}
inline constexpr Word8 low7 = 0x7F7F7F7F7F7F7F7Fu;
// For the bytes of `x` below 128 (the top bits clear, as in w & low7): the
// top bit of each byte set where that byte is at least `n`, or is not `c`.
// No byte's sum reaches into the next byte.
inline Word8 at_least(Word8 x, unsigned char n) { return x + each * (0x80 - n); }
inline Word8 not_equal(Word8 x, unsigned char c) { return (x ^ (each * c)) + low7; }

}  // namespace bytes8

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
        copy(at_, s, n);
        at_ += n;
    }
    // Copies `n` bytes; up to 16 by a few moves of words in place of a
    // call (most texts of a report are names and numbers).
    [[gnu::always_inline]] static void copy(char* to, const char* from, std::size_t n) {
        if (n > 16) {
            std::memcpy(to, from, n);
        } else if (n >= 8) {
            copy_ends<std::uint64_t>(to, from, n);
        } else if (n >= 4) {
            copy_ends<std::uint32_t>(to, from, n);
        } else if (n > 0) {
            // An empty view may have no data at all: nothing is read from it.
            to[0] = from[0];
            to[n / 2] = from[n / 2];
            to[n - 1] = from[n - 1];
        }
    }
    // Copies `s` if `special` (given a word of eight of its bytes, a top bit
    // set when one of them needs more than a copy) finds none; otherwise
    // writes nothing and answers false.
    template <class Special>
    [[gnu::always_inline]] bool put_plain(std::string_view s, Special special) {
        using namespace bytes8;
        const std::size_t n = s.size();
        if (n > block_size / 2) return false;
        char* const to = room(n);
        const char* const from = s.data();
        if (n >= 8) {
            // Words from the start, the last one ending at the end.
            for (std::size_t i = 0; i + 8 < n; i += 8) {
                const Word8 w = load(from + i);
                if (special(w)) return false;
                std::memcpy(to + i, &w, 8);
            }
            const Word8 w = load(from + n - 8);
            if (special(w)) return false;
            std::memcpy(to + n - 8, &w, 8);
        } else if (n >= 4) {
            std::uint32_t head, tail;
            std::memcpy(&head, from, 4);
            std::memcpy(&tail, from + n - 4, 4);
            if (special(Word8{head} | Word8{tail} << 32)) return false;
            std::memcpy(to, &head, 4);
            std::memcpy(to + n - 4, &tail, 4);
        } else if (n > 0) {
            // The bytes there are, and letters for the rest of the word.
            const auto byte = [&](std::size_t i) { return Word8{static_cast<unsigned char>(from[i])}; };
            if (special(byte(0) | byte(n / 2) << 8 | byte(n - 1) << 16 | (each * 'a' & ~Word8{0xFFFFFF})))
                return false;
            to[0] = from[0];
            to[n / 2] = from[n / 2];
            to[n - 1] = from[n - 1];
        }
        at_ = to + n;
        return true;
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
    static constexpr std::size_t block_size = OutputFile::buffer_size;
    // A number in decimal.
    void number(std::uint64_t n) {
        if (end_ - at_ < 20) flush();
        // Most numbers of a report have one or two digits.
        if (n < 10) {
            *at_++ = static_cast<char>('0' + n);
        } else if (n < 100) {
            at_[0] = static_cast<char>('0' + n / 10);
            at_[1] = static_cast<char>('0' + n % 10);
            at_ += 2;
        } else {
            at_ = std::to_chars(at_, end_, n).ptr;
        }
    }
    // Hands the block to the file or to the text.
    [[gnu::noinline]] void flush() {
        if (file_) file_->put_block(block_, static_cast<std::size_t>(at_ - block_));
        else text_.append(block_, at_);
        at_ = block_;
    }
    // Everything written, without a file.
    const std::string& text() {
        flush();
        return text_;
    }

private:
    // Between sizeof(W) and twice as many bytes: a word from the start and
    // one from the end, which overlap when there are fewer.
    template <class W>
    [[gnu::always_inline]] static void copy_ends(char* to, const char* from, std::size_t n) {
        W head, tail;
        std::memcpy(&head, from, sizeof head);
        std::memcpy(&tail, from + n - sizeof tail, sizeof tail);
        std::memcpy(to, &head, sizeof head);
        std::memcpy(to + n - sizeof tail, &tail, sizeof tail);
    }
    [[gnu::noinline]] void put_past_block(const char* s, std::size_t n) {
        flush();
        if (n >= sizeof block_) {
            if (file_) file_->put_block(s, n);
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

// A generated file as read back; the layouts point into its text.
struct GeneratedFile {
    ReadBuffer buffer;
    std::string_view text;
};

// A field of an object as the report shows it.
enum class Show { number, text, on_off };
struct FieldShow {
    std::string_view key;
    int field;
    Show show;
};
// The fields a reader wants of each kind, besides ID, name and entry address.
std::span<const FieldShow> shown_fields(Kind k);
inline constexpr std::size_t max_shown_fields = 8;
// The kinds of object, in the report's order.
inline constexpr Kind object_kinds[] = {Kind::task,        Kind::flag,       Kind::semaphore,
                                        Kind::mailbox,     Kind::memorypool, Kind::variable_memorypool,
                                        Kind::cyclic_hand, Kind::alarm_hand, Kind::dataqueue,
                                        Kind::vdataqueue};

std::string_view name_of(const ObjectDef* o, Kind k);
// The text of a reference; "" for the null text. Either ends in a NUL.
std::string_view text_of(Word ref);

// One RAM item: what it is, its symbol and its bytes. The symbol is
// `symbol`, followed by `symbol_name` or by `symbol_number` when given.
struct RamItem {
    const char* group;
    std::string_view name;
    std::string_view symbol;
    std::string_view symbol_name = {};  // none when its data() is null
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
    GeneratedFile sys_ram_file, sys_rom_file, vector_file;
    Layout sys_rom, vectors_layout;
    std::vector<Section> rom_sections;
    std::uint64_t rom_total = 0;

    // Each object's name and cost, kind by kind in the report's order, each
    // kind in list order; a kind's first at names_start[its position in
    // object_kinds].
    std::vector<std::string_view> names;
    std::size_t names_start[std::size(object_kinds)] = {};
    std::vector<ObjectCost> costs;
    // The names of the objects of `k`, in list order.
    const std::string_view* names_of(Kind k) const;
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
