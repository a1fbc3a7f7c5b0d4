// Consistency checks over the complete model.
#pragma once
#include <vector>

#include "model/model.h"

namespace ruz {

void check_model();
// Checks and assigns the IDs of one kind and sorts its list by ID. True when
// no error has been counted in the whole run.
bool normalise_ids(std::vector<ObjectDef*>& list, Word count, const char* keyword);
// Claims the system timer's interrupt vector.
void reserve_timer_vector(Word timer);

}  // namespace ruz
