// sys_rom.inc, second half: the ROM tables from which the kernel builds its
// control blocks. Every table has one entry per object in ID order and is
// padded with fillers up to the kind's capacity, so that the kernel can index
// it by ID up to the number of control blocks it reserves.
#include <algorithm>
#include <cstdio>

#include "base/diag.h"
#include "generate/generators.h"
#include "model/figures.h"
#include "generate/output.h"
#include "generate/sys_rom.h"
#include "model/model.h"
#include "model/target.h"

namespace ruz {

namespace {

// The banner border written above and below every section title; it starts with ";", so the
// assembler reads it as a comment line.
constexpr const char* rule = "; +--------------------------------------+\n";

// Returned by reference, so each table loop walks the model's own list of the kind.
const std::vector<ObjectDef*>& list(Kind k) { return model.kind(k).list; }

// Entry names of C functions become assembler symbols in the model itself, so
// that the later generators write the same names.
const char* entry_name(Word ref) {
    // The model's word is decorated before its text is read, so the name returned here is already
    // the decorated one, and any later txt() of the same field gives that same name.
    decorate_entry_name(ref);
    return txt(ref);
}

// Writes the fillers that pad a kind's table up to its capacity.
template <class Filler>
void pad(Kind k, Filler filler) {
    // Fillers run from the object count up to the capacity. With a capacity of 5 and 3 objects,
    // the filler is written twice (for 3 and 4). When the count is at or above the capacity,
    // nothing is written.
    const Word cap = capacity(k), count = model.kind(k).count;
    for (Word i = count; i < cap; ++i) filler();
}

// Section openings of the object kinds: A has a ";" line before the rule.
void open_a(OutputFile& f, const char* title) { out(f, "\n;\n%s%s%s", rule, title, rule); }
// Same banner as open_a, without the leading ";" line.
void open_b(OutputFile& f, const char* title) { out(f, "\n%s%s%s", rule, title, rule); }

// One of the attribute tables guarded by ".IF __NUM_xxx".
template <class Entry>
void attribute_table(OutputFile& f, Kind k, const char* comment, const char* label, const char* condition,
                     Entry entry) {
    out(f, "%s", comment);
    out(f, "%s", label);
    // The whole table, fillers included, sits inside this .IF, which the matching .ENDIF below
    // closes. When the kind's __NUM_xxx symbol is 0, the assembler drops the table.
    out(f, "%s", condition);
    for (const ObjectDef* o : list(k)) entry(o);
    // One zero byte per filler, matching the one .BYTE that each entry writes.
    pad(k, [&f] { out(f, "\t.BYTE\t0\n"); });
    out(f, ".ENDIF\n");
}

void write_attributes(OutputFile& f) {
    // Every table written after this point, up to the end of write_object_tables, falls in this
    // ROM section.
    out(f, "\t\t.SECTION\t%s, %s, ALIGN\n;\n", target::rom_section.name, target::rom_section.attribute);
    out(f, "%s; |       Task Queue Data Area           |\n%s;\n", rule, rule);
    // The attribute bases are chained: each is the previous base plus the previous kind's count.
    // They follow the order in which the tables are written below, with two slots (send and
    // receive) for each kind of dataqueue. With __NUM_TSK 4 and __NUM_FLG 2, __flgATR_base is 4
    // and __semATR_base is 6.
    out(f, "__flgATR_base\t\t.EQU\t\t__NUM_TSK\n");
    out(f, "__semATR_base\t\t.EQU\t\t__flgATR_base+__NUM_FLG\n");
    out(f, "__dtqSendATR_base\t.EQU\t\t__semATR_base+__NUM_SEM\n");
    out(f, "__dtqRecvATR_base\t.EQU\t\t__dtqSendATR_base+__NUM_DTQ\n");
    out(f, "__mbxATR_base\t\t.EQU\t\t__dtqRecvATR_base+__NUM_DTQ\n");
    out(f, "__mpfATR_base\t\t.EQU\t\t__mbxATR_base+__NUM_MBX\n");
    out(f, "__vdtqSendATR_base\t.EQU\t\t__mpfATR_base+__NUM_MPF\n");
    out(f, "__vdtqRecvATR_base\t.EQU\t\t__vdtqSendATR_base+__NUM_VDTQ\n");

    out(f, "\n;---------- Task Attribute ----------------------\n");
    out(f, "\t\t.GLB\t\t__D_TCB_ATR\n");
    out(f, "__D_TCB_ATR:\n");
    for (const ObjectDef* t : list(Kind::task)) {
        // Only an initial_start of exactly 1 gives TA_ACT; any other value gives 0.
        if (field(t, taskf::initial_start) == 1) out(f, "\t.BYTE\t(TA_ACT)\n");
        else out(f, "\t.BYTE\t(0)\n");
    }
    pad(Kind::task, [&f] { out(f, "\t.BYTE\t0\n"); });

    attribute_table(f, Kind::flag, "\n;---------- Eventflag Attribute -----------------\n", "__D_FCB_ATR:\n",
                    ".IF\t__NUM_FLG\n", [&f](const ObjectDef* o) {
                        // Both branches leave the parenthesis open, and the line after them closes
                        // it, adding TA_CLR when clear_attribute is nonzero. With wait_multi 1,
                        // clear_attribute 1 and wait queue text Q, the entry is
                        // "(TA_WMUL+Q+TA_CLR)".
                        if (field(o, flagf::wait_multi) == 1)
                            out(f, "\t%s\t(TA_WMUL+%s", ".BYTE", txt(field(o, flagf::wait_queue)));
                        else
                            out(f, "\t%s\t(%s", ".BYTE", txt(field(o, flagf::wait_queue)));
                        out(f, "%s\n", field(o, flagf::clear_attribute) != 0 ? "+TA_CLR)" : ")");
                    });
    attribute_table(f, Kind::semaphore, "\n;---------- Semaphore Attribute -----------------\n", "__D_SCB_ATR:\n",
                    ".IF\t__NUM_SEM\n", [&f](const ObjectDef* o) {
                        // The wait queue field's text is written as it stands, as the expression
                        // of the byte.
                        out(f, "\t%s\t(%s)\n", ".BYTE", txt(field(o, semf::wait_queue)));
                    });
    attribute_table(f, Kind::dataqueue, "\n;---------- Dataqueue Attribute -----------------\n", "__D_DCB_ATR:\n",
                    ".IF\t__NUM_DTQ\n", [&f](const ObjectDef* o) {
                        out(f, "\t%s\t(%s)\n", ".BYTE", txt(field(o, dtqf::wait_queue)));
                    });
    // The receiving side of a dataqueue always queues in FIFO order.
    attribute_table(f, Kind::dataqueue, "\n;---------- Dataqueue Attribute(Dummy) ----------\n",
                    "__D_DCB_ATRDAM:\n", ".IF\t__NUM_DTQ\n",
                    [&f](const ObjectDef*) { out(f, "\t%s\t(%s)\n", ".BYTE", "TA_TFIFO"); });
    attribute_table(f, Kind::mailbox, "\n;---------- Mailbox Attribute -------------------\n", "__D_MCB_ATR:\n",
                    ".IF\t__NUM_MBX\n", [&f](const ObjectDef* o) {
                        // The wait queue and message queue texts are joined with "+" into one
                        // attribute byte.
                        out(f, "\t%s\t(%s+%s)\n", ".BYTE", txt(field(o, mbxf::wait_queue)),
                            txt(field(o, mbxf::message_queue)));
                    });
    attribute_table(f, Kind::memorypool, "\n;---------- Fixed Memorypool Attribute ----------\n", "__D_PCB_ATR:\n",
                    ".IF\t__NUM_MPF\n", [&f](const ObjectDef* o) {
                        out(f, "\t%s\t(%s)\n", ".BYTE", txt(field(o, mpff::wait_queue)));
                    });
    attribute_table(f, Kind::vdataqueue, "\n;---------- short Dataqueue Attribute -----------------\n",
                    "__D_VDCB_ATR:\n", ".IF\t__NUM_VDTQ\n", [&f](const ObjectDef* o) {
                        // Short dataqueues read their attributes through the same dtqf field
                        // indices as dataqueues.
                        out(f, "\t%s\t(%s)\n", ".BYTE", txt(field(o, dtqf::wait_queue)));
                    });
    // The receiving side of a short dataqueue always gets TA_TFIFO, in the same way as a
    // dataqueue's.
    attribute_table(f, Kind::vdataqueue, "\n;---------- short Dataqueue Attribute(Dummy) ----------\n",
                    "__D_VDCB_ATRDAM:\n", ".IF\t__NUM_VDTQ\n",
                    [&f](const ObjectDef*) { out(f, "\t%s\t(%s)\n", ".BYTE", "TA_TFIFO"); });
}

// 1-based position of a task in the task list (0 if it is not there).
long list_position(const ObjectDef* task) {
    const auto& tasks = list(Kind::task);
    auto it = std::find(tasks.begin(), tasks.end(), task);
    // Objects are compared by pointer. The result names the __STK_TASKn labels, so a list order
    // that differs from sys_ram.inc's would point at the wrong area.
    return it == tasks.end() ? 0 : static_cast<long>(it - tasks.begin()) + 1;
}

}  // namespace

void warn_without_start_task() {
    const auto& tasks = list(Kind::task);
    // none_of is true on an empty list, so a model with no tasks at all also gets warning 8.
    if (std::none_of(tasks.begin(), tasks.end(),
                     [](const ObjectDef* t) { return field(t, taskf::initial_start) == 1; }))
        emit_warning(8, 0);
}

namespace {

void write_tasks(OutputFile& f) {
    const auto& tasks = list(Kind::task);
    out(f, ";\n%s; |                 Task                 |\n%s;\n", rule, rule);

    out(f, ";\t[Entry address of tasks]\n");
    // This .GLB loop runs before the __D_TCB_ENT loop and calls entry_name, so the plain txt()
    // reads below see the already decorated names.
    for (const ObjectDef* t : tasks) out(f, "\t\t.GLB\t\t%s\n", entry_name(field(t, taskf::entry_address)));
    out(f, "__D_TCB_ENT:\n");
    for (const ObjectDef* t : tasks) out(f, "\t\t%s\t\t%s\n", ".LWORD", txt(field(t, taskf::entry_address)));
    pad(Kind::task, [&f] { out(f, "\t\t%s\t\t0\n", ".LWORD"); });

    out(f, ";\n;\t[Initial Priority of tasks]\n");
    out(f, "__D_TCB_PRI:\n");
    // The priority is written as a signed decimal byte.
    for (const ObjectDef* t : tasks) out(f, "\t\t.BYTE\t\t%ld\n", s32(field(t, taskf::priority)));
    pad(Kind::task, [&f] { out(f, "\t\t.BYTE\t\t0\n"); });

    // The stack grows downwards: a task starts at the top of its owner's
    // area. sys_ram.inc labels one area per task by list position, so the
    // label is the owner's position.
    out(f, ";\n;\t[Initial User SP]\n");
    out(f, "__D_TCB_SP:\n");
    // Stack numbers are handed out from 1, only to tasks that own their stack, in list order.
    Word next_stack = 1;
    for (ObjectDef* t : tasks) {
        ObjectDef* owner = stack_owner(t);
        if (owner == t) t->fields[taskf::stack_number] = next_stack++;
        // The label is the owner's list position, not its stack number, and the offset is the
        // owner's stack size in hex. For tasks A, B, C where B shares A's stack and A's size is
        // 256, A and B both get "__STK_TASK1+0100H", and C gets "__STK_TASK3+...". A is numbered 1
        // and C 2.
        out(f, "\t\t%s\t\t__STK_TASK%d+0%lXH\n", ".LWORD", static_cast<int>(list_position(owner)),
            u32(field(owner, taskf::stack_size)));
    }
    pad(Kind::task, [&f] { out(f, "\t\t%s\t\t0\n", ".LWORD"); });

    // Every owner has its number now; a sharing task takes its owner's.
    out(f, ";\n\n;\t[Number of Common Stack]\n");
    out(f, "__D_STK_ID:\n");
    for (ObjectDef* t : tasks) {
        // This second pass runs only after every owner was numbered above, so a sharing task finds
        // its owner's number even when the owner comes later in the list.
        const Word number = field(stack_owner(t), taskf::stack_number);
        t->fields[taskf::stack_number] = number;
        // The byte is the number minus 1, counting stacks from 0. In the A, B, C example, A and B
        // get 0 and C gets 1.
        out(f, "\t\t.BYTE\t\t%ld\n", s32(number - 1));
    }
    pad(Kind::task, [&f] { out(f, "\t\t.BYTE\t\t0\n"); });

    out(f, ";\n;\t[Task Context Register]\n");
    out(f, "__D_TCB_CTX:\n");
    for (const ObjectDef* t : tasks) {
        out(f, "\t\t.BYTE\t\t0%lXH\n", u32(field(t, taskf::context)));
        // Two bytes per task: the context value in hex, then the size that the target saves for
        // that context.
        out(f, "\t\t.BYTE\t\t%d\n", static_cast<int>(target::context_save_size(field(t, taskf::context))));
    }
    // Each filler writes two bytes, so that every slot keeps the two-byte stride of the entries
    // above.
    pad(Kind::task, [&f] {
        out(f, "\t\t.BYTE\t\t0\n");
        out(f, "\t\t.BYTE\t\t0\n");
    });

    out(f, "__D_TCB_REG_OFFSET:\n");
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        // Every task gets the same pair, 04H and 08H, whatever its fields are.
        out(f, "\t\t.BYTE\t\t0%XH\n", 4u);
        out(f, "\t\t.BYTE\t\t0%XH\n", 8u);
    }
    pad(Kind::task, [&f] {
        out(f, "\t\t.BYTE\t\t0\n");
        out(f, "\t\t.BYTE\t\t0\n");
    });

