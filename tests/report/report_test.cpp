// The resource report (--report=FILE): its figures against the equations of
// the kernel files the same run writes, a case worked out by hand, and the
// rules every written file follows.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "test_support.h"
#include "verify_outputs.h"

namespace ruz::test {
namespace {

using Json = nlohmann::json;

const std::map<std::string, std::string> golden_env() {
    return {{"LIB950", shipped_library().string()}, {"SOURCE_DATE_EPOCH", "1700000000"}, {"INC950", ""}, {"INC", ""}};
}

// Runs a golden input (tests/golden/input/<name>.cfg) in `dir` with a JSON
// report and returns the report.
Json run_with_report(const ScratchDir& dir, const std::string& name, std::vector<std::string> args = {}) {
    fs::copy(source_dir() / "tests/golden/input" / (name + ".cfg"), dir.path);
    args.push_back("--report=report.json");
    args.push_back(name);
    const RunResult r = run_ruz(dir.path, args, golden_env());
    EXPECT_EQ(r.status, 0) << r.output;
    return Json::parse(read_file(dir / "report.json"));
}

// The numbers of a file's equations: "SYMBOL <tab> .EQU <value>", the value
// decimal or "0...H" hexadecimal.
std::map<std::string, unsigned long> equations(const std::string& text) {
    std::map<std::string, unsigned long> values;
    static const std::regex line(R"(^(\w+)\s+\.EQU\s+(0[0-9A-Fa-f]*H|[0-9]+)\b)");
    for (const std::string& l : split_lines(text)) {
        std::smatch m;
        if (!std::regex_search(l, m, line)) continue;
        const std::string v = m[2];
        values[m[1]] = v.back() == 'H' ? std::stoul(v.substr(0, v.size() - 1), nullptr, 16) : std::stoul(v);
    }
    return values;
}

// The areas that sys_ram.inc reserves under a label: "LABEL:" followed by
// ".BLKB 0...H".
std::map<std::string, unsigned long> reserved_areas(const std::string& text) {
    std::map<std::string, unsigned long> areas;
    const auto lines = split_lines(text);
    static const std::regex blkb(R"(^\s*\.BLKB\s+0([0-9A-Fa-f]+)H\s*$)");
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        std::smatch m;
        if (lines[i].size() > 1 && lines[i].back() == ':' && std::regex_match(lines[i + 1], m, blkb))
            areas[lines[i].substr(0, lines[i].size() - 1)] = std::stoul(m[1], nullptr, 16);
    }
    return areas;
}

// vector.tpl's table lines: vector number to symbol.
std::map<unsigned, std::string> vector_lines(const std::string& text) {
    std::map<unsigned, std::string> lines;
    static const std::regex line(R"(^\t\t\.LWORD\t(\S+)\t;vector(\d+)$)");
    for (const std::string& l : split_lines(text)) {
        std::smatch m;
        if (std::regex_match(l, m, line)) lines[static_cast<unsigned>(std::stoul(m[2]))] = m[1];
    }
    return lines;
}

// Every figure of the report against the files of the same run.
void expect_report_matches_files(const OutputTexts& files, const Json& report) {
    const std::string& ram_text = files.at("sys_ram.inc");
    auto ram_eq = equations(ram_text);
    auto rom_eq = equations(files.at("sys_rom.inc"));
    auto areas = reserved_areas(ram_text);
    const Json& ram = report["ram"];

    // The fifteen management areas and __QX_TOTALRAM.
    ASSERT_EQ(ram["management"]["areas"].size(), 15u);
    for (const auto& a : ram["management"]["areas"]) {
        const std::string symbol = a["symbol"];
        ASSERT_TRUE(ram_eq.count(symbol)) << symbol;
        EXPECT_EQ(a["bytes"].get<unsigned long>(), ram_eq[symbol]) << symbol;
    }
    EXPECT_EQ(ram["management"]["total"].get<unsigned long>(), ram_eq.at("__QX_TOTALRAM"));

    // Every task's stack is its __STKSZ_TASKn; every area its .BLKB.
    const auto& tasks = ram["stacks"]["tasks"];
    EXPECT_EQ(tasks.size(), report["objects"]["task"]["count"].get<std::size_t>());
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        EXPECT_EQ(tasks[i]["size_symbol"], "__STKSZ_TASK" + n);
        EXPECT_EQ(tasks[i]["bytes"].get<unsigned long>(), rom_eq.at("__STKSZ_TASK" + n)) << n;
        EXPECT_EQ(tasks[i]["area_bytes"].get<unsigned long>(), areas.at("__STK_TASK" + n)) << n;
        EXPECT_EQ(tasks[i]["bytes"].get<unsigned long>(), areas.at(tasks[i]["area"].get<std::string>())) << n;
    }
    EXPECT_EQ(ram["stacks"]["total"].get<unsigned long>(), rom_eq.at("__TASK_STACK_SIZ"));
    EXPECT_EQ(ram["stacks"]["system"].get<unsigned long>(), rom_eq.at("__SYS_STACK_SIZ"));

