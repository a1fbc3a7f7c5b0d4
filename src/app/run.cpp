/*
 * Drives one run of the program from the raw command line to its exit status. run resets the
 * scanner, calls run_sequence, and turns the RunEnd exception that end_run throws into the status;
 * an out-of-memory failure becomes error 137 on the way. run_sequence strips long options; help,
 * version, the language server and formatting each end the run, and --diff goes to run_diff.
 * Otherwise it reads the option letters and the configuration name, reads the configurations and
 * writes the kernel files in a fixed order, most of them announced by a progress line.
 */
#include "app/run.h"

#include <new>
#include <string>

#include "app/format.h"
#include "app/options.h"
#include "base/diag.h"
#include "base/files.h"
#include "diff/diff.h"
#include "generate/generators.h"
#include "lsp/server.h"
#include "makefile/makefile.h"
#include "model/defaults.h"
#include "reader/configurations.h"
#include "report/report.h"

namespace ruz {

namespace {

// Letters next_option accepts without error 129; apply_option also takes 'D', 'R' and 'S', which
// are reported first and then applied.
constexpr const char* option_letters = "svmVWEipl";

// The product line, two notice lines, then the text of the version file written unchanged.
void print_banner() {
    print_message("QX%s system configurator %s%s%s\n", product_number, release, release_suffix, "");
    print_message("%s\n%s\n", notice_line_1, notice_line_2);
    const std::string text = read_version_file();
    std::fwrite(text.data(), 1, text.size(), message_out);
    print_message("\n");
}

// Every route into the usage text ends with status 128; the banner appears only while
// banner_enabled is still set, which -s or -D clears.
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

// Whether this build has the resource report and the language server.
#ifdef RUZ950_HAVE_JSON
constexpr bool with_json = true;
#else
constexpr bool with_json = false;
#endif

// --help: what the program does with which options, and where to read on;
// options this build lacks are not offered.
[[noreturn]] void help() {
    // The --report, --diff and --lsp parts appear only in a build with RUZ950_HAVE_JSON defined.
    print_message("Usage: %s [-svmV] [-Wipl] [-Eipl] %s[--] file_name[.cfg]\n", program_name,
                  with_json ? "[--report=FILE] " : "");
    print_message("       %s --format [--check] file_name[.cfg]...\n", program_name);
    print_message("       %s %s--help | --version\n", program_name, with_json ? "--lsp | " : "");
    print_message("Reads default.cfg and file_name.cfg and writes the kernel's configuration files\n"
                  "into the current directory.\n\n");
    print_message("  -s              no banner, no progress messages, no version lines in the files\n");
    print_message("  -v              with the usage text: also list the options and the version\n");
    print_message("  -m              also write the makefile\n");
    print_message("  -V              print a progress message before each stage\n");
    print_message("  -Wipl           warning when system.system_IPL is not 7\n");
    print_message("  -Eipl           error when system.system_IPL is not 7\n");
    if (with_json) {
        print_message("  --report=FILE   also write the resource report (FILE.json or FILE.html)\n");
        print_message("  --diff OLD NEW  print what changed between two configurations (.cfg or report .json);\n"
                      "                  status 0 when equal, 1 when different\n");
        print_message("  --diff-format=F text, markdown or json\n");
        print_message("  --lsp           serve the Language Server Protocol on standard input and output\n");
    }
    print_message("  --format        rewrite each file in the canonical layout (4 spaces in a block, \"=\"\n"
                  "                  aligned, comments kept); a file that does not read is left as it is\n");
    print_message("  --check         with --format: change nothing, name each file that would change;\n"
                  "                  status 1 when one would, else 0\n");
    print_message("  --ram-budget=N  error 204 when the kernel's RAM exceeds N bytes (--rom-budget=N: ROM)\n");
    print_message("  --help          print this help\n");
    print_message("  --version       print the program's and the kernel library's version\n");
    print_message("  --              end of the options: the file name follows, even if it begins with -\n\n");
    print_message("LIB950 lists the kernel library's directories, separated by ';'; when it is not\n"
                  "set, the library installed with the program is used. Exit status: 0 when the\n"
                  "files are written, 128 after the usage text, else the number of the error that\n"
                  "ended the run. The manual: man ruz950; the language: man 5 ruz950.\n");
    end_run(0);
}

// --version: the program's release and the library's version file, or
// where the library was looked for. A missing library does not make this
// fail: the run that needs the library reports it (error 134).
[[noreturn]] void version() {
    print_message("%s %s%s %s\n", program_name, release, release_suffix, release_date);
    std::string text;
    // find_file is asked for the library's version file; on success text holds its contents and
    // found names the path, and a final newline is added when the text lacks one.
    if (const auto found = find_file("version", library_variable, &text)) {
        print_message("kernel library (%s):\n", found->c_str());
        if (!text.empty() && text.back() != '\n') text += '\n';
        std::fwrite(text.data(), 1, text.size(), message_out);
    } else {
        print_message("kernel library: not found\n");
        // When nothing is found the places searched are listed instead, and the status is still 0.
        print_search_path();
    }
    end_run(0);
}

void run_sequence(int argc, char** argv) {
    // Long options go first: they leave argv holding only letters and file names, and set
    // operand_after_dashdash, which next_option and the check on the name below rely on.
    take_long_options(argc, argv);
    // The first of --help, --version, --lsp and --format that is given ends the run here, so it
    // wins over those after it and over --diff.
    if (options.help_requested) help();
    if (options.version_requested) version();
    if (options.language_server) end_run(run_language_server());
    if (options.format_requested) {
        // Only file names follow --format.
        for (int i = 1; i < argc; ++i)
            if (argv[i][0] == '-') {
                // Any argument still starting with "-" after take_long_options is refused, option
                // letters such as -s and unknown long options alike, and the usage text then ends
                // the run with 128.
                emit_error(130, 0, 0, argv[i]);
                usage();
            }
        if (argc < 2) usage();
        run_format(argc, argv);
    }
    if (!options.diff_files.empty()) {
        // Error 130 here is fatal, so a stray argument beside --diff ends the run with status 130
        // before anything is compared.
        if (argc > 1) emit_error(130, 1, 0, argv[1]);  // --diff takes no other arguments
        run_diff();
    }
    // Only the program name is left: no configuration file was named.
    if (argc < 2) usage();

    int letter;
    while ((letter = next_option(argc, argv, option_letters)) != 0)
        if (!apply_option(letter)) usage();
    // A -Wipl or -Eipl left unfinished, such as "-Wi", shows the usage text.
    if (!ipl_options_complete()) usage();
    // The last argument names the configuration file, whether or not letters were also read from
    // it.
    std::string config_file_name = form_config_name(argv[argc - 1]);
    // "ruz950 -s" reaches this with "-s" as both its letters and its name, and ends in the usage
    // text; "ruz950 -- -s" keeps "-s" as the name.
    if (config_file_name[0] == '-' && !options.operand_after_dashdash) usage();
    check_report_names();

    if (options.banner_enabled) print_banner();
    init_model();
    take_timestamp();

    read_configurations(config_file_name, nullptr);

    // The numbers index the progress table in base/diag.cpp: 3 announces sys_rom.inc, 8
    // kernel_sysint.h, 5 vector.tpl, 2 sys_ram.inc, 4 qx950.inc, 6 id.h and 7 the makefile.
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
    // Reports come last, after every kernel file is written.
    write_reports();
}

}  // namespace

int run(int argc, char** argv) {
    // The scanner starts at argv[1] even when run is called again in the same process.
    reset_option_scanner();
    reset_run_state();
    if (argc > 0) argv[0] = const_cast<char*>(program_name);
    // Stays 0 when run_sequence returns without ending the run.
    int status = 0;
    // Two try blocks are needed: emit_error(137, 1, ...) ends the run by throwing RunEnd from
    // inside the bad_alloc handler, and only the outer block can catch that, giving status 137.
    try {
        try {
            run_sequence(argc, argv);
        } catch (const std::bad_alloc&) {
            emit_error(137, 1, 0);
        }
    } catch (const RunEnd& end) {
        status = end.status;
    }
    std::fflush(stdout);
    // A write failure on the messages turns status 0 into 132; any other status is kept.
    return finish_messages(status);
}

}  // namespace ruz
