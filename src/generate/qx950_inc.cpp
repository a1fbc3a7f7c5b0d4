#include "generate/generators.h"

namespace ruz {

void write_qx950_inc() {}

}  // namespace ruz
