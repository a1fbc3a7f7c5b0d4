#include "model/checks.h"

#include <algorithm>
#include <set>
#include <string>

#include "driver/diag.h"
#include "driver/files.h"
#include "generate/output.h"
#include "generate/sys_rom.h"
#include "model/defaults.h"
#include "model/kinds.h"
#include "model/target.h"
#include "reader/fields.h"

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
    if (has(task.given, taskf::priority) && priority > model.system.values[sysf::priority])
        emit_error(165, 0, task.lines[taskf::priority], task.id, priority);

    Word stack = task.fields[taskf::stack_size];
    if (stack != 0 && stack % 2 != 0) emit_warning(19, task.lines[taskf::stack_size], task.id);

    Word minimum = target::task_frame_bytes + target::context_save_size(task.fields[taskf::context]);
    if (stack != 0 && stack < minimum)
        emit_error(182, 0, task.lines[taskf::stack_size], task.id, minimum);
}

void check_tasks() {
    KindState& ks = model.kind(Kind::task);
    if (ks.count == 0) {
        emit_error(143, 0, 0, kind_info(Kind::task).keyword);
        return;
    }
    if (!normalise_ids(ks.list, ks.count, kind_info(Kind::task).keyword)) return;
    for (ObjectDef* task : ks.list) check_one_task(*task, ks.list);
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
void check_service_call_vectors() {
    const auto& calls = target::service_calls;
    for (std::size_t i = 0; i < std::size(calls); ++i) {
        const Word v = target::service_vector(calls[i]);
        const auto line_of = [](const target::ServiceCall& call) {
            return model.chgvec.lines[static_cast<std::size_t>(call.field)];
        };
        const Word line = line_of(calls[i]);
        std::size_t other = i;
        for (std::size_t j = 0; j < i && other == i; ++j)
            if (target::service_vector(calls[j]) == v) other = j;
        const VectorDef& entry = model.vectors[v];
        if (other != i)
            emit_error(147, 0, std::max(line, line_of(calls[other])), "chg_service_call_vector", v);
        else if (text_is(entry.entry_address, target::timer_handler))
            emit_error(167, 0, line, v);
        else if (!text_is(entry.entry_address, target::dummy_handler) || entry.os_int == yes)
            emit_error(147, 0, entry.lines[vecf::entry_address], "interrupt_vector", v);
    }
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

// Letters, digits, "_" and "$": the characters of a symbol.
bool symbol_character(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$';
}

// Every identifier of a template outside its comments: a word of symbol
// characters that starts with no digit (a number) and follows no "."
// (a directive or an operand size).
void collect_identifiers(const std::string& text, bool c_comments, std::set<std::string, std::less<>>& into) {
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c_comments && text.compare(i, 2, "/*") == 0) {
            const std::size_t end = text.find("*/", i + 2);
            i = end == std::string::npos ? text.size() : end + 2;
        } else if ((c_comments && text.compare(i, 2, "//") == 0) || (!c_comments && c == ';')) {
            const std::size_t end = text.find('\n', i);
            i = end == std::string::npos ? text.size() : end;
        } else if (symbol_character(c)) {
            const std::size_t start = i;
            while (i < text.size() && symbol_character(text[i])) ++i;
            const bool number = c >= '0' && c <= '9';
            const bool after_dot = start > 0 && text[start - 1] == '.';
            if (!number && !after_dot) into.insert(text.substr(start, i - start));
        } else {
            ++i;
        }
    }
}

bool is_c_header(std::string_view file) { return file.ends_with(".h"); }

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

struct Entry {
    const char* text;
    Word line;
};

// The entry addresses of the configuration that the generated files declare.
std::vector<Entry> configured_entries() {
    std::vector<Entry> entries;
    for (Kind k : {Kind::task, Kind::cyclic_hand, Kind::alarm_hand}) {
        const auto f = static_cast<std::size_t>(kind_info(k).entry_field);
        for (const ObjectDef* o : model.kind(k).list)
            if (const char* text = text_or_null(o->fields[f])) entries.push_back({text, o->lines[f]});
    }
    for (Word n = 0; n < model.vectors.size(); ++n) {
        const VectorDef& v = model.vectors[n];
        const char* text = text_or_null(v.entry_address);
        if (text == nullptr || !target::vector_exists(n)) continue;
        if (text_is(v.entry_address, target::dummy_handler) || text_is(v.entry_address, target::timer_handler) ||
            text_is(v.entry_address, target::initial_handler))
            continue;
        entries.push_back({text, v.lines[vecf::entry_address]});
    }
    return entries;
}

// Object names are symbols of their own: not given twice, not a symbol of
// the generated files, of the library's templates, an entry's or a register.
// Entry addresses name no template symbol and no register.
void check_names() {
    std::set<std::string, std::less<>> taken;
    for (const char* file : target::symbol_templates) {
        std::string text;
        bool passed_over = false;
        if (find_template(file, target::library_variable, text, passed_over))
            collect_identifiers(text, is_c_header(file), taken);
    }
    const std::set<std::string, std::less<>> library = taken;
    for (const Entry& e : configured_entries()) {
        const EntryNames names = entry_names(e.text);
        if (library.count(names.symbol) != 0 || library.count(names.c_name) != 0 ||
            target::is_register_name(names.symbol) || target::is_generated_symbol(names.symbol))
            emit_error(146, 0, e.line, e.text);
        taken.insert(names.symbol);
        taken.insert(names.c_name);
    }
    std::set<std::string, std::less<>> given;
    for (int i = 0; i < numbered_kind_count; ++i) {
        const Kind k = static_cast<Kind>(first_numbered + i);
        const auto f = static_cast<std::size_t>(kind_info(k).name_field);
        for (const ObjectDef* o : model.kind(k).list) {
            const char* name = text_or_null(o->fields[f]);
            if (name == nullptr) continue;
            if (!given.insert(name).second || taken.count(name) != 0 || target::has_reserved_form(name) ||
                target::is_generated_symbol(name) || target::is_register_name(name))
                emit_error(146, 0, o->lines[f], name);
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
    check_vector_switches();
    check_service_call_vectors();
    check_timer_count();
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
