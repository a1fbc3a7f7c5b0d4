#include "reader/reader.h"

namespace ruz {

int parse_file(std::FILE*) { return 0; }
void reset_reader() {}

}  // namespace ruz
