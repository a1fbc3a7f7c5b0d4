#include "model/checks.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "base/diag.h"
#include "base/files.h"
#include "model/defaults.h"
#include "model/fields.h"
#include "model/figures.h"
#include "model/kinds.h"
#include "model/target.h"

namespace ruz {

namespace {

constexpr Word yes = 1;

bool has(Word mask, int field) { return (mask & (Word{1} << field)) != 0; }

// A user block of a numbered kind that leaves out a field the kernel expects
// is told so, even when the kind default supplies the value.
void warn_left_out(Kind k, const ObjectDef& obj) {
    auto table = kind_info(k).fields;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].user_required == 1 && !has(obj.given, static_cast<int>(i)))
            emit_warning(0, 0, table[i].name);
    }
}

// An error about a value that may come from default.cfg: a value without a
// line of the user's file is named under default.cfg.
void emit_error_at(int number, Word line, MsgArg a1 = {}, MsgArg a2 = {}, MsgArg a3 = {}) {
    if (line != 0) {
        emit_error(number, 0, line, a1, a2, a3);
        return;
    }
    const std::string user_file = current_file_name;
    current_file_name = default_file_name;
    emit_error(number, 0, 0, a1, a2, a3);
    current_file_name = user_file;
}

void check_system_block() {
    const FixedBlock& sys = model.system;
    if (sys.given == 0) {
        emit_warning(0, 0, "system");
        return;
    }
    auto table = kind_info(Kind::system).fields;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].user_required == 1 && !has(sys.given, static_cast<int>(i)))
            emit_warning(0, 0, table[i].name);
    }
    if (sys.values[sysf::stack_size] % 2 != 0)
        emit_warning(18, sys.lines[sysf::stack_size], "system.stack_size");
}

void check_clock() {
    const FixedBlock& clk = model.clock;
    Word timer = clk.values[clkf::timer];
    if (timer != target::timer_notimer && clk.values[clkf::IPL] > model.system.values[sysf::system_IPL])
        emit_error(166, 0, clk.lines[clkf::IPL], clk.values[clkf::IPL]);
    if (timer == target::timer_notimer && model.system.values[sysf::timeout] == yes)
        emit_error(188, 0, clk.lines[clkf::timer]);
}

// The tick period in microseconds, rounded to the nearest whole number.
Word tick_microseconds() {
    Word nume = model.system.values[sysf::tic_nume];
    Word deno = model.system.values[sysf::tic_deno];
    if (deno == 0) return 0;  // never after a complete default.cfg (tic_deno is 1)
    double us = static_cast<double>(nume) / static_cast<double>(deno) * 1000.0 + 0.5;
    return static_cast<Word>(us);
}

void check_one_task(ObjectDef& task, const std::vector<ObjectDef*>& tasks) {
    const KindInfo& info = kind_info(Kind::task);
    auto table = info.fields;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (has(task.given, static_cast<int>(i))) continue;
        if (table[i].user_required == 1)
            emit_warning(2, 0, task.id, field_suffix(table[i]));
        else if (table[i].user_required == 2)
            emit_error(info.missing_error, 0, 0, task.id, field_suffix(table[i]));
    }

    if (Word shared = task.fields[taskf::common_stack]; shared != 0) {
        const char* wanted = text_or_null(shared);
        ObjectDef* partner = nullptr;
        for (ObjectDef* other : tasks) {
            if (text_is(other->fields[taskf::entry_address], wanted)) {
                partner = other;
                break;
            }
        }
        if (partner == nullptr || partner == &task)
            emit_error(141, 0, 0, "common stack", wanted);
        else
            task.stack_partner = partner;
    }

    Word priority = task.fields[taskf::priority];
    if (priority > model.system.values[sysf::priority])
        emit_error_at(165, task.lines[taskf::priority], task.id, priority);

    Word stack = task.fields[taskf::stack_size];
    if (stack != 0 && stack % 2 != 0) emit_warning(19, task.lines[taskf::stack_size], task.id);

    Word minimum = target::task_frame_bytes + target::context_save_size(task.fields[taskf::context]);
    if (stack != 0 && stack < minimum)
        emit_error(182, 0, task.lines[taskf::stack_size], task.id, minimum);
}

