// sys_rom.inc internals: the writer of the object tables. write_sys_rom()
// itself is declared in generators.h; the reload count and the stack walk
// that it writes are figures of the model (model/figures.h).
#pragma once
#include "base/output_file.h"
#include "model/figures.h"
#include "model/model.h"

namespace ruz {

// The second half of sys_rom.inc: ROM section and per-object tables.
void write_object_tables(OutputFile& f);

}  // namespace ruz
