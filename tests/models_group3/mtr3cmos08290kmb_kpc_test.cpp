// MTR3CMOS08290KMB and MTR3CMOS08290KPC on a simulated board: their writes
// against their documentation's: the bring-up of each (the colour one ends
// with the on-board processor), the frame memory's packet form by firmware,
// the exposure with the board's frame period from the frame's end in both
// readouts, the sequencer's longer margin, gain codes, windows counted from
// the right, and what the firmware version decides besides (capabilities,
// thermometer, bit range).
#include <algorithm>

#include "models/group03/catalogue_rows.h"
#include "models_group3/sensor_3840_24_rows.h"

namespace vantrel::test {
namespace mtr3cmos08290kmb_kpc_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kMono = 0x15AE, kMonoUsb2 = 0x15AF, kColour = 0x15B0;
const sony::Row kBulk = kBulkEnd;

// The start at full resolution, 8 bits, firmware below 1026 (packets per
// row): `running` lets the sensor run (with its 20 ms pause), `ending`
// follows the board's last write.
sony::Rows StartRows(const sony::Rows& running, const sony::Rows& ending) {
  // clang-format off
  return Join({
      {{'B', 0x0400, 0}, {'B', 0x0100, 0}, {'B', 0x0200, 0}, kBulk},
      {{'S', 0x3000, 1}, {'S', 0x3014, 0x04}, {'S', 0x3015, 0x03}, kBulk},
      FullReadout3840(),
      {kBulk, {'B', 0x0400, 0}},
      FullWindow3840(0x15),
      // 8,298,496-byte slots, 60 of them; rows of 3 packets and 48 units.
      {{'B', 0xB600, 60}, {'B', 0xB800, 0xA000}, {'B', 0xBA00, 0x7E}, {'B', 0xBC00, 0x8000}, {'B', 0xBE00, 0x1DAD},
       kBulk, {'B', 0x5A00, 0x3003}, {'B', 0x5C00, 8640}},
      // The analogue set as far as it is known.
      {{'S', 0x3460, 0x21}, {'S', 0x3478, 0xA1}, {'S', 0x347C, 0x01}, {'S', 0x3480, 0x01}, {'S', 0x3A52, 0x14},
       {'S', 0x5220, 0x9B}, {'S', 0x5222, 0x91}, {'S', 0x5224, 0x87}, {'S', 0x5226, 0x82}, kBulk},
      running,
      {{'S', 0x3002, 1}, {'B', 0x0100, 0xFFFF}, {'B', 0xEE00, 1}, {'B', 0x0100, 0xFFFF},
       {'B', 0x1F0B, 300}},
      ending,
  });
  // clang-format on
}

// The bytes of each bulk list sent, in order.
std::vector<uint16_t> BulkBytes(const CmosCamera& cam) {
  std::vector<uint16_t> out;
  for (const VsimRecord& r : cam.Records())
    if (r.kind == VSIM_RECORD_CONTROL && r.request == 0x22) out.push_back(r.length);
  return out;
}

TEST(Mtr3cmos08290kmbKpc, StartUpTranscripts) {
  const sony::Rows running = {{'S', 0x3020, 0x01}, {'S', 0x30DC, 0x00}, {'S', 0x30DD, 0x00}, {'S', 0x3000, 0x00}};
  {
    SCOPED_TRACE("monochrome: the board pauses inside the list");
    CmosCamera cam(kMono);
    ExpectStartUp(cam, StartRows(Join({running, {kBulk}}), {}), 0, true);
    // The lists' bytes: six per record, pauses included.
    EXPECT_EQ((std::vector<uint16_t>{30, 12, 114, 72, 30, 54, 30}), BulkBytes(cam));
    EXPECT_TRUE(Group03SimulatorOnly("mtr3cmos08290kmb"));
  }
  {
    SCOPED_TRACE("colour: the host pauses after the list");
    CmosCamera cam(kColour);
    // The on-board white balance and matrix first, the demosaic last.
    const sony::Rows start =
        Join({{{'B', 0xFC00, 1}, {'B', 0xF800, 1}}, StartRows(Join({running, {kBulk, {'P', 0, 20}}}), {})});
    ExpectStartUp(cam, Join({start, {{'B', 0xF200, 1}, {'B', 0xFA00, 1}, {'B', 0xF400, 4}, {'B', 0xF600, 2}}}), 0,
                  true);
    EXPECT_EQ((std::vector<uint16_t>{30, 12, 114, 72, 30, 54, 24}), BulkBytes(cam));
    EXPECT_TRUE(Group03SimulatorOnly("mtr3cmos08290kpc"));
  }
}

// The slots and packet layout by firmware version and depth: up to 1025
// the packets per row (0x5A00 the 16-byte units and 1024-byte packets of a
// row, 0x5C00 the frame's packets); from 1026 the frame's 16-byte words + 4
// over three registers.
TEST(Mtr3cmos08290kmbKpc, FrameMemoryByFirmware) {
  const struct {
    uint16_t version;
    int32_t format;
    sony::Rows rows;
  } cases[] = {
      {0x0102,
       NX_PIXELFORMAT_RAW8,
       {{'B', 0xB600, 60},
        {'B', 0xB800, 0xA000},
        {'B', 0xBA00, 0x7E},
        {'B', 0xBC00, 0x8000},
        {'B', 0xBE00, 0x1DAD},
        kBulk,
        {'B', 0x5A00, 0x3003},
        {'B', 0x5C00, 8640},
        {'S', 0x3460, 0x21}}},
      {1025,
       NX_PIXELFORMAT_RAW12,
       {{'B', 0xB600, 29},
        {'B', 0xB800, 0x3000},
        {'B', 0xBA00, 0xFD},
        {'B', 0xBC00, 0x7000},
        {'B', 0xBE00, 0x1CAE},
        kBulk,
        {'B', 0x5A00, 0x2007},
        {'B', 0x5C00, 17280},
        {'S', 0x3460, 0x21}}},
      {1026,
       NX_PIXELFORMAT_RAW8,
       {{'B', 0xB600, 60},
        {'B', 0xB800, 0xA000},
        {'B', 0xBA00, 0x7E},
        {'B', 0xBC00, 0x8000},
        {'B', 0xBE00, 0x1DAD},
        kBulk,
        {'B', 0x5A00, 0x400},
        {'B', 0x5C00, 0x1FA4},
        {'B', 0x5E00, 0},
        {'S', 0x3460, 0x21}}},
  };
  static uint16_t version = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "version " << c.version << ", format " << c.format);
    version = c.version;
    CmosCamera cam(kMono, [](VsimConfig& config) { config.boardVersion = version; });
    OpenedAt(cam, 0, c.format);
    ExpectStartUp(cam, c.rows, 0, false);
  }
}

