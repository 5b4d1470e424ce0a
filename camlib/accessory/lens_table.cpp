#include "accessory/lens_table.h"

#include <cmath>
#include <iterator>

namespace vantrel {
namespace {

// Calibration of the lenses measured so far; the other lenses work without
// a polynomial, so a fixed working distance has no effect on them.
constexpr LensFocusEntry kCanonEf50f12[] = {
    {50, {-1.340665e-9, 1.285261e-6, -5.001453e-4, 0.1014881, -11.4507, 703.1916, -15843.59}},
};
constexpr LensFocusEntry kCanonEfs1855Stm[] = {
    {18, {-3.541967e-9, 2.330496e-6, -6.156552e-4, 0.08361256, -6.193748, 242.6227, -3048.231}},
};

constexpr LensRow kLenses[] = {
    {50, 0, 0, "Canon EF-S 18-200mm f/3.5-5.6 IS", nullptr, 0},
    {127, 0, 0, "Tamron 18-200mm f/3.5-6.3 Di II VC (B018)", nullptr, 0},
    {172, 0, 0, "Sigma 150-600mm f/5-6.3 DG OS HSM|S", nullptr, 0},
    {237, 0, 0, "Canon EF 24-105mm f/4L IS USM", nullptr, 0},
    {239, 0, 0, "Canon EF 85mm f/1.2L II USM", nullptr, 0},
    {241, 45, 255, "Canon EF 50mm f/1.2L USM", kCanonEf50f12, std::size(kCanonEf50f12)},
    {250, 0, 0, "Canon EF 24mm f/1.4L II USM", nullptr, 0},
    {488, 0, 0, "Canon EF-S 15-85mm f/3.5-5.6 IS USM", nullptr, 0},
    {495, 0, 0, "Canon EF 24-70mm f/2.8L II USM", nullptr, 0},
    {503, 0, 0, "Canon EF 24mm f/2.8 IS USM", nullptr, 0},
    {504, 0, 0, "Canon EF 24-70mm f/4L IS USM", nullptr, 0},
    {507, 0, 0, "Canon EF 16-35mm f/4L IS USM", nullptr, 0},
    {747, 0, 0, "Canon EF 100-400mm f/4.5-5.6L IS II USM", nullptr, 0},
    {750, 0, 0, "Canon EF 35mm f/1.4L II USM", nullptr, 0},
    {751, 0, 0, "Canon EF 16-35mm f/2.8L III USM", nullptr, 0},
    {4143, 0, 0, "Tamron 18-200mm f/3.5-6.3 Di III VC (A14)", nullptr, 0},
    {4146, 26, 183, "Canon EF-S 18-55mm f/3.5-5.6 IS STM", kCanonEfs1855Stm, std::size(kCanonEfs1855Stm)},
    {4150, 0, 0, "Canon EF-S 10-18mm f/4.5-5.6 IS STM", nullptr, 0},
    {4156, 0, 0, "Canon EF 50mm f/1.8 STM", nullptr, 0},
    {4158, 0, 0, "Canon EF-S 18-55mm f/4-5.6 IS STM", nullptr, 0},
    {36912, 40, 272, "Canon EF-S 18-135mm f/3.5-5.6 IS USM", nullptr, 0},
    {43718, 0, 0, "Canon EF 50mm f/1.4 USM", nullptr, 0},
    {0, 0, 0, nullptr, nullptr, 0},
};

}  // namespace

const LensRow* LensTable() { return kLenses; }

const LensRow* FindLens(const LensRow* table, uint16_t id) {
  for (const LensRow* row = table; row && row->id != 0; ++row)
    if (row->id == id) return row;
  return nullptr;
}

const char* FindLensName(const LensRow* table, uint16_t id) {
  const LensRow* row = FindLens(table, id);
  return row ? row->name : nullptr;
}

const LensFocusEntry* FocusEntryFor(const LensRow& row, uint16_t focal) {
  for (size_t i = 0; i < row.focusCount; ++i)
    if (row.focus[i].focal >= focal) return &row.focus[i];
  return nullptr;
}

int32_t FocusPosition(const LensFocusEntry& entry, double distance) {
  double value = 0;
  for (double c : entry.coefficient) value = value * distance + c;
  return static_cast<int32_t>(std::trunc(value));
}

}  // namespace vantrel
