/*
 * Defines the constant field tables for every kind of configuration object, one FieldDesc per
 * field. A descriptor says how a value is checked (a numeric range, a keyword list paired with
 * codes, a symbol, a name set, or anything), which error number applies, and whether default.cfg
 * or the user's file must give it. A field's index in its table is also its bit in the kind's
 * given mask, so none() entries hold places that have no field of their own. The tables are
 * reached through kind_info(k).fields.
 */
#include "model/fields.h"

#include <array>
#include <cstring>

#include "model/kinds.h"
#include "model/target.h"

namespace ruz {

namespace {

// Words and codes are paired by index: YES and yes give 1, NO and no give 0.
constexpr const char* yes_no[] = {"YES", "NO", "yes", "no"};
constexpr int32_t yes_no_codes[] = {1, 0, 1, 0};
constexpr const char* on_off[] = {"ON", "OFF", "on", "off"};
constexpr int32_t on_off_codes[] = {1, 0, 1, 0};
// These two lists have no code arrays; the tables that use them pass an empty codes span.
constexpr const char* tqueue[] = {"TA_TFIFO", "TA_TPRI"};
constexpr const char* mqueue[] = {"TA_MFIFO", "TA_MPRI"};
// TA_WMUL pairs with 1 and TA_WSGL with 0.
constexpr const char* wmul[] = {"TA_WMUL", "TA_WSGL"};
constexpr int32_t wmul_codes[] = {1, 0};
// Both arrays are built at compile time from target::timers in its order, so a timer word and its
// code share one index.
constexpr auto timer_words = [] {
    std::array<const char*, std::size(target::timers)> words{};
    for (std::size_t i = 0; i < words.size(); ++i) words[i] = target::timers[i].name;
    return words;
}();
constexpr auto timer_codes = [] {
    std::array<int32_t, std::size(target::timers)> codes{};
    for (std::size_t i = 0; i < codes.size(); ++i) codes[i] = static_cast<int32_t>(target::timers[i].code);
    return codes;
}();

// An out-of-range value is error 139.
constexpr FieldDesc range(const char* name, Word lo, Word hi, bool dreq, int ureq) {
    FieldDesc d{name};
    d.check = Check::range;
    d.lo = lo;
    d.hi = hi;
    d.error_number = 139;
    d.default_required = dreq;
    d.user_required = ureq;
    return d;
}
constexpr FieldDesc any(const char* name, bool dreq, int ureq) {
    FieldDesc d{name};
    d.check = Check::any;
    d.default_required = dreq;
    d.user_required = ureq;
    return d;
}
// A word outside the list is error 141; codes may be empty when the list has no code array.
constexpr FieldDesc keys(const char* name, std::span<const char* const> words, std::span<const int32_t> codes,
                         bool dreq, int ureq) {
    FieldDesc d{name};
    d.check = Check::keywords;
    d.keywords = words;
    d.codes = codes;
    d.error_number = 141;
    d.default_required = dreq;
    d.user_required = ureq;
    return d;
}
// A set of names (task.context registers, pragma switch letters), checked by
// the reader against its target table.
constexpr FieldDesc names(const char* name, Check check, bool dreq) {
    // No word list is set here; the check tag alone tells the reader which target table to use.
    FieldDesc d{name};
    d.check = check;
    d.error_number = 141;
    d.default_required = dreq;
    return d;
}
// An object's name or an entry address: a symbol in one of its forms,
// anything else is error 140.
constexpr FieldDesc symbol(const char* name, Check check, int ureq) {
    // Symbols are never required in default.cfg.
    FieldDesc d = any(name, false, ureq);
    d.check = check;
    d.error_number = 140;
    return d;
}
// Every object name is given user_required 2.
constexpr FieldDesc object_name(const char* name) { return symbol(name, Check::name, 2); }
constexpr FieldDesc entry(const char* name, int ureq) { return symbol(name, Check::entry, ureq); }
// A placeholder holding only a name, leaving every other member at its default.
constexpr FieldDesc none(const char* name) { return FieldDesc{name}; }

}  // namespace

// tic_deno is limited to 1..1, so 1 is the only value accepted.
const FieldDesc system_fields[] = {
    range("system.stack_size", 6, 16777215, true, 1),
    range("system.priority", 1, 255, true, 1),
    range("system.system_IPL", 0, 7, true, 1),
    range("system.message_pri", 1, 255, false, 0),
    keys("system.timeout", yes_no, yes_no_codes, true, 1),
    range("system.tic_nume", 1, 65535, true, 1),
    range("system.tic_deno", 1, 1, true, 1),
    keys("system.task_pause", yes_no, yes_no_codes, false, 0),
};

// The none entry at index 9 keeps max_por and the later fields at their fixed indexes.
const FieldDesc maxdefine_fields[] = {
    range("maxdefine.max_task", 1, 255, false, 0),
    range("maxdefine.max_flag", 1, 255, false, 0),
    range("maxdefine.max_sem", 1, 255, false, 0),
    range("maxdefine.max_dtq", 1, 255, false, 0),
    range("maxdefine.max_mpf", 1, 255, false, 0),
    range("maxdefine.max_cyh", 1, 255, false, 0),
    range("maxdefine.max_alh", 1, 255, false, 0),
    range("maxdefine.max_int", 1, 255, false, 0),
    range("maxdefine.max_mpl", 1, 255, false, 0),
    none("maxdefine"),
    any("maxdefine.max_por", false, 0),
    range("maxdefine.max_mbx", 1, 255, false, 0),
    range("maxdefine.max_vdtq", 1, 255, false, 0),
};

const FieldDesc chgvec_fields[] = {
    range("chg_service_call_vector.call_vector_55", 0, 63, false, 0),
    range("chg_service_call_vector.call_vector_58", 0, 63, false, 0),
    range("chg_service_call_vector.call_vector_59", 0, 63, false, 0),
    range("chg_service_call_vector.call_vector_60", 0, 63, false, 0),
    range("chg_service_call_vector.call_vector_61", 0, 63, false, 0),
    range("chg_service_call_vector.call_vector_62", 0, 63, false, 0),
    range("chg_service_call_vector.call_vector_63", 0, 63, false, 0),
    none("chg_service_call_vector"),
};

// The five trailing none entries fill the clock table out to eight indexes.
const FieldDesc clock_fields[] = {
    any("clock.mpu_clock", true, 0),
    keys("clock.timer", timer_words, timer_codes, true, 0),
    range("clock.IPL", 1, 7, true, 0),
    none("clock"),
    none("clock"),
    none("clock"),
    none("clock"),
    none("clock"),
};

const FieldDesc task_fields[] = {
    entry("task.entry_address", 2),
    range("task.stack_size", 12, 16777215, true, 1),
    range("task.priority", 1, 255, true, 1),
    names("task.context", Check::regset, true),
    keys("task.initial_start", on_off, on_off_codes, true, 0),
    any("task", false, 0),
    none("task"),
    none("task"),
    any("task.stack_section", true, 0),
    object_name("task.name"),
    any("task.exinf", true, 1),
    none("task"),
};

const FieldDesc flag_fields[] = {
    object_name("flag.name"),
    keys("flag.wait_queue", tqueue, {}, true, 1),
    keys("flag.wait_multi", wmul, wmul_codes, true, 1),
    keys("flag.clear_attribute", yes_no, yes_no_codes, true, 1),
    range("flag.initial_pattern", 0, 65535, true, 1),
};

const FieldDesc semaphore_fields[] = {
    object_name("semaphore.name"),
    range("semaphore.initial_count", 0, 65535, true, 1),
    range("semaphore.max_count", 1, 65535, true, 1),
    keys("semaphore.wait_queue", tqueue, {}, true, 1),
};

const FieldDesc mailbox_fields[] = {
    object_name("mailbox.name"),
    keys("mailbox.wait_queue", tqueue, {}, true, 1),
    keys("mailbox.message_queue", mqueue, {}, true, 1),
    range("mailbox.max_pri", 1, 255, true, 0),
};

// This placeholder has an empty name, so field_suffix yields "" for it.
const FieldDesc memorypool_fields[] = {
    object_name("memorypool.name"),
    range("memorypool.num_block", 1, 65535, true, 1),
    range("memorypool.siz_block", 4, 65535, true, 1),
    any("memorypool.section", true, 0),
    none(""),
    keys("memorypool.wait_queue", tqueue, {}, true, 1),
};

// The first two fields are not required in default.cfg but carry user_required 1.
const FieldDesc variable_memorypool_fields[] = {
    range("variable_memorypool.max_memsize", 1, 65520, false, 1),
    range("variable_memorypool.heap_size", 16, 16777215, false, 1),
    any("variable_memorypool.mpl_section", true, 0),
    object_name("variable_memorypool.name"),
};

const FieldDesc cyclic_hand_fields[] = {
    range("cyclic_hand.interval_counter", 1, 2147483647, true, 1),
    keys("cyclic_hand.start", on_off, on_off_codes, true, 1),
    entry("cyclic_hand.entry_address", 2),
    object_name("cyclic_hand.name"),
    keys("cyclic_hand.phsatr", on_off, on_off_codes, true, 1),
    range("cyclic_hand.phs_counter", 0, 2147483647, true, 1),
    any("cyclic_hand.exinf", true, 1),
};

const FieldDesc alarm_hand_fields[] = {
    object_name("alarm_hand.name"),
    entry("alarm_hand.entry_address", 2),
    any("alarm_hand.exinf", true, 1),
};

const FieldDesc dataqueue_fields[] = {
    object_name("dataqueue.name"),
    range("dataqueue.buffer_size", 0, 8191, true, 1),
    any("dataqueue.dtq_area", false, 0),
    keys("dataqueue.wait_queue", tqueue, {}, true, 1),
};

const FieldDesc vdataqueue_fields[] = {
    object_name("vdataqueue.name"),
    range("vdataqueue.buffer_size", 0, 16383, true, 1),
    any("vdataqueue.dtq_area", false, 0),
    keys("vdataqueue.wait_queue", tqueue, {}, true, 1),
};

// This entry address has user_required 0, unlike the task and handler entries, which use 2.
const FieldDesc interrupt_vector_fields[] = {
    entry("interrupt_vector.entry_address", 0),
    keys("interrupt_vector.os_int", yes_no, yes_no_codes, false, 0),
    names("interrupt_vector.pragma_switch", Check::switches, false),
};

// Forwards to the kind's registry entry, the same table check_default_kind walks.
std::span<const FieldDesc> field_table(Kind k) { return kind_info(k).fields; }

// Returns the name from its first dot onward, dot included: "task.priority" gives ".priority",
// while "clock" or "" gives "".
const char* field_suffix(const FieldDesc& d) {
    const char* dot = std::strchr(d.name, '.');
    return dot ? dot : "";
}

}  // namespace ruz
