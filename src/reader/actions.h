// What each statement of a configuration file does to the model. The parser
// calls these once a statement's closing ";" has been read.
#pragma once
#include "model/model.h"
#include "reader/assign.h"
#include "reader/keywords.h"

namespace ruz {

// `field = value;` in the form `form`.
void run_field_statement(const FieldKeyword& keyword, Form form, FieldValue value);

// The close of a block of `system`, `maxdefine`, `chg_service_call_vector`
// or `clock` that named at least one field.
void close_fixed_block(Kind kind);

// The close of `kind[id] { fields };`; with no fields, see empty_numbered_block.
void close_numbered_block(Kind kind, Word id);
void empty_numbered_block(Kind kind, Word id);

// The close of `interrupt_vector[n] { fields };`.
void close_vector_block(Word n);

// A statement that the grammar accepts and its action refuses.
void refuse_statement();

}  // namespace ruz