    out(f, "\n__D_TCB_EXF:\n");
    for (const ObjectDef* t : tasks) out(f, "\t\t%s\t\t0%lXH\n", ".LWORD", u32(field(t, taskf::exinf)));
    pad(Kind::task, [&f] { out(f, "\t\t.LWORD\t\t0\n"); });

    out(f, "\n");
    // Stack size symbols are declared and defined by 1-based list position, so __STKSZ_TASKn
    // matches the __STK_TASKn numbering above. These are symbols rather than table entries, so no
    // fillers follow them.
    for (std::size_t p = 1; p <= tasks.size(); ++p) out(f, "\t\t%s\t\t__STKSZ_TASK%d \n", ".GLB", static_cast<int>(p));
    out(f, "\n");
    int p = 0;
    for (ObjectDef* t : tasks)
        out(f, "__STKSZ_TASK%d \t .EQU 0%lXH \n", ++p, u32(task_stack_bytes(t)));

    // The check runs as the tables are written, so the warning comes with each generation of the
    // file.
    warn_without_start_task();
}

// Dataqueue sizes, their total and their places in one common buffer: 4
// bytes per entry for a dataqueue, 2 for a short dataqueue.
void write_queue_sizes(OutputFile& f, Kind k) {
    const bool is_short = k == Kind::vdataqueue;
    if (is_short) out(f, ";\n;\t[Short Dataqueue Size]\n__D_VDCB_cnt:\n");
    else out(f, ";\n;\t[Dataqueue Size]\n__D_DCB_cnt:\n");
    Word total = 0;
    for (const ObjectDef* q : list(k)) {
        // Each queue's buffer size is written as a hex word, with the same dtqf field for both
        // kinds.
        out(f, "\t\t.WORD\t\t0%lXH\n", u32(field(q, dtqf::buffer_size)));
        // The total is the sum of buffer_size values, a count of entries and not of bytes; it
        // becomes __DTQ_ALL_SIZ or __VDTQ_ALL_SIZ as it stands.
        total += field(q, dtqf::buffer_size);
    }
    pad(k, [&f] { out(f, "\t\t%s\t\t0\n", ".WORD"); });

    if (is_short) {
        out(f, ";\n;\t[Size of All short Dataqueue]\n");
        out(f, "\t.GLB\t__VDTQ_ALL_SIZ\n");
        out(f, "__VDTQ_ALL_SIZ\t.EQU\t\t%ld\n", s32(total));
        out(f, ";\n;\t[short Dataqueue base Address]\n__D_VDCB_BASE:\n");
    } else {
        out(f, ";\n;\t[Size of All Dataqueue]\n");
        out(f, "\t.GLB\t__DTQ_ALL_SIZ\n");
        out(f, "__DTQ_ALL_SIZ\t.EQU\t\t%ld\n", s32(total));
        out(f, ";\n;\t[Dataqueue base Address]\n__D_DCB_BASE:\n");
    }
    const Word entry_bytes = queue_entry_bytes(k);
    Word before = 0;
    bool first = true;
    for (const ObjectDef* q : list(k)) {
        // The offset is the entry size times the summed buffer sizes of the earlier queues. With
        // dataqueue sizes 3, 5 and 2 at 4 bytes per entry, the three base entries are
        // __DCB_buffer, __DCB_buffer+0CH and __DCB_buffer+020H.
        const unsigned long offset = u32(entry_bytes * before);
        if (is_short) {
            // The first queue takes the buffer label with no offset term.
            if (first) out(f, "\t\t%s\t\t__VDCB_buffer\n", ".LWORD");
            else out(f, "\t\t%s\t\t__VDCB_buffer+0%lXH\n", ".LWORD", offset);
        } else {
            if (first) out(f, "\t\t%s\t\t__DCB_buffer\n", ".LWORD");
            else out(f, "\t\t%s\t\t__DCB_buffer+0%lXH\n", ".LWORD", offset);
        }
        first = false;
        // Added only after the entry is written, so each queue's offset counts only the queues
        // before it.
        before += field(q, dtqf::buffer_size);
    }
    pad(k, [&f] { out(f, "\t\t%s\t\t0\n", ".LWORD"); });
}

void write_semaphores_to_mailboxes(OutputFile& f) {
    open_a(f, "; |              Semaphore               |\n");
    out(f, ";\n;\t[Semaphore Initial Count]\n");
    out(f, "__D_SCB_CNT:\n");
    // The initial count and the maximum count are written as signed decimal words, in two tables
    // of the same length.
    for (const ObjectDef* s : list(Kind::semaphore)) out(f, "\t\t.WORD\t\t%ld\n", s32(field(s, semf::initial_count)));
    pad(Kind::semaphore, [&f] { out(f, "\t\t.WORD\t\t0\n"); });
    out(f, "__D_SCB_MAX:\n");
    for (const ObjectDef* s : list(Kind::semaphore)) out(f, "\t\t%s\t\t%ld\n", ".WORD", s32(field(s, semf::max_count)));
    pad(Kind::semaphore, [&f] { out(f, "\t\t.WORD\t\t0\n"); });

    open_b(f, "; |              Eventflag               |\n");
    out(f, ";\n;\t[Eventflag Initial Pattern]\n");
    out(f, "__D_FCB_PTN:\n");
    for (const ObjectDef* g : list(Kind::flag))
        out(f, "\t\t%s\t\t0%04XH\n", ".WORD", static_cast<unsigned>(field(g, flagf::initial_pattern)));
    pad(Kind::flag, [&f] { out(f, "\t\t.WORD\t\t0\n"); });

    open_b(f, "; |                Dataqueue             |\n");
    write_queue_sizes(f, Kind::dataqueue);

    open_b(f, "; |          short Dataqueue             |\n");
    // Short dataqueues go through the same writer; is_short picks their labels and their
    // __VDCB_buffer base.
    write_queue_sizes(f, Kind::vdataqueue);

    open_a(f, "; |                Mailbox               |\n");
    out(f, ";\n;\t[Message priority]\n");
    out(f, "__D_MCB_PRI:\n");
    // The mailbox's max_pri is written as a signed decimal byte.
    for (const ObjectDef* m : list(Kind::mailbox)) out(f, "\t\t%s\t\t%ld\n", ".BYTE", s32(field(m, mbxf::max_pri)));
    pad(Kind::mailbox, [&f] { out(f, "\t\t.BYTE\t\t0\n"); });
}

void write_pools(OutputFile& f) {
    open_b(f, "; |             Fixed Memorypool         |\n");
    out(f, "\n;\t[ Number of Memory Block ]\n");
    out(f, "__D_PCB_CNT:\n");
    for (const ObjectDef* p : list(Kind::memorypool))
        out(f, "\t\t.WORD\t0%XH\n", static_cast<unsigned>(field(p, mpff::num_block)));
    pad(Kind::memorypool, [&f] { out(f, "\t\t.WORD\t0\n"); });
    out(f, "\n;\t[ Size of Memory Block ]\n");
    out(f, "__D_PCB_SIZE:\n");
    for (const ObjectDef* p : list(Kind::memorypool)) out(f, "\t\t.WORD\t%ld\n", s32(field(p, mpff::siz_block)));
    pad(Kind::memorypool, [&f] { out(f, "\t\t.WORD\t0\n"); });
    out(f, "\n;\t[ Memory Block Address ]\n");
    out(f, "__D_PCB_ADR:\n");
    // The block address is the symbol _FPOOL_ followed by the pool's name text.
    for (const ObjectDef* p : list(Kind::memorypool)) out(f, "\t\t%s\t_FPOOL_%s\n", ".LWORD", txt(field(p, mpff::name)));
    pad(Kind::memorypool, [&f] { out(f, "\t\t%s\t0\n", ".LWORD"); });

    open_b(f, "; |         Variable Memorypool          |\n");
    // __ADR_QX_HEAP is declared even when there are no variable memory pools.
    out(f, "\t.GLB\t__ADR_QX_HEAP\n");
    out(f, "\n;\t[ Memorypool Size ]\n");
    out(f, "__D_VCB_HEAPSIZE:\n");
    for (const ObjectDef* p : list(Kind::variable_memorypool))
        out(f, "\t\t%s\t\t0%lXH\n", ".LWORD", u32(field(p, mplf::heap_size)));
    pad(Kind::variable_memorypool, [&f] { out(f, "\t\t%s\t\t0\n", ".LWORD"); });
    out(f, "\n;\t[ Maximum Memory Size ]\n");
    out(f, "__D_VCB_MAXSIZE:\n");
    for (const ObjectDef* p : list(Kind::variable_memorypool))
        out(f, "\t\t%s\t\t0%lXH\n", ".WORD", u32(field(p, mplf::max_memsize)));
    pad(Kind::variable_memorypool, [&f] { out(f, "\t\t%s\t\t0\n", ".WORD"); });
    out(f, "\n;\t[ Memorypool Base Address ]\n");
    out(f, "__D_VCB_ADR:\n");
    for (const ObjectDef* p : list(Kind::variable_memorypool))
        out(f, "\t\t%s\t_VPOOL_%s\n", ".LWORD", txt(field(p, mplf::name)));
    pad(Kind::variable_memorypool, [&f] { out(f, "\t\t%s\t0\n", ".LWORD"); });
}

void write_handlers(OutputFile& f) {
    const auto& cyclic = list(Kind::cyclic_hand);
    open_a(f, "; |             Cyclic Handlar           |\n");
    out(f, ";\n;\t[Cyclic Handlar Entry Address]\n");
    // As with tasks, this .GLB loop decorates the entry names before the table below reads them
    // with txt().
    for (const ObjectDef* c : cyclic) out(f, "\t\t.GLB\t\t%s\n", entry_name(field(c, cyhf::entry_address)));
    out(f, "__D_CHCB_ENT:\n");
    for (const ObjectDef* c : cyclic) out(f, "\t\t%s\t\t%s\n", ".LWORD", txt(field(c, cyhf::entry_address)));
    pad(Kind::cyclic_hand, [&f] { out(f, "\t\t%s\t\t0\n", ".LWORD"); });
    out(f, ";\n;\t[Cyclic Interval Time]\n");
    out(f, "__D_CHCB_CNT:\n");
    for (const ObjectDef* c : cyclic) out(f, "\t\t.LWORD \t\t%ld\n", s32(field(c, cyhf::interval_counter)));
    pad(Kind::cyclic_hand, [&f] { out(f, "\t\t.LWORD\t\t0\n"); });
    out(f, ";\n;\t[Cyclic Handler Attribute]\n");
    out(f, "__D_CHCB_ATR:\n");
    for (const ObjectDef* c : cyclic)
        out(f, "\t\t%s\t\t( %s | %s )\n", ".BYTE", field(c, cyhf::start) == 1 ? "TA_STA" : "0",
            field(c, cyhf::phsatr) == 1 ? "TA_PHS" : "0");
    pad(Kind::cyclic_hand, [&f] { out(f, "\t\t.BYTE\t\t0\n"); });
    out(f, ";\n;\t[Cyclic Handler PHS]\n");
    out(f, "__D_CHCB_PHS:\n");
    for (const ObjectDef* c : cyclic) out(f, "\t\t%s\t\t%ld\n", ".LWORD", s32(field(c, cyhf::phs_counter)));
    pad(Kind::cyclic_hand, [&f] { out(f, "\t\t.LWORD\t\t0\n"); });
    out(f, ";\n;\t[Cyclic Handler Exinfo]\n");
    out(f, "__D_CHCB_EXF:\n");
    for (const ObjectDef* c : cyclic) out(f, "\t\t%s\t\t0%lXH\n", ".LWORD", u32(field(c, cyhf::exinf)));
    pad(Kind::cyclic_hand, [&f] { out(f, "\t\t.LWORD\t\t0\n"); });

    const auto& alarm = list(Kind::alarm_hand);
    open_a(f, "; |              Alarm Handlar           |\n");
    out(f, ";\n;\t[Alarm Handler Entry Address]\n");
    // Alarm handler names are decorated by this .GLB loop before __D_AHCB_ENT reads them.
    for (const ObjectDef* a : alarm) out(f, "\t\t.GLB\t\t%s\n", entry_name(field(a, alhf::entry_address)));
    out(f, "__D_AHCB_ENT:\n");
    for (const ObjectDef* a : alarm) out(f, "\t\t%s\t\t%s\n", ".LWORD", txt(field(a, alhf::entry_address)));
    pad(Kind::alarm_hand, [&f] { out(f, "\t\t%s\t\t0\n", ".LWORD"); });
    out(f, ";\n;\t[Alarm Handler Exinfo]\n");
    out(f, "__D_AHCB_EXF:\n");
    for (const ObjectDef* a : alarm) out(f, "\t\t%s\t\t0%lXH\n", ".LWORD", u32(field(a, alhf::exinf)));
    pad(Kind::alarm_hand, [&f] { out(f, "\t\t%s\t\t0\n", ".LWORD"); });
}

}  // namespace

void write_object_tables(OutputFile& f) {
    // write_attributes goes first because it opens the ROM section that all the later tables go
    // into.
    write_attributes(f);
    write_tasks(f);
    write_semaphores_to_mailboxes(f);
    write_pools(f);
    write_handlers(f);
    // Closes the include after the handler tables.
    out(f, "\t\t.PAGE\n;\n");
    out(f, "\n; End of sys_rom.inc\n");
    out(f, "\t\t.LIST\tON\n");
}

}  // namespace ruz
