/*
 * Applies each parsed statement of a configuration file to the shared model. A field statement is
 * routed by its form's rule either to assign_field or to a message. A block's close moves the
 * working definition into the model. The effects depend on model.default_mode: while default.cfg
 * is read, a numbered block becomes its kind's default and the user-only checks are skipped, and
 * afterwards each block appends an object. After a numbered or vector block, the working copy
 * restarts from the kind's default or the vector template.
 */
#include "reader/actions.h"

#include <string>

#include "base/diag.h"
#include "model/kinds.h"
#include "model/target.h"

namespace ruz {

void refuse_statement() { emit_error(138, 0, 0, "syntax error"); }

void run_field_statement(const FieldKeyword& keyword, Form form, FieldValue value) {
    const FormRule& rule = keyword.forms[form];
    // Once default_mode is off, user_assign and the need_ rules act only in the user's file, and
    // reject_default acts only in default.cfg.
    const bool user_file = !model.default_mode;
    switch (rule.effect) {
        case Effect::not_a_form:
        case Effect::ignore: return;
        case Effect::assign: assign_field(keyword.kind, rule.field, value); return;
        case Effect::user_assign:
            if (user_file) assign_field(keyword.kind, rule.field, value);
            return;
        case Effect::reject: refuse_statement(); return;
        case Effect::need_symbol:
            if (user_file) emit_error(162, 0, 0, "SYMBOL");
            return;
        case Effect::need_number:
            if (user_file) emit_error(162, 0, 0, "NUMBER");
            return;
        case Effect::reject_default:
            if (!user_file) refuse_statement();
            return;
    }
}

void close_fixed_block(Kind kind) {
    // The default file's maxdefine block is read and then forgotten.
    if (kind == Kind::maxdefine && model.default_mode) return;
    FixedBlock& b = model.fixed(kind);
    // block_bit marks a block already closed, so a second block of the same kind reports error
    // 146.
    if (b.given & block_bit) emit_error(146, 0, 0, kind_info(kind).block_name);
    b.given |= block_bit;
}

void close_numbered_block(Kind kind, Word id) {
    const KindInfo& info = kind_info(kind);
    KindState& ks = model.kind(kind);
    ks.working.given |= closed_bit;
    ks.working.id = id;
    if (model.default_mode) {
        // In default mode only the first closed block of a kind becomes its default, and a later
        // one reports error 146.
        if (ks.kind_default.given & closed_bit) emit_error(146, 0, 0, info.block_name);
        else ks.kind_default = ks.working;
    } else {
        const auto signed_id = static_cast<int32_t>(id);
        // The id is read as signed, so 0xFFFFFFFF counts as -1 and fails the 1..255 range; an
        // omitted id skips the check.
        if (!model.id_omitted && (signed_id < 1 || signed_id > 255)) {
            emit_error(139, 0, 0, "ID number", id);
        } else {
            ks.list.push_back(new_object(ks.working));
            ++ks.count;
            // The object is kept even so; the 256th one reports error 139 with the count.
            if (ks.count > 255) emit_error(139, 0, 0, std::string("number of ") + info.keyword, ks.count);
        }
    }
    ks.working = ks.kind_default;
    // Clearing given lets the next block start from the default values with no field marked as
    // assigned, so assign_field stores each field again without a warning.
    ks.working.given = 0;
}

// Only a flag needs a block that names something.
void empty_numbered_block(Kind kind, Word id) {
    const KindInfo& info = kind_info(kind);
    if (kind == Kind::flag) emit_error(info.missing_error, 0, 0, id, field_suffix(info.fields[info.name_field]));
}

void close_vector_block(Word n) {
    VectorDef& v = model.working_vector;
    const KindInfo& info = kind_info(Kind::interrupt_vector);
    const auto missing = [&](int field) { emit_error(info.missing_error, 0, 0, n, field_suffix(info.fields[field])); };
    v.given = static_cast<uint8_t>(v.given | defined_bit);
    if (!target::vector_exists(n)) {
        emit_error(139, 0, 0, "vector number", n);
    } else if (!(v.given & (1u << vecf::entry_address))) {
        missing(vecf::entry_address);
    } else if (!model.default_mode && !(v.given & (1u << vecf::os_int))) {
        missing(vecf::os_int);
    } else if (model.vectors[n].given & defined_bit) {
        emit_error(147, 0, 0, "interrupt_vector", n);
    } else {
        // vector_count stays one past the highest vector defined: defining 5 and then 2 leaves it
        // at 6.
        if (model.vector_count < n + 1) model.vector_count = n + 1;
        model.vectors[n] = v;
    }
    model.working_vector = model.vector_template;
}

}  // namespace ruz