// The task whose own stack `task` runs on, or null for a cycle of shared
// stacks (which the stack walk of sys_rom.inc reports).
const ObjectDef* own_stack_of(const ObjectDef& task, std::size_t tasks) {
    const ObjectDef* current = &task;
    for (std::size_t steps = 0; steps <= tasks; ++steps) {
        if (current->fields[taskf::stack_size] != 0 || current->stack_partner == nullptr) return current;
        current = current->stack_partner;
    }
    return nullptr;
}

// A task on a shared stack needs the room for its own context there, as a
// task on its own stack does.
void check_shared_stacks(const std::vector<ObjectDef*>& tasks) {
    for (const ObjectDef* task : tasks) {
        if (task->stack_partner == nullptr || task->fields[taskf::stack_size] != 0) continue;
        const ObjectDef* owner = own_stack_of(*task, tasks.size());
        if (owner == nullptr) continue;
        const Word minimum = target::task_frame_bytes + target::context_save_size(task->fields[taskf::context]);
        const Word stack = owner->fields[taskf::stack_size];
        if (stack != 0 && stack < minimum) emit_error_at(182, task->lines[taskf::common_stack], task->id, minimum);
    }
}

void check_tasks() {
    KindState& ks = model.kind(Kind::task);
    if (ks.count == 0) {
        emit_error(143, 0, 0, kind_info(Kind::task).keyword);
        return;
    }
    if (!normalise_ids(ks.list, ks.count, kind_info(Kind::task).keyword)) return;
    for (ObjectDef* task : ks.list) check_one_task(*task, ks.list);
    check_shared_stacks(ks.list);
}

// A numbered kind after task: its IDs, then per object the fields left out,
// a missing name or entry address and the kind's own rules.
void check_kind(Kind k) {
    const KindInfo& info = kind_info(k);
    KindState& ks = model.kind(k);
    if (!normalise_ids(ks.list, ks.count, info.keyword)) return;
    auto table = info.fields;
    for (ObjectDef* obj : ks.list) {
        warn_left_out(k, *obj);
        if (!has(obj->given, info.name_field))
            emit_error(info.missing_error, 0, 0, obj->id, field_suffix(table[info.name_field]));
        if (info.entry_field >= 0 && !has(obj->given, info.entry_field))
            emit_error(info.missing_error, 0, 0, obj->id, field_suffix(table[info.entry_field]));
        if (k == Kind::semaphore && obj->fields[semf::initial_count] > obj->fields[semf::max_count])
            emit_error(184, 0, obj->lines[semf::initial_count], "initial_count", "max_count", "semaphore");
    }
}

// The numbered kinds after task, checked before and after the system
// timer claims its vector.
constexpr Kind before_timer[] = {
    Kind::flag,       Kind::semaphore,   Kind::mailbox,    Kind::memorypool,
    Kind::variable_memorypool, Kind::cyclic_hand, Kind::alarm_hand,
};
constexpr Kind after_timer[] = {Kind::dataqueue, Kind::vdataqueue};

void check_vector_switches() {
    for (Word i = 0; i < model.vector_count && i < model.vectors.size(); ++i) {
        const VectorDef& v = model.vectors[i];
        Word line = v.lines[vecf::pragma_switch];
        const Word sw = v.pragma_switch;
        if (v.os_int == yes && (sw & (target::switch_b.bit | target::switch_f.bit)) != 0)
            emit_error(191, 0, 0, "interrupt_vector", line);
        if (v.os_int == 0 && (sw & target::switch_e.bit) != 0 && (sw & target::switch_b.bit) != 0)
            emit_error(192, 0, 0, "interrupt_vector", line);
    }
}

// Every service call's vector, given or the kernel's, is its own: no other
// call's, no vector with a handler of its own or marked os_int (the kernel
// would take the call for an interrupt it manages), not the system timer's.
// Of the calls that share a vector, each one given after the first is
// reported at its own line; a value from default.cfg is named there.
void check_service_call_vectors() {
    const auto& calls = target::service_calls;
    const auto line_of = [](const target::ServiceCall& call) {
        return model.chgvec.lines[static_cast<std::size_t>(call.field)];
    };
    for (std::size_t i = 0; i < std::size(calls); ++i) {
        const Word v = target::service_vector(calls[i]);
        const Word line = line_of(calls[i]);
        bool after_another = false;
        for (std::size_t j = 0; j < std::size(calls) && !after_another; ++j) {
            if (j == i || target::service_vector(calls[j]) != v) continue;
            const Word other = line_of(calls[j]);
            after_another = other < line || (other == line && j < i);
        }
        const VectorDef& entry = model.vectors[v];
        if (after_another)
            emit_error_at(147, line, "chg_service_call_vector", v);
        else if (text_is(entry.entry_address, target::timer_handler))
            emit_error_at(167, line, v);
        else if (!text_is(entry.entry_address, target::dummy_handler) || entry.os_int == yes)
            emit_error_at(147, entry.lines[vecf::entry_address], "interrupt_vector", v);
    }
}

