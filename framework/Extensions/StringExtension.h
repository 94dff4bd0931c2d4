#pragma once

#include <string>
#include <string_view>

#include "framework/Extensions/EStringMatchType.h"

namespace Oxbrace {

// Letter case here is ASCII case: names and keys in this game are ASCII, and other characters
// compare byte for byte.

bool IsMatchWith(std::string_view text, std::string_view comparedString, EStringMatchType matchType);

// Substring test; with ignoreCase both texts are lower-cased first.
bool Contains(std::string_view text, std::string_view comparedString, bool ignoreCase);

// "playerHPBar" -> "Player HP Bar"; an empty text comes back empty.
std::string SplitCamelCase(std::string_view camelCaseString);

// An empty text comes back empty rather than failing: there is no first character to raise.
std::string CapitalizeFirstChar(std::string_view input);

// Invariant-culture float: surrounding white space, a leading sign, a decimal point and an exponent
// are accepted; anything else, including a value outside the float range, gives 0.
float TryParseToFloat(std::string_view text);

}  // namespace Oxbrace
