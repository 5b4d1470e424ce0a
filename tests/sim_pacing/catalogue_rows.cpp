/*
 * Gives catalogue cases the unique names gtest requires of a suite's parameters, and prints them
 * readably in failures.
 */
#include "sim_pacing/catalogue_rows.h"

#include <cstdio>
#include <set>
#include <string>

namespace vantrel::test {
namespace catalogue_cases {
void PrintTo(const ModelCase& m, std::ostream* os) {
  char hex[8];
  std::snprintf(hex, sizeof hex, "%04X", m.product);
  *os << m.name << " (" << hex << ")";
}
}  // namespace catalogue_cases

std::vector<catalogue_cases::ModelCase> NamedCatalogueCases() {
  std::vector<catalogue_cases::ModelCase> cases = catalogue_cases::AllCases();
  std::set<std::string> taken;
  for (catalogue_cases::ModelCase& m : cases) {
    // The first case of a name keeps it; a later one sharing it, of product 0x13B8 say, gains
    // "_13B8".
    if (taken.insert(m.name).second) continue;
    char hex[8];
    std::snprintf(hex, sizeof hex, "_%04X", m.product);
    m.name += hex;
    // Recorded too, so a later case already bearing the suffixed name is itself told apart.
    taken.insert(m.name);
  }
  return cases;
}

}  // namespace vantrel::test
