// sys_ram.inc: the RAM sizes of the kernel's management areas, the library's
// own sys_ram.inc appended unchanged, then one stack area per task and one
// pool area per fixed-size and variable-size memory pool.
#include <cstdio>
#include <string>

#include "base/diag.h"
#include "base/files.h"
#include "model/figures.h"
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

namespace {

void write_sizes(OutputFile& f) {
    const ManagementAreas sizes = management_areas();
    out(f, "\t.GLB\t__QX_TCBSZ,__QX_FCBSZ,__QX_SCBSZ\n");
    out(f, "\t.GLB\t__QX_MPFSZ,__QX_MPLSZ,__QX_MCBSZ\n");
    out(f, "\t.GLB\t__QX_CHCBSZ,__QX_AHCBSZ,__QX_TSKQSZ\n");
    out(f, "\t.GLB\t__QX_SYSTIMESZ,__QX_TIMQSZ,__QX_SYSSZ\n");
    out(f, "\t.GLB\t__QX_DCBSZ,__QX_VDCBSZ\n");
    out(f, "\t.GLB\t__QX_OTHERSZ, __QX_TOTALRAM\n\n");

    for (const RamArea& a : sizes.areas) out(f, "%s\t.EQU\t%ld\t; %s\n", a.symbol, s32(a.bytes), a.description);
    out(f, "%s", rule73);
    out(f, "__QX_TOTALRAM\t.EQU\t%ld\t; Total Size bytes\n\n", s32(sizes.total));
    out(f, "%s", rule73);
}

void write_areas(OutputFile& f) {
    out(f, "%s", rule37);
    out(f, "; |           Stack Area                |\n");
    out(f, "%s", rule37);
    int position = 0;
    for (const ObjectDef* t : model.kind(Kind::task).list) {
        ++position;
        out(f, "\t.SECTION\t%s, %s, ALIGN\n", txt(field(t, taskf::stack_section)), target::area_section_attribute);
        out(f, "\t.GLB\t__STK_TASK%d\n", position);
        out(f, "\t.ALIGN\t\n");
        out(f, "__STK_TASK%d:\n", position);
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
        out(f, "\t.BLKB\t0%lXH\n\n", u32(fixed_pool_bytes(p)));
    }
    out(f, "\n");

    for (const ObjectDef* p : model.kind(Kind::variable_memorypool).list) {
        const char* name = txt(field(p, mplf::name));
        out(f, "\t.SECTION\t%s, %s, ALIGN\n", txt(field(p, mplf::mpl_section)), target::area_section_attribute);
        out(f, "\t.GLB\t_VPOOL_%s\n", name);
        out(f, "_VPOOL_%s:\n", name);
        out(f, "\t.BLKB\t0%lXH\n\n", u32(field(p, mplf::heap_size)));
    }
}

}  // namespace

void write_sys_ram() {
    // The library's text never is the file this run writes (a library entry
    // that is the current directory is passed over), so the output is not
    // appended to itself; it is read whole before anything is written.
    std::string library_text;
    bool own_output_passed_over = false;
    if (!find_template(output_name, library_variable, library_text, own_output_passed_over))
        emit_error(133, 1, 0, output_name);

    OutputFile f(output_name);
    write_asm_header(f, true);
    write_sizes(f);
    f.put(library_text);
    write_areas(f);
    f.commit();
}

}  // namespace ruz
