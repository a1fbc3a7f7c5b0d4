/*
 * Holds one KindInfo row per Kind and answers lookups by using the kind's enum value as the row
 * index. Compile-time checks keep the table in enum order and tie block pointers, name fields, max
 * fields and missing errors to whether a kind is numbered, so kind_info, capacity and Model::fixed
 * index without run-time checks.
 */
#include "model/kinds.h"

#include <iterator>

namespace ruz {

namespace {

using K = Kind;

// Fixed kinds have -1 for the name, entry and max fields and 0 for the missing error;
// interrupt_vector has an entry field but no name or max field. A null default_name (maxdefine,
// chgvec, interrupt_vector) lets default.cfg leave the kind out.
constexpr KindInfo kinds[] = {
    {K::system, "system", "system", "system", &Model::system, -1, -1, 0, -1, system_fields},
    {K::maxdefine, "maxdefine", nullptr, "maxdefine", &Model::maxdefine, -1, -1, 0, -1, maxdefine_fields},
    {K::chgvec, "chg_service_call_vector", nullptr, "chgvec", &Model::chgvec, -1, -1, 0, -1, chgvec_fields},
    {K::clock, "clock", "clock", "clock", &Model::clock, -1, -1, 0, -1, clock_fields},
    {K::task, "task", "task", "task", nullptr, taskf::name, taskf::entry_address, 148, maxf::max_task, task_fields},
    {K::flag, "flag", "eventflag", "flag", nullptr, flagf::name, -1, 149, maxf::max_flag, flag_fields},
    {K::semaphore, "semaphore", "semaphore", "semaphore", nullptr, semf::name, -1, 150, maxf::max_sem,
     semaphore_fields},
    {K::mailbox, "mailbox", "mailbox", "mailbox", nullptr, mbxf::name, -1, 151, maxf::max_mbx, mailbox_fields},
    {K::memorypool, "memorypool", "memorypool", "memorypool", nullptr, mpff::name, -1, 153, maxf::max_mpf,
     memorypool_fields},
    {K::variable_memorypool, "variable_memorypool", "variable_memorypool", "variable_memorypool", nullptr,
     mplf::name, -1, 154, maxf::max_mpl, variable_memorypool_fields},
    {K::cyclic_hand, "cyclic_hand", "cyclic_hand", "cyclic_hand", nullptr, cyhf::name, cyhf::entry_address, 155,
     maxf::max_cyh, cyclic_hand_fields},
    {K::alarm_hand, "alarm_hand", "alarm_hand", "alarm_hand", nullptr, alhf::name, alhf::entry_address, 156,
     maxf::max_alh, alarm_hand_fields},
    {K::dataqueue, "dataqueue", "dataqueue", "dataqueue", nullptr, dtqf::name, -1, 159, maxf::max_dtq,
     dataqueue_fields},
    {K::vdataqueue, "vdataqueue", "vdataqueue", "vdataqueue", nullptr, dtqf::name, -1, 160, maxf::max_vdtq,
     vdataqueue_fields},
    {K::interrupt_vector, "interrupt_vector", nullptr, "interrupt_vector", nullptr, -1, vecf::entry_address, 161,
     -1, interrupt_vector_fields},
};

// Row i describes Kind i, every kind has its row, and exactly the
// single-instance kinds have a record of their own.
static_assert(std::size(kinds) == kind_count);
// Runs at compile time: a row out of order, a numbered kind lacking a name field, max field or
// missing error, or a block pointer on any but the four fixed kinds stops the build.
// interrupt_vector is neither numbered nor fixed, so its block must be null.
static_assert([] {
    for (int i = 0; i < kind_count; ++i) {
        const KindInfo& row = kinds[i];
        if (row.kind != static_cast<Kind>(i)) return false;
        const bool fixed = !is_numbered(row.kind) && row.kind != Kind::interrupt_vector;
        if ((row.block != nullptr) != fixed) return false;
        if (is_numbered(row.kind) && (row.name_field < 0 || row.max_field < 0 || row.missing_error == 0)) return false;
    }
    return true;
}());

}  // namespace

const KindInfo& kind_info(Kind k) { return kinds[static_cast<int>(k)]; }

const char* kind_keyword(Kind k) { return kind_info(k).keyword; }

// Valid only for system, maxdefine, chgvec and clock, the kinds whose row has a block member
// pointer.
FixedBlock& Model::fixed(Kind k) { return this->*kind_info(k).block; }

}  // namespace ruz
