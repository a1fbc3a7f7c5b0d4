/*
 * Reads the command line in two passes over argv and turns it into the shared options record.
 * take_long_options runs first: it removes every recognised long option from argv in place and
 * notes whether "--" protected the last argument. next_option then walks the remaining arguments
 * letter by letter, keeping its place in file-scope state between calls, and apply_option turns
 * each letter into settings, with advance_ipl tracking the -Wipl and -Eipl letter sequences.
 * take_timestamp fixes the run's date and time apart from the arguments.
 */
#include "app/options.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "base/diag.h"

namespace ruz {

namespace {

// Scanner position: option_index is the argv entry being read and option_offset the next character
// in it; offset 0 means that entry has not been started yet.
int option_index = 1;
int option_offset = 0;

// The step of the -Wipl / -Eipl sequences that a letter makes; false when
// the letter came out of sequence.
bool advance_ipl(IplOptionState from, IplOptionState to) {
    // The warning sequence is tried first, so with both begun a letter moves only -Wipl: in "-W -E
    // -ipl" the i, p and l all go to -Wipl, and -Eipl stays begun, which ipl_options_complete
    // later refuses.
    if (options.ipl_warning_option == from) {
        options.ipl_warning_option = to;
        return true;
    }
    if (options.ipl_error_option == from) {
        options.ipl_error_option = to;
        return true;
    }
    return false;
}

}  // namespace

// 'D' and 's' switch off the banner, the version lines and progress alike; 'R' and 'S' are
// accepted and change nothing. For "-Wipl" the letters W, i, p, l arrive in four calls and move
// the state through started, after_i, after_p and complete; a 'p' or 'l' out of that order returns
// false.
bool apply_option(int letter) {
    using S = IplOptionState;
    switch (letter) {
        case 'D':
        case 's':
            options.banner_enabled = false;
            options.version_in_usage = false;
            options.progress_enabled = false;
            break;
        case 'v': options.version_in_usage = true; break;
        case 'm': options.makefile_requested = true; break;
        case 'V': options.progress_enabled = true; break;
        case 'W': options.ipl_warning_option = S::started; break;
        case 'E': options.ipl_error_option = S::started; break;
        case 'i': advance_ipl(S::started, S::after_i); break;
        case 'p':
            return advance_ipl(S::after_i, S::after_p);
        case 'l': return advance_ipl(S::after_p, S::complete);
        case 'R':
        case 'S': break;
        default: return false;
    }
    return true;
}

void take_long_options(int& argc, char** argv) {
    // argv is compacted in place: kept is the next slot for an argument that stays, so removed
    // options leave no gaps and the rest keep their order.
    int kept = 1;
    // --check is a long option only beside --format.
    bool format = false;
    // This first pass stops at "--", so a "--format" after it does not make "--check" a long
    // option, while a "--check" before "--format" still counts.
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i)
        format = format || std::strcmp(argv[i], "--format") == 0;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        // "--" ends the options when the configuration file alone follows;
        // otherwise it stays with all after it, and is refused as an
        // unknown option is.
        if (std::strcmp(arg, "--") == 0) {
            // Example: in "ruz950 -s -- -x.cfg", i + 2 == argc at "--", so "--" is dropped and
            // "-x.cfg" kept as the operand; with two arguments or none after "--", it stays and
            // next_option refuses it.
            if (i + 2 == argc) options.operand_after_dashdash = true;
            else argv[kept++] = argv[i];
            while (++i < argc) argv[kept++] = argv[i];
            break;
        }
        // name is the text after "--", or null for an argument that is not a long option, so each
        // comparison below tests name first.
        const char* name = arg[0] == '-' && arg[1] == '-' ? arg + 2 : nullptr;
        if (name && std::strcmp(name, "help") == 0) {
            options.help_requested = true;
        } else if (name && std::strcmp(name, "version") == 0) {
            options.version_requested = true;
        } else if (name && std::strcmp(name, "lsp") == 0) {
            options.language_server = true;
        } else if (name && std::strncmp(name, "report=", 7) == 0) {
            // An empty name is kept, to be refused by name (error 130).
            options.report_files.emplace_back(name + 7);
        } else if (name && std::strcmp(name, "report") == 0 && i + 1 < argc) {
            // "--report" as the last argument has no file to take, so it falls through to the else
            // branch and is kept; "--diff" with fewer than two arguments after it does the same.
            options.report_files.emplace_back(argv[++i]);
        } else if (name && std::strncmp(name, "ram-budget=", 11) == 0) {
            options.ram_budget = name + 11;
        } else if (name && std::strncmp(name, "rom-budget=", 11) == 0) {
            options.rom_budget = name + 11;
        } else if (name && std::strcmp(name, "diff") == 0 && i + 2 < argc) {
            options.diff_files = {argv[i + 1], argv[i + 2]};
            i += 2;
        } else if (name && std::strncmp(name, "diff-format=", 12) == 0) {
            options.diff_format = name + 12;
        } else if (name && std::strcmp(name, "format") == 0) {
            options.format_requested = true;
        } else if (name && format && std::strcmp(name, "check") == 0) {
            options.format_check = true;
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    // kept never exceeds the original argc, so argv[kept] lies inside the array and the list keeps
    // its null terminator.
    argv[argc] = nullptr;
}

bool ipl_options_complete() {
    // absent and complete both count as finished; started, after_i and after_p mean a sequence is
    // still open.
    const auto finished = [](IplOptionState s) { return s == IplOptionState::absent || s == IplOptionState::complete; };
    return finished(options.ipl_error_option) && finished(options.ipl_warning_option);
}


void take_timestamp() {
    std::time_t now = std::time(nullptr);
    // Zeroed so that a failing clock call leaves every field 0.
    std::tm tm{};
    bool fixed = false;
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"); epoch && *epoch) {
        errno = 0;
        char* end = nullptr;
        long long v = std::strtoll(epoch, &end, 10);
        // strtoll skips leading blanks and accepts a sign, so the first character is checked on
        // its own: "12345" is used, while " 5", "+5", "5s" or a value too large for long long
        // (errno set) fall back to the local clock.
        if (errno == 0 && *end == '\0' && v >= 0 && std::isdigit(static_cast<unsigned char>(epoch[0]))) {
            // The run has one thread: the library's shared result is copied
            // at once.
            std::time_t t = static_cast<std::time_t>(v);
            if (const std::tm* utc = std::gmtime(&t)) {
                tm = *utc;
                fixed = true;
            }
        }
    }
    if (!fixed)
        if (const std::tm* local = std::localtime(&now)) tm = *local;
    // The fields are stored as std::tm holds them: tm_year counts from 1900 and tm_mon from 0.
    config_timestamp = {tm.tm_year, tm.tm_mon, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

void reset_option_scanner() {
    option_index = 1;
    option_offset = 0;
}

int next_option(int argc, char** argv, const char* letters) {
    // An argument whose letters are all read moves the scanner to the next one; an empty argument
    // is passed over the same way, since its first character is already the terminator.
    if (option_index < argc && argv[option_index][option_offset] == '\0') {
        ++option_index;
        option_offset = 0;
    }
    if (option_index >= argc) {
        // Resetting at the end lets a later scan start again at argv[1].
        reset_option_scanner();
        return 0;
    }
    const char* arg = argv[option_index];
    // With "--" before the operand, the last argument is never scanned for letters, even when it
    // begins with "-".
    if (option_offset == 0 && option_index == argc - 1 && options.operand_after_dashdash) {
        reset_option_scanner();
        return 0;
    }
    if (option_offset == 0) {
        option_offset = 1;
        // What take_long_options left of a long option is unknown, even as
        // the last argument.
        if (arg[0] == '-' && arg[1] == '-') {
            // The returned '-' is no letter apply_option knows, so the caller shows the usage
            // text; errors 129 and 130 here are not fatal, so earlier letters such as -s have
            // already taken effect.
            emit_error(129, 0, 0, '-');
            return '-';
        }
        if (arg[0] != '-') {
            // A plain argument in last place is the configuration file name and ends the options;
            // one anywhere else is error 130.
            if (option_index == argc - 1) return 0;
            emit_error(130, 0, 0, arg);
            return '?';
        }
    }
    int letter = static_cast<unsigned char>(arg[option_offset]);
    ++option_offset;
    // An unlisted letter is reported as error 129 but still returned, so apply_option decides what
    // follows; "-vm" yields 'v' and then 'm' from two calls on the same argument.
    if (std::strchr(letters, letter) == nullptr) emit_error(129, 0, 0, static_cast<char>(letter));
    return letter;
}

}  // namespace ruz