// The RAM that the configuration reserves fits the 24-bit address space:
// no area and not all of them together beyond its last byte.
constexpr std::uint64_t address_space_bytes = 0xFFFFFF;

// A byte count as a message prints it; where long has 32 bits, a count
// beyond it shows as the largest long.
long message_number(std::uint64_t bytes) {
    return static_cast<long>(std::min<std::uint64_t>(bytes, static_cast<std::uint64_t>(std::numeric_limits<long>::max())));
}

void check_ram_size() {
    std::uint64_t total = model.system.values[sysf::stack_size];
    total += management_areas().total;
    Word own_stacks = 0;
    bool shared = false;
    for (const ObjectDef* t : model.kind(Kind::task).list) {
        total += t->fields[taskf::stack_size];
        own_stacks += t->fields[taskf::stack_size] != 0 ? 1 : 0;
        shared = shared || t->stack_partner != nullptr;
    }
    if (shared) total += bitmap_bytes(own_stacks);  // the shared stacks' map in __QX_OTHERSZ
    for (const ObjectDef* p : model.kind(Kind::memorypool).list) {
        const std::uint64_t bytes =
            std::uint64_t{p->fields[mpff::num_block]} * std::uint64_t{p->fields[mpff::siz_block]};
        if (bytes > address_space_bytes) {
            const Word line = std::max(p->lines[mpff::num_block], p->lines[mpff::siz_block]);
            emit_error_at(175, line, "memorypool[" + std::to_string(p->id) + "] area", message_number(bytes));
        }
        total += bytes;
    }
    for (const ObjectDef* p : model.kind(Kind::variable_memorypool).list) total += p->fields[mplf::heap_size];
    for (Kind k : {Kind::dataqueue, Kind::vdataqueue})
        for (const ObjectDef* q : model.kind(k).list)
            total += std::uint64_t{q->fields[dtqf::buffer_size]} * (k == Kind::dataqueue ? 4 : 2);
    if (total > address_space_bytes) emit_error(175, 0, 0, "RAM total", message_number(total));
}

// The reload count written for the system timer (stmr_cnt, the count minus
// one) fills the timer's 16-bit register; a clock of 0 Hz gives no count.
void check_timer_count() {
    const FixedBlock& clk = model.clock;
    const Word timer = clk.values[clkf::timer];
    if (timer == target::timer_notimer || timer == target::timer_other) return;
    const Word line = clk.lines[clkf::mpu_clock];
    const Word hz = clk.values[clkf::mpu_clock];
    if (hz == 0) {
        emit_error(139, 0, line, "clock.mpu_clock", hz);
        return;
    }
    const ReloadCount r = reload_count(model.system.values[sysf::tic_nume], hz);
    const long written = static_cast<long>(r.count) - 1;
    if (written < 0 || written > 65535) emit_error(175, 0, line, "system timer count", written);
}

// ---- names ----

// Symbols looked up by any text form (hashed: the checks look up thousands).
struct SymbolHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using SymbolSet = std::unordered_set<std::string, SymbolHash, std::equal_to<>>;
using SectionMap = std::map<std::string, std::string, std::less<>>;

// The sets a symbol can belong to, as the bits of its marks in a NameMarks.
enum : Word {
    template_symbol = 1,     // a symbol of the templates: no name, no entry
    startup_symbol = 2,      // a word of the start-up files: no name
    startup_label = 4,       // a label they define: no entry
    library_section = 8,     // a section the library or the generated files open
    object_section = 16,     // a section an object names
    entry_symbol = 32,       // an entry's symbol or C name
    given_name = 64,         // an object's name
    generated_symbol = 128,  // a symbol of the generated files
};

