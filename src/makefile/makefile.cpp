#include "makefile/makefile.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "makefile/sources.h"
#include "driver/diag.h"
#include "driver/disk.h"
#include "driver/files.h"
#include "driver/output_file.h"
#include "model/target.h"

namespace ruz {

namespace {

// The marker, the joiners and the value lines end with the line end of the
// template line they stand for: "\n", or "\r\n" in a template written with
// CR LF line ends.
constexpr const char* marker = "####";
constexpr const char* list_joiner = " \\%s\t\t";
constexpr const char* rule_joiner = " \\%s\t";  // before each dependency
constexpr const char* kernel_library = "qx950";
constexpr const char* c_libraries = ",kc950lib,c950qx";
constexpr const char* template_in_library = "makefile.dos";

// The new makefile is written under the first free name of mkmf1114 to
// mkmf1123 beside it, forced onto the disk, and then renamed over the old one.
OutputOptions makefile_output() {
    OutputOptions o;
    o.temp_prefix = "mkmf";
    o.first_number = 1114;
    o.numbers = 10;
    o.report_temp_name = true;
    o.durable = true;
    return o;
}

// The template is read at most 511 characters at a time; the rest of a
// longer line is handled as a line of its own.
constexpr int line_buffer_size = 512;

// The length of the template line that starts `rest`.
std::size_t template_line_length(const char* rest, std::size_t available) {
    std::size_t n = std::min<std::size_t>(available, line_buffer_size - 1);
    if (const void* end = std::memchr(rest, '\n', n)) n = static_cast<std::size_t>(static_cast<const char*>(end) - rest) + 1;
    return n;
}

// Whether a template line is the marker line that starts the dependency
// section: the marker and a line end, nothing else.
bool is_marker_line(std::string_view line) { return line == "####\n" || line == "####\r\n"; }

// Tells the reading of the template that the marker line has been read:
// nothing after it is used.
ReadEnough until_marker() {
    return [at = std::size_t{0}](const char* data, std::size_t size) mutable {
        while (at < size) {
            const std::size_t n = template_line_length(data + at, size - at);
            const bool whole = data[at + n - 1] == '\n' || n == line_buffer_size - 1;
            if (!whole) return false;  // the rest of the line is still to come
            if (is_marker_line(std::string_view(data + at, n))) return true;
            at += n;
        }
        return false;
    };
}

// The length of the name without its extension: the extension is the text
// from the last "." on, unless a "/" follows that ".".
std::size_t stem_length(const std::string& name) {
    std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || name.find('/', dot) != std::string::npos) return name.size();
    return dot;
}

std::string without_extension(const std::string& name) { return name.substr(0, stem_length(name)); }

std::string object_name(const SourceFile& s) { return without_extension(s.name) + ".r77"; }

// The line end that `line` ends with: "\r\n", "\n", or none.
const char* line_end_of(const char* line) {
    std::size_t n = std::strlen(line);
    if (n >= 2 && line[n - 2] == '\r' && line[n - 1] == '\n') return "\r\n";
    if (n >= 1 && line[n - 1] == '\n') return "\n";
    return "";
}

// A line continues on the next one when its last backslash is followed by
// exactly a line end.
bool continues(const char* line) {
    std::size_t n = std::strlen(line) - std::strlen(line_end_of(line));
    return *line_end_of(line) != '\0' && n >= 1 && line[n - 1] == '\\';
}

std::string with_line_end(const char* pattern, const std::string& eol) {
    std::string text = pattern;
    text.replace(text.find("%s"), 2, eol);
    return text;
}

struct Rewriter {
    SourceSet& set;
    std::string_view in;    // the template
    OutputFile& writer;     // the new makefile
    std::size_t in_at = 0;
    bool startup_settled = false;
    char line[line_buffer_size] = {};

    // The line end of the dependency section: the marker's, else that of
    // the last template line that has one.
    std::string section_eol = "\n";
    bool marker_found = false;
    bool line_open = false;  // the text written so far ends within a line

