// The keyword table of the configuration language: the definition keywords
// and, for each definition kind, its field keywords with the value forms the
// grammar accepts for each and what each form does.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "model/model.h"

namespace ruz {

// The value forms of a field statement `field = value;`.
enum Form : int {
    form_number,     // an expression
    form_symbol,     // one SYMBOL
    form_symbols,    // one or more SYMBOLs in a row (a register list)
    form_frequency,  // a number with the suffix MHz
    form_ms,         // a number with the suffix ms
    form_time,       // a:b:c, b:c or c
    form_empty,      // "=" directly followed by ";"
    form_count
};

// What a field statement of one form does.
enum class Effect : uint8_t {
    not_a_form,      // the grammar has no such form: a syntax error of the parser
    assign,          // Assign field in both files
    user_assign,     // Assign field in the user's file; accepted and ignored in the default file
    reject,          // accepted by the grammar, refused by the action with "syntax error"
    ignore,          // accepted, no effect in either file
    need_symbol,     // user's file: error 162 "SYMBOL"; default file: no effect
    need_number,     // user's file: error 162 "NUMBER"; default file: no effect
    reject_default,  // default file: "syntax error"; user's file: no effect
};

struct FormRule {
    Effect effect = Effect::not_a_form;
    int8_t field = -1;  // field number for assign / user_assign
};

struct FieldKeyword {
    const char* word;
    Kind kind;
    FormRule forms[form_count];
};

struct KeywordMatch {
    bool definition;              // a definition keyword: `kind` is the kind it opens
    Kind kind;
    const FieldKeyword* field;    // the field keyword, when not a definition keyword
};

// Looks `word` up as a definition keyword, or as a field keyword of `context`
// (no field keyword matches while `context` is empty).
std::optional<KeywordMatch> find_keyword(std::string_view word, std::optional<Kind> context);

// Every field keyword, in table order (for tests).
int field_keyword_count();
const FieldKeyword& field_keyword_at(int i);

}  // namespace ruz
