// MTR3CMOS08290KPB on a simulated board: its writes against its
// documentation's: the bring-up, the exposure with the board's timing from
// the frame's end at 24 MHz, the sequencer's 20-bit frame, line times and
// the shortest frame by readout, gain codes by conversion gain, the black
// level at either depth, windows counted from the right, burst pulses and
// the open's OEM identifier reads.
#include <algorithm>

#include "models/group03/catalogue_rows.h"
#include "models_group3/sensor_3840_24_rows.h"

namespace vantrel::test {
namespace mtr3cmos08290kpb_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kUsb3Row = 0x15C0, kUsb2Row = 0x15C1;
const sony::Row kBulk = kBulkEnd;

TEST(Mtr3cmos08290kpb, StartUpTranscript) {
  // clang-format off
  const sony::Rows expected = Join({
      {{'B', 0x0400, 0}, {'B', 0x0100, 0}, {'B', 0x0200, 0}, kBulk},
      {{'S', 0x3000, 1}, {'S', 0x3014, 0x04}, {'S', 0x3015, 0x03}, kBulk},
      // Full-resolution readout.
      FullReadout3840(),
      {kBulk, {'B', 0x0400, 0}},
      FullWindow3840(21),
      // Frame memory: 8,298,496 bytes in 60 slots; 518,404 packet words.
      {{'B', 0xB600, 60}, {'B', 0xB800, 0xA000}, {'B', 0xBA00, 0x7E}, {'B', 0xBC00, 0x8000}, {'B', 0xBE00, 0x1DAD},
       {'B', 0x5A00, 0x400}, {'B', 0x5C00, 0x1FA4}, {'B', 0x5E00, 0}, kBulk},
      // The long program as far as it is known.
      {{'S', 0x3460, 0x21}, {'S', 0x3478, 0xA1}, {'S', 0x347C, 0x01}, {'S', 0x5222, 0x91}, {'S', 0x5224, 0x87},
       {'S', 0x5226, 0x82}, kBulk},
      {{'S', 0x3020, 0x01}, {'S', 0x30DC, 0x00}, {'S', 0x30DD, 0x00}, {'S', 0x3000, 0x00}, kBulk},
      {{'P', 0, 20}, {'S', 0x3002, 0x01}, {'B', 0x0100, 0xFFFF}, {'B', 0xEE00, 1}, {'B', 0x0100, 0xFFFF},
       {'B', 0x1F0B, 300}},
      {{'B', 0xF200, 1}, {'B', 0xFA00, 1}, {'B', 0xF400, 4}, {'B', 0xF600, 2}},
  });
  // clang-format on
  CmosCamera cam(kUsb3Row);
  ExpectStartUp(cam, expected, 0, false);
  EXPECT_TRUE(Group03SimulatorOnly("mtr3cmos08290kpb"));
}

// The open reads the chip, then the OEM identifier's two words, then the
// FPGA version word.
TEST(Mtr3cmos08290kpb, OpenReadsTheOemIdentifier) {
  CmosCamera cam(kUsb3Row);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  // The registers read, each once however many transfers it took.
  std::vector<uint16_t> reads = cam.Reads(0x0A, 2);
  reads.erase(std::unique(reads.begin(), reads.end()), reads.end());
  ASSERT_GE(reads.size(), 4u);
  reads.erase(reads.begin(), reads.end() - 3);
  EXPECT_EQ((std::vector<uint16_t>{0xF700, 0xF500, 0xFE00}), reads);
  EXPECT_EQ(0xFF00, cam.Reads(0x0A, 2).front());
}

// 10,000 us at line 240 and 44.4 frames a second: 1000 lines in a frame of
// 2252 (shutter 1252); 240,000 ticks of exposure, the shutter's 300,480
// clocks, and the frame's end (2252 + 4650) x 240 - 300,480 - 240,000.
TEST(Mtr3cmos08290kpb, ExposureTiming) {
  CmosCamera cam(kUsb3Row);
  Streaming(cam, 0);
  EXPECT_EQ(444u, cam.Dev().GetMaxFrameRate());  // 240,000,000 / (2250 x 240)
  EXPECT_EQ(1u, cam.Dev().GetMinFrameRate());
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PRECISE_FRAMERATE, 444));
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().SetExpoTime(10000));
  // clang-format off
  ExpectRows(SonyWrites(cam), {{'S', 0x3001, 1}, {'S', 0x3050, 0xE4}, {'S', 0x3051, 0x04}, {'S', 0x3052, 0},
                               {'S', 0x3001, 0}, {'B', 0x0500, 0}, {'B', 0x0600, 2252}, {'B', 0xEC06, 3},
                               {'B', 0xEC10, 0xA980}, {'B', 0xEC30, 4}, {'B', 0xEC31, 0x95C0}, {'B', 0xEC24, 0},
                               {'B', 0xEC0C, 0x11}, {'B', 0xEC25, 0x0760}, kBulk});
  // clang-format on
  // 15 s: 1,500,000 lines; the exposure's frame follows them (+ 6), the
  // sequencer's stops at 20 bits with its shutter of 8.
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().SetExpoTime(15000000));
  size_t at = 0;
  // clang-format off
  ExpectRows(SonyWrites(cam), {{'S', 0x3001, 1}, {'S', 0x3050, 6}, {'S', 0x3051, 0}, {'S', 0x3052, 0},
                               {'S', 0x3001, 0}, {'B', 0x0500, 0x16}, {'B', 0x0600, 0xE366}}, &at);
  // clang-format on
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().SetSequencerExpoTime(1, 15000000));
  // clang-format off
  ExpectRows(SonyWrites(cam), {{'B', 0xEC52, 1}, {'B', 0xEC44, 0x1575}, {'B', 0xEC46, 0x2A00}, {'B', 0xEC48, 8},
                               {'B', 0xEC49, 0x0F}, {'B', 0xEC4A, 0xFFFF}, {'B', 0xEC40, 0}, {'B', 0xEC41, 1920}});
  // clang-format on
}

