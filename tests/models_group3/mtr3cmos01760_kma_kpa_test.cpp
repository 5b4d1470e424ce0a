// MTR3CMOS01760KMA and MTR3CMOS01760KPA on simulated boards: their writes
// against their register documentation: start-ups of both (the dual-gain
// readout, the window 16 lines taller, the colour board's RGB888), the
// exposure with its short-exposure set, gain and sequencer codes, line
// lengths and rates, windows, regions, trigger modes and the self trigger.
// Bulk records to the board are 'H', pair lists 'D', single writes 'B'.
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

#include "device/self_trigger.h"
#include "models/group03/catalogue_rows.h"
#include "models_group3/offered_formats.h"
#include "models_io/io_camera.h"
#include "usb/io_usb.h"

namespace vantrel::test {
namespace mtr3cmos01760_kma_kpa_test {

using io::Join;
using io::Rows;

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kMono = 0x1565, kMonoUsb2 = 0x1566, kColour = 0x1567, kColourUsb2 = 0x1568;

// Sensor register 0xHHLL = d through the bridge: board register 0x10HH
// with LL << 8 | d, as a bulk record or as a single write.
W S(uint16_t reg, uint8_t d) { return {'H', uint16_t(0x1000 | (reg >> 8)), uint16_t((reg & 0xFF) << 8 | d)}; }
W SB(uint16_t reg, uint8_t d) { return {'B', uint16_t(0x1000 | (reg >> 8)), uint16_t((reg & 0xFF) << 8 | d)}; }
W SD(uint16_t reg, uint8_t d) { return {'D', uint16_t(0x1000 | (reg >> 8)), uint16_t((reg & 0xFF) << 8 | d)}; }
W H(uint16_t reg, uint16_t v) { return {'H', reg, v}; }
W B(uint16_t reg, uint16_t v) { return {'B', reg, v}; }
W D(uint16_t reg, uint16_t v) { return {'D', reg, v}; }
W P(uint16_t ms) { return {'P', 0, ms}; }
const W kAny = {'X', 0, 0};

// The frame memory flushed (the base's flush strobe around a FIFO reset).
const std::vector<W> kFlush = {B(0xB200, 1), P(1), P(30), B(0xB200, 0), P(1)};

// The frame memory of a 1600 x 1100 frame: 1,760,000 bytes + 4096 (289
// frames) at 8 bits, 5,280,000 + 4096 (95 frames) in RGB888, with the
// packet units 110,004 and 330,004.
// clang-format off
const std::vector<W> kMemory8 = {H(0xB600, 289), H(0xB800, 0xEB00), H(0xBA00, 0x1A), H(0xBC00, 0x4B00),
                                 H(0xBE00, 0x1E63), B(0x5A00, 52 << 8), B(0x5C00, 1718)};
// clang-format on
// clang-format off
const std::vector<W> kMemoryRgb = {H(0xB600, 95), H(0xB800, 0xA100), H(0xBA00, 0x50), H(0xBC00, 0xBF00),
                                   H(0xBE00, 0x1DEB), B(0x5A00, 0x1400), B(0x5C00, 5156)};
// clang-format on

// The set-up's known first and last records, then the clock set-up (its
// 10 ms wait a record the board keeps, no register write).
// clang-format off
const std::vector<W> kFixed = {S(0x0210, 0x81), S(0x193C, 0x5F), S(0x0420, 0x50), S(0x0421, 0x16),
                               S(0x0424, 0x50), S(0x0425, 0x16)};
// clang-format on
// clang-format off
const std::vector<W> kLevels = {S(0x0404, 0x02), S(0x0426, 0x93), S(0x0430, 0x61), S(0x0431, 0x00),
                                S(0x0630, 0x01), S(0x063C, 0xC0), S(0x0644, 0x01), S(0x0645, 0x01),
                                S(0x0702, 0x08), S(0x0710, 0x01), S(0x07C0, 0x10), S(0x07C1, 0x00),
                                H(0xEC32, 1)};
// clang-format on
const std::vector<W> kMode = {S(0x0234, 0x01), S(0x023C, 0x08), S(0x02E2, 0x18), S(0x02E3, 0x18), S(0x0234, 0x00)};

// A window in the first register block: x, y, sensor width and height.
std::vector<W> Window(uint16_t x, uint16_t y, uint16_t sw, uint16_t sh, uint8_t block = 0x20) {
  const auto r = [&](uint8_t o, uint8_t d) { return S(uint16_t(0x0300 | (block + o)), d); };
  // clang-format off
  return {S(0x0304, 0x03), r(0, x & 0xFF), r(1, (x >> 8) & 0x1F), r(2, y & 0xFF), r(3, (y >> 8) & 0x0F),
          r(4, sw & 0xFF), r(5, (sw >> 8) & 0x1F), r(6, sh & 0xFF), r(7, (sh >> 8) & 0x0F)};
  // clang-format on
}
std::vector<W> BoardWindow(uint16_t w, uint16_t h, uint16_t last = 32) {
  return {H(0x0800, uint16_t(w / 4)), H(0x0900, h), H(0x0A00, 1), H(0x0B00, last)};
}

// The monochrome start in RAW8 (16-bit samples off, linear readout, low
// power off): the full window 1608 x 1120.
// clang-format off
const std::vector<W> kMonoStart = Join({
    kFixed,
    {H(0x0200, 0), S(0x0400, 0x24), S(0x0704, 0xF0), S(0x07A0, 0x00),
     H(0x0C00, 0), S(0x02DC, 0x00)},
    kLevels,
    {S(0x0234, 0x01), S(0x0798, 0x20), S(0x0234, 0x00)},
    kMode,
    Window(0, 0, 1608, 1120),
    BoardWindow(1600, 1100),
    kMemory8,
    kFlush,
    {SB(0x0200, 0x00), P(25), SB(0x020C, 0x00)},
});
// clang-format on

// The colour start: the board's white balance and matrix first; the full
// window 1616 x 1120; RGB output as the format says; then the ISP set-up.
std::vector<W> ColourStart(bool rgb) {
  return Join({
      {B(0xFC00, 1), B(0xF800, 1)},
      kFixed,
      {H(0x0200, 0), S(0x02DC, 0x00), S(0x0400, 0x24)},
      kLevels,
      kMode,
      Window(0, 0, 1616, 1120),
      BoardWindow(1600, 1100),
      rgb ? kMemoryRgb : kMemory8,
      kFlush,
      {B(0x1F01, rgb), SB(0x0200, 0x00), P(25), SB(0x020C, 0x00), kAny},
  });
}

void ExpectStart(uint16_t product, int32_t format, const std::vector<W>& start) {
  SCOPED_TRACE(testing::Message() << std::hex << product << std::dec << " format " << format);
  CmosCamera cam(product);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, format));
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  io::ExpectProgramThenAny(io::BoardWrites(cam), start);
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Api()->StopCamera());
  ExpectProgram(io::BoardWrites(cam), {SB(0x0200, 0x01), P(10)});
}

