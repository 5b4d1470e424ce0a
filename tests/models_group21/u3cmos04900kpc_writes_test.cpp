// The writes of U3CMOS04900KPC (0x3510 on USB 3.0, 0x4510 its USB 2.0 row,
// each row's second id 0x3511 and 0x4511), a colour CMOS camera of 8-bit
// sensor register numbers, read from its documentation apart from the
// model's code: 'S' a sensor register written with request 0x0B, 'P' a wait.
//
// Lines = (t x c + L / 2) / L at c = 78, 81, 84, 87, 90, 93, 96 for speeds 0
// to 6, L by resolution, link and bin/skip mode; bits 16-19 in 0x08, bits
// 0-15 in 0x09. Started at speed 6, exposure 70 ms, skipping.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace u3cmos04900kpc_writes_test {

constexpr uint16_t k4900 = 0x3510, k4900Usb2 = 0x4510, k4900Second = 0x3511, k4900SecondUsb2 = 0x4511;
const char kSuite[] = "U3cmos04900kpcWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }

Camera At(uint16_t product, int64_t res, std::vector<Check> checks) {
  return {product, Started(res), std::move(checks), Reader::CmosFpga};
}

// The clock program of multiplier m.
Rows Clock(uint32_t m) { return {S(0x10, 0x51), S(0x11, m * 256 + 1), S(0x12, 7), P(30), S(0x10, 0x53)}; }
// The fixed window with the mode's rows, read mode and blanking.
Rows Window(uint32_t rows, uint32_t read, uint32_t blank) {
  return {S(0x04, 2559), S(0x03, rows), S(0x22, read), S(0x23, read), S(0x05, blank), S(0x06, 34)};
}
Rows Lines(uint32_t n) { return {S(0x08, n >> 16), S(0x09, n & 0xFFFF)}; }
// The reset pulse, the start clock, the rows (0x0A not under a row's second
// id), the window, speed 6's clock and the exposure.
Rows Start(bool second, Rows window, uint32_t lines) {
  Rows rows = {S(0x49, 0)};
  if (!second) rows.push_back(S(0x0A, 0x8000));
  rows.push_back(S(0x20, 0x4040));
  return Join<Row>({{S(0x0D, 1), P(30), S(0x0D, 0), P(30)}, Clock(64), {P(10)}, rows, window, Clock(64), Lines(lines)});
}
Camera StartAt(uint16_t product, int64_t res, Rows rows) {
  return {product,
          {Open(), Size(res)},
          {{"start", {vantrel::test::cases::Start(res)}, std::move(rows), Match::Within}},
          Reader::CmosFpga};
}

const bool kCases = AddCases({
    // At resolution 2 skipping on USB 3.0: blanking 600, L = 1840:
    // (6,720,000 + 920) / 1840 = 3652 lines; under the row's second id no
    // 0x0A. On USB 2.0: blanking 700, L = 2040: 3294 lines, and at
    // resolution 0 blanking 2000, L = 6560: 1024 lines.
    {kSuite,
     "Start",
     {{k4900,
       {Open(), Size(2)},
       {{"usb3", {vantrel::test::cases::Start(2)}, Start(false, Window(1919, 3, 600), 3652), Match::Within},
        {"stop", {Stop()}, {S(0x0D, 1), S(0x0D, 0)}, Match::Ending}},
       Reader::CmosFpga},
      StartAt(k4900Second, 2, Start(true, Window(1919, 3, 600), 3652)),
      StartAt(k4900Usb2, 2, Start(false, Window(1919, 3, 700), 3294)),
      StartAt(k4900SecondUsb2, 2, Start(true, Window(1919, 3, 700), 3294)),
      StartAt(k4900Usb2, 0, Start(false, Window(1921, 0, 2000), 1024))}},
    // A failed 0x49 leaves the start going; a failed 0x20
    // ends it with its result.
    {kSuite,
     "StartFailures",
     {{k4900,
       {Open(), Size(2)},
       {{"0x49 fails",
         {FailWrites(0x49, 1), vantrel::test::cases::Start(2)},
         {S(0x0A, 0x8000), S(0x20, 0x4040), S(0x04, 2559)},
         Match::Within}},
       Reader::CmosFpga},
      {k4900,
       {Open(), Size(2)},
       {{"0x20 fails",
         {FailWrites(0x20, 1), Returns(kFailed, vantrel::test::cases::Start(2))},
         {S(0x49, 0), S(0x0A, 0x8000)},
         Match::Ending}},
       Reader::CmosFpga}}},
    // 2 s at speed 6, resolution 2 skipping: 104,348 lines, no halving.
    {kSuite, "Exposure", {At(k4900, 2, {{"2 s", {ExpoTime(2000000)}, Lines(104348)}})}},
    // x = 12 v / 100 of the four colours at 100, 141, 142, 100 %: x from 8
    // to 63, 64 + x / 2 up to 126, else 12; + 0x100.
    {kSuite,
     "Gain",
     {At(k4900, 2,
         {{"100 %", {ExpoGain(100)}, {S(0x2B, 0x10C), S(0x2C, 0x110), S(0x2D, 0x111), S(0x2E, 0x10C)}},
          {"300 %", {ExpoGain(300)}, {S(0x2B, 0x124), S(0x2C, 0x132), S(0x2D, 0x133), S(0x2E, 0x124)}}})}},
    // The clock's multiplier by speed, 64 past the table.
    {kSuite,
     "Speed",
     {At(k4900, 2,
         {{"speed 0", {SetSpeed(0)}, Clock(54)},
          {"speed 3", {SetSpeed(3)}, Clock(58)},
          {"speed 6", {SetSpeed(6)}, Clock(64)}})}},
    // Binning at resolution 1: read mode 0x11, blanking 960, then the
    // exposure at L = 3200: (6,720,000 + 1600) / 3200 = 2100 lines.
    {kSuite, "BinSkip", {At(k4900, 1, {{"binned", {Mode(0)}, Join<Row>({Window(1919, 0x11, 960), Lines(2100)})}})}},
});

}  // namespace u3cmos04900kpc_writes_test
}  // namespace vantrel::test::cases