    // The next line of the template, or as much of it as `line` holds.
    bool next_line() {
        if (in_at >= in.size()) return false;
        const std::size_t n = template_line_length(in.data() + in_at, in.size() - in_at);
        std::memcpy(line, in.data() + in_at, n);
        line[n] = '\0';
        in_at += n;
        if (*line_end_of(line) != '\0') section_eol = line_end_of(line);
        return true;
    }
    void put(const char* text, std::size_t n) {
        if (n > 0) line_open = text[n - 1] != '\n';
        writer.put(text, n);
    }
    void put(const char* text) { put(text, std::strlen(text)); }
    void put(const std::string& text) { put(text.data(), text.size()); }

    // Writes the line in `line` and its continuation lines unchanged.
    void copy_with_continuations() {
        put(line);
        while (continues(line) && next_line()) put(line);
    }

    // Reads and drops the continuation lines of the assignment in `line`.
    void drop_continuations() {
        while (continues(line) && next_line()) {
        }
    }

    void put_list(const std::string& head, const std::vector<std::string>& items, const std::string& eol) {
        const std::string joiner = with_line_end(list_joiner, eol);
        std::string text = head;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i != 0) text += joiner;
            text += items[i];
        }
        text += eol;
        put(text);
    }

    // Whether any source is a C source; the sources do not change while the
    // template is rewritten, so the answer is looked up once.
    int c_application = -1;
    bool any_c_source() {
        if (c_application < 0)
            c_application = std::any_of(set.sources.begin(), set.sources.end(),
                                        [](const SourceFile& s) { return s.kind == SourceKind::c_source; });
        return c_application != 0;
    }

    // The first OBJS or SRCS line settles the start-up file: the wrong one
    // ends the run, the right one goes to the front of the sources.
    void settle_startup() {
        if (startup_settled) return;
        startup_settled = true;
        bool c_app = any_c_source();
        const char* right = c_app ? "crt0qx.a77" : "start.a77";
        const char* wrong = c_app ? "start.a77" : "crt0qx.a77";
        auto& src = set.sources;
        auto is = [](const char* n) { return [n](const SourceFile& s) { return same_name(s.name, n); }; };
        if (std::any_of(src.begin(), src.end(), is(wrong))) {
            // The old makefile stays as it is; the temporary file goes as
            // the run ends.
            emit_error(170, 0, 0, wrong);
            end_run_if_errors();
        }
        auto it = std::find_if(src.begin(), src.end(), is(right));
        if (it != src.end()) std::rotate(src.begin(), it, it + 1);
    }

    // The objects of OBJSn: positions 5n-4 to 5n. OBJS without a number
    // takes every object; OBJS0 none.
    std::vector<std::string> objects_for(const char* digits, bool numbered) {
        std::vector<std::string> objs;
        std::size_t first = 0, last = set.sources.size();  // [first, last)
        if (numbered) {
            unsigned long long n = 0;
            for (const char* d = digits; *d >= '0' && *d <= '9'; ++d) n = std::min(n * 10 + (*d - '0'), 1ULL << 40);
            if (n == 0) return objs;
            first = static_cast<std::size_t>(std::min<unsigned long long>(5 * n - 5, last));
            last = static_cast<std::size_t>(std::min<unsigned long long>(5 * n, last));
        }
        for (std::size_t i = first; i < last; ++i) objs.push_back(object_name(set.sources[i]));
        return objs;
    }

    // One template line that assigns a variable (or any other line).
    void rewrite_line(const std::string& config_base) {
        const char* p = line;
        while (*p == ' ' || *p == '\t') ++p;
        const char* name_start = p;
        while (std::isalnum(static_cast<unsigned char>(*p))) ++p;
        std::string name(name_start, p);
        while (*p == ' ' || *p == '\t') ++p;
        if (name.empty() || *p != '=') {
            copy_with_continuations();
            return;
        }
        const char* after_eq = p + 1;
        const std::string eol = *line_end_of(line) != '\0' ? line_end_of(line) : "\n";
        std::string head(static_cast<const char*>(line), after_eq - 1);
        head += "= ";

        if (name == "PROGRAM") {
            const char* q = after_eq;
            while (*q == ' ' || *q == '\t') ++q;
            if (*q != '\0' && std::strcmp(q, line_end_of(line)) != 0) {
                copy_with_continuations();
                return;
            }
            put(head + config_base + eol);
        } else if (name == "EXTHDRS") {
            put_list(head, set.external_headers, eol);
        } else if (name == "HDRS") {
            put_list(head, set.local_headers, eol);
        } else if (name.compare(0, 4, "OBJS") == 0) {
            settle_startup();
            const char* digits = name.c_str() + 4;
            put_list(head, objects_for(digits, *digits >= '0' && *digits <= '9'), eol);
        } else if (name == "SRCS") {
            settle_startup();
            put_list(head, names_of_sources(), eol);
        } else if (name == "LIBS") {
            put(head + kernel_library + (any_c_source() ? c_libraries : "") + eol);
        } else if (name == "MSGFLAG") {
            put(head + eol);
        } else {
            copy_with_continuations();
            return;
        }
        drop_continuations();
    }

    std::vector<std::string> names_of_sources() const {
        std::vector<std::string> names;
        names.reserve(set.sources.size());
        for (const SourceFile& s : set.sources) names.push_back(s.name);
        return names;
    }

    void rewrite_template(const std::string& config_base) {
        while (next_line()) {
            if (is_marker_line(line)) {
                marker_found = true;
                break;
            }
            rewrite_line(config_base);
        }
    }

    // "name.r77: name.c", then each dependency after the rule joiner, and
    // the line end. A template whose last line has no line end gets one
    // first, so that the marker starts a line and the next run finds it.
    void write_dependencies() {
        if (!marker_found && line_open) put(section_eol);
        put(marker);
        put(section_eol);
        DependencyText dependencies(set, with_line_end(rule_joiner, section_eol));
        for (const SourceFile& s : set.sources) {
            put(s.name.data(), stem_length(s.name));
            put(".r77: ", 6);
            put(s.name);
            dependencies.write(s, writer);
            put(section_eol);
        }
    }
};

}  // namespace