// Texts with the sets each belongs to, as bits: one lookup per text instead
// of one per set. Open addressing; the table holds views, whose texts outlive
// it.
class NameMarks {
public:
    // Room for `expected` texts at most three quarters full.
    explicit NameMarks(std::size_t expected) {
        std::size_t capacity = 64;
        while (capacity * 3 < expected * 4) capacity *= 2;
        slots_.resize(capacity);
    }
    // Adds `mark` to the marks of `text`; returns its marks before.
    Word add(std::string_view text, Word mark) {
        if ((used_ + 1) * 4 > slots_.size() * 3) grow();
        Slot& slot = slots_[index_of(text)];
        const Word before = slot.marks;
        if (slot.data == nullptr) {
            slot.data = text.data() != nullptr ? text.data() : "";
            slot.size = static_cast<std::uint32_t>(text.size());
            ++used_;
        }
        slot.marks |= mark;
        return before;
    }
    // The marks of `text`; 0 for a text never added.
    Word find(std::string_view text) const { return slots_[index_of(text)].marks; }

private:
    struct Slot {  // value-initialised: empty (no text), no marks
        const char* data;
        std::uint32_t size;
        Word marks;
    };
    static std::size_t hash(std::string_view text) {
        std::uint64_t h = 1469598103934665603ULL;  // FNV-1a
        for (const char c : text) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
        return static_cast<std::size_t>(h ^ (h >> 29));
    }
    // The slot that holds `text`, or the empty one where it would go.
    std::size_t index_of(std::string_view text) const {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = hash(text) & mask;; i = (i + 1) & mask) {
            const Slot& s = slots_[i];
            if (s.data == nullptr || std::string_view(s.data, s.size) == text) return i;
        }
    }
    void grow() {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        used_ = 0;
        for (const Slot& s : old)
            if (s.data != nullptr) add(std::string_view(s.data, s.size), s.marks);
    }
    std::vector<Slot> slots_;
    std::size_t used_ = 0;
};

// Letters, digits, "_" and "$": the characters of a symbol.
bool symbol_character(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$';
}
bool is_digit_char(char c) { return c >= '0' && c <= '9'; }
bool blank_char(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// A symbol of the assembler: symbol characters, not starting with a digit.
bool is_symbol(std::string_view text) {
    if (text.empty() || is_digit_char(text[0])) return false;
    for (char c : text)
        if (!symbol_character(c)) return false;
    return true;
}

std::string upper_case(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::string trimmed(std::string_view text) {
    while (!text.empty() && blank_char(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank_char(text.back())) text.remove_suffix(1);
    return std::string(text);
}

// Every identifier of an assembler text outside its comments: a word of
// symbol characters that starts with no digit (a number) and follows no "."
// (a directive or an operand size).
void collect_assembler_identifiers(std::string_view text, NameMarks& into, Word mark) {
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == ';') {
            const std::size_t end = text.find('\n', i);
            i = end == std::string::npos ? text.size() : end;
        } else if (symbol_character(c)) {
            const std::size_t start = i;
            while (i < text.size() && symbol_character(text[i])) ++i;
            const bool after_dot = start > 0 && text[start - 1] == '.';
            if (!is_digit_char(c) && !after_dot) into.add(text.substr(start, i - start), mark);
        } else {
            ++i;
        }
    }
}

// Calls f with each line of an assembler text, without its comment.
template <class F>
void for_each_assembler_line(std::string_view text, F f) {
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(at, end - at);
        f(line.substr(0, line.find(';')));
        at = end + 1;
    }
}

// The labels an assembler text defines: a symbol at the start of a line.
void collect_labels(std::string_view text, NameMarks& into, Word mark) {
    for_each_assembler_line(text, [&](std::string_view line) {
        std::size_t end = 0;
        while (end < line.size() && symbol_character(line[end])) ++end;
        if (end > 0 && !is_digit_char(line[0])) into.add(line.substr(0, end), mark);
    });
}

// The sections an assembler text opens, each with the attribute it gives
// (upper case, "" when none; never DATA for one opened with two).
void collect_sections(std::string_view text, SectionMap& into) {
    for_each_assembler_line(text, [&](std::string_view line) {
        std::size_t at = 0;
        while (at < line.size() && !blank_char(line[at])) ++at;  // a label, if any
        while (at < line.size() && blank_char(line[at])) ++at;
        std::size_t op_end = at;
        while (op_end < line.size() && !blank_char(line[op_end])) ++op_end;
        if (!target::same_ignoring_case(line.substr(at, op_end - at), ".SECTION")) return;
        const std::string_view operands = line.substr(op_end);
        const std::size_t comma = operands.find(',');
        const std::string name = trimmed(operands.substr(0, comma));
        std::string attribute;
        if (comma != std::string_view::npos) {
            const std::string_view rest = operands.substr(comma + 1);
            attribute = upper_case(trimmed(rest.substr(0, rest.find(','))));
        }
        if (name.empty()) return;
        // A section opened with two kinds has neither.
        const auto [known, first] = into.emplace(name, attribute);
        if (!first && known->second != attribute) known->second = "mixed";
    });
}

