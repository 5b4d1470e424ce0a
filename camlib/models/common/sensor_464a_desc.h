// The colour 2688 x 1520 sensor of the 0x464A boards, whatever board
// carries it: its start-up tables (sensor_464a.h writes them) and the
// description of its side. Data only.
#pragma once

#include "models/common/board_464a_desc.h"
#include "models/core/register_program.h"

namespace vantrel::sensor464a {

// clang-format off
// The sensor's reset, 5 ms.
inline constexpr RegRow kT1[] = {{0x3000, 1}, {0x3004, 4}, {0x3004, 0}, Pause(5)};
inline constexpr RegRow kT2[] = {{0x300C, 0x42}, {0x300D, 0x2E}, {0x314C, 0xB0}, {0x314D, 0x00}, {0x315A, 0x02},
                                 {0x3168, 0x8F}, {0x316A, 0x7E}, {0x319E, 0x01}, Pause(5)};
// After the window: its height and start set to the sensor's own until the
// next window, conversion gain high.
inline constexpr RegRow kT3[] = {
    {0x304C, 0x14}, {0x304E, 0x01}, {0x304F, 0x00}, {0x3056, 0x02}, {0x3057, 0x06}, {0x3072, 0x14}, {0x3073, 0x00},
    {0x3074, 0x3C}, {0x3075, 0x00}, {0x3076, 0x02}, {0x3077, 0x06}, {0x31A0, 0x20}, {0x3302, 0x04}, {0x3303, 0x00},
    {0x3019, 0x01}, {0x3A01, 0x03}, {0x3A18, 0x8F}, {0x3A19, 0x00}, {0x3A1A, 0x4F}, {0x3A1B, 0x00}, {0x3A1C, 0x47},
    {0x3A1D, 0x00}, {0x3A1E, 0x37}, {0x3A1F, 0x01}, {0x3A20, 0x4F}, {0x3A21, 0x00}, {0x3A22, 0x87}, {0x3A23, 0x00},
    {0x3A24, 0x4F}, {0x3A25, 0x00}, {0x3A26, 0x7F}, {0x3A27, 0x00}, {0x3A28, 0x3F}, {0x3A29, 0x00}};
// 93 settings of registers 0x30BE to 0x37B0; the 85 between these are not
// known here.
inline constexpr RegRow kT4[] = {{0x30BE, 0x5E}, {0x30BF, 0x06}, {0x319E, 0x01}, Unknown(85),   {0x3796, 0x7F},
                                 {0x3797, 0x07}, {0x3798, 0xBF}, {0x3798, 0x07}, {0x37B0, 0x37}};
// clang-format on

// The sensor on either board: its full frame, the region rule (rows to 4,
// columns to 48, at least 320 x 372), its window's offsets (columns from
// 36, rows from 60, width + 24, height + 6; the end row height + 14 +
// start, at most 1604; 0x30CE = 100 from height + 6 = 110 on), its tables
// and the on-board processor's codes. A board's description adds its open,
// lines, shortest frame and fixed window values.
constexpr Board464aDesc Sensor() {
  Board464aDesc d{};
  d.io.roi = {48, 4, kAllResolutions, 0, 0, 320, 372, false};
  d.fullWidth = 2688;
  d.fullHeight = 1520;
  d.left = 36;
  d.top = 60;
  d.extraWidth = 24;
  d.extraHeight = 6;
  d.endExtra = 14;
  d.endLimit = 1604;
  d.tallFrom = 110;
  d.tallValue = 100;
  d.t1 = Rows(kT1);
  d.t2 = Rows(kT2);
  d.t3 = Rows(kT3);
  d.t4 = Rows(kT4);
  d.bayer = 4;
  d.demosaic = 4;
  return d;
}

}  // namespace vantrel::sensor464a
