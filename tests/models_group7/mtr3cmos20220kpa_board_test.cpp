// MTR3CMOS20220KPA's open and its boards read from its documentation: the
// two chip identifiers it accepts (also after reads that missed; given up
// after 2000 ms), no feature byte asked for, and on an FPGA version word outside 0x0500 to 0x0FFF
// (0x0400) the board's window in wider units with other offsets and the
// 4-byte tail after each frame.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "support/chip_open_cases.h"
#include "support/sony_bulk_camera.h"
#include "vantrel_sim.h"

namespace vantrel::test {
namespace mtr3cmos20220kpa_board_test {

using sony::Row;

constexpr uint16_t kUsb3 = 0x1233;
constexpr HRESULT kTimeout = static_cast<HRESULT>(0x8007001Fu);

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value)}; }

TEST(Mtr3cmos20220kpaOpen, AcceptsEitherChipIdentifier) {
  ExpectChipOpens(kUsb3,
                  {
                      {"first", 0x1252, 0, S_OK},
                      {"second", 0x1200, 0, S_OK},
                      {"second after misses", 0x1200, 3, S_OK},
                      {"neither", 0x1253, 0, kTimeout},
                  },
                  // The version word follows the match without the feature byte.
                  [](const CmosCamera& cam) { EXPECT_TRUE(cam.Reads(0x10, 1).empty()); });
}

TEST(Mtr3cmos20220kpaOldBoard, WiderWindowUnitsAndTheShortTail) {
  CmosCamera cam(kUsb3, [](VsimConfig& c) {
    c.versionWord = 0x0400;
    c.cropWidthUnit = 10;
  });
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  EXPECT_EQ(5200u * 3888u + 4u, vsim_frame_bytes(cam.id));
  // The board's window of each mode as its still switch writes it: the
  // full frame 520 units of 10 at 12, 40; the 2 x 2 and 3 x 3 modes 432
  // units (of 6 and of 4) at 11, 14.
  const struct {
    uint32_t res;
    int32_t entering;
    uint16_t units, height, x, y;
  } modes[] = {{1, 1, 432, 1944, 11, 14}, {0, 0, 520, 3888, 12, 40}, {2, 1, 432, 1296, 11, 14}};
  for (const auto& m : modes) {
    SCOPED_TRACE(m.res);
    cam.Clear();
    cam.Api()->SwitchStillResolution(m.res, m.entering, 0);
    const std::vector<StampedRow> rows = SonyWrites(cam);
    size_t at = 0;
    while (at < rows.size() && rows[at].row.reg != 0xA200) ++at;
    ExpectRows(rows, {B(0xA200, m.units), B(0xA400, m.height), B(0xA600, m.x), B(0xA800, m.y)}, &at);
  }
  cam.Api()->StopCamera();
}

// Pulled at 3 x 3 chosen before the start, on both boards: the gate opened
// with 1 stays open, so frames keep coming after the first, each as large
// as the mode.
TEST(Mtr3cmos20220kpaPull, ThreeByThreeKeepsStreaming) {
  for (const uint16_t version : {uint16_t{0x0500}, uint16_t{0x0400}}) {
    SCOPED_TRACE(version);
    static uint16_t word;
    word = version;
    CmosCamera cam(kUsb3, [](VsimConfig& c) {
      c.unpaced = 1;
      c.versionWord = word;
      if (word < 0x0500) c.cropWidthUnit = 4;
    });
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 2));
    struct Ctx {
      std::mutex mutex;
      std::condition_variable changed;
      uint32_t images = 0;
    } ctx;
    ASSERT_EQ(S_OK, Nerilux_StartPullModeWithCallback(
                        cam.handle,
                        [](uint32_t e, void* p) {
                          auto* c = static_cast<Ctx*>(p);
                          if (e != NX_EVENT_IMAGE) return;
                          std::lock_guard<std::mutex> lock(c->mutex);
                          ++c->images;
                          c->changed.notify_all();
                        },
                        &ctx));
    std::vector<uint8_t> pixels(size_t{1728} * 1296 * 3);
    for (uint32_t n = 1; n <= 3; ++n) {
      bool arrived = false;
      {
        std::unique_lock<std::mutex> lock(ctx.mutex);
        arrived = ctx.changed.wait_for(lock, std::chrono::seconds(20), [&] { return ctx.images >= n; });
      }
      // Stopped below either way, so that a stalled stream fails cleanly.
      EXPECT_TRUE(arrived) << "frame " << n;
      if (!arrived) break;
      uint32_t width = 0, height = 0;
      EXPECT_EQ(S_OK, Nerilux_PullImage(cam.handle, pixels.data(), 24, &width, &height));
      EXPECT_EQ(1728u, width);
      EXPECT_EQ(1296u, height);
    }
    EXPECT_EQ(S_OK, Nerilux_Stop(cam.handle));
  }
}

}  // namespace mtr3cmos20220kpa_board_test
}  // namespace vantrel::test