    // Each item's symbol: a labelled area of that size, or the equation behind it.
    unsigned long dtq = 0, vdtq = 0, sum = 0;
    std::set<std::string> labelled;
    for (const auto& item : ram["items"]) {
        const std::string group = item["group"], symbol = item["symbol"];
        const unsigned long bytes = item["bytes"];
        sum += bytes;
        if (group == "management") EXPECT_EQ(bytes, ram_eq.at("__QX_TOTALRAM"));
        else if (group == "system_stack") EXPECT_EQ(bytes, rom_eq.at("__SYS_STACK_SIZ"));
        else if (group == "dataqueue") dtq += bytes;
        else if (group == "vdataqueue") vdtq += bytes;
        else {
            EXPECT_EQ(bytes, areas.at(symbol)) << symbol;
            labelled.insert(symbol);
        }
    }
    // The library's sys_ram.inc reserves 4 bytes per data queue entry and 2
    // per short data queue entry.
    EXPECT_EQ(dtq, 4 * rom_eq.at("__DTQ_ALL_SIZ"));
    EXPECT_EQ(vdtq, 2 * rom_eq.at("__VDTQ_ALL_SIZ"));
    EXPECT_EQ(ram["total"].get<unsigned long>(), sum);
    // Every labelled area of sys_ram.inc that has bytes is in the report once
    // (the tasks that share a stack own no bytes of their own).
    for (const auto& [label, bytes] : areas)
        if (bytes != 0) {
            EXPECT_TRUE(labelled.count(label)) << label;
        }

    // Capacities: the counts of sys_rom.inc.
    const std::map<std::string, std::string> numbers = {
        {"task", "__NUM_TSK"},       {"flag", "__NUM_FLG"},          {"semaphore", "__NUM_SEM"},
        {"mailbox", "__NUM_MBX"},    {"memorypool", "__NUM_MPF"},    {"variable_memorypool", "__NUM_MPL"},
        {"cyclic_hand", "__NUM_CYH"}, {"alarm_hand", "__NUM_ALH"},    {"dataqueue", "__NUM_DTQ"},
        {"vdataqueue", "__NUM_VDTQ"}};
    for (const auto& [kind, symbol] : numbers)
        EXPECT_EQ(report["objects"][kind]["capacity"].get<unsigned long>(), rom_eq.at(symbol)) << kind;

    // Every vector's owner is its table line.
    const auto lines = vector_lines(files.at("vector.tpl"));
    ASSERT_EQ(report["vectors"].size(), 73u);
    ASSERT_EQ(lines.size(), 73u);
    for (const auto& v : report["vectors"]) {
        const unsigned n = v["vector"];
        EXPECT_EQ(v["symbol"].get<std::string>(), lines.at(n)) << "vector " << n;
    }

    // The timer's reload count, for a timer the kernel programs (NOTIMER and
    // OTHER show none).
    if (rom_eq.count("stmr_cnt") && !report["system_timer"]["reload"].is_null()) {
        EXPECT_EQ(report["system_timer"]["reload"].get<unsigned long>(), rom_eq["stmr_cnt"]);
    }
}

TEST(Report, FiguresAreTheGeneratedFilesOwnForEveryGoldenInput) {
    for (const char* name : {"small", "largest"}) {
        SCOPED_TRACE(name);
        ScratchDir dir;
        const Json report = run_with_report(dir, name);
        expect_report_matches_files(read_outputs(dir.path), report);
    }
}

