// The simulated CMOS board's run flag, which the later cameras of group 20
// send in request 0x22 without data: value 0 holds the frames, 1 releases
// them; the same request with data (its bulk records) leaves the flag, and a
// board without the flag never holds its frames for it.
#include <gtest/gtest.h>

#include <cstdint>

#include "support/cmos_camera.h"
#include "usb/venreq.h"

namespace vantrel::test {
namespace board_run_flag_test {

void RunFlag(VsimConfig& c) { c.runFlagRequest = 0x22; }

// One request 0x22: without data, or with one record {target, register,
// value} of a register no camera reads.
HRESULT Send(CmosCamera& cam, uint16_t value, bool records) {
  uint8_t record[6] = {0x00, 0x00, 0xF0, 0x7F, 0x01, 0x00};
  return cam.Dev().VenReq({kOut, 0x22, value, 0}, records ? record : nullptr, records ? 6 : 0, nullptr, true);
}

TEST(BoardRunFlag, DataLessRequestHoldsAndReleasesFrames) {
  const struct {
    const char* name;
    bool flag;
    uint16_t value;
    bool records;
    int held;
  } steps[] = {
      {"hold", true, 0, false, 1},
      {"records leave it held", true, 1, true, 1},
      {"release", true, 1, false, 0},
      {"records leave it running", true, 0, true, 0},
      {"no flag: 0 holds nothing", false, 0, false, 0},
  };
  CmosCamera flagged(0xA010, RunFlag), plain(0xA010);
  ASSERT_NE(nullptr, flagged.handle);
  ASSERT_NE(nullptr, plain.handle);
  EXPECT_EQ(0, vsim_board_paused(flagged.id));
  for (const auto& s : steps) {
    SCOPED_TRACE(s.name);
    CmosCamera& cam = s.flag ? flagged : plain;
    ASSERT_EQ(S_OK, Send(cam, s.value, s.records));
    EXPECT_EQ(s.held, vsim_board_paused(cam.id));
  }
}

}  // namespace board_run_flag_test
}  // namespace vantrel::test
