// The stream test's cases, made from the catalogue: every row of a camera
// group whose factory builds a camera object, once for each of its product
// identifiers, in the catalogue's order. The few rows that stream apart (a
// window of their full width instead of whole frames) or not here at all
// are the exceptions of catalogue_cases.cpp, each with its reason.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vantrel::test::catalogue_cases {

struct ModelCase {
  std::string name;  // the display name, told apart from its group's others (see catalogue_cases.cpp)
  uint16_t product;
  // A sensor too large to stream whole here streams a window of this many
  // rows of its full width instead.
  uint32_t windowRows = 0;
  // ... and, beside the window, this resolution whole (0: none).
  uint32_t wholeResolution = 0;
};

// The cases of the catalogue's group named `group` ("group 1" ... "group 21").
std::vector<ModelCase> CasesOfGroup(const char* group);
// The cases of every camera group, groups in the catalogue's order: the
// first of them with a size streams it whole.
const std::vector<ModelCase>& AllCases();
// The product identifiers of the exception table that no catalogue row has.
std::vector<uint16_t> ExceptionsWithoutARow();

}  // namespace vantrel::test::catalogue_cases
