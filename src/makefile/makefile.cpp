#include "makefile/makefile.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "makefile/scan_index.h"
#include "makefile/sources.h"
#include "base/diag.h"
#include "base/disk.h"
#include "base/files.h"
#include "base/output_file.h"
#include "base/platform.h"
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

// The length of the template line that starts `rest`: up to and with its
// line feed, whatever its length, or to the end of the template.
std::size_t template_line_length(const char* rest, std::size_t available) {
    if (const void* end = std::memchr(rest, '\n', available))
        return static_cast<std::size_t>(static_cast<const char*>(end) - rest) + 1;
    return available;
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
            if (data[at + n - 1] != '\n') return false;  // the rest of the line is still to come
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
std::string_view line_end_of(std::string_view line) {
    if (line.ends_with("\r\n")) return "\r\n";
    if (line.ends_with('\n')) return "\n";
    return "";
}

// A line continues on the next one when its last backslash is followed by
// exactly a line end.
bool continues(std::string_view line) {
    const std::string_view eol = line_end_of(line);
    return !eol.empty() && line.substr(0, line.size() - eol.size()).ends_with('\\');
}

std::string with_line_end(const char* pattern, std::string_view eol) {
    std::string text = pattern;
    text.replace(text.find("%s"), 2, eol);
    return text;
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_name_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// A template line that assigns a variable: blanks, the name (letters and
// digits), blanks, "=". `value_at` is the place after the "=".
struct Assignment {
    std::string_view name;
    std::size_t value_at = 0;
};

std::optional<Assignment> assignment_in(std::string_view line) {
    std::size_t p = 0;
    while (p < line.size() && is_blank(line[p])) ++p;
    const std::size_t name_at = p;
    while (p < line.size() && is_name_char(line[p])) ++p;
    const std::size_t name_end = p;
    while (p < line.size() && is_blank(line[p])) ++p;
    if (name_end == name_at || p == line.size() || line[p] != '=') return std::nullopt;
    return Assignment{line.substr(name_at, name_end - name_at), p + 1};
}

// The object variables: OBJS itself, and OBJS followed by digits only,
// which is numbered. Any other name that starts with OBJS is the user's.
enum class ObjsLine { none, all, numbered };

ObjsLine objs_kind(std::string_view name) {
    if (!name.starts_with("OBJS")) return ObjsLine::none;
    if (name.size() == 4) return ObjsLine::all;
    return std::all_of(name.begin() + 4, name.end(), is_digit) ? ObjsLine::numbered : ObjsLine::none;
}

// Every line of the template before its marker, each with its continuation
// lines: `visit(start, first line)`.
template <class Visit>
void for_each_logical_line(std::string_view in, Visit visit) {
    std::size_t at = 0;
    while (at < in.size()) {
        const std::size_t start = at;
        std::string_view line = in.substr(at, template_line_length(in.data() + at, in.size() - at));
        at += line.size();
        if (is_marker_line(line)) return;
        visit(start, line);
        while (continues(line) && at < in.size()) {
            line = in.substr(at, template_line_length(in.data() + at, in.size() - at));
            at += line.size();
        }
    }
}

struct Rewriter {
    SourceSet& set;
    std::string_view in;    // the template
    OutputFile& writer;     // the new makefile
    std::size_t in_at = 0;
    std::size_t line_at = 0;  // where `line` starts in the template
    bool startup_settled = false;
    std::string_view line{};

    // The line end of the dependency section: the marker's, else that of
    // the last template line that has one.
    std::string section_eol = "\n";
    bool marker_found = false;
    bool line_open = false;  // the text written so far ends within a line

    // Each object goes into one object variable. A numbered line OBJSn
    // takes positions 5n-4 to 5n; a plain OBJS line takes every object that
    // no numbered line takes, and without one the last numbered line takes
    // them. `numbered` marks the positions that the numbered lines take.
    std::size_t last_numbered_at = std::string_view::npos;
    bool plain_objs = false;
    std::vector<bool> numbered{};

    // The next line of the template.
    bool next_line() {
        if (in_at >= in.size()) return false;
        line_at = in_at;
        line = in.substr(in_at, template_line_length(in.data() + in_at, in.size() - in_at));
        in_at += line.size();
        if (!line_end_of(line).empty()) section_eol = line_end_of(line);
        return true;
    }
    void put(std::string_view text) {
        if (!text.empty()) line_open = text.back() != '\n';
        writer.put(text);
    }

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

    void put_list(const std::string& head, const std::vector<std::string>& items, std::string_view eol) {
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

    // The positions of OBJSn, as the template's number gives them.
    std::pair<std::size_t, std::size_t> numbered_range(std::string_view digits) const {
        const std::size_t count = set.sources.size();
        unsigned long long n = 0;
        for (char d : digits) n = std::min<unsigned long long>(n * 10 + static_cast<unsigned>(d - '0'), 1ULL << 40);
        if (n == 0) return {0, 0};
        return {static_cast<std::size_t>(std::min<unsigned long long>(5 * n - 5, count)),
                static_cast<std::size_t>(std::min<unsigned long long>(5 * n, count))};
    }

    // The objects of OBJSn, with those left to it when it is the last
    // numbered line and there is no plain OBJS line.
    std::vector<std::string> numbered_objects(std::string_view digits) const {
        std::vector<std::string> objs;
        const auto [first, last] = numbered_range(digits);
        const bool takes_rest = !plain_objs && line_at == last_numbered_at;
        for (std::size_t i = 0; i < set.sources.size(); ++i)
            if ((i >= first && i < last) || (takes_rest && !numbered[i])) objs.push_back(object_name(set.sources[i]));
        return objs;
    }

    // The objects of a plain OBJS line: those that no numbered line takes.
    std::vector<std::string> plain_objects() const {
        std::vector<std::string> objs;
        objs.reserve(set.sources.size());
        for (std::size_t i = 0; i < set.sources.size(); ++i)
            if (!numbered[i]) objs.push_back(object_name(set.sources[i]));
        return objs;
    }

    // One template line that assigns a variable (or any other line).
    void rewrite_line(const std::string& config_base) {
        const std::optional<Assignment> a = assignment_in(line);
        if (!a) return copy_with_continuations();
        const std::string_view name = a->name;
        const std::string_view eol = line_end_of(line).empty() ? std::string_view("\n") : line_end_of(line);
        std::string head(line.substr(0, a->value_at - 1));
        head += "= ";

        if (name == "PROGRAM") {
            const std::string_view value = line.substr(a->value_at, line.size() - a->value_at - line_end_of(line).size());
            if (!std::all_of(value.begin(), value.end(), is_blank)) return copy_with_continuations();
            put(head + config_base + std::string(eol));
        } else if (name == "EXTHDRS") {
            put_list(head, set.external_headers, eol);
        } else if (name == "HDRS") {
            put_list(head, set.local_headers, eol);
        } else if (const ObjsLine objs = objs_kind(name); objs != ObjsLine::none) {
            settle_startup();
            put_list(head, objs == ObjsLine::all ? plain_objects() : numbered_objects(name.substr(4)), eol);
        } else if (name == "SRCS") {
            settle_startup();
            put_list(head, names_of_sources(), eol);
        } else if (name == "LIBS") {
            put(head + kernel_library + (any_c_source() ? c_libraries : "") + std::string(eol));
        } else if (name == "MSGFLAG") {
            put(head + std::string(eol));
        } else {
            return copy_with_continuations();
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
        numbered.assign(set.sources.size(), false);
        for_each_logical_line(in, [&](std::size_t start, std::string_view first) {
            const std::optional<Assignment> a = assignment_in(first);
            if (!a) return;
            const ObjsLine kind = objs_kind(a->name);
            if (kind == ObjsLine::all) plain_objs = true;
            if (kind != ObjsLine::numbered) return;
            last_numbered_at = start;
            const auto [first_at, last] = numbered_range(a->name.substr(4));
            for (std::size_t i = first_at; i < last; ++i) numbered[i] = true;
        });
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
    void write_dependencies(const std::string& library_line) {
        if (!marker_found && line_open) put(section_eol);
        put(marker);
        put(section_eol);
        if (!library_line.empty()) {
            put(library_line);
            put(section_eol);
        }
        DependencyText dependencies(set, with_line_end(rule_joiner, section_eol));
        for (const SourceFile& s : set.sources) {
            put(std::string_view(s.name).substr(0, stem_length(s.name)));
            put(".r77: ");
            put(s.name);
            dependencies.write(s, writer);
            put(section_eol);
        }
    }
};

// Every name the makefile will hold: the program (normalised, since it
// names no file yet), each source and each header as the scan found them.
// A name that cannot stand in the makefile is error 200, naming its
// directory when the directory is what cannot.
void check_names(const SourceSet& set, const std::string& program) {
    std::unordered_set<std::string> reported;
    auto check = [&](const std::string& path) {
        if (safe_in_makefile(path)) return;
        std::string shown = path;
        const std::size_t slash = path.find_last_of(posix_names ? "/" : "/\\");
        if (slash != std::string::npos && !safe_in_makefile(std::string_view(path).substr(0, slash)))
            shown = path.substr(0, slash);
        if (reported.insert(shown).second) emit_error(200, 0, 0, shown);
    };
    if (!program.empty()) check(program);
    for (const ScanPath& p : set.index->paths)
        if (p.state == ReadState::read) check(p.text);
}

// The link line names the library as $(LIB950). When the environment gave
// the run no LIB950, the makefile names the library directory that the run
// used, for a make whose environment gives none either ("?=" leaves a value
// from the environment or the command line as it is). A directory with a
// control character cannot stand in the makefile: error 200.
std::string library_default_line() {
    if (library_variable_set()) return {};
    const std::optional<std::string> found = find_file("default.cfg", library_variable);
    if (!found) return {};
    const std::size_t slash = found->find_last_of(posix_names ? "/" : "/\\");
    std::string dir = slash == std::string::npos ? std::string(".") : found->substr(0, slash);
    if (dir.empty()) dir = "/";
    normalise_name(dir);
    // Blanks stand in a value as they are; "$" and "#" are escaped.
    std::string value;
    for (const char c : dir) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            emit_error(200, 0, 0, dir);
            return {};
        }
        if (c == '$') value += '$';
        if (c == '#') value += '\\';
        value += c;
    }
    return std::string(library_variable) + " ?= " + value;
}

// Two sources whose objects have one name (after normalising) would be
// built as one: error 201 names both.
void check_objects(const SourceSet& set) {
    std::unordered_map<std::string, const SourceFile*> by_object;
    for (const SourceFile& s : set.sources) {
        auto [it, added] = by_object.try_emplace(object_name(s), &s);
        if (!added) emit_error(201, 0, 0, it->second->name, s.name);
    }
}

}  // namespace

bool safe_in_makefile(std::string_view name) {
    std::size_t i = 0;
    if constexpr (!posix_names) {
        // A drive letter's ":" before the first separator.
        if (name.size() >= 3 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':' &&
            (name[2] == '/' || name[2] == '\\'))
            i = 2;
    }
    if (name.empty() || name[0] == '-') return false;
    for (; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                          c == '_' || c == '-' || c == '+' || c == '/' || c >= 0x80 || (!posix_names && c == '\\');
        if (!safe) return false;
    }
    return true;
}

void write_makefile() {
    SourceSet set;
    scan_sources(set);
    end_run_if_errors();

    normalise_name(current_file_name);
    check_names(set, without_extension(current_file_name));
    const std::string library_line = library_default_line();
    normalise_names(set);
    check_objects(set);
    end_run_if_errors();

    // The template: the application's own makefile, else its Makefile, else
    // the library's. A makefile that is there but cannot be read is an
    // error: it must never be replaced by one made from another template.
    const char* output_name = "makefile";
    ReadBuffer text;
    std::size_t size = 0;
    std::optional<std::string> library_template;
    const ReadEnough enough = until_marker();
    int error = disk().read_into("makefile", text, size, false, &enough);
    refuse_too_large(error, "makefile");
    if (no_such_file(error)) {
        const ReadEnough enough_too = until_marker();
        error = disk().read_into("Makefile", text, size, false, &enough_too);
        refuse_too_large(error, "Makefile");
        if (error == 0) output_name = "Makefile";
        else if (!no_such_file(error)) emit_error(133, 1, 0, "Makefile");
    } else if (error != 0) {
        emit_error(133, 1, 0, "makefile");
    }
    if (error != 0) {
        library_template = find_file(template_in_library, library_variable);
        if (!library_template) emit_error(133, 1, 0, template_in_library);
    }

    OutputFile out(output_name, makefile_output());
    if (library_template) {
        error = disk().read_into(*library_template, text, size, false, nullptr);
        refuse_too_large(error, *library_template);
        if (error != 0) emit_error(133, 1, 0, template_in_library);
    }

    Rewriter rw{set, std::string_view(text.data(), size), out};
    rw.rewrite_template(without_extension(current_file_name));
    rw.write_dependencies(library_line);
    out.commit();
}

}  // namespace ruz
