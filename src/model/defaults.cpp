/*
 * Sets up the model's start state, checks once default.cfg has been read that every required
 * default kind and field was given and that the default vectors leave no gaps, and clears the
 * marks default.cfg left before the user's file is read. The header sets the call order:
 * init_model first, complete_defaults after default.cfg, reset_for_user_file before the user's
 * file. Each kind's given mask has one bit per entry of its field table, at the entry's index.
 */
#include "model/defaults.h"

#include "base/diag.h"
#include "base/run_options.h"
#include "model/kinds.h"
#include "model/model.h"
#include "model/target.h"
#include "model/fields.h"

namespace ruz {

namespace {

// The kinds default.cfg must supply, in the order they are tested.
constexpr Kind required_defaults[] = {
    Kind::system,     Kind::clock,      Kind::task,       Kind::flag,
    Kind::semaphore,  Kind::mailbox,    Kind::dataqueue,  Kind::vdataqueue,
    Kind::memorypool, Kind::variable_memorypool, Kind::cyclic_hand, Kind::alarm_hand,
};

// Numbered kinds keep their default's mask in the kind's kind_default record; every other kind has
// one fixed record.
Word default_mask(Kind k) {
    return is_numbered(k) ? model.kind(k).kind_default.given : model.fixed(k).given;
}

// A zero mask means the kind's whole default block is absent, so one error 145 names the block and
// no field is tested. Otherwise bit i stands for table[i]: with given 0b101 and table[1]
// default_required, error 145 names table[1].
void check_default_kind(Kind k) {
    Word given = default_mask(k);
    if (given == 0) {
        emit_error(145, 0, 0, kind_info(k).default_name);
        return;
    }
    auto table = kind_info(k).fields;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].default_required && (given & (Word{1} << i)) == 0)
            emit_error(145, 0, 0, table[i].name);
    }
}

}  // namespace

void init_model() {
    model = Model{};
    // Every change-vector value starts with all bits set, distinct from any 0..63 the table
    // accepts.
    model.chgvec.values.fill(static_cast<Word>(-1));
    model.vector_template = VectorDef{};
    // Every vector slot and the working vector start as copies of this template, so an unset
    // vector points at the target's dummy handler.
    model.vector_template.entry_address = new_text(target::dummy_handler);
    model.vectors.fill(model.vector_template);
    model.working_vector = model.vector_template;
    model.vector_count = 0;
    model.default_mode = true;
}

void complete_defaults() {
    current_line = 0;
    end_run_if_errors();

    for (Kind k : required_defaults) check_default_kind(k);

    // The default vectors run without gaps from 0 up to the highest one
    // defined, over the vectors that exist.
    for (Word i = 0; i < model.vector_count && i < model.vectors.size(); ++i) {
        // Vectors the target lacks need no default; the bound also stops at the array's size if
        // vector_count exceeds it.
        if (!target::vector_exists(i)) continue;
        if ((model.vectors[i].given & defined_bit) == 0)
            emit_error(kind_info(Kind::interrupt_vector).missing_error, 0, 0, i, "");
    }

    check_ipl_options();
    end_run_if_errors();
}

void check_ipl_options() {
    // IPL 7 never triggers either report; the error option is tested first, so with both options
    // set only error 194 appears.
    if (model.system.values[sysf::system_IPL] == 7) return;
    if (options.ipl_error_option == IplOptionState::complete)
        emit_error(194, 0, 0);
    else if (options.ipl_warning_option == IplOptionState::complete)
        emit_warning(21, 0);
}

void reset_for_user_file() {
    // Only the given marks are cleared; the values default.cfg set stay as fallbacks, and the
    // vectors keep every bit of given except defined_bit.
    model.system.given = 0;
    model.maxdefine.given = 0;
    model.chgvec.given = 0;
    model.clock.given = 0;
    for (Word i = 0; i < model.vector_count && i < model.vectors.size(); ++i)
        model.vectors[i].given &= static_cast<uint8_t>(~defined_bit);
}

}  // namespace ruz
