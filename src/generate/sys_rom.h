// sys_rom.inc internals: the system timer's reload count, the task stack walk and the writer of the object tables. write_sys_rom() itself
// is declared in generators.h.
#pragma once
#include "base/output_file.h"
#include "model/model.h"

namespace ruz {

// How the system timer is loaded for one tick of tic_nume milliseconds.
struct ReloadCount {
    Word cycles;     // processor cycles per tick
    Word divisor;    // prescaler: 1, 8 or 32
    Word count;      // cycles / divisor, rounded down (may exceed 16 bits)
    Word unit_time;  // microseconds that `count` really gives
    bool inexact;    // cycles was not a multiple of the divisor (warning 13)
    Word reload() const { return count - 1; }  // the value of stmr_cnt
};
ReloadCount reload_count(Word tic_nume, Word mpu_clock);
// The reload count of this configuration's system timer.
ReloadCount system_reload_count();

// The task that owns the stack `task` runs on. A cycle of shared stacks is
// the fatal error 141.
ObjectDef* stack_owner(ObjectDef* task);

// The second half of sys_rom.inc: ROM section and per-object tables.
void write_object_tables(OutputFile& f);

}  // namespace ruz
