// Numbered messages, the error count and the end of the run.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace ruz {

// Thrown to end the run; main() catches it and returns the status.
struct RunEnd {
    int status;
};

// One argument of a catalogue format: a text ("%s"), a number ("%ld", "%d")
// or a character ("%c"). 32-bit words print as signed numbers.
struct MsgArg {
    const char* s = nullptr;
    long n = 0;
    MsgArg() = default;
    MsgArg(const char* t) : s(t ? t : "(null)") {}
    MsgArg(const std::string& t) : s(t.c_str()) {}
    MsgArg(int v) : n(v) {}
    MsgArg(long v) : n(v) {}
    MsgArg(uint32_t v) : n(static_cast<int32_t>(v)) {}
    MsgArg(char c) : n(static_cast<unsigned char>(c)) {}
};

inline constexpr const char* program_name = "ruz950";

extern std::string current_file_name;
// The name under which default.cfg was read, for the messages about values
// that come from it.
extern std::string default_file_name;
extern uint32_t current_line;
extern int error_count;
extern int last_error_number;
// Errors and warnings printed so far; a stage can tell whether a step of its
// own printed any.
extern std::uint64_t message_count;
extern std::FILE* message_out;  // standard output unless a test redirects it

// Prints error `number`; fatal == 1 ends the run at once, otherwise the error
// is counted and the seventh ends the run. `line` is shown only while
// current_line is 0; 0 means no line.
void emit_error(int number, int fatal, uint32_t line, MsgArg a1 = {}, MsgArg a2 = {}, MsgArg a3 = {});
void emit_warning(int number, uint32_t line, MsgArg a1 = {}, MsgArg a2 = {});
// A word of the input as a message shows it: one longer than 512 bytes is
// cut at 500 (between UTF-8 characters) and marked with "...".
std::string shown_word(std::string_view word);
void emit_progress(int number);
// Writes out the messages still held and returns the run's status: when
// any message could not be written (standard output on a full device),
// error 132 on the standard error and, for a run that would end with 0,
// the status 132.
int finish_messages(int status);
// Ends the run with the last error's number when any error was counted.
void end_run_if_errors();
[[noreturn]] void end_run(int status);

// printf to the message stream, for the few lines that are not catalogue messages.
[[gnu::format(printf, 1, 2)]] void print_message(const char* fmt, ...);

// The warnings of the run, number and text, kept only for a run that writes
// a resource report.
struct RecordedWarning {
    int number;
    std::string text;
};
const std::vector<RecordedWarning>& recorded_warnings();

const char* error_text(int number);
const char* warning_text(int number);

void reset_diagnostics();

// One numbered message as the run gives it, for a caller that shows messages
// elsewhere than in the message stream (the language server).
struct MessageRecord {
    bool error;
    int number;
    const std::string& text;  // the catalogue text with its arguments
    uint32_t line;            // the line the message shows; 0: none
    const std::string& file;  // the file being read (current_file_name)
};
using MessageListener = void (*)(const MessageRecord& message, void* context);
// While a listener is set, messages go to it instead of the message stream.
// Returns the previous listener.
MessageListener set_message_listener(MessageListener listener, void* context);

}  // namespace ruz
