// The writes of UCMOS08000KPA (0xF800, 3264 x 2448), UCMOS09100KPA (0xF900,
// 3488 x 2616) and UCMOS09850KPF (0xF010, 3584 x 2748), the colour CMOS
// cameras of 16-bit sensor registers on USB 2.0, read from their
// documentation apart from the models' code: 'S' a sensor register written
// with request 0x0B, 'P' a wait, 'Q' a transfer of a register read. Lines
// are counted at 96 clocks a microsecond: (t x 96 + L / 2) / L with L the
// line length (0x300C), doubled at the binned resolutions while the bin/skip
// mode is 0, at most 65535. A window of w x h at (left, top) reads k rows
// and columns a pixel (k = 1, 2, 4 by resolution): columns k left + c to k
// (left + w) + c - (2k - 1), rows likewise from r, the frame length h + 143,
// 226 or 216; the line length 2 w + K by speed and resolution with the
// floors of the 3584 sensor. UCMOS09850KPF has the 3584 sensor's own
// values. A started camera is at speed 5, gain 100 %, skipping (bin/skip
// mode 1); UCMOS08000KPA and UCMOS09100KPA at 6.4 ms, UCMOS09850KPF at
// 300 ms.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace ucmos08000kpa_09100kpa_09850kpf_writes_test {

constexpr uint16_t k08000 = 0xF800, k09100 = 0xF900, k09850 = 0xF010;
const char kSuite[] = "Ucmos08000kpaWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row Q(uint16_t reg) { return {'Q', reg, 0}; }
Rows Miss() { return {Q(0), Q(0), P(30)}; }

// Each camera's window origins {column, row} by resolution.
struct Sensor {
  uint16_t product;
  uint32_t column[3], row[3];
};
constexpr Sensor k08000Sensor = {k08000, {232, 156, 96}, {158, 104, 54}};
constexpr Sensor k09100Sensor = {k09100, {120, 84, 60}, {74, 48, 28}};
constexpr Sensor k09850Sensor = {k09850, {72, 80, 80}, {8, 16, 12}};

// The same start for the three: the sensor identified, reset 100 ms, its
// clock (multiplier 24) inside the hold and 20 ms, the analogue rows and
// the stream on.
Rows Program() {
  return {Q(0),
          S(0x0103, 0x0100),
          P(100),
          S(0x0100, 0),
          S(0x0104, 0x0100),
          S(0x0300, 6),
          S(0x0302, 1),
          S(0x0308, 12),
          S(0x030A, 1),
          S(0x0304, 1),
          S(0x0306, 24),
          S(0x0104, 0),
          P(20),
          S(0x31AE, 0x0301),
          S(0x3064, 0x0805),
          S(0x3170, 0x0071),
          S(0x301A, 0x10DE)};
}
Rows Window(const Sensor& s, uint32_t res, bool binned, uint32_t left, uint32_t top, uint32_t w, uint32_t h,
            uint32_t line) {
  const uint32_t k = res == 0 ? 1 : res == 1 ? 2 : 4, trim = 2 * k - 1;
  const uint32_t readMode = res == 0 ? 0x0041 : (res == 1 ? 0x00C3 : 0x01C7) | (binned ? 0x0400 : 0);
  const uint32_t rowMode = binned ? 0x0222 : 0x0121, beyond = res == 0 ? 143 : res == 1 ? 226 : 216;
  return {S(0x0104, 0x0100),
          S(0x0344, k * left + s.column[res]),
          S(0x0348, k * (left + w) + s.column[res] - trim),
          S(0x0346, k * top + s.row[res]),
          S(0x034A, k * (top + h) + s.row[res] - trim),
          S(0x3040, readMode),
          S(0x3016, rowMode),
          S(0x0400, 0),
          S(0x0404, 0x0010),
          S(0x034C, w),
          S(0x034E, h),
          S(0x300A, h + beyond),
          S(0x300C, line),
          S(0x0104, 0)};
}
Rows Lines(uint32_t lines) { return {S(0x3012, lines)}; }
// The four gains inside the hold: code(g), code(g x 115 / 100),
// code(g x 158 / 100), code(g).
Rows Gains(uint32_t a, uint32_t b, uint32_t c) {
  return {S(0x0104, 0x0100), S(0x3056, a), S(0x3058, b), S(0x305A, c), S(0x305C, a), S(0x0104, 0)};
}

