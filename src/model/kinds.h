// One row per definition kind of the language: what the program knows about
// a kind besides its field numbers (model.h) and its field keywords
// (reader/keywords.cpp).
#pragma once
#include <span>

#include "model/model.h"
#include "model/fields.h"

namespace ruz {

struct KindInfo {
    Kind kind;
    const char* keyword;       // as written in a configuration file
    const char* default_name;  // named by error 145 when default.cfg leaves the kind out; null: it may
    const char* block_name;    // named by error 146 when a second block of the kind closes
    FixedBlock Model::*block;  // the record of a single-instance kind; null for the others
    int name_field;            // the field that names an object; -1: the kind has none
    int entry_field;           // the field of an entry address; -1: the kind has none
    int missing_error;         // the error for an object without its name or entry address
    int max_field;             // the maxdefine field that raises the kind's capacity; -1: none
    std::span<const FieldDesc> fields;  // the field descriptors, by field number
};

const KindInfo& kind_info(Kind k);

}  // namespace ruz
