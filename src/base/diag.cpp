/*
 * Holds the message catalogues and the one path that errors, warnings and progress lines take to
 * the user. emit_error and emit_warning look their number up, expand the catalogue text with up to
 * three or two arguments, add the file and line when the entry asks for it, and either pass the
 * result to an installed listener or write it to message_out. Errors also decide the end of the
 * run: a fatal one, or the seventh non-fatal one, throws RunEnd through end_run, and
 * end_run_if_errors ends it with the last error's number whenever any error was counted. The file
 * name, line, counters and recorded warnings are shared state that reset_diagnostics clears.
 */
#include "base/diag.h"

#include <cstdarg>
#include <cstring>

#include "base/run_options.h"

namespace ruz {

// Position used in messages; current_line, when not 0, takes precedence over the line a caller
// passes.
std::string current_file_name;
std::string default_file_name = "default.cfg";
uint32_t current_line = 0;
// Non-fatal errors so far; the seventh ends the run.
int error_count = 0;
// Status for end_run_if_errors: the number of the last non-fatal error.
int last_error_number = 0;
// Messages written or given to a listener; progress lines and print_message output are not
// counted.
std::uint64_t message_count = 0;
// Every message goes here; finish_messages still names the standard output when writing fails.
std::FILE* message_out = stdout;

namespace {

// show_line decides whether " near line N (file)" or "  (file)" is appended.
struct Entry {
    const char* text;
    bool show_line;
};

constexpr int first_error = 129;
// Indexed by number minus 129; the static_assert pins the count at 66, so the table ends at 194
// and adding an entry breaks the build until the count is changed.
constexpr Entry errors[] = {
    {"illegal option --> <%c>", false},                                   // 129
    {"illegal argument --> <%s>", false},                                 // 130
    {"no source file", false},                                            // 131
    {"can't write open <%s>", false},                                     // 132
    {"can't open <%s>", false},                                           // 133
    {"can't open version file", false},                                   // 134
    {"can't open default configuration file", false},                     // 135
    {"can't open configuration file <%s>", false},                        // 136
    {"not enough memory", false},                                         // 137
    {"%s", true},                                                         // 138
    {"illegal %s --> <%ld>", true},                                       // 139
    {"illegal %s --> <%s>", true},                                        // 140
    {"unknown %s --> <%s>", true},                                        // 141
    {"too big %sID number --> <%ld>", true},                              // 142
    {"%s not defined", true},                                             // 143
    {"%s[%ld] not defined", true},                                        // 144
    {"%s's default is not defined", false},                               // 145
    {"double definition <%s>", true},                                     // 146
    {"double definition %s[%ld]", true},                                  // 147
    {"task[%ld]%s not defined", true},                                    // 148
    {"flag[%ld]%s not defined", true},                                    // 149
    {"semaphore[%ld]%s not defined", true},                               // 150
    {"mailbox[%ld]%s not defined", true},                                 // 151
    {"message_buffer[%ld]%s not defined", true},                          // 152
    {"memorypool[%ld]%s not defined", true},                              // 153
    {"variable_memorypool[%ld]%s not defined", true},                     // 154
    {"cyclic_handler[%ld]%s not defined", true},                          // 155
    {"alarm_handler[%ld]%s not defined", true},                           // 156
    {"device_handler[%ld]%s not defined", true},                          // 157
    {"rendezvous[%ld]%s not defined", true},                              // 158
    {"dataqueue[%ld]%s not defined", true},                               // 159
    {"vdataqueue[%ld]%s not defined", true},                              // 160
    {"interrupt_vector[%ld]%s not defined", true},                        // 161
    {"you must define %s", true},                                         // 162
    {"you must define %s", false},                                        // 163
    {"zero divide error", true},                                          // 164
    {"too big task[%ld]'s priority --> <%ld>", true},                     // 165
    {"too big IPL --> <%ld>", true},                                      // 166
    {"system timer's vector <%ld> conflict", true},                       // 167
    {"timer must be NOTIMER [system_IPL=0]", true},                       // 168
    {"start-up-file (%s) not found", false},                              // 169
    {"bad start-up-file (%s)", false},                                    // 170
    {"wait task over flow <%ld>", false},                                 // 171
    {"stack over flow <%ld>", false},                                     // 172
    {"interrupt_vector[%ld]'s ID <%ld> conflict", false},                 // 173
    {"not sequence %s", false},                                           // 174
    {"%s range error --> <%ld>", true},                                   // 175
    {"%s[line %ld]: include format error", false},                        // 176
    {"can't find %s", false},                                             // 177
    {"%s[line %ld]: can't find <%s>", false},                             // 178
    {"%s[line %ld]: can't find \"%s\"", false},                           // 179
    {"%s[line %ld]: can't find %s", false},                               // 180
    {"over max message size", false},                                     // 181
    {"task[%ld].stack_size must set %ld or more", true},                  // 182
    {"can't define address match interrupt definition for Task Pause Function", true},  // 183
    {"\"%s\" must set \"%s\" or less in %s definition", true},            // 184
    {"can't define both \"%s\" keyword and \"%s\" keyword in %s definition", true},  // 185
    {"\"%s\" and \"%s\" can't define common stack [%s]", false},          // 186
    {"\"%s\" must exist in task[%ld].context", true},                     // 187
    {"Set system timer [system.timeout = YES]", true},                    // 188
    {"Either system.tick_deno or system.tick_nume must be 1.", false},    // 189
    {"%s.%s must be %s or more", false},                                  // 190
    {"%s[line %ld]:Can't specify B or F switch when os_int=YES.", false}, // 191
    {"%s[line %ld]:Can't specify B and E switch at a time when os_int=NO.", false},  // 192
    {"interrupt_vector[%ld].os_int must be YES", true},                   // 193
    {"system_IPL should be 7", true},                                     // 194
};
constexpr int error_entries = sizeof errors / sizeof errors[0];
static_assert(error_entries == 66);

// Errors added to the catalogue later, numbered from 200.
constexpr int first_added_error = 200;
// Numbered 200 to 204 by position.
constexpr Entry added_errors[] = {
    {"name unsafe in makefile <%s>", false},                              // 200
    {"same object for <%s> and <%s>", false},                             // 201
    {"file too large <%s>", false},                                       // 202
    {"function <%s> in two roles: %s and %s", true},                     // 203
    {"%s of %s bytes over the budget of %s bytes", false},                // 204
};
constexpr int added_error_entries = sizeof added_errors / sizeof added_errors[0];

// Numbers outside both ranges, 195 to 199 for example, give nullptr; emit_error then prints the
// prefix with no text and no position.
const Entry* error_entry(int number) {
    if (number >= first_error && number < first_error + error_entries) return &errors[number - first_error];
    if (number >= first_added_error && number < first_added_error + added_error_entries)
        return &added_errors[number - first_added_error];
    return nullptr;
}

// Indexed from 0; warning_text checks the range.
constexpr Entry warnings[] = {
    {"%s is not defined", true},                                       // 0
    {"Already definition %s", true},                                   // 1
    {"task[%ld]%s is not defined", true},                              // 2
    {"interrupt_vector[%ld]'s default is not defined", true},          // 3
    {"interrupt_vector[%ld].priority ignored", false},                 // 4
    {"wait task more than total-task-objects <%ld>", false},           // 5
    {"unregistable vector-number <%ld>", false},                       // 6
    {"old style token ignored", true},                                 // 7
    {"Initial Start Task not defined", false},                         // 8
    {"%s : can't find <%s>", false},                                   // 9
    {"%s : can't find \"%s\"", false},                                 // 10
    {"%s : Illeagal include format", false},                           // 11
    {"%s : include nest over", false},                                 // 12
    {"setting timer count is less than your settimg time", false},     // 13
    {"specified %s %ld", true},                                        // 14
    {"Interrupt_vector's number ignored more than %ld", false},        // 15
    {"%s is less than real definition number", false},                 // 16
    {"over character number of including path-name", false},          // 17
    {"%s is an uneven number", true},                                  // 18
    {"task[%ld].stack_size is an uneven number", true},                // 19
    {"%s is no more supported", true},                                 // 20
    {"system_IPL should be 7", true},                                  // 21
};
constexpr int warning_entries = sizeof warnings / sizeof warnings[0];
static_assert(warning_entries == 22);

// Indexed by the number passed to emit_progress, not in the order the run writes the files.
constexpr const char* progress[] = {
    "Now Reading default configuration file",
    "Now Reading configuration file",
    "Now Generating sys_ram.inc",
    "Now Generating sys_rom.inc",
    "Now Generating qx950.inc",
    "Now Generating vector.tpl",
    "Now Generating id.h",
    "Now Generating makefile",
    "Now Generating kernel_sysint.h",
};

// Writes without formatting, so a '%' in a file name or word reaches the output as it is.
void write(const std::string& s) { std::fwrite(s.data(), 1, s.size(), message_out); }

void append_position(std::string& out, uint32_t line) {
    char buf[64];
    uint32_t shown = current_line != 0 ? current_line : line;
    if (shown != 0) {
        std::snprintf(buf, sizeof buf, " near line %d (", static_cast<int>(shown));
        out += buf;
        out += current_file_name;
        out += ')';
    } else {
        out += "  (";
        out += current_file_name;
        out += ')';
    }
}

}  // namespace

// nullptr for numbers with no entry.
const char* error_text(int number) {
    const Entry* e = error_entry(number);
    return e ? e->text : nullptr;
}

// A word of the input longer than this (a word of a huge configuration, say)
// is shown up to a cut, marked by "...", so that a message stays readable.
constexpr std::size_t shown_word_limit = 512;
// Words of 501 to 512 bytes are still shown whole; only longer ones lose everything from the cut
// on.
constexpr std::size_t shown_word_cut = 500;

// Example: a 600-byte word is cut at byte 500; if that byte continues a multi-byte character, the
// cut steps back to the character's first byte and leaves the whole character out, so at most 500
// bytes precede "...".
std::string shown_word(std::string_view word) {
    if (word.size() <= shown_word_limit) return std::string(word);
    // The cut falls between characters: never inside a UTF-8 sequence.
    std::size_t cut = shown_word_cut;
    while (cut > 0 && (static_cast<unsigned char>(word[cut]) & 0xC0) == 0x80) --cut;
    return std::string(word.substr(0, cut)) + "...";
}

// Out-of-range numbers give nullptr, which the callers here treat as empty text.
const char* warning_text(int number) {
    if (number < 0 || number >= warning_entries) return nullptr;
    return warnings[number].text;
}

namespace {

// Appends a catalogue text with its arguments to `out`; the literal runs go
// in whole, since some runs print the same message thousands of times.
void append_catalogue(std::string& out, const char* fmt, const MsgArg* args, int nargs) {
    // next counts the conversions met so far; those beyond nargs get a default MsgArg.
    int next = 0;
    for (const char* p = fmt; *p; ++p) {
        if (*p != '%') {
            const char* run_end = std::strchr(p, '%');
            if (!run_end) run_end = p + std::strlen(p);
            out.append(p, run_end);
            // One before the '%', since the loop's ++p lands on it; a text with no '%' goes in
            // with a single append.
            p = run_end - 1;
            continue;
        }
        const char* q = p + 1;
        if (*q == '%') {
            out += '%';
            p = q;
            continue;
        }
        while (*q == 'l') ++q;
        MsgArg a = next < nargs ? args[next] : MsgArg{};
        ++next;
        char buf[32];
        // Example: "illegal %s --> <%ld>" with the text "priority" and the number 9 gives "illegal
        // priority --> <9>".
        switch (*q) {
            case 's': out += a.s ? a.s : "(null)"; break;
            // 'c' prints the low byte of the number.
            case 'c': out += static_cast<char>(a.n); break;
            case 'd':
                // A number given as text is printed as the file wrote it.
                if (a.s) {
                    out += a.s;
                    break;
                }
                std::snprintf(buf, sizeof buf, "%ld", a.n);
                out += buf;
                break;
            default:  // not used by the catalogues; keep the text as it stands
                out.append(p, q + 1 - p);
                break;
        }
        // A '%' or "%l" at the very end leaves q on the terminator; stopping here keeps p from
        // stepping past it.
        if (*q == '\0') break;
        p = q;
    }
}

// One message line is built here; the storage is kept from one message to
// the next.
std::string message_line;
// The listener's text: the expanded catalogue text alone, without the program name or the
// position.
std::string message_text;

// With no listener, messages go to message_out.
MessageListener listener = nullptr;
void* listener_context = nullptr;

// Hands a message to the listener, if one is set; true when it took it.
bool to_listener(bool error, int number, const MsgArg* args, int nargs, bool show_line, uint32_t line) {
    if (listener == nullptr) return false;
    // An unknown number gives an empty text and no line.
    const char* text = error ? error_text(number) : warning_text(number);
    message_text.clear();
    append_catalogue(message_text, text ? text : "", args, nargs);
    // The line is passed only when the entry asks for a position, and is 0 otherwise.
    const uint32_t shown = text && show_line ? (current_line != 0 ? current_line : line) : 0;
    ++message_count;
    listener(MessageRecord{error, number, message_text, shown, current_file_name}, listener_context);
    return true;
}

// Filled only when a report or a diff was asked for; warnings taken by a listener are not
// recorded.
std::vector<RecordedWarning> warnings_of_run;

}  // namespace

const std::vector<RecordedWarning>& recorded_warnings() { return warnings_of_run; }

void end_run(int status) {
    // Flushed first so the messages come out before the status; RunEnd is caught in run(), which
    // returns its status.
    std::fflush(message_out);
    throw RunEnd{status};
}

void emit_error(int number, int fatal, uint32_t line, MsgArg a1, MsgArg a2, MsgArg a3) {
    const MsgArg args[] = {a1, a2, a3};
    const Entry* entry = error_entry(number);
    const bool show_line = entry && entry->show_line;
    const bool listened = to_listener(true, number, args, 3, show_line, line);
    // Without a listener the line is the program name, " Error : ", the expanded text, the
    // position when the entry asks for it, and a newline.
    if (!listened) {
        std::string& out = message_line;
        out.assign(program_name);
        out += " Error : ";
        append_catalogue(out, entry ? entry->text : "", args, 3);
        if (show_line) append_position(out, line);
        out += '\n';
        ++message_count;
        write(out);
    }
    // A fatal error ends the run with its own number as the status, before it is counted.
    if (fatal == 1) end_run(number);
    ++error_count;
    // Example: six non-fatal errors are tolerated; the seventh prints the notice and ends the run
    // with its own number, without updating last_error_number.
    if (error_count >= 7) {
        if (!listened) write("\t\t --- too many errors, then exit\n");
        end_run(number);
    }
    // Updated only for errors that did not end the run.
    last_error_number = number;
}

void emit_warning(int number, uint32_t line, MsgArg a1, MsgArg a2) {
    const MsgArg args[] = {a1, a2};
    const char* text = warning_text(number);
    // A listener takes the warning whole: nothing is written or recorded.
    if (to_listener(false, number, args, 2, text && warnings[number].show_line, line)) return;
    std::string& out = message_line;
    out.assign(program_name);
    out += " Warning : ";
    append_catalogue(out, text ? text : "", args, 2);
    if (text && warnings[number].show_line) append_position(out, line);
    // The recorded text drops the program name and " Warning : " but keeps the position, and has
    // no newline.
    if (!options.report_files.empty() || !options.diff_files.empty())
        warnings_of_run.push_back({number, out.substr(std::strlen(program_name) + std::strlen(" Warning : "))});
    out += '\n';
    ++message_count;
    write(out);
}

void emit_progress(int number) {
    // Silent unless -V set progress_enabled; numbers outside 0 to 8 are ignored.
    if (!options.progress_enabled || number < 0 || number > 8) return;
    write(std::string(progress[number]) + "\n");
}

int finish_messages(int status) {
    // Both checks are needed: fflush reports a failure now, ferror one left by an earlier write.
    if (std::fflush(message_out) == 0 && !std::ferror(message_out)) return status;
    // The messages are lost: said on the standard error, the one way left.
    const MsgArg args[] = {MsgArg("standard output")};
    std::string line = std::string(program_name) + " Error : ";
    // The text of error 132 is used, but the error is not counted and no listener sees it.
    append_catalogue(line, error_text(132), args, 1);
    line += '\n';
    std::fputs(line.c_str(), stderr);
    // A run that would have ended with 0 ends with 132; an error status already set is kept.
    return status == 0 ? 132 : status;
}

void end_run_if_errors() {
    // Ends only when some non-fatal error was counted, with the last one's number as status.
    if (error_count != 0) end_run(last_error_number);
}

void print_message(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    // Printed as given, outside the catalogue and the message count.
    std::vfprintf(message_out, fmt, ap);
    va_end(ap);
}

// Returns the previous listener so a caller can put it back; a null listener sends messages to
// message_out again.
MessageListener set_message_listener(MessageListener l, void* context) {
    MessageListener previous = listener;
    listener = l;
    listener_context = context;
    return previous;
}

// The listener and message_out are left as they are.
void reset_diagnostics() {
    current_file_name.clear();
    default_file_name = "default.cfg";
    current_line = 0;
    error_count = 0;
    last_error_number = 0;
    message_count = 0;
    warnings_of_run.clear();
}

}  // namespace ruz