TEST(Mtr3cmos01760, StartUpsAndStopWriteTheDescribedPrograms) {
  for (const uint16_t product : {kMono, kMonoUsb2}) ExpectStart(product, NX_PIXELFORMAT_RAW8, kMonoStart);
  for (const uint16_t product : {kColour, kColourUsb2}) {
    ExpectStart(product, NX_PIXELFORMAT_RAW8, ColourStart(false));
    ExpectStart(product, NX_PIXELFORMAT_RGB888, ColourStart(true));
  }
  EXPECT_TRUE(Group03SimulatorOnly("mtr3cmos01760kma"));
  EXPECT_TRUE(Group03SimulatorOnly("mtr3cmos01760kpa"));
}

// The dual-gain format at start: the sensor's dual-gain readout, 16-bit
// samples, the board's dual-gain switch; the window 16 lines taller again
// (1136) and the board's last line value 20; frames of 16-bit samples.
TEST(Mtr3cmos01760, DualGainStartUp) {
  const std::vector<W> start = Join({
      kFixed,
      {H(0x0200, 1), S(0x0400, 0x26), S(0x0704, 0x78), S(0x07A0, 0x70), H(0x0C00, 1), S(0x02DC, 0x00)},
      kLevels,
      {S(0x0234, 0x01), S(0x0798, 0x20), S(0x0234, 0x00)},
      kMode,
      Window(0, 0, 1608, 1136),
      BoardWindow(1600, 1100, 20),
      // 3,520,000 + 4096 bytes: 144 frames; packet units 220,004.
      {H(0xB600, 144), H(0xB800, 0xC600), H(0xBA00, 0x35), H(0xBC00, 0x6000), H(0xBE00, 0x1E3F), B(0x5A00, 36 << 8),
       B(0x5C00, 3437)},
      kFlush,
      {SB(0x0200, 0x00), P(25), SB(0x020C, 0x00)},
  });
  ExpectStart(kMono, NX_PIXELFORMAT_HDR12HL, start);
}

// The pixel formats each camera offers: HDR12HL from the monochrome
// camera's list, RGB888 from the colour one; neither has the other's.
TEST(Mtr3cmos01760, PixelFormatsOfEachCamera) {
  const struct {
    uint16_t product;
    int32_t format;
    bool offered;
  } cases[] = {{kMono, NX_PIXELFORMAT_HDR12HL, true},
               {kMono, NX_PIXELFORMAT_RGB888, false},
               {kColour, NX_PIXELFORMAT_RGB888, true},
               {kColour, NX_PIXELFORMAT_HDR12HL, false}};
  for (const auto& c : cases) EXPECT_EQ(c.offered, OffersFormat(c.product, c.format)) << c.product << " " << c.format;
}

