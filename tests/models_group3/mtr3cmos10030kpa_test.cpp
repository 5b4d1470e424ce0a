// MTR3CMOS10030KPA on a simulated board: its writes against its register
// documentation: the bring-up of the dual-gain frame and of the board's
// RGB888, the frame length and rate halved for double frames, line lengths,
// the second gain, the window mirrored only at the single full readout, the
// trigger-mode switch writing the board's gate, the tone curve reaching the
// board and sharpening.
#include "models/group03/catalogue_rows.h"
#include "models_group3/board_2448_rows.h"
#include "models_group3/offered_formats.h"

namespace vantrel::test {
namespace mtr3cmos10030kpa_test {

using namespace board2448;
// Its own of the names bridge_rows.h shares too, in a unit with its users.
using board2448::kBulk;
using board2448::Sen;

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

// Hardware variant 1 and 2 (RGB888), on USB 3.0 and USB 2.0.
constexpr uint16_t kRow = 0x1453, kRgbRow = 0x15DD, kUsb2Row = 0x1454, kRgbUsb2Row = 0x15DE;

// Opened at `res` in `format`, then started.
void StartedIn(CmosCamera& cam, uint32_t res, int32_t format) {
  OpenedAt(cam, res, format);
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(res));
  cam.Clear();
}

sony::Rows BringUp(uint16_t depth, const sony::Rows& modeAndWindow, const sony::Rows& outputs) {
  // clang-format off
  return Join({{B(0x1002, 0x0001), Sen(0x0201, 0xC0), Sen(0x0F02, 0x6E), Sen(0x0F04, 0xE3), Sen(0x1004, 0x9D),
                Sen(0x0FE7, 0x01), Sen(0x03EA, 0x00), kBulk, Sen(0x0289, 0x16), Sen(0x028A, 0x00), Sen(0x028B, 0x16),
                Sen(0x028C, 0x00), kBulk, B(0x0200, depth), Sen(0x0205, 0x10), Sen(0x020B, 0x00), Sen(0x020D, 0x00),
                Sen(0x020C, 0x01), Sen(0x0216, 0x01), Sen(0x020E, 0x01), Sen(0x0219, 0x00), Sen(0x021B, 0x00),
                Sen(0x021C, 0x10), Sen(0x029E, 0x0A), Sen(0x02A0, 0x08), Sen(0x0454, 0x00), Sen(0x0455, 0x00),
                Sen(0x0412, 0x08), Sen(0x0236, 0xC0), Sen(0x02AF, 0x0E), B(0xEC32, 1), kBulk},
               modeAndWindow, DdrFlushRows(), outputs,
               {B(0x1002, 0x0000), Pause(25), B(0x1002, 0x0A00),
                // The HDR factor and offset, then the threshold of the catalogue.
                kSkip, B(0x1F0E, 3000), kSkip, B(0xF400, 4), B(0xF600, 2)}});
  // clang-format on
}

TEST(Mtr3cmos10030kpa, BringUpOfTheDualGainFrameAndOfRgbOutput) {
  // Two stacked readouts of the full sensor in HDR12HL: the sensor's
  // window and the board's height are those of one readout.
  // clang-format off
  const sony::Rows stacked = BringUp(
      1,
      {B(0x1002, 0x2101), B(0x1004, 0x0041), B(0x0400, 2), Sen(0x0500, 0x03), Sen(0x020D, 0x00), kBulk,
       Sen(0x0510, 0), Sen(0x0511, 0), Sen(0x0512, 0), Sen(0x0513, 0), Sen(0x0514, 0xA0), Sen(0x0515, 0x09),
       Sen(0x0516, 0x08), Sen(0x0517, 0x08), B(0x0800, 612), B(0x0900, 2048), B(0x0A00, 2), B(0x0B00, 8), kBulk},
      {B(0x1002, 0x2101), B(0x1004, 0x0041), B(0x0C00, 2), B(0x1002, 0x2101), B(0x1004, 0x0041), B(0x1F01, 0)});
  // clang-format on
  // The sensor's 2 x 2 mode in the board's RGB888.
  // clang-format off
  const sony::Rows binnedRgb = BringUp(
      0,
      {B(0x0400, 1), Sen(0x0500, 0x00), Sen(0x020D, 0x11), kBulk, B(0x0800, 306), B(0x0900, 1024), B(0x0A00, 1),
       B(0x0B00, 8), kBulk},
      {B(0x1002, 0x2100), B(0x1004, 0x0001), B(0x0C00, 0), B(0x1F01, 1)});
  // clang-format on
  {
    CmosCamera cam(kRow);
    OpenedAt(cam, 0, NX_PIXELFORMAT_HDR12HL);
    ExpectStartUp(cam, stacked, 0, false);
    ExpectStop(cam, {B(0x1002, 0x0001)});
  }
  CmosCamera cam(kRgbRow);
  OpenedAt(cam, 2, NX_PIXELFORMAT_RGB888);
  ExpectStartUp(cam, binnedRgb, 2, false);
  EXPECT_TRUE(Group03SimulatorOnly("mtr3cmos10030kpa"));
}

// The dual-gain format comes from the board's list; RGB888 only from the
// second hardware variant.
TEST(Mtr3cmos10030kpa, PixelFormatsOfBothVariants) {
  EXPECT_TRUE(OffersFormat(kRow, NX_PIXELFORMAT_HDR12HL));
  EXPECT_FALSE(OffersFormat(kRow, NX_PIXELFORMAT_RGB888));
  EXPECT_TRUE(OffersFormat(kRgbRow, NX_PIXELFORMAT_HDR12HL));
  EXPECT_TRUE(OffersFormat(kRgbRow, NX_PIXELFORMAT_RGB888));
}

// Double frames (HDR12HL, or the stacked resolution 0) count their frame
// length and rate over twice the lines: at 10.0 frames a second the full
// readout in RAW8 (line 498) takes 742,500,000 / (498 x 100) = 14,909 lines,
// the stacked one half that, 7454; HDR12HL at the full readout (line 996)
// 742,500,000 / (2 x 100 x 996) = 3727. The fastest rates likewise:
// 742,500,000 / (2124 x 498), halved, and halved again at line 996.
TEST(Mtr3cmos10030kpa, DoubleFramesHalveFrameLengthAndRate) {
  const struct {
    uint32_t res;
    int32_t format;
    uint32_t vmax, maxRate;
  } cases[] = {{1, NX_PIXELFORMAT_RAW8, 14909, 701},
               {0, NX_PIXELFORMAT_RAW8, 7454, 350},
               {1, NX_PIXELFORMAT_HDR12HL, 3727, 175}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "res " << c.res << " format " << c.format);
    CmosCamera cam(kRow);
    StartedIn(cam, c.res, c.format);
    // As the stream's start: the line length of the format.
    ASSERT_EQ(S_OK, cam.Dev().SetBandwidth(100, false));
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PRECISE_FRAMERATE, 100));
    cam.Clear();
    EXPECT_LE(0, cam.Dev().SetExpoTime(2000));
    ExpectFromFirst(SonyWrites(cam),
                    {Sen(0x0210, c.vmax & 0xFF), Sen(0x0211, (c.vmax >> 8) & 0xFF), Sen(0x0212, c.vmax >> 16)}, false);
    EXPECT_EQ(c.maxRate, cam.Dev().GetMaxFrameRate());
  }
}

