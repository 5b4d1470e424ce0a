// The writes of U3CMOS13500KPB (0x3014 on USB 3.0, 0x4014 its USB 2.0 row;
// its other hardware under 0x3B14 and 0x4B14) and U3CMOS13500KPC (0x3BB4,
// 0x4BB4), the 4096 x 3286 sensor's colour cameras, read from their
// documentation apart from the models' code: 'S' a sensor register written
// with request 0x0B, 'F' an FPGA register (0x0D), 'Q' a sensor register read,
// 'I' a legacy step, 'P' a wait.
//
// The other hardware and U3CMOS13500KPC read the FPGA's version at the
// open; from 1280 to 4095 the FPGA frames the picture itself (its window
// registers 0xA200 to 0xA800) and sends 52 bytes after it. The simulated
// boards answer 1280 on USB 3.0 and 1024 on USB 2.0 unless a case says
// otherwise.
//
// U3CMOS13500KPB: lines (0x3012) = (t x K - 1340) / L, K = 95.83 (99 on the
// other hardware), L the line (0x300C) the speed sets; started at speed 3,
// 85 ms, skipping. U3CMOS13500KPC: lines = (t x c - 1340) / L, c = 63, 90,
// 120, 150 at speeds 0 to 3, the speed its PLL multiplier (0x0306); started
// at speed 2.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace u3cmos13500kpb_kpc_writes_test {