// A C text with its comments and literals turned into blanks (line ends
// kept) and its continued lines joined.
std::string c_code_only(const std::string& text) {
    std::string code;
    code.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] == '/' && next == '*') {
            const std::size_t end = text.find("*/", i + 2);
            const std::size_t stop = end == std::string::npos ? text.size() : end + 2;
            for (std::size_t j = i; j < stop; ++j)
                if (text[j] == '\n') code += '\n';
            code += ' ';
            i = stop;
        } else if (text[i] == '/' && next == '/') {
            const std::size_t end = text.find('\n', i);
            i = end == std::string::npos ? text.size() : end;
        } else if (text[i] == '"' || text[i] == '\'') {
            const char quote = text[i++];
            while (i < text.size() && text[i] != quote && text[i] != '\n') i += text[i] == '\\' ? 2 : 1;
            if (i < text.size() && text[i] == quote) ++i;
            code += ' ';
        } else if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '\n') {
            code += ' ';
            i += 2;
        } else {
            code += text[i++];
        }
    }
    return code;
}

bool c_identifier_character(char c) { return symbol_character(c) && c != '$'; }

// The identifiers of a C header that a name defined after it would clash
// with: its macros, types, tags, members, functions and the words its
// macros expand to. Not the words of its pragmas and directives, the
// parameter names of its prototypes or a macro's parameters in its body.
// `code` is the header's text as c_code_only gives it; `into` views it.
void collect_c_identifiers(std::string_view code, NameMarks& into, Word mark) {
    std::size_t at = 0;
    while (at < code.size()) {
        std::size_t end = code.find('\n', at);
        if (end == std::string_view::npos) end = code.size();
        const std::string_view line = code.substr(at, end - at);
        at = end + 1;

        std::size_t i = 0;
        const auto skip_blanks = [&] {
            while (i < line.size() && blank_char(line[i])) ++i;
        };
        const auto word = [&] {
            const std::size_t start = i;
            while (i < line.size() && c_identifier_character(line[i])) ++i;
            return line.substr(start, i - start);
        };
        skip_blanks();
        std::vector<std::string_view> parameters;
        bool directive = false;
        if (i < line.size() && line[i] == '#') {
            ++i;
            skip_blanks();
            const std::string_view name = word();
            if (name == "pragma") continue;
            directive = true;
            if (name == "define") {
                skip_blanks();
                const std::string_view macro = word();
                if (!macro.empty()) into.add(macro, mark);
                if (i < line.size() && line[i] == '(') {
                    while (i < line.size() && line[i] != ')') {
                        if (c_identifier_character(line[i]) && !is_digit_char(line[i])) parameters.push_back(word());
                        else ++i;
                    }
                }
            }
        }
        int depth = 0;
        bool after_identifier = false;
        while (i < line.size()) {
            const char c = line[i];
            if (c_identifier_character(c)) {
                const std::string_view w = word();
                if (is_digit_char(w[0])) {
                    after_identifier = false;
                    continue;
                }
                std::size_t next = i;
                while (next < line.size() && blank_char(line[next])) ++next;
                const bool ends_parameter = next < line.size() && (line[next] == ',' || line[next] == ')');
                const bool parameter_name = !directive && depth > 0 && after_identifier && ends_parameter;
                if (!parameter_name && std::find(parameters.begin(), parameters.end(), w) == parameters.end())
                    into.add(w, mark);
                after_identifier = true;
                continue;
            }
            if (c == '(') ++depth;
            if (c == ')' && depth > 0) --depth;
            if (!blank_char(c) && c != '*') after_identifier = false;
            ++i;
        }
    }
}

bool is_c_header(std::string_view file) { return file.ends_with(".h"); }

