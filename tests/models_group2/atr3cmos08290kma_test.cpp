// ATR3CMOS08290KMA on a simulated board: the edge cases its documentation
// names (exposure, gain, line time, binned window, the frame memory with a
// GPS unit, the tail light) against the writes and values it gives.
#include "support/group2_camera.h"

namespace vantrel::test {
namespace atr3cmos08290kma_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kUsb3Row = 0x157C, kUsb2Row = 0x157D;

sony::Rows Exposure(uint32_t shutter, uint32_t frame) {
  // clang-format off
  return {{'B', 0x0500, static_cast<uint16_t>(frame >> 16)}, {'B', 0x0600, static_cast<uint16_t>(frame)},
          {'S', 0x3001, 1}, {'S', 0x3050, static_cast<uint16_t>(shutter & 0xFF)},
          {'S', 0x3051, static_cast<uint16_t>((shutter >> 8) & 0xFF)}, {'S', 0x3052, 0}, {'S', 0x3001, 0},
          {'K', 0, 0}};
  // clang-format on
}
sony::Rows Gain(uint16_t code) {
  // clang-format off
  return {{'S', 0x3001, 1}, {'S', 0x306C, static_cast<uint16_t>(code & 0xFF)},
          {'S', 0x306D, static_cast<uint16_t>((code >> 8) & 7)}, {'S', 0x3001, 0}, {'K', 0, 0}};
  // clang-format on
}

TEST(Atr3cmos08290kma, ExposureGainAndHdrFactor) {
  CmosCamera cam(kUsb3Row);
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  cam.Dev().fpgaVersion = 0x428;  // the sensor at 50 MHz
  Started(cam);
  // Speed 2 at 8 bits on the fast link: line time 510; window 2160 rows, so
  // the frame is 2280 lines outside HDR (the camera starts in HCG).
  // clang-format off
  ExpectWrites(cam, {
      {"30 ms", [](Cam& c) { return c.SetExpoTime(30000); }, Exposure(6, 2947)},
      {"10 ms", [](Cam& c) { return c.SetExpoTime(10000); }, Exposure(1300, 2280)},
      {"gain 15000 HCG", [](Cam& c) { return c.SetExpoGain(15000); }, Gain(159)},
      {"HDR K 100, B 5", [](Cam& c) { return c.SetHdrKb(100, 5); }, {{'B', 0x1F0C, 128}, {'B', 0x1F0D, 5}}},
      {"tail light 2", [](Cam& c) { return c.SetTailLight(2) == E_NOTIMPL ? S_OK : E_FAIL; }, {}},
      {"tail light 1", [](Cam& c) { return c.SetTailLight(1); }, {{'B', 0x2000, 1}}},
  });
  // clang-format on
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_CG, 0));
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().SetExpoGain(15000));
  ExpectRows(SonyWrites(cam), Gain(145));
}

TEST(Atr3cmos08290kma, LineTimeQueryAndCapabilitiesFollowTheFpgaVersion) {
  CmosCamera cam(kUsb3Row);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  CUsb& dev = cam.Dev();
  const struct {
    uint16_t version;
    uint32_t lineNs;
    uint32_t tailLight;
  } cases[] = {{0x41F, 19871, 0}, {0x420, 19871, 0x10}, {0x428, 20000, 0x10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    dev.fpgaVersion = c.version;
    EXPECT_EQ(c.lineNs, dev.DeviceQuery());  // line time 1000 from construction
    EXPECT_EQ(c.tailLight | 0x4001u, dev.GetCaps() & 0x4011u);
  }
}

TEST(Atr3cmos08290kma, SlowLinkLineTimeAtSixteenBits) {
  CmosCamera cam(kUsb2Row);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW16));
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().SetSpeed(0));
  const std::vector<StampedRow> rows = SonyWrites(cam);
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ((sony::Row{'B', 0x0700, 16200}), rows[rows.size() - 2].row);
}

TEST(Atr3cmos08290kma, BinnedWindowCountsUnbinnedPixels) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 1);
  const RECT all{0, 0, 0, 0};
  cam.Dev().WriteRoi(&all);
  const std::vector<StampedRow> rows = SonyWrites(cam);
  // clang-format off
  const sony::Rows window = {{'S', 0x303C, 0},    {'S', 0x303D, 0},    {'S', 0x303E, 0x30}, {'S', 0x303F, 0x0F},
                             {'S', 0x3044, 0},    {'S', 0x3045, 0},    {'S', 0x3046, 0xA0}, {'S', 0x3047, 0x08},
                             {'B', 0x0800, 480},  {'B', 0x0900, 1080}, {'B', 0x0A00, 2},    {'B', 0x0B00, 0x10},
                             {'K', 0, 0}};
  // clang-format on
  size_t at = 0;
  while (at < rows.size() && !(rows[at].row == window[0])) ++at;
  ExpectRows(rows, window, &at);
}

TEST(Atr3cmos08290kma, FrameMemoryWithAGpsUnit) {
  CmosCamera cam(kUsb3Row);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ASSERT_EQ(S_OK, cam.Dev().bWriteReg(0x6F00, 1));  // a GPS unit answers
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW16));
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  // 3840 x 2160 at 16 bits: B = 16,592,896, N = 29, M = 481,193,984 and
  // Q = 1,036,808 packet words with the long trailer.
  // clang-format off
  const sony::Rows ddr = {{'B', 0xB600, 29},     {'B', 0xB800, 0x3000},  {'B', 0xBA00, 0xFD},
                          {'B', 0xBC00, 0x7000}, {'B', 0xBE00, 0x1CAE},  {'B', 0x5A00, 0x0800},
                          {'B', 0x5C00, 16200},  {'B', 0x5E00, 0},       {'K', 0, 0}};
  // clang-format on
  const std::vector<StampedRow> rows = SonyWrites(cam);
  size_t at = 0;
  while (at < rows.size() && !(rows[at].row == ddr[0])) ++at;
  ExpectRows(rows, ddr, &at);
}

}  // namespace atr3cmos08290kma_test
}  // namespace vantrel::test
