// The 3840 x 2160 cameras that open as MTR3ISPM02070KPA does, on the boards
// their default ones do not show: a chip that answers with the second
// identifier, and MTR3ISPM08290KPD's boards of firmware revision below 2,
// which crop the full frame at 1, 12 instead of 8, 10.
#include <gtest/gtest.h>

#include "support/sony_bulk_camera.h"
#include "vantrel_sim.h"

namespace vantrel::test {
namespace mtr3ispm08290kpd_board_test {

using sony::Row;

constexpr uint16_t kKpc = 0x11FA, kKpd = 0x12CB;

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value)}; }

TEST(Mtr3ispm08290kpdBoard, EitherChipIdOpens) {
  const struct {
    uint16_t product, chip;
    HRESULT open;
  } cases[] = {
      {kKpc, 0x334B, S_OK}, {kKpc, 0x334C, S_OK}, {kKpc, 0x334A, static_cast<HRESULT>(0x8007001F)},
      {kKpd, 0x334B, S_OK}, {kKpd, 0x334C, S_OK}, {kKpd, 0x334D, static_cast<HRESULT>(0x8007001F)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << c.product << " chip " << c.chip);
    static uint16_t chip;
    chip = c.chip;
    CmosCamera cam(c.product, [](VsimConfig& config) { config.chipId = chip; });
    ASSERT_NE(nullptr, cam.handle);
    EXPECT_EQ(c.open, cam.Impl()->EnsureOpen());
  }
}

// The full frame's window {0, 0, 1920, 1080} (the sensor's column 1920):
// the sensor's rows, then the crop w / 4, h and the revision's offsets.
TEST(Mtr3ispm08290kpdBoard, FullFrameCropByFirmwareRevision) {
  const struct { uint16_t revision, left, top; } cases[] = {{0x0001, 1, 12}, {0x0002, 8, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.revision);
    static uint16_t revision;
    revision = c.revision;
    CmosCamera cam(kKpd, [](VsimConfig& config) { config.revision = revision; });
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    cam.Clear();
    const RECT r{0, 0, 1920, 1080};
    EXPECT_EQ(S_OK, cam.Dev().WriteRoi(&r));
    size_t at = 0;
    ExpectRows(SonyWrites(cam),
               {S(0x303C, 0x80), S(0x303D, 0x07), S(0x303E, 0xB0), S(0x303F, 0x07), S(0x3044, 0), S(0x3045, 0),
                S(0x3046, 0x68), S(0x3047, 0x04), B(0xA200, 480), B(0xA400, 1080), B(0xA600, c.left), B(0xA800, c.top)},
               &at);
  }
}

}  // namespace mtr3ispm08290kpd_board_test
}  // namespace vantrel::test
