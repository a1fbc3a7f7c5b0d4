/*
 * Drives one configurator run: next_option scans the command line letter by letter, and
 * apply_option records each letter in the shared options. The -Wipl/-Eipl sequences are then
 * checked and the configuration file name is formed. default.cfg is parsed and completed, then the
 * user's file is parsed on the same model, and check_model examines the result. After that the six
 * kernel files are written, plus the makefile on request. run() catches RunEnd and returns its
 * status, and reset_run_state lets several runs share one process.
 */
#include "driver/run.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <new>
#include <string>

#include "makefile/makefile.h"
#include "driver/diag.h"
#include "driver/files.h"
#include "driver/options.h"
#include "generate/generators.h"
#include "model/checks.h"
#include "model/defaults.h"
#include "model/model.h"
#include "model/target.h"
#include "reader/reader.h"

namespace ruz {

RunOptions options;
Timestamp config_timestamp;

namespace {

// Scanner position: the argument being read and the offset of its next letter. It is reset when
// the options end, so a later scan starts again at argv[1].
int option_index = 1;
int option_offset = 0;

// Letters that next_option accepts without error 129; apply_option also handles D, R and S.
constexpr const char* option_letters = "svmVWEipl";

// The library's version file is copied out as it is. When no library directory has one, that is
// error 134, so even the usage text can end there.
void print_banner() {
    print_message("QX%s system configurator %s%s%s\n", product_number, release, release_suffix, "");
    print_message("%s\n%s\n", notice_line_1, notice_line_2);
    const std::string text = read_version_file();
    std::fwrite(text.data(), 1, text.size(), message_out);
    print_message("\n");
}

// Ends with status 128. Only the options applied before the bad letter count, so an earlier -s
// hides the banner and an earlier -v adds the option lines.
[[noreturn]] void usage() {
    if (options.banner_enabled) print_banner();
    print_message("Usage: %s [-vmV] file_name[.cfg]\n", program_name);
    if (options.version_in_usage) {
        print_message("\t\t-v ...... print version\n");
        print_message("\t\t-m ...... make `makefile'\n");
        print_message("\t\t-V ...... Verbose\n");
        print_message("\t\t\t%s%s%s %s \n", release, release_suffix, "", release_date);
    }
    end_run(128);
}

// The step of the -Wipl / -Eipl sequences that a letter makes; false when
// the letter came out of sequence.
bool advance_ipl(IplOptionState from, IplOptionState to) {
    // The warning sequence is tried first, so with both begun at the same step one letter advances
    // only the warning one: -W -E i p l i p l completes the warning sequence first, then the error
    // one.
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

void apply_option(int letter) {
    using S = IplOptionState;
    switch (letter) {
        case 'D':
        case 's':
            // All three display flags are cleared, so an earlier -v or -V is undone, while a later
            // one turns its flag on again.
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
            // A p or l that does not follow its predecessor in either sequence shows the usage
            // text.
            if (!advance_ipl(S::after_i, S::after_p)) usage();
            break;
        case 'l':
            if (!advance_ipl(S::after_p, S::complete)) usage();
            break;
        case 'R':
        case 'S': break;
        default: usage();
    }
}

// True for a sequence begun with W or E but not brought to its final l.
bool unfinished(IplOptionState s) { return s != IplOptionState::absent && s != IplOptionState::complete; }

std::string form_config_name(const char* arg) {
    std::string name = arg;
    // Only the text after the last dot counts, in any case: "a.CFG" stays as it is, while
    // "a.cfg.bak" becomes "a.cfg.bak.cfg".
    std::size_t dot = name.rfind('.');
    bool has_cfg = false;
    if (dot != std::string::npos) {
        std::string ext = name.substr(dot + 1);
        has_cfg = ext.size() == 3 && std::tolower(static_cast<unsigned char>(ext[0])) == 'c' &&
                  std::tolower(static_cast<unsigned char>(ext[1])) == 'f' &&
                  std::tolower(static_cast<unsigned char>(ext[2])) == 'g';
    }
    if (!has_cfg) name += ".cfg";
    return name;
}

// The configuration date and time: the local clock, or SOURCE_DATE_EPOCH
// (seconds since 1970, as UTC) when that is set to a valid number, so that
// reproducible builds get identical files.
void take_timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    bool fixed = false;
    // A variable that is set but empty counts as unset.
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"); epoch && *epoch) {
        errno = 0;
        char* end = nullptr;
        long long v = std::strtoll(epoch, &end, 10);
        // strtoll would accept a leading sign or blank, so the first character must be a digit.
        // Trailing characters, overflow (errno set) and negative values also fall back to the
        // local clock.
        if (errno == 0 && *end == '\0' && v >= 0 && std::isdigit(static_cast<unsigned char>(epoch[0]))) {
            std::time_t t = static_cast<std::time_t>(v);
            if (gmtime_r(&t, &tm)) fixed = true;
        }
    }
    if (!fixed) localtime_r(&now, &tm);
    // The tm fields are stored as they are: years since 1900 and month 0 to 11.
    config_timestamp = {tm.tm_year, tm.tm_mon, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

void read_configuration(std::string text) {
    // The line count restarts at 1 for each file.
    current_line = 1;
    parse_text(std::move(text));
}

void run_sequence(int argc, char** argv) {
    // Besides the program name, there must be at least the configuration file.
    if (argc < 2) usage();

    int letter;
    while ((letter = next_option(argc, argv, option_letters)) != 0) apply_option(letter);
    // Checked only after every letter is applied, so the sequences may be spread over several
    // arguments.
    if (unfinished(options.ipl_error_option) || unfinished(options.ipl_warning_option)) usage();
    std::string config_file_name = form_config_name(argv[argc - 1]);
    // When the last argument is an option, as in "prog -v", it was read as letters, and the name
    // formed from it still starts with "-".
    if (config_file_name[0] == '-') usage();

    if (options.banner_enabled) print_banner();
    init_model();
    take_timestamp();

    emit_progress(0);
    std::string defaults;
    // Set before the read so that messages name the file; replaced by the library path when that
    // copy is used.
    current_file_name = "default.cfg";
    if (const int error = read_text_file("default.cfg", defaults); error != 0) {
        // Only a file that is not there, or not the user's to read, gives way
        // to the library's.
        if (!no_such_file(error) && error != EACCES) emit_error(135, 1, 0);
        auto found = find_file("default.cfg", target::library_variable, &defaults);
        if (!found) emit_error(135, 1, 0);
        current_file_name = *found;
    }
    // The defaults are parsed and completed, and the reader is reset, before the user's file is
    // opened.
    read_configuration(std::move(defaults));
    complete_defaults();
    reset_for_user_file();

    emit_progress(1);
    // Cleared before the user's file is parsed, so its definitions are not read in default mode.
    model.default_mode = false;
    std::string user;
    // Unlike default.cfg, the user's file has no library fallback: any read failure is error 136
    // with its name.
    if (read_text_file(config_file_name, user) != 0) emit_error(136, 1, 0, config_file_name);
    current_file_name = config_file_name;
    read_configuration(std::move(user));
    check_model();

    emit_progress(3);
    write_sys_rom();
    emit_progress(8);
    write_kernel_sysint();
    emit_progress(5);
    write_vector_tpl();
    emit_progress(2);
    write_sys_ram();
    emit_progress(4);
    write_qx950_inc();
    emit_progress(6);
    write_kernel_id();
    if (options.makefile_requested) {
        emit_progress(7);
        write_makefile();
    }
}

}  // namespace

void reset_run_state() {
    // Options and timestamp go back to their initial values, so a second run in the same process
    // sees nothing of an earlier command line.
    options = RunOptions{};
    config_timestamp = Timestamp{};
    reset_option_scanner();
    reset_diagnostics();
    reset_reader();
    reset_texts();
    reset_objects();
}

namespace {
}  // namespace

void reset_option_scanner() {
    option_index = 1;
    option_offset = 0;
}

int next_option(int argc, char** argv, const char* letters) {
    // The current argument is used up, so the scan moves to the next one at its first character.
    if (option_index < argc && argv[option_index][option_offset] == '\0') {
        ++option_index;
        option_offset = 0;
    }
    if (option_index >= argc) {
        reset_option_scanner();
        return 0;
    }
    const char* arg = argv[option_index];
    if (option_offset == 0) {
        option_offset = 1;
        if (arg[0] != '-') {
            // A non-option is accepted only as the last argument, the configuration file, which
            // ends the options. Tracing "prog -vm file" gives v, then m, then 0. A non-option
            // elsewhere is error 130, and the '?' returned sends apply_option to the usage text.
            if (option_index == argc - 1) return 0;
            emit_error(130, 0, 0, arg);
            return '?';
        }
    }
    int letter = static_cast<unsigned char>(arg[option_offset]);
    ++option_offset;
    // The letter is returned even after error 129, and apply_option decides what follows.
    if (std::strchr(letters, letter) == nullptr) emit_error(129, 0, 0, static_cast<char>(letter));
    return letter;
}

int run(int argc, char** argv) {
    reset_run_state();
    // From here on, argv[0] is program_name rather than the name the program was called by.
    if (argc > 0) argv[0] = const_cast<char*>(program_name);
    int status = 0;
    try {
        try {
            run_sequence(argc, argv);
        } catch (const std::bad_alloc&) {
            emit_error(137, 1, 0);
        }
    } catch (const RunEnd& end) {
        status = end.status;
    }
    // Both streams are flushed so all output is out before the status is returned, even when the
    // run ended early.
    std::fflush(message_out);
    std::fflush(stdout);
    return status;
}

}  // namespace ruz
