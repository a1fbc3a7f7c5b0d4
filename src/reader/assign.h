// Field assignment: storing one statement's value into the block being read,
// after the checks of the field's descriptor.
#pragma once
#include <optional>
#include <string_view>

#include "model/model.h"
#include "model/fields.h"

namespace ruz {

// A statement's value: a number, or a text reference (symbol or register list).
struct FieldValue {
    Word word = 0;
    bool is_text = false;
    // A number's text as the file has it ("80000000H", "(64+16)*2"), for
    // the message that refuses it; valid while its statement is handled.
    std::string_view written = {};
};

// Assigns field `field` of the block of `kind` that is being read: the
// FixedBlock, the kind's working definition or the working vector.
void assign_field(Kind kind, int field, FieldValue value);

// Checks `value` against `desc` and, if accepted, writes `*dest`.
void check_and_store(Word* dest, const FieldDesc& desc, FieldValue value);

// The bit set of a list of register names (two letters each) or of pragma
// switch letters, one separator character between two names: "NONE" in any
// case is 0; nullopt when the list is refused.
std::optional<Word> register_set(std::string_view text);
std::optional<Word> switch_letters(std::string_view text);

// The forms the generated files can take: an object's name is a C identifier
// (letters, digits and "_", not starting with a digit, no keyword of C); an
// entry address is such an identifier followed by "()", or a symbol of
// letters, digits and "_" whose C name (without one leading "_") is such an
// identifier.
bool is_object_name(std::string_view text);
bool is_entry_address(std::string_view text);

}  // namespace ruz
