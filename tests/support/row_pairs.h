// A row list as (register, value) pairs, for comparing a rule's rows with
// an expected table in one assertion.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "models/core/register_program.h"

namespace vantrel::testsupport {

using RowPairs = std::vector<std::pair<uint16_t, uint16_t>>;

template <size_t N>
RowPairs RowPairsOf(const RowList<N>& rows) {
  RowPairs out;
  for (const RegRow& r : rows) out.emplace_back(r.reg, r.value);
  return out;
}

}  // namespace vantrel::testsupport