// The same for the verifier's random valid configurations, run in-process.
TEST(Report, FiguresAreTheGeneratedFilesOwnForRandomConfigurations) {
    MemoryDisk disk("/work");
    disk.add_tree(shipped_library().string(), "/lib");
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        const std::string config = random_configuration(seed);
        disk.add_file("/work/u.cfg", config);
        std::string messages;
        ASSERT_EQ(run_on(disk, {"-s", "--report=r.json", "u"}, messages), 0) << config << messages;
        OutputTexts files;
        for (const std::string& name : generated_files) files[name] = disk.text("/work/" + name);
        expect_report_matches_files(files, Json::parse(disk.text("/work/r.json")));
        if (HasFailure()) break;
    }
}

TEST(Report, SmallConfigurationWorkedOutByHand) {
    ScratchDir dir;
    const Json r = run_with_report(dir, "small");
    // Management areas 296 (sys_ram.inc), stacks 120H + 80H, system stack
    // 300H, pool 6 * 24, heap 800H, 8 data queue entries of 4 bytes.
    EXPECT_EQ(r["ram"]["total"], 296 + 0x120 + 0x80 + 0x300 + 6 * 24 + 0x800 + 8 * 4);
    EXPECT_EQ(r["ram"]["stacks"]["tasks"][0]["task"], "ID_main");
    EXPECT_EQ(r["ram"]["stacks"]["tasks"][0]["bytes"], 0x120);
    EXPECT_EQ(r["ram"]["stacks"]["tasks"][1]["bytes"], 0x80);
    EXPECT_EQ(r["objects"]["task"]["capacity"], 2);
    EXPECT_EQ(r["objects"]["task"]["count"], 2);
    EXPECT_EQ(r["objects"]["task"]["objects"][0]["entry"], "_main");
    EXPECT_EQ(r["objects"]["task"]["objects"][0]["priority"], 1);
    EXPECT_EQ(r["objects"]["flag"]["objects"][0]["wait_multi"], true);

    std::map<unsigned, std::pair<std::string, std::string>> owners;
    for (const auto& v : r["vectors"]) owners[v["vector"]] = {v["owner"], v["symbol"]};
    using P = std::pair<std::string, std::string>;
    EXPECT_EQ(owners[40], P("service_call", "__SYSCALL92"));  // call_vector_55 = 40
    EXPECT_EQ(owners[46], P("service_call", "__SYSCALL0"));   // call_vector_63 = 46
    EXPECT_EQ(owners[63], P("dummy", "__SYS_DMY_INH"));
    EXPECT_EQ(owners[23], P("system_timer", "__SYS_STMR_INH"));  // timer B2
    EXPECT_EQ(owners[17], P("handler", "_uart0_rx"));
    EXPECT_EQ(owners[250], P("task_pause", "__qx_match_adr"));
    EXPECT_EQ(owners[255], P("reset", "__SYS_INITIAL"));
    EXPECT_TRUE(r["vectors"][17]["kernel_managed"].get<bool>());
    EXPECT_FALSE(r["vectors"][18]["kernel_managed"].get<bool>());

    // 16 MHz and a 5 ms tick: 80000 cycles, divisor 8, 10000 counts.
    const Json& t = r["system_timer"];
    EXPECT_EQ(t["timer"], "B2");
    EXPECT_EQ(t["vector"], 23);
    EXPECT_EQ(t["cycles"], 80000);
    EXPECT_EQ(t["divisor"], 8);
    EXPECT_EQ(t["reload"], 9999);
    EXPECT_EQ(t["tick_us"], 5000);
    EXPECT_EQ(t["exact"], true);
    EXPECT_EQ(r["configuration"], "small.cfg");
}

TEST(Report, SameConfigurationGivesTheSameBytesAtAnotherTime) {
    ScratchDir a, b;
    run_with_report(a, "small");
    fs::copy(source_dir() / "tests/golden/input/small.cfg", b.path);
    auto env = golden_env();
    env["SOURCE_DATE_EPOCH"] = "1800000000";
    ASSERT_EQ(run_ruz(b.path, {"--report", "report.json", "small"}, env).status, 0);
    EXPECT_EQ(read_bytes(a / "report.json"), read_bytes(b / "report.json"));
}