Camera StartAt(const Sensor& s, int64_t res, Rows rows) {
  return {s.product, {Open(), Size(res)}, {{"start", {Start(res)}, std::move(rows), Match::Within}}, Reader::CmosFpga};
}
Camera At(uint16_t product, int64_t res, std::vector<Check> checks, std::vector<Step> more = {}) {
  return {product, Join<Step>({Started(res), more}), std::move(checks), Reader::CmosFpga};
}
// A sensor whose identifier reads fail: five misses 30 ms apart, then reads
// without a pause until 2 s have passed; the start fails with 0x8007001F.
Camera Silent(uint16_t product) {
  return {product,
          {Open(), Size(0)},
          {{"no identifier",
            {FailWrites(0, 100000000), Returns(kFailed, Start(0))},
            Join<Row>({Miss(), Miss(), Miss(), Miss(), Miss(), {Q(0), Q(0), Q(0), Q(0)}}),
            Match::Leading}},
          Reader::CmosFpga};
}

const bool kCases = AddCases({
    // The start, the whole frame's window at speed 5 and the exposure.
    // UCMOS08000KPA at resolution 0: 2 x 3264 + 1972 = 8500, 6.4 ms is
    // (614,400 + 4250) / 8500 = 72 lines; at resolution 2 (800 x 600): 1600 +
    // 700 = 2300 (the floor 400 + 1648 below it), (614,400 + 1150) / 2300 =
    // 267. UCMOS09100KPA at 0: 6976 + 2024 = 9000, 68 lines; at 2 (872 x
    // 654): 1744 + 756 = 2500, 246 lines. UCMOS09850KPF at 0: 7168 + 1832 =
    // 9000, 300 ms is 3200 lines; at 2: 1792 + 1208 = 3000, 9600 lines. The
    // stop: the software reset, 100 ms.
    {kSuite,
     "StartStop",
     {StartAt(k08000Sensor, 0,
              Join<Row>({Program(), Window(k08000Sensor, 0, false, 0, 0, 3264, 2448, 8500), Lines(72)})),
      StartAt(k08000Sensor, 2,
              Join<Row>({Program(), Window(k08000Sensor, 2, false, 0, 0, 800, 600, 2300), Lines(267)})),
      StartAt(k09100Sensor, 0,
              Join<Row>({Program(), Window(k09100Sensor, 0, false, 0, 0, 3488, 2616, 9000), Lines(68)})),
      StartAt(k09100Sensor, 2,
              Join<Row>({Program(), Window(k09100Sensor, 2, false, 0, 0, 872, 654, 2500), Lines(246)})),
      StartAt(k09850Sensor, 0,
              Join<Row>({Program(), Window(k09850Sensor, 0, false, 0, 0, 3584, 2748, 9000), Lines(3200)})),
      StartAt(k09850Sensor, 2,
              Join<Row>({Program(), Window(k09850Sensor, 2, false, 0, 0, 896, 684, 3000), Lines(9600)})),
      At(k08000, 2, {{"stop", {Stop()}, {S(0x0103, 0x0100), P(100)}}}),
      At(k09100, 2, {{"stop", {Stop()}, {S(0x0103, 0x0100), P(100)}}}),
      At(k09850, 2, {{"stop", {Stop()}, {S(0x0103, 0x0100), P(100)}}})}},
    // The sensor's wait is bounded (the three share the wait's body; one
    // runs the two seconds).
    {kSuite, "SilentSensor", {Silent(k08000)}},
    // Windows and the line's floors. Resolution 1 binned, 640 x 480 at
    // (100, 50), speed 5: UCMOS08000KPA 1280 + 800 = 2080 (above 1132 and
    // 320 + 1632), doubled 4160: (614,400 + 2080) / 4160 = 148 lines;
    // UCMOS09100KPA 1280 + 812 = 2092, doubled 4184: 147. UCMOS08000KPA
    // 64 x 64 skipping: 128 + 800 raised to 1134, then to 32 + 1648 = 1680:
    // (614,400 + 840) / 1680 = 366. Speed 0 at resolution 0, 640 x 480 at
    // (100, 50): UCMOS08000KPA 1280 + 6000 = 7280, (614,400 + 3640) / 7280 =
    // 84; UCMOS09100KPA 1280 + 8000 = 9280, 66.
    {kSuite,
     "Window",
     {At(k08000, 1,
         {{"binned",
           {Mode(0), Clear(), WriteRoi(100, 50, 740, 530)},
           Join<Row>({Window(k08000Sensor, 1, true, 100, 50, 640, 480, 2080), Lines(148)})},
          {"skipped floor",
           {Mode(1), Clear(), WriteRoi(0, 0, 64, 64)},
           Join<Row>({Window(k08000Sensor, 1, false, 0, 0, 64, 64, 1680), Lines(366)})}}),
      At(k09100, 1,
         {{"binned",
           {Mode(0), Clear(), WriteRoi(100, 50, 740, 530)},
           Join<Row>({Window(k09100Sensor, 1, true, 100, 50, 640, 480, 2092), Lines(147)})}}),
      At(k08000, 0,
         {{"speed 0",
           {Speed(0), Clear(), WriteRoi(100, 50, 740, 530)},
           Join<Row>({Window(k08000Sensor, 0, false, 100, 50, 640, 480, 7280), Lines(84)})}}),
      At(k09100, 0,
         {{"speed 0",
           {Speed(0), Clear(), WriteRoi(100, 50, 740, 530)},
           Join<Row>({Window(k09100Sensor, 0, false, 100, 50, 640, 480, 9280), Lines(66)})}})}},
    // Lines past 16 bits are held at 65535. UCMOS08000KPA 64 x 64 at
    // resolution 0, speed 5: 128 + 1972 = 2100; 1,433,589 us is
    // (137,624,544 + 1050) / 2100 = 65,535 lines, one more microsecond
    // 65,536, held (not wrapped to 0); 2 s 91,428, held.
    {kSuite,
     "LongestExposure",
     {At(k08000, 0,
         {{"window", {WriteRoi(0, 0, 64, 64)}, Window(k08000Sensor, 0, false, 0, 0, 64, 64, 2100), Match::Within},
          {"longest", {ExpoTime(1433589)}, Lines(65535)},
          {"one more", {ExpoTime(1433590)}, Lines(65535)},
          {"2 s", {ExpoTime(2000000)}, Lines(65535)},
          {"none", {ExpoTime(0)}, Lines(0)}}),
      At(k09850, 0, {{"2 s", {WriteRoi(0, 0, 64, 64), Clear(), ExpoTime(2000000)}, Lines(65535)}})}},
    // UCMOS08000KPA and UCMOS09100KPA: b = g x 105 / 100 as 0x1000 + b
    // below 127, 0x1080 + b / 2 below 254, 0x1180 + b / 4 below 508, 0x1980
    // + b / 8 below 1016, 0x2980 + b / 8 below 2032, else 0x0069. 100 %: 105
    // (0x1069), 115 % 120 (0x1078), 158 % 165 (0x10D2); 120 %: 126 (0x107E),
    // 138 % 144 (0x10C8), 189 % 198 (0x10E3); 121 %: 127 (0x10BF), 139 % 145
    // (0x10C8), 191 % 200 (0x10E4); 300 %: 315
    // (0x11CE), 345 % 362 (0x11DA), 474 % 497 (0x11FC); 600 %: 630
    // (0x19CE), 690 % 724 (0x19DA), 948 % 995 (0x19FC); 1000 %: 1050
    // (0x2A03), 1150 % 1207 (0x2A16), 1580 % 1659 (0x2A4F); 2000 %: 2100,
    // 2415, 3318 (0x0069). UCMOS09850KPF takes the seven-band code of the
    // 3584 sensor: 300 % 0x3069, 0x3078, 0x407C.
    {kSuite,
     "Gain",
     {At(k08000, 0,
         {{"100 %", {ExpoGain(100)}, Gains(0x1069, 0x1078, 0x10D2)},
          {"120 %", {ExpoGain(120)}, Gains(0x107E, 0x10C8, 0x10E3)},
          {"121 %", {ExpoGain(121)}, Gains(0x10BF, 0x10C8, 0x10E4)},
          {"300 %", {ExpoGain(300)}, Gains(0x11CE, 0x11DA, 0x11FC)},
          {"600 %", {ExpoGain(600)}, Gains(0x19CE, 0x19DA, 0x19FC)},
          {"1000 %", {ExpoGain(1000)}, Gains(0x2A03, 0x2A16, 0x2A4F)},
          {"2000 %", {ExpoGain(2000)}, Gains(0x0069, 0x0069, 0x0069)}}),
      At(k09100, 0, {{"300 %", {ExpoGain(300)}, Gains(0x11CE, 0x11DA, 0x11FC)}}),
      At(k09850, 0, {{"300 %", {ExpoGain(300)}, Gains(0x3069, 0x3078, 0x407C)}})}},
    // The still entering writes the resolution's whole frame at once, 5 ms,
    // the exposure again, 30 ms and the stream on. UCMOS08000KPA at 0:
    // columns 232 to 3495, rows 158 to 2605, 3264 x 2448, line 12528, frame
    // 2891: (614,400 + 6264) / 12528 = 49 lines; at 1 binned: 156 to 3353,
    // 104 to 2501, 0x04C3, 0x0222, 1600 x 1200, line 8200 doubled 16400:
    // (614,400 + 8200) / 16400 = 37. UCMOS09100KPA at 0: 120 to 3607, 74 to
    // 2689, 3488 x 2616, line 13000: (614,400 + 6500) / 13000 = 47.
    // UCMOS09850KPF at 0: 3584's, line 13168: (28,800,000 + 6584) / 13168
    // = 2187. Leaving leaves the window to the next frame.
    {kSuite,
     "Still",
     {At(k08000, 2,
         {{"entering",
           {StillResolution(0, 1, 0)},
           {P(10), S(0x0104, 0x0100), S(0x0344, 232), S(0x0348, 3495), S(0x0346, 158), S(0x034A, 2605),
            S(0x3040, 0x0041), S(0x3016, 0x0121), S(0x0400, 0), S(0x0404, 0x0010), S(0x034C, 3264), S(0x034E, 2448),
            S(0x300C, 12528), S(0x300A, 2891), S(0x0104, 0), P(5), S(0x3012, 49), P(30), S(0x301A, 0x10DE)}},
          {"leaving", {StillResolution(2, 0, 0)}, {P(10), P(30), S(0x301A, 0x10DE)}}}),
      At(k08000, 2,
         {{"binned",
           {StillResolution(1, 1, 0)},
           {P(10), S(0x0104, 0x0100), S(0x0344, 156), S(0x0348, 3353), S(0x0346, 104), S(0x034A, 2501),
            S(0x3040, 0x04C3), S(0x3016, 0x0222), S(0x0400, 0), S(0x0404, 0x0010), S(0x034C, 1600), S(0x034E, 1200),
            S(0x300C, 8200), S(0x300A, 1600), S(0x0104, 0), P(5), S(0x3012, 37), P(30), S(0x301A, 0x10DE)}}},
         {Mode(0)}),
      At(k09100, 2,
         {{"entering",
           {StillResolution(0, 1, 0)},
           {P(10), S(0x0104, 0x0100), S(0x0344, 120), S(0x0348, 3607), S(0x0346, 74), S(0x034A, 2689),
            S(0x3040, 0x0041), S(0x3016, 0x0121), S(0x0400, 0), S(0x0404, 0x0010), S(0x034C, 3488), S(0x034E, 2616),
            S(0x300C, 13000), S(0x300A, 2891), S(0x0104, 0), P(5), S(0x3012, 47), P(30), S(0x301A, 0x10DE)}}}),
      At(k09850, 2,
         {{"entering",
           {StillResolution(0, 1, 0)},
           {P(10), S(0x0104, 0x0100), S(0x0344, 72), S(0x0348, 3655), S(0x0346, 8), S(0x034A, 2755), S(0x3040, 0x0041),
            S(0x3016, 0x0121), S(0x0400, 0), S(0x0404, 0x0010), S(0x034C, 3584), S(0x034E, 2748), S(0x300C, 13168),
            S(0x300A, 2891), S(0x0104, 0), P(5), S(0x3012, 2187), P(30), S(0x301A, 0x10DE)}}})}},
});

}  // namespace ucmos08000kpa_09100kpa_09850kpf_writes_test
}  // namespace vantrel::test::cases
