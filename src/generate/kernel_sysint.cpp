// kernel_sysint.h: the service-call interface header, copied from the
// library's template with the service-call pragmas pointed at the vectors
// that the configuration assigns.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/diag.h"
#include "base/disk.h"
#include "base/files.h"
#include "base/run_options.h"
#include "generate/generators.h"
#include "generate/output.h"
#include "model/model.h"
#include "model/target.h"

namespace ruz {

namespace {

constexpr const char* output_name = "kernel_sysint.h";
constexpr const char* product_tag = "QX950";

// Template lines are handled in pieces of at most this many characters; the
// rest of a longer line is handled as the next line.
constexpr std::size_t max_piece = 254;

// A service call's pragma code with the vector it uses in this configuration.
struct PragmaVector {
    const char* code;
    Word vector;
};

std::vector<PragmaVector> pragma_vectors() {
    std::vector<PragmaVector> table;
    for (const target::ServiceCall& call : target::service_calls)
        table.push_back({call.pragma_code, target::service_vector(call)});
    return table;
}

bool blank(char c) { return c == ' ' || c == '\t'; }

std::size_t skip_blanks(const std::string& s, std::size_t i) {
    while (i < s.size() && blank(s[i])) ++i;
    return i;
}

// The length of the piece of the template that starts at `i`: it ends after
// its line end or after max_piece characters, whichever comes first. The
// search for the line end looks no further than the piece can reach, so a
// huge line without line ends costs no more than a short one.
std::size_t piece_length(const std::string& text, std::size_t i) {
    const std::size_t reach = std::min(text.size() - i, max_piece);
    const void* end = std::memchr(text.data() + i, '\n', reach);
    return end ? static_cast<std::size_t>(static_cast<const char*>(end) - (text.data() + i)) + 1 : reach;
}

// Rewrites the interrupt number of a service-call pragma line; any other
// line is returned unchanged.
std::string rewrite_service_call_line(const std::string& line, const std::vector<PragmaVector>& table) {
    if (line.compare(0, 7, "#pragma") != 0) return line;
    std::size_t i = skip_blanks(line, 7);
    if (line.compare(i, 6, "QXCALL") != 0) return line;
    i = skip_blanks(line, i + 6);
    if (line.compare(i, 3, "/s=") == 0) {
        i += 3;
        while (i < line.size() && line[i] >= '0' && line[i] <= '9') ++i;
        i = skip_blanks(line, i);
    }
    if (i + 2 >= line.size() || !blank(line[i + 2])) return line;
    for (const PragmaVector& call : table) {
        if (line.compare(i, 2, call.code) != 0) continue;
        return line.substr(0, i) + std::to_string(static_cast<int32_t>(call.vector)) + line.substr(i + 2);
    }
    return line;
}

}  // namespace

void write_kernel_sysint() {
    // The template never is the file this run writes (a library entry that
    // is the current directory is passed over), so a run's result does not
    // depend on how often it ran. It is read whole before anything is written.
    std::string text;
    bool own_output_passed_over = false;
    if (!find_template(output_name, library_variable, text, own_output_passed_over)) {
        // Without a template there is no interface header: an old file of
        // that name goes too (a directory of that name stays), unless it was
        // passed over as this run's own file.
        if (!own_output_passed_over) disk().remove(output_name);
        emit_error(133, 1, 0, output_name);
    }

    // When this file cannot be created the error is the same fatal 132 as
    // for every other generated file.
    OutputFile o(output_name);

    out(o, "/%s\n", std::string(67, '*').c_str());
    out(o, " *\n");
    out(o, " *\t%s \n", notice_line_1);
    out(o, " *\t%s\n", notice_line_2);
    out(o, " *      %s %s Definition include file.\n", product_tag, release);
    out(o, " *      kernel_sysint.h\n");
    out(o, " %s/\n", std::string(66, '*').c_str());
    write_c_header(o);
    out(o, "/******************************************************************/\n\n");
    out(o, "#ifndef __%s_KERNEL_SYSINT_H\n", product_tag);
    out(o, "#define __%s_KERNEL_SYSINT_H\n\n", product_tag);

    const std::vector<PragmaVector> table = pragma_vectors();
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t len = piece_length(text, i);
        std::string line = rewrite_service_call_line(text.substr(i, len), table);
        o.put(line);
        i += len;
    }

    out(o, "\n#endif //__%s_KERNEL_SYSINT_H\n", product_tag);
    o.commit();
}

}  // namespace ruz
