// qx950.inc: one equate per defined object (its name as its ID), the feature
// switches, then the library's qx950.inc template appended unchanged.
#include <cstdio>
#include <string>

#include "base/diag.h"
#include "base/files.h"
#include "generate/generators.h"
#include "generate/output.h"
#include "model/kinds.h"
#include "model/model.h"
#include "model/target.h"

namespace ruz {

namespace {

constexpr const char* output_name = "qx950.inc";

// Kinds that get equates, in file order; short data queues get none.
constexpr Kind equate_kinds[] = {
    Kind::task, Kind::flag, Kind::semaphore, Kind::mailbox, Kind::memorypool,
    Kind::variable_memorypool, Kind::cyclic_hand, Kind::alarm_hand, Kind::dataqueue,
};

char flag_char(bool b) { return b ? '1' : '0'; }

}  // namespace

void write_qx950_inc() {
    // The template never is the file this run writes (a library entry that
    // is the current directory is passed over); it is read whole before the
    // output is created.
    std::string tpl_text;
    bool own_output_passed_over = false;
    if (!find_template(output_name, library_variable, tpl_text, own_output_passed_over))
        emit_error(133, 1, 0, output_name);

    OutputFile f(output_name);
    write_asm_header(f, false);
    out(f, ";\t+-----------------------+\n");
    out(f, ";\t|     ID definition     |\n");
    out(f, ";\t+-----------------------+\n");
    out(f, "\n");

    for (Kind k : equate_kinds) {
        const std::size_t nf = static_cast<std::size_t>(kind_info(k).name_field);
        for (const ObjectDef* o : model.kind(k).list) {
            if (k == Kind::task)
                out(f, "%s\t.%s\t%ld\n", txt(o->fields[nf]), "EQU", s32(o->id));
            else
                out(f, "%s\t.EQU\t%ld\n", txt(o->fields[nf]), s32(o->id));
        }
    }

    const bool timer = model.system_timer_in_use;
    out(f, "%s\t.EQU\t%c\n", target::symbol::cyclic_handler, flag_char(model.kind(Kind::cyclic_hand).count != 0));
    out(f, "%s\t.EQU\t%c\n", target::symbol::alarm_handler, flag_char(model.kind(Kind::alarm_hand).count != 0));
    out(f, ";\n");
    out(f, "%s\t\t.EQU\t%c\n", target::symbol::use_system_time, flag_char(timer));
    out(f, "%s\t\t.EQU\t%c\n", target::symbol::use_timer, flag_char(timer));
    out(f, "__QX_TIMEOUT\t\t.EQU\t%c\n", flag_char(model.system.values[sysf::timeout] == 1));
    out(f, "__QX_TASK_PAUSE\t\t.EQU\t%c\n", flag_char(model.system.values[sysf::task_pause] == 1));
    out(f, "\n\n");

    f.put(tpl_text);
    f.commit();
}

}  // namespace ruz
