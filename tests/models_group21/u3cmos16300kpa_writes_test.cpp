// The writes of U3CMOS16300KPA, the colour 4648 x 3506 camera (0x107C, its
// USB 2.0 row 0x107E), read from its documentation apart from the model's
// code: the sensor behind the board's bridge (a 16-bit sensor register is
// two board writes), the line length in 0x8000, the frame length in
// 0x4000/0x5000, the gate 0x0A00, the bin mode 0x2000 and readout format
// 0x1200 by resolution. A started camera is at speed 2 with 8-bit samples,
// exposure 10 ms, gain 100 %. Lines = trunc(t x 596.585077 / (10 L) + 0.5),
// at least 1; frame bases 3710 whole, 2051 binned by 2, 1540 by 3; below
// base - 10 lines the frame is the base and the shutter base - lines, else
// the frame lines + 10 and the shutter 10 (0x56 = 0, 0x57 = shutter).
#include "base/hresult.h"
#include "support/sensor_4640_rows.h"

namespace vantrel::test::cases {
namespace u3cmos16300kpa_writes_test {
using namespace fan4640;  // NOLINT: the shared rows

constexpr uint16_t kKpa = 0x107C, kKpaUsb2 = 0x107E;
const char kSuite[] = "U3cmos16300kpaWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

std::vector<Step> StartedAs(int64_t res, int64_t format) {
  return {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res)};
}
Camera At(uint16_t product, int64_t res, int64_t format, std::vector<Check> checks) {
  return {product, StartedAs(res, format), std::move(checks), Reader::Lists};
}
// The resolution's bin mode and readout format, then 50 ms.
Rows BoardMode(uint16_t bin, uint16_t format) { return {B(0x2000, bin), B(0x1200, format), P(50)}; }
Rows Line(uint16_t line) { return {B(0x8000, line)}; }

const bool kCases = AddCases({
    // The start binned by 3: 0x11 = 0x3C40, 100 ms, 0x3C43, the board's
    // mode (2, 3, 50 ms), 0x54 = 0x100, 8-bit samples, 20 ms, the speed
    // forced (L = 1280: 10,000 x 596.585077 / 12,800 + 0.5 = 466 lines,
    // shutter 1540 - 466 = 1074), 0x2D = 0x1041, 20 ms, the gate open. The
    // stop: the gate shut, sensor register 0 = 0. The start of the USB 2.0
    // row at full resolution: L = 7760 (10,000 x 596.585077 /
    // 77,600 + 0.5 = 77 lines, shutter 3633).
    {kSuite,
     "StartStop",
     {{kKpa,
       {Open(), Size(2)},
       {{"start",
         {Start(2)},
         Join<Row>({Sensor({{0x0011, 0x3C40}}),
                    {P(100)},
                    Sensor({{0x0011, 0x3C43}}),
                    BoardMode(2, 3),
                    Sensor({{0x0054, 0x100}}),
                    {B(0x0200, 0), P(20)},
                    Line(1280),
                    Shutter(1074, 1540),
                    Sensor({{0x002D, 0x1041}}),
                    {P(20), B(0x0A00, 0xFFFF)}}),
         Match::FromFirst},
        {"stop", {Stop()}, Join<Row>({{B(0x0A00, 0)}, Sensor({{0x0000, 0}})})}},
       Reader::Lists},
      {kKpaUsb2,
       {Open(), Size(0)},
       {{"start on USB 2.0",
         {Start(0)},
         Join<Row>({Sensor({{0x0011, 0x3C40}}),
                    {P(100)},
                    Sensor({{0x0011, 0x3C43}}),
                    BoardMode(0, 1),
                    Sensor({{0x0054, 0x100}}),
                    {B(0x0200, 0), P(20)},
                    Line(7760),
                    Shutter(3633, 3710),
                    Sensor({{0x002D, 0x1041}}),
                    {P(20), B(0x0A00, 0xFFFF)}}),
         Match::FromFirst}},
       Reader::Lists},
      // The first write failing ends the start with its failure: the gate
      // never opens.
      {kKpa,
       {Open(), Size(2)},
       {{"wake fails", {FailWrites(0x1011, 1), Returns(kFailed, Start(2))}, {B(0x0A00, 0)}, Match::Last}},
       Reader::Lists}}},
    // Whole frame at speed 2 on USB 3.0: L = 2600. 161,230 us: 3700 lines =
    // 3710 - 10, frame 3710, shutter 10; 161,229 us: 3699, shutter 11; 0 us:
    // at least one line; 15 s (the longest): 344,184 lines, frame 344,194 =
    // 0x5_4082. Binned by 2: L = 1900, 10 ms is 314 lines on 2051.
    {kSuite,
     "Exposure",
     {At(kKpa, 0, NX_PIXELFORMAT_RAW8,
         {{"3700 lines", {ExpoTime(161230)}, Shutter(10, 3710)},
          {"3699 lines", {ExpoTime(161229)}, Shutter(11, 3710)},
          {"none", {ExpoTime(0)}, Shutter(3709, 3710)},
          {"15 s", {ExpoTime(15000000)}, Shutter(10, 344194)}}),
      At(kKpa, 1, NX_PIXELFORMAT_RAW8, {{"binned", {ExpoTime(10000)}, Shutter(1737, 2051)}})}},
    // Line lengths by row, speed and resolution; speed 3 is beyond the
    // table (2600 on either row); the USB 2.0 row doubles them at high
    // depth, the USB 3.0 row never.
    {kSuite,
     "Speed",
     {At(kKpa, 0, NX_PIXELFORMAT_RAW8,
         {{"0", {SetSpeed(0)}, Line(7800)}, {"1", {SetSpeed(1)}, Line(3900)}, {"3", {SetSpeed(3)}, Line(2600)}}),
      At(kKpa, 0, NX_PIXELFORMAT_RAW10, {{"0 wide", {SetSpeed(0)}, Line(7800)}}),
      At(kKpa, 1, NX_PIXELFORMAT_RAW8, {{"0", {SetSpeed(0)}, Line(2830)}, {"2", {SetSpeed(2)}, Line(1900)}}),
      At(kKpa, 2, NX_PIXELFORMAT_RAW8, {{"0", {SetSpeed(0)}, Line(1930)}, {"1", {SetSpeed(1)}, Line(1500)}}),
      At(kKpaUsb2, 0, NX_PIXELFORMAT_RAW8,
         {{"0", {SetSpeed(0)}, Line(25950)}, {"1", {SetSpeed(1)}, Line(12960)}, {"3", {SetSpeed(3)}, Line(2600)}}),
      At(kKpaUsb2, 0, NX_PIXELFORMAT_RAW10,
         {{"0 wide", {SetSpeed(0)}, Line(51900)}, {"3 wide", {SetSpeed(3)}, Line(5200)}}),
      At(kKpaUsb2, 1, NX_PIXELFORMAT_RAW8, {{"0", {SetSpeed(0)}, Line(7150)}, {"2", {SetSpeed(2)}, Line(3520)}}),
      At(kKpaUsb2, 2, NX_PIXELFORMAT_RAW8, {{"1", {SetSpeed(1)}, Line(3120)}, {"2", {SetSpeed(2)}, Line(2350)}})}},
    // trunc(log10(g / 100) x 640 / 3 + 256) held within 160..576: 100 %
    // 256, 150 % 293, 2000 % 533 (the catalogue's range ends).
    {kSuite,
     "Gain",
     {At(kKpa, 2, NX_PIXELFORMAT_RAW8,
         {{"100 %", {ExpoGain(100)}, Sensor({{0x0052, 256}})},
          {"150 %", {ExpoGain(150)}, Sensor({{0x0052, 293}})},
          {"2000 %", {ExpoGain(2000)}, Sensor({{0x0052, 533}})}})}},
    // The pixel width: 0x200, then the speed forced with the exposure
    // (whole frame, L = 2600: 229 lines, shutter 3481; USB 2.0 at 10 bits:
    // L = 15,520, 38 lines, shutter 3672).
    {kSuite,
     "Depth",
     {At(kKpa, 0, NX_PIXELFORMAT_RAW8,
         {{"wide", {HighBitDepth(1)}, Join<Row>({{B(0x0200, 1)}, Line(2600), Shutter(3481, 3710)})}}),
      At(kKpaUsb2, 0, NX_PIXELFORMAT_RAW10,
         {{"wide", {HighBitDepth(1)}, Join<Row>({{B(0x0200, 1)}, Line(15520), Shutter(3672, 3710)})}})}},
    // The still at resolution 1 from 2: the gate shut, its board mode, the
    // speed forced (L = 1900: 314 lines on 2051), the gate open, 100 ms;
    // back the same way at 2.
    {kSuite,
     "Still",
     {At(kKpa, 2, NX_PIXELFORMAT_RAW8,
         {{"still 1",
           {StillResolution(1, 1, 0)},
           Join<Row>({{B(0x0A00, 0)}, BoardMode(1, 2), Line(1900), Shutter(1737, 2051), {B(0x0A00, 0xFFFF), P(100)}})},
          {"back to 2",
           {StillResolution(2, 0, 0)},
           Join<Row>(
               {{B(0x0A00, 0)}, BoardMode(2, 3), Line(1280), Shutter(1074, 1540), {B(0x0A00, 0xFFFF), P(100)}})}})}},
    // The version query reads the board's 0xFEFF (twice, the second kept).
    {kSuite,
     "Version",
     {At(kKpa, 2, NX_PIXELFORMAT_RAW8,
         {{"read", {SetRegister(0xFEFF, 0x0777), ReadFpgaVersion(0x0777)}, {{'Q', 0xFEFF, 0}, {'Q', 0xFEFF, 0}}}})}},
});

}  // namespace u3cmos16300kpa_writes_test
}  // namespace vantrel::test::cases
