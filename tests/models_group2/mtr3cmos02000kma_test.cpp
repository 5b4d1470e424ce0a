// MTR3CMOS02000KMA on a simulated board: its writes against its
// documentation's: the bring-up, the exposure with the board's timing and
// the strobe delays it derives, gain codes, line times from the bandwidth,
// and the window mirrored on the sensor's horizontal axis.
#include "support/group2_camera.h"

namespace vantrel::test {
namespace mtr3cmos02000kma_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kUsb3Row = 0x10C6, kUsb2Row = 0x10D3;

// Sensor register (page << 8 | a) = d as the board takes it.
constexpr sony::Row Sen(uint16_t reg, uint8_t d) {
  return {'B', static_cast<uint16_t>(0x1000 | reg >> 8), static_cast<uint16_t>((reg & 0xFF) << 8 | d)};
}
const sony::Row kHold = Sen(0x0234, 1), kRelease = Sen(0x0234, 0);

// The board's writes, single and from bulk lists alike, in order.
std::vector<StampedRow> Writes(const CmosCamera& cam) {
  std::vector<StampedRow> out;
  for (const VsimRecord& r : cam.Records())
    if (r.kind == VSIM_RECORD_REGISTER && (r.request == 0x0B || r.request == 0x22))
      out.push_back({{'B', r.index, r.value}, r.timeUs});
  return out;
}

TEST(Mtr3cmos02000kma, StartUpTranscript) {
  // clang-format off
  const sony::Rows expected = {
      // The start program as far as it is known.
      Sen(0x0205, 0x55), Sen(0x0210, 0x81), Sen(0x0211, 0x0E), Sen(0x0212, 0x20), Sen(0x0213, 0x07),
      Sen(0x0214, 0x49), Sen(0x0215, 0x3B), Sen(0x023C, 0x09), Sen(0x1846, 0x6F), Sen(0x1864, 0x5F),
      Sen(0x1928, 0x01),
      Sen(0x0420, 0x50), Sen(0x0421, 0x16), Sen(0x0424, 0x50), Sen(0x0425, 0x16),
      {'B', 0x0200, 0}, Sen(0x02DC, 0x00), Sen(0x0702, 0x08), Sen(0x063C, 0xC0), Sen(0x0404, 0x02),
      Sen(0x0644, 0x02), Sen(0x0645, 0x03), Sen(0x0426, 0x93), Sen(0x07C0, 0x10), Sen(0x07C1, 0x00),
      Sen(0x0710, 0x01), {'B', 0xEC32, 1},
      kHold, Sen(0x023C, 0x09), Sen(0x02E2, 0x06), Sen(0x02E3, 0x04), kRelease,
      // The full window: 1632 x 1248 on the sensor, 404 x 4 by 1240 on the board.
      Sen(0x0304, 0x03), Sen(0x0320, 0), Sen(0x0321, 0), Sen(0x0322, 0), Sen(0x0323, 0), Sen(0x0324, 0x60),
      Sen(0x0325, 0x06), Sen(0x0326, 0xE0), Sen(0x0327, 0x04), {'B', 0x0800, 404}, {'B', 0x0900, 1240},
      {'B', 0x0A00, 1}, {'B', 0x0B00, 16},
      {'U', 0, 0}, Sen(0x0200, 0x00), {'P', 0, 25}, Sen(0x020C, 0x00)};
  // clang-format on
  CmosCamera cam(kUsb3Row);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  ExpectFromFirst(Writes(cam), expected, false);
}

// 2000 us at line 650 and 30.0 frames a second: 227 lines in a frame of
// 3796, shutter 3569; 99,750 ticks of exposure; readout 650 x 50 x 1340 /
// 74.0371 = 588,218 ticks; loop 33,333 x 50. Outside trigger mode the first
// strobe delay counts back from the exposure start, (3569 + 4) x 650 /
// 74.0371 = 31,368 us.
TEST(Mtr3cmos02000kma, ExposureTimingAndStrobes) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  // From another level: the same level again changes nothing.
  ASSERT_EQ(S_OK, Nerilux_put_Speed(cam.handle, 8));
  ASSERT_EQ(S_OK, Nerilux_put_Speed(cam.handle, 9));
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PRECISE_FRAMERATE, 300));
  cam.Clear();
  EXPECT_LE(0, cam.Dev().SetExpoTime(2000));
  // clang-format off
  ExpectRows(Writes(cam),
             {kHold, Sen(0x0440, 0xF1), Sen(0x0441, 0x0D), Sen(0x0442, 0x00), Sen(0x02D4, 0xD4), Sen(0x02D5, 0x0E),
              Sen(0x02D6, 0x00), kRelease, {'B', 0xEC05, 1}, {'B', 0xEC06, 0x85A6}, {'B', 0xEC26, 250},
              {'B', 0xEC0C, 8}, {'B', 0xEC25, 0xF9BA}, {'B', 0xEC35, 0x19}, {'B', 0xEC36, 0x6E5A},
              {'B', 0xEC30, 0}, {'B', 0xEC31, 3569}, {'B', 0xEC1C, 0x17}, {'B', 0xEC1D, 0xEE90},
              {'B', 0xEC20, 0}, {'B', 0xEC21, 0}});
  // clang-format on
  // Longer than the frame: the frame follows the exposure, shutter 12.
  cam.Clear();
  EXPECT_LE(0, cam.Dev().SetExpoTime(1000000));
  size_t at = 0;
  // (1,000,000 - 5) x 74.0371 / 650 + 0.5 = 113,903 lines; frame 113,915.
  // clang-format off
  ExpectRows(Writes(cam), {kHold, Sen(0x0440, 12), Sen(0x0441, 0), Sen(0x0442, 0), Sen(0x02D4, 0xFB),
                               Sen(0x02D5, 0xBC), Sen(0x02D6, 0x01)}, &at);
  // clang-format on
}