TEST(Report, WarningsOfTheRunAreInTheReport) {
    ScratchDir dir;
    // No task starts by itself: warning 8.
    write_file(dir / "w.cfg", "task[] { entry_address = main(); name = ID_main; stack_size = 100H; priority = 1;"
                              " initial_start = OFF; };\n");
    const RunResult r = run_ruz(dir.path, {"-s", "--report=r.json", "w"}, golden_env());
    ASSERT_EQ(r.status, 0) << r.output;
    const Json report = Json::parse(read_file(dir / "r.json"));
    bool found = false;
    for (const auto& w : report["warnings"]) found = found || (w["number"] == 8 && r.output.find(w["text"].get<std::string>()) != std::string::npos);
    EXPECT_TRUE(found) << r.output;
}

TEST(Report, PageAndJsonTogetherAndNothingElseLeft) {
    ScratchDir dir;
    fs::copy(source_dir() / "tests/golden/input/small.cfg", dir.path);
    const RunResult r = run_ruz(dir.path, {"--report=r.json", "--report", "r.HTML", "-s", "small"}, golden_env());
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(read_file(dir / "r.HTML").rfind("<!DOCTYPE html>", 0), 0u);
    std::size_t files = 0;
    for (const auto& e : fs::directory_iterator(dir.path)) {
        ++files;
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
    }
    EXPECT_EQ(files, generated_files.size() + 3);  // the .cfg and two reports
}

// A name that is neither .json nor .html is refused before any file is written.
TEST(Report, OtherNameIsRefusedBeforeAnyFile) {
    ScratchDir dir;
    fs::copy(source_dir() / "tests/golden/input/small.cfg", dir.path);
    const RunResult r = run_ruz(dir.path, {"--report=r.json", "--report=r.txt", "-s", "small"}, golden_env());
    EXPECT_EQ(r.status, 130);
    EXPECT_EQ(r.output, "ruz950 Error : illegal argument --> <r.txt>\n");
    for (const std::string& f : generated_files) EXPECT_FALSE(fs::exists(dir / f)) << f;
    EXPECT_FALSE(fs::exists(dir / "r.json"));
}

TEST(Report, UnwritableReportIsError132NamingIt) {
    ScratchDir dir;
    fs::copy(source_dir() / "tests/golden/input/small.cfg", dir.path);
    const RunResult r = run_ruz(dir.path, {"--report=missing/r.json", "-s", "small"}, golden_env());
    EXPECT_EQ(r.status, 132);
    EXPECT_NE(r.output.find("can't write open <missing/r.json>"), std::string::npos) << r.output;
}

// The report's edges, one row each: the command line, how the golden small
// configuration is changed (a text replaced), the status and a message the
// run must give, and what must hold of the files afterwards.
struct EdgeCase {
    const char* what;
    std::vector<std::string> args;  // before the configuration name
    std::string config_name;        // the small configuration copied under this name (".cfg" added)
    std::pair<std::string, std::string> replace;  // in the configuration's text
    int status;
    std::string message;  // a part of the run's output ("" for none)
    std::function<void(const ScratchDir&)> check;
};

