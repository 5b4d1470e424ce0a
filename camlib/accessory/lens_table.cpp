#include "accessory/lens_table.h"

namespace vantrel {
namespace {

// The lens controller fills this with the lenses it drives; until then the
// table holds its end row only and no identifier has a name.
constexpr LensRow kLenses[] = {
    {0, nullptr},
};

}  // namespace

const LensRow* LensTable() { return kLenses; }

const char* FindLensName(const LensRow* table, uint16_t id) {
  for (const LensRow* row = table; row && row->id != 0; ++row)
    if (row->id == id) return row->name;
  return nullptr;
}

}  // namespace vantrel