// 498 or 396 (binned) in 8-bit formats, 996 or 496 otherwise; on USB 2.0
// ten times that and twice more but in RAW8; RGB888 three times in all.
TEST(Mtr3cmos10030kpa, LineLengthFromBandwidthResolutionAndFormat) {
  const struct {
    uint16_t product;
    uint32_t res;
    int32_t format;
    uint16_t line;
  } cases[] = {
      {kRow, 1, NX_PIXELFORMAT_RAW8, 498},       {kRow, 0, NX_PIXELFORMAT_HDR12HL, 996},
      {kRow, 2, NX_PIXELFORMAT_RAW8, 396},       {kRow, 2, NX_PIXELFORMAT_HDR12HL, 496},
      {kUsb2Row, 1, NX_PIXELFORMAT_RAW8, 4980},  {kUsb2Row, 1, NX_PIXELFORMAT_HDR12HL, 19920},
      {kRgbRow, 1, NX_PIXELFORMAT_RGB888, 1494}, {kRgbUsb2Row, 1, NX_PIXELFORMAT_RGB888, 29880},
      {kRgbRow, 2, NX_PIXELFORMAT_RGB888, 1188},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.product << std::dec << " res " << c.res << " format " << c.format);
    CmosCamera cam(c.product);
    StartedIn(cam, c.res, c.format);
    EXPECT_EQ(S_OK, cam.Dev().SetBandwidth(100, false));
    ExpectRows(SonyWrites(cam), LineRows(c.line));
  }
}