// What the library takes: the symbols of its templates, which the generated
// files take in whole, and of its start-up files, which are assembled with
// qx950.inc, and the sections that either opens.
struct LibrarySymbols {
    explicit LibrarySymbols(std::size_t expected) : marks(expected) {}
    std::deque<std::string> texts;  // the files read (a C header as code only), which `marks` views
    NameMarks marks;                // template_symbol, startup_symbol, startup_label, library_section
    SectionMap sections;            // section -> attribute, the generated files' own included
};

// `expected`: about how many texts the caller will mark besides the library's.
LibrarySymbols read_library_symbols(std::size_t expected) {
    LibrarySymbols lib(expected + 320);
    for (const char* file : target::symbol_templates) {
        std::string text;
        bool passed_over = false;
        if (!find_template(file, library_variable, text, passed_over)) continue;
        if (is_c_header(file)) {
            collect_c_identifiers(lib.texts.emplace_back(c_code_only(text)), lib.marks, template_symbol);
        } else {
            const std::string& kept = lib.texts.emplace_back(std::move(text));
            collect_assembler_identifiers(kept, lib.marks, template_symbol);
            collect_sections(kept, lib.sections);
        }
    }
    for (const char* file : target::startup_files) {
        std::string text;
        bool passed_over = false;
        if (!find_template(file, library_variable, text, passed_over)) continue;
        const std::string& kept = lib.texts.emplace_back(std::move(text));
        collect_assembler_identifiers(kept, lib.marks, startup_symbol);
        collect_labels(kept, lib.marks, startup_label);
        collect_sections(kept, lib.sections);
    }
    for (const target::Section& s : target::generated_sections) lib.sections.emplace(s.name, s.attribute);
    for (const auto& section : lib.sections) lib.marks.add(section.first, library_section);
    return lib;
}

// An entry address as the assembler and the C compiler see it: "f()" is the
// symbol _f of the C function f; any other symbol is itself and, without one
// leading "_", the C name.
struct EntryNames {
    std::string symbol, c_name;
};
EntryNames entry_names(const std::string& entry) {
    EntryNames e{entry, entry};
    decorate_in_place(e.symbol);
    e.c_name = e.symbol.starts_with("_") ? e.symbol.substr(1) : e.symbol;
    return e;
}

// A configured function and the one role that kernel_id.h gives it: the
// pragma that marks it, with its switches.
struct Entry {
    const char* text;
    Word line;
    std::string role;
};

std::string vector_role(const VectorDef& v) {
    std::string role = v.os_int == yes ? "interrupt_vector os_int=YES" : "interrupt_vector os_int=NO";
    for (const target::PragmaSwitch& s : target::pragma_switches)
        if ((v.pragma_switch & s.bit) != 0 && (v.os_int != yes || s.bit == target::switch_e.bit))
            role += std::string(" /") + s.name;
    return role;
}

// The entry addresses of the configuration that the generated files declare.
std::vector<Entry> configured_entries() {
    std::vector<Entry> entries;
    for (Kind k : {Kind::task, Kind::cyclic_hand, Kind::alarm_hand}) {
        const auto f = static_cast<std::size_t>(kind_info(k).entry_field);
        for (const ObjectDef* o : model.kind(k).list)
            if (const char* text = text_or_null(o->fields[f])) entries.push_back({text, o->lines[f], kind_info(k).keyword});
    }
    for (Word n = 0; n < model.vectors.size(); ++n) {
        const VectorDef& v = model.vectors[n];
        const char* text = text_or_null(v.entry_address);
        if (text == nullptr || !target::vector_exists(n)) continue;
        if (text_is(v.entry_address, target::dummy_handler) || text_is(v.entry_address, target::timer_handler) ||
            text_is(v.entry_address, target::initial_handler))
            continue;
        entries.push_back({text, v.lines[vecf::entry_address], vector_role(v)});
    }
    return entries;
}

// The kernel's own handlers stand only where the kernel puts them: the
// system timer's on its timer's vector (one vector of the user's choice for
// a timer of its own), the start-up's on the reset vector.
void check_kernel_handlers() {
    const Word timer = model.clock.values[clkf::timer];
    bool timer_placed = false;
    for (Word n = 0; n < model.vectors.size(); ++n) {
        if (!target::vector_exists(n)) continue;
        const VectorDef& v = model.vectors[n];
        const Word line = v.lines[vecf::entry_address];
        if (text_is(v.entry_address, target::timer_handler)) {
            const bool own = timer == target::timer_other ? !timer_placed
                                                          : timer != target::timer_notimer && target::timer_of(timer).vector == n;
            if (!own) emit_error_at(167, line, n);
            timer_placed = true;
        } else if (text_is(v.entry_address, target::initial_handler) && n != target::fixed_vectors.last) {
            emit_error_at(146, line, target::initial_handler);
        }
    }
}

