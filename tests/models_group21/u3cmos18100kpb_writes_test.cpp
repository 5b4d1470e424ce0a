// The writes of U3CMOS18100KPB (0x3018 on USB 3.0, 0x4018 its USB 2.0 row),
// the 4912 x 3684 sensor's colour camera, read from its documentation apart
// from the model's code: 'S' a sensor register written with request 0x0B,
// 'F' an FPGA register (0x0D), 'Q' a sensor register read, 'I' a legacy
// step, 'P' a wait.
//
// The open reads the FPGA's version; from 1281 to 4095 the FPGA frames the
// picture (0x2000 its mode, 0xA200 to 0xA800 the picture) and sends 52
// bytes after it; below, its registers 0 and 1 take the sensor's line in
// fours less 3 and the rows, and 4 bytes follow. The simulated board answers
// 0x0600 (0x0500 on USB 2.0) and a sensor whose mode bit (bit 13 of 0x3064)
// is set unless a case says otherwise.
//
// Lines (0x3012) = t x K / L + 0.5, truncated: K = 267 (534 with the mode
// bit clear) on a versioned FPGA, else 210 (420 with the bit clear on USB
// 3.0); L the line (0x0342) the speed sets. Started at speed 3, 85 ms.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace u3cmos18100kpb_writes_test {

