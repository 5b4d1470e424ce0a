// Readings of a cooled camera's temperature through the library's export
// while the simulator's virtual clock runs on: the cooling tests of the
// boards with a thermal model.
#pragma once

#include <gtest/gtest.h>

#include "support/cmos_camera.h"

namespace vantrel::test {

// Tenths of a degree; the export's success is expected.
inline int16_t Temperature(const CmosCamera& cam) {
  int16_t t = -1;
  EXPECT_EQ(S_OK, Nerilux_get_Temperature(cam.handle, &t));
  return t;
}

// The temperature after `seconds` more on the simulator's clock.
inline int16_t After(const CmosCamera& cam, int seconds) {
  for (int s = 0; s < seconds; ++s) vsim_clock_advance(1000);
  return Temperature(cam);
}

}  // namespace vantrel::test