// Object names are symbols of their own: not given twice, not a symbol of
// the generated files, of the library's templates or start-up files, a
// section, an entry's or a word of the assembler. Entry addresses name no
// such symbol either, and each function has one role. Section names are
// symbols that name nothing else and that no file opens with another
// attribute.
void check_names() {
    // The entries' symbols and C names are marked below; the table has room
    // for them, a name per object and a section per task or pool besides the
    // library's symbols, so that it neither grows on the way nor is larger
    // than the run needs.
    const std::vector<Entry> entries = configured_entries();
    std::size_t texts = 2 * entries.size();
    for (const KindState& ks : model.kinds) texts += ks.list.size();
    for (const Kind k : {Kind::task, Kind::memorypool, Kind::variable_memorypool}) texts += model.kind(k).list.size();
    LibrarySymbols lib = read_library_symbols(texts);
    // The assembler's own words; the generated files' symbols are marked below.
    const auto assembler_word = [](std::string_view s) {
        return target::is_register_name(s) || target::is_assembler_word(s);
    };

    // Every text the checks below look up, with the sets it belongs to: one
    // lookup answers them all.
    NameMarks& marks = lib.marks;
    for (const char* s : target::generated_symbols) marks.add(s, generated_symbol);

    struct SectionUse {
        Kind kind;
        int field;
    };
    constexpr SectionUse section_fields[] = {
        {Kind::task, taskf::stack_section},
        {Kind::memorypool, mpff::section},
        {Kind::variable_memorypool, mplf::mpl_section},
    };
    for (const SectionUse& use : section_fields)
        for (const ObjectDef* o : model.kind(use.kind).list)
            if (const char* name = text_or_null(o->fields[static_cast<std::size_t>(use.field)]))
                marks.add(name, object_section);

    // The entries' symbols and C names; with the templates' symbols, no name.
    std::vector<EntryNames> entry_texts;
    entry_texts.reserve(entries.size());  // never moves: the tables below view its texts
    std::unordered_map<std::string_view, const Entry*> roles;
    roles.reserve(entries.size());
    for (const Entry& e : entries) {
        const EntryNames& names = entry_texts.emplace_back(entry_names(e.text));
        const Word symbol = marks.find(names.symbol);
        const Word c_name = marks.find(names.c_name);
        if (((symbol | c_name) & template_symbol) != 0 ||
            (symbol & (startup_label | library_section | object_section | generated_symbol)) != 0 ||
            names.symbol.starts_with("__") || assembler_word(names.symbol))
            emit_error(146, 0, e.line, e.text);
        const auto [known, first] = roles.emplace(names.symbol, &e);
        if (!first && known->second->role != e.role) emit_error(203, 0, e.line, e.text, known->second->role, e.role);
        marks.add(names.symbol, entry_symbol);
        marks.add(names.c_name, entry_symbol);
    }

    // The names, as the model keeps their texts for the whole run.
    constexpr Word taken_by_other = entry_symbol | template_symbol | startup_symbol | library_section | object_section;
    for (int i = 0; i < numbered_kind_count; ++i) {
        const Kind k = static_cast<Kind>(first_numbered + i);
        const auto f = static_cast<std::size_t>(kind_info(k).name_field);
        for (const ObjectDef* o : model.kind(k).list) {
            const char* text = text_or_null(o->fields[f]);
            if (text == nullptr) continue;
            const std::string_view name = text;
            const Word before = marks.add(name, given_name);
            if ((before & (given_name | taken_by_other | generated_symbol)) != 0 || target::has_reserved_form(name) ||
                assembler_word(name))
                emit_error(146, 0, o->lines[f], text);
        }
    }

    SymbolSet defaults_reported;
    for (const SectionUse& use : section_fields) {
        const auto f = static_cast<std::size_t>(use.field);
        const std::string field_name = std::string(kind_info(use.kind).fields[f].name);
        for (const ObjectDef* o : model.kind(use.kind).list) {
            const char* name = text_or_null(o->fields[f]);
            if (name == nullptr) continue;
            const Word m = marks.find(name);
            const auto known = (m & library_section) != 0 ? lib.sections.find(name) : lib.sections.end();
            const bool library_section_named = known != lib.sections.end();
            // A name or an entry that spells a section is reported there.
            const bool other_symbol = !library_section_named && (m & (template_symbol | startup_symbol)) != 0;
            // A section the library opens as DATA is one the assembler takes
            // ("data" among them), whatever its spelling.
            const bool refused = library_section_named ? known->second != target::area_section_attribute
                                                       : !is_symbol(name) || other_symbol ||
                                                             target::has_reserved_form(name) ||
                                                             (m & generated_symbol) != 0 || assembler_word(name);
            // A section from default.cfg is reported once, not for every object.
            if (refused && (o->lines[f] != 0 || defaults_reported.insert(field_name + name).second))
                emit_error_at(140, o->lines[f], field_name, name);
        }
    }
}