// Line times from the bandwidth by row, readout and depth, and the
// shortest frame: the window + 90 lines, binned 2250 always.
TEST(Mtr3cmos08290kpb, LineTimesAndShortestFrame) {
  // clang-format off
  ExpectLineRates(
      {
      {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 100, 240, 444},  {kUsb3Row, 0, NX_PIXELFORMAT_RAW12, 100, 480, 222},
      {kUsb3Row, 1, NX_PIXELFORMAT_RAW8, 100, 180, 592},  {kUsb3Row, 1, NX_PIXELFORMAT_RAW12, 50, 358, 297},
      {kUsb2Row, 0, NX_PIXELFORMAT_RAW8, 100, 2700, 39},  {kUsb2Row, 1, NX_PIXELFORMAT_RAW12, 100, 2684, 39},
      },
      LastLineTime);
  // clang-format on
}

// 0.3 dB steps in 0x306C/0x306D: out of low conversion gain 1.67 times the
// gain, for the sequencer too.
TEST(Mtr3cmos08290kpb, GainCodesByConversionGain) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  ExpectGainCodes(
      cam, {{1, 100, 14}, {0, 100, 0}, {1, 5000, 128}, {0, 5000, 113}},
      [](uint16_t code) {
        // clang-format off
                    return sony::Rows{{'S', 0x3001, 1}, {'S', 0x306C, static_cast<uint16_t>(code & 0xFF)},
                                      {'S', 0x306D, static_cast<uint16_t>(code >> 8)}, {'S', 0x3001, 0}, kBulk};
        // clang-format on
      },
      0);
  // The switch itself, then the gain again.
  cam.Clear();
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_CG, 1));
  ExpectFromFirst(SonyWrites(cam), {{'S', 0x3030, 1}, {'S', 0x3001, 1}, {'S', 0x306C, 14}}, false);
}

