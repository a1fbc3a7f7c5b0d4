// vector.tpl: declarations, the variable table with the kernel's service-call
// entries, the fixed table and the task pause function's vector.
#include <map>

#include "gen2_fixture.h"
#include "generate/generators.h"

namespace ruz::test {
namespace {

namespace fs = std::filesystem;
using test::read_file;

// The title that opens every vector.tpl.
constexpr const char* title =
    "; +-------------------------------------------------------------+\n"
    "; |\t\t\tqx950 vector table\t\t\t|\n"
    "; +-------------------------------------------------------------+\n\n";
// Ends the header; the declarations of configured entries begin right after it.
constexpr const char* section_line = "\t\t.SECTION\tINTERRUPT_VECTOR\n;\n";
// The kernel's declarations always follow the configured ones, so this text also marks where the
// configured declarations end.
constexpr const char* kernel_decls =
    "\t\t.GLB\t__SYSCALL0\n"
    "\t\t.GLB\t__SYSCALL1\n"
    "\t\t.GLB\t__SYSCALL92\n"
    "\t\t.GLB\t__SYS_DMY_INH\n"
    "\t\t.GLB\t__SYS_STMR_INH\n"
    "\t\t.GLB\t__SYS_INITIAL\n"
    "\t\t.GLB\t__sys_ret_int\n"
    "\t\t.GLB\t__sys_dis_dsp\n"
    "\t\t.GLB\t__sys_loc_cpu\n"
    "\t\t.GLB\t__sys_ext_tsk\n\n";
// Separates the variable table (vectors 0 to 63) from the fixed table, which starts at vector 247.
constexpr const char* fixed_section = "\n\n\t\t.SECTION\tFIX_INTERRUPT_VECTOR\n\n";
constexpr const char* end_lines = "\n\t\t.END\n\n";

// One table entry with its vector number as a comment; for example, ("_a", 5) gives
// "\t\t.LWORD\t_a\t;vector5\n".
std::string table_line(const std::string& symbol, int n) {
    return "\t\t.LWORD\t" + symbol + "\t;vector" + std::to_string(n) + "\n";
}

// The variable table: the dummy handler everywhere except where `at` says.
std::string variable_table(const std::map<int, std::string>& at) {
    std::string s;
    // All 64 entries, 0 to 63, appear in order; a vector missing from `at` gets the dummy handler.
    for (int n = 0; n <= 63; ++n) {
        auto it = at.find(n);
        s += table_line(it == at.end() ? "__SYS_DMY_INH" : it->second, n);
    }
    return s;
}

// Where the kernel's service-call entries sit when no call vector is moved.
const std::map<int, std::string> default_calls = {
    {55, "__SYSCALL92"},   {58, "__sys_ext_tsk"}, {59, "__sys_loc_cpu"}, {60, "__sys_dis_dsp"},
    {61, "__sys_ret_int"}, {62, "__SYSCALL1"},    {63, "__SYSCALL0"},
};

// Returns the text strictly between `from` and the first `to` after it. A missing marker gives
// "<no ...>" instead, so a failed expectation shows which marker was absent.
std::string between(const std::string& text, const std::string& from, const std::string& to) {
    std::size_t a = text.find(from);
    if (a == std::string::npos) return "<no " + from + ">";
    a += from.size();
    std::size_t b = text.find(to, a);
    if (b == std::string::npos) return "<no " + to + ">";
    return text.substr(a, b - a);
}

struct VectorTest : GenFixture {
    void SetUp() override {
        GenFixture::SetUp();
        // A fixed timestamp, so that the verbose header's date and time can be compared.
        config_timestamp = {124, 2, 7, 9, 5, 3};
    }
    // -1 means the file was written without error; otherwise the error number is returned.
    int generate() { return test::run_end_status(write_vector_tpl); }
    std::string output() { return read_file(work / "vector.tpl"); }

    // A vector defined by the configuration, as the reader leaves it.
    void define(int n, const char* entry, Word os_int = 0, Word line = 0) {
        // Fills the vector as the configuration reader does. The source line stored for the entry
        // address is the line that error messages cite.
        VectorDef& v = model.vectors[n];
        v.entry_address = new_text(entry);
        v.os_int = os_int;
        v.lines[vecf::entry_address] = line;
        // vector_count is only ever raised here, so the highest defined vector sets it:
        // define(255) makes it 256.
        if (static_cast<Word>(n) + 1 > model.vector_count) model.vector_count = n + 1;
    }

