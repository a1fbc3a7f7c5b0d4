#include "generate/generators.h"

namespace ruz {

void write_sys_rom() {}

}  // namespace ruz
