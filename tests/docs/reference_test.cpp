// The two manual pages stay true to the program: ruz950.5 describes every
// field keyword of the keyword table, with the accepted values, the default
// and the effect of leaving it out that the program's own tables give, and
// ruz950.1 lists every error and warning of the catalogue with its text.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "base/diag.h"
#include "model/fields.h"
#include "reader/keywords.h"

namespace ruz::test {
namespace {

std::vector<std::string> read_lines(const std::string& path) {
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The text of a roff line as a reader sees it: font changes dropped, the
// escapes used in the pages turned into their characters.
std::string plain(std::string s) {
    static const std::pair<const char*, const char*> escapes[] = {
        {"\\fB", ""}, {"\\fI", ""}, {"\\fR", ""}, {"\\fP", ""}, {"\\-", "-"},
        {"\\(dq", "\""}, {"\\(em", "-"}, {"\\&", ""}, {"\\e", "\\"},
    };
    for (const auto& [from, to] : escapes) {
        for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at))
            s.replace(at, std::string(from).size(), to);
    }
    return s;
}

// An entry of a tagged list: the tag line after ".TP" and the text up to the
// next entry or section, joined with blanks.
struct Entry {
    std::string tag, text;
};

// The ".SS" sections of a page, by title, each with its intro text and entries.
struct Section {
    std::string intro;
    std::vector<Entry> entries;
};

std::map<std::string, Section> sections(const std::vector<std::string>& lines) {
    std::map<std::string, Section> out;
    Section* cur = nullptr;
    Entry* entry = nullptr;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        if (l.rfind(".SH", 0) == 0) {
            cur = nullptr;
            entry = nullptr;
        } else if (l.rfind(".SS ", 0) == 0) {
            cur = &out[l.substr(4)];
            entry = nullptr;
        } else if (cur && l == ".TP" && i + 1 < lines.size()) {
            cur->entries.push_back({plain(lines[++i]), ""});
            entry = &cur->entries.back();
        } else if (cur) {
            std::string text = plain(l);
            // Macro lines keep their words: ".B TA_TFIFO" reads TA_TFIFO.
            if (!text.empty() && text[0] == '.') {
                auto sp = text.find(' ');
                text = sp == std::string::npos ? "" : text.substr(sp + 1);
                std::erase(text, '"');
            }
            (entry ? entry->text : cur->intro) += text + " ";
        }
    }
    return out;
}

const std::string source_dir = RUZ950_SOURCE_DIR;

// The value that the shipped default.cfg gives a field in the first block of
// its kind: the text between "=" and ";", "none" for the empty form, "not
// given" when the block has no such statement or the file no such block.
std::string default_cfg_value(Kind kind, const std::string& field) {
    std::ifstream in(source_dir + "/lib950/default.cfg");
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string text = ss.str();
    const std::string kw = kind_keyword(kind);
    std::smatch m;
    const std::regex block("(^|\\n)" + kw + "\\s*(\\[[^\\]]*\\])?\\s*\\{([^}]*)\\}");
    if (!std::regex_search(text, m, block)) return "not given";
    const std::string body = m[3];
    const std::regex stmt("(^|[;{\\s])" + field + "\\s*=\\s*([^;]*?)\\s*;");
    if (!std::regex_search(body, m, stmt)) return "not given";
    return m[2].length() == 0 ? "none" : m[2].str();
}

// The field that a keyword's statement assigns (its first assigning form).
int assigned_field(const FieldKeyword& kw) {
    for (const FormRule& rule : kw.forms)
        if (rule.effect == Effect::assign || rule.effect == Effect::user_assign) return rule.field;
    return -1;
}

TEST(LanguageReference, EveryKindHasASection) {
    auto secs = sections(read_lines(source_dir + "/docs/ruz950.5"));
    for (int k = 0; k < kind_count; ++k)
        EXPECT_TRUE(secs.count(kind_keyword(static_cast<Kind>(k)))) << kind_keyword(static_cast<Kind>(k));
}

