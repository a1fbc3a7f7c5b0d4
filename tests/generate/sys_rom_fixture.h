// In-process fixture for the sys_rom.inc writer: a fresh model left as the
// consistency checks leave it, a library directory with a version file
// (LIB950), a scratch working directory and the messages captured.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "driver/diag.h"
#include "driver/options.h"
#include "driver/run.h"
#include "generate/generators.h"
#include "generate/sys_rom.h"
#include "model/defaults.h"
#include "model/model.h"
#include "test_support.h"

namespace ruz::sysrom {

namespace fs = std::filesystem;

inline const std::string rule = "; +--------------------------------------+\n";

struct SysRomTest : ::testing::Test {
    test::ScratchDir scratch;
    fs::path lib, work, old_cwd;
    char* buf = nullptr;
    std::size_t size = 0;
    std::FILE* msgs = nullptr;
    std::optional<std::string> saved_lib;

    void SetUp() override {
        reset_run_state();
        init_model();
        current_file_name = "app.cfg";
        options.banner_enabled = false;
        model.initial_time_set = true;
        model.system.values[sysf::priority] = 8;
        model.system.values[sysf::tic_nume] = 1;
        model.system.values[sysf::tic_deno] = 1;
        model.clock.values[clkf::mpu_clock] = 20000000;
        model.clock.values[clkf::timer] = 1;
        // One task that starts, so that warning 8 stays out of the messages.
        add_task("main", 0x100, "ID_main", true);
        open_messages();
        lib = scratch / "lib";
        work = scratch / "work";
        fs::create_directories(lib);
        fs::create_directories(work);
        test::write_file(lib / "version", "abc>1.2-3\n");
        old_cwd = fs::current_path();
        fs::current_path(work);
        if (const char* v = std::getenv("LIB950")) saved_lib = v;
        setenv("LIB950", lib.c_str(), 1);
    }

    void TearDown() override {
        fs::current_path(old_cwd);
        if (saved_lib) setenv("LIB950", saved_lib->c_str(), 1);
        else unsetenv("LIB950");
        close_messages();
    }

    void open_messages() {
        msgs = open_memstream(&buf, &size);
        message_out = msgs;
    }
    void close_messages() {
        message_out = stdout;
        std::fclose(msgs);
        std::free(buf);
        msgs = nullptr;
        buf = nullptr;
        size = 0;
    }

    std::string messages() {
        std::fflush(msgs);
        return std::string(buf, size);
    }

    // Writes sys_rom.inc with fresh message capture; the status of a run the
    // writer ended, or -1.
    int generate() {
        close_messages();
        open_messages();
        try {
            write_sys_rom();
        } catch (const RunEnd& end) {
            return end.status;
        }
        return -1;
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

    static Word text(const char* s) { return new_text(s); }

    static void no_tasks() { model.kind(Kind::task) = KindState{}; }

    // Appends an object with the next ID, as the checks leave the lists.
    static ObjectDef* add(Kind k, std::initializer_list<std::pair<int, Word>> fields) {
        KindState& ks = model.kind(k);
        ObjectDef def;
        def.id = ks.count + 1;
        def.given = closed_bit;
        for (const auto& [n, v] : fields) def.fields[static_cast<std::size_t>(n)] = v;
        ObjectDef* o = new_object(def);
        ks.list.push_back(o);
        ++ks.count;
        return o;
    }

    static ObjectDef* add_task(const char* entry, Word stack, const char* name, bool start = false) {
        return add(Kind::task, {{taskf::entry_address, text(entry)},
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

}  // namespace ruz::sysrom