TEST(Report, Edges) {
    const std::string fffd = "\xEF\xBF\xBD";
    const std::vector<EdgeCase> cases = {
        {"a timer the kernel does not program shows no vector, divisor or count",
         {"--report=r.json", "--report=r.html"}, "small", {"timer = B2", "timer = OTHER"}, 0, "",
         [](const ScratchDir& dir) {
             const Json t = Json::parse(read_file(dir / "r.json"))["system_timer"];
             EXPECT_EQ(t["timer"], "OTHER");
             for (const char* key : {"vector", "divisor", "reload", "tick_us", "exact"})
                 EXPECT_TRUE(t[key].is_null()) << key;
             EXPECT_EQ(t["cycles"], 80000);  // 16 MHz, 5 ms: still the tick's length in cycles
             const std::string page = read_file(dir / "r.html");
             EXPECT_NE(page.find("<th>divisor</th><td>not applicable</td>"), std::string::npos);
         }},
        {"the same for NOTIMER", {"--report=r.json"}, "small", {"timer = B2", "timer = NOTIMER"}, 0, "",
         [](const ScratchDir& dir) {
             const Json t = Json::parse(read_file(dir / "r.json"))["system_timer"];
             EXPECT_TRUE(t["vector"].is_null());
             EXPECT_TRUE(t["reload"].is_null());
         }},
        {"bytes of a name that are not UTF-8 are replaced in the page as in the JSON",
         {"--report=r.html", "--report=r.json"}, "s\xFF\xC3(x", {}, 0, "",
         [fffd](const ScratchDir& dir) {
             const std::string page = read_bytes(dir / "r.html");
             EXPECT_EQ(page.find('\xFF'), std::string::npos);
             // \xC3 followed by "(" is no sequence either: each byte becomes U+FFFD.
             EXPECT_NE(page.find("<span id=\"configuration\">s" + fffd + fffd + "(x.cfg</span>"), std::string::npos);
             EXPECT_EQ(Json::parse(read_file(dir / "r.json"))["configuration"], "s" + fffd + fffd + "(x.cfg");
         }},
        {"a report that cannot be written: none is written", {"--report=ok.json", "--report=nodir/x.html"}, "small",
         {}, 132, "can't write open <nodir/x.html>",
         [](const ScratchDir& dir) { EXPECT_FALSE(fs::exists(dir / "ok.json")); }},
        {"the same with the unwritable one first", {"--report=nodir/x.json", "--report=ok.html"}, "small", {}, 132,
         "can't write open <nodir/x.json>", [](const ScratchDir& dir) { EXPECT_FALSE(fs::exists(dir / "ok.html")); }},
        {"an empty name is error 130 naming it", {"-s", "--report="}, "small", {}, 130,
         "ruz950 Error : illegal argument --> <>\n",
         [](const ScratchDir& dir) { EXPECT_FALSE(fs::exists(dir / "sys_rom.inc")); }},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir dir;
        std::string text = read_file(source_dir() / "tests/golden/input/small.cfg");
        if (!c.replace.first.empty()) {
            const std::size_t at = text.find(c.replace.first);
            ASSERT_NE(at, std::string::npos);
            text.replace(at, c.replace.first.size(), c.replace.second);
        }
        write_file(dir / (c.config_name + ".cfg"), text);
        std::vector<std::string> args = c.args;
        args.push_back("-s");
        args.push_back(c.config_name);
        const RunResult r = run_ruz(dir.path, args, golden_env());
        EXPECT_EQ(r.status, c.status) << r.output;
        if (!c.message.empty()) {
            EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
        }
        c.check(dir);
        for (const auto& e : fs::directory_iterator(dir.path))
            EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
    }
}

// What each object costs and the ROM of the tables, for the small
// configuration worked out by hand.
TEST(Report, CostsAndRomOfTheSmallConfiguration) {
    ScratchDir dir;
    const Json r = run_with_report(dir, "small");
    // ID_main: an 18-byte control block (no timeout) and its own 120H stack.
    const Json& first = r["costs"]["objects"][0];
    EXPECT_EQ(first["name"], "ID_main");
    EXPECT_EQ(first["control_block"], 18);
    EXPECT_EQ(first["queue_heads"], 0);
    EXPECT_EQ(first["area"], 0x120);
    EXPECT_EQ(first["total"], 18 + 0x120);
    std::map<std::string, unsigned long> totals;
    unsigned long sum = 0;
    for (const auto& o : r["costs"]["objects"]) {
        totals[o["name"].get<std::string>()] = o["total"];
        sum += o["total"].get<unsigned long>();
    }
    EXPECT_EQ(totals["ID_flg"], 3u + 1);                 // control block, one queue head
    EXPECT_EQ(totals["ID_mpf"], 6u + 1 + 6 * 24);        // and its pool
    EXPECT_EQ(totals["ID_dtq"], 6u + 2 + 8 * 4);         // and eight 4-byte entries
    EXPECT_EQ(totals["ID_mpl"], 52u + 0x800);            // and its heap
    EXPECT_EQ(r["costs"]["objects_total"], sum);
    EXPECT_EQ(sum + r["costs"]["shared"].get<unsigned long>(), r["ram"]["total"].get<unsigned long>());

    // RAM per section: the stack section holds the system stack (300H) and ID_idle's 80H.
    std::map<std::string, unsigned long> ram_sections;
    for (const auto& s : r["ram"]["sections"]) ram_sections[s["section"]] = s["bytes"];
    EXPECT_EQ(ram_sections["stack"], 0x300u + 0x80);
    EXPECT_EQ(ram_sections["stk_main"], 0x120u);
    EXPECT_EQ(ram_sections["QX_RAM"], 296u);

    // ROM: a byte and a long word per task for attributes and entries; the
    // vector tables 64 and 9 long words.
    std::map<std::string, unsigned long> tables;
    for (const auto& t : r["rom"]["tables"]) tables[t["label"]] = t["bytes"];
    EXPECT_EQ(tables["__D_TCB_ATR"], 2u);
    EXPECT_EQ(tables["__D_TCB_ENT"], 8u);
    EXPECT_EQ(tables.count("__D_NUM_PRI"), 0u);  // assembled only in the kernel's tests
    EXPECT_EQ(r["rom"]["vector_tables"], 64 * 4 + 9 * 4);
    EXPECT_EQ(r["rom"]["total"], r["rom"]["sys_rom"].get<unsigned long>() + 292);
    EXPECT_TRUE(r["budgets"]["ram"].is_null());
}

