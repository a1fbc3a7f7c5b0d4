#include "makefile/makefile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "makefile/sources.h"
#include "driver/diag.h"
#include "driver/files.h"

namespace ruz {

namespace {

constexpr const char* marker_line = "####\n";
constexpr const char* list_joiner = " \\\n\t\t";
constexpr const char* rule_joiner = " \\\n\t";  // before each dependency
constexpr const char* kernel_library = "qx950";
constexpr const char* c_libraries = ",kc950lib,c950qx\n";
constexpr const char* template_in_library = "makefile.dos";
constexpr int first_temp_number = 1114;
constexpr int temp_names = 10;

// The template is read at most 511 characters at a time; the rest of a
// longer line is handled as a line of its own.
constexpr int line_buffer_size = 512;

// The temporary file is written in blocks of this size. A larger block saves
// few system calls but costs more fresh memory than those calls.
constexpr std::size_t write_block = std::size_t{1} << 16;

// The temporary file's name while it exists, for the interrupt handler.
// Written only outside the handler; the handler reads it.
char temp_name[32];
volatile std::sig_atomic_t temp_recorded = 0;

extern "C" void on_interrupt(int) {
    if (temp_recorded) ::unlink(temp_name);
    ::_exit(255);  // status -1 as the shell sees it
}

void record_temp(const char* name) {
    std::snprintf(temp_name, sizeof temp_name, "%s", name);
    temp_recorded = 1;
}

void forget_temp() { temp_recorded = 0; }

void install_interrupt_handler() {
    struct sigaction sa {};
    sa.sa_handler = on_interrupt;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0;
    sigaction(SIGINT, &sa, nullptr);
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

bool continues(const char* line) {
    std::size_t n = std::strlen(line);
    return n >= 2 && line[n - 2] == '\\' && line[n - 1] == '\n';
}

// Text on its way to a file, gathered into blocks of `write_block` bytes.
struct BlockWriter {
    std::unique_ptr<char[]> block{new char[write_block]};
    std::size_t used = 0;
    std::FILE* to = nullptr;

    void put(const char* text, std::size_t n) {
        if (n > write_block - used) {
            flush();
            if (n > write_block) {
                if (to) std::fwrite(text, 1, n, to);
                return;
            }
        }
        std::memcpy(block.get() + used, text, n);
        used += n;
    }
    void flush() {
        if (to && used != 0) std::fwrite(block.get(), 1, used, to);
        used = 0;
    }
};

struct Rewriter {
    SourceSet& set;
    std::FILE* in;
    FilePtr tmp;
    std::string tmp_name;
    bool startup_settled = false;
    char line[line_buffer_size] = {};

    BlockWriter writer;  // into the temporary file

    bool next_line() { return std::fgets(line, sizeof line, in) != nullptr; }
    void put(const char* text, std::size_t n) { writer.put(text, n); }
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

    void put_list(const std::string& head, const std::vector<std::string>& items) {
        std::string text = head;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i != 0) text += list_joiner;
            text += items[i];
        }
        text += '\n';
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
            // The old makefile stays as it is; only the temporary file goes.
            writer.used = 0;
            tmp.reset();
            ::unlink(tmp_name.c_str());
            forget_temp();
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
        std::string head(static_cast<const char*>(line), after_eq - 1);
        head += "= ";

        if (name == "PROGRAM") {
            const char* q = after_eq;
            while (*q == ' ' || *q == '\t') ++q;
            if (*q != '\n' && *q != '\0') {
                copy_with_continuations();
                return;
            }
            put(head + config_base + "\n");
        } else if (name == "EXTHDRS") {
            put_list(head, set.external_headers);
        } else if (name == "HDRS") {
            put_list(head, set.local_headers);
        } else if (name.compare(0, 4, "OBJS") == 0) {
            settle_startup();
            const char* digits = name.c_str() + 4;
            put_list(head, objects_for(digits, *digits >= '0' && *digits <= '9'));
        } else if (name == "SRCS") {
            settle_startup();
            put_list(head, names_of_sources());
        } else if (name == "LIBS") {
            put(head + kernel_library + (any_c_source() ? c_libraries : "\n"));
        } else if (name == "MSGFLAG") {
            put(head + "\n");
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
            if (std::strcmp(line, marker_line) == 0) break;
            rewrite_line(config_base);
        }
    }

    // "name.r77: name.c", then each dependency after the rule joiner, and
    // the line end.
    void write_dependencies() {
        put(marker_line);
        DependencyText dependencies(set, rule_joiner);
        for (const SourceFile& s : set.sources) {
            put(s.name.data(), stem_length(s.name));
            put(".r77: ", 6);
            put(s.name);
            const std::string_view text = dependencies.of(s);
            put(text.data(), text.size());
            put("\n", 1);
        }
        writer.flush();
    }
};

}  // namespace

void write_makefile() {
    SourceSet set;
    scan_sources(set);
    end_run_if_errors();

    normalise_name(current_file_name);
    normalise_names(set);

    const char* output_name = "makefile";
    FilePtr in = open_read("makefile");
    if (!in) {
        in = open_read("Makefile");
        if (in) output_name = "Makefile";
    }
    if (!in && !find_file(template_in_library, "LIB950", &in)) emit_error(133, 1, 0, template_in_library);

    char name[32] = "";
    std::FILE* tmp = nullptr;
    for (int i = 0; i < temp_names && !tmp; ++i) {
        std::snprintf(name, sizeof name, "mkmf%d", first_temp_number + i);
        tmp = std::fopen(name, "wx");  // never clobber a file of the user's
    }
    if (!tmp) emit_error(132, 1, 0, name);
    record_temp(name);
    install_interrupt_handler();

    Rewriter rw{set, in.get(), FilePtr(tmp), name, false, {}, {}};
    rw.writer.to = tmp;
    rw.rewrite_template(without_extension(current_file_name));
    rw.write_dependencies();
    rw.tmp.reset();
    in.reset();

    FilePtr text = open_read(name);
    if (!text) emit_error(133, 1, 0, name);
    int out = ::open(output_name, O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (out < 0) emit_error(132, 1, 0, output_name);
    bool ok = copy_file_data(fileno(text.get()), out);
    text.reset();
    if (::close(out) != 0) ok = false;
    if (!ok) emit_error(132, 1, 0, output_name);
    ::unlink(name);
    forget_temp();
}

}  // namespace ruz
