// The configuration model: the records that both configuration files fill,
// the checks normalise and the generators read.
#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace ruz {

using Word = uint32_t;

// Texts live for the whole run and never move; a field holds a text as a
// reference number into this arena, 0 being the null text. Entry names are
// rewritten in place (decorate_entry_name), so every holder sees the change.
Word new_text(std::string s);
std::string* text_of(Word ref);           // null for ref 0 or an unknown ref
const char* text_or_null(Word ref);       // c_str() or nullptr
bool text_is(Word ref, const char* text); // false for the null text
void reset_texts();

// Every definition kind of the language, in keyword-table order.
enum class Kind : int {
    system, maxdefine, chgvec, clock,
    task, flag, semaphore, mailbox, memorypool, variable_memorypool,
    cyclic_hand, alarm_hand, dataqueue, vdataqueue,
    interrupt_vector,
};
inline constexpr int kind_count = 15;
inline constexpr int numbered_kind_count = 10;
inline constexpr int first_numbered = static_cast<int>(Kind::task);

constexpr bool is_numbered(Kind k) {
    int i = static_cast<int>(k);
    return i >= first_numbered && i < first_numbered + numbered_kind_count;
}
inline int numbered_index(Kind k) { return static_cast<int>(k) - first_numbered; }

// The keyword of a kind as written in the language ("task", "chg_service_call_vector");
// the other facts of a kind are in model/kinds.h.
const char* kind_keyword(Kind k);

// Field numbers.
namespace sysf { enum : int { stack_size, priority, system_IPL, message_pri, timeout, tic_nume, tic_deno, task_pause }; }
namespace maxf { enum : int { max_task, max_flag, max_sem, max_dtq, max_mpf, max_cyh, max_alh, max_int, max_mpl, reserved9, max_por, max_mbx, max_vdtq }; }
namespace chgf { enum : int { call_vector_55, call_vector_58, call_vector_59, call_vector_60, call_vector_61, call_vector_62, call_vector_63 }; }
namespace clkf { enum : int { mpu_clock, timer, IPL, tick_us, initial_time }; }
namespace taskf { enum : int { entry_address, stack_size, priority, context, initial_start, common_stack, stack_number, stack_partner, stack_section, name, exinf }; }
namespace flagf { enum : int { name, wait_queue, wait_multi, clear_attribute, initial_pattern }; }
namespace semf { enum : int { name, initial_count, max_count, wait_queue }; }
namespace mbxf { enum : int { name, wait_queue, message_queue, max_pri }; }
namespace mpff { enum : int { name, num_block, siz_block, section, reserved4, wait_queue }; }
namespace mplf { enum : int { max_memsize, heap_size, mpl_section, name }; }
namespace cyhf { enum : int { interval_counter, start, entry_address, name, phsatr, phs_counter, exinf }; }
namespace alhf { enum : int { name, entry_address, exinf }; }
namespace dtqf { enum : int { name, buffer_size, dtq_area, wait_queue }; }  // also vdataqueue
namespace vecf { enum : int { entry_address, os_int, pragma_switch }; }

// Marks in the given masks, beside the bits of the fields.
inline constexpr Word block_bit = 0x8000;   // FixedBlock: a block of this kind was closed
inline constexpr Word closed_bit = 0x80;    // ObjectDef: reached the list / kind default exists
inline constexpr Word visited_bit = 0x40;   // task ObjectDef: passed by the stack walk under way
inline constexpr uint8_t defined_bit = 0x80;  // VectorDef: defined in the file being read

// The bits of a kind's given mask that are marks; no field may use them.
constexpr Word mark_bits(Kind k) {
    if (k == Kind::interrupt_vector) return defined_bit;
    if (k == Kind::task) return closed_bit | visited_bit;
    return is_numbered(k) ? closed_bit : block_bit;
}

inline constexpr int max_fields = 16;

struct FixedBlock {
    std::array<Word, max_fields> values{};
    Word given = 0;
    std::array<Word, max_fields> lines{};
};

struct ObjectDef {
    Word id = 0;
    Word given = 0;
    std::array<Word, max_fields> fields{};
    std::array<Word, max_fields> lines{};
    ObjectDef* stack_partner = nullptr;  // task field 7, a reference filled by the checks
};

struct KindState {
    ObjectDef working;
    ObjectDef kind_default;
    std::vector<ObjectDef*> list;  // definition order; ID order after the checks
    Word count = 0;
};

struct VectorDef {
    Word entry_address = 0;  // text reference
    Word os_int = 0;
    Word pragma_switch = 0;
    std::array<Word, 3> lines{};
    uint8_t given = 0;
    Word spare = 0;
};

struct Model {
    FixedBlock system, maxdefine, chgvec, clock;
    std::array<KindState, numbered_kind_count> kinds;
    std::array<VectorDef, 256> vectors;
    Word vector_count = 0;
    VectorDef vector_template;
    VectorDef working_vector;
    bool default_mode = true;
    bool id_omitted = false;

    // Derived by the consistency checks.
    bool initial_time_set = false;
    std::array<uint16_t, 3> initial_time{};  // high, middle, low
    bool system_timer_in_use = true;

    // Recorded by the sys_rom.inc generator, read by sys_ram.inc.
    Word num_stk = 0;
    Word com_stk = 0;

    KindState& kind(Kind k) { return kinds[numbered_index(k)]; }
    FixedBlock& fixed(Kind k);
};

extern Model model;

// A new object owned by the model (storage never moves).
ObjectDef* new_object(const ObjectDef& from);
void reset_objects();

}  // namespace ruz
