// Building the model in-process the way the reader and the checks leave it,
// for the tests of the checks and of the generators.
#pragma once
#include <initializer_list>
#include <utility>

#include "model/model.h"

namespace ruz::test {

// Field numbers with the values a block gives them.
using FieldValues = std::initializer_list<std::pair<int, Word>>;

// A text of the run, as a field holds it.
Word text(const char* s);

// Appends an object of kind `k` to its list as the reader leaves it: a copy
// of the kind default with `fields` set and marked given. `id` 0 stands for
// empty brackets.
ObjectDef* add_object(Kind k, Word id, FieldValues fields);

// The same with the next ID, as the consistency checks leave the lists.
ObjectDef* add_next(Kind k, FieldValues fields);

// Sets `fields` of `obj` and marks them given, as a later statement of its block would.
void set_fields(ObjectDef& obj, Kind k, FieldValues fields);

}  // namespace ruz::test
