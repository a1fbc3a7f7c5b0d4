// Configurations that would give a kernel that does not build or runs
// wrongly end with an error naming the object or vector, and nothing is
// written; the sound forms next to them still run.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <set>
#include <sstream>

#include "test_support.h"
#include "verify_outputs.h"

namespace ruz::test {
namespace {

// Lines 1 to 3; a case's own lines follow from line 4.
std::string base(const std::string& tic_nume = "1", const std::string& clock = "16MHz") {
    return "system { stack_size = 300H; priority = 4; system_IPL = 4; message_pri = 1; timeout = NO; tic_nume = " +
           tic_nume + "; tic_deno = 1; task_pause = NO; };\n" + "clock { mpu_clock = " + clock +
           "; timer = A0; IPL = 3; };\n"
           "task[] { entry_address = main(); name = ID_main; stack_size = 100H; priority = 1; exinf = 0; "
           "initial_start = ON; context = R0; };\n";
}

// Reads the generated files back from dir and runs the output verifier over them, one problem per
// line; an empty result means it reported nothing.
std::string joined_problems(const fs::path& dir) {
    std::string all;
    for (const std::string& p : verify_outputs(read_outputs(dir))) all += p + "\n";
    return all;
}

// The error lines of a run's messages (a case's blocks may leave out fields
// that are only warned about).
std::string errors_of(const std::string& output) {
    // rfind at position 0 is a prefix test: only lines starting with the error tag are kept, so
    // warnings about fields a case leaves out do not disturb the comparison.
    std::string errors;
    for (const std::string& line : split_lines(output))
        if (line.rfind("ruz950 Error", 0) == 0) errors += line + "\n";
    return errors;
}

// Each test gets a fresh scratch directory with its own library; lib is declared after dir so
// dir.path exists when make_library runs, and a test may edit that library without touching other
// tests.
class Soundness : public ::testing::Test {
protected:
    ScratchDir dir;
    fs::path lib = make_library(dir.path);