TEST(Mtr3cmos10030kpa, PixelFormatSwitchToDualGain) {
  CmosCamera cam(kRow);
  StartedIn(cam, 1, NX_PIXELFORMAT_RAW8);
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_HDR12HL));
  cam.Clear();
  cam.Dev().SetPixelFormat(NX_PIXELFORMAT_RAW8);
  // clang-format off
  ExpectFromFirst(SonyWrites(cam),
                  Join({{B(0xB200, 1), Pause(20), {'R', 0, 0}, Pause(1), B(0x1002, 0x0001), B(0x0200, 1),
                         B(0x1F01, 0), B(0x1002, 0x2101), B(0x1004, 0x0041), B(0x0C00, 2)},
                        LineRows(996),
                        {kSkip, B(0x1002, 0x0000), B(0x1002, 0x0A00), B(0xB200, 0)}}));
  // clang-format on
}

// The second gain is the gain times the black-level setting (4 from the
// catalogue), at most 25.1 times: 200 log10(4) = 120; 1000 % x 4 passes
// 2510 and takes 279; then 1000 % x 2 = 260. The main gain follows it.
TEST(Mtr3cmos10030kpa, SecondGainFromTheBlackLevelSetting) {
  const auto second = [](uint16_t code) {
    return sony::Rows{kHold, Sen(0x0408, code & 0xFF), Sen(0x0409, (code >> 8) & 1), kRelease, kBulk};
  };
  const auto main = [](uint16_t code) {
    return sony::Rows{kHold, Sen(0x0404, code & 0xFF), Sen(0x0405, (code >> 8) & 1), kRelease, kBulk};
  };
  CmosCamera cam(kRow);
  StartedIn(cam, 1, NX_PIXELFORMAT_RAW8);
  ExpectWrites(cam, {{"gain 100", [](Cam& d) { return d.SetExpoGain(100); }, Join({second(120), main(0)})},
                     {"gain 1000", [](Cam& d) { return d.SetExpoGain(1000); }, Join({second(279), main(200)})},
                     {"multiplier 2", [](Cam& d) { return d.SetBlackLevel(2); }, second(260)}});
}

// The single full readout counts rows from the bottom (y = 2048 - bottom);
// the stacked one and the binned one from the top.
TEST(Mtr3cmos10030kpa, WindowMirroredOnlyAtTheSingleFullReadout) {
  const struct {
    uint32_t res;
    RECT rect;
    sony::Rows rows;
    uint16_t line;
  } cases[] = {
      // 1600 x 2000 at (16, 100): one readout of 1000 rows.
      {0,
       {16, 100, 1616, 2100},
       {Sen(0x0510, 16), Sen(0x0511, 0), Sen(0x0512, 100), Sen(0x0513, 0), Sen(0x0514, 0x50), Sen(0x0515, 0x06),
        Sen(0x0516, 0xF0), Sen(0x0517, 0x03), B(0x0800, 400), B(0x0900, 1000), B(0x0A00, 2), B(0x0B00, 8), kBulk},
       498},
      // Bottom 1000: y = 1048.
      {1,
       {16, 0, 1616, 1000},
       {Sen(0x0510, 16), Sen(0x0511, 0), Sen(0x0512, 0x18), Sen(0x0513, 0x04), Sen(0x0514, 0x50), Sen(0x0515, 0x06),
        Sen(0x0516, 0xF0), Sen(0x0517, 0x03), B(0x0800, 400), B(0x0900, 1000), B(0x0A00, 2), B(0x0B00, 8), kBulk},
       498},
      {2, {32, 64, 544, 512}, {B(0x0800, 128), B(0x0900, 448), B(0x0A00, 9), B(0x0B00, 72), kBulk}, 396},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "res " << c.res);
    CmosCamera cam(kRow);
    StartedIn(cam, c.res, NX_PIXELFORMAT_RAW8);
    cam.Dev().WriteRoi(&c.rect);
    ExpectFromFirst(SonyWrites(cam), Join({c.rows, DdrFlushRows(), LineRows(c.line)}), false);
  }
}

