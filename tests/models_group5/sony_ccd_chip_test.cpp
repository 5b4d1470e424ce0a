// The chip polls of the 32-bit Sony CCD board on a simulated camera: a chip
// that never answers with the expected identifier fails after the poll's
// limit (the open's 2 s, the sensor's 3 s at the start), one pause of 30 ms
// between the tries; with the bare-open flag the open's poll passes
// whatever it reads, the sensor's never does.
#include <gtest/gtest.h>

#include "base/trace.h"
#include "models/board/sony_ccd_board.h"
#include "models/sonycmos/sony_bridge.h"
#include "support/held_clock.h"
#include "support/sony_bulk_camera.h"
#include "vantrel_sim.h"

namespace vantrel::test {
namespace sony_ccd_chip_test {

constexpr uint16_t kKma = 0x103A;

TEST(SonyCcdChipPoll, GivesUpAfterItsLimit) {
  const struct {
    ChipPoll32 poll;
    uint32_t bare;  // the library's flags during the poll
    HRESULT want;
    uint32_t wantMs;
  } cases[] = {
      {{0xFFFF, 0x1234, 2000, 30, true}, 0, kChipTimeout, 2000},
      {{0xFFFB, 0x12345678, 3000, 30, false}, 0, kChipTimeout, 3000},
      {{0xFFFF, 0x1234, 2000, 30, true}, kFlagBareOpen, S_OK, 0},
      {{0xFFFB, 0x12345678, 3000, 30, false}, kFlagBareOpen, kChipTimeout, 3000},
  };
  CmosCamera cam(kKma);
  ASSERT_NE(nullptr, cam.handle);
  auto* ccd = dynamic_cast<CUsb*>(&cam.Dev());
  ASSERT_NE(nullptr, ccd);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.poll.reg << ", flags 0x" << c.bare);
    UpdateLogFlags(0, c.bare);
    // Held, the clock moves by the tries' pauses alone, in whole
    // milliseconds: the library's tick and the span read here agree.
    HeldClock held;
    const uint64_t before = vsim_clock_us();
    EXPECT_EQ(c.want, PollChipId32(*ccd, c.poll, host::TickCountMs(), "InitSensor"));
    UpdateLogFlags(c.bare, 0);
    const uint64_t tookMs = (vsim_clock_us() - before) / 1000;
    // The last try starts at the limit at the latest, one pause after it.
    EXPECT_GE(tookMs, c.wantMs);
    EXPECT_LT(tookMs, c.wantMs + 2 * 30);
  }
}

}  // namespace sony_ccd_chip_test
}  // namespace vantrel::test
