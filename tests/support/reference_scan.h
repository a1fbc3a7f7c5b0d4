// A plain source scan for comparison with the program's: the scanning rules
// written out directly, with no index or cache. A header is opened and read
// again for every source that reaches it.
#pragma once
#include <string>
#include <vector>

#include "makefile/sources.h"

namespace ruz::test {

struct ReferenceSource {
    std::string name;
    SourceKind kind = SourceKind::c_source;
    std::vector<std::string> dependencies;
};

struct ReferenceScan {
    std::vector<ReferenceSource> sources;  // ascending name order, case ignored
    std::vector<std::string> external_headers;
    std::vector<std::string> local_headers;
};

// Scans the current directory as scan_sources() does: the same messages
// (through emit_error / emit_warning), the same copies from the library
// directory, the same result.
void reference_scan(ReferenceScan& out);

}  // namespace ruz::test