// The sensor's trigger switch leaves the gate (I/O 0xEC00) to the
// trigger-mode switch: opened after the sensor went into trigger mode and
// the memory was flushed, closed after it left.
TEST(Mtr3cmos10030kpa, TriggerModeSwitchWritesTheGate) {
  const auto sensor = [](uint8_t m) {
    return sony::Rows{Sen(0x020A, 1), Sen(0x0200, 1), Sen(0x020B, m), Sen(0x02AE, m),
                      Sen(0x0200, 0), Sen(0x020A, 0), kBulk,          Pause(10)};
  };
  CmosCamera cam(kRow);
  StartedIn(cam, 1, NX_PIXELFORMAT_RAW8);
  // clang-format off
  ExpectTriggerModeWrites(
      cam, 1,
      Join({{{'Z', 0, 1}, Pause(10)}, sensor(1), {B(0xEC01, 5), kSkip}, DdrFlushRows(),
            {Pause(10), B(0xEC00, 1), {'Z', 0, 0}}}));
  // clang-format on
  const sony::Rows out = sensor(0);
  // clang-format off
  ExpectTriggerModeWrites(cam, 0,
                          Join({{{'Z', 0, 1}, Pause(10)}, DdrFlushRows(),
                                {{'Z', 0, 0}, B(0xEC29, 0), B(0xEC50, 0), kSkip, Sen(0x020A, 1)},
                                sony::Rows(out.begin() + 1, out.end()), {B(0xEC00, 0)}}));
  // clang-format on
}

// Every 256th point of the 16-bit curve reaches the board in one request
// of 512 bytes; a curve of fewer points is refused before anything is sent.
TEST(Mtr3cmos10030kpa, ToneCurveReachesTheBoard) {
  CmosCamera cam(kRgbRow);
  StartedIn(cam, 1, NX_PIXELFORMAT_RGB888);
  std::vector<uint16_t> curve(65536);
  for (size_t i = 0; i < curve.size(); ++i) curve[i] = static_cast<uint16_t>(65535 - i / 3);
  EXPECT_EQ(S_OK, cam.Dev().IspSetGamma(curve.data(), 16));
  uint8_t board[512] = {};
  ASSERT_EQ(1, vsim_memory(cam.id, 5, 0, board, sizeof board, 0));
  for (uint32_t i = 0; i < 256; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(curve[i * 256], board[2 * i] | board[2 * i + 1] << 8);
  }
  const auto requests = [&cam] {
    std::vector<VsimRecord> out;
    for (const VsimRecord& r : cam.Records())
      if (r.kind == VSIM_RECORD_CONTROL && r.request == 0xD9) out.push_back(r);
    return out;
  };
  ASSERT_EQ(1u, requests().size());
  EXPECT_EQ(0x2200, requests()[0].index);
  EXPECT_EQ(512, requests()[0].length);
  cam.Clear();
  EXPECT_EQ(E_INVALIDARG, cam.Dev().IspSetGamma(curve.data(), 12));
  EXPECT_TRUE(requests().empty());
}

TEST(Mtr3cmos10030kpa, SharpeningAndCapabilities) {
  CmosCamera cam(kRow);
  StartedIn(cam, 1, NX_PIXELFORMAT_RAW8);
  ExpectWrites(cam, {{"sharpen", [](Cam& d) { return d.SetSharpen(40); }, {B(0x2A00, 40), B(0x2B00, 40)}}});
  // The board's version byte 56 adds 0x20000; the host's tone table (4)
  // only for the raw formats the board does not colour.
  EXPECT_EQ(0x30024043u, cam.Dev().GetCaps());
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_HDR12HL));
  EXPECT_EQ(0x30024047u, cam.Dev().GetCaps());
}

}  // namespace mtr3cmos10030kpa_test
}  // namespace vantrel::test
