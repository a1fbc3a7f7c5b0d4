// The application's makefile (option -m).
#pragma once

namespace ruz {

// Scans the sources, then rewrites the makefile from its template. Ends the
// run itself on every failure.
void write_makefile();

}  // namespace ruz
