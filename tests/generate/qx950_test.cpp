/*
 * Tests the generator of the ID include file, which writes one equate per object, numbered from 1
 * within its kind and written kind by kind in a fixed order, then a block of switch equates taken
 * from the model, then the library template copied unchanged. The fixture provides the library
 * (lib) and working (work) directories, the model helpers and the captured messages.
 * run_end_status returns -1 when the generator comes back without ending the run, and the run's
 * status otherwise. The header names app.cfg and adds the date and time lines when the banner is
 * on.
 */
#include "gen2_fixture.h"
#include "generate/generators.h"
#include "model/target.h"

namespace ruz::test {
namespace {

// The title block that sits between the header and the equates.
constexpr const char* title =
    ";\t+-----------------------+\n"
    ";\t|     ID definition     |\n"
    ";\t+-----------------------+\n"
    "\n";

// Builds the switch block from one character per switch; the timer character sets both the
// system-time equate and the timer equate.
std::string switches(char cyc, char alm, char timer, char timeout, char pause) {
    return std::string("CYCLIC_HANDLER\t.EQU\t") + cyc + "\nALARM_HANDLER\t.EQU\t" + alm + "\n;\n" +
           "USE_SYSTEM_TIME\t\t.EQU\t" + timer + "\nUSE_TIMER\t\t.EQU\t" + timer + "\n" +
           "__QX_TIMEOUT\t\t.EQU\t" + timeout + "\n__QX_TASK_PAUSE\t\t.EQU\t" + pause + "\n\n\n";
}

using Qx950Inc = GenFixture;

// Objects are added out of order, yet each kind's equates follow the kind order, and each kind
// numbers its own objects from 1, so SEM2 is 2 and FLG1 is 1.
TEST_F(Qx950Inc, EquatesKindByKindThenSwitchesThenTemplate) {
    // Added out of file order: the file follows the order of kinds.
    add_next(Kind::dataqueue, {{dtqf::name, text("DTQ1")}});
    add_next(Kind::vdataqueue, {{dtqf::name, text("VDTQ1")}});
    add_next(Kind::alarm_hand, {{alhf::name, text("ALH1")}});
    add_next(Kind::cyclic_hand, {{cyhf::name, text("CYH1")}});
    add_next(Kind::variable_memorypool, {{mplf::name, text("MPL1")}});
    add_next(Kind::memorypool, {{mpff::name, text("MPF1")}});
    add_next(Kind::mailbox, {{mbxf::name, text("MBX1")}});
    add_next(Kind::semaphore, {{semf::name, text("SEM1")}});
    add_next(Kind::semaphore, {{semf::name, text("SEM2")}});
    add_next(Kind::flag, {{flagf::name, text("FLG1")}});
    add_next(Kind::task, {{taskf::name, text("ID_main")}});
    add_next(Kind::task, {{taskf::name, text("ID_t2")}});
    model.system.values[sysf::timeout] = 1;
    model.system.values[sysf::task_pause] = 0;
    // The template has no final line end; it is copied as it stands, so the file ends without one.
    const std::string tpl = "; kernel constants\n__QX_X\t.EQU\t1\n; no line end here";
    test::write_file(lib / "qx950.inc", tpl);

    ASSERT_EQ(run_end_status(write_qx950_inc), -1);
    EXPECT_EQ(output("qx950.inc"), std::string("; Source Configuration File Name : app.cfg\n") + title +
                                       "ID_main\t.EQU\t1\n"
                                       "ID_t2\t.EQU\t2\n"
                                       "FLG1\t.EQU\t1\n"
                                       "SEM1\t.EQU\t1\n"
                                       "SEM2\t.EQU\t2\n"
                                       "MBX1\t.EQU\t1\n"
                                       "MPF1\t.EQU\t1\n"
                                       "MPL1\t.EQU\t1\n"
                                       "CYH1\t.EQU\t1\n"
                                       "ALH1\t.EQU\t1\n"
                                       "DTQ1\t.EQU\t1\n" +
                                       switches('1', '1', '1', '1', '0') + tpl);
    EXPECT_EQ(messages(), "");
}

TEST_F(Qx950Inc, SwitchesFollowTheModel) {
    struct Case {
        const char* what;
        Word timer;
        bool with_handlers, timeout, pause;
        std::string expected;
    };
    const Case cases[] = {
        {"NOTIMER, nothing", target::timer_notimer, false, false, false, switches('0', '0', '0', '0', '0')},
        {"OTHER, everything", target::timer_other, true, true, true, switches('1', '1', '1', '1', '1')},
        {"timer B5, pause only", 1024, false, false, true, switches('0', '0', '1', '0', '1')},
    };
    // An empty template makes the switches the end of the file, so each case checks only the
    // file's tail.
    test::write_file(lib / "qx950.inc", "");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // init_model clears the previous case's objects and values.
        init_model();
        model.clock.values[clkf::timer] = c.timer;
        // system_timer_in_use is true for any timer other than timer_notimer, 1024 included, and
        // both timer switches follow it.
        model.system_timer_in_use = c.timer != target::timer_notimer;
        model.system.values[sysf::timeout] = c.timeout ? 1 : 0;
        model.system.values[sysf::task_pause] = c.pause ? 1 : 0;
        if (c.with_handlers) {
            add_next(Kind::cyclic_hand, {{cyhf::name, text("CYH1")}});
            add_next(Kind::alarm_hand, {{alhf::name, text("ALH1")}});
        }
        ASSERT_EQ(run_end_status(write_qx950_inc), -1);
        const std::string text = output("qx950.inc");
        ASSERT_GE(text.size(), c.expected.size());
        EXPECT_EQ(text.substr(text.size() - c.expected.size()), c.expected);
    }
}

TEST_F(Qx950Inc, EmptyTemplateEndsWithTheSwitches) {
    // With no objects and no timer, only the header, the title and the all-zero switches remain.
    model.system_timer_in_use = false;
    test::write_file(lib / "qx950.inc", "");
    ASSERT_EQ(run_end_status(write_qx950_inc), -1);
    EXPECT_EQ(output("qx950.inc"), std::string("; Source Configuration File Name : app.cfg\n") + title +
                                       switches('0', '0', '0', '0', '0'));
}

TEST_F(Qx950Inc, VerboseHeaderHasThePlainTimeLine) {
    // The time line is followed directly by the title, without the empty line that the sys_ram.inc
    // header gets.
    options.banner_enabled = true;
    config_timestamp = Timestamp{124, 2, 7, 9, 5, 3};
    test::write_file(lib / "qx950.inc", "");
    ASSERT_EQ(run_end_status(write_qx950_inc), -1);
    const std::string head =
        "; QX950 Configuration V.4.00.16 Output\n;\n"
        "; Source Configuration File Name : app.cfg\n"
        "; Configuration Date : 2024 3/7\n"
        "; Configuration Time : 9:5:3\n" +
        std::string(title);
    EXPECT_EQ(output("qx950.inc").substr(0, head.size()), head);
}

TEST_F(Qx950Inc, MissingTemplateLeavesAnEarlierOutputAlone) {
    test::write_file(work / "qx950.inc", "earlier\n");
    // With no template anywhere, the run ends with 133 and its message, and the earlier output in
    // the working directory stays as it was.
    EXPECT_EQ(run_end_status(write_qx950_inc), 133);
    EXPECT_EQ(messages(), "ruz950 Error : can't open <qx950.inc>\n");
    EXPECT_EQ(output("qx950.inc"), "earlier\n");
}

// The file of this name in the working directory is an earlier run's output,
// never the template, even where the library list names the working directory.
TEST_F(Qx950Inc, CurrentDirectoryInTheLibraryListIsPassedOver) {
    const std::string tpl = "; library template\n";
    test::write_file(lib / "qx950.inc", tpl);
    test::write_file(work / "qx950.inc", "; earlier output\n");
    // The list ".;<lib>" names the working directory first; that entry is passed over and the
    // template comes from lib.
    ruz::test::set_env("LIB950", (".;" + lib.string()).c_str());
    ASSERT_EQ(run_end_status(write_qx950_inc), -1);
    const std::string text = output("qx950.inc");
    EXPECT_EQ(text.find("earlier"), std::string::npos);
    ASSERT_GE(text.size(), tpl.size());
    EXPECT_EQ(text.substr(text.size() - tpl.size()), tpl);

    // With no other copy: error 133, and the earlier output is left untouched.
    test::write_file(work / "qx950.inc", "; earlier output\n");
    // With "." alone there is nowhere else to look, so the run ends with 133.
    ruz::test::set_env("LIB950", ".");
    EXPECT_EQ(run_end_status(write_qx950_inc), 133);
    EXPECT_EQ(output("qx950.inc"), "; earlier output\n");
}

}  // namespace
}  // namespace ruz::test
