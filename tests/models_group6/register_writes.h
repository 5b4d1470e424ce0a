// The writes of one board register in a simulated camera's transcript
// (single writes and pair lists), for the tests that count them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "support/cmos_camera.h"

namespace vantrel::test {

// How many writes `reg` had; `value` takes the last one's value.
inline size_t WritesOf(const CmosCamera& cam, uint16_t reg, uint16_t* value = nullptr) {
  size_t n = 0;
  for (const VsimRecord& r : cam.Records())
    if (r.kind == VSIM_RECORD_REGISTER && (r.request == 0x0B || r.request == 0xDA) && r.index == reg) {
      ++n;
      if (value) *value = r.value;
    }
  return n;
}

}  // namespace vantrel::test
