// The open's chip check of the cooled cameras on a simulated board: a chip
// that never answers with the expected identifier fails after the check's
// own limit (2 s unless the description says otherwise, 30 ms between the
// tries), and a check with a post-open write makes it once the chip
// answered, 100 ms before the FPGA version is read.
#include <gtest/gtest.h>

#include "models/sonycmos/sony_bridge.h"
#include "support/held_clock.h"
#include "support/sony_bulk_camera.h"
#include "vantrel_sim.h"

namespace vantrel::test {
namespace chip_check_test {

constexpr uint16_t kBoard = 0x14DF;  // chip 0x432A in board register 0xFF00

TEST(CooledChipCheck, GivesUpAfterItsLimit) {
  const struct { uint32_t limitMs, wantMs; } cases[] = {{0, 2000}, {3000, 3000}};
  CmosCamera cam(kBoard);
  ASSERT_NE(nullptr, cam.handle);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.limitMs);
    BoardChipCheck check{0xFF00, 0x1234, 0, 30, false, 0, false, false};
    check.timeoutMs = c.limitMs;
    // Held, the clock moves by the tries' pauses alone, in whole
    // milliseconds: the library's tick and the span read here agree.
    HeldClock held;
    const uint64_t before = vsim_clock_us();
    EXPECT_EQ(kChipTimeout, ChipCheck(cam.Dev(), check, "OpenUSB", false));
    const uint64_t tookMs = (vsim_clock_us() - before) / 1000;
    // The last try starts at the limit at the latest, one pause after it.
    EXPECT_GE(tookMs, c.wantMs);
    EXPECT_LT(tookMs, c.wantMs + 2 * 30);
  }
}

TEST(CooledChipCheck, PostOpenWriteBeforeTheVersion) {
  CmosCamera cam(kBoard);
  ASSERT_NE(nullptr, cam.handle);
  BoardChipCheck check{0xFF00, 0x432A, 0, 0, false, 0xFEFF, false, false};
  check.postOpenRegister = 0x0400;
  check.postOpenValue = 2;
  // The transport closed first, as before the camera's own open.
  cam.Dev().CloseUSB();
  cam.Clear();
  ASSERT_EQ(S_OK, OpenWithChipCheck(cam.Dev(), check));
  ExpectRows(SonyWrites(cam), {{'B', 0x0400, 2}});
  // The version is read after the write's 100 ms.
  uint64_t written = 0, read = 0;
  for (const VsimRecord& r : cam.Records()) {
    if (r.kind == VSIM_RECORD_REGISTER && r.index == 0x0400) written = r.timeUs;
    if (r.kind != VSIM_RECORD_REGISTER && r.index == 0xFEFF && written) read = r.timeUs;
  }
  ASSERT_NE(0u, written);
  EXPECT_GE(read, written + 100000);
}

}  // namespace chip_check_test
}  // namespace vantrel::test