void write_makefile() {
    SourceSet set;
    scan_sources(set);
    end_run_if_errors();

    normalise_name(current_file_name);
    normalise_names(set);

    // The template: the application's own makefile, else its Makefile, else
    // the library's. A makefile that is there but cannot be read is an
    // error: it must never be replaced by one made from another template.
    const char* output_name = "makefile";
    ReadBuffer text;
    std::size_t size = 0;
    std::optional<std::string> library_template;
    const ReadEnough enough = until_marker();
    int error = disk().read_into("makefile", text, size, false, &enough);
    if (no_such_file(error)) {
        const ReadEnough enough_too = until_marker();
        error = disk().read_into("Makefile", text, size, false, &enough_too);
        if (error == 0) output_name = "Makefile";
        else if (!no_such_file(error)) emit_error(133, 1, 0, "Makefile");
    } else if (error != 0) {
        emit_error(133, 1, 0, "makefile");
    }
    if (error != 0) {
        library_template = find_file(template_in_library, target::library_variable);
        if (!library_template) emit_error(133, 1, 0, template_in_library);
    }

    OutputFile out(output_name, makefile_output());
    if (library_template && disk().read_into(*library_template, text, size, false, nullptr) != 0)
        emit_error(133, 1, 0, template_in_library);

    Rewriter rw{set, std::string_view(text.data(), size), out};
    rw.rewrite_template(without_extension(current_file_name));
    rw.write_dependencies();
    out.commit();
}

}  // namespace ruz
