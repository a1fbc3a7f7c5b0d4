#include "gen2_fixture.h"
#include "generate/generators.h"
#include "generate/output.h"

namespace ruz::test {
namespace {

// The header comment opens with a slash and 51 stars and closes with a blank, 50 stars and a
// slash; both the quiet and the verbose header sit between these two lines.
const std::string open_rule = "/" + std::string(51, '*') + "\n";
const std::string close_rule = " " + std::string(50, '*') + "/\n";

struct KernelId : GenFixture {
    void set_vector(int n, const char* entry, Word os_int, Word pragma_switch) {
        VectorDef& v = model.vectors[static_cast<std::size_t>(n)];
        v.entry_address = text(entry);
        v.os_int = os_int;
        v.pragma_switch = pragma_switch;
    }
    // sys_rom.inc and vector.tpl, written before this file, leave the entry
    // names decorated in the model.
    static void decorate_like_earlier_files() {
        // Each kind is paired with the index of its own entry field, since the field positions
        // differ from kind to kind.
        const std::pair<Kind, int> entries[] = {{Kind::task, taskf::entry_address},
                                                {Kind::cyclic_hand, cyhf::entry_address},
                                                {Kind::alarm_hand, alhf::entry_address}};
        for (const auto& [k, entry] : entries)
            for (ObjectDef* o : model.kind(k).list) decorate_entry_name(o->fields[static_cast<std::size_t>(entry)]);
        // Every vector slot goes through decorate_entry_name, whether it was set or not.
        for (VectorDef& v : model.vectors) decorate_entry_name(v.entry_address);
    }
};

TEST_F(KernelId, WholeFile) {
    auto& s = model.system.values;
    s[sysf::tic_nume] = 10;
    s[sysf::tic_deno] = 1;
    s[sysf::priority] = 8;
    // Only three tasks are added, yet _NUM_TSK shows this capacity of 5.
    model.maxdefine.values[maxf::max_task] = 5;
    add_next(Kind::task, {{taskf::name, text("ID_a")}, {taskf::entry_address, text("task1()")}});
    add_next(Kind::task, {{taskf::name, text("ID_b")}, {taskf::entry_address, text("_task1")}});
    add_next(Kind::task, {{taskf::name, text("ID_c")}, {taskf::entry_address, text("__task1")}});
    add_next(Kind::cyclic_hand, {{cyhf::name, text("CYH1")}, {cyhf::entry_address, text("cyc()")}});
    add_next(Kind::alarm_hand, {{alhf::name, text("ALH1")}, {alhf::entry_address, text("_alm")}});
    // The vdataqueue gets its ID define and _NUM_VDTQ right after the untouched _NUM_DTQ 0.
    add_next(Kind::vdataqueue, {{dtqf::name, text("VDTQ1")}});
    // E = 1, B = 2, F = 4
    set_vector(5, "__SYS_INITIAL", 0, 0);   // only skipped among the fixed vectors
    // Vector 12 yields no line, while 248 with the same name yields INTERRUPT _SYS_STMR_INH;
    // likewise 5 yields _SYS_INITIAL and 247 yields nothing, so each name is tried on both sides.
    set_vector(12, "__SYS_STMR_INH", 0, 0);
    set_vector(20, "_inth1", 0, 2 | 4);
    // With os_int set, a vector gets INTHANDLER /V4 and a void( void ) prototype; without it, as
    // 20 and 40 show, it gets INTERRUPT and no prototype, with each switch letter after a tab.
    set_vector(21, "osint()", 1, 1);
    set_vector(22, "plain", 0, 0);
    set_vector(30, "_h2", 1, 0);
    set_vector(40, "ev", 0, 1 | 4);
    set_vector(247, "__SYS_INITIAL", 0, 0);
    set_vector(248, "__SYS_STMR_INH", 0, 0);  // only skipped among the variable vectors
    set_vector(250, "_nmi", 0, 0);
    // Variable vectors 0 to 40 are examined; the lines for 247, 248 and 250 still appear, after
    // all the variable ones.
    model.vector_count = 41;  // the fixed vectors are examined all the same
    decorate_like_earlier_files();

    ASSERT_EQ(run_end_status(write_kernel_id), -1);
    EXPECT_EQ(output("kernel_id.h"),
              open_rule + "; Source Configuration File Name : app.cfg\n" + close_rule +
                  "\n#include \"kernel_sysint.h\" \n\n"
                  "#define TIC_NUME\t10\n"
                  "#define TIC_DENO\t1\n"
                  "#define ID_a\t1\n"
                  "#define ID_b\t2\n"
                  "#define ID_c\t3\n"
                  "#define _NUM_TSK\t5\n"
                  "#define _NUM_FLG\t0\n"
                  "#define _NUM_SEM\t0\n"
                  "#define _NUM_MBX\t0\n"
                  "#define _NUM_MPF\t0\n"
                  "#define _NUM_MPL\t0\n"
                  "#define CYH1\t1\n"
                  "#define _NUM_CYH\t1\n"
                  "#define ALH1\t1\n"
                  "#define _NUM_ALH\t1\n"
                  "#define _NUM_DTQ\t0\n"
                  "#define VDTQ1\t1\n"
                  "#define _NUM_VDTQ\t1\n"
                  "#define _NUM_PRI\t8\n"
                  "#pragma TASK /V4\ttask1\n"
                  "void task1( VP_INT );\n"
                  "#pragma TASK /V4\ttask1\n"
                  "void task1( VP_INT );\n"
                  "#pragma TASK /V4\t_task1\n"
                  "void _task1( VP_INT );\n"
                  "#pragma CYCHANDLER /V4\tcyc\n"
                  "void cyc( VP_INT );\n"
                  "#pragma ALMHANDLER /V4\talm\n"
                  "void alm( VP_INT );\n"
                  "#pragma INTERRUPT\t_SYS_INITIAL\n"
                  "#pragma INTERRUPT\t/B\t/F\tinth1\n"
                  "#pragma INTHANDLER /V4\t/E\tosint\n"
                  "void osint( void );\n"
                  "#pragma INTERRUPT\tplain\n"
                  "#pragma INTHANDLER /V4\th2\n"
                  "void h2( void );\n"
                  "#pragma INTERRUPT\t/E\t/F\tev\n"
                  "#pragma INTERRUPT\t_SYS_STMR_INH\n"
                  "#pragma INTERRUPT\tnmi\n"
                  "\n\n");
    // None of these entries draws a warning or an error.
    EXPECT_EQ(messages(), "");
}

// The names are taken as the earlier files left them, not decorated again:
// f()() was written as _f() there, so its C name is f().
TEST_F(KernelId, EntryNamesAreNotDecoratedAgain) {
    add_next(Kind::task, {{taskf::name, text("T1")}, {taskf::entry_address, text("f()()")}});
    add_next(Kind::cyclic_hand, {{cyhf::name, text("C1")}, {cyhf::entry_address, text("c()()")}});
    add_next(Kind::alarm_hand, {{alhf::name, text("A1")}, {alhf::entry_address, text("a()()")}});
    // Vector 7 has os_int set, so its check is for INTHANDLER with a void parameter list, unlike
    // the VP_INT of the three object entries.
    set_vector(7, "v()()", 1, 0);
    decorate_like_earlier_files();
    ASSERT_EQ(run_end_status(write_kernel_id), -1);
    const std::string text = output("kernel_id.h");
    for (const char* lines : {"#pragma TASK /V4\tf()\nvoid f()( VP_INT );\n",
                              "#pragma CYCHANDLER /V4\tc()\nvoid c()( VP_INT );\n",
                              "#pragma ALMHANDLER /V4\ta()\nvoid a()( VP_INT );\n",
                              "#pragma INTHANDLER /V4\tv()\nvoid v()( void );\n"})
        EXPECT_NE(text.find(lines), std::string::npos) << lines;
}

TEST_F(KernelId, CountLinesUseTheCapacity) {
    struct Case {
        Word max_task;
        Word max_mbx;
        const char* tsk_line;
        const char* mbx_line;
    };
    // The count line shows the larger of capacity and registered count: 5 against 3 tasks gives 5,
    // 2 against 3 gives 3, and a mailbox capacity of 4 with none registered gives 4.
    const Case cases[] = {
        {5, 0, "#define _NUM_TSK\t5\n", "#define _NUM_MBX\t0\n"},
        {2, 4, "#define _NUM_TSK\t3\n", "#define _NUM_MBX\t4\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.max_task);
        // Resets the model for each case; without it the second case would hold six tasks.
        init_model();
        model.maxdefine.values[maxf::max_task] = c.max_task;
        model.maxdefine.values[maxf::max_mbx] = c.max_mbx;
        for (const char* name : {"T1", "T2", "T3"})
            add_next(Kind::task, {{taskf::name, text(name)}, {taskf::entry_address, text("f")}});
        ASSERT_EQ(run_end_status(write_kernel_id), -1);
        const std::string text = output("kernel_id.h");
        // The match also needs the IDs numbered 1 to 3 in the order added, with the count line
        // right after them.
        EXPECT_NE(text.find("#define T1\t1\n#define T2\t2\n#define T3\t3\n" + std::string(c.tsk_line)),
                  std::string::npos);
        EXPECT_NE(text.find(std::string("#define _NUM_SEM\t0\n") + c.mbx_line), std::string::npos);
    }
}

TEST_F(KernelId, NoHandlersEndsWithTheTaskPragmas) {
    add_next(Kind::task, {{taskf::name, text("T1")}, {taskf::entry_address, text("main")}});
    set_vector(12, "__SYS_STMR_INH", 0, 0);
    set_vector(247, "__SYS_INITIAL", 0, 0);
    model.vector_count = 256;
    ASSERT_EQ(run_end_status(write_kernel_id), -1);
    const std::string text = output("kernel_id.h");
    // _NUM_PRI is 0 because this model sets no system priority.
    const std::string tail = "#define _NUM_PRI\t0\n#pragma TASK /V4\tmain\nvoid main( VP_INT );\n\n\n";
    // Guards the substr below, which throws when its start lies past the end of a shorter file.
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

TEST_F(KernelId, VerboseHeaderInsideTheCommentRules) {
    options.banner_enabled = true;
    // Year 124 and month 2 print as 2024 and 3, as in struct tm counting, and no field is
    // zero-padded.
    config_timestamp = Timestamp{124, 2, 7, 9, 5, 3};
    ASSERT_EQ(run_end_status(write_kernel_id), -1);
    const std::string head = open_rule +
                             "; QX950 Configuration V.4.00.16 Output\n;\n"
                             "; Source Configuration File Name : app.cfg\n"
                             "; Configuration Date : 2024 3/7\n"
                             "; Configuration Time : 9:5:3\n" +
                             close_rule + "\n#include \"kernel_sysint.h\" \n\n";
    // Only the head is compared here; WholeFile covers the rest of the file.
    EXPECT_EQ(output("kernel_id.h").substr(0, head.size()), head);
}

}  // namespace
}  // namespace ruz::test