TEST(Mtr3cmos02000kma, GainCodes) {
  const struct { uint16_t gain, code; } cases[] = {{100, 0}, {1000, 200}, {5000, 339}};
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gain);
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetExpoGain(c.gain));
    ExpectRows(Writes(cam), {kHold, Sen(0x0714, c.code & 0xFF), Sen(0x0715, (c.code >> 8) & 1), kRelease});
  }
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().SetSequencerGain(1, 1000));
  ExpectRows(Writes(cam), {{'B', 0xEC52, 1}, {'B', 0xEC43, 201}});
}

TEST(Mtr3cmos02000kma, LineTimeFromTheBandwidth) {
  const struct {
    uint16_t product;
    int32_t format;
    uint32_t percent;
    uint16_t line;
  } cases[] = {
      {kUsb3Row, NX_PIXELFORMAT_RAW8, 100, 650},
      {kUsb3Row, NX_PIXELFORMAT_RAW8, 30, 2166},
      {kUsb3Row, NX_PIXELFORMAT_RAW8, 40, 1626},  // 1625 made even
      {kUsb2Row, NX_PIXELFORMAT_RAW8, 100, 3200},
      {kUsb2Row, NX_PIXELFORMAT_RAW12, 1, 0xFFFE},  // 640,000 kept in 16 bits
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    CmosCamera cam(c.product);
    Started(cam, 0);
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, c.format));
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetBandwidth(c.percent, false));
    ExpectFromFirst(Writes(cam), {kHold, Sen(0x02D8, c.line & 0xFF), Sen(0x02D9, c.line >> 8), kRelease});
  }
}

// {100, 0, 1200, 600}: 1100 x 600 at x = 1616 - 1200 = 416 on the sensor.
TEST(Mtr3cmos02000kma, WindowMirroredOnTheSensor) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  cam.Clear();
  const RECT r{100, 0, 1200, 600};
  cam.Dev().WriteRoi(&r);
  // clang-format off
  ExpectFromFirst(Writes(cam),
                  {Sen(0x0304, 0x03), Sen(0x0320, 0xA0), Sen(0x0321, 0x01), Sen(0x0322, 0), Sen(0x0323, 0),
                   Sen(0x0324, 0x5C), Sen(0x0325, 0x04), Sen(0x0326, 0x60), Sen(0x0327, 0x02), {'B', 0x0800, 275},
                   {'B', 0x0900, 600}, {'B', 0x0A00, 1}, {'B', 0x0B00, 16}},
                  false);
  // clang-format on
  RECT narrow{0, 0, 100, 20};
  ASSERT_EQ(S_OK, cam.Dev().NormalizeRoi(&narrow));
  EXPECT_EQ(256, narrow.right);
  EXPECT_EQ(32, narrow.bottom);
  EXPECT_EQ(0x30000043u, cam.Dev().GetCaps() & 0x30000043u);
}

}  // namespace mtr3cmos02000kma_test
}  // namespace vantrel::test
