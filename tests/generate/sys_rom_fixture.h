// In-process fixture for the sys_rom.inc writer: the generators' fixture
// with a model left as the consistency checks leave it and a version file in
// the library directory.
#pragma once
#include <string>

#include "gen2_fixture.h"
#include "generate/generators.h"
#include "generate/sys_rom.h"
#include "model/target.h"

namespace ruz::test {

inline const std::string rule = "; +--------------------------------------+\n";

struct SysRomTest : GenFixture {
    void SetUp() override {
        GenFixture::SetUp();
        model.initial_time_set = true;
        model.system.values[sysf::priority] = 8;
        model.system.values[sysf::tic_nume] = 1;
        model.system.values[sysf::tic_deno] = 1;
        model.clock.values[clkf::mpu_clock] = 20000000;
        model.clock.values[clkf::timer] = 1;
        // One task that starts, so that warning 8 stays out of the messages.
        add_task("main", 0x100, "ID_main", true);
        test::write_file(lib / "version", "abc>1.2-3\n");
    }

    // Writes sys_rom.inc with fresh message capture; the status of a run the
    // writer ended, or -1.
    int generate() {
        capture.clear();
        return test::run_end_status(write_sys_rom);
    }

    std::string rom() { return test::read_file(work / "sys_rom.inc"); }

    // The text from `from` up to (not including) the next `to` after it.
    static std::string between(const std::string& text, const std::string& from, const std::string& to) {
        const std::size_t begin = text.find(from);
        if (begin == std::string::npos) return "<missing: " + from + ">";
        const std::size_t end = text.find(to, begin + from.size());
        if (end == std::string::npos) return "<missing after: " + to + ">";
        return text.substr(begin, end - begin);
    }

    static void no_tasks() { model.kind(Kind::task) = KindState{}; }

    static ObjectDef* add_task(const char* entry, Word stack, const char* name, bool start = false) {
        return add_next(Kind::task, {{taskf::entry_address, text(entry)},
                                {taskf::stack_size, stack},
                                {taskf::priority, 1},
                                {taskf::initial_start, start ? 1u : 0u},
                                {taskf::name, text(name)}});
    }

    // A task on the stack of `partner`, named by its entry address.
    static ObjectDef* add_sharing_task(const char* entry, ObjectDef* partner, const char* name) {
        ObjectDef* t = add_task(entry, 0, name);
        t->fields[taskf::common_stack] = partner ? text(text_or_null(partner->fields[taskf::entry_address])) : 0;
        t->stack_partner = partner;
        return t;
    }
};

}  // namespace ruz::test