    // Writes the configuration as name.cfg and runs the tool with -s name and LIB950 pointing at
    // the scratch library, so the templates and default.cfg are read from there.
    RunResult run(const std::string& config, const std::string& name = "u") {
        write_file(dir / (name + ".cfg"), config);
        return run_ruz(dir.path, {"-s", name}, {{"LIB950", lib.string()}});
    }
};

// A configuration that must be refused, with the exact error lines and the exit status its run
// must end with.
struct Refused {
    const char* what;
    std::string config;
    std::string output;
    int status;
};

// Every row must give its error lines and status and leave none of the generated files behind.
TEST_F(Soundness, RefusedConfigurations) {
    const Refused rows[] = {
        // service calls and their vectors
        {"handler on a service call's vector", base() + "interrupt_vector[60] { entry_address = h60(); os_int = YES; };\n",
         "ruz950 Error : double definition interrupt_vector[60] near line 4 (u.cfg)\n", 147},
        {"os_int on a service call's vector",
         base() + "interrupt_vector[63] { entry_address = __SYS_DMY_INH; os_int = YES; };\n",
         "ruz950 Error : double definition interrupt_vector[63] near line 4 (u.cfg)\n", 147},
        {"moved call onto another call's kernel vector", base() + "chg_service_call_vector { call_vector_63 = 62; };\n",
         "ruz950 Error : double definition chg_service_call_vector[62] near line 4 (u.cfg)\n", 147},
        {"moved call onto a user's handler",
         base() + "chg_service_call_vector { call_vector_58 = 20; };\n"
                  "interrupt_vector[20] { entry_address = h20(); os_int = NO; };\n",
         "ruz950 Error : double definition interrupt_vector[20] near line 5 (u.cfg)\n", 147},
        {"moved call onto the system timer's vector", base() + "chg_service_call_vector { call_vector_55 = 12; };\n",
         "ruz950 Error : system timer's vector <12> conflict near line 4 (u.cfg)\n", 167},
        // names
        {"a name given twice across kinds", base() + "flag[] { name = ID_main; };\n",
         "ruz950 Error : double definition <ID_main> near line 4 (u.cfg)\n", 146},
        {"a macro of the library's kernel_sysint.h", base() + "semaphore[] { name = TMO_FEVR; };\n",
         "ruz950 Error : double definition <TMO_FEVR> near line 4 (u.cfg)\n", 146},
        {"a constant of the library's qx950.inc", base() + "semaphore[] { name = TA_ACT; };\n",
         "ruz950 Error : double definition <TA_ACT> near line 4 (u.cfg)\n", 146},
        {"a register in lower case", base() + "flag[] { name = r0; };\n",
         "ruz950 Error : double definition <r0> near line 4 (u.cfg)\n", 146},
        {"a switch of sys_rom.inc", base() + "flag[] { name = test; };\n",
         "ruz950 Error : double definition <test> near line 4 (u.cfg)\n", 146},
        {"a count of the generated files", base() + "mailbox[] { name = __NUM_TSK; };\n",
         "ruz950 Error : double definition <__NUM_TSK> near line 4 (u.cfg)\n", 146},
        {"an entry's symbol", base() + "mailbox[] { name = _main; };\n",
         "ruz950 Error : double definition <_main> near line 4 (u.cfg)\n", 146},
        {"an entry that is a service call", base() + "alarm_hand[] { name = ID_alm; entry_address = act_tsk(); };\n",
         "ruz950 Error : double definition <act_tsk()> near line 4 (u.cfg)\n", 146},
        // names and entries that are no symbols
        {"a list as entry", base() + "task[] { entry_address = a,b; name = ID_b; };\n",
         "ruz950 Error : illegal task.entry_address --> <a,b> near line 4 (u.cfg)\n", 140},
        {"a nested call as entry", base() + "alarm_hand[] { name = ID_alm; entry_address = f()(); };\n",
         "ruz950 Error : illegal alarm_hand.entry_address --> <f()()> near line 4 (u.cfg)\n", 140},
        {"a function-like name", base() + "flag[] { name = f(); };\n",
         "ruz950 Error : illegal flag.name --> <f()> near line 4 (u.cfg)\n", 140},
        {"a list as name", base() + "flag[] { name = a,b; };\n",
         "ruz950 Error : illegal flag.name --> <a,b> near line 4 (u.cfg)\n", 140},
        {"a keyword of C as name", base() + "flag[] { name = int; };\n",
         "ruz950 Error : illegal flag.name --> <int> near line 4 (u.cfg)\n", 140},
        // section names
        {"a list as stack section", base() + "task[] { entry_address = t2(); name = ID_t2; stack_section = a,b; };\n",
         "ruz950 Error : illegal task.stack_section --> <a,b> near line 4 (u.cfg)\n", 140},
        {"a call as pool section", base() + "memorypool[] { name = ID_mpf; section = x(); };\n",
         "ruz950 Error : illegal memorypool.section --> <x()> near line 4 (u.cfg)\n", 140},
        // a section that spells a name or an entry is reported at the name or entry
        {"an object's name as section", base() + "memorypool[] { name = ID_mpf; section = ID_main; };\n",
         "ruz950 Error : double definition <ID_main> near line 3 (u.cfg)\n", 146},
        {"an entry's symbol as section",
         base() + "alarm_hand[] { name = ID_alm; entry_address = alm(); };\n"
                  "memorypool[] { name = ID_mpf; section = _alm; };\n",
         "ruz950 Error : double definition <alm()> near line 4 (u.cfg)\n", 146},
        {"the kernel's ROM section", base() + "variable_memorypool[] { name = ID_mpl; mpl_section = QX_ROM; };\n",
         "ruz950 Error : illegal variable_memorypool.mpl_section --> <QX_ROM> near line 4 (u.cfg)\n", 140},
        {"the start-up files' code section",
         base() + "task[] { entry_address = t2(); name = ID_t2; stack_section = program; };\n",
         "ruz950 Error : illegal task.stack_section --> <program> near line 4 (u.cfg)\n", 140},
        {"the start-up files' ROM data section", base() + "memorypool[] { name = ID_mpf; section = rom_NE; };\n",
         "ruz950 Error : illegal memorypool.section --> <rom_NE> near line 4 (u.cfg)\n", 140},
        {"a label of the start-up files as section", base() + "memorypool[] { name = ID_mpf; section = heap_top; };\n",
         "ruz950 Error : illegal memorypool.section --> <heap_top> near line 4 (u.cfg)\n", 140},
        {"a section attribute as section", base() + "memorypool[] { name = ID_mpf; section = DATA; };\n",
         "ruz950 Error : illegal memorypool.section --> <DATA> near line 4 (u.cfg)\n", 140},
        // entry addresses whose C name is no identifier, or a kernel symbol
        {"a keyword of C behind the underscore", base() + "alarm_hand[] { name = ID_alm; entry_address = _while; };\n",
         "ruz950 Error : illegal alarm_hand.entry_address --> <_while> near line 4 (u.cfg)\n", 140},
        {"a goto behind the underscore", base() + "alarm_hand[] { name = ID_alm; entry_address = _goto; };\n",
         "ruz950 Error : illegal alarm_hand.entry_address --> <_goto> near line 4 (u.cfg)\n", 140},
        {"an underscore alone", base() + "alarm_hand[] { name = ID_alm; entry_address = _; };\n",
         "ruz950 Error : illegal alarm_hand.entry_address --> <_> near line 4 (u.cfg)\n", 140},
        {"a digit behind the underscore", base() + "alarm_hand[] { name = ID_alm; entry_address = _1abc; };\n",
         "ruz950 Error : illegal alarm_hand.entry_address --> <_1abc> near line 4 (u.cfg)\n", 140},
        {"a dollar symbol", base() + "alarm_hand[] { name = ID_alm; entry_address = $abc; };\n",
         "ruz950 Error : illegal alarm_hand.entry_address --> <$abc> near line 4 (u.cfg)\n", 140},
        {"a dollar function", base() + "alarm_hand[] { name = ID_alm; entry_address = $abc(); };\n",
         "ruz950 Error : illegal alarm_hand.entry_address --> <$abc()> near line 4 (u.cfg)\n", 140},
        {"a task's stack area as entry", base() + "task[] { entry_address = __STK_TASK1; name = ID_t2; };\n",
         "ruz950 Error : double definition <__STK_TASK1> near line 4 (u.cfg)\n", 146},
        {"a ROM table as entry",
         base() + "cyclic_hand[] { name = ID_cyc; entry_address = __D_TCB_ENT; interval_counter = 5; };\n",
         "ruz950 Error : double definition <__D_TCB_ENT> near line 4 (u.cfg)\n", 146},
        {"the dummy handler as a task", base() + "task[] { entry_address = __SYS_DMY_INH; name = ID_t2; };\n",
         "ruz950 Error : double definition <__SYS_DMY_INH> near line 4 (u.cfg)\n", 146},
        {"a service call's table symbol as entry", base() + "alarm_hand[] { name = ID_alm; entry_address = __SYSCALL0; };\n",
         "ruz950 Error : double definition <__SYSCALL0> near line 4 (u.cfg)\n", 146},
        {"a label of the start-up files as entry", base() + "alarm_hand[] { name = ID_alm; entry_address = stack_top; };\n",
         "ruz950 Error : double definition <stack_top> near line 4 (u.cfg)\n", 146},
        {"an instruction as entry", base() + "alarm_hand[] { name = ID_alm; entry_address = JMP; };\n",
         "ruz950 Error : double definition <JMP> near line 4 (u.cfg)\n", 146},
        {"a second system timer vector",
         base() + "interrupt_vector[40] { entry_address = __SYS_STMR_INH; os_int = YES; };\n",
         "ruz950 Error : system timer's vector <40> conflict near line 4 (u.cfg)\n", 167},
        {"the reset handler on another vector",
         base() + "interrupt_vector[40] { entry_address = __SYS_INITIAL; os_int = NO; };\n",
         "ruz950 Error : double definition <__SYS_INITIAL> near line 4 (u.cfg)\n", 146},
        // one function in two roles
        {"a task's entry as cyclic handler",
         base() + "cyclic_hand[] { name = ID_cyc; entry_address = main(); interval_counter = 5; };\n",
         "ruz950 Error : function <main()> in two roles: task and cyclic_hand near line 4 (u.cfg)\n", 203},
        {"a task's entry as kernel-managed interrupt",
         base() + "interrupt_vector[40] { entry_address = main(); os_int = YES; };\n",
         "ruz950 Error : function <main()> in two roles: task and interrupt_vector os_int=YES near line 4 (u.cfg)\n",
         203},
        {"a task's entry in its symbol form as alarm handler",
         base() + "alarm_hand[] { name = ID_alm; entry_address = _main; };\n",
         "ruz950 Error : function <_main> in two roles: task and alarm_hand near line 4 (u.cfg)\n", 203},
        {"one handler with os_int YES and NO",
         base() + "interrupt_vector[40] { entry_address = h(); os_int = YES; };\n"
                  "interrupt_vector[41] { entry_address = h(); os_int = NO; };\n",
         "ruz950 Error : function <h()> in two roles: interrupt_vector os_int=YES and interrupt_vector os_int=NO "
         "near line 5 (u.cfg)\n",
         203},
        {"one handler with other switches",
         base() + "interrupt_vector[40] { entry_address = h(); os_int = NO; pragma_switch = E; };\n"
                  "interrupt_vector[41] { entry_address = h(); os_int = NO; };\n",
         "ruz950 Error : function <h()> in two roles: interrupt_vector os_int=NO /E and interrupt_vector os_int=NO "
         "near line 5 (u.cfg)\n",
         203},
        // labels of the start-up files and words of the assembler
        {"a label of the C start-up's sections", base() + "flag[] { name = stack_top; };\n",
         "ruz950 Error : double definition <stack_top> near line 4 (u.cfg)\n", 146},
        {"the heap's label", base() + "flag[] { name = heap_top; };\n",
         "ruz950 Error : double definition <heap_top> near line 4 (u.cfg)\n", 146},
        {"the uninitialised data's label", base() + "flag[] { name = bss_NE_top; };\n",
         "ruz950 Error : double definition <bss_NE_top> near line 4 (u.cfg)\n", 146},
        {"the assembler start-up's data label", base() + "flag[] { name = data_top; };\n",
         "ruz950 Error : double definition <data_top> near line 4 (u.cfg)\n", 146},
        {"the kernel's RAM section", base() + "flag[] { name = QX_RAM; };\n",
         "ruz950 Error : double definition <QX_RAM> near line 4 (u.cfg)\n", 146},
        {"the kernel's ROM section", base() + "flag[] { name = QX_ROM; };\n",
         "ruz950 Error : double definition <QX_ROM> near line 4 (u.cfg)\n", 146},
        {"a pool section of default.cfg", base() + "memorypool[] { name = mpf_area; };\n",
         "ruz950 Error : double definition <mpf_area> near line 4 (u.cfg)\n", 146},
        {"a data attribute", base() + "flag[] { name = DATA; };\n",
         "ruz950 Error : double definition <DATA> near line 4 (u.cfg)\n", 146},
        {"a ROM data attribute", base() + "flag[] { name = ROMDATA; };\n",
         "ruz950 Error : double definition <ROMDATA> near line 4 (u.cfg)\n", 146},
        {"an instruction", base() + "flag[] { name = MOV; };\n",
         "ruz950 Error : double definition <MOV> near line 4 (u.cfg)\n", 146},
        {"another instruction in lower case", base() + "flag[] { name = jmp; };\n",
         "ruz950 Error : double definition <jmp> near line 4 (u.cfg)\n", 146},
        // shared stacks and sizes
        {"a shared stack too small for the task on it",
         base() + "task[] { entry_address = t2(); name = ID_t2; stack_size = 12; context = R0,R1,R2; };\n"
                  "task[] { entry_address = t3(); name = ID_t3; stack_size = t2(); context = FB,SB,A1,A0,R3,R2,R1,R0; };\n",
         "ruz950 Error : task[3].stack_size must set 30 or more near line 5 (u.cfg)\n", 182},
        // 65535 * 300 bytes; the total adds the system stack 768, the
        // management areas 63 (4 + 6 + 5 + 10 + 18 + 7 + 13) and task 1's 256.
        {"a pool beyond the address space",
         base() + "memorypool[] { name = ID_mpf; num_block = 65535; siz_block = 300; };\n",
         "ruz950 Error : memorypool[1] area range error --> <19660500> near line 4 (u.cfg)\n"
         "ruz950 Error : RAM total range error --> <19661587>  (u.cfg)\n",
         175},
        // 768 + 256 + 2 * 16777214, and management areas of 91 for three tasks.
        {"two stacks beyond the address space",
         base() + "task[] { entry_address = t2(); name = ID_t2; stack_size = 0FFFFFEH; };\n"
                  "task[] { entry_address = t3(); name = ID_t3; stack_size = 0FFFFFEH; };\n",
         "ruz950 Error : RAM total range error --> <33555543>  (u.cfg)\n", 175},
        // service calls moved onto one vector, each reported at its line
        {"three calls on one vector",
         base() + "chg_service_call_vector { call_vector_55 = 40;\ncall_vector_58 = 40;\ncall_vector_59 = 40; };\n",
         "ruz950 Error : double definition chg_service_call_vector[40] near line 5 (u.cfg)\n"
         "ruz950 Error : double definition chg_service_call_vector[40] near line 6 (u.cfg)\n",
         147},
        // the system timer
        {"a reload count beyond 16 bits", base("100", "32MHz"),
         "ruz950 Error : system timer count range error --> <99999> near line 2 (u.cfg)\n", 175},
        {"a tick shorter than a timer step", base("1", "0.0005MHz"),
         "ruz950 Error : system timer count range error --> <-1> near line 2 (u.cfg)\n", 175},
        {"no clock", base("1", "0MHz"), "ruz950 Error : illegal clock.mpu_clock --> <0> near line 2 (u.cfg)\n", 139},
        {"a clock beyond 32 bits", base("1", "5000MHz"),
         "ruz950 Error : illegal number expression --> <5000MHz> near line 2 (u.cfg)\n", 140},
    };
    // All rows share one directory, so files from earlier runs are removed first; otherwise the
    // check at the end could find an old file and not show that this refused run wrote nothing.
    for (const Refused& row : rows) {
        SCOPED_TRACE(row.what);
        for (const std::string& name : generated_files) fs::remove(dir / name);
        RunResult r = run(row.config);
        // Error lines are compared as one string, so their text, count and order must all match.
        EXPECT_EQ(errors_of(r.output), row.output);
        EXPECT_EQ(r.status, row.status);
        // The streamed name tells which generated file a refused run still wrote.
        for (const std::string& name : generated_files) EXPECT_FALSE(fs::exists(dir / name)) << name;
    }
}

// Forms next to the refused ones that stay accepted.
TEST_F(Soundness, AcceptedNeighbours) {
    // Each row sits next to a refused form, such as the dummy handler with os_int NO on vector 60
    // against a real handler there, or two calls swapped against one moved onto another's vector.
    const std::pair<const char*, std::string> rows[] = {
        {"the dummy handler on a service call's vector",
         base() + "interrupt_vector[60] { entry_address = __SYS_DMY_INH; os_int = NO; };\n"},
        {"two calls swapped", base() + "chg_service_call_vector { call_vector_63 = 62; call_vector_62 = 63; };\n"},
        {"assembler symbols as entries",
         base() + "alarm_hand[] { name = ID_alm; entry_address = _alm; };\n"
                  "cyclic_hand[] { name = ID_cyc; entry_address = _cyc; interval_counter = 5; };\n"},
        {"words of the service-call header that only stand in its prototypes and pragmas",
         base() + "flag[] { name = s; };\nflag[] { name = tskid; };\nsemaphore[] { name = semid; };\n"
                  "mailbox[] { name = pragma; };\n"},
        {"sections of the configuration's own",
         base() + "task[] { entry_address = t2(); name = ID_t2; stack_section = STK2; };\n"
                  "memorypool[] { name = ID_mpf; section = POOLS; };\n"
                  "variable_memorypool[] { name = ID_mpl; mpl_section = POOLS; };\n"},
        {"data sections of the library", base() + "memorypool[] { name = ID_mpf; section = heap; };\n"
                                                  "variable_memorypool[] { name = ID_mpl; mpl_section = QX_RAM; };\n"},
        {"one handler on two vectors of one role",
         base() + "interrupt_vector[40] { entry_address = h(); os_int = YES; };\n"
                  "interrupt_vector[41] { entry_address = h(); os_int = YES; };\n"},
        {"two tasks with one entry", base() + "task[] { entry_address = main(); name = ID_main2; };\n"},
        {"a shared stack large enough",
         base() + "task[] { entry_address = t2(); name = ID_t2; stack_size = main(); context = R0; };\n"},
        {"the system timer's handler on the vector of a timer of the application's own",
         "system { stack_size = 300H; priority = 4; system_IPL = 4; message_pri = 1; timeout = NO; tic_nume = 1; "
         "tic_deno = 1; task_pause = NO; };\nclock { mpu_clock = 16MHz; timer = OTHER; IPL = 3; };\n"
         "task[] { entry_address = main(); name = ID_main; stack_size = 100H; priority = 1; exinf = 0; "
         "initial_start = ON; context = R0; };\ninterrupt_vector[20] { entry_address = __SYS_STMR_INH; os_int = YES; };\n"},
        {"the largest pool within the address space",
         base() + "memorypool[] { name = ID_mpf; num_block = 255; siz_block = 65535; };\n"},
        {"a reload count within 16 bits", base("2", "32MHz")},
    };
    // Each row overwrites u.cfg in the same directory and must end with status 0 and outputs the
    // verifier accepts.
    for (const auto& [what, config] : rows) {
        SCOPED_TRACE(what);
        RunResult r = run(config);
        // The run's output is printed only when the status is not 0.
        EXPECT_EQ(r.status, 0) << r.output;
        EXPECT_EQ(joined_problems(dir.path), "");
    }
}

// The names the library's templates take are read from the templates
// found through LIB950: a macro added to the library's kernel_sysint.h is
// refused as a name at once.
TEST_F(Soundness, TemplateSymbolsAreReadFromTheLibrary) {
    // BOARD_LED appears in no library file yet, so the first run must accept it.
    const std::string config = base() + "flag[] { name = BOARD_LED; };\n";
    RunResult r = run(config);
    // Asserting here ties the later refusal to the appended #define rather than to the
    // configuration itself.
    ASSERT_EQ(r.status, 0) << r.output;
    // The #define is appended to the scratch library's kernel_sysint.h, the copy LIB950 points at,
    // and the same configuration is run again.
    write_file(lib / "kernel_sysint.h", read_file(lib / "kernel_sysint.h") + "#define BOARD_LED 7\n");
    r = run(config);
    EXPECT_EQ(errors_of(r.output), "ruz950 Error : double definition <BOARD_LED> near line 4 (u.cfg)\n");
    EXPECT_EQ(r.status, 146);
}

// The labels of the start-up files are read from the files found through
// LIB950, as the templates' symbols are.
TEST_F(Soundness, StartupLabelsAreReadFromTheLibrary) {
    // board_top is accepted until a label of that name is added to c_sec.inc.
    const std::string config = base() + "flag[] { name = board_top; };\n";
    RunResult r = run(config);
    ASSERT_EQ(r.status, 0) << r.output;
    // Appends a DATA section named board with the label board_top, so board_top becomes a refused
    // name.
    write_file(lib / "c_sec.inc", read_file(lib / "c_sec.inc") + "\t.SECTION\tboard, DATA\nboard_top:\n");
    r = run(config);
    EXPECT_EQ(errors_of(r.output), "ruz950 Error : double definition <board_top> near line 4 (u.cfg)\n");
    EXPECT_EQ(r.status, 146);
    // The section board, declared with DATA, is still accepted as a pool section.
    const std::string section = base() + "memorypool[] { name = ID_mpf; section = board; };\n";
    EXPECT_EQ(run(section).status, 0);
    // Declaring board again with CODE makes it illegal as a pool section; only the message is
    // checked for this run.
    write_file(lib / "c_sec.inc", read_file(lib / "c_sec.inc") + "\t.SECTION\tboard, CODE\n");
    r = run(section);
    EXPECT_EQ(errors_of(r.output), "ruz950 Error : illegal memorypool.section --> <board> near line 4 (u.cfg)\n");
}

// Every symbol that the generated files of the small case define, declare
// or #define is refused as an object's name, apart from the case's own
// names and entries: the list of the generated files' symbols is complete.
TEST(SoundnessNames, EverySymbolOfTheGeneratedFilesIsRefused) {
    // Collects every symbol that the golden small case's generated files introduce; each must then
    // be refused as a flag's name.
    const fs::path small = source_dir() / "tests" / "golden" / "small";
    std::set<std::string> symbols;
    for (const char* file : {"sys_rom.inc", "sys_ram.inc", "qx950.inc", "vector.tpl", "kernel_id.h"}) {
        for (std::string line : split_lines(read_file(small / file))) {
            // Text after a semicolon is an assembler comment and is dropped; find gives npos on a
            // line without one, which keeps the whole line.
            line = line.substr(0, line.find(';'));
            // Returns the run of letters, digits and underscores starting at at, which is empty
            // when the first character is none of them.
            const auto word_at = [&](std::size_t at) {
                std::size_t end = at;
                while (end < line.size() && (std::isalnum(static_cast<unsigned char>(line[end])) || line[end] == '_')) ++end;
                return line.substr(at, end - at);
            };
            // 8 is the length of "#define ", so the macro name starts right after it.
            if (line.rfind("#define ", 0) == 0) {
                symbols.insert(word_at(8));
            } else if (!line.empty() && line[0] != '\t' && line[0] != ' ' && line[0] != '.' && line[0] != '#' &&
                       line[0] != '/' && line[0] != '*') {
                // A line starting in column 0 with no blank, dot, '#', '/' or '*' begins with a
                // label or a declared name, taken as its first word.
                symbols.insert(word_at(0));
            } else if (const std::size_t glb = line.find(".GLB"); glb != std::string::npos) {
                std::string rest = line.substr(glb + 4);
                for (char& c : rest)
                    if (c == ',' || c == '\t') c = ' ';
                std::istringstream words(rest);
                for (std::string w; words >> w;) symbols.insert(w);
            }
        }
    }
    // The case's own names and entries are defined in those files too and are taken out, together
    // with the empty word word_at gives for a line starting with another character.
    for (const char* own : {"ID_main", "ID_idle", "ID_flg", "ID_sem", "ID_mbx", "ID_mpf", "ID_mpl", "ID_cyc", "ID_alm",
                            "ID_dtq", "ID_vdtq", "_main", "_idle", "_cyc", "_alm", "_uart0_rx", "_fast_isr", "_wdt", ""})
        symbols.erase(own);
    // Guards against a scan that found nearly nothing, which would let the loop below pass with
    // almost no runs.
    ASSERT_GT(symbols.size(), 150u);
    // The runs use an in-memory disk with the shipped library under /lib, not the scratch library.
    MemoryDisk disk("/work");
    disk.add_tree(shipped_library().string(), "/lib");
    for (const std::string& symbol : symbols) {
        // Each symbol replaces u.cfg with base() plus one flag named by that symbol, so no earlier
        // symbol stays in the file.
        disk.add_file("/work/u.cfg", base() + "flag[] { name = " + symbol + "; };\n");
        std::string messages;
        const int status = run_on(disk, {"-s", "u"}, messages);
        // Either status counts as a refusal, and the symbol and messages are printed when neither
        // comes back.
        EXPECT_TRUE(status == 146 || status == 140) << symbol << "\n" << messages;  // 140: a keyword of C
    }
}

// Flags created at run time have their control blocks: the area is sized by
// the capacity, not by the flags defined (3 bytes a flag and two bitmaps).
TEST_F(Soundness, FlagAreaSizedByCapacity) {
    // base() defines no flags, so the 14 bytes can only come from max_flag: 4 flags at 3 bytes
    // give 12, and the two bitmaps add 2.
    RunResult r = run(base() + "maxdefine { max_flag = 4; };\n");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(read_file(dir / "sys_ram.inc").find("__QX_FCBSZ\t.EQU\t14\t; Event Flag Management Area\n"),
              std::string::npos);
    EXPECT_EQ(joined_problems(dir.path), "");
}

// Values that come from default.cfg are checked like given ones, and the
// messages name default.cfg.
TEST_F(Soundness, ValuesFromTheDefaultFile) {
    // default.cfg of the scratch library is rewritten for each row, always from the shipped text,
    // so edits from earlier rows do not pile up.
    const fs::path defaults = lib / "default.cfg";
    const std::string shipped = read_file(defaults);
    struct Row {
        const char* what;
        std::string from, to;
        std::string config;
        std::string output;
        int status;
    };
    // The expected messages carry the full path of default.cfg and no line number, unlike the
    // messages for u.cfg.
    const Row rows[] = {
        {"a default priority above the system's", "priority      = 1;", "priority      = 5;",
         base() + "task[] { entry_address = t2(); name = ID_t2; stack_size = 100H; };\n",
         "ruz950 Error : too big task[2]'s priority --> <5>  (" + defaults.string() + ")\n", 165},
        {"two calls on one vector by default", "clock {",
         "chg_service_call_vector { call_vector_55 = 40; call_vector_58 = 40; };\nclock {", base(),
         "ruz950 Error : double definition chg_service_call_vector[40]  (" + defaults.string() + ")\n", 147},
        {"a default stack section of the code", "stack_section = stack;", "stack_section = program;",
         base() + "task[] { entry_address = t2(); name = ID_t2; stack_size = 100H; };\n",
         "ruz950 Error : illegal task.stack_section --> <program>  (" + defaults.string() + ")\n", 140},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::string text = shipped;
        // Only the first occurrence of the text is replaced; the assertion stops the row if the
        // shipped file no longer holds it.
        const std::size_t at = text.find(row.from);
        ASSERT_NE(at, std::string::npos);
        // The second row puts a whole chg_service_call_vector block in front of the clock block,
        // so the clash comes from default.cfg alone while the case's own configuration is only
        // base().
        text.replace(at, row.from.size(), row.to);
        write_file(defaults, text);
        RunResult r = run(row.config);
        EXPECT_EQ(errors_of(r.output), row.output);
        EXPECT_EQ(r.status, row.status);
    }
}

#ifndef _WIN32
// Line ends and other control characters of the configuration's path stay
// inside the comment that names it, in every generated file.
TEST_F(Soundness, PathWithControlCharacters) {
    // The folder name holds line feeds and a carriage return that, copied raw, would put a line
    // defining __NUM_TSK into the assembler output; Windows allows no control characters in file
    // names, hence the guard.
    const std::string folder = "x\n__NUM_TSK .EQU 0\n;\r";
    fs::create_directory(dir / folder);
    write_file(dir / folder / "t.cfg", base());
    // The configuration is named by a path relative to dir, so that path, folder included, is what
    // the files must show.
    RunResult r = run_ruz(dir.path, {"-s", folder + "/t.cfg"}, {{"LIB950", lib.string()}});
    ASSERT_EQ(r.status, 0) << r.output;
    // The expected form shows the line feed as \012 and the carriage return as \015, so the whole
    // path stays on the comment's line.
    const std::string shown = "x\\012__NUM_TSK .EQU 0\\012;\\015/t.cfg";
    EXPECT_NE(read_file(dir / "sys_rom.inc").find("; Source Configuration File Name : " + shown + "\n"), std::string::npos);
    EXPECT_NE(read_file(dir / "kernel_id.h").find("; Source Configuration File Name : " + shown + "\n"), std::string::npos);
    EXPECT_NE(read_file(dir / "kernel_sysint.h").find("/*Source Configuration File Name : " + shown + " */\n"),
              std::string::npos);
    // No generated file may contain the injected text as a line of its own.
    for (const std::string& name : generated_files)
        EXPECT_EQ(read_file(dir / name).find("\n__NUM_TSK .EQU 0\n"), std::string::npos) << name;
    EXPECT_EQ(joined_problems(dir.path), "");
}
#endif

#ifndef _WIN32
// A configuration path holding "*/" cannot end the headers' comments.
TEST_F(Soundness, PathThatWouldEndACComment) {
    fs::create_directory(dir / "x*");
    write_file(dir / "x*" / "t.cfg", base());
    RunResult r = run_ruz(dir.path, {"-s", "x*/t.cfg"}, {{"LIB950", lib.string()}});
    ASSERT_EQ(r.status, 0) << r.output;
    // kernel_sysint.h and kernel_id.h must show the path with a backslash between '*' and '/',
    // while sys_rom.inc keeps it unchanged.
    EXPECT_NE(read_file(dir / "kernel_sysint.h").find("/*Source Configuration File Name : x*\\/t.cfg */\n"),
              std::string::npos);
    EXPECT_NE(read_file(dir / "kernel_id.h").find("; Source Configuration File Name : x*\\/t.cfg\n"), std::string::npos);
    EXPECT_NE(read_file(dir / "sys_rom.inc").find("; Source Configuration File Name : x*/t.cfg\n"), std::string::npos);
    // The headers are compiled only when gcc can be run; the complaints from compile_headers are
    // joined and must be empty.
    if (std::system("gcc --version >/dev/null 2>&1") == 0) {
        std::string complaints;
        for (const std::string& c : compile_headers(dir.path)) complaints += c;
        EXPECT_EQ(complaints, "");
    }
}
#endif

}  // namespace
}  // namespace ruz::test
