// Catalogue rows of model group 8, in registration order, built at compile
// time from one Model per camera, each followed by its USB 2.0 twin.
#include "models/group08/catalogue_rows.h"

namespace vantrel {

// The group's models arrive with their headers; until then it has no row.
constexpr std::array<ModelSlot, kGroup08RowCount> kGroup08Rows{};

bool Group08SimulatorOnly(const char*) { return false; }

}  // namespace vantrel
