// vector.tpl: the variable vector table (vectors 0 to 63, with the kernel's
// service-call entries) and the fixed vector table (vectors 247 to 255).
#include "base/diag.h"
#include "model/figures.h"
#include "generate/generators.h"
#include "generate/output.h"
#include "model/model.h"
#include "model/target.h"

namespace ruz {

namespace {

using target::dummy_handler;
using target::fixed_vectors;
using target::initial_handler;
using target::task_pause_vector;
using target::timer_handler;
using target::variable_vectors;

// Used by both tables: one .LWORD of the owner's symbol, with the vector number as an assembler
// comment.
constexpr const char* table_line = "\t\t.LWORD\t%s\t;vector%d\n";

// Matches a vector by the text of its entry address.
bool is(const VectorDef& v, const char* name) { return text_is(v.entry_address, name); }

// Task pause is on only when the system value is exactly 1.
bool task_pause() { return model.system.values[sysf::task_pause] == 1; }

void write_variable_declarations(OutputFile& f) {
    for (Word n = variable_vectors.first; n <= variable_vectors.last; ++n) {
        VectorDef& v = model.vectors[n];
        if (v.os_int == 1) {
            out(f, "\t.GLB\t__INTOS_%d\t;%s\n", static_cast<int>(n), txt(v.entry_address));
            out(f, "__INTOS_%d\t.EQU\t1\n", static_cast<int>(n));
        }
        // The timer handler and the dummy handler are left out of the .GLB here;
        // write_kernel_declarations declares them.
        if (is(v, timer_handler)) {
            // The timer's vector gets its symbol here unless os_int gave it
            // one already: an assembler takes each symbol once.
            if (v.os_int != 1) {
                out(f, "\t.GLB\t__INTOS_%d\t;%s\n", static_cast<int>(n), timer_handler);
                out(f, "__INTOS_%d\t.EQU\t1\n", static_cast<int>(n));
            }
        } else if (!is(v, dummy_handler)) {
            // The name is decorated in the model before its .GLB is written.
            decorate_entry_name(v.entry_address);
            out(f, "\t\t.GLB\t%s\n", txt(v.entry_address));
        }
    }
}

void write_fixed_declarations(OutputFile& f) {
    for (Word n = fixed_vectors.first; n <= fixed_vectors.last; ++n) {
        VectorDef& v = model.vectors[n];
        const int number = static_cast<int>(n);
        // A vector is the pause vector only when task pause is on and its number is
        // task_pause_vector.
        const bool pause_vector = n == task_pause_vector && task_pause();
        // The task pause lines below define the address-match vector's symbol.
        if (v.os_int == 1 && !pause_vector) {
            out(f, "\t.GLB\t__INTOS_%d\n", number);
            out(f, "__INTOS_%d\t.EQU\t1\n", number);
        }
        if (pause_vector) {
            out(f, "\t\t.GLB\t__qx_match_adr\n");
            out(f, "\t.GLB\t__INTOS_%d ;__qx_match_adr\n", number);
            out(f, "__INTOS_%d\t.EQU\t1\n", number);
        } else if (!is(v, dummy_handler) && !is(v, initial_handler)) {
            decorate_entry_name(v.entry_address);
            out(f, "\t\t.GLB\t%s\n", txt(v.entry_address));
        }
    }
}

void write_kernel_declarations(OutputFile& f) {
    out(f, "\t\t.GLB\t__SYSCALL0\n");
    out(f, "\t\t.GLB\t__SYSCALL1\n");
    out(f, "\t\t.GLB\t__SYSCALL92\n");
    out(f, "\t\t.GLB\t%s\n", dummy_handler);
    out(f, "\t\t.GLB\t%s\n", timer_handler);
    out(f, "\t\t.GLB\t%s\n", initial_handler);
    out(f, "\t\t.GLB\t__sys_ret_int\n");
    out(f, "\t\t.GLB\t__sys_dis_dsp\n");
    out(f, "\t\t.GLB\t__sys_loc_cpu\n");
    out(f, "\t\t.GLB\t__sys_ext_tsk\n\n");
}

void write_variable_table(OutputFile& f) {
    for (Word n = variable_vectors.first; n <= variable_vectors.last; ++n)
        out(f, table_line, vector_owner(n).symbol, static_cast<int>(n));
}

void write_fixed_table(OutputFile& f) {
    // The end is the smaller of vector_count and the vector array's size, so the loop never reads
    // past the array. With both at 256, vectors 247 to 255 are written.
    Word end = model.vector_count < model.vectors.size() ? model.vector_count : model.vectors.size();
    for (Word n = fixed_vectors.first; n < end; ++n) out(f, table_line, vector_owner(n).symbol, static_cast<int>(n));
}

}  // namespace

void write_vector_tpl() {
    OutputFile f("vector.tpl");

    const VectorDef& match = model.vectors[task_pause_vector];
    // With task pause on, the address-match vector must keep the dummy handler, because the pause
    // lines take it over. Error 183 points at that vector's entry_address line.
    if (task_pause() && !is(match, dummy_handler)) emit_error(183, 1, match.lines[vecf::entry_address]);

    out(f, "; +-------------------------------------------------------------+\n");
    out(f, "; |\t\t\tqx950 vector table\t\t\t|\n");
    out(f, "; +-------------------------------------------------------------+\n\n");
    write_asm_header(f, true);
    out(f, "\t\t.SECTION\t%s\n;\n", target::vector_section.name);
    write_variable_declarations(f);
    write_fixed_declarations(f);
    write_kernel_declarations(f);
    write_variable_table(f);
    out(f, "\n\n\t\t.SECTION\t%s\n\n", target::fixed_vector_section.name);
    write_fixed_table(f);
    out(f, "\n\t\t.END\n\n");
    // Called once the whole text has been written, after the closing .END.
    f.commit();
}

}  // namespace ruz
