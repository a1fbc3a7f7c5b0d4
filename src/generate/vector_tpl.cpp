// vector.tpl: the variable vector table (vectors 0 to 63, with the kernel's
// service-call entries) and the fixed vector table (vectors 247 to 255).
#include <cstring>

#include "driver/diag.h"
#include "generate/generators.h"
#include "generate/output.h"
#include "model/model.h"

namespace ruz {

namespace {

constexpr const char* dummy_handler = "__SYS_DMY_INH";
constexpr const char* timer_handler = "__SYS_STMR_INH";
constexpr const char* initial_handler = "__SYS_INITIAL";

constexpr Word address_match_vector = 250;
constexpr Word first_fixed_vector = 247;

// The kernel's service-call entries in priority order: when two of them
// name the same vector, the earlier row takes it.
struct ServiceEntry {
    int field;
    Word fallback;
    const char* table_line;
};
constexpr ServiceEntry service_entries[] = {
    {chgf::call_vector_63, 63, "\t\t.LWORD\t__SYSCALL0\t;vector%d\n"},
    {chgf::call_vector_62, 62, "\t\t.LWORD\t__SYSCALL1\t;vector%d\n"},
    {chgf::call_vector_55, 55, "\t\t.LWORD\t__SYSCALL92\t;vector%d\n"},
    {chgf::call_vector_58, 58, "\t\t.LWORD\t__sys_ext_tsk\t;vector%d\n"},
    {chgf::call_vector_61, 61, "\t\t.LWORD\t__sys_ret_int\t;vector%d\n"},
    {chgf::call_vector_60, 60, "\t\t.LWORD\t__sys_dis_dsp\t;vector%d\n"},
    {chgf::call_vector_59, 59, "\t\t.LWORD\t__sys_loc_cpu\t;vector%d\n"},
};

Word service_vector(const ServiceEntry& e) {
    Word v = model.chgvec.values[e.field];
    return static_cast<int32_t>(v) < 0 ? e.fallback : v;
}

bool is(const VectorDef& v, const char* name) {
    const char* t = text_or_null(v.entry_address);
    return t != nullptr && std::strcmp(t, name) == 0;
}

bool task_pause() { return model.system.values[sysf::task_pause] == 1; }

void write_variable_declarations(std::FILE* f) {
    for (int n = 0; n <= 63; ++n) {
        VectorDef& v = model.vectors[n];
        if (v.os_int == 1) {
            out(f, "\t.GLB\t__INTOS_%d\t;%s\n", n, txt(v.entry_address));
            out(f, "__INTOS_%d\t.EQU\t1\n", n);
        }
        if (is(v, timer_handler)) {
            out(f, "\t.GLB\t__INTOS_%d\t;%s\n", n, timer_handler);
            out(f, "__INTOS_%d\t.EQU\t1\n", n);
        } else if (!is(v, dummy_handler)) {
            decorate_entry_name(v.entry_address);
            out(f, "\t\t.GLB\t%s\n", txt(v.entry_address));
        }
    }
}

void write_fixed_declarations(std::FILE* f) {
    for (int n = first_fixed_vector; n <= 255; ++n) {
        VectorDef& v = model.vectors[n];
        if (v.os_int == 1) {
            out(f, "\t.GLB\t__INTOS_%d\n", n);
            out(f, "__INTOS_%d\t.EQU\t1\n", n);
        }
        if (static_cast<Word>(n) == address_match_vector && task_pause()) {
            out(f, "\t\t.GLB\t__qx_match_adr\n");
            out(f, "\t.GLB\t__INTOS_%d ;__qx_match_adr\n", n);
            out(f, "__INTOS_%d\t.EQU\t1\n", n);
        } else if (!is(v, dummy_handler) && !is(v, initial_handler)) {
            decorate_entry_name(v.entry_address);
            out(f, "\t\t.GLB\t%s\n", txt(v.entry_address));
        }
    }
}

void write_kernel_declarations(std::FILE* f) {
    out(f, "\t\t.GLB\t__SYSCALL0\n");
    out(f, "\t\t.GLB\t__SYSCALL1\n");
    out(f, "\t\t.GLB\t__SYS_DMY_INH\n");
    out(f, "\t\t.GLB\t__SYS_STMR_INH\n");
    out(f, "\t\t.GLB\t__SYS_INITIAL\n");
    out(f, "\t\t.GLB\t__sys_ret_int\n");
    out(f, "\t\t.GLB\t__sys_dis_dsp\n");
    out(f, "\t\t.GLB\t__sys_loc_cpu\n");
    out(f, "\t\t.GLB\t__sys_ext_tsk\n\n");
}

void write_variable_table(std::FILE* f) {
    for (int n = 0; n <= 63; ++n) {
        const ServiceEntry* owner = nullptr;
        for (const ServiceEntry& e : service_entries) {
            if (service_vector(e) == static_cast<Word>(n)) {
                owner = &e;
                break;
            }
        }
        if (owner)
            out(f, owner->table_line, n);
        else out(f, "\t\t.LWORD\t%s\t;vector%d\n", txt(model.vectors[n].entry_address), n);
    }
}

void write_fixed_table(std::FILE* f) {
    Word end = model.vector_count < model.vectors.size() ? model.vector_count : model.vectors.size();
    for (Word n = first_fixed_vector; n < end; ++n) {
        const VectorDef& v = model.vectors[n];
        if (n == address_match_vector && task_pause() && is(v, dummy_handler))
            out(f, "\t\t.LWORD\t__qx_match_adr\t;vector250\n");
        else
            out(f, "\t\t.LWORD\t%s\t;vector%d\n", txt(v.entry_address), static_cast<int>(n));
    }
}

}  // namespace

void write_vector_tpl() {
    FilePtr file = create_output("vector.tpl");
    std::FILE* f = file.get();

    const VectorDef& match = model.vectors[address_match_vector];
    if (task_pause() && !is(match, dummy_handler)) emit_error(183, 1, match.lines[vecf::entry_address]);

    out(f, "; +-------------------------------------------------------------+\n");
    out(f, "; |\t\t\tqx950 vector table\t\t\t|\n");
    out(f, "; +-------------------------------------------------------------+\n\n");
    write_asm_header(f, true);
    out(f, "\t\t.SECTION\tINTERRUPT_VECTOR\n;\n");
    write_variable_declarations(f);
    write_fixed_declarations(f);
    write_kernel_declarations(f);
    write_variable_table(f);
    out(f, "\n\n\t\t.SECTION\tFIX_INTERRUPT_VECTOR\n\n");
    write_fixed_table(f);
    out(f, "\n\t\t.END\n\n");
}

}  // namespace ruz
