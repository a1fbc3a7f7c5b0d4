// The run's settings, which every part of the program reads: the options
// the command line gave (set by app/options.cpp), the moment of the run and
// the program's release.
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
    bool format_requested = false;          // --format FILE...
    bool format_check = false;              // --check, with --format only
};

// Year counted from 1900, month 0 to 11, day 1 to 31, hour, minute, second.
struct Timestamp {
    int year = 0, month = 0, day = 1, hour = 0, minute = 0, second = 0;
};

extern RunOptions options;
extern Timestamp config_timestamp;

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
