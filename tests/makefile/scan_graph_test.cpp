// Random include graphs of guarded headers (self includes, cycles, diamonds,
// one name in two directories) against a reader that follows guards as a C
// compiler does, and against gcc -MM where gcc is installed: each source's
// rule lists the same headers in the same order (the order in which they
// are first met).
#include <algorithm>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "makefile_fixture.h"

namespace ruz::test {
namespace {

struct Include {
    bool quoted;
    int name;  // header n<name>.h
};

struct Graph {
    static constexpr int names = 5;
    // present[d][n]: header n exists in directory d (0: ".", 1: "inc").
    bool present[2][names] = {};
    std::map<std::string, std::vector<Include>> lines;  // by file path

    static std::string path(int dir, int name) {
        return (dir == 0 ? "" : "inc/") + std::string("n") + std::to_string(name) + ".h";
    }
    static int dir_of(const std::string& file) { return file.rfind("inc/", 0) == 0 ? 1 : 0; }

    // Where an include of `file` leads: a quoted name beside the file, then
    // in ".", then in inc; a name in angle brackets in inc only.
    std::string resolve(const std::string& file, const Include& inc) const {
        if (inc.quoted) {
            if (present[dir_of(file)][inc.name]) return path(dir_of(file), inc.name);
            if (present[0][inc.name]) return path(0, inc.name);
        }
        return present[1][inc.name] ? path(1, inc.name) : "";
    }

    // The headers as a compiler that honours the guards opens them.
    void follow(const std::string& file, std::set<std::string>& seen, std::vector<std::string>& out) const {
        auto it = lines.find(file);
        if (it == lines.end()) return;
        for (const Include& inc : it->second) {
            const std::string to = resolve(file, inc);
            if (!seen.insert(to).second) continue;
            out.push_back(to);
            follow(to, seen, out);
        }
    }
    std::vector<std::string> expected(const std::string& source) const {
        std::set<std::string> seen{source};
        std::vector<std::string> out;
        follow(source, seen, out);
        return out;
    }
};

Graph random_graph(std::mt19937& rng) {
    Graph g;
    for (int n = 0; n < Graph::names; ++n) {
        g.present[0][n] = rng() % 100 < 60;
        g.present[1][n] = !g.present[0][n] || rng() % 100 < 50;
    }
    auto includes = [&](const std::string& file, int most) {
        std::vector<Include>& v = g.lines[file];
        for (int k = static_cast<int>(rng() % (most + 1)); k > 0; --k) {
            Include inc{rng() % 4 != 0, static_cast<int>(rng() % Graph::names)};
            if (!g.resolve(file, inc).empty()) v.push_back(inc);
        }
    };
    for (int d = 0; d < 2; ++d)
        for (int n = 0; n < Graph::names; ++n)
            if (g.present[d][n]) includes(Graph::path(d, n), 4);
    includes("main.c", 3);
    includes("util.c", 3);
    return g;
}

std::string text_of_file(const std::string& file, const std::vector<Include>& lines) {
    std::string guard = "G_" + file;
    for (char& c : guard)
        if (c == '/' || c == '.') c = '_';
    std::string text = file.ends_with(".h") ? "#ifndef " + guard + "\n#define " + guard + "\n" : "";
    for (const Include& inc : lines)
        text += "#include " + std::string(inc.quoted ? "\"" : "<") + "n" + std::to_string(inc.name) + ".h" +
                (inc.quoted ? "\"" : ">") + "\n";
    if (file.ends_with(".h")) text += "#endif\n";
    return text;
}

// gcc -MM's header list for each source, "./" dropped from the names.
std::map<std::string, std::vector<std::string>> gcc_rules(const fs::path& dir) {
    const fs::path out = dir / "gcc.d";
    const std::string cmd = "cd \"" + dir.string() + "\" && gcc -MM -iquote . -I inc main.c util.c >gcc.d 2>&1";
    std::map<std::string, std::vector<std::string>> rules;
    if (std::system(cmd.c_str()) != 0) {
        rules["error"] = {read_file(out)};
        return rules;
    }
    std::string text = read_file(out);
    fs::remove(out);
    std::string joined;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        else joined += text[i];
    }
    std::istringstream lines(joined);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string target, source, w;
        words >> target >> source;
        std::vector<std::string>& v = rules[source];
        // gcc lists a header again when it reaches it through another
        // directory entry (beside a header, then through -I): first mention.
        while (words >> w) {
            if (w.rfind("./", 0) == 0) w.erase(0, 2);
            if (std::find(v.begin(), v.end(), w) == v.end()) v.push_back(w);
        }
    }
    return rules;
}

bool have_gcc() {
#ifdef _WIN32
    return false;
#else
    return std::system("gcc --version >/dev/null 2>&1") == 0;
#endif
}

class ScanGraphTest : public BuildTest {};

TEST_F(ScanGraphTest, RandomGuardedGraphsListWhatACompilerOpens) {
    const bool gcc = have_gcc();
    std::mt19937 rng(20261217);
    int compared_with_gcc = 0;
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        clear_work();
        fs::create_directories(work / "inc");
        const Graph g = random_graph(rng);
        for (const auto& [file, lines] : g.lines) this->file(file, text_of_file(file, lines));
        ScopedEnv inc950_here{"INC950", "inc"};
        reset_run_state();
        init_model();
        capture.clear();
        SourceSet set;
        ASSERT_EQ(-1, scan(set));
        ASSERT_EQ((Strings{"CRT0QX.A77", "main.c", "util.c"}), names(set));
        // Five names in two directories make chains of up to ten headers:
        // one deeper than the nesting limit stops the scan there (warning 12)
        // and is compared no further.
        if (!messages().empty()) {
            ASSERT_NE(messages().find("include nest over"), std::string::npos) << messages();
            continue;
        }
        for (int s = 1; s <= 2; ++s) {
            const std::string& source = set.sources[s].name;
            std::vector<std::string> got(set.sources[s].dependencies.size());
            // On Windows a directory of INC950 is joined with "\\".
            for (std::size_t i = 0; i < got.size(); ++i) {
                got[i] = set.sources[s].dependencies[i];
                if (!posix_names) std::replace(got[i].begin(), got[i].end(), '\\', '/');
            }
            EXPECT_EQ(g.expected(source), got) << source;
        }
        if (gcc && round % 10 == 0) {
            const auto rules = gcc_rules(work.path);
            ASSERT_EQ(rules.count("error"), 0u) << rules.at("error").front();
            for (const char* source : {"main.c", "util.c"}) EXPECT_EQ(g.expected(source), rules.at(source)) << source;
            ++compared_with_gcc;
        }
    }
    if (gcc) {
        EXPECT_GT(compared_with_gcc, 10);
    }
}

}  // namespace
}  // namespace ruz::test