constexpr uint16_t kFirst = 0x3014, kFirstUsb2 = 0x4014, kOther = 0x3B14, kOtherUsb2 = 0x4B14;
constexpr uint16_t kKpc = 0x3BB4, kKpcUsb2 = 0x4BB4;
constexpr uint16_t kUnversioned = 0x0400, kVersioned = 0x0500;
constexpr HRESULT kNotImpl = static_cast<HRESULT>(0x80004001u), kTimeout = static_cast<HRESULT>(0x8007001Fu);
const char kSuite[] = "U3cmos13500kpbKpcWrites";

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row F(uint16_t reg, uint32_t value) { return {'F', reg, static_cast<uint16_t>(value)}; }
constexpr Row Q(uint16_t reg) { return {'Q', reg, 0}; }
constexpr Row I(uint16_t step) { return {'I', 0, step}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row U() { return {'U', 0, 0}; }

Camera At(uint16_t product, int64_t res, std::vector<Check> checks, uint16_t version = 0) {
  Camera c{product, Started(res), std::move(checks), Reader::CmosFpgaEngine};
  c.versionWord = version;
  return c;
}
Camera StartAt(uint16_t product, int64_t res, Rows rows, uint16_t version = 0) {
  Camera c{
      product, {Open(), Size(res)}, {{"start", {Start(res)}, std::move(rows), Match::Within}}, Reader::CmosFpgaEngine};
  c.versionWord = version;
  return c;
}

// The resolutions' windows: W, H, the columns' end past the first column,
// the rows' end, the frame length, the read mode's factor.
struct WindowRow {
  uint32_t w, h, span, y1, frame, k;
};
constexpr WindowRow kModes[3] = {
    {4096, 3286, 4095, 3317, 3432, 1}, {2048, 1644, 4093, 3317, 1844, 3}, {1024, 822, 4089, 3313, 1000, 7}};
uint32_t ReadMode(int res, bool binned) { return 0x200 + 65 * kModes[res].k + (res && binned ? 0x400 : 0); }

// The FPGA's framing of a versioned board: its mode (U3CMOS13500KPB's other
// hardware only), the picture's width in fours, height, 1, 0.
Rows Framing(int res, bool mode) {
  Rows rows;
  if (mode) rows.push_back(F(0x2000, res));
  const Rows rest = {F(0xA200, kModes[res].w / 4), F(0xA400, kModes[res].h), F(0xA600, 1), F(0xA800, 0)};
  rows.insert(rows.end(), rest.begin(), rest.end());
  return rows;
}

// U3CMOS13500KPB's window: 13 rows from column x0 (288, the other
// hardware's 286 and 4 columns wider, which its FPGA's register 0 is told
// first, as the width in fours less 3, and 30 ms).
Rows Window(int res, bool other, bool versioned, bool binned = false) {
  const WindowRow& m = kModes[res];
  const uint32_t x0 = other ? 286 : 288, grow = other ? 4 : 0;
  Rows head;
  if (other && versioned) head = Framing(res, true);
  if (other) {
    head.push_back(F(0, (m.w + 4) / 4 - 3));
    head.push_back(P(30));
  }
  return Join<Row>({head,
                    {S(0x0100, 0), S(0x0104, 0x0100), S(0x0344, x0), S(0x0348, m.span + x0 + grow), S(0x0346, 32),
                     S(0x034A, m.y1), S(0x0400, 0), S(0x0404, 0x10), S(0x034C, m.w + grow), S(0x034E, m.h),
                     S(0x3040, ReadMode(res, binned)), S(0x300A, m.frame), S(0x0104, 0)}});
}

// Its PLL: the stream off, the hold, the six dividers and multiplier, 5 ms,
// the hold off, 20 ms.
Rows Pll(uint32_t pre, uint32_t sysDiv, uint32_t opPix, uint32_t opSys, uint32_t vtPix, uint32_t mult) {
  return {S(0x0100, 0),
          S(0x0104, 0x0100),
          S(0x0300, pre),
          S(0x0302, sysDiv),
          S(0x0308, opPix),
          S(0x030A, opSys),
          S(0x0304, vtPix),
          S(0x0306, mult),
          P(5),
          S(0x0104, 0),
          P(20)};
}
Rows Program13500kpb(bool other, bool usb3, bool versioned, int res) {
  const Rows first = {S(0x0112, 0x0C0C), S(0x301A, 0x0010), S(0x3064, 0x0805), S(0x31AE, 0x0301)};
  const Rows second = {
      S(0x0100, 0), S(0x31C6, 0x8006), S(0x0112, 0x0C0C), S(0x31C0, 0x06DB), S(0x3140, 0x2214), S(0x304A, 0x0010),
      P(30)};
  const Rows pll = other ? Pll(4, 1, 12, 1, 8, 66) : usb3 ? Pll(4, 1, 8, 1, 6, 115) : Pll(8, 2, 8, 4, 4, 128);
  return Join<Row>({{Q(0), S(0x0103, 0x0100), P(30)},
                    other ? second : first,
                    pll,
                    Window(res, other, versioned),
                    {S(0x301A, other ? 0x001E : 0x10DE), P(30)}});
}
// The start's speed (the line, 20 ms), exposure, and the stream restarted.
Rows SpeedAndRestart(uint32_t line, uint32_t lines) {
  return {S(0x300C, line), P(20), S(0x3012, lines), S(0x0100, 0), P(10), S(0x0100, 0x0100), P(10)};
}
// The four colours at 100, 115, 158 and 100 per cent of the gain, in the hold.
Rows Gains(uint32_t c0, uint32_t c1, uint32_t c2) {
  return {S(0x0104, 0x0100), S(0x3056, c0), S(0x3058, c1), S(0x305A, c2), S(0x305C, c0), S(0x0104, 0)};
}

// U3CMOS13500KPC's window: from column 286, 4 columns wider, in the hold;
// a versioned FPGA told the picture first.
Rows WindowKpc(int res, bool versioned, bool binned = false) {
  const WindowRow& m = kModes[res];
  return Join<Row>({versioned ? Framing(res, false) : Rows{},
                    {S(0x0104, 0x0100), S(0x0344, 286), S(0x0348, m.span + 290), S(0x0346, 32), S(0x034A, m.y1),
                     S(0x0400, 0), S(0x0404, 0x10), S(0x034C, m.w + 4), S(0x034E, m.h),
                     S(0x3040, ReadMode(res, binned)), S(0x300A, m.frame), S(0x0104, 0)}});
}
// Its line: the sensor's, then the FPGA's width in fours less 3 and 30 ms.
Rows LineKpc(uint32_t line, int res) { return {S(0x300C, line), F(0, (kModes[res].w + 4) / 4 - 3), P(30)}; }
// Its clock: the stream off, the multiplier, the stream on.
Rows ClockKpc(uint32_t multiplier) {
  return {S(0x0100, 0), P(30), S(0x0306, multiplier), P(20), S(0x0100, 0x0100), P(30)};
}
Rows StartKpc(int res, bool versioned, uint32_t line, uint32_t lines) {
  return Join<Row>({{Q(0), S(0x0103, 0x0100), P(30), S(0x0100, 0), S(0x31C6, 0x0002), S(0x0112, 0x0C0C),
                     S(0x31C0, 0x06DB), S(0x0100, 0x0100), S(0x0100, 0), S(0x0104, 0x0100), S(0x0300, 4), S(0x0302, 1),
                     S(0x0308, 12), S(0x030A, 1), S(0x0304, 8), S(0x0306, 42), P(30), S(0x0104, 0)},
                    WindowKpc(res, versioned),
                    LineKpc(line, res),
                    {S(0x301A, 0x001C), P(30)},
                    ClockKpc(80),
                    {S(0x3012, lines)}});
}

const bool kCases = AddCases({
    // The version the open read, as the model reports it: none on the
    // first hardware, 1280 on the other and on U3CMOS13500KPC, none on a
    // board below 1280.
    {kSuite,
     "FpgaVersion",
     {At(kFirst, 0, {{"first", {ReadFpgaVersion(kNotImpl)}, {}}}),
      At(kOther, 0, {{"other", {ReadFpgaVersion(1280)}, {}}}),
      At(kKpc, 0, {{"versioned", {ReadFpgaVersion(1280)}, {}}}),
      At(kKpc, 0, {{"below 1280", {ReadFpgaVersion(kNotImpl)}, {}}}, kUnversioned)}},

    // The first hardware on USB 3.0: speed 3's line 4500 at resolution 0,
    // (85,000 x 95.83 - 1340) / 4500 = 1809 lines; on USB 2.0 11400 and 714
    // lines, its own PLL. The other hardware: 99 clocks, 1869 lines; its
    // window 4 columns wider (0x034C = 4100, 0x0348 = 4385) with the FPGA's
    // register 0 = 1022, and the versioned FPGA's framing. The stop: the
    // engine to 0, the stream off.
    {kSuite,
     "Start13500kpb",
     {{kFirst,
       {Open(), Size(0)},
       {{"usb3",
         {Start(0)},
         Join<Row>({Program13500kpb(false, true, false, 0), SpeedAndRestart(4500, 1809)}),
         Match::Within},
        {"stop", {Stop()}, {I(0), S(0x0100, 0)}, Match::Ending}},
       Reader::CmosFpgaEngine},
      StartAt(kFirstUsb2, 0, Join<Row>({Program13500kpb(false, false, false, 0), SpeedAndRestart(11400, 714)})),
      StartAt(kOther, 0, Join<Row>({Program13500kpb(true, true, true, 0), SpeedAndRestart(4500, 1869)})),
      StartAt(kOther, 0, Join<Row>({Program13500kpb(true, true, false, 0), SpeedAndRestart(4500, 1869)}), kUnversioned),
      // USB 2.0 at resolution 2 skipping: 4500 at speed 3; 8,413,660 /
      // 4500 = 1869 lines.
      StartAt(kOtherUsb2, 2, Join<Row>({Program13500kpb(true, false, true, 2), SpeedAndRestart(4500, 1869)}),
              kVersioned),
      StartAt(kOtherUsb2, 2, Join<Row>({Program13500kpb(true, false, false, 2), SpeedAndRestart(4500, 1869)}))}},
    // A sensor that never answers 0x2E in its first byte fails the start
    // after a little more than 3 s, before its reset.
    {kSuite,
     "SilentSensor13500kpb",
     {{kFirst,
       {Open(), Size(0), SetRegister(0, 0x2D00)},
       {{"silent",
         {Returns(kTimeout, Start(0)), ExpoGain(100)},
         Join<Row>({{Q(0), P(3000), U()}, Gains(0x1069, 0x1078, 0x2052)})}},
       Reader::CmosFpgaEngine}}},
    // The first hardware at speed 0 on USB 3.0: line 5700; 100 ms is
    // (9,583,000 - 1340) / 5700 = 1680 lines. At resolution 2 skipping
    // (speed 3: 1800) 2 s is 106,477 lines, halved with the line doubled;
    // 10 ms then gives the sensor its line again: 531 lines.
    {kSuite,
     "Exposure13500kpb",
     {At(kFirst, 0,
         {{"speed 0", {SetSpeed(0)}, {S(0x300C, 5700), P(20)}}, {"100 ms", {ExpoTime(100000)}, {S(0x3012, 1680)}}}),
      At(kFirst, 2,
         {{"2 s", {ExpoTime(2000000)}, {S(0x300C, 3600), S(0x3012, 53238)}},
          {"10 ms", {ExpoTime(10000)}, {S(0x300C, 1800), S(0x3012, 531)}}})}},
    // The lines of the speeds at resolution 2 where the hardware differs
    // (skipping / binning), and on USB 2.0 at resolution 1.
    {kSuite,
     "Speed13500kpb",
     {At(kFirst, 2,
         {{"speed 2", {SetSpeed(2)}, {S(0x300C, 1950), P(20)}},
          {"binned", {Mode(0), Clear(), SetSpeed(2)}, {S(0x300C, 2400), P(20)}}}),
      At(kOther, 2,
         {{"speed 2", {SetSpeed(2)}, {S(0x300C, 1800), P(20)}},
          {"speed 3", {SetSpeed(3)}, {S(0x300C, 1500), P(20)}},
          {"binned", {Mode(0), Clear(), SetSpeed(3)}, {S(0x300C, 2400), P(20)}}}),
      At(kFirstUsb2, 1, {{"speed 0", {SetSpeed(0)}, {S(0x300C, 8700), P(20)}}})}},
    // Gains of 100 and 300 per cent: (0x1000 + b, 0x2000 + b / 2, 0x3000 +
    // b / 3, 0x4000 + b / 4 with b = g x 105 / 100.
    {kSuite,
     "Gain13500kpb",
     {At(kFirst, 0,
         {{"100 %", {ExpoGain(100)}, Gains(0x1069, 0x1078, 0x2052)},
          {"300 %", {ExpoGain(300)}, Gains(0x3069, 0x3078, 0x407C)}})}},
    // Binning at resolution 1 on the other hardware's versioned FPGA: the
    // stream off, the window (the FPGA's mode 1), the mode 0 while the speed
    // (2400) re-applies the exposure (8,413,660 / 2400 = 3505 lines), the
    // stream on, mode 1 again, the exposure. The first hardware: no FPGA;
    // speed 3's binned line at resolution 2 is 2400: 3393 lines.
    {kSuite,
     "BinSkip13500kpb",
     {At(kOther, 1,
         {{"binned",
           {Mode(0)},
           Join<Row>({{S(0x0100, 0)},
                      Window(1, true, true, true),
                      {F(0x2000, 0), S(0x300C, 2400), P(20), S(0x3012, 3505), S(0x0100, 0x0100), F(0x2000, 1),
                       S(0x3012, 3505)}})}}),
      At(kFirst, 2,
         {{"binned",
           {Mode(0)},
           Join<Row>({{S(0x0100, 0)},
                      Window(2, false, false, true),
                      {S(0x300C, 2400), P(20), S(0x3012, 3393), S(0x0100, 0x0100), S(0x3012, 3393)}})}})}},
    // A still at resolution 0 from resolution 2: 10 ms, speed 0's line
    // (5700) with the pipeline's 85 ms on it (1428 lines), the window,
    // 100 ms, the restart word, 100 ms. Back at resolution 2: the speed
    // again with its exposure.
    {kSuite,
     "Still13500kpb",
     {At(kFirst, 2,
         {{"still",
           {StillResolution(0, 1, 0)},
           Join<Row>({{P(10), S(0x300C, 5700), P(20), S(0x3012, 1428)},
                      Window(0, false, false),
                      {P(100), S(0x301A, 0x10DE), P(100)}})},
          {"back",
           {StillResolution(0, 0, 0)},
           Join<Row>({{P(10), S(0x300C, 1800), P(20), S(0x3012, 4524)},
                      Window(2, false, false),
                      {P(100), S(0x301A, 0x10DE), P(100)}})}})}},

    // U3CMOS13500KPC on USB 3.0 at speed 2: line 4500, (85,000 x 120 - 1340)
    // / 4500 = 2266 lines; below version 1280 no framing. On USB 2.0 at
    // resolution 1 skipping (the simulated board's 1024): line 6000, 1699
    // lines. The stop as
    // U3CMOS13500KPB's.
    {kSuite,
     "StartKpc",
     {{kKpc,
       {Open(), Size(0)},
       {{"usb3", {Start(0)}, StartKpc(0, true, 4500, 2266), Match::Within},
        {"stop", {Stop()}, {I(0), S(0x0100, 0)}, Match::Ending}},
       Reader::CmosFpgaEngine},
      StartAt(kKpc, 0, StartKpc(0, false, 4500, 2266), kUnversioned),
      StartAt(kKpcUsb2, 1, StartKpc(1, false, 6000, 1699))}},
    // Its sensor answers 0x2E01 whole: 0x2E00 is not it.
    {kSuite,
     "SilentSensorKpc",
     {{kKpc,
       {Open(), Size(0), SetRegister(0, 0x2E00)},
       {{"silent",
         {Returns(kTimeout, Start(0)), ExpoGain(100)},
         Join<Row>({{Q(0), P(3000), U()}, Gains(0x10AE, 0x10B4, 0x1124)})}},
       Reader::CmosFpgaEngine}}},
    // The speeds' multipliers, the exposure again at speed 0's 63 clocks:
    // 5,353,660 / 4500 = 1189 lines.
    {kSuite,
     "SpeedKpc",
     {At(kKpc, 0,
         {{"speed 3", {SetSpeed(3)}, ClockKpc(100)},
          {"speed 0", {Speed(0)}, Join<Row>({ClockKpc(42), {S(0x3012, 1189)}})}})}},
    // Gains of 100 and 300 per cent: b = g x 92 / 100, 0x1080 + b / 2 to
    // 126, 0x1100 + b / 4 to 252, 0x1180 + b / 8 to 504.
    {kSuite,
     "GainKpc",
     {At(kKpc, 0,
         {{"100 %", {ExpoGain(100)}, Gains(0x10AE, 0x10B4, 0x1124)},
          {"300 %", {ExpoGain(300)}, Gains(0x11A2, 0x11A7, 0x11B6)}})}},
    // 2 s at resolution 2 skipping (line 1800): 133,332 lines, twice halved
    // with the line doubled twice.
    {kSuite,
     "ExposureKpc",
     {At(kKpc, 2,
         {{"2 s", {ExpoTime(2000000)}, {S(0x300C, 7200), S(0x3012, 33333)}},
          {"10 ms", {ExpoTime(10000)}, {S(0x300C, 1800), S(0x3012, 665)}}})}},
    // Binning at resolution 1: the stream off, the hold, the window, the
    // line (3000), the hold off, the stream on, the exposure: 10,198,660 /
    // 3000 = 3399 lines.
    {kSuite,
     "BinSkipKpc",
     {At(kKpc, 1,
         {{"binned",
           {Mode(0)},
           Join<Row>({{S(0x0100, 0), S(0x0104, 0x0100)},
                      WindowKpc(1, true, true),
                      LineKpc(3000, 1),
                      {S(0x0104, 0), S(0x0100, 0x0100), S(0x3012, 3399)}})}})}},
    // A still at resolution 0 from resolution 2: 10 ms, the line, speed 0's
    // multiplier with the exposure at 63 clocks, the window, the restart.
    {kSuite,
     "StillKpc",
     {At(kKpc, 2,
         {{"still",
           {StillResolution(0, 1, 0)},
           Join<Row>({{P(10)},
                      LineKpc(4500, 0),
                      ClockKpc(42),
                      {S(0x3012, 1189)},
                      WindowKpc(0, true),
                      {S(0x301A, 0x001C)}})}})}},
});

}  // namespace u3cmos13500kpb_kpc_writes_test
}  // namespace vantrel::test::cases