// Open: chip 0x425A, the board's version byte (56 here) and word; a board
// answering another chip is given up after 2 s. Capabilities: the boards'
// set, the loop trigger, 0x20000 from the version byte, and on the
// monochrome camera low power and 0x4000.
TEST(Mtr3cmos01760, OpenVersionAndCapabilities) {
  for (const auto& c : {std::pair<uint16_t, uint32_t>{kMono, 0x30025043u}, {kColour, 0x30020043u}}) {
    SCOPED_TRACE(c.first);
    CmosCamera cam(c.first);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    EXPECT_EQ(c.second, cam.Dev().GetCaps());
    uint16_t version = 0;
    EXPECT_EQ(S_OK, cam.Dev().GetFpgaVersion(&version));
    EXPECT_EQ(0x0102, version);
    io::ExpectChipTimeout(c.first, 0x432A);
  }
}

// At line 338 and 30 frames a second: the trigger frame of 1216 + 24
// lines is 283,047 ticks (0x451A7), the loop 33,333 us = 1,666,650 ticks.
std::vector<W> Timing(uint32_t ticks, uint16_t offset, uint32_t shs) {
  // clang-format off
  return Rows('H', {{0xEC05, uint16_t(ticks >> 16)}, {0xEC06, uint16_t(ticks & 0xFFFF)}, {0xEC26, offset},
                    {0xEC0C, 0x0004}, {0xEC25, 0x51A7}, {0xEC35, 0x0019}, {0xEC36, 0x6E5A},
                    {0xEC30, uint16_t(shs >> 16)}, {0xEC31, uint16_t(shs & 0xFFFF)}});
  // clang-format on
}
// Strobe delay 0 (delay 1 is 0) in ticks.
std::vector<W> Strobe(uint32_t delay0) {
  return {B(0xEC1C, uint16_t(delay0 >> 16)), B(0xEC1D, uint16_t(delay0 & 0xFFFF)), B(0xEC20, 0), B(0xEC21, 0)};
}
std::vector<W> ShortSet(bool on, uint8_t a, uint8_t b) {
  // clang-format off
  return {S(0x0234, 0x01), S(0x0512, on ? a : 0x00), S(0x0513, 0x00), S(0x0532, on ? 0xFF : 0x00),
          S(0x0533, on ? 0x0F : 0x00), S(0x0592, on ? b : 0x01), S(0x0593, 0x00), S(0x05B2, on ? 0xFF : 0x01),
          S(0x05B3, on ? 0x0F : 0x00), S(0x1092, 0x4A), S(0x1093, 0x00), S(0x10F2, 0x4A), S(0x10F3, 0x00),
          S(0x1366, 0x49), S(0x1367, 0x00), S(0x1386, 0x49), S(0x1387, 0x00), S(0x0234, 0x00)};
  // clang-format on
}
std::vector<W> Shutter(uint32_t shs, uint32_t vmax) {
  // clang-format off
  return {S(0x0234, 0x01), S(0x0440, shs & 0xFF), S(0x0441, (shs >> 8) & 0xFF), S(0x0442, (shs >> 16) & 0xFF),
          S(0x02D4, vmax & 0xFF), S(0x02D5, (vmax >> 8) & 0xFF), S(0x02D6, (vmax >> 16) & 0xFF), S(0x0234, 0x00)};
  // clang-format on
}

// Started on USB 3.0 in RAW8 at full bandwidth (line 338), 30 frames a
// second.
void StartedAtFullBandwidth(CmosCamera& cam) {
  io::Started(cam);
  ASSERT_EQ(S_OK, cam.Dev().SetBandwidth(100, false));
}

// 10 ms: 2189 lines in a frame of 740,371,000 / (338 x 300) = 7301, shutter
// 5112; the strobe's delay counts back from (5112 + 4) lines = 23,355 us.
// 1 to 5 us: the short set, the frame left alone, 1 us less counted; the
// next longer exposure sends the normal set back first. 1 s: 219,044
// lines do not fit: the frame grows to 219,068 with the shutter at 24.
TEST(Mtr3cmos01760, ExposureWithTheShortExposureSet) {
  CmosCamera cam(kMono);
  StartedAtFullBandwidth(cam);
  // clang-format off
  io::RunCases(cam, {
      {"10 ms", [](CmosCamera& c) { return c.Dev().SetExpoTime(10000); },
       Join({Shutter(5112, 7301), Timing(499750, 250, 5112), Strobe(1167750)})},
      {"3 us", [](CmosCamera& c) { return c.Dev().SetExpoTime(3); },
       Join({ShortSet(true, 0x25, 0x26), Timing(100, 50, 24), Strobe(6350)})},
      {"1 us: one tick", [](CmosCamera& c) { return c.Dev().SetExpoTime(1); },
       Join({ShortSet(true, 0x49, 0x4A), Timing(1, 50, 24), Strobe(6350)})},
      {"2 us", [](CmosCamera& c) { return c.Dev().SetExpoTime(2); },
       Join({ShortSet(true, 0x39, 0x3A), Timing(50, 50, 24), Strobe(6350)})},
      {"4 us", [](CmosCamera& c) { return c.Dev().SetExpoTime(4); },
       Join({ShortSet(true, 0x13, 0x14), Timing(150, 50, 24), Strobe(6350)})},
      {"5 us", [](CmosCamera& c) { return c.Dev().SetExpoTime(5); },
       Join({ShortSet(true, 0x00, 0x01), Timing(200, 50, 24), Strobe(6350)})},
      {"6 us: the normal set first, one line", [](CmosCamera& c) { return c.Dev().SetExpoTime(6); },
       Join({ShortSet(false, 0, 0), Shutter(7300, 7301), Timing(50, 250, 7300), Strobe(1667200)})},
      {"1 s: the frame grows", [](CmosCamera& c) { return c.Dev().SetExpoTime(1000000); },
       Join({Shutter(24, 219068), Timing(49999750, 250, 24), Strobe(6350)})},
  });
  // clang-format on
}

