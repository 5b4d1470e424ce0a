// The camera of ATR3CMOS10290KPB's two catalogue classes (the 3704 and the
// 4128 column camera) on the first cooled board of the 0x294A sensor: the
// chip word in board register 0xFFFF and no version read at the open (the
// older window forms and packets always), the board's set-up as one
// table, the start's reset rows one held sensor table, the gain in coarse
// steps doubled in a conversion-gain mode, and line lengths of its own in
// clocks of 60 MHz. The classes differ in their full readout and its two
// window forms. Description data.
#pragma once

#include "models/common/sensor_294a_desc.h"
#include "models/common/sensor_294a_lists.h"
#include "models/common/sensor_294a_rules.h"

namespace vantrel::group18 {

// By link (USB 2.0, USB 3), speed and resolution, {8-bit, high bit depth}.
// clang-format off
inline constexpr sensor294a::LineTable kLines10290kpb = {
    {{{20800, 41600}, {22400, 44800}, {4160, 8320}, {2520, 5040}},
     {{15600, 31200}, {16800, 33600}, {3240, 6480}, {1680, 3360}},
     {{10400, 20800}, {11200, 22400}, {2700, 5400}, {1200, 2400}}},
    {{{10000, 12000}, {10000, 12000}, {3280, 4000}, {1640, 2000}},
     {{6600, 8000}, {7200, 8700}, {2000, 2400}, {1200, 1440}},
     {{5300, 6000}, {6000, 7200}, {1640, 1980}, {820, 980}}},
};
// clang-format on

// The class whose full readout is `fullHeight` rows, read by `full8` and
// `full16` (8-bit, high bit depth) in the window form `fullForm`; its
// 4096 x 2160 readout in `form2160`.
constexpr Sensor294aDesc Sensor10290kpb(uint16_t fullHeight, RowTable full8, RowTable full16,
                                        const sensor294a::WindowForm* fullForm,
                                        const sensor294a::WindowForm* form2160) {
  namespace s294 = sensor294a;
  Sensor294aDesc d{};
  d.board = {s294::kOpenUnversioned, 0, 12, 2320};
  d.setUpTable = true;
  d.doublesInCg = true;
  d.coarseGain = true;
  d.startHeight = fullHeight;
  d.minHeight[0] = 1392;
  d.minHeight[1] = 1080;
  d.start = Rows(s294::kStart);
  const RowTable modes[4][2] = {{full8, full16},
                                {Rows(s294::kK1), Rows(s294::kK1)},
                                {Rows(s294::kR2), Rows(s294::kR2)},
                                {Rows(s294::kR3), Rows(s294::kR3)}};
  const s294::WindowForm* forms[4] = {fullForm, form2160, &s294::kBinnedOldForm, &s294::kBinnedOldForm};
  for (int r = 0; r < 4; ++r) {
    d.modes[r][0] = modes[r][0];
    d.modes[r][1] = modes[r][1];
    d.forms[r] = forms[r];
    d.oldForms[r] = forms[r];
  }
  d.lines = &kLines10290kpb;
  d.heldReset = true;
  return d;
}

}  // namespace vantrel::group18
