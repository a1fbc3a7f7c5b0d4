// The value of a number's text as the scanner collected it (a digit followed
// by letters, digits and dots).
#pragma once
#include <string_view>

#include "model/model.h"

namespace ruz {

enum class NumberKind { number, frequency, milliseconds };

struct NumberValue {
    NumberKind kind = NumberKind::number;
    Word value = 0;
    bool malformed = false;  // characters left over, or a frequency beyond 32 bits: error 140 for the caller
};

NumberValue number_value(std::string_view text);

}  // namespace ruz
