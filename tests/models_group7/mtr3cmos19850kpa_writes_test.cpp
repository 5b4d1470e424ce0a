// MTR3CMOS19850KPA's writes read from its documentation, apart from the
// model's code: on the USB 3 row (a fast link), 8-bit samples at speed 2
// (HMAX 2320 in the full frame, 792 binned by 2, 428 by 3) and the default
// exposure of 10 ms, unless a case says otherwise. Every sensor register is
// a bridged board row: 0x1000 + page, register << 8 | data. Lines are
// HMAX / 48 us long; the board's windows are fixed by the readout mode.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace mtr3cmos19850kpa_writes_test {

constexpr uint16_t kUsb3 = 0x1110, kUsb2 = 0x1111;
const char kSuite[] = "Mtr3cmos19850kpaWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row Q(uint16_t reg) { return {'Q', reg, 0}; }
// Sensor register r of page `page` with data d, through the bridge.
constexpr Row Br(uint16_t page, uint8_t r, uint8_t d) { return B(0x1000 + page, r << 8 | d); }

// Shutter SHS in page-0 registers 0x0B/0x0C, the board's frame length VMAX.
Rows Exposure(uint32_t shs, uint32_t vmax) {
  return {Br(0, 0x0B, shs & 0xFF), Br(0, 0x0C, shs >> 8 & 0xFF), B(0x4000, vmax >> 16), B(0x5000, vmax & 0xFFFF)};
}
// The 11-bit gain code in page-0 registers 0x09/0x0A.
Rows Gain(uint16_t code) { return {Br(0, 0x09, code & 0xFF), Br(0, 0x0A, code >> 8 & 0x07)}; }

// 10 ms, full frame: (480000 - 209) / 2320 = 206 lines; V0 3728, SHS 3522.
const Rows kExposureFull = Exposure(3522, 3728);
// Binned by 2: (480000 - 157) / 792 = 605 lines; V0 3713, SHS 3108.
const Rows kExposureBin2 = Exposure(3108, 3713);
// Binned by 3: (480000 - 135) / 428 = 1121 lines; V0 3744, SHS 2623.
const Rows kExposureBin3 = Exposure(2623, 3744);

const Rows kSetup = {
    Br(0, 0x58, 0x37), Br(0, 0x5A, 0x2B), Br(3, 0x12, 0x11), Br(3, 0x55, 0x00), Br(3, 0x81, 0x00), Br(5, 0x2E, 0x02),
    Br(5, 0x30, 0x0B), Br(5, 0x31, 0x0B), Br(5, 0x32, 0x0B), Br(5, 0x33, 0x0B), Br(5, 0x34, 0x0B), Br(5, 0x35, 0x0B),
    Br(5, 0x3F, 0x1D), Br(5, 0x41, 0x1D), Br(5, 0x45, 0x00), Br(5, 0x49, 0x02), Br(5, 0x4B, 0x00), Br(5, 0x55, 0x02),
    Br(5, 0x63, 0x05), Br(5, 0xA4, 0x00), Br(5, 0xA5, 0x07), Br(5, 0xAA, 0x00), Br(5, 0xD1, 0x16), Br(5, 0xD2, 0x15),
    Br(5, 0xD3, 0x14), Br(6, 0x5C, 0x01), Br(6, 0x5E, 0x01),
};

// Each mode's ten pairs (page-0 registers 0x03 to 0x07, the board's fixed
// window and mode), then the line and the exposure again.
const Rows kMode0 = {Br(0, 0x03, 0x00), Br(0, 0x04, 0x00), Br(0, 0x05, 0x03), Br(0, 0x06, 0x10), Br(0, 0x07, 0x00),
                     B(0xA200, 0x0220), B(0xA400, 0x0E40), B(0xA600, 0x000F), B(0xA800, 0x0029), B(0x2000, 0)};
