// Static descriptors of every field: its printed name, the values it accepts,
// how it is stored and whether the two configuration files must give it.
#pragma once
#include <cstdint>
#include <span>

#include "model/model.h"

namespace ruz {

enum class Check {
    none,      // no descriptor: no statement sets the field
    any,       // accepted as it is
    keywords,  // one of a list of keywords, exact case
    range,     // unsigned range lo..hi
    regset,    // task.context register names
    switches,  // interrupt_vector.pragma_switch letters
    name,      // an object's name: a C identifier
    entry,     // an entry address: a C identifier with "()", or an assembler symbol
};

struct FieldDesc {
    const char* name;
    Check check = Check::none;
    std::span<const char* const> keywords{};
    std::span<const int32_t> codes{};  // empty: store the value (the text) itself
    Word lo = 0, hi = 0;
    int error_number = 0;
    bool default_required = false;
    int user_required = 0;  // 0 optional, 1 warning when left out, 2 error
};

// The descriptor tables, indexed by field number; model/kinds.cpp gives each
// kind its table.
extern const FieldDesc system_fields[8], maxdefine_fields[13], chgvec_fields[8], clock_fields[8], task_fields[12],
    flag_fields[5], semaphore_fields[4], mailbox_fields[4], memorypool_fields[6], variable_memorypool_fields[4],
    cyclic_hand_fields[7], alarm_hand_fields[3], dataqueue_fields[4], vdataqueue_fields[4],
    interrupt_vector_fields[3];

// The descriptor table of a kind.
std::span<const FieldDesc> field_table(Kind k);
inline const FieldDesc& field_desc(Kind k, int field) { return field_table(k)[field]; }

// The bit of the given mask that records `field`: both forms of
// task.stack_size (a size, or the task whose stack is shared) count as one field.
constexpr int mask_field(Kind k, int field) {
    return k == Kind::task && field == taskf::common_stack ? taskf::stack_size : field;
}

// The name of a field from its dot on (".stack_size"), or "" when it has none.
const char* field_suffix(const FieldDesc& d);

}  // namespace ruz
