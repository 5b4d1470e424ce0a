// The 2048 x 2046 sensor's gain code by gain, as its documentation tables
// it: the ends of ranges on either side, the single-gain ranges, and the
// top of the catalogue's range.
#include <gtest/gtest.h>

#include "models/common/gain_code_table.h"

namespace vantrel::gaincodetable {
namespace {

TEST(GainCodeTable, CodesAtTheEndsOfRanges) {
  const struct {
    uint16_t gain;
    uint8_t code;
  } rows[] = {
      {0, 0},     {32, 0},    {33, 1},    {46, 1},    {47, 2},    {50, 2},    {51, 4},    {98, 3},    {99, 5},
      {100, 6},   {101, 12},  {123, 12},  {124, 9},   {125, 9},   {126, 10},  {136, 10},  {137, 13},  {195, 7},
      {213, 7},   {214, 16},  {444, 32},  {445, 22},  {446, 26},  {690, 37},  {692, 37},  {693, 34},  {1027, 31},
      {1030, 31}, {1031, 61}, {1163, 62}, {1164, 35}, {1968, 55}, {2118, 59}, {2119, 63}, {2200, 63}, {2218, 63},
  };
  for (const auto& r : rows) EXPECT_EQ(r.code, GainCode(r.gain)) << "gain " << r.gain;
}

}  // namespace
}  // namespace vantrel::gaincodetable