// The colour camera has no short set: shutter, frame and the board's
// timing in one list of 17 records.
TEST(Mtr3cmos01760, ColourExposureInOneList) {
  CmosCamera cam(kColour);
  StartedAtFullBandwidth(cam);
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Dev().SetExpoTime(10000));
  ExpectProgram(io::BoardWrites(cam), Join({Shutter(5112, 7301), Timing(499750, 250, 5112), Strobe(1167750)}));
}

// The strobe delays after a 10 ms exposure (shutter 5112 in a frame of
// 7301 lines of 338 clocks): in video mode delay 0 counts back from the
// exposure start at 23,355 us (1 tick when it would reach before the
// frame), delay 1 is held below the frame time of 33,331 us; in a trigger
// mode both are the times asked for.
TEST(Mtr3cmos01760, StrobeDelaysFollowTheFrame) {
  constexpr bool kDelay0 = false, kDelay1 = true;
  const struct {
    const char* name;
    uint8_t mode;
    bool second;
    uint32_t us;
    std::vector<W> writes;
  } cases[] = {
      {"delay 0: 355 us before the exposure", 0, kDelay0, 23000, {B(0xEC1C, 0), B(0xEC1D, 17750)}},
      {"delay 0: past the exposure start", 0, kDelay0, 30000, {B(0xEC1C, 0), B(0xEC1D, 1)}},
      {"delay 1: below the frame time", 0, kDelay1, 20000, {B(0xEC20, 0x0F), B(0xEC21, 0x4240)}},
      {"delay 1: held at the frame time less 1 us", 0, kDelay1, 50000, {B(0xEC20, 0x19), B(0xEC21, 0x6DC4)}},
      {"delay 0 in trigger mode", 1, kDelay0, 30000, {B(0xEC1C, 0x16), B(0xEC1D, 0xE360)}},
      {"delay 1 in trigger mode", 1, kDelay1, 50000, {B(0xEC20, 0x26), B(0xEC21, 0x25A0)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(kMono);
    StartedAtFullBandwidth(cam);
    ASSERT_EQ(S_OK, cam.Dev().SetExpoTime(10000));
    cam.Dev().triggerMode = c.mode;
    cam.Clear();
    CIoUsb* lines = dynamic_cast<CIoUsb*>(cam.Impl()->io);
    ASSERT_NE(nullptr, lines);
    EXPECT_EQ(S_OK, c.second ? lines->SetDelayPair20(c.us) : lines->SetDelayPair1C(c.us));
    ExpectProgram(io::BoardWrites(cam), c.writes);
  }
}

// Gain in tenths of a decibel over the sensor's 9-bit code (200 %: 60,
// 5000 %: 339); the sequencer's entry one code higher; its exposure in
// ticks after the fixed 5 us; conversion gain and low power.
TEST(Mtr3cmos01760, GainSequencerConversionGainAndLowPower) {
  CmosCamera cam(kMono);
  StartedAtFullBandwidth(cam);
  const auto gain = [](uint16_t code) {
    return std::vector<W>{S(0x0234, 0x01), S(0x0714, code & 0xFF), S(0x0715, (code >> 8) & 1), S(0x0234, 0x00)};
  };
  // clang-format off
  io::RunCases(cam, {
      {"gain 100 %", [](CmosCamera& c) { return c.Dev().SetExpoGain(100); }, gain(0)},
      {"gain 200 %", [](CmosCamera& c) { return c.Dev().SetExpoGain(200); }, gain(60)},
      {"gain 5000 %", [](CmosCamera& c) { return c.Dev().SetExpoGain(5000); }, gain(339)},
      {"sequencer gain 200 %", [](CmosCamera& c) { return c.Dev().SetSequencerGain(0, 200); },
       {H(0xEC52, 0), H(0xEC43, 61)}},
      {"sequencer exposure 1005 us", [](CmosCamera& c) { return c.Dev().SetSequencerExpoTime(1, 1005); },
       {H(0xEC52, 1), H(0xEC44, 0), H(0xEC46, 50000)}},
      {"high conversion gain", [](CmosCamera& c) { return c.Dev().SetCG(1); }, {SB(0x0710, 0x01)}},
      {"low conversion gain", [](CmosCamera& c) { return c.Dev().SetCG(0); }, {SB(0x0710, 0x00)}},
      {"low power", [](CmosCamera& c) { return c.Dev().SetLowPower(1); },
       {S(0x0234, 0x01), S(0x0798, 0x3F), S(0x0234, 0x00)}},
  });
  // clang-format on
}

// The line length from the bandwidth: 338 (or 564 in RAW12) on USB 3.0,
// 3344 (6688) on USB 2.0, three times in RGB888; halved bandwidth doubles
// it, rounded up to even; the sensor's timing value follows the length.
// The fastest rate in video mode is the shortest frame (1216 lines, or
// 2 x 1100 + 128 in the dual-gain formats) at that line.
TEST(Mtr3cmos01760, LineLengthsTimingValuesAndRates) {
  const struct {
    uint16_t product;
    int32_t format;
    uint32_t percent;
    uint16_t line;
    uint8_t timing;
    uint32_t maxRate;
  } cases[] = {
      {kMono, NX_PIXELFORMAT_RAW8, 100, 338, 0x00, 1801},     {kMono, NX_PIXELFORMAT_RAW8, 80, 422, 0x2E, 1442},
      {kMono, NX_PIXELFORMAT_RAW8, 85, 398, 0x26, 1529},      {kMono, NX_PIXELFORMAT_RAW8, 89, 380, 0x14, 1602},
      {kMono, NX_PIXELFORMAT_RAW8, 70, 482, 0x00, 1263},      {kMono, NX_PIXELFORMAT_RAW12, 100, 564, 0x00, 1079},
      {kMono, NX_PIXELFORMAT_HDR12HL, 100, 338, 0x00, 940},   {kMonoUsb2, NX_PIXELFORMAT_RAW8, 100, 3344, 0x00, 182},
      {kColour, NX_PIXELFORMAT_RGB888, 100, 1014, 0x00, 600}, {kColourUsb2, NX_PIXELFORMAT_RAW12, 100, 6688, 0x00, 91},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.product << std::dec << " format " << c.format << " " << c.percent
                                    << " %");
    CmosCamera cam(c.product);
    io::Started(cam);
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, c.format));
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetBandwidth(c.percent, false));
    std::vector<W> writes;
    for (const Stamped& s : io::BoardWrites(cam))
      if (s.write.kind == 'H' && (s.write.reg == 0x1002 || s.write.reg == 0x1008)) writes.push_back(s.write);
    // clang-format off
    const std::vector<W> expected = {S(0x0234, 0x01), S(0x02D8, c.line & 0xFF), S(0x02D9, c.line >> 8),
                                     S(0x082A, 0x00), S(0x082B, c.timing), S(0x0234, 0x00)};
    // clang-format on
    EXPECT_EQ(expected, writes);
    EXPECT_EQ(c.maxRate, cam.Dev().GetMaxFrameRate());
    EXPECT_EQ(1u, cam.Dev().GetMinFrameRate());
  }
}

