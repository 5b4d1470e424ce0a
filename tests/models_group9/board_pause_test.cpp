// A simulated board's pause holds the frame flow, as a device's does: the
// pause request (1 holds, 0 releases) on every board, and the legacy steps
// 0 and 3 at index 15 on the boards whose profile takes them as a pause, as
// vsim_board_paused tells.
#include "support/cmos_camera.h"

namespace vantrel::test {
namespace board_pause_test {

TEST(BoardPause, RequestsHoldAndReleaseTheFrames) {
  const struct {
    const char* name;
    uint16_t product;
    bool steps;  // the legacy steps hold and release it too
  } boards[] = {{"ITCMOS01760KPA", 0x1483, true}, {"ITCMOS01740KPA", 0x150D, true}, {"ITCMOS01760KMA", 0x150F, false}};
  for (const auto& b : boards) {
    SCOPED_TRACE(b.name);
    CmosCamera cam(b.product);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    CUsb& dev = cam.Dev();
    const struct {
      const char* step;
      HRESULT (*send)(CUsb&);
      int held;
      bool legacy;
    } steps[] = {
        {"pause", [](CUsb& d) { return d.Pause(true); }, 1, false},
        {"resume", [](CUsb& d) { return d.Pause(false); }, 0, false},
        {"legacy step 0", [](CUsb& d) { return d.bLegacyInit(0); }, 1, true},
        {"legacy step 1 keeps it", [](CUsb& d) { return d.bLegacyInit(1); }, 1, true},
        {"legacy step 3", [](CUsb& d) { return d.bLegacyInit(3); }, 0, true},
    };
    for (const auto& s : steps) {
      SCOPED_TRACE(s.step);
      EXPECT_LE(0, s.send(dev));
      EXPECT_EQ(!s.legacy || b.steps ? s.held : 0, vsim_board_paused(cam.id));
    }
  }
}

}  // namespace board_pause_test
}  // namespace vantrel::test
