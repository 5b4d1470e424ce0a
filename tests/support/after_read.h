// What a frame read writes on a simulated board, for the frames tests of
// the cameras whose read may stop the stream: 'D' the depth register's
// value, 'B' another register, 'I' the stream's step, 'R' the FIFO reset.
#pragma once

#include <utility>
#include <vector>

#include "support/cmos_camera.h"

namespace vantrel::test::afterread {

inline std::vector<std::pair<char, uint16_t>> AfterRead(const CmosCamera& cam) {
  std::vector<std::pair<char, uint16_t>> out;
  for (const VsimRecord& r : cam.Records()) {
    if (r.kind == VSIM_RECORD_REGISTER && r.request == 0x0B)
      out.emplace_back(r.index == 0x0200 ? 'D' : 'B', r.index == 0x0200 ? r.value : r.index);
    if (r.kind == VSIM_RECORD_CONTROL && r.request == 0x01) out.emplace_back('I', r.value);
    if (r.kind == VSIM_RECORD_CONTROL && r.request == 0x2A) out.emplace_back('R', 0);
  }
  return out;
}

// The last value the camera wrote to board register `reg`, singly or in a
// bulk list (-1: none).
inline int32_t LastWrite(const CmosCamera& cam, uint16_t reg) {
  int32_t value = -1;
  for (const VsimRecord& r : cam.Records())
    if (r.kind == VSIM_RECORD_REGISTER && (r.request == 0x0B || r.request == 0x22) && r.index == reg) value = r.value;
  return value;
}

}  // namespace vantrel::test::afterread
