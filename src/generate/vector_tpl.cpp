#include "generate/generators.h"

namespace ruz {

void write_vector_tpl() {}

}  // namespace ruz
