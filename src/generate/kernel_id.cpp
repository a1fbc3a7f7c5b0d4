// kernel_id.h: the application's view of its configuration. Object names as
// IDs, the count of each kind, the tick ratio, the number of priorities, and
// the pragmas with prototypes that mark the entry functions.
#include <cstdio>
#include <string>

#include "generate/generators.h"
#include "generate/output.h"
#include "model/kinds.h"
#include "model/model.h"
#include "model/target.h"

namespace ruz {

namespace {

constexpr const char* output_name = "kernel_id.h";

struct IdKind {
    Kind kind;
    const char* count_line;
};

constexpr IdKind id_kinds[] = {
    {Kind::task, "#define _NUM_TSK\t%ld\n"},
    {Kind::flag, "#define _NUM_FLG\t%ld\n"},
    {Kind::semaphore, "#define _NUM_SEM\t%ld\n"},
    {Kind::mailbox, "#define _NUM_MBX\t%ld\n"},
    {Kind::memorypool, "#define _NUM_MPF\t%ld\n"},
    {Kind::variable_memorypool, "#define _NUM_MPL\t%ld\n"},
    {Kind::cyclic_hand, "#define _NUM_CYH\t%ld\n"},
    {Kind::alarm_hand, "#define _NUM_ALH\t%ld\n"},
    {Kind::dataqueue, "#define _NUM_DTQ\t%ld\n"},
    {Kind::vdataqueue, "#define _NUM_VDTQ\t%ld\n"},
};

// The C name of an entry function: the entry name as sys_rom.inc and
// vector.tpl decorated it in the model, without one leading underscore. It is
// not decorated again here: f()() became _f() there, and a second decoration
// would name another symbol (__f).
std::string c_name(Word ref) {
    std::string name = txt(ref);
    if (!name.empty() && name[0] == '_') name.erase(0, 1);
    return name;
}

void write_handler_pragmas(OutputFile& f, Kind k, int entry_field, const char* pragma) {
    for (const ObjectDef* o : model.kind(k).list) {
        const std::string name = c_name(field(o, entry_field));
        out(f, pragma, name.c_str());
        out(f, "void %s( VP_INT );\n", name.c_str());
    }
}

void write_interrupt_lines(OutputFile& f, const VectorDef& v) {
    const std::string name = c_name(v.entry_address);
    if (v.os_int != 0) {
        if (v.pragma_switch != 0)
            out(f, "#pragma INTHANDLER /V4\t/E\t%s\n", name.c_str());
        else
            out(f, "#pragma INTHANDLER /V4\t%s\n", name.c_str());
        out(f, "void %s( void );\n", name.c_str());
        return;
    }
    out(f, "#pragma INTERRUPT\t");
    for (const target::PragmaSwitch& s : target::pragma_switches)
        if (v.pragma_switch & s.bit) out(f, "/%s\t", s.name);
    out(f, "%s\n", name.c_str());
}

}  // namespace

void write_kernel_id() {
    OutputFile f(output_name);
    const auto& sys = model.system.values;

    out(f, "/***************************************************\n");
    write_asm_header(f, false, true);
    out(f, " **************************************************/\n");
    out(f, "\n#include \"kernel_sysint.h\" \n\n");
    out(f, "#define %s\t%ld\n", target::symbol::tic_nume, s32(sys[sysf::tic_nume]));
    out(f, "#define %s\t%ld\n", target::symbol::tic_deno, s32(sys[sysf::tic_deno]));

    for (const IdKind& k : id_kinds) {
        for (const ObjectDef* o : model.kind(k.kind).list)
            out(f, "#define %s\t%ld\n", txt(field(o, kind_info(k.kind).name_field)), s32(o->id));
        out(f, k.count_line, s32(capacity(k.kind)));
    }
    out(f, "#define _NUM_PRI\t%d\n", static_cast<int>(sys[sysf::priority]));

    write_handler_pragmas(f, Kind::task, taskf::entry_address, "#pragma TASK /V4\t%s\n");
    write_handler_pragmas(f, Kind::cyclic_hand, cyhf::entry_address, "#pragma CYCHANDLER /V4\t%s\n");
    write_handler_pragmas(f, Kind::alarm_hand, alhf::entry_address, "#pragma ALMHANDLER /V4\t%s\n");

    using namespace target;
    for (Word n = variable_vectors.first; n <= variable_vectors.last; ++n) {
        const VectorDef& v = model.vectors[n];
        if (text_is(v.entry_address, dummy_handler) || text_is(v.entry_address, timer_handler)) continue;
        write_interrupt_lines(f, v);
    }
    for (Word n = fixed_vectors.first; n <= fixed_vectors.last; ++n) {
        const VectorDef& v = model.vectors[n];
        if (text_is(v.entry_address, dummy_handler) || text_is(v.entry_address, initial_handler)) continue;
        write_interrupt_lines(f, v);
    }
    out(f, "\n\n");
    f.commit();
}

}  // namespace ruz
