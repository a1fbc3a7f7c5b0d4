// sys_ram.inc: the RAM sizes of the kernel's management areas, the library's
// own sys_ram.inc appended unchanged, then one stack area per task and one
// pool area per fixed-size and variable-size memory pool.
#include <cstdio>
#include <string>

#include "driver/diag.h"
#include "driver/files.h"
#include "generate/figures.h"
#include "generate/generators.h"
#include "generate/output.h"
#include "model/model.h"
#include "model/target.h"

namespace ruz {

namespace {

constexpr const char* output_name = "sys_ram.inc";
constexpr const char* rule73 = ";-------------------------------------------------------------------------\n";
constexpr const char* rule37 = "; +-------------------------------------+\n";

}  // namespace

// Bytes of one control block per object of kind k; kinds not listed get 0. A task's block is 2
// bytes larger when the timeout setting is 1, so tcb_sz follows that setting.
Word control_block_bytes(Kind k) {
    switch (k) {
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

// Bytes that one object of kind k adds to the task queue area, one per waiting queue. Kinds
// without queues add 0.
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

// Sizes every kernel management area from the capacities and system settings and sums them. The
// result is computed anew on each call from the model's current values.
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
    // The system time area and the timer queue area exist only when the system timer is in use;
    // otherwise both are 0.
    const Word systime_sz = timer ? 6 : 0;
    // One byte per priority plus the queue heads. For example, priority 8, two flags, one
    // semaphore and one dataqueue give 8 + 2 + 1 + 2 = 13 bytes.
    const Word tskq_sz = sys[sysf::priority] + qh(Kind::flag) * F + qh(Kind::semaphore) * S +
                         qh(Kind::dataqueue) * D + qh(Kind::mailbox) * M + qh(Kind::memorypool) * P +
                         qh(Kind::vdataqueue) * V;
    const Word timq_sz = timer ? 10 : 0;
    // For example, three tasks with timeout set take 3 × 20 = 60 bytes.
    const Word tcb_sz = cb(Kind::task) * T;
    // Flags and mailboxes carry two bitmaps each and the other queued kinds one. Variable-size
    // pools and handlers carry none.
    const Word fcb_sz = cb(Kind::flag) * F + 2 * bitmap_bytes(F);
    const Word scb_sz = cb(Kind::semaphore) * S + bitmap_bytes(S);
    const Word mpf_sz = cb(Kind::memorypool) * P + bitmap_bytes(P);
    const Word mpl_sz = cb(Kind::variable_memorypool) * L;
    const Word mcb_sz = cb(Kind::mailbox) * M + 2 * bitmap_bytes(M);
    const Word dcb_sz = cb(Kind::dataqueue) * D + bitmap_bytes(D);
    const Word vdcb_sz = cb(Kind::vdataqueue) * V + bitmap_bytes(V);
    const Word chcb_sz = cb(Kind::cyclic_hand) * C;
    const Word ahcb_sz = cb(Kind::alarm_hand) * A;
    // 13 bytes always, 5 more with task pause, and a bitmap over the owned stacks when at least
    // one owned stack is shared.
    Word other_sz = 13;
    if (sys[sysf::task_pause] == 1) other_sz += 5;
    // num_stk and com_stk are the counts that count_stacks stores in the model while sys_rom.inc
    // is written. This reads whatever they hold at the time of the call.
    if (model.com_stk != 0) other_sz += bitmap_bytes(model.num_stk);
    const Word total = sys_sz + systime_sz + tskq_sz + timq_sz + tcb_sz + fcb_sz + scb_sz + mpf_sz + mpl_sz +
                       mcb_sz + dcb_sz + vdcb_sz + chcb_sz + ahcb_sz + other_sz;
    // The entries are in the order write_sizes prints its EQU lines. The pool memory itself is not
    // counted here; write_areas reserves it.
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

// Bytes of one fixed-size pool's area. For example, 4 blocks of 32 bytes give 128, printed later
// as 080H.
Word fixed_pool_bytes(const ObjectDef* pool) { return field(pool, mpff::num_block) * field(pool, mpff::siz_block); }

namespace {

void write_sizes(OutputFile& f) {
    const ManagementAreas sizes = management_areas();
    out(f, "\t.GLB\t__QX_TCBSZ,__QX_FCBSZ,__QX_SCBSZ\n");
    out(f, "\t.GLB\t__QX_MPFSZ,__QX_MPLSZ,__QX_MCBSZ\n");
    out(f, "\t.GLB\t__QX_CHCBSZ,__QX_AHCBSZ,__QX_TSKQSZ\n");
    out(f, "\t.GLB\t__QX_SYSTIMESZ,__QX_TIMQSZ,__QX_SYSSZ\n");
    out(f, "\t.GLB\t__QX_DCBSZ,__QX_VDCBSZ\n");
    out(f, "\t.GLB\t__QX_OTHERSZ, __QX_TOTALRAM\n\n");

    // Each area becomes "symbol .EQU bytes ; description", in the order management_areas returns
    // them, with sizes in decimal.
    for (const RamArea& a : sizes.areas) out(f, "%s\t.EQU\t%ld\t; %s\n", a.symbol, s32(a.bytes), a.description);
    out(f, "%s", rule73);
    out(f, "__QX_TOTALRAM\t.EQU\t%ld\t; Total Size bytes\n\n", s32(sizes.total));
    out(f, "%s", rule73);
}

void write_areas(OutputFile& f) {
    out(f, "%s", rule37);
    out(f, "; |           Stack Area                |\n");
    out(f, "%s", rule37);
    // Numbers the stack areas from 1 in task-list order, so the first task's area is __STK_TASK1.
    int position = 0;
    for (const ObjectDef* t : model.kind(Kind::task).list) {
        ++position;
        // Each area goes into the section the task names, with the target's area attribute.
        out(f, "\t.SECTION\t%s, %s, ALIGN\n", txt(field(t, taskf::stack_section)), target::area_section_attribute);
        out(f, "\t.GLB\t__STK_TASK%d\n", position);
        out(f, "\t.ALIGN\t\n");
        out(f, "__STK_TASK%d:\n", position);
        // The hex size gets a leading 0, so 256 prints as 0100H and 160 as 0A0H, always starting
        // with a digit. A task with stack size 0 still gets a label and an empty block.
        out(f, "\t.BLKB\t0%lXH\n\n", u32(field(t, taskf::stack_size)));
    }
    out(f, "\n");

    out(f, "%s", rule37);
    out(f, "; |           Memorypool Area           |\n");
    out(f, "%s", rule37);
    for (const ObjectDef* p : model.kind(Kind::memorypool).list) {
        const char* name = txt(field(p, mpff::name));
        out(f, "\t.SECTION\t%s, %s, ALIGN\n", txt(field(p, mpff::section)), target::area_section_attribute);
        out(f, "\t.GLB\t_FPOOL_%s\n", name);
        out(f, "_FPOOL_%s:\n", name);
        // The pool's area is its block count times its block size, in the same hex form as the
        // stacks.
        out(f, "\t.BLKB\t0%lXH\n\n", u32(fixed_pool_bytes(p)));
    }
    out(f, "\n");

    // Variable-size pools get no heading of their own. Their areas follow the fixed-size pools
    // after one blank line.
    for (const ObjectDef* p : model.kind(Kind::variable_memorypool).list) {
        const char* name = txt(field(p, mplf::name));
        out(f, "\t.SECTION\t%s, %s, ALIGN\n", txt(field(p, mplf::mpl_section)), target::area_section_attribute);
        out(f, "\t.GLB\t_VPOOL_%s\n", name);
        out(f, "_VPOOL_%s:\n", name);
        // The heap size from the pool definition is reserved as given.
        out(f, "\t.BLKB\t0%lXH\n\n", u32(field(p, mplf::heap_size)));
    }
}

}  // namespace

// Writes sys_ram.inc in order: the header with a blank line after the time, the size symbols, the
// library's text, then the stack and pool areas. commit() comes last.
void write_sys_ram() {
    // The library's text never is the file this run writes (a library entry
    // that is the current directory is passed over), so the output is not
    // appended to itself; it is read whole before anything is written.
    std::string library_text;
    bool own_output_passed_over = false;
    if (!find_template(output_name, target::library_variable, library_text, own_output_passed_over))
        emit_error(133, 1, 0, output_name);

    OutputFile f(output_name);
    write_asm_header(f, true);
    write_sizes(f);
    f.put(library_text);
    write_areas(f);
    f.commit();
}

}  // namespace ruz
