// What the long-readout tests of the 4640 x 3506 boards (chip 0x1200)
// share: a frame record with room past the image, the board writes a
// camera recorded, and the rows with which the read of a long frame ends:
// the gate closed, then the sensor re-armed (0x0006, 0x0011, 0x001C and
// 0x0000, each a 16-bit register behind the bridge, a pause before each).
#pragma once

#include <cstdint>
#include <vector>

#include "device/front_buffer.h"
#include "support/group2_camera.h"

namespace vantrel::test::longreadout {

struct Frame {
  explicit Frame(uint32_t bytes) : memory(bytes + 4096) {
    buffer.buffer = buffer.data = memory.data();
    buffer.size = static_cast<uint32_t>(memory.size());
    buffer.pixelFormat = 0;  // RAW8
  }
  std::vector<uint8_t> memory;
  FrontBuffer buffer{};
};

// The board register writes (request 0x0B) the camera recorded.
inline std::vector<StampedRow> BoardWrites(CmosCamera& cam) {
  std::vector<StampedRow> rows;
  for (const VsimRecord& r : cam.Records())
    if (r.kind == VSIM_RECORD_REGISTER && r.request == 0x0B) rows.push_back({{'B', r.index, r.value}, r.timeUs});
  return rows;
}

inline const sony::Rows& ReArmRows() {
  static const sony::Rows rows = {{'B', 0x0A00, 0},      {'B', 0x1006, 0x73FF}, {'B', 0x1100, 0x73FF},
                                  {'B', 0x1011, 0x3C42}, {'B', 0x1100, 0x3C42}, {'B', 0x101C, 0},
                                  {'B', 0x1100, 0},      {'B', 0x1000, 0},      {'B', 0x1100, 0}};
  return rows;
}

}  // namespace vantrel::test::longreadout