void check_interrupt_level() {
    if (model.system.values[sysf::system_IPL] == 7) {
        for (Word i = 0; i < model.vector_count && i < model.vectors.size(); ++i) {
            const VectorDef& v = model.vectors[i];
            if (has(v.given, vecf::os_int) && v.os_int == 0) emit_error(193, 0, 0, i);
        }
    }
    check_ipl_options();
}

}  // namespace

void check_model() {
    current_line = 0;
    end_run_if_errors();

    check_system_block();
    check_clock();
    if (!model.initial_time_set) {
        model.initial_time = {0, 0, 0};
        model.initial_time_set = true;
    }
    model.clock.values[clkf::tick_us] = tick_microseconds();

    check_tasks();
    for (Kind k : before_timer) check_kind(k);
    reserve_timer_vector(model.clock.values[clkf::timer]);
    for (Kind k : after_timer) check_kind(k);

    check_names();
    check_kernel_handlers();
    check_vector_switches();
    check_service_call_vectors();
    check_timer_count();
    check_ram_size();
    check_interrupt_level();

    end_run_if_errors();
}

bool normalise_ids(std::vector<ObjectDef*>& list, Word count, const char* keyword) {
    const std::string owner = std::string(keyword) + "'s ";

    // Every ID must fit the count, and no two objects may claim the same one.
    // claims[p]: how many objects named ID p, for the IDs 1 to list.size().
    std::vector<Word> claims(list.size() + 1, 0);
    for (const ObjectDef* o : list)
        if (o->id >= 1 && o->id <= list.size()) ++claims[o->id];
    for (std::size_t pos = 0; pos < list.size(); ++pos) {
        Word p = static_cast<Word>(pos + 1);
        if (list[pos]->id > count) emit_error(142, 0, 0, owner, list[pos]->id);
        if (claims[p] >= 2) emit_error(147, 0, 0, keyword, p);
    }

    // Objects that named ID i keep it; otherwise the earliest object with
    // empty brackets not yet placed takes it. Placed objects gather in ID
    // order in front of the cursor.
    std::size_t cursor = 0;
    for (Word i = 1; i <= count; ++i) {
        std::size_t taken = list.size();
        std::size_t first_unnumbered = list.size();
        for (std::size_t k = cursor; k < list.size(); ++k) {
            if (list[k]->id == i) {
                taken = k;
                break;
            }
            if (list[k]->id == 0 && first_unnumbered == list.size()) first_unnumbered = k;
        }
        if (taken == list.size()) taken = first_unnumbered;
        if (taken == list.size()) {
            emit_error(144, 0, 0, keyword, i);
            continue;
        }
        list[taken]->id = i;
        if (taken != cursor)
            std::rotate(list.begin() + static_cast<std::ptrdiff_t>(cursor),
                        list.begin() + static_cast<std::ptrdiff_t>(taken),
                        list.begin() + static_cast<std::ptrdiff_t>(taken) + 1);
        ++cursor;
    }
    return error_count == 0;
}

void reserve_timer_vector(Word timer) {
    if (timer == target::timer_notimer) {
        model.system_timer_in_use = false;
        return;
    }
    if (timer == target::timer_other) return;
    Word number = target::timer_of(timer).vector;
    VectorDef& entry = model.vectors[number];
    if (text_is(entry.entry_address, target::timer_handler)) return;
    if (!text_is(entry.entry_address, target::dummy_handler))
        emit_error(167, 0, entry.lines[vecf::entry_address], number);
    entry.entry_address = new_text(target::timer_handler);
}

}  // namespace ruz
