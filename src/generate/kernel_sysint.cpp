#include "generate/generators.h"

namespace ruz {

void write_kernel_sysint() {}

}  // namespace ruz