// In a trigger mode the rate is bound by the trigger frame (1216 + 24
// lines) and a microsecond; at the slowest a 65535-line frame and 15 s.
TEST(Mtr3cmos01760, RatesInTriggerMode) {
  CmosCamera cam(kMono);
  StartedAtFullBandwidth(cam);
  ASSERT_EQ(S_OK, cam.Dev().SetExpoTime(10000));
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_TRIGGER, 1));
  EXPECT_EQ(1766u, cam.Dev().GetMaxFrameRate());
  EXPECT_EQ(0u, cam.Dev().GetMinFrameRate());
}

// Regions: aligned to 16 columns and 4 rows, at least 256 x 32, widened
// towards the side with more room; a window's column counted from the
// right edge; the sensor's window 8 (monochrome) or 16 (colour) columns
// wider and its height rounded up to 16 lines, 16 more on the monochrome
// camera, the colour one counting 8 lines before rounding.
TEST(Mtr3cmos01760, RegionsAndWindows) {
  CmosCamera cam(kMono);
  StartedAtFullBandwidth(cam);
  ExpectNormalised(cam.Dev(), {10, 10, 20, 20}, {0, 8, 256, 40});
  ExpectNormalised(cam.Dev(), {1590, 1090, 1600, 1100}, {1344, 1068, 1600, 1100});
  const struct {
    uint16_t product;
    RECT rect;
    std::vector<W> writes;
  } cases[] = {
      {kMono, {100, 20, 500, 420}, Join({Window(1100, 20, 408, 416), BoardWindow(400, 400)})},
      {kMono, {0, 4, 1600, 1100}, Join({Window(0, 4, 1608, 1120), BoardWindow(1600, 1096)})},
      {kColour, {100, 20, 500, 420}, Join({Window(1100, 20, 416, 416), BoardWindow(400, 400)})},
      {kColour, {0, 4, 1600, 1100}, Join({Window(0, 4, 1616, 1104), BoardWindow(1600, 1096)})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.product << std::dec << " rect " << c.rect.left << ", "
                                    << c.rect.top << ", " << c.rect.right << ", " << c.rect.bottom);
    CmosCamera camera(c.product);
    StartedAtFullBandwidth(camera);
    camera.Clear();
    EXPECT_EQ(S_OK, camera.Dev().WriteRoi(&c.rect));
    io::ExpectProgramThenAny(io::BoardWrites(camera), Join({c.writes, {kAny}}));
  }
}