// The budgets: the small configuration needs 3704 bytes of RAM (worked out
// above: 296 + 120H + 80H + 300H + 6 * 24 + 800H + 8 * 4).
struct BudgetCase {
    std::vector<std::string> args;
    int status;
    std::string message;  // "" for none
};

TEST(Report, Budgets) {
    const std::vector<BudgetCase> cases = {
        {{"--ram-budget=3704"}, 0, ""},
        {{"--ram-budget=0xE78"}, 0, ""},
        {{"--ram-budget=E78H"}, 0, ""},
        {{"--ram-budget=4K"}, 0, ""},
        {{"--ram-budget=3703"}, 204, "ruz950 Error : RAM of 3704 bytes over the budget of 3703 bytes\n"},
        {{"--rom-budget=1"}, 204, "ROM of "},
        {{"--ram-budget=1", "--rom-budget=1"}, 204, "RAM of 3704 bytes over the budget of 1 bytes"},
        {{"--ram-budget=abc"}, 130, "ruz950 Error : illegal argument --> <--ram-budget=abc>\n"},
        {{"--rom-budget="}, 130, "illegal argument --> <--rom-budget=>"},
        {{"--ram-budget=99999999999999999999"}, 130, "illegal argument"},
    };
    for (const BudgetCase& c : cases) {
        SCOPED_TRACE(c.args.back());
        for (bool with_report : {false, true}) {
            ScratchDir dir;
            fs::copy(source_dir() / "tests/golden/input/small.cfg", dir.path);
            std::vector<std::string> args = c.args;
            if (with_report) args.push_back("--report=r.json");
            args.push_back("-s");
            args.push_back("small");
            const RunResult r = run_ruz(dir.path, args, golden_env());
            EXPECT_EQ(r.status, c.status) << r.output;
            if (c.message.empty()) EXPECT_EQ(r.output, "");
            else EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
            // Over a budget, the files and the report are there to show why.
            EXPECT_EQ(fs::exists(dir / "sys_rom.inc"), c.status != 130);
            if (with_report && c.status != 130) {
                const Json report = Json::parse(read_file(dir / "r.json"));
                if (c.args[0].rfind("--ram-budget=", 0) == 0) {
                    EXPECT_EQ(report["budgets"]["ram"]["used"], 3704);
                    EXPECT_EQ(report["budgets"]["ram"]["over"], c.status == 204);
                }
            }
        }
    }
    // The share of the budget used.
    ScratchDir dir;
    const Json r = run_with_report(dir, "small", {"--ram-budget=7408"});
    EXPECT_DOUBLE_EQ(r["budgets"]["ram"]["share"].get<double>(), 0.5);
}

TEST(Report, RunWithErrorsWritesNoReport) {
    ScratchDir dir;
    write_file(dir / "bad.cfg", "task[] { priority = 999; };\n");
    const RunResult r = run_ruz(dir.path, {"-s", "--report=r.json", "bad"}, golden_env());
    EXPECT_NE(r.status, 0);
    EXPECT_FALSE(fs::exists(dir / "r.json"));
}

}  // namespace
}  // namespace ruz::test
