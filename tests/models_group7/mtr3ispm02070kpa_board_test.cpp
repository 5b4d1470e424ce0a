// MTR3ISPM02070KPA on the boards its default one does not show: a chip that
// answers with its second identifier, and an FPGA version word below 0x0500
// (0x04FF), whose pixel clock is 69.518 MHz and whose lines come from the
// earlier table (the fast link's longer at high bit depth, the slow link's
// last row 500 or 1000).
#include <gtest/gtest.h>

#include "support/sony_bulk_camera.h"
#include "vantrel_sim.h"

namespace vantrel::test {
namespace mtr3ispm02070kpa_board_test {

using sony::Row;
using sony::Rows;

constexpr uint16_t kUsb3 = 0x1304, kUsb2 = 0x1305;

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
Rows Line(uint16_t line) { return {S(0x3001, 1), S(0x3028, line & 0xFF), S(0x3029, line >> 8), S(0x3001, 0)}; }

TEST(Mtr3ispm02070kpaBoard, EitherChipIdOpens) {
  const struct {
    uint16_t chip;
    HRESULT open;
  } cases[] = {{0x334B, S_OK}, {0x334C, S_OK}, {0x334A, static_cast<HRESULT>(0x8007001F)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chip);
    static uint16_t chip;
    chip = c.chip;
    CmosCamera cam(kUsb3, [](VsimConfig& config) { config.chipId = chip; });
    ASSERT_NE(nullptr, cam.handle);
    EXPECT_EQ(c.open, cam.Impl()->EnsureOpen());
  }
}

TEST(Mtr3ispm02070kpaBoard, EarlierBoardsClockAndLines) {
  const struct {
    uint16_t product;
    int32_t format;
    uint16_t lines[4];  // speed levels 0 to 3
  } cases[] = {
      {kUsb3, NX_PIXELFORMAT_RAW8, {644, 428, 322, 500}},
      {kUsb3, NX_PIXELFORMAT_RAW10, {680, 452, 340, 500}},
      {kUsb2, NX_PIXELFORMAT_RAW8, {3520, 2352, 1760, 500}},
      {kUsb2, NX_PIXELFORMAT_RAW10, {7040, 4704, 3520, 1000}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << c.product << " format " << c.format);
    CmosCamera cam(c.product, [](VsimConfig& config) { config.versionWord = 0x04FF; });
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_GE(Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, c.format), 0);
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
    for (uint16_t level = 0; level < 4; ++level) {
      SCOPED_TRACE(level);
      cam.Clear();
      EXPECT_EQ(S_OK, cam.Dev().SetSpeed(level));
      ExpectRows(SonyWrites(cam), Line(c.lines[level]));
    }
    cam.Api()->StopCamera();
  }

  // 10 ms at line 322 of 69.518 MHz: trunc(2158.9 + 0.5) = 2159 lines,
  // SHS = 2250 - 2159 = 91.
  CmosCamera cam(kUsb3, [](VsimConfig& config) { config.versionWord = 0x04FF; });
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  ASSERT_EQ(S_OK, cam.Dev().SetSpeed(2));
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().SetExpoTime(10000));
  ExpectRows(SonyWrites(cam), {S(0x3001, 1), S(0x3050, 91), S(0x3051, 0), S(0x3052, 0), S(0x3024, 0xCA),
                               S(0x3025, 0x08), S(0x3026, 0), S(0x3028, 0x42), S(0x3029, 0x01), S(0x3001, 0)});
  cam.Api()->StopCamera();
}

}  // namespace mtr3ispm02070kpa_board_test
}  // namespace vantrel::test