// A region's eight window registers in group i and the hold and standby
// released after them (pairs of one list).
std::vector<W> RegionPairs(uint8_t i, uint16_t x, uint16_t y, uint16_t w, uint16_t h) {
  const auto r = [&](uint8_t o, uint8_t d) { return SD(uint16_t(0x0320 + 8 * i + o), d); };
  // clang-format off
  return {r(0, x & 0xFF), r(1, (x >> 8) & 0x1F), r(2, y & 0xFF), r(3, (y >> 8) & 0x0F), r(4, w & 0xFF),
          r(5, (w >> 8) & 0x1F), r(6, h & 0xFF), r(7, (h >> 8) & 0x0F), SD(0x0234, 0x00), SD(0x0200, 0x00)};
  // clang-format on
}

// Several regions at once on the monochrome camera: two enable bits a
// region; offsets from the right and bottom edges; the last region 16
// wider and 8 taller; the board's window of the enclosing rectangle. A
// list that does not validate is never written; the colour camera has no
// several-region readout.
TEST(Mtr3cmos01760, SeveralRegionsOnTheMonochromeCamera) {
  CmosCamera cam(kMono);
  StartedAtFullBandwidth(cam);
  // (64, 32) 256 x 64, (512, 200) 256 x 104 and (1024, 600) 320 x 128,
  // enclosed by (64, 32) to (1344, 728).
  const RECT rects[] = {{64, 32, 320, 96}, {512, 200, 768, 304}, {1024, 600, 1344, 728}};
  const RECT enclosing{64, 32, 1344, 728};
  ASSERT_EQ(S_OK, cam.Dev().SetRoiN(rects, 3));
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().WriteRoiN(rects, 3, &enclosing));
  // clang-format off
  io::ExpectProgramThenAny(io::BoardWrites(cam),
                           Join({{SD(0x020C, 0x01), SD(0x0200, 0x01), SD(0x0234, 0x01), SD(0x0304, 0x3F),
                                  SD(0x0305, 0x00)},
                                 RegionPairs(0, 1600 - 320, 1100 - 96, 256, 64),
                                 RegionPairs(1, 1600 - 768, 1100 - 304, 256, 104),
                                 RegionPairs(2, 1600 - 1344, 1100 - 728, 320 + 16, 128 + 8),
                                 {D(0x0800, 1280 / 4), D(0x0900, 696), D(0x0A00, 1), D(0x0B00, 32), SD(0x020C, 0x00),
                                  kAny}}));
  // clang-format on
  const RECT misaligned[] = {{4, 32, 260, 96}, {512, 200, 768, 304}};
  cam.Clear();
  EXPECT_EQ(E_INVALIDARG, cam.Dev().SetRoiN(misaligned, 2));
  EXPECT_TRUE(io::BoardWrites(cam).empty());

  CmosCamera colour(kColour);
  StartedAtFullBandwidth(colour);
  colour.Clear();
  EXPECT_GT(0, colour.Dev().SetRoiN(rects, 3));
  EXPECT_GT(0, colour.Dev().SetLowPower(1));
  const SelfTriggerRecord r{};
  EXPECT_GT(0, colour.Dev().SetSelfTrigger(&r));
  EXPECT_TRUE(io::BoardWrites(colour).empty());
}

// The sensor's trigger switch (on, off): standby around its trigger mode
// and drive value, then the board's side.
std::vector<W> SensorTrigger(bool on) {
  // clang-format off
  return {S(0x0200, 0x01), S(0x020C, 0x01), S(0x0234, 0x01), S(0x0600, on), S(0x0430, uint8_t(0x61 + 2 * on)),
          S(0x0234, 0x00), S(0x0200, 0x00), P(10), SB(0x020C, 0x00), B(0xEC00, on)};
  // clang-format on
}
const std::vector<W> kPulse = {H(0xEC0A, 0), H(0xEC0A, 1), H(0xEC0A, 0)};

