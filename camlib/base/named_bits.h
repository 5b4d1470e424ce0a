// A compile-time check for a header that names the bits of a word: every
// name is a single bit, no bit has two names, and together they cover `all`.
#pragma once

#include <cstddef>

namespace vantrel {

template <typename Word, size_t N>
constexpr bool OneNamePerBit(const Word (&names)[N], Word all) {
  Word seen = 0;
  for (Word bit : names) {
    if (bit == 0 || (bit & (bit - 1)) != 0 || (seen & bit) != 0) return false;
    seen |= bit;
  }
  return seen == all;
}

}  // namespace vantrel
