// MTR3ISPM19850KPB's writes read from its documentation, apart from the
// model's code: the colour 5440 x 3648 sensor on an ISP board with frame
// memory, its speed a share of the bandwidth (LB the line at 100 %, HMAX =
// LB x 100 / p made even), the precise frame rate R stretching the frame
// (V0 = 480,000,000 / (R x HMAX), R held to the fastest rate 480,000,000 /
// (VB x HMAX)), the frame memory's slots from FPGA version 0x0700 (the
// version word here unless a case says otherwise), RGB888 from the board on
// the second variant. The first variant's fast-link row, 8-bit samples at
// full bandwidth and the default exposure of 10 ms unless a case says
// otherwise. Board registers alone or in a pair list ('B', 'L' at a list's
// end); sensor registers are bridged board rows.
#include "models_group7/frame_slot_rows.h"
#include "models_group8/sensor_5440_isp_rows.h"
#include "support/trailer_by_version.h"

namespace vantrel::test::cases {
namespace mtr3ispm19850kpb_writes_test {

using namespace sensor5440isp;

constexpr uint16_t kRow1 = 0x1328, kRow2 = 0x15D7, kRow3 = 0x1329, kRow4 = 0x15D8;
const char kSuite[] = "Mtr3ispm19850kpbWrites";
constexpr Row kListEnd = {'L', 0, 0};

// The frame memory from version 0x0700 of a w x h window (frame_slot_rows.h).
using frameslotrows::Memory;
// The full window at 8 bits as the documentation works it out: F =
// 19,849,216 = 0x12EE000, N = 24, N x F = 0x1C650000; r = 1,240,324.
const Rows kMemoryFull = {B(0x1FB6, 24), B(0x1FB8, 0xE000), B(0x1FBA, 0x012E), B(0x1FBC, 0), B(0x1FBE, 0x1C65),
                          kListEnd,      B(0x1F5A, 0x0400), B(0x1F5C, 19380),  B(0x1F5E, 0)};

// The bandwidth's writes: the frame memory, the line, the link's 0xEC28.
Rows Line(const Rows& memory, uint32_t hmax, bool fast = true) {
  return Join<Row>({memory, {B(0x8000, hmax), B(0xEC28, fast ? 3000 : 30000)}});
}

// Each mode's ten pairs: the readout, the board's window and mode.
const Rows kMode0 = Join<Row>(
    {kFullReadout, {B(0xA200, 0x0550), B(0xA400, 0x0E40), B(0xA600, 0x0017), B(0xA800, 0x0029), B(0x2000, 0)}});
const Rows kMode1 = Join<Row>(
    {kBin2Readout, {B(0xA200, 0x02AC), B(0xA400, 0x0720), B(0xA600, 0x000C), B(0xA800, 0x000F), B(0x2000, 1)}});
const Rows kMode2 = Join<Row>(
    {kBin3Readout, {B(0xA200, 0x01C8), B(0xA400, 0x04C0), B(0xA600, 0x0008), B(0xA800, 0x000F), B(0x2000, 2)}});

// The start with no precise rate yet: the processor's hook, the set-up,
// the depth, page-0 register 0x02, the mode and its bandwidth (the exposure
// left out while the rate is 0, the gain), the release, the RGB output, the
// gate, the processor (phase 4, demosaic 4), 0xBE00 = 14 and 0xEE00 = 1.
Rows StartRows(const Rows& mode, const Rows& bandwidth, uint16_t depth = 0, uint16_t rgb = 0) {
  return Join<Row>({kIspHook,
                    kSetup,
                    {B(0x0200, depth), Br(0, 0x02, 0x00)},
                    mode,
                    bandwidth,
                    Gain(0),
                    Release(true),
                    {B(0x1F01, rgb)},
                    kGateOpen,
                    Isp(4, 4),
                    {B(0xBE00, 14), B(0xEE00, 1)}});
}

// A camera of row `pid` opened at resolution `res`, `before` done before the
// start and `after` it.
Camera On(uint16_t pid, int64_t res, std::vector<Step> before, std::vector<Check> checks,
          std::vector<Step> after = {}) {
  return StartedWith(pid, res, std::move(before), std::move(checks), std::move(after));
}
// The full bandwidth applied and the fastest precise rate: 480,000,000 /
// (3728 x 640) = 201.
const std::vector<Step> kAtFullBandwidth = {Bandwidth(100, 0), Option(NX_OPTION_PRECISE_FRAMERATE, 201)};

constexpr int64_t k12 = NX_PIXELFORMAT_RAW12, kRgb888 = NX_PIXELFORMAT_RGB888;

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {{kRow1,
       {Open(), Size(0)},
       {{"full", {Start(0)}, StartRows(kMode0, Line(kMemoryFull, 640)), Match::FromFirst}},
       Reader::SonyPairs},
      // The slow link's 816 in mode 2, 30000 in 0xEC28.
      {kRow4,
       {Open(), Size(2)},
       {{"binned by 3, slow link",
         {Start(2)},
         StartRows(kMode2, Line(Memory(1824, 1216), 816, false)),
         Match::FromFirst}},
       Reader::SonyPairs},
      // RGB888 on the second variant: the line tripled, the board's RGB
      // output on.
      {kRow2,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, kRgb888)},
       {{"RGB888", {Start(0)}, StartRows(kMode0, Line(Memory(5440, 3648, 1, 3), 1920), 0, 1), Match::FromFirst}},
       Reader::SonyPairs}}},
    {kSuite,
     "FailedStartUp",
     {// 0xBE00's failure is the start's; 0xEE00 is not written.
      {kRow1,
       {Open(), Size(0)},
       {{"0xBE00", {FailWrites(0xBE00, 1), Returns(kFailed, Start(0))}, Isp(4, 4), Match::Ending}},
       Reader::SonyPairs}}},
    {kSuite,
     "Bandwidth",
     {On(kRow1, 0, {},
         {// LB 640 in mode 0 at 8 bits; without the apply flag nothing more.
          {"100 %", {Bandwidth(100, 0)}, Line(kMemoryFull, 640)},
          // 640 x 100 / 7 = 9142.
          {"7 %", {Bandwidth(7, 0)}, Line(kMemoryFull, 9142)},
          // The fastest rate 480,000,000 / (3728 x 640) = 201; the slowest
          // 480,000,000 / (640 x 65520) + 1 = 12.
          {"limits at 100 %", {Bandwidth(100, 0), MaxFrameRate(201), MinFrameRate(12)}, Line(kMemoryFull, 640)}}),
      // Mode 2 at 40 %: 210 x 100 / 40 = 525, raised to the even 526.
      On(kRow1, 2, {}, {{"mode 2 at 40 %", {Bandwidth(40, 0)}, Line(Memory(1824, 1216), 526)}}),
      // Two-byte samples: 1280 in mode 0, 500 in mode 1, 260 in mode 2.
      On(kRow1, 0, {Option(NX_OPTION_PIXEL_FORMAT, k12)},
         {{"mode 0 at 12 bits", {Bandwidth(100, 0)}, Line(Memory(5440, 3648, 2), 1280)}}),
      On(kRow1, 1, {Option(NX_OPTION_PIXEL_FORMAT, k12)},
         {{"mode 1 at 12 bits", {Bandwidth(100, 0)}, Line(Memory(2736, 1824, 2), 500)}}),
      On(kRow1, 2, {Option(NX_OPTION_PIXEL_FORMAT, k12)},
         {{"mode 2 at 12 bits", {Bandwidth(100, 0)}, Line(Memory(1824, 1216, 2), 260)}}),
      // RGB888: 1920; the rates 480,000,000 / (3728 x 1920) = 67 and
      // 480,000,000 / (1920 x 65520) + 1 = 4.
      On(kRow2, 0, {Option(NX_OPTION_PIXEL_FORMAT, kRgb888)},
         {{"RGB888", {Bandwidth(100, 0), MaxFrameRate(67), MinFrameRate(4)}, Line(Memory(5440, 3648, 1, 3), 1920)}}),
      // The slow link: 7358 and 1848, doubled at 12 bits; 14716 x 100 at 1 %
      // is held to 0xFFFE.
      On(kRow3, 0, {}, {{"slow link", {Bandwidth(100, 0)}, Line(kMemoryFull, 7358, false)}}),
      On(kRow3, 1, {Option(NX_OPTION_PIXEL_FORMAT, k12)},
         {{"slow link at 12 bits", {Bandwidth(100, 0)}, Line(Memory(2736, 1824, 2), 3696, false)}}),
      On(kRow3, 0, {Option(NX_OPTION_PIXEL_FORMAT, k12)},
         {{"slow link at 1 %", {Bandwidth(1, 0)}, Line(Memory(5440, 3648, 2), 0xFFFE, false)}})}},
    {kSuite,
     "FrameMemoryByVersion",
     {On(kRow1, 0, {},
         {// Below 0x0700 a row's 1024-byte packets and its rest: (5440 >> 4 &
          // 0x3F) << 8 | 5440 >> 10 = 0x1405, (5 + 1) x 3648 = 21888.
          {"0x06FF", {FpgaVersion(0x06FF), Bandwidth(100, 0)}, Line({B(0x5C00, 0x1405), B(0x5E00, 21888)}, 640)},
          // In real time the memory keeps no slots.
          {"real time",
           {FpgaVersion(0x0700), Realtime(1), Bandwidth(100, 0)},
           Join<Row>({{B(0xB000, 1), B(0x1FB6, 0)}, Line(Rows(kMemoryFull.begin() + 1, kMemoryFull.end()), 640)})}}),
      // Two-byte samples below 0x0700: the shifts 3 and 9, 680 & 0x3F = 40.
      On(kRow1, 0, {Option(NX_OPTION_PIXEL_FORMAT, k12)},
         {{"0x06FF at 12 bits",
           {FpgaVersion(0x06FF), Bandwidth(100, 0)},
           Line({B(0x5C00, 40 << 8 | 10), B(0x5E00, 11 * 3648)}, 1280)}}),
      // RGB888 below 0x0700 counts the plain width.
      On(kRow2, 0, {Option(NX_OPTION_PIXEL_FORMAT, kRgb888)},
         {{"0x06FF in RGB888",
           {FpgaVersion(0x06FF), Bandwidth(100, 0)},
           Line({B(0x5C00, 0x1405), B(0x5E00, 21888)}, 1920)}})}},
    {kSuite,
     "PreciseRate",
     {// While the precise rate is 0 the exposure is not sent.
      On(kRow1, 0, {}, {{"no precise rate", {ExportExpoTime(20000)}, {}}}),
      On(kRow1, 0, {},
         {// 10 ms: (480000 - 209) / 640 = 749 lines; at 20.1 frames a second
          // V0 = 480,000,000 / 128,640 = 3731: SHS 2982.
          {"10 ms at 20.1", {ExpoTime(10000)}, Exposure(2982, 3731)},
          // At 10.0: V0 = 7500.
          {"10 ms at 10.0", {Option(NX_OPTION_PRECISE_FRAMERATE, 100)}, Exposure(6751, 7500)},
          // Back at 20.1: 49551 us is 2378239 / 640 = 3715 lines, below 3731 -
          // 15: SHS 16; 49552 us is 3716: VMAX 3731, SHS 15.
          {"3715 lines",
           {Option(NX_OPTION_PRECISE_FRAMERATE, 201), ExpoTime(49551)},
           Exposure(16, 3731),
           Match::Ending},
          {"3716 lines", {ExpoTime(49552)}, Exposure(15, 3731)},
          // 15 s: 719999791 / 640 = 1124999 lines, VMAX 1125014.
          {"15 s", {ExpoTime(15000000)}, Exposure(15, 1125014)},
          // At 50 % without re-applying: HMAX 1280, the fastest rate 100, so
          // 20.1 is held to 10.0: V0 = 3750; 479791 / 1280 = 374 lines.
          {"rate above the fastest", {Bandwidth(50, 0), Clear(), ExpoTime(10000)}, Exposure(3376, 3750)}},
         kAtFullBandwidth),
      // Mode 2: the fastest rate 480,000,000 / (3744 x 210) = 610, V0 =
      // 3747; 10 us is no whole line, taken as 8.
      On(kRow1, 2, {}, {{"least lines in mode 2", {ExpoTime(10)}, Exposure(3739, 3747)}},
         {Bandwidth(100, 0), Option(NX_OPTION_PRECISE_FRAMERATE, 610)})}},
    {kSuite,
     "Formats",
     {// RAW12: 0x200 = 1, 0x1F01 = 0, the bandwidth with the rate held to
      // the new fastest, 100: V0 = 3750, 374 lines.
      On(kRow1, 0, {},
         {{"RAW12",
           {PixelFormat(k12)},
           Join<Row>({{B(0x0200, 1), B(0x1F01, 0)}, Line(Memory(5440, 3648, 2), 1280), Exposure(3376, 3750)})},
          // The depth's switch: its flag, then the same bandwidth.
          {"depth",
           {HighBitDepth(1)},
           Join<Row>({{B(0x0200, 1)}, Line(Memory(5440, 3648, 2), 1280), Exposure(3376, 3750)})}},
         kAtFullBandwidth),
      // RGB888: the RGB output, the line 1920, the rate held to 67: V0 =
      // 3731, 479791 / 1920 = 249 lines.
      On(kRow2, 0, {},
         {{"RGB888",
           {PixelFormat(kRgb888)},
           Join<Row>({{B(0x0200, 0), B(0x1F01, 1)}, Line(Memory(5440, 3648, 1, 3), 1920), Exposure(3482, 3731)})}},
         kAtFullBandwidth)}},
    {kSuite,
     "Filters",
     {On(kRow1, 0, {},
         {// Strength 300: a third below 0x0700, itself from it.
          {"sharpen below 0x0700", {FpgaVersion(0x06FF), Sharpen(300)}, {B(0xBC00, 100), B(0xBD00, 100)}},
          {"sharpen at 0x0700", {FpgaVersion(0x0700), Sharpen(300)}, {B(0xBC00, 300), B(0xBD00, 300)}},
          // Level 0: the first entry of each table 15, the rest 0; the level
          // last, one pair list of 29.
          {"denoise 0", {Denoise(0)}, {B(0x3000, 15), B(0x9100, 0), B(0x9200, 0),  B(0x9300, 0), B(0x9400, 0),
                                       B(0x9500, 0),  B(0x9600, 0), B(0x9700, 0),  B(0x9800, 0), B(0x9900, 0),
                                       B(0x9A00, 0),  B(0x9B00, 0), B(0x9C00, 0),  B(0x9D00, 0), B(0x9E00, 0),
                                       B(0x9F00, 0),  B(0xC300, 0), B(0xC100, 0),  B(0xC200, 0), B(0xB300, 0),
                                       B(0xC400, 0),  B(0xB500, 0), B(0xC600, 15), B(0xB700, 0), B(0xB800, 0),
                                       B(0xB900, 0),  B(0xBA00, 0), B(0xBB00, 0),  B(0xC500, 0), kListEnd}},
          // Hardware sharpening and denoise from 0x0600, but not on 0x0606.
          {"capabilities below 0x0600", {FpgaVersion(0x05FF), Caps(0)}, {}},
          {"capabilities at 0x0600", {FpgaVersion(0x0600), Caps(0x28)}, {}},
          {"capabilities at 0x0606", {FpgaVersion(0x0606), Caps(0)}, {}},
          {"capabilities at 0x0607", {FpgaVersion(0x0607), Caps(0x28)}, {}}})}},
    {kSuite,
     "Still",
     {// Binned by 2 at the same share: LB 254, the fastest rate 508 leaves
      // 20.1: V0 = 480,000,000 / (201 x 254) = 9401; (480000 - 157) / 254 =
      // 1889 lines; the mode's exposure and gain, then the still's.
      On(kRow1, 0, {},
         {{"to binned by 2",
           {StillResolution(1, 1, 0)},
           StillRows(Join<Row>({kMode1, Line(Memory(2736, 1824), 254), Exposure(7512, 9401), Gain(0)}))}},
         kAtFullBandwidth)}},
    {kSuite, "Stop", {On(kRow1, 0, {}, {{"stop", {Stop()}, kStop}})}},
});

}  // namespace mtr3ispm19850kpb_writes_test
}  // namespace vantrel::test::cases

namespace vantrel::test {
namespace mtr3ispm19850kpb_writes_test {

// Every frame ends in the 68-byte trailer: its frame number and ticks of
// 107 MHz.
TEST(IspVersions, Mtr3ispm19850kpbTrailer) {
  CheckTrailers(0x1328, 2, 1824, 1216, 107.0, {{0x0700, 68, true}, {0x0600, 68, true}});
}

}  // namespace mtr3ispm19850kpb_writes_test
}  // namespace vantrel::test