// 10,000 us at line 240 and 44.4 frames a second: 1000 lines in a frame of
// 2252, shutter 1252, and the frame's end (2252 + 4650) x 240 - 240 x 1252
// - 240,000 = 1,116,000. Binned (line 180, 59.2 frames a second): 1333
// lines in 2252, shutter 919, and (2252 + 3570) x 180 - 180 x 919 -
// 240,000 = 642,540.
TEST(Mtr3cmos08290kmbKpc, ExposureInBothReadouts) {
  const struct {
    uint32_t res, maxRate;
    sony::Rows rows;
  } cases[] = {
      {0,
       444,
       {{'S', 0x3001, 1},
        {'S', 0x3050, 0xE4},
        {'S', 0x3051, 0x04},
        {'S', 0x3052, 0},
        {'S', 0x3001, 0},
        {'B', 0x0500, 0},
        {'B', 0x0600, 2252},
        {'B', 0xEC06, 3},
        {'B', 0xEC10, 0xA980},
        {'B', 0xEC30, 4},
        {'B', 0xEC31, 0x95C0},
        {'B', 0xEC24, 0},
        {'B', 0xEC0C, 17},
        {'B', 0xEC25, 1888},
        kBulk}},
      {1,
       592,
       {{'S', 0x3001, 1},
        {'S', 0x3050, 0x97},
        {'S', 0x3051, 0x03},
        {'S', 0x3052, 0},
        {'S', 0x3001, 0},
        {'B', 0x0500, 0},
        {'B', 0x0600, 2252},
        {'B', 0xEC06, 3},
        {'B', 0xEC10, 0xA980},
        {'B', 0xEC30, 2},
        {'B', 0xEC31, 0x862C},
        {'B', 0xEC24, 0},
        {'B', 0xEC0C, 9},
        {'B', 0xEC25, 0xCDEC},
        kBulk}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "res " << c.res);
    CmosCamera cam(kMono);
    Streaming(cam, c.res);
    ASSERT_EQ(c.maxRate, cam.Dev().GetMaxFrameRate());
    EXPECT_EQ(1u, cam.Dev().GetMinFrameRate());
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PRECISE_FRAMERATE, static_cast<int32_t>(c.maxRate)));
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetExpoTime(10000));
    ExpectRows(SonyWrites(cam), c.rows);
  }
}

