// The colour cameras of chip 0x294A with 4.63 um pixels on the uncooled
// fan board (E3CMOS10300KPA and its second revision E3CMOS11590KPA), run by
// the line's first-board camera (common/sensor_294a_desc.h): the open of
// the group's table, 12 bytes after each frame, a line of 2320 to start,
// the board's set-up as one table, the gain doubled in a conversion-gain
// mode with its coarse steps, every row of the analogue list, the full
// readout's lists and forms of each revision, the 4096 x 2160 list and the
// older binned lists and form, at least 120 x 1392 (1080) pixels.
// Description data only.
#pragma once

#include "models/common/sensor_294a_desc.h"
#include "models/common/sensor_294a_lists.h"
#include "models/group14/device_io.h"

namespace vantrel::group14 {

constexpr Sensor294aDesc Fan294a(const DeviceIo& io, uint16_t fullHeight, RowTable full8, RowTable fullWide,
                                 const sensor294a::WindowForm* fullForm, const sensor294a::WindowForm* cropForm,
                                 const Sensor294aFanBoard* fan) {
  namespace s294 = sensor294a;
  return {{io.open, 0, io.extraBytes, 2320},
          false,
          true,
          true,
          true,
          false,
          fullHeight,
          {1392, 1080},
          Rows(s294::kStartFull),
          {{full8, fullWide},
           {Rows(s294::kK1), Rows(s294::kK1)},
           {Rows(s294::kR2), Rows(s294::kR2)},
           {Rows(s294::kR3), Rows(s294::kR3)}},
          {fullForm, cropForm, &s294::kBinnedOldForm, &s294::kBinnedOldForm},
          {fullForm, cropForm, &s294::kBinnedOldForm, &s294::kBinnedOldForm},
          fan};
}

}  // namespace vantrel::group14
