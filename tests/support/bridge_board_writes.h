// The writes of the cameras whose sensor sits behind the board's bridge and
// whose every register write is the board's FPGA write, as transcript rows.
#pragma once

#include "support/group2_camera.h"

namespace vantrel::test {

// 'B' a board write, 'R' the FIFO reset, 'V' the depth request (value,
// index), 'C' any other control request (request, value).
inline std::vector<StampedRow> BoardWrites(const CmosCamera& cam) {
  std::vector<StampedRow> out;
  for (const VsimRecord& r : cam.Records()) {
    if (r.kind == VSIM_RECORD_REGISTER && r.request == 0x0D) out.push_back({{'B', r.index, r.value}, r.timeUs});
    if (r.kind != VSIM_RECORD_CONTROL) continue;
    if (r.request == 0x2A) {
      out.push_back({{'R', 0, 0}, r.timeUs});
    } else if (r.request == 0x22) {
      out.push_back({{'V', r.value, r.index}, r.timeUs});
    } else if (r.request != 0x0C && r.request != 0x0D) {
      out.push_back({{'C', r.request, r.value}, r.timeUs});
    }
  }
  return out;
}

// Each operation on `cam` alone and the writes it must make.
inline void ExpectBoardWriteCases(CmosCamera& cam, const std::vector<WriteCase>& cases) {
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(c.name);
    cam.Clear();
    EXPECT_EQ(S_OK, c.call(cam.Dev()));
    ExpectRows(BoardWrites(cam), c.rows);
  }
}

}  // namespace vantrel::test
