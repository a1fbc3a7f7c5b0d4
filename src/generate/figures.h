// The figures that the generators write into the kernel files, each computed
// by one function that the generator itself calls; the resource report
// (report/report.cpp) calls the same functions, so that it shows what the
// files say.
#pragma once
#include <array>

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
// sys_ram.cpp.
ManagementAreas management_areas();
// The bytes of the management areas that one object of kind `k` takes: its
// control block (in __QX_TCBSZ, __QX_FCBSZ ...) and its heads in the task
// queue area (__QX_TSKQSZ); the areas' bitmaps and the ready queue of each
// priority belong to no one object. sys_ram.cpp.
Word control_block_bytes(Kind k);
Word queue_head_bytes(Kind k);

// Bytes of the stack that `task` runs on (its __STKSZ_TASKn): its own
// stack size, or that of the task whose stack it shares. sys_rom_tables.cpp.
Word task_stack_bytes(ObjectDef* task);
// Bytes of the fixed-size pool area _FPOOL_name. sys_ram.cpp.
Word fixed_pool_bytes(const ObjectDef* pool);
// Bytes of one entry of a data queue's buffer (dataqueue 4, vdataqueue 2).
// sys_rom_tables.cpp.
Word queue_entry_bytes(Kind k);

// Who a vector of vector.tpl's tables belongs to, and the symbol of its
// table line. vector_tpl.cpp.
enum class VectorOwnerKind { service_call, system_timer, handler, task_pause, reset, dummy };
struct VectorOwner {
    VectorOwnerKind kind;
    const char* symbol;  // the .LWORD of the vector's table line
    bool kernel_managed; // os_int: the kernel saves and restores around it
};
VectorOwner vector_owner(Word vector);

}  // namespace ruz
