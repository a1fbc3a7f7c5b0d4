#include "model/checks.h"

#include <algorithm>
#include <string>

#include "driver/diag.h"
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

// Two service calls that are moved may not be moved to one software interrupt.
void check_service_call_vectors() {
    const FixedBlock& chg = model.chgvec;
    if (chg.given == 0) return;
    constexpr int calls = static_cast<int>(std::size(target::service_calls));
    for (int i = 0; i < calls; ++i) {
        for (int j = i + 1; j < calls; ++j) {
            Word v = chg.values[i];
            if (v == chg.values[j] && !target::keeps_kernel_vector(v))
                emit_error(147, 0, 0, "chg_service_call_vector", v);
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

    check_vector_switches();
    check_service_call_vectors();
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