// 22,450 us is 2245 lines: the live exposure fits its frame of 2252 (6
// lines kept, shutter 7); the sequencer keeps 8, so its frame grows to
// 2253 with the shutter at 8.
TEST(Mtr3cmos08290kmbKpc, SequencerKeepsTwoMoreLines) {
  CmosCamera cam(kColour);
  Streaming(cam, 0);
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PRECISE_FRAMERATE, 444));
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().SetExpoTime(22450));
  // clang-format off
  ExpectRows(SonyWrites(cam), {{'S', 0x3001, 1}, {'S', 0x3050, 7}, {'S', 0x3051, 0}, {'S', 0x3052, 0},
                               {'S', 0x3001, 0}, {'B', 0x0500, 0}, {'B', 0x0600, 2252}, {'B', 0xEC06, 8},
                               {'B', 0xEC10, 0x38B0}, {'B', 0xEC30, 0}, {'B', 0xEC31, 1680}, {'B', 0xEC24, 0},
                               {'B', 0xEC0C, 17}, {'B', 0xEC25, 1888}, kBulk});
  // clang-format on
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().SetSequencerExpoTime(3, 22450));
  // clang-format off
  ExpectRows(SonyWrites(cam), {{'B', 0xEC52, 3}, {'B', 0xEC44, 8}, {'B', 0xEC46, 0x38B0}, {'B', 0xEC48, 8},
                               {'B', 0xEC49, 0}, {'B', 0xEC4A, 2253}, {'B', 0xEC40, 0}, {'B', 0xEC41, 1920}});
  // clang-format on
}

// Line lengths from the bandwidth by row, readout and depth, and the
// highest rate the shortest frame gives.
TEST(Mtr3cmos08290kmbKpc, LineTimesAndShortestFrame) {
  // clang-format off
  ExpectLineRates(
      {
      {kMono, 0, NX_PIXELFORMAT_RAW8, 100, 240, 444},  {kMono, 0, NX_PIXELFORMAT_RAW12, 100, 480, 222},
      {kMono, 1, NX_PIXELFORMAT_RAW8, 100, 180, 592},  {kMonoUsb2, 0, NX_PIXELFORMAT_RAW8, 100, 2700, 39},
      {kMonoUsb2, 1, NX_PIXELFORMAT_RAW12, 100, 2684, 39},
      },
      LastLineTime);
  // clang-format on
}

// Gain 100 and 200 percent: 0 and 20 in low conversion gain, 14 and 34 in
// high; the sequencer takes the same codes.
TEST(Mtr3cmos08290kmbKpc, GainCodes) {
  CmosCamera cam(kMono);
  Started(cam, 0);
  ExpectGainCodes(
      cam, {{0, 100, 0}, {0, 200, 20}, {1, 100, 14}, {1, 200, 34}},
      [](uint16_t code) {
        // clang-format off
                    return sony::Rows{{'S', 0x3001, 1}, {'S', 0x306C, static_cast<uint16_t>(code & 0xFF)},
                                      {'S', 0x306D, static_cast<uint16_t>(code >> 8)}, {'S', 0x3001, 0}, kBulk};
        // clang-format on
      },
      0);
}