    std::string declarations() { return between(output(), section_line, kernel_decls); }
    std::string variable_part() { return between(output(), kernel_decls, fixed_section); }
    std::string fixed_part() { return between(output(), fixed_section, end_lines); }
};

// "h55()" loses its parentheses and gains a leading '_', becoming _h55; a name without
// parentheses, such as "h63", is written as it stands.
TEST_F(VectorTest, QuietFileWithDefaultServiceCallPlacement) {
    // Configured entries on service-call vectors are declared but lose their
    // table slot to the kernel's entries.
    define(55, "h55()");
    define(63, "h63");
    EXPECT_EQ(generate(), -1);
    EXPECT_EQ(output(), std::string(title) + "; Source Configuration File Name : app.cfg\n" + section_line +
                            "\t\t.GLB\t_h55\n"
                            "\t\t.GLB\th63\n" +
                            kernel_decls + variable_table(default_calls) + fixed_section + end_lines);
    EXPECT_EQ(messages(), "");
}

TEST_F(VectorTest, VerboseHeaderEndsWithAnEmptyLine) {
    options.banner_enabled = true;
    EXPECT_EQ(generate(), -1);
    // The comparison runs three characters past section_line, which shows the empty line that ends
    // the header.
    EXPECT_EQ(output().substr(0, output().find(section_line) + 3),
              std::string(title) +
                  "; QX950 Configuration V.4.00.16 Output\n"
                  ";\n"
                  "; Source Configuration File Name : app.cfg\n"
                  "; Configuration Date : 2024 3/7\n"
                  "; Configuration Time : 9:5:3\n"
                  "\n"
                  "\t\t.");
}

// Moving call 63 to vector 40 puts __SYSCALL0 there and returns vector 63 to the dummy handler.
// h40 is still declared but gets no slot in the table.
TEST_F(VectorTest, MovedServiceCallFreesItsDefaultVector) {
    model.chgvec.values[chgf::call_vector_63] = 40;
    define(40, "h40()");
    EXPECT_EQ(generate(), -1);
    auto at = default_calls;
    at.erase(63);
    at[40] = "__SYSCALL0";
    EXPECT_EQ(variable_part(), variable_table(at));
    EXPECT_EQ(declarations(), "\t\t.GLB\t_h40\n");
}

// Once freed by the move, vector 63 takes its configured entry in decorated form.
TEST_F(VectorTest, MovedServiceCallGivesItsDefaultVectorTheConfiguredEntry) {
    model.chgvec.values[chgf::call_vector_63] = 40;
    define(63, "h63()");
    EXPECT_EQ(generate(), -1);
    auto at = default_calls;
    at[63] = "_h63";
    at[40] = "__SYSCALL0";
    EXPECT_EQ(variable_part(), variable_table(at));
}

// The checks refuse two calls on one vector (error 147); the generator alone
// still gives the vector to the higher row.
TEST_F(VectorTest, HigherRowWinsASharedVector) {
    // Vector 10 goes to __SYSCALL1 from call 62, not __sys_ext_tsk from call 58. Vectors 58, 59,
    // 61 and 62 are left with the dummy handler.
    model.chgvec.values[chgf::call_vector_58] = 10;
    model.chgvec.values[chgf::call_vector_62] = 10;
    // __sys_ret_int stands above __sys_loc_cpu although 61 > 59.
    model.chgvec.values[chgf::call_vector_59] = 20;
    model.chgvec.values[chgf::call_vector_61] = 20;
    EXPECT_EQ(generate(), -1);
    std::map<int, std::string> at = {
        {10, "__SYSCALL1"}, {20, "__sys_ret_int"}, {55, "__SYSCALL92"}, {60, "__sys_dis_dsp"}, {63, "__SYSCALL0"},
    };
    EXPECT_EQ(variable_part(), variable_table(at));
}

// 0 is a real vector number: vector 55 falls back to the dummy handler and vector 0 takes
// __SYSCALL92.
TEST_F(VectorTest, ServiceCallOnVectorZero) {
    model.chgvec.values[chgf::call_vector_55] = 0;
    EXPECT_EQ(generate(), -1);
    auto at = default_calls;
    at.erase(55);
    at[0] = "__SYSCALL92";
    EXPECT_EQ(variable_part(), variable_table(at));
}

// With os_int 1, the switch __INTOS_10 = 1 is written before the plain declaration, with the
// undecorated entry as its comment.
TEST_F(VectorTest, KernelManagedHandler) {
    define(10, "inth()", 1);
    EXPECT_EQ(generate(), -1);
    EXPECT_EQ(declarations(),
              "\t.GLB\t__INTOS_10\t;inth()\n"
              "__INTOS_10\t.EQU\t1\n"
              "\t\t.GLB\t_inth\n");
    auto at = default_calls;
    at[10] = "_inth";
    EXPECT_EQ(variable_part(), variable_table(at));
    EXPECT_EQ(*text_of(model.vectors[10].entry_address), "_inth");  // later files see the decorated name
}

TEST_F(VectorTest, SystemTimerVector) {
    // Set directly rather than through define, so vector_count is not raised. No plain .GLB line
    // follows the switch, because kernel_decls already declares this name.
    model.vectors[21].entry_address = new_text("__SYS_STMR_INH");
    EXPECT_EQ(generate(), -1);
    EXPECT_EQ(declarations(),
              "\t.GLB\t__INTOS_21\t;__SYS_STMR_INH\n"
              "__INTOS_21\t.EQU\t1\n");
    auto at = default_calls;
    at[21] = "__SYS_STMR_INH";
    EXPECT_EQ(variable_part(), variable_table(at));
}

TEST_F(VectorTest, DeclarationsFollowVectorOrder) {
    // The definitions are made out of order, but the declarations come out sorted by vector
    // number. __SYS_INITIAL at 249 gets no declaration of its own. vector_count becomes 250, so
    // the fixed table covers 247 to 249.
    define(3, "b()");
    define(1, "a", 1);
    define(247, "f247()");
    define(249, "__SYS_INITIAL");
    EXPECT_EQ(generate(), -1);
    EXPECT_EQ(declarations(),
              "\t.GLB\t__INTOS_1\t;a\n"
              "__INTOS_1\t.EQU\t1\n"
              "\t\t.GLB\ta\n"
              "\t\t.GLB\t_b\n"
              "\t\t.GLB\t_f247\n");
    EXPECT_EQ(fixed_part(), table_line("_f247", 247) + table_line("__SYS_DMY_INH", 248) +
                                table_line("__SYS_INITIAL", 249));
}

TEST_F(VectorTest, TaskPauseTakesVector250) {
    // Task pause puts __qx_match_adr on vector 250. Its switch line uses " ;" before the comment
    // rather than a tab.
    model.system.values[sysf::task_pause] = 1;
    model.vector_count = 256;
    EXPECT_EQ(generate(), -1);
    EXPECT_EQ(declarations(),
              "\t\t.GLB\t__qx_match_adr\n"
              "\t.GLB\t__INTOS_250 ;__qx_match_adr\n"
              "__INTOS_250\t.EQU\t1\n");
    std::string fixed;
    for (int n = 247; n <= 255; ++n)
        fixed += n == 250 ? "\t\t.LWORD\t__qx_match_adr\t;vector250\n" : table_line("__SYS_DMY_INH", n);
    EXPECT_EQ(fixed_part(), fixed);
}

// __qx_match_adr is declared even when the fixed table ends at 249 and has no slot for it.
TEST_F(VectorTest, TaskPauseWithFixedTableEndingBelow250) {
    model.system.values[sysf::task_pause] = 1;
    model.vector_count = 250;
    EXPECT_EQ(generate(), -1);
    EXPECT_NE(declarations().find("__qx_match_adr"), std::string::npos);
    EXPECT_EQ(fixed_part(), table_line("__SYS_DMY_INH", 247) + table_line("__SYS_DMY_INH", 248) +
                                table_line("__SYS_DMY_INH", 249));
}

TEST_F(VectorTest, TaskPauseWithAHandlerOnVector250IsError183) {
    model.system.values[sysf::task_pause] = 1;
    define(250, "adr()", 0, 17);
    EXPECT_EQ(generate(), 183);
    EXPECT_EQ(messages(),
              "ruz950 Error : can't define address match interrupt definition for Task Pause Function "
              "near line 17 (app.cfg)\n");
    // A file whose writing ends in an error never takes the place of the old one.
    EXPECT_FALSE(fs::exists(work / "vector.tpl"));
}

TEST_F(VectorTest, HandlerOnVector250WithoutTaskPauseIsOrdinary) {
    define(250, "adr()");
    EXPECT_EQ(generate(), -1);
    EXPECT_EQ(declarations(), "\t\t.GLB\t_adr\n");
    EXPECT_EQ(fixed_part(), table_line("__SYS_DMY_INH", 247) + table_line("__SYS_DMY_INH", 248) +
                                table_line("__SYS_DMY_INH", 249) + table_line("_adr", 250));
}

// On a fixed-table vector the switch line carries no entry comment, unlike vector 10 above.
TEST_F(VectorTest, KernelManagedFixedVectorHasNoComment) {
    define(252, "fix()", 1);
    EXPECT_EQ(generate(), -1);
    EXPECT_EQ(declarations(),
              "\t.GLB\t__INTOS_252\n"
              "__INTOS_252\t.EQU\t1\n"
              "\t\t.GLB\t_fix\n");
}

// The fixed table holds vector_count − 247 lines when that is above zero, and none otherwise: 248
// gives 1 line and 256 gives 9 (vectors 247 to 255).
TEST_F(VectorTest, FixedTableLengthFollowsTheHighestVector) {
    struct Case {
        Word vector_count;
        int lines;
    } cases[] = {{0, 0}, {64, 0}, {247, 0}, {248, 1}, {256, 9}};
    for (const Case& c : cases) {
        // Resets the model, so each case starts from the same state.
        init_model();
        model.vector_count = c.vector_count;
        ASSERT_EQ(generate(), -1);
        std::string expected;
        for (int n = 247; n < 247 + c.lines; ++n) expected += table_line("__SYS_DMY_INH", n);
        EXPECT_EQ(fixed_part(), expected) << c.vector_count;
    }
}

TEST_F(VectorTest, HighestVector255WritesNineFixedLines) {
    // Raises vector_count to 256, so vectors 247 to 254 are filled with the dummy handler before
    // _last.
    define(255, "last()");
    EXPECT_EQ(generate(), -1);
    std::string expected;
    for (int n = 247; n <= 254; ++n) expected += table_line("__SYS_DMY_INH", n);
    EXPECT_EQ(fixed_part(), expected + table_line("_last", 255));
}

}  // namespace
}  // namespace ruz::test
