// The run's options and the moment of the run.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace ruz {

enum class IplOptionState { absent, started, after_i, after_p, complete };

struct RunOptions {
    bool banner_enabled = true;   // also decides the version/date/time lines of generated headers
    bool version_in_usage = false;
    bool progress_enabled = false;
    bool makefile_requested = false;
    IplOptionState ipl_warning_option = IplOptionState::absent;
    IplOptionState ipl_error_option = IplOptionState::absent;
    // Long options. They never change what the short options and the
    // configuration give.
    bool help_requested = false;          // --help
    bool version_requested = false;       // --version
    bool language_server = false;         // --lsp
    bool operand_after_dashdash = false;  // "--" ended the options
    std::vector<std::string> report_files;  // --report=FILE, --report FILE
    std::optional<std::string> ram_budget;  // --ram-budget=BYTES
    std::optional<std::string> rom_budget;  // --rom-budget=BYTES
    std::vector<std::string> diff_files;    // --diff OLD NEW
    std::string diff_format = "text";       // --diff-format=text|markdown|json
};

// Year counted from 1900, month 0 to 11, day 1 to 31, hour, minute, second.
struct Timestamp {
    int year = 0, month = 0, day = 1, hour = 0, minute = 0, second = 0;
};

extern RunOptions options;
extern Timestamp config_timestamp;

// The next option letter of the command line, 0 when the options end (at the
// last argument, which names the configuration file). An argument that is
// not an option, or a letter not in `letters`, is reported (errors 130, 129).
int next_option(int argc, char** argv, const char* letters);
void reset_option_scanner();
// Takes the long options (--help, --version, --lsp, --report[=]FILE,
// --ram-budget=BYTES, --rom-budget=BYTES, --diff OLD NEW, --diff-format=F) out of
// argv, and "--" followed by one argument, which ends the options: that
// argument is the configuration file even when it begins with "-". Sets the
// new argc; the remaining arguments keep their order. Anything else that
// begins with "--" (an unknown long option, --report without a file, "--"
// not followed by exactly one argument) stays in its place, where
// next_option() reports it as error 129 with the letter "-", as it reports
// an unknown letter, so that the options before it take effect (-s: no
// banner with the usage text).
void take_long_options(int& argc, char** argv);
// Applies one option letter; false when the letter calls for the usage text.
bool apply_option(int letter);
// False while -Wipl or -Eipl has been begun and not finished.
bool ipl_options_complete();
// The configuration file's name: the argument, with ".cfg" appended unless
// it already ends in ".cfg" (any case).
std::string form_config_name(const char* arg);
// Takes the date and time of the run once: the local clock, or
// SOURCE_DATE_EPOCH (seconds since 1970, as UTC) when that is set to a valid
// number, so that reproducible builds get identical files.
void take_timestamp();

inline constexpr const char* product_number = "950";
inline constexpr const char* release = "V.4.00.16";
inline constexpr const char* release_suffix = "";
inline constexpr const char* release_date = "2006.06.09";
// The maker's notice lines, shown in the banner and at the head of sys_rom.inc
// and kernel_sysint.h. They name the tool and its licence; since they stand
// in every user's generated files, they claim nothing over those files.
inline constexpr const char* notice_line_1 = "ruz950 is free software under the MIT licence.";
inline constexpr const char* notice_line_2 = "The files it generates belong to their users; it claims no rights over them.";

}  // namespace ruz
