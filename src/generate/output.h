// What every generated kernel file shares: the header block, entry-name
// decoration, capacities and formatted writing. Each generator writes its
// file through an OutputFile (base/output_file.h) and commits it at the end.
#pragma once
#include <cstdint>
#include <string>

#include "base/output_file.h"
#include "model/figures.h"
#include "model/model.h"

namespace ruz {

// printf into a generated file.
[[gnu::format(printf, 2, 3)]] void out(OutputFile& f, const char* fmt, ...);

// Header block, assembler comment form. `blank_after_time` selects the
// variant whose time line ends with an empty line (sys_ram.inc, vector.tpl);
// `in_c_comment` for the block that kernel_id.h writes inside a C comment.
void write_asm_header(OutputFile& f, bool blank_after_time, bool in_c_comment = false);
// A text written on one comment line: each control character (a line end
// among them) as "\\" and three octal digits, so that the text cannot end
// the line and the comment with it.
std::string comment_line_text(const std::string& text);
// A text written inside a C comment: as comment_line_text, and a "\\"
// between "*" and "/" in either order, so that it neither ends the comment
// nor opens one within it.
std::string c_comment_text(const std::string& text);
// Header block, C comment form (kernel_sysint.h).
void write_c_header(OutputFile& f);

// Printing 32-bit words with the conventions of the formats: "%ld" prints
// signed, "%lu"/"%lX" print the 32-bit pattern.
inline long s32(Word v) { return static_cast<int32_t>(v); }
inline unsigned long u32(Word v) { return v; }

// Field `n` of an object.
inline Word field(const ObjectDef* o, int n) { return o->fields[static_cast<std::size_t>(n)]; }

// The text of a reference for printing; "" for the null text.
const char* txt(Word ref);

}  // namespace ruz