// A kept black level of 16 (12-bit scale) reaches the sensor as 4 at
// either depth.
TEST(Mtr3cmos08290kpb, BlackLevelAtEitherDepth) {
  for (int32_t format : {NX_PIXELFORMAT_RAW8, NX_PIXELFORMAT_RAW12}) {
    SCOPED_TRACE(format);
    CmosCamera cam(kUsb3Row);
    Started(cam, 0);
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, format));
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Impl()->pl->SetBlackLevel(16));
    ExpectRows(SonyWrites(cam), {{'S', 0x30DC, 4}, {'S', 0x30DD, 0}});
  }
}

// At full resolution the sensor's column counts from the right edge: {100,
// 0, 500, 400} starts at 3840 - 500 = 3340; binned, the board alone crops.
TEST(Mtr3cmos08290kpb, WindowsFromTheRight) {
  // clang-format off
  ExpectWindowWrites(kUsb3Row, 0, RECT{100, 0, 500, 400},
                     {{'S', 0x303C, 0x0C}, {'S', 0x303D, 0x0D}, {'S', 0x303E, 0xC0}, {'S', 0x303F, 0x01},
                      {'S', 0x3044, 0}, {'S', 0x3045, 0}, {'S', 0x3046, 0xC0}, {'S', 0x3047, 0x01},
                      {'B', 0x0800, 100}, {'B', 0x0900, 400}, {'B', 0x0A00, 8}, {'B', 0x0B00, 21}, kBulk});
  // clang-format on
  ExpectWindowWrites(kUsb3Row, 1, RECT{64, 8, 576, 264},
                     {{'B', 0x0800, 128}, {'B', 0x0900, 256}, {'B', 0x0A00, 17}, {'B', 0x0B00, 19}, kBulk});
  // At full resolution a rectangle lower than 372 lines grows to 372;
  // binned it is only aligned.
  ExpectNormalized(kUsb3Row, 0, RECT{0, 0, 400, 100}, RECT{0, 0, 400, 372});
  ExpectNormalized(kUsb3Row, 0, RECT{0, 2000, 400, 2160}, RECT{0, 1788, 400, 2160});
  ExpectNormalized(kUsb3Row, 1, RECT{3, 5, 40, 10}, RECT{0, 4, 48, 12});
}

// A burst released by a software pulse as one pair list when the software
// source is chosen or software triggers are mixed in; the count alone
// otherwise.
TEST(Mtr3cmos08290kpb, BurstPulses) {
  const struct {
    const char* name;
    int32_t mode, source;
    bool pulse;
  } cases[] = {{"software", 1, -1, true}, {"input", 2, 0, false}, {"mixed", 3, 0, true}};
  constexpr uint32_t kTriggerSourceCode = 14;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(kUsb3Row);
    Started(cam, 0);
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_TRIGGER, c.mode));
    int32_t out = 0;
    if (c.source >= 0) {
      ASSERT_EQ(S_OK, Nerilux_IoControl(cam.handle, 0, kTriggerSourceCode, c.source, &out));
    }
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().Trigger(4));
    ExpectRows(SonyWrites(cam), {{'B', 0xEC03, 4}});
    std::vector<uint16_t> pulses;
    for (const VsimRecord& r : cam.Records())
      if (r.kind == VSIM_RECORD_REGISTER && r.request == 0xDA && r.index == 0xEC0A) pulses.push_back(r.value);
    const std::vector<uint16_t> expected = c.pulse ? std::vector<uint16_t>{0, 1, 0} : std::vector<uint16_t>{};
    EXPECT_EQ(expected, pulses);
  }
}

// The start step in video mode: the board free-running, exposure and gain
// again, the frame memory flushed, the stream on; the stop puts the sensor
// in standby.
TEST(Mtr3cmos08290kpb, StartStepAndStop) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Dev().StartStep());
  const std::vector<StampedRow> rows = SonyWrites(cam);
  ExpectFromFirst(rows, {{'B', 0x0100, 0xFFFF}, {'B', 0xEC00, 0}, {'S', 0x3001, 1}}, false);
  ExpectEndsWith(rows, {{'B', 0xB200, 0}, {'B', 0xEE00, 1}});
  ExpectStop(cam, {{'S', 0x3000, 1}});
}

}  // namespace mtr3cmos08290kpb_test
}  // namespace vantrel::test
