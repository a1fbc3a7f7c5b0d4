// The figures that the generators write into the kernel files, each computed
// from the model by one function that the generator itself calls; the checks
// (model/checks.cpp) and the resource report (report/report.cpp) call the
// same functions, so that what they test and show is what the files say.
#pragma once
#include <array>
#include <string>

#include "model/model.h"

namespace ruz {

// A kernel management area of sys_ram.inc: its size symbol, the comment of
// its line and its size in bytes.
struct RamArea {
    const char* symbol;
    const char* description;
    Word bytes;
};
inline constexpr std::size_t management_area_count = 15;
struct ManagementAreas {
    std::array<RamArea, management_area_count> areas;
    Word total;  // __QX_TOTALRAM
};
ManagementAreas management_areas();
// The bytes of the management areas that one object of kind `k` takes: its
// control block (in __QX_TCBSZ, __QX_FCBSZ ...) and its heads in the task
// queue area (__QX_TSKQSZ); the areas' bitmaps and the ready queue of each
// priority belong to no one object.
Word control_block_bytes(Kind k);
Word queue_head_bytes(Kind k);

// Bytes of the stack that `task` runs on (its __STKSZ_TASKn): its own
// stack size, or that of the task whose stack it shares.
Word task_stack_bytes(ObjectDef* task);
// Bytes of the fixed-size pool area _FPOOL_name.
Word fixed_pool_bytes(const ObjectDef* pool);
// Bytes of one entry of a data queue's buffer (dataqueue 4, vdataqueue 2).
Word queue_entry_bytes(Kind k);

// Who a vector of vector.tpl's tables belongs to, and the symbol of its
// table line.
enum class VectorOwnerKind { service_call, system_timer, handler, task_pause, reset, dummy };
struct VectorOwner {
    VectorOwnerKind kind;
    const char* symbol;  // the .LWORD of the vector's table line
    bool kernel_managed; // os_int: the kernel saves and restores around it
};
VectorOwner vector_owner(Word vector);

// Rewrites "name()" to "_name" in place and returns the text; other texts
// (and the null text) are returned unchanged.
std::string* decorate_entry_name(Word ref);
void decorate_in_place(std::string& text);

// The larger of a kind's count and its maxdefine maximum.
Word capacity(Kind k);
// n / 8 rounded up.
inline Word bitmap_bytes(Word n) { return n / 8 + (n % 8 != 0 ? 1 : 0); }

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

}  // namespace ruz