// Software trigger from video: the sensor switched, the software source;
// a count is the burst released by a pulse; 0xFFFF cancels (the burst
// count kept); 0 re-arms the sensor with a burst of one.
TEST(Mtr3cmos01760, TriggerModesAndCounts) {
  for (const uint16_t product : {kMono, kColour}) {
    SCOPED_TRACE(product);
    CmosCamera cam(product);
    StartedAtFullBandwidth(cam);
    // clang-format off
    io::RunCases(cam, {
        {"software trigger", [](CmosCamera& c) {
           c.Dev().triggerMode = 1;
           c.Dev().SetTriggerMode();
           return S_OK;
         },
         Join({{P(10)}, SensorTrigger(true), {B(0xEC01, 5), kAny}})},
        {"three frames", [](CmosCamera& c) { return c.Dev().Trigger(3); }, Join({{B(0xEC03, 3)}, kPulse})},
        {"cancel", [](CmosCamera& c) { return c.Dev().Trigger(0xFFFF); }, Join({{B(0xEC03, 0xFFFF)}, kPulse})},
        {"re-arm", [](CmosCamera& c) { return c.Dev().Trigger(0); },
         Join({{P(10)}, SensorTrigger(false), {B(0xEC03, 1), P(1)}, SensorTrigger(true), {kAny}})},
        {"external, mixed", [](CmosCamera& c) {
           c.Dev().triggerMode = 2;
           c.Dev().triggerParam = 1;
           c.Dev().SetTriggerMode();
           return S_OK;
         },
         {P(10), B(0xEC29, 1), kAny}},
        {"video", [](CmosCamera& c) {
           c.Dev().triggerMode = 0;
           c.Dev().triggerParam = 0;
           c.Dev().SetTriggerMode();
           return S_OK;
         },
         Join({{P(10), kAny, B(0xEC29, 0), B(0xEC50, 0), kAny}, SensorTrigger(false)})},
    });
    // clang-format on
  }
  // Only the monochrome camera takes the self trigger.
  CmosCamera colour(kColour);
  EXPECT_GT(0, Nerilux_put_Option(colour.handle, NX_OPTION_TRIGGER, 4));
}

// The start of a stream in software-trigger mode: the sensor's trigger
// switch, the software source, one 100 us frame released by a pulse, then
// the camera's exposure and source back and the stream on.
TEST(Mtr3cmos01760, StartInTriggerModeTakesOneShortFrame) {
  CmosCamera cam(kMono);
  StartedAtFullBandwidth(cam);
  cam.Dev().triggerMode = 1;
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Dev().StartStep());
  // 100 us: 95 us = 4750 ticks, 21 lines: shutter 7280.
  // clang-format off
  io::ExpectProgramThenAny(io::BoardWrites(cam),
                           Join({SensorTrigger(true), {B(0xEC01, 5)}, Shutter(7280, 7301), Timing(4750, 250, 7280),
                                 Strobe(0), kPulse, {kAny, B(0xEE00, 1)}, kFlush}));
  // clang-format on
}

const std::vector<W> kSelfTriggerSwitch = {S(0x020C, 0x01), S(0x0200, 0x01), S(0x0234, 0x01), S(0x0300, 0x01),
                                           S(0x0304, 0x03), S(0x0306, 0x03), S(0x0430, 0x61), S(0x0600, 0x02),
                                           S(0x0234, 0x00), S(0x0200, 0x00), S(0x020C, 0x00)};

