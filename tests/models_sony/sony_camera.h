// A Sony-sensor board model opened on a simulated camera (the CMOS models'
// harness: Nerilux_Open, the simulator's virtual clock), with its writes read
// back as 'B' board rows (single writes and bulk records) and 'S' sensor
// rows over I2C.
#pragma once

#include <vector>

#include "support/cmos_camera.h"

namespace vantrel::test {

inline std::vector<Stamped> SonyWrites(const CmosCamera& cam) {
  std::vector<Stamped> out;
  for (const VsimRecord& r : cam.Records()) {
    if (r.kind != VSIM_RECORD_REGISTER) continue;
    if (r.request == 0x0B || r.request == 0x22) out.push_back({{'B', r.index, r.value}, r.timeUs});
    if (r.request == 0x26) out.push_back({{'S', r.index, r.value}, r.timeUs});
  }
  return out;
}

}  // namespace vantrel::test