// At full resolution the column counts from the right: {0, 0, 1920, 1080}
// starts at 1920; binned the board crops from the rectangle's own corner.
// A binned 16 x 4 rectangle keeps its size.
TEST(Mtr3cmos08290kmbKpc, Windows) {
  // clang-format off
  ExpectWindowWrites(kMono, 0, RECT{0, 0, 1920, 1080},
                     {{'S', 0x303C, 0x80}, {'S', 0x303D, 0x07}, {'S', 0x303E, 0xB0}, {'S', 0x303F, 0x07},
                      {'S', 0x3044, 0}, {'S', 0x3045, 0}, {'S', 0x3046, 0x68}, {'S', 0x3047, 0x04},
                      {'B', 0x0800, 480}, {'B', 0x0900, 1080}, {'B', 0x0A00, 8}, {'B', 0x0B00, 0x15}, kBulk});
  // clang-format on
  ExpectWindowWrites(kColour, 1, RECT{64, 8, 576, 264},
                     {{'B', 0x0800, 128}, {'B', 0x0900, 256}, {'B', 0x0A00, 17}, {'B', 0x0B00, 19}, kBulk});
  ExpectNormalized(kMono, 1, RECT{16, 4, 32, 8}, RECT{16, 4, 32, 8});
  ExpectNormalized(kMono, 0, RECT{0, 0, 100, 100}, RECT{0, 0, 304, 372});
}

// From firmware 1029 the monochrome camera reports its bit range; the
// colour one never does and has none to set. The temperature comes from
// the board's thermometer register from firmware 1024 on.
TEST(Mtr3cmos08290kmbKpc, FirmwareDecidesCapsThermometerAndBitRange) {
  const struct {
    uint16_t product, version;
    bool bitRange, thermometer;
  } cases[] = {
      {kMono, 1028, false, true},
      {kMono, 1029, true, true},
      {kColour, 1029, false, true},
      {kMono, 1023, false, false},
  };
  constexpr uint32_t kBitRangeCap = 0x08000000, kBase = 0x30000803;
  static uint16_t version = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.product << std::dec << " version " << c.version);
    version = c.version;
    CmosCamera cam(c.product, [](VsimConfig& config) { config.boardVersion = version; });
    Started(cam, 0);
    const uint32_t caps = cam.Dev().GetCaps();
    EXPECT_EQ(kBase, caps & kBase);
    EXPECT_EQ(c.bitRange, (caps & kBitRangeCap) != 0);
    cam.Clear();
    int16_t t = 0;
    cam.Dev().GetTemperature(&t);
    const std::vector<uint16_t> reads = cam.Reads(0x0A, 2);
    EXPECT_EQ(c.thermometer, std::find(reads.begin(), reads.end(), 0x1F09) != reads.end());
  }
  CmosCamera mono(kMono), colour(kColour);
  Started(mono, 0);
  Started(colour, 0);
  EXPECT_EQ(S_OK, mono.Dev().SetBitRange(0x104));
  ExpectRows(SonyWrites(mono), {{'B', 0x5900, 0x04}});
  EXPECT_EQ(E_NOTIMPL, colour.Dev().SetBitRange(4));
  ExpectRows(SonyWrites(colour), {});
}

// A still is taken as the preview streams: the still switch writes
// nothing; the stop puts the sensor in standby.
TEST(Mtr3cmos08290kmbKpc, StillSwitchAndStop) {
  CmosCamera cam(kMono);
  Started(cam, 1);
  EXPECT_EQ(S_OK, cam.Api()->SwitchStillResolution(0, 1, 0));
  EXPECT_EQ(S_OK, cam.Api()->SwitchStillResolution(0, 0, 0));
  ExpectRows(SonyWrites(cam), {});
  ExpectStop(cam, {{'S', 0x3000, 1}});
}

}  // namespace mtr3cmos08290kmb_kpc_test
}  // namespace vantrel::test