TEST(LanguageReference, EveryFieldKeywordIsDescribedWithItsValuesDefaultAndOmission) {
    auto secs = sections(read_lines(source_dir + "/docs/ruz950.5"));
    const std::regex facts("default\\.cfg: (.*?)\\. Left out: (nothing|a warning|an error)");
    for (int i = 0; i < field_keyword_count(); ++i) {
        const FieldKeyword& kw = field_keyword_at(i);
        const std::string kind = kind_keyword(kw.kind);
        SCOPED_TRACE(kind + "." + kw.word);
        const Section& sec = secs[kind];
        const Entry* entry = nullptr;
        for (const Entry& e : sec.entries)
            if (e.tag == std::string(".B ") + kw.word) entry = &e;
        ASSERT_NE(entry, nullptr) << "no entry";

        std::smatch m;
        ASSERT_TRUE(std::regex_search(entry->text, m, facts)) << entry->text;
        EXPECT_EQ(m[1].str(), default_cfg_value(kw.kind, kw.word));

        const int field = assigned_field(kw);
        ASSERT_GE(field, 0);
        const FieldDesc& d = field_desc(kw.kind, field);
        // Vectors check their fields when the block closes, not by descriptor.
        if (kw.kind != Kind::interrupt_vector) {
            static const char* const effect[] = {"nothing", "a warning", "an error"};
            EXPECT_EQ(m[2].str(), effect[d.user_required]);
        }
        const std::string where = entry->text + sec.intro;
        if (d.check == Check::range) {
            const std::string range = d.lo == d.hi ? std::to_string(d.lo) + " only"
                                                   : std::to_string(d.lo) + " to " + std::to_string(d.hi);
            EXPECT_NE(where.find(range), std::string::npos) << range << " in: " << where;
        }
        for (const char* word : d.keywords)
            EXPECT_TRUE(std::regex_search(where, std::regex(std::string("\\b") + word + "\\b"))) << word;
    }
}

// The catalogue text as a pattern: every conversion stands for the words the
// page writes in its place.
std::regex catalogue_pattern(int number, const std::string& text) {
    std::string re = "^" + std::to_string(number) + "\\s+";
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%') {
            std::size_t j = i + 1;
            while (j < text.size() && text[j] == 'l') ++j;
            re += ".+";
            i = j;
        } else if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos) {
            re += std::string("\\") + c;
        } else {
            re += c;
        }
    }
    return std::regex(re + "$");
}

void expect_catalogue(const Section& sec, int number, const char* text) {
    ASSERT_NE(text, nullptr) << number;
    const std::regex pattern = catalogue_pattern(number, text);
    for (const Entry& e : sec.entries) {
        if (!std::regex_match(e.tag, pattern)) continue;
        EXPECT_GT(e.text.size(), 20u) << number << ": cause and fix missing";
        return;
    }
    ADD_FAILURE() << "no entry for " << number << " \"" << text << "\"";
}

TEST(DiagnosticsReference, EveryErrorHasItsNumberTextAndExplanation) {
    auto secs = sections(read_lines(source_dir + "/docs/ruz950.1"));
    ASSERT_TRUE(secs.count("Errors"));
    for (int n = 129; n <= 194; ++n) expect_catalogue(secs["Errors"], n, error_text(n));
    // The numbers from 200 on, with the gaps that numbers given elsewhere leave.
    for (int n = 200; n < 300; ++n)
        if (error_text(n) != nullptr) expect_catalogue(secs["Errors"], n, error_text(n));
}

TEST(DiagnosticsReference, EveryWarningHasItsNumberTextAndExplanation) {
    auto secs = sections(read_lines(source_dir + "/docs/ruz950.1"));
    ASSERT_TRUE(secs.count("Warnings"));
    for (int n = 0; n <= 21; ++n) expect_catalogue(secs["Warnings"], n, warning_text(n));
}

TEST(DiagnosticsReference, ExitStatusesAreSaidToBeErrorNumbersNotSignals) {
    std::string page;
    for (const std::string& l : read_lines(source_dir + "/docs/ruz950.1")) page += plain(l) + " ";
    EXPECT_NE(page.find("error numbers, not signals"), std::string::npos);
}

}  // namespace
}  // namespace ruz::test