// Self trigger: the mode's switch; the sensing program (window rounded to
// the sensor's units, thresholds, pixel counts in thousandths of the
// window, shutter and frame of the sensing exposure, gain); the output
// window then in the second register block; an exposure leaves shutter
// and frame to the sensing program.
TEST(Mtr3cmos01760, SelfTriggerProgramsTheSensing) {
  CmosCamera cam(kMono);
  StartedAtFullBandwidth(cam);
  cam.Clear();
  cam.Dev().triggerMode = 4;
  cam.Dev().SetTriggerMode();
  io::ExpectProgramThenAny(io::BoardWrites(cam), Join({{P(10)}, kSelfTriggerSwitch, {kAny}}));
  // 300 x 100 at (100, 50) becomes 320 x 112 at (96, 48); 20,005 us at
  // line 338: 4381 lines in a frame of 7301: shutter 2920 (0xB68); counts
  // 500 and 1000 thousandths of 35,840 pixels: 17,920 and 35,840; 400 %:
  // 120.
  const SelfTriggerRecord r{100, 50, 300, 100, {0x0FFF, 0x0800}, 20005, 400, {500, 1000}, {}};
  cam.Clear();
  ASSERT_LE(0, Nerilux_put_SelfTrigger(cam.handle, reinterpret_cast<const NxSelfTrigger*>(&r)));
  std::vector<W> sensing = {S(0x0234, 0x01)};
  for (const W& w : Window(96, 48, 320, 112)) {
    if (w.value != 0x0403) sensing.push_back(w);
  }
  // clang-format off
  const std::vector<W> rest = {
      S(0x0618, 0xFF), S(0x0619, 0x0F), S(0x061A, 0x00), S(0x061B, 0x08), S(0x061C, 0x00), S(0x061D, 0x46),
      S(0x061E, 0x00), S(0x0620, 0x00), S(0x0621, 0x8C), S(0x0622, 0x00), S(0x0440, 0x68), S(0x0441, 0x0B),
      S(0x0442, 0x00), S(0x0444, 0x68), S(0x0445, 0x0B), S(0x0446, 0x00), S(0x02D4, 0x85), S(0x02D5, 0x1C),
      S(0x02D6, 0x00), S(0x0614, 0x85), S(0x0615, 0x1C), S(0x0616, 0x00), S(0x0714, 0x78), S(0x0715, 0x00),
      S(0x0716, 0x78), S(0x0717, 0x00), S(0x0234, 0x00)};
  // clang-format on
  // The output window then in the second register block.
  io::ExpectProgramThenAny(io::BoardWrites(cam), Join({sensing, rest, Window(0, 0, 1608, 1120, 0x60), {kAny}}));
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Dev().SetExpoTime(1000));
  io::ExpectProgramThenAny(io::BoardWrites(cam), Join({Timing(49750, 250, 7083), {kAny}}));
}

// A stream started in self-trigger mode keeps the sensor triggering itself
// (the external trigger switch would set its trigger mode to 1 and leave
// it waiting for an input edge): the self-trigger switch again, then the
// stream; frames leave with no trigger at all.
TEST(Mtr3cmos01760, StreamInSelfTriggerMode) {
  CmosCamera cam(kMono, [](VsimConfig& c) { c.unpaced = 1; });
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ASSERT_EQ(S_OK, Nerilux_put_Option(cam.handle, NX_OPTION_TRIGGER, 4));
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Dev().StartStep());
  io::ExpectProgramThenAny(io::BoardWrites(cam), Join({kSelfTriggerSwitch, {B(0xEE00, 1)}, kFlush}));
  std::mutex mutex;
  std::condition_variable changed;
  uint32_t images = 0;
  struct Ctx {
    std::mutex& m;
    std::condition_variable& c;
    uint32_t& n;
  } ctx{mutex, changed, images};
  const auto on = [](uint32_t e, void* p) {
    Ctx& x = *static_cast<Ctx*>(p);
    if (e != NX_EVENT_IMAGE) return;
    {
      std::lock_guard<std::mutex> lock(x.m);
      ++x.n;
    }
    x.c.notify_all();
  };
  ASSERT_EQ(S_OK, Nerilux_StartPullModeWithCallback(cam.handle, on, &ctx));
  {
    std::unique_lock<std::mutex> lock(mutex);
    EXPECT_TRUE(changed.wait_for(lock, std::chrono::seconds(10), [&] { return images >= 3; }));
  }
  EXPECT_EQ(S_OK, Nerilux_Stop(cam.handle));
}

// The monochrome camera's formats: the dual-gain readout switched with
// the frame memory held, 16-bit samples; the colour camera's RGB888: the
// board's RGB output and the line three times as long.
TEST(Mtr3cmos01760, PixelFormatSwitches) {
  const struct {
    uint16_t product;
    int32_t format;
    std::vector<W> writes;
    uint32_t maxRate;  // at line 338, or 1014 for RGB888
  } cases[] = {
      {kMono,
       NX_PIXELFORMAT_HDR12HL,
       {S(0x0234, 0x01), S(0x0400, 0x26), S(0x0704, 0x78), S(0x07A0, 0x70), S(0x0234, 0x00), H(0x0C00, 1), B(0xB200, 1),
        B(0x0200, 1), kAny},
       940},
      {kColour, NX_PIXELFORMAT_RGB888,
       Join({{B(0xB200, 1), P(1), P(1), B(0x0200, 0), B(0x1F01, 1)},
             kMemoryRgb,
             {S(0x0234, 0x01), S(0x02D8, 0xF6), S(0x02D9, 0x03), S(0x082A, 0x00), S(0x082B, 0x00), S(0x0234, 0x00),
              kAny, B(0xB200, 0)}}),
       600},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    CmosCamera cam(c.product);
    StartedAtFullBandwidth(cam);
    cam.Clear();
    cam.Pl().pixelFormat = static_cast<uint8_t>(c.format);
    cam.Dev().SetPixelFormat(NX_PIXELFORMAT_RAW8);
    io::ExpectProgramThenAny(io::BoardWrites(cam), c.writes);
    EXPECT_EQ(c.maxRate, cam.Dev().GetMaxFrameRate());
  }
}

}  // namespace mtr3cmos01760_kma_kpa_test
}  // namespace vantrel::test