const Rows kMode1 = {Br(0, 0x03, 0x22), Br(0, 0x04, 0x19), Br(0, 0x05, 0x11), Br(0, 0x06, 0x50), Br(0, 0x07, 0x00),
                     B(0xA200, 0x01C8), B(0xA400, 0x0720), B(0xA600, 0x000B), B(0xA800, 0x000F), B(0x2000, 1)};
const Rows kMode2 = {Br(0, 0x03, 0x33), Br(0, 0x04, 0x2E), Br(0, 0x05, 0x18), Br(0, 0x06, 0x10), Br(0, 0x07, 0x00),
                     B(0xA200, 0x01C8), B(0xA400, 0x04C0), B(0xA600, 0x000B), B(0xA800, 0x000F), B(0x2000, 2)};
const Rows kFull = Join<Row>({kMode0, {B(0x8000, 2320)}, kExposureFull});
const Rows kBin2 = Join<Row>({kMode1, {B(0x8000, 792)}, kExposureBin2});
const Rows kBin3 = Join<Row>({kMode2, {B(0x8000, 428)}, kExposureBin3});

// The sensor restarted: standby released, 10 ms, running, 30 ms, master on.
const Rows kRestart = {Br(0, 0x00, 0x02), P(10), Br(0, 0x00, 0x00), P(30), Br(0, 0x01, 0x11)};
// Levels and the window's row registers cleared, then the restart.
const Rows kRelease = Join<Row>(
    {{Br(0, 0x08, 0x00), Br(0, 0x0D, 0x00), Br(0, 0x0E, 0x00), Br(0, 0x0F, 0x00), Br(0, 0x10, 0x00), Br(0, 0x11, 0x00),
      Br(0, 0x1A, 0x00), Br(0, 0x45, 0x01), Br(0, 0x6F, 0x00), Br(0, 0x70, 0x00), Br(0, 0x71, 0x00), Br(0, 0x72, 0x00)},
     kRestart});
const Rows kGateOpen = {B(0x0A00, 0), P(10), B(0x0A00, 0xFFFF)};

// The set-up, the depth and page-0 register 0x02 cleared, the mode, the
// release and the gate.
Rows StartRows(const Rows& mode) {
  return Join<Row>({kSetup, {B(0x0200, 0), Br(0, 0x02, 0x00)}, mode, kRelease, kGateOpen});
}

// The gate closed twice, the sensor in standby, the mode, the gain, the
// restart and the gate.
Rows StillRows(const Rows& mode) {
  return Join<Row>({{B(0x0A00, 0), P(10), B(0x0A00, 0), Br(0, 0x00, 0x03)}, mode, Gain(0), kRestart, kGateOpen});
}

constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {StartUp(kUsb3, StartRows(kFull), 0), StartUp(kUsb3, StartRows(kBin2), 1), StartUp(kUsb3, StartRows(kBin3), 2)}},
    {kSuite,
     "FailedStartUp",
     {// A failed set-up write ends the start at once with its result.
      {kUsb3, {Open(), Size(0)}, {{"set-up", {FailWrites(0x1000, 1), Returns(kFailed, Start(0))}, {}}}},
      // The gate's first write is not tested; its second is the result.
      {kUsb3,
       {Open(), Size(0)},
       {{"first gate write", {FailWrites(0x0A00, 1), Start(0)}, {B(0x0A00, 0xFFFF)}, Match::Ending}}},
      {kUsb3,
       {Open(), Size(0)},
       {{"second gate write",
         {FailWrites(0x0A00, 2), Returns(kFailed, Start(0))},
         {Br(0, 0x01, 0x11)},
         Match::Ending}}}}},
    {kSuite,
     "Open",
     {// The open reads no version: the board's is read each time it is asked for.
      {kUsb3, {Open()}, {{"version on request", {ReadFpgaVersion(0x0106)}, {Q(0xFEFF), Q(0xFEFF)}}}, Reader::Lists}}},
    {kSuite,
     "Exposure",
     {{kUsb3,
       Started(),
       {
           {"10 ms", {ExpoTime(10000)}, kExposureFull},
           // 264 us: (12672 - 209) / 2320 = 5 lines, SHS 3723.
           {"264 us", {ExpoTime(264)}, Exposure(3723, 3728)},
           // 100 us: (4800 - 209) / 2320 = 1 line, taken as 4: SHS 3724.
           {"least lines", {ExpoTime(100)}, Exposure(3724, 3728)},
           // 179466 us: 8614159 / 2320 = 3712 lines, below 3728 - 15.
           {"3712 lines", {ExpoTime(179466)}, Exposure(16, 3728)},
           // 179467 us: 8614207 / 2320 = 3713 lines: VMAX = lines + 15, SHS 15.
           {"3713 lines", {ExpoTime(179467)}, Exposure(15, 3728)},
           // 15 s: 719999791 / 2320 = 310344 lines, VMAX 310359.
           {"15 s", {ExpoTime(15000000)}, Exposure(15, 310359)},
       }},
      {kUsb3, Started(1), {{"binned by 2, 10 ms", {ExpoTime(10000)}, kExposureBin2}}},
      // Binned by 3, 10 us: no whole line, taken as 8: SHS 3736.
      {kUsb3, Started(2), {{"binned by 3, 10 us", {ExpoTime(10)}, Exposure(3736, 3744)}}}}},
    {kSuite,
     "Gain",
     {{kUsb3,
       Started(),
       {
           {"100", {ExpoGain(100)}, Gain(0)},
           // -204800 / 200 = -1024, whose low 11 bits are 1024.
           {"200", {ExpoGain(200)}, Gain(1024)},
           // -40: 2008 = 0x7D8.
           {"5000", {ExpoGain(5000)}, Gain(2008)},
       }}}},
    {kSuite,
     "Speed",
     {
         FirstLineWrite(kUsb3, 0, k8, 0, 4800),
         FirstLineWrite(kUsb3, 1, k8, 1, 1008),
         FirstLineWrite(kUsb3, 2, k8, 2, 428),
         // The fast link's lines do not depend on the bit depth.
         FirstLineWrite(kUsb3, 0, k12, 0, 4800),
         FirstLineWrite(kUsb3, 0, k8, 3, 736),
         FirstLineWrite(kUsb2, 0, k8, 0, 14716),
         FirstLineWrite(kUsb2, 1, k8, 2, 1848),
         // The slow link doubles every value at high bit depth.
         FirstLineWrite(kUsb2, 0, k12, 0, 29432),
         FirstLineWrite(kUsb2, 2, k12, 1, 2200),
         FirstLineWrite(kUsb2, 0, k12, 3, 1472),
     }},
    {kSuite,
     "BitDepth",
     {// The flag, then the line and the exposure again: the fast link's line
      // stays 2320.
      {kUsb3,
       Started(),
       {{"fast link", {HighBitDepth(1)}, Join<Row>({{B(0x0200, 1), B(0x8000, 2320)}, kExposureFull})}}},
      // The slow link at 12 bits doubles 7358: (480000 - 209) / 14716 = 32
      // lines, SHS 3696.
      {kUsb2,
       Started(),
       {{"slow link",
         {PixelFormat(k12), HighBitDepth(1)},
         {B(0x0200, 1), B(0x8000, 14716), Br(0, 0x0B, 3696 & 0xFF), Br(0, 0x0C, 3696 >> 8), B(0x4000, 0),
          B(0x5000, 3728)},
         Match::Within}}}}},
    {kSuite,
     "Still",
     {{kUsb3,
       Started(),
       {{"to binned by 2", {StillResolution(1, 1, 0)}, StillRows(kBin2)},
        {"back to the full frame", {StillResolution(1, 0, 0)}, StillRows(kFull)}}}}},
    // The windows are the modes' own: a region writes nothing.
    {kSuite, "Region", {{kUsb3, Started(), {{"region", {WriteRoi(80, 8, 320, 1808)}, {}}}}}},
    {kSuite, "Stop", {StopWrites(kUsb3, {B(0x0A00, 0), P(10), B(0x0A00, 0)})}},
});

}  // namespace mtr3cmos19850kpa_writes_test
}  // namespace vantrel::test::cases
