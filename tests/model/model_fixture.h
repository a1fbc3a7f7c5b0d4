// In-process fixture for the model's checks: a fresh model, the message
// stream captured, and the state a complete default.cfg leaves.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "base/diag.h"
#include "base/run_options.h"
#include "reader/configurations.h"
#include "model/checks.h"
#include "model/defaults.h"
#include "model/model.h"
#include "model_builder.h"
#include "test_support.h"

namespace ruz::test {

inline Word bit(int field) { return Word{1} << field; }

class ModelTest : public ::testing::Test {
protected:
    MessageCapture capture_;

    // Also called again within a test for a fresh start.
    void SetUp() override {
        reset_run_state();
        init_model();
        capture_.clear();
        current_file_name = "user.cfg";
    }

    std::string messages() { return capture_.text(); }

    int run_checks() { return run_end_status(check_model); }

    // The state after a complete default.cfg and a user's file that gave a
    // full system and clock block and no objects: A0 timer at IPL 4,
    // system_IPL 7, priorities up to 16, 10 ms tick, the kernel's vectors.
    void user_baseline() {
        model.default_mode = false;
        auto& sys = model.system.values;
        sys[sysf::stack_size] = 0x400;
        sys[sysf::priority] = 16;
        sys[sysf::system_IPL] = 7;
        sys[sysf::timeout] = 1;
        sys[sysf::tic_nume] = 10;
        sys[sysf::tic_deno] = 1;
        model.system.given = 0xFF | block_bit;
        model.clock.values[clkf::mpu_clock] = 20000000;
        model.clock.values[clkf::timer] = 1;  // A0
        model.clock.values[clkf::IPL] = 4;
        for (Word v = 0; v < 64; ++v) model.vectors[v].given = bit(0);
        for (Word v = 247; v < 256; ++v) model.vectors[v].given = bit(0);
        model.vector_count = 256;

        ObjectDef& task = model.kind(Kind::task).kind_default;
        task.fields[taskf::stack_size] = 0x100;
        task.fields[taskf::priority] = 1;
        task.fields[taskf::context] = 0xFF;
        task.fields[taskf::stack_section] = new_text("stack");
        model.kind(Kind::semaphore).kind_default.fields[semf::initial_count] = 1;
        model.kind(Kind::semaphore).kind_default.fields[semf::max_count] = 1;
        model.kind(Kind::mailbox).kind_default.fields[mbxf::max_pri] = 1;
        for (auto& ks : model.kinds) ks.kind_default.given = closed_bit;
    }

    // A task that names everything a user's block should.
    ObjectDef* add_task(Word id, const char* entry, FieldValues more = {}) {
        const std::string name = std::string("ID_") + entry;
        ObjectDef* t = add_object(Kind::task, id,
                                  {{taskf::entry_address, text(entry)},
                                   {taskf::name, text(name.c_str())},
                                   {taskf::stack_size, 0x100},
                                   {taskf::priority, 1},
                                   {taskf::exinf, 0}});
        set_fields(*t, Kind::task, more);
        return t;
    }
};

}  // namespace ruz::test
