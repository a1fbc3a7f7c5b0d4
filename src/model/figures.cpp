/*
 * Computes, from the global model, the figures that the generated kernel files hold: the RAM size
 * of each kernel management area, stack and pool sizes, the system timer's reload count and the
 * owner of each interrupt vector. Each area size is capacity (the larger of a kind's count and its
 * maxdefine maximum) times the per-object bytes from control_block_bytes and queue_head_bytes,
 * plus bitmaps. stack_owner follows stack_partner links, so task_stack_bytes needs the checks to
 * have filled them first. management_areas reads num_stk and com_stk, which the sys_rom.inc
 * generator records; until then both are 0.
 */
#include "model/figures.h"

#include <cmath>
#include <string>

#include "base/diag.h"
#include "model/kinds.h"
#include "model/target.h"

namespace ruz {

namespace {

using target::dummy_handler;
using target::initial_handler;
using target::task_pause_vector;
using target::timer_handler;
using target::variable_vectors;

// Converts the int field number of a kind's field enum to the array's index type.
Word field(const ObjectDef* o, int n) { return o->fields[static_cast<std::size_t>(n)]; }

// The null text and an unknown reference both read as "", so the result can go straight into an
// error message or a VectorOwner symbol.
const char* txt(Word ref) {
    const char* s = text_or_null(ref);
    return s ? s : "";
}

bool is(const VectorDef& v, const char* name) { return text_is(v.entry_address, name); }

// Only the value 1 turns the task pause function on.
bool task_pause() { return model.system.values[sysf::task_pause] == 1; }

// Double to a 32-bit word: truncated towards zero, clamped to the word's range
// (NaN gives 0).
Word to_word(double d) {
    // The negated test is true for negatives, zero and NaN alike, so all three give 0;
    // 4294967295.0 is the largest Word, so larger values clamp before the cast.
    if (!(d > 0.0)) return 0;
    if (d >= 4294967295.0) return 0xFFFFFFFFu;
    return static_cast<Word>(d);
}

}  // namespace

// "f()" (size 3) becomes "_f": the suffix is cut first, then the underscore is prepended. "()"
// alone and texts without the trailing parentheses are left as they are.
void decorate_in_place(std::string& s) {
    std::size_t n = s.size();
    if (n <= 2 || s.compare(n - 2, 2, "()") != 0) return;
    s.resize(n - 2);
    s.insert(s.begin(), '_');
}

// The text is changed inside the arena, so every field holding this reference sees "_name". A
// second call changes nothing, because the text no longer ends in "()".
std::string* decorate_entry_name(Word ref) {
    std::string* s = text_of(ref);
    if (s) decorate_in_place(*s);
    return s;
}

// Three tasks with max_task 5 give 5; seven tasks with max_task 5 give 7. Only numbered kinds may
// be passed, since both model.kind and max_field need one.
Word capacity(Kind k) {
    Word count = model.kind(k).count;
    Word max = model.maxdefine.values[static_cast<std::size_t>(kind_info(k).max_field)];
    return count > max ? count : max;
}

Word control_block_bytes(Kind k) {
    switch (k) {
        // A task's block grows by 2 bytes when system.timeout is 1. Kinds not listed, the fixed
        // kinds and interrupt_vector, take no block bytes.
        case Kind::task: return model.system.values[sysf::timeout] == 1 ? 20 : 18;
        case Kind::flag: return 3;
        case Kind::semaphore: return 2;
        case Kind::memorypool: return 6;
        case Kind::variable_memorypool: return 52;
        case Kind::mailbox: return 8;
        case Kind::dataqueue:
        case Kind::vdataqueue: return 6;
        case Kind::cyclic_hand:
        case Kind::alarm_hand: return 5;
        default: return 0;
    }
}

Word queue_head_bytes(Kind k) {
    switch (k) {
        case Kind::flag:
        case Kind::semaphore:
        case Kind::mailbox:
        case Kind::memorypool: return 1;
        case Kind::dataqueue:
        case Kind::vdataqueue: return 2;  // senders and receivers
        default: return 0;
    }
}

// Example: timer in use, priority 4, two tasks, no other objects, timeout 0, task_pause 0, com_stk
// 0 give sys 4, systime 6, tskq 4, timq 10, tcb 36, other 13, and a total of 73.
ManagementAreas management_areas() {
    const auto& sys = model.system.values;
    const bool timer = model.system_timer_in_use;
    const Word T = capacity(Kind::task), F = capacity(Kind::flag), S = capacity(Kind::semaphore),
               D = capacity(Kind::dataqueue), V = capacity(Kind::vdataqueue), M = capacity(Kind::mailbox),
               P = capacity(Kind::memorypool), L = capacity(Kind::variable_memorypool),
               C = capacity(Kind::cyclic_hand), A = capacity(Kind::alarm_hand);
    const auto cb = control_block_bytes;
    const auto qh = queue_head_bytes;

    const Word sys_sz = 4;
    const Word systime_sz = timer ? 6 : 0;
    // One ready-queue head per priority level, plus each object's heads; variable pools and cyclic
    // and alarm handlers have none.
    const Word tskq_sz = sys[sysf::priority] + qh(Kind::flag) * F + qh(Kind::semaphore) * S +
                         qh(Kind::dataqueue) * D + qh(Kind::mailbox) * M + qh(Kind::memorypool) * P +
                         qh(Kind::vdataqueue) * V;
    const Word timq_sz = timer ? 10 : 0;
    const Word tcb_sz = cb(Kind::task) * T;
    // Flags and mailboxes carry two bitmaps each; semaphores, fixed pools and both queue kinds
    // carry one.
    const Word fcb_sz = cb(Kind::flag) * F + 2 * bitmap_bytes(F);
    const Word scb_sz = cb(Kind::semaphore) * S + bitmap_bytes(S);
    const Word mpf_sz = cb(Kind::memorypool) * P + bitmap_bytes(P);
    const Word mpl_sz = cb(Kind::variable_memorypool) * L;
    const Word mcb_sz = cb(Kind::mailbox) * M + 2 * bitmap_bytes(M);
    const Word dcb_sz = cb(Kind::dataqueue) * D + bitmap_bytes(D);
    const Word vdcb_sz = cb(Kind::vdataqueue) * V + bitmap_bytes(V);
    const Word chcb_sz = cb(Kind::cyclic_hand) * C;
    const Word ahcb_sz = cb(Kind::alarm_hand) * A;
    Word other_sz = 13;
    if (sys[sysf::task_pause] == 1) other_sz += 5;
    // A bitmap over the stacks is added only when the sys_rom.inc generator has recorded a common
    // stack.
    if (model.com_stk != 0) other_sz += bitmap_bytes(model.num_stk);
    const Word total = sys_sz + systime_sz + tskq_sz + timq_sz + tcb_sz + fcb_sz + scb_sz + mpf_sz + mpl_sz +
                       mcb_sz + dcb_sz + vdcb_sz + chcb_sz + ahcb_sz + other_sz;
    // The rows keep this fixed order, and total sums the same fifteen sizes.
    return {{{
                {"__QX_SYSSZ", "System Management Area", sys_sz},
                {"__QX_SYSTIMESZ", "System Time Management Area", systime_sz},
                {"__QX_TSKQSZ", "Task Queue Management Area", tskq_sz},
                {"__QX_TIMQSZ", "Timer Queue Management Area", timq_sz},
                {"__QX_TCBSZ", "Task Management Area", tcb_sz},
                {"__QX_FCBSZ", "Event Flag Management Area", fcb_sz},
                {"__QX_SCBSZ", "Semaphore Management Area", scb_sz},
                {"__QX_MPFSZ", "Fixed-size Memorypool Management Area without memorypool area", mpf_sz},
                {"__QX_MPLSZ", "Variable-size Memorypool Management Area", mpl_sz},
                {"__QX_MCBSZ", "Mailbox Management Area", mcb_sz},
                {"__QX_DCBSZ", "Dataqueue Management Area", dcb_sz},
                {"__QX_VDCBSZ", "Dataqueue Management Area", vdcb_sz},
                {"__QX_CHCBSZ", "Cyclic Management Area", chcb_sz},
                {"__QX_AHCBSZ", "Alarm Handler Management Area", ahcb_sz},
                {"__QX_OTHERSZ", "Other Management Area", other_sz},
            }},
            total};
}

// For example, 4 blocks of 16 bytes give 64; the product is taken in 32 bits.
Word fixed_pool_bytes(const ObjectDef* pool) { return field(pool, mpff::num_block) * field(pool, mpff::siz_block); }


// A task that shares another's stack reports the owner's stack_size, not its own 0.
Word task_stack_bytes(ObjectDef* task) { return field(stack_owner(task), taskf::stack_size); }

Word queue_entry_bytes(Kind k) { return k == Kind::vdataqueue ? 2 : 4; }

// The walk stops at the first task with a nonzero stack_size or with no partner, so a task of size
// 0 and no partner is its own owner. Each task passed gets visited_bit; reaching a marked task
// means the partners form a cycle.
ObjectDef* stack_owner(ObjectDef* task) {
    // The marks stand on the walk's own path, from `task` on: cleared along
    // it (a walk over every task for each would cost the square of their number).
    const auto clear_marks = [task] {
        // Starts from `task` and follows partners while they are marked, so it clears only the
        // walk's own path and stops at the first unmarked task.
        for (ObjectDef* t = task; t != nullptr && (t->given & visited_bit) != 0; t = t->stack_partner)
            t->given &= ~visited_bit;
    };
    ObjectDef* current = task;
    while (field(current, taskf::stack_size) == 0 && current->stack_partner != nullptr) {
        current->given |= visited_bit;
        current = current->stack_partner;
        if (current->given & visited_bit) {
            clear_marks();
            emit_error(141, 1, 0, "common stack", txt(field(current, taskf::common_stack)));
        }
    }
    clear_marks();
    return current;
}

// mpu_clock counts cycles per second, since tick_us times it times 0.000001 gives cycles. Example:
// tic_nume 10 and mpu_clock 20000000 give tick_us 10000 and cycles 200000, hence divisor 8, an
// exact count of 25000 and a unit_time of 10000.
ReloadCount reload_count(Word tic_nume, Word mpu_clock) {
    ReloadCount r{};
    const Word tick_us = tic_nume * 1000u;
    r.cycles = to_word(static_cast<double>(tick_us) * static_cast<double>(mpu_clock) * 0.000001);
    // Up to 65535 the cycles fit 16 bits undivided; up to 524287, dividing by 8 gives at most
    // 65535; beyond that, 32 is used and count may pass 16 bits.
    if (r.cycles <= 65535) {
        r.divisor = 1;
    } else if (r.cycles <= 524287) {
        r.divisor = 8;
    } else {
        r.divisor = 32;
    }
    // Tested before count rounds down: 200004 cycles with divisor 8 give count 25000 and inexact
    // true.
    r.inexact = r.cycles % r.divisor != 0;
    r.count = r.cycles / r.divisor;
    // With no clock there is no finite tick; the unit time is then 0.
    r.unit_time = mpu_clock == 0
                      ? 0
                      : to_word(std::trunc(static_cast<double>(r.count * r.divisor) * 1000000.0 /
                                           static_cast<double>(mpu_clock)));
    return r;
}

// Takes the tick from system.tic_nume and the clock from clock.mpu_clock.
ReloadCount system_reload_count() {
    return reload_count(model.system.values[sysf::tic_nume], model.clock.values[clkf::mpu_clock]);
}

// Checks in fixed precedence: service call (variable table only), task pause, system timer, dummy,
// reset, then any other handler. service_calls is searched in row order, so when two calls share a
// vector the higher row wins. The first three owners are always kernel-managed; the rest follow
// os_int == 1.
VectorOwner vector_owner(Word n) {
    const VectorDef& v = model.vectors[n];
    const char* entry = txt(v.entry_address);
    const bool managed = v.os_int == 1;
    if (n <= variable_vectors.last)
        for (const target::ServiceCall& call : target::service_calls)
            if (target::service_vector(call) == n) return {VectorOwnerKind::service_call, call.table_symbol, true};
    // Vector 250 goes to task pause only while task pause is on and the vector still holds the
    // dummy handler.
    if (n == task_pause_vector && task_pause() && is(v, dummy_handler))
        return {VectorOwnerKind::task_pause, "__qx_match_adr", true};
    if (is(v, timer_handler)) return {VectorOwnerKind::system_timer, entry, true};
    if (is(v, dummy_handler)) return {VectorOwnerKind::dummy, entry, managed};
    if (is(v, initial_handler)) return {VectorOwnerKind::reset, entry, managed};
    return {VectorOwnerKind::handler, entry, managed};
}

}  // namespace ruz
