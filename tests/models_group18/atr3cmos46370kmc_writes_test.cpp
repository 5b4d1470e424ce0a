// ATR3CMOS46370KMC's writes (0x12AB, USB 2.0 row 0x12AC) read from its
// documentation apart from the model's code, on both board generations:
// the simulated board answers version 1024 (the later one) unless a camera
// is made with 1023. Single sensor registers ('S') go through the board's
// I2C master one request each, the long lists are one pair list each ('B'
// rows up to the list's end 'L'), board registers are 'B', the board's
// reset 'X'. A started camera is at 8-bit samples in video mode on its USB
// 3 row at speed 2 unless a case says otherwise.
#include "support/sensor_294a_rows.h"

namespace vantrel::test::cases {
namespace atr3cmos46370kmc_writes_test {
using namespace sensor294a;  // NOLINT: the shared rows

constexpr uint16_t kKmc = 0x12AB, kKmcU2 = 0x12AC, kEarlier = 1023;
const char kSuite[] = "Atr3cmos46370KmcWrites";

Camera On(uint16_t product, std::vector<Step> setup, std::vector<Check> checks, uint16_t version = 0) {
  Camera c{product, std::move(setup), std::move(checks), Reader::ListsAndFpga};
  c.versionWord = version;
  return c;
}
std::vector<Step> StartedAs(int64_t res, int64_t format) {
  return {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res)};
}

// The shutter inside the register hold, the frame length in the board.
Rows Exposure(uint32_t shs, uint32_t frame) {
  return Join<Row>({Sen({{0x302B, 1}, {0x302C, shs & 0xFF}, {0x302D, (shs >> 8) & 0xFF}, {0x302B, 0}}),
                    {B(0x4000, frame >> 16), B(0x5000, frame & 0xFFFF)}});
}
// The board's crop: width / 4, height, its set-up pair.
Rows Crop(uint16_t w, uint16_t h, uint16_t a6, uint16_t a8) {
  return {B(0xA200, w / 4), B(0xA400, h), B(0xA600, a6), B(0xA800, a8)};
}
Rows Packets(uint16_t layout, uint32_t packets) {
  return {B(0x5A00, layout), B(0x5C00, packets & 0xFFFF), B(0x5E00, packets >> 16)};
}
// The board's line, then the sensor's timing value three times over.
Rows LineAndTiming(uint16_t line, uint16_t timing) { return Join<Row>({{B(0x8000, line)}, Line(timing)}); }

// The frame memory's flush: the strobe up around a FIFO reset (30 ms after it).
const Rows kFlush = {B(0xB200, 1), {'R', 0, 0}, P(30), B(0xB200, 0)};
const Rows kGateShut = {B(0x0A00, 0), B(0x0A00, 0)};
const Rows kGateOpen = {B(0x0A00, 0), B(0x0A00, 0xFFFF)};

// The crop readout binned by 2 (resolution 2): the 145 analogue pairs (the
// head and end compared), then the 2 x 2 readout with the row switch off
// after 0x30A8.
const Rows kCrop2List = Join<Row>({
    PairList({{0x3047, 0x01}, {0x304E, 0x0B}, {0x304F, 0x24}}, false),
    {kAny},
    PairList({{0x3142, 0x5F}, {0x3143, 0x00}, {0x3004, 0x0A}, {0x3005, 0x26}, {0x3006, 0x00}, {0x3007, 0xA1},
              {0x3030, 0x33}, {0x3034, 0x00}, {0x3035, 0x01}, {0x3036, 0x30}, {0x3037, 0x00}, {0x3038, 0x80},
              {0x3039, 0x10}, {0x30E2, 0x03}, {0x312F, 0x04}, {0x3130, 0x4C}, {0x3131, 0x04}, {0x3132, 0x48},
              {0x3133, 0x04}, {0x3068, 0x1A}, {0x3069, 0x00}, {0x3080, 0x00}, {0x3081, 0x00}, {0x30A8, 0x02},
              {0x30DD, 0x00}, {0x357F, 0x0C}, {0x3580, 0x0A}, {0x3581, 0x08}, {0x3583, 0x72}, {0x3600, 0x90},
              {0x3601, 0x00}, {0x3846, 0x00}, {0x3847, 0x00}, {0x384A, 0x00}, {0x384B, 0x00}}),
});

// The start at resolution 2 in the conversion-gain mode: the board's reset,
// 50 ms, the readout and sample width, the sensor's standby (after 50 ms),
// the 11 clock pairs, 10 ms, the standby rows, the readout list, the crop
// 2048 x 1080 at 0 / 4 + 6, 0 + 9, 1024-byte packets (2 whole a row,
// 2160), the line of speed 2 (626) with no timing value, the exposure (not
// compared); the conversion gain on (the later board), the wake-up, the
// gain (not compared), 30 ms, the gate open, the start.
const Rows kStartCrop2 = Join<Row>({
    {{'X', 0, 0}, P(50), B(0x2000, 2), B(0x0200, 0), P(50)},
    Sen({{0x3000, 0x13}, {0x3033, 0x10}, {0x303C, 0x01}}),
    kClockPairs,
    {P(10)},
    Sen({{0x3000, 0x12}, {0x3A43, 0x00}, {0x310B, 0x00}, {0x3008, 0x00}, {0x3019, 0x00}}),
    kCrop2List,
    Crop(2048, 1080, 6, 9),
    Packets(0x0002, 2160),
    LineAndTiming(626, 0),
    {kAny},
    Sen({{0x3092, 1}, {0x3000, 0x02}, {0x35E5, 0x92}, {0x35E5, 0x9A}}),
    {kAny},
    Sen({{0x3000, 0x00}}),
    {P(30)},
    kGateOpen,
    {B(0xEE00, 1)},
});

// The start's end in a trigger mode: the stream stopped, frames let run
// for 200 ms, the gate shut, 20 ms, the memory flushed, the stream started,
// then the start.
const Rows kTriggeredEnd = Join<Row>({
    {S(0x3000, 0x00), P(30), {'I', 0, 0}},
    kGateOpen,
    {P(200)},
    kGateShut,
    {P(20)},
    kFlush,
    {{'I', 0, 3}, B(0xEE00, 1)},
});

constexpr HRESULT kNotImpl = static_cast<HRESULT>(0x80004001u);
constexpr Step NotImpl(Op op, int64_t a) { return {op, a, 0, 0, 0, Want::Equal, kNotImpl}; }

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {{kKmc,
       {Open(), Size(2), Option(NX_OPTION_CG, 1)},
       {{"start", {Start(2)}, kStartCrop2, Match::Within}},
       Reader::ListsAndFpga},
      // The earlier board in a trigger mode, binned by 3: no conversion-gain
      // write, the triggered end.
      On(kKmc, {Open(), Size(3), TriggerModeStored(1)}, {{"start", {Start(3)}, kTriggeredEnd, Match::Within}},
         kEarlier)}},
    // Lines n = (t x c + L / 2) / L (c = 48 MHz on the later board, 20 on the
    // earlier), at least 4; the frame's base by resolution: the window's
    // height + 172, half of it + 100, 1200; 12 lines past a longer exposure.
    {kSuite,
     "Exposure",
     {On(kKmc, Started(0),
         {// Speed 2, 8 bits: L = 1030. 1 s: (48,000,000 + 515) / 1030 = 46,602 lines.
          {"1 s", {SetSpeed(2), Clear(), ExpoTime(1000000)}, Exposure(12, 46614)},
          // 123,912 us: 5775 lines, the last below 5788 - 12: SHS 13.
          {"5775 lines", {ExpoTime(123912)}, Exposure(13, 5788)},
          // 123,933 us: 5776 lines: V = 5788, SHS 12.
          {"5776 lines", {ExpoTime(123933)}, Exposure(12, 5788)},
          // Speed 0 (L = 2060 x 2 = 4120 at high bit depth, 2060 here): 100 us is
          // (4800 + 1030) / 2060 = 2 lines, raised to 4.
          {"fewest lines", {SetSpeed(0), Clear(), ExpoTime(100)}, Exposure(5784, 5788)}}),
      // Binned by 4, speed 2 (L = 626): 1000 s is 76,677,316 lines: V =
      // 76,677,328 = 1170 x 65536 + 208.
      On(kKmc, Started(2), {{"1000 s", {SetSpeed(2), Clear(), ExpoTime(1000000000)}, Exposure(12, 76677328)}}),
      // The earlier board, half resolution, speed 1 (L = 880): 10 ms is
      // (200,000 + 440) / 880 = 227 lines in a frame of 2808 / 2 + 100.
      On(kKmc, Started(1), {{"10 ms", {SetSpeed(1), Clear(), ExpoTime(10000)}, Exposure(1504 - 227, 1504)}},
         kEarlier)}},
    // code = trunc((1 - 100 / g) x 2048), 11 bits; four times the gain on the
    // earlier board's full readout.
    {kSuite,
     "Gain",
     {On(kKmc, Started(3),
         {{"100 %", {ExpoGain(100)}, Gain(0)},
          // 2048 - 51.2 = 1996.8: 1996 = 0x7CC.
          {"4000 %", {ExpoGain(4000)}, Gain(0x7CC)}}),
      // 400 %: 2048 - 512 = 1536.
      On(kKmc, Started(0), {{"100 % as 400 %", {ExpoGain(100)}, Gain(0x600)}}, kEarlier),
      On(kKmc, Started(1), {{"100 % at half resolution", {ExpoGain(100)}, Gain(0)}}, kEarlier)}},
    // The line by generation, speed, resolution and sample width (12 times on
    // USB 2.0), the timing value 2500 or 1320 in the half-resolution and
    // 1360-column readouts.
    {kSuite,
     "LineLengths",
     {On(kKmcU2, StartedAs(0, NX_PIXELFORMAT_RAW12), {{"usb 2.0", {SetSpeed(0)}, LineAndTiming(49440, 0)}}),
      On(kKmc, StartedAs(1, NX_PIXELFORMAT_RAW12), {{"half resolution", {SetSpeed(2)}, LineAndTiming(2200, 2500)}}),
      On(kKmc, Started(3), {{"earlier board", {SetSpeed(1)}, LineAndTiming(360, 1320)}}, kEarlier),
      On(kKmc, Started(2), {{"crop", {SetSpeed(0)}, LineAndTiming(1252, 0)}})}},
    // The window: the sensor's list in the full and half-resolution
    // readouts, the board's crop, the packets, then the speed again.
    {kSuite,
     "Windows",
     {// The whole 8256 x 5616: columns 96 to 8256 + 184, row constant 0x10,
      // row ends + 42 and + 26; the crop at 0x0F, 0x20; 8 packets of 1024 and
      // 64 pixels (4 x 16) a row: 9, 50,544 a frame.
      On(kKmc, Started(0),
         {{"whole frame",
           {WriteRoi(0, 0, 0, 0)},
           Join<Row>({SensorWindow(96, 8440, 0, 0, 0x10, 5658, 5642),
                      Crop(8256, 5616, 0x0F, 0x20),
                      Packets(0x0408, 50544),
                      {B(0x8000, 1030)}}),
           Match::Within},
          // At high bit depth: 16 packets of 512 and 64 pixels (8 x 8): 17 a row,
          // 95,472 = 0x1_74F0.
          {"whole frame at high bit depth",
           {Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Clear(), WriteRoi(0, 0, 0, 0)},
           Join<Row>({Crop(8256, 5616, 0x0F, 0x20), Packets(0x0810, 95472)}),
           Match::Within}}),
      // Half resolution, 480 x 200 at 160, 400: columns 208 to 160 + 480 +
      // 136, first row 400 / 4 + 1, (2808 - 200) / 4 cut, k 0x08, ends + 54
      // and + 46; the crop at 6, 0x10; 480 pixels: 30 x 16, 1 packet a row.
      On(kKmc, Started(1),
         {{"region",
           {WriteRoi(160, 400, 640, 600)},
           Join<Row>({SensorWindow(208, 776, 101, 652, 0x08, 254, 246), Crop(480, 200, 6, 0x10), Packets(0x1E00, 200)}),
           Match::Within}}),
      // The earlier board: columns to + 88, first row 400 / 4, k 0x10, ends +
      // 32 and + 16, the crop at 4, 4; 512-byte packets: 60 x 8 bytes.
      On(kKmc, Started(1),
         {{"region",
           {WriteRoi(160, 400, 640, 600)},
           Join<Row>({SensorWindow(208, 728, 100, 652, 0x10, 232, 216), Crop(480, 200, 4, 4), Packets(0x3C00, 200)}),
           Match::Within}},
         kEarlier),
      // The earlier board's full readout: columns to + 176, k 0x20, ends + 48
      // and + 16, the crop at 8, 4.
      On(kKmc, Started(0),
         {{"whole frame",
           {WriteRoi(0, 0, 0, 0)},
           Join<Row>({SensorWindow(96, 8432, 0, 0, 0x20, 5664, 5632), Crop(8256, 5616, 8, 4)}),
           Match::Within}},
         kEarlier),
      // A crop: no sensor list; the crop at 32 / 4 + 6, 8 + 9.
      On(kKmc, Started(3),
         {{"crop region",
           {WriteRoi(32, 8, 352, 108)},
           Join<Row>({Crop(320, 100, 14, 17), Packets(0x1400, 100)}),
           Match::Within}})}},
    // The gate: 0 first, then the count; the trigger mode shuts or opens it,
    // 20 ms, the flush; the trigger reset pulses in a trigger mode.
    {kSuite,
     "Gate",
     {On(kKmc, Started(3),
         {{"trigger 3", {Trigger(3)}, {B(0x0A00, 0), B(0x0A00, 3)}},
          {"trigger mode 1", {TriggerMode(1)}, Join<Row>({kGateShut, {P(20)}, kFlush})},
          {"trigger reset", {ResetTrigger()}, {B(0xB400, 0), B(0xB400, 1)}},
          {"trigger mode 0", {TriggerMode(0)}, Join<Row>({kGateOpen, {P(20)}, kFlush})},
          {"trigger reset in video mode", {ResetTrigger()}, {B(0xB400, 0)}},
          {"ddr flush", {DdrFlush()}, kFlush},
          {"stop", {Stop()}, Join<Row>({{S(0x3000, 0x13)}, kGateShut}), Match::Within}}),
      // The sample width (the camera at 12 bits) with the stream stopped: the
      // packets of 1360 pixels at high bit depth (2 of 512 and 42 x 8 bytes, 3
      // a row), the line (460) and timing value 2500, the exposure; then the
      // flush and the stream again. The gate stays as it is.
      On(kKmc, StartedAs(3, NX_PIXELFORMAT_RAW12),
         {{"bit depth",
           {HighBitDepth(1)},
           Join<Row>({{{'I', 0, 0}, P(10), B(0x0200, 1)}, Packets(0x2A02, 2160), LineAndTiming(460, 2500)}),
           Match::Leading},
          {"bit depth's end",
           {HighBitDepth(1)},
           {B(0xB200, 1), {'R', 0, 0}, B(0xB200, 0), {'I', 0, 3}},
           Match::Ending}})}},
    // The heater, with the mend: level 0 switches it off through its enable
    // register; levels 1 to 4 power it (350, 250, 150, 0; above 4 as 1).
    // The conversion gain: the later board's half-resolution and crop
    // readouts only.
    {kSuite,
     "Settings",
     {On(kKmc, Started(1),
         {{"heat off", {Heat(0)}, {B(0x4500, 0)}},
          {"heat 2", {Heat(2)}, {B(0x4700, 250), B(0x4500, 1)}},
          {"heat 4", {Heat(4)}, {B(0x4700, 0), B(0x4500, 1)}},
          {"heat 7", {Heat(7)}, {B(0x4700, 350), B(0x4500, 1)}},
          {"conversion gain", {ConversionGain(1)}, {S(0x3092, 1)}},
          {"real time", {Realtime(1)}, {B(0xB600, 1)}},
          {"fpga version", {SetRegister(0xFEFF, 0x0567), ReadFpgaVersion(0x0400)}, {}}}),
      On(kKmc, Started(0), {{"no conversion gain at full resolution", {NotImpl(Op::ConversionGain, 1)}, {}}}),
      On(kKmc, Started(1), {{"no conversion gain on the earlier board", {NotImpl(Op::ConversionGain, 1)}, {}}},
         kEarlier)}},
    // The first cooled board's cooling, with the mend: a failing drive set-up
    // is returned and leaves the TEC unpowered.
    {kSuite, "Cooling", {FirstBoardCooling(kKmc)}},
});

// Rows to 4, columns to 16; all zero the whole resolution; at least 160 x
// 64, grown away from the nearer edge.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kKmc, 0, {0, 0, 0, 0}, {0, 0, 8256, 5616}},
                                    {kKmc, 0, {0, 0, 100, 64}, {0, 0, 160, 64}},
                                    {kKmc, 0, {8200, 100, 8256, 200}, {8096, 100, 8256, 200}},
                                    {kKmc, 0, {16, 5600, 400, 5610}, {16, 5548, 400, 5612}},
                                    {kKmc, 3, {0, 0, 0, 0}, {0, 0, 1360, 720}},
                                    {kKmc, 2, {5, 5, 100, 30}, {0, 4, 160, 68}}}}});

}  // namespace atr3cmos46370kmc_writes_test
}  // namespace vantrel::test::cases
