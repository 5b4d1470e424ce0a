// The catalogue's cases as the simulator's tables over every row name them:
// a name that two groups share told apart by the product identifier, and a
// case printed by its name and identifier.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ios>
#include <ostream>
#include <set>
#include <vector>

#include "models_stream/catalogue_cases.h"

namespace vantrel::test {
namespace catalogue_cases {
void PrintTo(const ModelCase& m, std::ostream* os);
}  // namespace catalogue_cases

std::vector<catalogue_cases::ModelCase> NamedCatalogueCases();

// Every product an exception table lists (each entry's `products`, with
// its `why`) is a catalogue row's, listed once.
template <typename Exception, size_t N>
void ExpectCatalogueRowsListedOnce(const Exception (&exceptions)[N]) {
  std::set<uint16_t> rows, listed;
  for (const catalogue_cases::ModelCase& m : catalogue_cases::AllCases()) rows.insert(m.product);
  for (const Exception& e : exceptions) {
    for (uint16_t product : e.products) {
      EXPECT_TRUE(rows.count(product)) << std::hex << product << ": " << e.why;
      EXPECT_TRUE(listed.insert(product).second) << std::hex << product << " listed twice";
    }
  }
}

}  // namespace vantrel::test