namespace vantrel::test {
namespace mtr3cmos08290kmb_kpc_test {

// The board's frame-memory flush.
const sony::Rows kFlush = {{'B', 0xB200, 1}, {'P', 0, 1}, {'R', 0, 0}, {'P', 0, 30}, {'B', 0xB200, 0}};
// The trigger switch on: the frame counter stopped, the memory flushed, the
// trigger logic on.
const sony::Rows kTriggerOn = Join({{{'B', 0x0100, 0}}, kFlush, {{'B', 0xEC00, 1}}});
// Off: flushed, the counter free, the logic off.
const sony::Rows kTriggerOff = Join({kFlush, {{'B', 0x0100, 0xFFFF}, {'B', 0xEC00, 0}}});

// The trigger modes and counts on the three cameras of this board (the
// cooled one too): each mode with the stream paused for 10 ms around it.
TEST(Mtr3cmos08290kmbKpc, TriggerModesAndCountsOnTheBoard) {
  const sony::Rows paused = {{'Z', 0, 1}, {'P', 0, 10}}, resumed = Join({kFlush, {{'Z', 0, 0}, {'P', 0, 10}}});
  for (uint16_t product : {kMono, kColour, uint16_t{0x15BC}}) {
    SCOPED_TRACE(testing::Message() << std::hex << product);
    CmosCamera cam(product);
    Started(cam, 0);
    // Video: the logic off, no mixed trigger, no sequencer, exposure and
    // gain again.
    // clang-format off
    ExpectTriggerModeWrites(cam, 0,
                            Join({paused, kTriggerOff,
                                  {{'B', 0xEC29, 0}, {'B', 0xEC50, 0}, {'S', 0x3001, 1}, {'U', 0, 0}}, resumed}));
    // clang-format on
    ExpectTriggerModeWrites(cam, 1, Join({paused, kTriggerOn, {{'B', 0xEC01, 5}}, resumed}));
    ExpectTriggerModeWrites(cam, 2, Join({paused, kTriggerOn, {{'B', 0xEC29, 0}}, resumed}));
    cam.Dev().triggerParam = 1;  // software triggers mixed in
    ExpectTriggerModeWrites(cam, 2, Join({paused, kTriggerOn, {{'B', 0xEC29, 1}}, resumed}));
    // A re-arm: off, 1 ms, on, 1 ms; a cancel: off.
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().Trigger(0));
    ExpectRows(SonyWrites(cam), Join({paused, kTriggerOff, {{'P', 0, 1}}, kTriggerOn, {{'P', 0, 1}}, resumed}));
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().Trigger(0xFFFF));
    ExpectRows(SonyWrites(cam), kTriggerOff);
  }
}

// The sequencer on writes its switch alone; off, the pipeline's exposure
// and gain follow.
TEST(Mtr3cmos08290kmbKpc, SequencerSwitch) {
  CmosCamera cam(kMono);
  Started(cam, 0);
  EXPECT_EQ(S_OK, cam.Dev().SetSequencerMode(1));
  ExpectRows(SonyWrites(cam), {{'B', 0xEC50, 1}});
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().SetSequencerMode(0));
  // The pipeline's gain again (14 for 100 % in high conversion gain).
  ExpectFromFirst(SonyWrites(cam), {{'B', 0xEC50, 0}, {'S', 0x3001, 1}, {'S', 0x306C, 14}}, false);
}

// The sample width switched with the stream paused and the frame memory's
// strobe raised around a FIFO reset; the line length for 12 bits between.
TEST(Mtr3cmos08290kmbKpc, BitDepthSwitch) {
  CmosCamera cam(kMono);
  Started(cam, 0);
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12));
  cam.Clear();
  cam.Dev().SetHighBitDepth(true);
  // clang-format off
  ExpectRows(SonyWrites(cam),
             {{'Z', 0, 1}, {'B', 0xB200, 1}, {'P', 0, 1}, {'R', 0, 0}, {'P', 0, 1}, {'B', 0x0200, 1},
              {'B', 0xB600, 29}, {'U', 0, 0}, {'B', 0x0700, 480}, {'U', 0, 0}, {'B', 0xB200, 0}, {'Z', 0, 0}});
  // clang-format on
}

}  // namespace mtr3cmos08290kmb_kpc_test
}  // namespace vantrel::test
