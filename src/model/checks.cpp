#include "model/checks.h"

namespace ruz {

void check_model() {}
bool normalise_ids(std::vector<ObjectDef*>&, Word, const char*) { return true; }
void reserve_timer_vector(Word) {}

}  // namespace ruz
