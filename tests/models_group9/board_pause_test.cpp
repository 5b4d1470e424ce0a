// A simulated board's pause holds the frame flow, as a device's does: the
// pause request (1 holds, 0 releases) on every board, and the legacy steps
// 0 and 3 at index 15 on the boards whose profile takes them as a pause, as
// vsim_board_paused tells; the device's close ends either.
#include "support/cmos_camera.h"
#include "usb/venreq.h"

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

// The device's close ends its pause, and the legacy step's halt, in either
// protocol: request 0x88, or the legacy finish (request 0x17) after step 0.
TEST(BoardPause, TheDevicesCloseEndsIt) {
  const struct {
    const char* name;
    VenReqSetup hold;
    uint8_t close;  // the close request
  } cases[] = {
      {"pause, close", {kOut, 0x89, 1, 1}, 0x88},
      {"pause, legacy finish", {kOut, 0x89, 1, 1}, 0x17},
      {"legacy step 0, close", {kOut, 0x01, 0, 15}, 0x88},
      {"legacy step 0, legacy finish", {kOut, 0x01, 0, 15}, 0x17},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(0x1483);  // ITCMOS01760KPA, whose legacy steps hold it too
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    CUsb& dev = cam.Dev();
    ASSERT_LE(0, dev.VenReq(c.hold, nullptr, 0, nullptr, true));
    ASSERT_EQ(1, vsim_board_paused(cam.id));
    ASSERT_LE(0, dev.VenReq({kOut, c.close, 0, 0}, nullptr, 0, nullptr, true));
    EXPECT_EQ(0, vsim_board_paused(cam.id));
  }
}

}  // namespace board_pause_test
}  // namespace vantrel::test