constexpr uint16_t k18100 = 0x3018, k18100Usb2 = 0x4018;
constexpr uint16_t kUnversioned = 0x0500;  // 1280: below this camera's versioned FPGAs
constexpr uint16_t kVersioned = 0x0600;
constexpr HRESULT kNotImpl = static_cast<HRESULT>(0x80004001u), kTimeout = static_cast<HRESULT>(0x8007001Fu);
const char kSuite[] = "U3cmos18100kpbWrites";

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row F(uint16_t reg, uint32_t value) { return {'F', reg, static_cast<uint16_t>(value)}; }
constexpr Row Q(uint16_t reg) { return {'Q', reg, 0}; }
constexpr Row I(uint16_t step) { return {'I', 0, step}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row U() { return {'U', 0, 0}; }

Camera At(uint16_t product, int64_t res, std::vector<Check> checks, uint16_t version = 0,
          std::vector<Step> before = {}) {
  Camera c{product, Join<Step>({{Open(), Size(res)}, before, {Start(res)}}), std::move(checks), Reader::CmosFpgaEngine};
  c.versionWord = version;
  return c;
}
Camera StartAt(uint16_t product, int64_t res, Rows rows, uint16_t version = 0, std::vector<Step> before = {}) {
  Camera c{product,
           Join<Step>({{Open(), Size(res)}, before}),
           {{"start", {Start(res)}, std::move(rows), Match::Within}},
           Reader::CmosFpgaEngine};
  c.versionWord = version;
  return c;
}

constexpr uint32_t kW[3] = {4912, 2456, 1228}, kH[3] = {3684, 1842, 922}, kK[3] = {1, 2, 4};
// The sensor's read mode: 65 k, 0x2000 at the reduced resolutions, 0x800
// binning there; 0x4000 more on a versioned FPGA.
uint32_t ReadMode(int res, bool versioned, bool binned) {
  return (versioned ? 0x4000 : 0) +
         65 * (res == 0   ? 1
               : res == 1 ? 3
                          : 7) +
         (res ? 0x2000 : 0) + (res && binned ? 0x800 : 0);
}

// The speed's line in the hold.
Rows Line(uint32_t line) { return {S(0x0104, 0x0100), S(0x0342, line), S(0x0104, 0)}; }
// The exposure of a versioned FPGA: the frame length, the lines.
Rows Lines(int res, uint32_t lines) { return {S(0x0340, kH[res] + 100), S(0x3012, lines)}; }

// The window of a versioned FPGA: its mode and picture, the sensor's window
// 4 columns and 8 rows larger, the speed again (line and exposure), the
// read mode.
Rows WindowVersioned(int res, uint32_t line, uint32_t lines, bool binned = false) {
  const uint32_t w = kW[res], h = kH[res], k = kK[res];
  const uint32_t x1 = k * w + (k == 1 ? 3 : k == 2 ? 5 : 9), y1 = k * h + (k == 1 ? 7 : k == 2 ? 13 : 25);
  return Join<Row>(
      {{F(0x2000, res), F(0xA200, w / 4), F(0xA400, h), F(0xA600, 1), F(0xA800, res < 2 ? 2 : 0), S(0x0104, 0x0100),
        S(0x0344, 0), S(0x0348, x1), S(0x0346, 0), S(0x034A, y1), S(0x034C, w + 4), S(0x034E, h + 8), S(0x0104, 0)},
       Line(line),
       Lines(res, lines),
       {S(0x3040, ReadMode(res, true, binned))}});
}
// Below: the FPGA's line in fours less 3 and rows, then the sensor's window
// from (8, 8), its read mode and frame length in the hold.
Rows WindowUnversioned(int res, bool binned = false) {
  const uint32_t w = kW[res], h = kH[res], k = kK[res];
  const uint32_t x1 = k * w + (k == 1 ? 7 : k == 2 ? 5 : 1), y1 = k * h + (k == 1 ? 7 : k == 2 ? 5 : 1);
  return {F(0, (w + 4) / 4 - 3), F(1, h),          S(0x0104, 0x0100), S(0x0344, 8),
          S(0x0348, x1 + 4),     S(0x0346, 8),     S(0x034A, y1 + 2), S(0x0400, 0),
          S(0x0404, 0x10),       S(0x034C, w + 4), S(0x034E, h + 2),  S(0x3040, ReadMode(res, false, binned)),
          S(0x0340, h + 500),    S(0x0104, 0)};
}

// The sensor's start-up: identified, the FPGA enabled where versioned, the
// mode bit read, the PLL, the 13 rows, the window, the restart.
Rows Pll(bool versioned, uint32_t divider = 1) {
  if (versioned)
    return {S(0x0100, 0), S(0x0104, 0x0100), S(0x0304, 6),  S(0x0306, 100), S(0x0302, 1),
            S(0x0300, 6), S(0x030A, 1),      S(0x0308, 12), S(0x0104, 0),   P(30)};
  return {S(0x0100, 0),       S(0x0104, 0x0100), S(0x0304, 8),  S(0x0306, 70), S(0x0302, divider),
          S(0x030A, divider), S(0x0300, 4),      S(0x0308, 12), S(0x0104, 0),  P(30)};
}
Rows Program(bool versioned, Rows window, uint32_t divider = 1) {
  return Join<Row>({{Q(0)},
                    versioned ? Rows{F(0x4000, 1)} : Rows{},
                    {Q(0x3064)},
                    Pll(versioned, divider),
                    {S(0x0100, 0), S(0x31BE, 0x000B), S(0x31AE, 0x0304), S(0x31C6, 0x8002), S(0x31C0, 0x06DB),
                     S(0x0112, 0x0C0C), S(0x3F3C, 1), S(0x3ED2, 0x449D), S(0x31E0, 0x0741), S(0x31E6, 0x1000),
                     S(0x3EDE, 0x40E0), S(0x30B4, 1), S(0x30B4, 0x11)},
                    window,
                    {S(0x301A, 0x0010), S(0x301E, 0), S(0x301A, 0x001E), P(30)}});
}

const bool kCases = AddCases({
    // The version the open read, as the model reports it; none at 1280.
    {kSuite,
     "FpgaVersion",
     {At(k18100, 0, {{"0x0600", {ReadFpgaVersion(0x0600)}, {}}}),
      At(k18100, 0, {{"1280", {ReadFpgaVersion(kNotImpl)}, {}}}, kUnversioned)}},

    // Versioned, the mode bit set, speed 3 at resolution 0 on USB 3.0:
    // line 12500, 85,000 x 267 / 12500 + 0.5 = 1816 lines; the start's speed
    // again after the sensor's start-up. The stop: the stream off, then
    // the engine to 0.
    {kSuite,
     "Start",
     {{k18100,
       {Open(), Size(0)},
       {{"versioned",
         {Start(0)},
         Join<Row>({Program(true, WindowVersioned(0, 12500, 1816)), Line(12500), Lines(0, 1816)}),
         Match::Within},
        {"stop", {Stop()}, {S(0x0100, 0), I(0)}, Match::Ending}},
       Reader::CmosFpgaEngine},
      // At resolution 1 skipping: line 8000, 2837 lines.
      StartAt(k18100, 1, Join<Row>({Program(true, WindowVersioned(1, 8000, 2837)), Line(8000), Lines(1, 2837)})),
      // Below version 1281: line 9000, 85,000 x 210 / 9000 + 0.5 = 1983
      // lines, no frame length with them.
      StartAt(k18100, 0, Join<Row>({Program(false, WindowUnversioned(0)), Line(9000), {S(0x3012, 1983)}}),
              kUnversioned),
      // On USB 2.0 at resolution 2 skipping, the mode bit clear: the PLL's
      // dividers 2; speed 3's 4600 x 14 / 10 = 6440, not doubled on USB
      // 2.0; 85,000 x 210 / 6440 + 0.5 = 2772 lines.
      StartAt(k18100Usb2, 2, Join<Row>({Program(false, WindowUnversioned(2), 2), Line(6440), {S(0x3012, 2772)}}),
              kUnversioned, {SetRegister(0x3064, 0)})}},
    // A sensor that never answers 0x0050 fails the start after a little
    // more than 3 s.
    {kSuite,
     "SilentSensor",
     {{k18100,
       {Open(), Size(0), SetRegister(0, 0x0051)},
       {{"silent",
         {Returns(kTimeout, Start(0)), ExpoGain(100)},
         {Q(0), P(3000), U(), S(0x0104, 0x0100), S(0x305E, 0x2C89), S(0x0104, 0)}}},
       Reader::CmosFpgaEngine}}},
    // Speed 0 at resolution 0, versioned: 24000, and 10 ms is 10,000 x 267
    // / 24000 + 0.5 = 111 lines after the frame length. On USB 2.0 24000 x
    // 32 / 10 is held at 30000, doubled with the mode bit clear.
    {kSuite,
     "SpeedAndExposure",
     {At(k18100, 0, {{"speed 0", {SetSpeed(0)}, Line(24000)}, {"10 ms", {ExpoTime(10000)}, Lines(0, 111)}}),
      At(k18100Usb2, 0, {{"speed 0", {SetSpeed(0)}, Line(30000)}}, kVersioned),
      At(k18100Usb2, 0, {{"speed 0", {SetSpeed(0)}, Line(60000)}}, kVersioned, {SetRegister(0x3064, 0)}),
      // Below version 1281 on USB 2.0: 18000 x 32 / 10 = 57600, not held.
      At(k18100Usb2, 0, {{"speed 0", {SetSpeed(0)}, Line(57600)}}),
      // 2 s at speed 3 (12500): 42,720 lines, no stretch; at resolution 2
      // skipping (8000) 66,750, halved with the line doubled to 0x300C.
      At(k18100, 0, {{"2 s", {ExpoTime(2000000)}, Lines(0, 42720)}}),
      At(k18100, 2,
         {{"2 s", {ExpoTime(2000000)}, {S(0x0340, 1022), S(0x300C, 16000), S(0x3012, 33375)}},
          {"10 ms", {ExpoTime(10000)}, {S(0x0340, 1022), S(0x300C, 8000), S(0x3012, 334)}}})}},
    // b = g x 11 / 10 + 30, halved at resolutions 1 and 2: 100 per cent is
    // 0x2C89 at resolution 0 (b = 140), 0x1609 at resolution 1 (70); 500 per
    // cent 0x2E7A (580).
    {kSuite,
     "Gain",
     {At(k18100, 0,
         {{"100 %", {ExpoGain(100)}, {S(0x0104, 0x0100), S(0x305E, 0x2C89), S(0x0104, 0)}},
          {"500 %", {ExpoGain(500)}, {S(0x0104, 0x0100), S(0x305E, 0x2E7A), S(0x0104, 0)}}}),
      At(k18100, 1, {{"100 %", {ExpoGain(100)}, {S(0x0104, 0x0100), S(0x305E, 0x1609), S(0x0104, 0)}}})}},
    // Binning at resolution 1 writes the window again, the speed and
    // exposure with it, the read mode binned.
    {kSuite,
     "BinSkip",
     {At(k18100, 1, {{"binned", {Mode(0)}, WindowVersioned(1, 8000, 2837, true)}}),
      At(k18100, 2, {{"binned", {Mode(0)}, WindowUnversioned(2, true)}}, kUnversioned)}},
    // The thermometer latched, then 0x30B2 read: 384 is (384 - 331.92) x
    // 8.1559 = 42.4 degC.
    {kSuite,
     "Temperature",
     {At(k18100, 0, {{"42.4", {SetRegister(0x30B2, 384), Temperature(424)}, {S(0x30B4, 0x11), Q(0x30B2)}}})}},
    // A still at resolution 0 from resolution 2: 10 ms, the sensor's reset,
    // 30 ms, its whole start-up, speed 0's line (24000) and the exposure at
    // it (946 lines), the gain, 200 ms. Back: the speed and both again.
    {kSuite,
     "Still",
     {At(k18100, 2,
         {{"still",
           {StillResolution(0, 1, 0)},
           Join<Row>({{P(10), S(0x0103, 0x0100), P(30)},
                      Program(true, WindowVersioned(0, 12500, 1816)),
                      Line(24000),
                      Lines(0, 946),
                      {S(0x0104, 0x0100), S(0x305E, 0x2C89), S(0x0104, 0), P(200)}})},
          {"back",
           {StillResolution(0, 0, 0)},
           Join<Row>({{P(10), S(0x0103, 0x0100), P(30)},
                      Program(true, WindowVersioned(2, 8000, 2837)),
                      Line(8000),
                      Lines(2, 2837),
                      Lines(2, 2837),
                      {S(0x0104, 0x0100), S(0x305E, 0x1609), S(0x0104, 0), P(200)}})}})}},
});

}  // namespace u3cmos18100kpb_writes_test
}  // namespace vantrel::test::cases
