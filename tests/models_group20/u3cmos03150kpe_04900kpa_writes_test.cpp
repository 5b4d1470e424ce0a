// The writes of U3CMOS03150KPE (0xC310 on USB 3.0, 0xD310 its USB 2.0 row)
// and U3CMOS04900KPA (0xC510, 0xD510), colour CMOS cameras, read from their
// documentation apart from the models' code: 'S' a sensor register written
// with request 0x0B, 'P' a wait.
//
// U3CMOS03150KPE: the clock is 80, 90 or 98 a microsecond at speeds 0 to 2
// (multiplier 0x3030 = 120, 135, 147); lines (0x3012) = (t x c + L2 / 2) /
// L2, L2 twice the sensor's line length (0x300C), halved lines and doubled
// L2 while above 0xFFFF. The line is 1150 on USB 3.0, 3000 / 1500 by
// resolution on USB 2.0. A started camera is at speed 2, exposure 94 ms.
//
// U3CMOS04900KPA: the clock is 78 + 3 s a microsecond at speed s; lines =
// (t x c + L / 2) / L in 0x08 (bits 16 to 19) and 0x09, L by resolution,
// link and bin/skip mode. A started camera is at speed 6, exposure 70 ms,
// skipping (bin/skip mode 1).
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace u3cmos03150kpe_04900kpa_writes_test {

constexpr uint16_t k3150 = 0xC310, k3150Usb2 = 0xD310, k4900 = 0xC510, k4900Usb2 = 0xD510;
const char kSuite[] = "U3cmos03150kpe04900kpaWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }

Camera At(uint16_t product, int64_t res, std::vector<Check> checks) {
  return {product, Started(res), std::move(checks), Reader::CmosFpga};
}

// U3CMOS03150KPE's 20 start-up rows, one by one.
Rows Program3150() {
  return {S(0x301A, 0x00D8), P(100),
          S(0x3021, 0x0100), P(30),
          S(0x301A, 0x10D8), S(0x30B0, 0),
          S(0x3064, 0x1902), S(0x31AC, 0x0C0C),
          S(0x3082, 0x0009), S(0x30BA, 0x06EC),
          S(0x3064, 0x1802), S(0x31AE, 0x0301),
          S(0x301A, 0x10D0), P(100),
          S(0x301E, 0),      S(0x302A, 6),
          S(0x302E, 0x000A), S(0x3030, 0x0093),
          S(0x302C, 1),      P(100)};
}
// Its window: full (k = 1, columns 134 to 2181, rows 6 to 1539, 1560
// lines) or 2:1 (k = 3, 134 to 2179, 6 to 1543, 800 lines).
Rows Window3150(int res) {
  if (res == 0)
    return {S(0x30A2, 1),    S(0x30A6, 1),    S(0x3004, 134), S(0x3008, 2181),   S(0x3002, 6),
            S(0x3006, 1539), S(0x300A, 1560), S(0x3040, 0),   S(0x301A, 0x10DE), P(10)};
  return {S(0x30A2, 3),    S(0x30A6, 3),   S(0x3004, 134), S(0x3008, 2179),   S(0x3002, 6),
          S(0x3006, 1543), S(0x300A, 800), S(0x3040, 0),   S(0x301A, 0x10DE), P(10)};
}
// The clock multiplier with the stream held around it.
Rows Clock3150(uint32_t multiplier) {
  return {S(0x301A, 0x10D8), P(100), S(0x3030, multiplier), P(100), S(0x301A, 0x10DC)};
}

// U3CMOS04900KPA's clock program of multiplier m.
Rows Clock4900(uint32_t m) { return {S(0x10, 0x51), S(0x11, m * 256 + 1), S(0x12, 7), P(30), S(0x10, 0x53)}; }
// Its fixed window: rows r, read mode a, blanking h; then 0x06 = 34.
Rows Window4900(uint32_t r, uint32_t a, uint32_t h) {
  return {S(0x04, 0x09FF), S(0x03, r), S(0x22, a), S(0x23, a), S(0x05, h), S(0x06, 34)};
}
Rows Lines4900(uint32_t lines) { return {S(0x08, (lines >> 16) & 0xF), S(0x09, lines & 0xFFFF)}; }
Rows Gains4900(uint32_t a, uint32_t b, uint32_t c) { return {S(0x2B, a), S(0x2C, b), S(0x2D, c), S(0x2E, a)}; }

const bool kCases = AddCases({
    // U3CMOS03150KPE's start: the program, the window, the line (1150 on
    // USB 3.0), speed 2's clock (147) and the exposure: 94 ms at 98 is
    // (9,212,000 + 1150) / 2300 = 4005 lines. On USB 2.0 at resolution 1
    // the line is 1500 (L2 3000): (9,212,000 + 1500) / 3000 = 3071. The
    // stop: the sensor's standby control word. A failing row (a failed
    // write is not among the rows) ends the start with its failure.
    {kSuite,
     "Start3150",
     {{k3150,
       {Open(), Size(0)},
       {{"usb3",
         {Start(0)},
         Join<Row>({Program3150(), Window3150(0), {S(0x300C, 1150)}, Clock3150(147), {S(0x3012, 4005)}}),
         Match::Within},
        {"stop", {Stop()}, {S(0x301A, 0x10C8)}, Match::Ending}},
       Reader::CmosFpga},
      {k3150Usb2,
       {Open(), Size(1)},
       {{"usb2",
         {Start(1)},
         Join<Row>({Program3150(), Window3150(1), {S(0x300C, 1500)}, Clock3150(147), {S(0x3012, 3071)}}),
         Match::Within}},
       Reader::CmosFpga},
      // A failing start-up row ends the start with its failure.
      {k3150,
       {Open(), Size(0)},
       {{"row fails", {FailWrites(0x31AC, 1), Returns(kFailed, Start(0))}, {S(0x3064, 0x1902)}, Match::Ending}},
       Reader::CmosFpga}}},
    // 1 s at speed 2 is (98,000,000 + 1150) / 2300 = 42609 lines; 2 s is
    // 85217, halved to 42608 with L2 doubled to 4600 (0x300C = 2300); 1 ms
    // then goes back to the line the sensor was given: (98,000 + 1150) /
    // 2300 = 43 with 0x300C = 1150 again.
    {kSuite,
     "Exposure3150",
     {At(k3150, 0,
         {{"1 s", {ExpoTime(1000000)}, {S(0x3012, 42609)}},
          {"2 s", {ExpoTime(2000000)}, {S(0x300C, 2300), S(0x3012, 42608)}},
          {"1 ms", {ExpoTime(1000)}, {S(0x300C, 1150), S(0x3012, 43)}}})}},
    // The gain table's steps at 0x3060.
    {kSuite,
     "Gain3150",
     {At(k3150, 0,
         {{"100 %", {ExpoGain(100)}, {S(0x3060, 6)}},
          {"103 %", {ExpoGain(103)}, {S(0x3060, 6)}},
          {"104 %", {ExpoGain(104)}, {S(0x3060, 7)}},
          {"161 %", {ExpoGain(161)}, {S(0x3060, 15)}},
          {"162 %", {ExpoGain(162)}, {S(0x3060, 16)}},
          {"185 %", {ExpoGain(185)}, {S(0x3060, 18)}},
          {"186 %", {ExpoGain(186)}, {S(0x3060, 20)}},
          {"288 %", {ExpoGain(288)}, {S(0x3060, 28)}},
          {"289 %", {ExpoGain(289)}, {S(0x3060, 30)}},
          {"300 %", {ExpoGain(300)}, {S(0x3060, 30)}}})}},
    // The speeds' multipliers, each followed by the exposure at the new
    // clock: 94 ms at 80 is (7,520,000 + 1150) / 2300 = 3270 lines, at 90
    // (8,460,000 + 1150) / 2300 = 3678.
    {kSuite,
     "Speed3150",
     {At(k3150, 0,
         {{"speed 0", {Speed(0)}, Join<Row>({Clock3150(120), {S(0x3012, 3270)}})},
          {"speed 1", {Speed(1)}, Join<Row>({Clock3150(135), {S(0x3012, 3678)}})}})}},
    // A still of resolution 0 from a preview of resolution 1: the line,
    // the slowest clock, the exposure at 80 (3270 lines), the full window;
    // back to the preview (the camera object names the still's resolution
    // again): the line, speed 2's clock with its exposure, the 2:1 window.
    // After a long exposure (L2 doubled to 4600) the still's line is the
    // table's again, so its exposure doubles the line once more: 2 s at 80
    // is 69565 lines, halved to 34782 with 0x300C = 2300.
    {kSuite,
     "Still3150",
     {At(k3150, 1,
         {{"enter",
           {StillResolution(0, 1, 0)},
           Join<Row>({{P(10), S(0x300C, 1150)}, Clock3150(120), {P(5), S(0x3012, 3270)}, Window3150(0), {P(20)}})},
          {"leave",
           {StillResolution(0, 0, 0)},
           Join<Row>({{P(10), S(0x300C, 1150)}, Clock3150(147), {S(0x3012, 4005)}, Window3150(1), {P(20)}})}}),
      At(k3150, 1,
         {{"long exposure", {ExportExpoTime(2000000)}, {S(0x300C, 2300), S(0x3012, 42608)}, Match::Ending},
          {"enter",
           {StillResolution(0, 1, 0)},
           Join<Row>({{P(10), S(0x300C, 1150)},
                      Clock3150(120),
                      {P(5), S(0x300C, 2300), S(0x3012, 34782)},
                      Window3150(0),
                      {P(20)}})}})}},

    // U3CMOS04900KPA's start at resolution 1 on USB 3.0, skipping: the
    // reset pulse, multiplier 64, the rows, the window (rows 0x77F, mode 1,
    // blanking 620), speed 6's program (64) and the exposure: L = 2520,
    // (6,720,000 + 1260) / 2520 = 2667 lines. At resolution 0 on USB 2.0:
    // rows 0x781, mode 0, blanking 2000, L = 6560: (6,720,000 + 3280) /
    // 6560 = 1024. The stop: the reset pulse (the stop's waits are not
    // among its rows). A failed pulse fails the start.
    {kSuite,
     "Start4900",
     {{k4900,
       {Open(), Size(1)},
       {{"usb3",
         {Start(1)},
         Join<Row>({{S(0x0D, 1), P(30), S(0x0D, 0), P(30)},
                    Clock4900(64),
                    {P(10), S(0x49, 0), S(0x0A, 0x8000), S(0x20, 0x4040)},
                    Window4900(0x77F, 1, 620),
                    Clock4900(64),
                    Lines4900(2667)}),
         Match::Within},
        {"stop", {Stop()}, {S(0x0D, 1), S(0x0D, 0)}, Match::Ending}},
       Reader::CmosFpga},
      {k4900Usb2,
       {Open(), Size(0)},
       {{"usb2",
         {Start(0)},
         Join<Row>({{S(0x20, 0x4040)}, Window4900(0x781, 0, 2000), Clock4900(64), Lines4900(1024)}),
         Match::Within}},
       Reader::CmosFpga},
      {k4900,
       {Open(), Size(1)},
       {{"pulse fails", {FailWrites(0x0D, 1), Returns(kFailed, Start(1))}, {}, Match::Ending}},
       Reader::CmosFpga}}},
    // Lines past 16 bits go to 0x08: 2 s at speed 6, L = 2520, is
    // (192,000,000 + 1260) / 2520 = 76190 = 0x1299E. Binning (mode 0) at
    // resolution 1 converts with L = 3200: 70 ms is (6,720,000 + 1600) /
    // 3200 = 2100 lines; at resolution 2 with L = 3840 (mode 0) the window
    // is rows 0x77F, mode 0x33, blanking 1600.
    {kSuite,
     "Exposure4900",
     {At(k4900, 1,
         {{"2 s", {ExpoTime(2000000)}, Lines4900(76190)},
          {"binned", {Mode(0)}, Join<Row>({Window4900(0x77F, 0x11, 960), Lines4900(2100)})}}),
      At(k4900, 2,
         {{"binned 4:1", {Mode(0)}, Join<Row>({Window4900(0x77F, 0x33, 1600), Lines4900((6720000 + 1920) / 3840)})}})}},
    // Four colours: x(v) = 12 v / 100; x for 8 to 63, 64 + x / 2 for 64 to
    // 126, else 12; + 0x100. 0x2C takes 141 %, 0x2D 142 % of the gain.
    {kSuite,
     "Gain4900",
     {At(k4900, 1,
         {{"100 %", {ExpoGain(100)}, Gains4900(0x10C, 0x110, 0x111)},
          {"300 %", {ExpoGain(300)}, Gains4900(0x124, 0x132, 0x133)},
          {"60 %", {ExpoGain(60)}, Gains4900(0x10C, 0x10A, 0x10A)},
          {"530 %", {ExpoGain(530)}, Gains4900(0x13F, 0x16C, 0x16D)}})}},
    // The multipliers by speed: 54, 56, 56, 58, 60, 62, 64, 64 beyond.
    {kSuite,
     "Speed4900",
     {At(k4900, 1,
         {{"speed 0", {SetSpeed(0)}, Clock4900(54)},
          {"speed 1", {SetSpeed(1)}, Clock4900(56)},
          {"speed 2", {SetSpeed(2)}, Clock4900(56)},
          {"speed 3", {SetSpeed(3)}, Clock4900(58)},
          {"speed 5", {SetSpeed(5)}, Clock4900(62)},
          {"speed 7", {SetSpeed(7)}, Clock4900(64)}})}},
    // A still of resolution 0 from resolution 1: multiplier 54 and the
    // exposure at 78, L = 3460: (5,460,000 + 1730) / 3460 = 1578 lines; the
    // full window; 0x0B = 1. Back: speed 6's program with its exposure, the
    // preview's window, 0x0B = 1.
    {kSuite,
     "Still4900",
     {At(k4900, 1,
         {{"enter",
           {StillResolution(0, 1, 0)},
           Join<Row>({{P(10)}, Clock4900(54), Lines4900(1578), Window4900(0x781, 0, 450), {S(0x0B, 1)}})},
          {"leave",
           {StillResolution(0, 0, 0)},
           Join<Row>({{P(10)}, Clock4900(64), Lines4900(2667), Window4900(0x77F, 1, 620), {S(0x0B, 1)}})}})}},
});

}  // namespace u3cmos03150kpe_04900kpa_writes_test
}  // namespace vantrel::test::cases
