// sys_rom.inc, first half: the kernel's version, the global declarations,
// object counts, tick parameters, queue bases, the system timer, the initial
// time, the system IPL, the service-call vectors and the stack totals. All of
// it defines symbols; the tables that reserve ROM follow in sys_rom_tables.cpp.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/diag.h"
#include "base/files.h"
#include "base/run_options.h"
#include "generate/generators.h"
#include "generate/output.h"
#include "generate/sys_rom.h"
#include "model/kinds.h"
#include "model/model.h"
#include "model/target.h"

namespace ruz {

namespace {

constexpr const char* output_name = "sys_rom.inc";
constexpr const char* stars = ";*****************************************************************************\n";
constexpr const char* rule = "; +--------------------------------------+\n";
constexpr const char* version_rule = "; +------------------------------------+\n";

// ";\n" + rule, title, rule + ";\n"
void box(OutputFile& f, const char* title) {
    out(f, ";\n%s%s%s;\n", rule, title, rule);
}

void write_head(OutputFile& f) {
    // The listing directive comes first, ahead of the star banner.
    out(f, "\t.LIST\tOFF\n");
    out(f, "%s", stars);
    out(f, ";\t%s\n", notice_line_1);
    out(f, ";\t%s\n", notice_line_2);
    out(f, ";\n");
    out(f, ";\tQX%s System ROM data.\n;\n", product_number);
    // The header block sits between the two star lines, without the blank line after the time.
    write_asm_header(f, false);
    out(f, "%s\n", stars);
}

void write_version(OutputFile& f) {
    // The first line, as far as 255 characters of it.
    const std::string text = read_version_file();
    if (text.empty()) return;  // an empty file has no block
    const std::size_t end = text.find('\n');
    // The 255-character limit counts the line end, so a longer first line is cut and loses its
    // newline.
    const std::string line = text.substr(0, std::min(end == std::string::npos ? text.size() : end + 1, std::size_t{255}));
    // Digits and comment come from the text after the first ">"; a line
    // without one lends its whole text to both.
    const char* mark = std::strchr(line.c_str(), '>');
    const char* comment = mark ? mark + 1 : line.c_str();
    std::string digits;
    // Only the digits after the mark are kept; dots and letters are dropped. For example, "QX950
    // >V1.02 Release" gives the digits "102" and the comment "V1.02 Release".
    for (const char* p = comment; *p; ++p)
        if (std::isdigit(static_cast<unsigned char>(*p))) digits += *p;
    // Without a ">" the symbol still needs a value the assembler accepts.
    if (!mark && digits.empty()) digits.push_back('0');
    out(f, "%s", version_rule);
    out(f, ";\t%s Version Number\n", "QX950");
    out(f, "%s", version_rule);
    out(f, "\t.GLB\t%s\n", target::symbol::qx_version);
    // The trailing H makes the digits a hex literal, so "102" becomes 102H. The text after the
    // mark follows as an assembler comment.
    out(f, "%s\t.EQU\t%sH\t;%s\n", target::symbol::qx_version, digits.c_str(), comment);
}

// Declares global the symbols this file and the object tables define. Names that vary by target
// come from target::symbol and are printed through %s.
void write_declarations(OutputFile& f) {
    namespace sym = target::symbol;
    static constexpr const char* counts[] = {
        "\t.GLB\t__NUM_PRI, __NUM_TSK, __NUM_STK, __COM_STK, __NUM_FLG\n",
        "\t.GLB\t__NUM_FLGB, __NUM_SEM, __NUM_SEMB, __NUM_DTQ, __NUM_DTQB\n",
        "\t.GLB\t__NUM_VDTQ, __NUM_VDTQB\n",
        "\t.GLB\t__NUM_MBX, __NUM_MBXB, __NUM_MAX_MBX_PRI, __NUM_MPF, __NUM_MPFB\n",
        "\t.GLB\t__NUM_MPL, __NUM_MPLB, __NUM_CYH, __NUM_ALH\n",
    };
    static constexpr const char* tick_and_queues[] = {
        "\t.GLB\t__TIC_DENO, __TIC_NUME, __UNIT_TIME\n",
        "\t.GLB\t__flgQ_base, __semQ_base, __dtqSendQ_base\n",
        "\t.GLB\t__dtqRecvQ_base, __mbxQ_base, __mpfQ_base\n",
        "\t.GLB\t__vdtqRecvQ_base, __vdtqSendQ_base\n",
        "\t.GLB\t__QX_MPUCLOCK, __QX_UNITTIME\n",
    };
    static constexpr const char* tables[] = {
        "\t.GLB\t__D_Sys_TIME_H, __D_Sys_TIME_M, __D_Sys_TIME_L\n",
        "\t.GLB\t__Sys_Sp, __SYS_IPL, __SYS_STACK_SIZ, __TASK_STACK_SIZ\n",
        "\t.GLB\t__flgATR_base, __semATR_base, __dtqSendATR_base\n",
        "\t.GLB\t__dtqRecvATR_base, __mbxATR_base, __mpfATR_base\n",
        "\t.GLB\t__vdtqRecvATR_base, __vdtqSendATR_base\n",
        "\t.GLB\t__D_TCB_ATR, __D_FCB_ATR, __D_SCB_ATR, __D_DCB_ATR\n",
        "\t.GLB\t__D_DCB_ATRDAM, __D_MCB_ATR, __D_PCB_ATR\n",
        "\t.GLB\t__D_VDCB_ATRDAM, __D_VDCB_ATR\n",
        "\t.GLB\t__D_TCB_ENT, __D_TCB_PRI, __D_TCB_SP, __D_STK_ID\n",
        "\t.GLB\t__D_TCB_CTX, __D_TCB_REG_OFFSET, __D_TCB_EXF\n",
        "\t.GLB\t__D_SCB_CNT, __D_SCB_MAX, __D_FCB_PTN\n",
        "\t.GLB\t__D_DCB_cnt, __DTQ_ALL_SIZ, __D_DCB_BASE\n",
        "\t.GLB\t__D_VDCB_cnt, __VDTQ_ALL_SIZ, __D_VDCB_BASE\n",
        "\t.GLB\t__D_MCB_PRI, __D_PCB_CNT, __D_PCB_SIZE, __D_PCB_ADR\n",
        "\t.GLB\t__D_VCB_HEAPSIZE, __D_VCB_MAXSIZE, __D_VCB_ADR\n",
        "\t.GLB\t__D_CHCB_ENT, __D_CHCB_CNT, __D_CHCB_ATR, __D_CHCB_PHS, __D_CHCB_EXF\n",
        "\t.GLB\t__D_AHCB_ENT, __D_AHCB_EXF\n\n",
    };
    for (const char* l : counts) out(f, "%s", l);
    out(f, "\t.GLB\t__QX_HEAPSIZE, %s\n\n", sym::mem_maxsize);
    for (const char* l : tick_and_queues) out(f, "%s", l);
    out(f, "\t.GLB\t%s, %s, %s, %s\n", sym::stmr_mod_reg, sym::stmr_ctr_reg, sym::stmr_int_reg, sym::stmr_start);
    out(f, "\t.GLB\t%s, %s, %s, %s\n", sym::stmr_bit, sym::stmr_int_IPL, sym::stmr_mod_val, sym::stmr_cnt);
    for (const char* l : tables) out(f, "%s", l);
}

// Returns the highest max_pri over all mailboxes, or 0 when there are none.
Word largest_mailbox_pri() {
    Word largest = 0;
    for (const ObjectDef* m : model.kind(Kind::mailbox).list)
        if (field(m, mbxf::max_pri) > largest) largest = field(m, mbxf::max_pri);
    return largest;
}

void write_counts(OutputFile& f) {
    box(f, "; |       Define Number of Objects       |\n");
    const Word message_pri = model.system.values[sysf::message_pri];
    const Word mbx_pri = largest_mailbox_pri();
    const Word flg = capacity(Kind::flag), sem = capacity(Kind::semaphore), dtq = capacity(Kind::dataqueue),
               vdtq = capacity(Kind::vdataqueue), mbx = capacity(Kind::mailbox),
               mpf = capacity(Kind::memorypool), mpl = capacity(Kind::variable_memorypool);
    // The counts use capacity(), except the two stack counts, which count_stacks stored just
    // before.
    out(f, "__NUM_PRI\t.EQU\t\t%ld\n", s32(model.system.values[sysf::priority]));
    out(f, "__NUM_TSK\t.EQU\t\t%ld\n", s32(capacity(Kind::task)));
    out(f, "__NUM_STK\t.EQU\t\t%ld\n", s32(model.num_stk));
    out(f, "__COM_STK\t.EQU\t\t%ld\n", s32(model.com_stk));
    out(f, "__NUM_FLG\t.EQU\t\t%ld\n", s32(flg));
    // Each count is followed by the size of its bitmap, from bitmap_bytes of the same capacity.
    out(f, "__NUM_FLGB\t.EQU\t\t%ld\n", s32(bitmap_bytes(flg)));
    out(f, "__NUM_SEM\t.EQU\t\t%ld\n", s32(sem));
    out(f, "__NUM_SEMB\t.EQU\t\t%ld\n", s32(bitmap_bytes(sem)));
    out(f, "__NUM_DTQ\t.EQU\t\t%ld\n", s32(dtq));
    out(f, "__NUM_DTQB\t.EQU\t\t%ld\n", s32(bitmap_bytes(dtq)));
    out(f, "__NUM_VDTQ\t.EQU\t\t%ld\n", s32(vdtq));
    out(f, "__NUM_VDTQB\t.EQU\t\t%ld\n", s32(bitmap_bytes(vdtq)));
    out(f, "__NUM_MBX\t.EQU\t\t%ld\n", s32(mbx));
    out(f, "__NUM_MBXB\t.EQU\t\t%ld\n", s32(bitmap_bytes(mbx)));
    // Takes the larger of the biggest mailbox priority and the system message priority. For
    // example, mailboxes at 3 and 5 with message priority 4 give 5.
    out(f, "__NUM_MAX_MBX_PRI\t.EQU\t\t%ld\n", s32(mbx_pri > message_pri ? mbx_pri : message_pri));
    out(f, "__NUM_MPF\t.EQU\t\t%ld\n", s32(mpf));
    out(f, "__NUM_MPFB\t.EQU\t\t%ld\n", s32(bitmap_bytes(mpf)));
    out(f, "__NUM_MPL\t.EQU\t\t%ld\n", s32(mpl));
    out(f, "__NUM_MPLB\t.EQU\t\t%ld\n", s32(bitmap_bytes(mpl)));
    out(f, "__NUM_CYH\t.EQU\t\t%ld\n", s32(capacity(Kind::cyclic_hand)));
    out(f, "__NUM_ALH\t.EQU\t\t%ld\n", s32(capacity(Kind::alarm_hand)));
}

// Declares each defined object's name global, kind by kind in the order of kinds, and objects in
// list order.
void write_id_names(OutputFile& f) {
    box(f, "; |         Define Number of ID          |\n");
    static constexpr Kind kinds[] = {
        Kind::task, Kind::flag, Kind::semaphore, Kind::dataqueue, Kind::vdataqueue,
        Kind::mailbox, Kind::memorypool, Kind::variable_memorypool, Kind::cyclic_hand, Kind::alarm_hand,
    };
    for (Kind k : kinds)
        for (const ObjectDef* o : model.kind(k).list) out(f, "\t.GLB\t%s\n", txt(field(o, kind_info(k).name_field)));
}

void write_tick(OutputFile& f) {
    const auto& sys = model.system.values;
    out(f, "%s; |       Define Timetick Parameters     |\n%s", rule, rule);
    out(f, "\t.GLB\t__TIC_DENO,__TIC_NUME\n");
    // The tick values are printed through int, as signed decimal.
    out(f, "__TIC_DENO\t\t.EQU\t%d\n", static_cast<int>(sys[sysf::tic_deno]));
    out(f, "__TIC_NUME\t\t.EQU\t%d\n", static_cast<int>(sys[sysf::tic_nume]));
    box(f, "; |          Define Unit Time            |\n");
    out(f, "\t.GLB\t__UNIT_TIME\n");
    // __UNIT_TIME is defined as the symbol __TIC_NUME, not its value, so the two stay equal.
    out(f, "__UNIT_TIME\t.EQU\t%s\n", "__TIC_NUME");
}

void write_module_info(OutputFile& f) {
    box(f, "; |         Module Infomations           |\n");
    out(f, "\t.GLB\t%s\n", target::symbol::use_system_time);
    out(f, "\t.GLB\t%s\n", target::symbol::use_timer);
    out(f, "\t.GLB\t__QX_TIMEOUT\n");
    out(f, "\t.GLB\t__QX_TASK_PAUSE\n");
    out(f, ";\n");
    // Kept by the assembler only when the symbol test is set.
    out(f, ".if\t%s\n", target::symbol::test);
    out(f, "\t.GLB\t__D_NUM_TSK, __D_NUM_PRI, __D_NUM_FLG, __D_NUM_SEM\n");
    out(f, "\t.GLB\t__D_NUM_MBX, __D_NUM_MPL, __D_NUM_CYH, __D_NUM_ALH\n");
    out(f, "\t.GLB\t__D_NUM_DTQ, __D_NUM_MPF\n");
    out(f, "\t.GLB\t__D_NUM_VDTQ\n\n");
    // The one-byte copies of the counts go into the target's ROM section and refer to the __NUM_
    // symbols from write_counts.
    out(f, "\t.section\t%s, %s\n", target::rom_section.name, target::rom_section.attribute);
    out(f, "__D_NUM_PRI:\t.BYTE\t__NUM_PRI\n");
    out(f, "__D_NUM_TSK:\t.BYTE\t__NUM_TSK\n");
    out(f, "__D_NUM_FLG:\t.BYTE\t__NUM_FLG\n");
    out(f, "__D_NUM_SEM:\t.BYTE\t__NUM_SEM\n");
    out(f, "__D_NUM_MBX:\t.BYTE\t__NUM_MBX\n");
    out(f, "__D_NUM_MPL:\t.BYTE\t__NUM_MPL\n");
    out(f, "__D_NUM_CYH:\t.BYTE\t__NUM_CYH\n");
    out(f, "__D_NUM_ALH:\t.BYTE\t__NUM_ALH\n");
    out(f, "__D_NUM_DTQ:\t.BYTE\t__NUM_DTQ\n");
    out(f, "__D_NUM_VDTQ:\t.BYTE\t__NUM_VDTQ\n");
    out(f, "__D_NUM_MPF:\t.BYTE\t__NUM_MPF\n\n");
    out(f, ".endif\n");
}

// Each base is the previous base plus the count before it. With __NUM_PRI 8, __NUM_FLG 2,
// __NUM_SEM 1 and __NUM_DTQ 1, flags start at 8, semaphores at 10, dataqueue senders at 11 and
// receivers at 12. Both dataqueue kinds take two runs, matching the two bytes queue_head_bytes
// gives them in the task queue area.
void write_queue_bases(OutputFile& f) {
    box(f, "; |     Output Data About Que Access     |\n");
    out(f, "__flgQ_base\t\t.EQU\t__NUM_PRI\n");
    out(f, "__semQ_base\t\t.EQU\t__flgQ_base+__NUM_FLG\n");
    out(f, "__dtqSendQ_base\t.EQU\t__semQ_base+__NUM_SEM\n");
    out(f, "__dtqRecvQ_base\t.EQU\t__dtqSendQ_base+__NUM_DTQ\n");
    out(f, "__mbxQ_base\t\t.EQU\t__dtqRecvQ_base+__NUM_DTQ\n");
    out(f, "__mpfQ_base\t\t.EQU\t__mbxQ_base+__NUM_MBX\n");
    out(f, "__vdtqSendQ_base\t\t.EQU\t__mpfQ_base+__NUM_MPF\n");
    out(f, "__vdtqRecvQ_base\t\t.EQU\t__vdtqSendQ_base+__NUM_VDTQ\n\n");
    out(f, "\t.GLB\t__dtqSendQ_base, __dtqRecvQ_base, __mpfQ_base\n");
    out(f, "\t.GLB\t__vdtqSendQ_base, __vdtqRecvQ_base\n");
    out(f, "\t.GLB\t__flgQ_base, __semQ_base, __mbxQ_base\n");
    out(f, "\t.GLB\t__NUM_PRI, __NUM_TSK, __NUM_FLG, __NUM_FLGB\n");
    out(f, "\t.GLB\t__NUM_SEM, __NUM_MBX, __NUM_CYH, __NUM_ALH\n");
    out(f, "\t.GLB\t__NUM_DTQ\n");
    out(f, "\t.GLB\t__NUM_VDTQ\n\n");
}

void write_reload_count(OutputFile& f) {
    const ReloadCount r = system_reload_count();
    // An inexact reload count raises a warning, but the values are still written.
    if (r.inexact) emit_warning(13, 0);
    // Divisor 1 selects mode value 00H, 8 selects 40H, and any other divisor 80H.
    out(f, "%s\t.EQU\t\t%s\n", target::symbol::stmr_mod_val, r.divisor == 1 ? "00H" : r.divisor == 8 ? "40H" : "80H");
    out(f, "; Unit_time is treated as %lu us.\n;\n", u32(r.unit_time));
    // The reload count is printed in decimal.
    out(f, "%s\t\t.EQU\t\t%lu\n;\n", target::symbol::stmr_cnt, u32(r.reload()));
}

// Writes the clock, unit-time and IPL symbols. Unless the timer is timer_other, it then writes the
// timer's register addresses, mode value and reload count.
void write_system_timer(OutputFile& f) {
    const auto& clk = model.clock.values;
    const Word timer = clk[clkf::timer];
    out(f, "%s; |         Define System Timer          |\n%s;\n", rule, rule);
    // Without a timer, __QX_TIMER_IPL is neither declared nor defined.
    if (timer == target::timer_notimer) out(f, "\t.GLB\t__QX_MPUCLOCK, __QX_UNITTIME\n");
    else out(f, "\t.GLB\t__QX_MPUCLOCK, __QX_UNITTIME, __QX_TIMER_IPL\n");
    out(f, "__QX_MPUCLOCK\t.EQU\t\t%lu ; Hz\n", u32(clk[clkf::mpu_clock]));
    // The unit time stays the expression (__TIC_NUME*1000), which the assembler evaluates.
    out(f, "__QX_UNITTIME\t.EQU\t\t%s ; us\n", "(__TIC_NUME*1000)");
    if (timer != target::timer_notimer) out(f, "__QX_TIMER_IPL\t.EQU\t\t%lu ; \n", u32(clk[clkf::IPL]));
    out(f, "\n");
    if (timer == target::timer_other) return;  // the application drives the tick itself
    const target::Timer& reg = target::timer_of(timer);
    // Register addresses come from the timer's description in target. The start register and bit
    // are printed in lowercase hex, the others in uppercase.
    out(f, "%s\t.EQU\t\t0%lXH\n", target::symbol::stmr_mod_reg, u32(reg.mode_register));
    out(f, "%s\t.EQU\t\t0%lXH\n", target::symbol::stmr_ctr_reg, u32(reg.counter_register));
    out(f, "%s\t.EQU\t\t0%lXH\n", target::symbol::stmr_int_reg, u32(reg.interrupt_register));
    out(f, "%s\t\t.EQU\t\t0%lxH\n", target::symbol::stmr_start, u32(target::timer_start_register(timer)));
    out(f, "%s\t\t.EQU\t\t0%lxH\n", target::symbol::stmr_bit, u32(target::timer_start_bit(timer)));
    out(f, "%s\t.EQU\t\t0%lXH\n", target::symbol::stmr_int_IPL, u32(clk[clkf::IPL]));
    write_reload_count(f);
}

void write_system(OutputFile& f) {
    const auto& sys = model.system.values;
    out(f, "%s; |     Initial count of System clock    |\n%s;\n", rule, rule);
    // The initial system time is written as three hex parts: high, middle and low.
    out(f, "__D_Sys_TIME_H\t.EQU\t\t0%XH\n", static_cast<unsigned>(model.initial_time[0]));
    out(f, "__D_Sys_TIME_M\t.EQU\t\t0%XH\n", static_cast<unsigned>(model.initial_time[1]));
    out(f, "__D_Sys_TIME_L\t.EQU\t\t0%XH\n;\n", static_cast<unsigned>(model.initial_time[2]));

    out(f, "%s; |              System IPL              |\n%s;\n", rule, rule);
    // The IPL is followed by a 0 digit inside a hex literal, so IPL 4 prints as 040H.
    out(f, "__SYS_IPL\t.EQU\t\t0%ld0H\n;\n", s32(sys[sysf::system_IPL]));

    out(f, "%s; |       Define INT vector number       |\n%s", rule, rule);
    out(f, ";\n");
    out(f, "\t.GLB  __QX_CALL_VECTOR55,__QX_CALL_VECTOR58\n");
    out(f, "\t.GLB  __QX_CALL_VECTOR59,__QX_CALL_VECTOR60\n");
    out(f, "\t.GLB  __QX_CALL_VECTOR61,__QX_CALL_VECTOR62\n");
    out(f, "\t.GLB  __QX_CALL_VECTOR63\n");
    out(f, "\n");
    // Each vector number comes from target::service_vector for its field and is printed in
    // decimal.
    const auto vector = [](int field) { return static_cast<int>(target::service_vector(field)); };
    out(f, "__QX_CALL_VECTOR55\t.EQU\t%d\n", vector(chgf::call_vector_55));
    out(f, "__QX_CALL_VECTOR58\t.EQU\t%d\n", vector(chgf::call_vector_58));
    out(f, "__QX_CALL_VECTOR59\t.EQU\t%d\n", vector(chgf::call_vector_59));
    out(f, "__QX_CALL_VECTOR60\t.EQU\t%d\n", vector(chgf::call_vector_60));
    out(f, "__QX_CALL_VECTOR61\t.EQU\t%d\n", vector(chgf::call_vector_61));
    out(f, "__QX_CALL_VECTOR62\t.EQU\t%d\n", vector(chgf::call_vector_62));
    out(f, "__QX_CALL_VECTOR63\t.EQU\t%d\n", vector(chgf::call_vector_63));
    out(f, ";\n");

    Word task_total = 0;
    // Every task's stack size is summed and printed as hex; for example, 0x100 and 0x80 give
    // 0180H.
    for (const ObjectDef* t : model.kind(Kind::task).list) task_total += field(t, taskf::stack_size);
    out(f, "%s; |          Total Stack size            |\n%s;\n", rule, rule);
    out(f, "__SYS_STACK_SIZ\t\t.EQU\t\t0%lxH\n", u32(sys[sysf::stack_size]));
    out(f, "__TASK_STACK_SIZ\t.EQU\t\t0%lXH\n;\n;\n", u32(task_total));
}

// __NUM_STK: tasks that own a stack; __COM_STK: owned stacks that some task
// names as the stack it shares.
void count_stacks() {
    const auto& tasks = model.kind(Kind::task).list;
    Word owners = 0, shared = 0;
    for (const ObjectDef* t : tasks) {
        // A task with stack size 0 owns no stack and is not counted.
        if (field(t, taskf::stack_size) == 0) continue;
        ++owners;
        // An owner counts as shared at most once, however many tasks name it. For example, A with
        // 100H, B with 0 naming A, and C with 80H give owners 2 and shared 1.
        for (const ObjectDef* other : tasks)
            if (other->stack_partner == t) {
                ++shared;
                break;
            }
    }
    // The counts are stored in the model for write_counts and for the management area sizes in
    // sys_ram.cpp.
    model.num_stk = owners;
    model.com_stk = shared;
}

}  // namespace

// Writes sys_rom.inc from top to bottom; the object tables close the file before commit().
void write_sys_rom() {
    OutputFile f(output_name);
    write_head(f);
    write_version(f);
    // count_stacks must run before write_counts, which prints __NUM_STK and __COM_STK.
    count_stacks();
    write_declarations(f);
    write_counts(f);
    write_id_names(f);
    write_tick(f);
    write_module_info(f);
    write_queue_bases(f);
    write_system_timer(f);
    write_system(f);
    write_object_tables(f);
    f.commit();
}

}  // namespace ruz
