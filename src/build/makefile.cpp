#include "build/makefile.h"

namespace ruz {

void write_makefile() {}

}  // namespace ruz
