// The filters of the cooled 2048 x 2048 boards: sharpening, a third of the
// strength in two registers; denoise, the 1-D weight table in 0x8100 on
// (every entry, then every third, then every fifth), six entries of the
// 5 x 5 one in 0x9700 on, and the control word in 0x8000 last. Description
// data and pure rules.
#pragma once

#include <cstdint>
#include <iterator>

#include "models/core/register_program.h"

namespace vantrel::boardfilters {

constexpr uint16_t kSharpenA = 0x2A00, kSharpenB = 0x2B00;
constexpr RowList<2> SharpenRows(int32_t strength) {
  const auto v = static_cast<uint16_t>(strength / 3);
  return RowList<2>(RegRow{kSharpenA, v}, RegRow{kSharpenB, v});
}

// A register and the entry of the 1-D table (then of the 5 x 5 one) it takes.
struct DenoiseRow {
  uint16_t reg;
  uint8_t index;
};
inline constexpr DenoiseRow kRows1d[] = {
    {0x8100, 0},  {0x8200, 1},  {0x8300, 2},  {0x8400, 3},  {0x8500, 4},  {0x8600, 5},  {0x8700, 6},  {0x8800, 7},
    {0x8900, 8},  {0x8A00, 9},  {0x8B00, 10}, {0x8C00, 13}, {0x8D00, 16}, {0x8E00, 19}, {0x8F00, 22}, {0x9000, 25},
    {0x9100, 28}, {0x9200, 31}, {0x9300, 36}, {0x9400, 41}, {0x9500, 46}, {0x9600, 51},
};
inline constexpr DenoiseRow kRows2d[] = {{0x9700, 0},  {0x9800, 1},  {0x9900, 6},
                                         {0x9A00, 10}, {0x9B00, 11}, {0x9C00, 12}};
constexpr uint16_t kControl = 0x8000;
constexpr uint16_t kOffValue = 8;  // the control word of no denoise
constexpr size_t kCount = std::size(kRows1d) + std::size(kRows2d) + 1;

// The rows of the tables CalcDenoiseTable computed and `last` (a board
// that keys its filter by another register than the control word).
constexpr RowList<kCount> DenoiseRowsThen(const int16_t (&w)[64], const int16_t (&k)[25], RegRow last) {
  RowList<kCount> rows;
  for (const DenoiseRow& d : kRows1d) rows.Add(RegRow{d.reg, static_cast<uint16_t>(w[d.index])});
  for (const DenoiseRow& d : kRows2d) rows.Add(RegRow{d.reg, static_cast<uint16_t>(k[d.index])});
  rows.Add(last);
  return rows;
}
// ... and its control word.
constexpr RowList<kCount> DenoiseRows(const int16_t (&w)[64], const int16_t (&k)[25], int control) {
  return DenoiseRowsThen(w, k, RegRow{kControl, static_cast<uint16_t>(control)});
}

// The same entries of both tables in another board's registers (`regs1d`
// in the order of kRows1d, `regs2d` of kRows2d), without a control word.
constexpr size_t kTableRows = std::size(kRows1d) + std::size(kRows2d);
constexpr RowList<kTableRows> DenoiseRowsAt(const uint16_t (&regs1d)[std::size(kRows1d)],
                                            const uint16_t (&regs2d)[std::size(kRows2d)], const int16_t (&w)[64],
                                            const int16_t (&k)[25]) {
  RowList<kTableRows> rows;
  for (size_t i = 0; i < std::size(kRows1d); ++i)
    rows.Add(RegRow{regs1d[i], static_cast<uint16_t>(w[kRows1d[i].index])});
  for (size_t i = 0; i < std::size(kRows2d); ++i)
    rows.Add(RegRow{regs2d[i], static_cast<uint16_t>(k[kRows2d[i].index])});
  return rows;
}

}  // namespace vantrel::boardfilters
