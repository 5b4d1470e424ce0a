// The cooled CCD cameras' writes read from their documentation, apart from
// the model's code. Every register of their board is 32 bits wide and
// written in two requests: 'H' its high half (request 0x0D), then 'W' its
// low half (0x0E); 'Q' a register read (request 0x0C), 'R' the FIFO reset,
// 'P' a pause. Unless a case says otherwise the camera is ATR3CCD06050KMA on
// its USB 3 row, started at the full frame (2748 x 2200, a frame of 2261
// lines) with 14-bit samples at its default speed 1, whose stretch there is
// 0: a line of 3184 pixel clocks of 53.846 MHz.
#include "support/ccd32_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3ccd06050_writes_test {

using namespace ccd32rows;  // NOLINT: the shared rows

constexpr uint16_t kKma = 0x103A, kKmaUsb2 = 0x104E, kKpa = 0x1039, kKpaUsb2 = 0x104D;
const char kSuite[] = "Atr3ccd06050Writes";

constexpr Row kAny = {'U', 0, 0};

// The timing registers that take the line stretch b: the line and its
// positions (two 13-bit positions packed as high x 8192 + low).
Rows StretchTable(uint32_t b) {
  const uint32_t line = 3184 + b, a = (375 + b) * 8192, c = 27271543 + b, d = (406 + b) * 8192 + 379 + b;
  return LineTimingRows(436 + b, line, a, c, d);
}
// The speed's writes with stretch b at a resolution whose vertical value
// and frame length are v and frame.
Rows SpeedRows(uint32_t b, uint32_t v, uint32_t frame) {
  return Join<Row>({F({{0x1800, 436 + b}, {0x1900, 3184 + b}, {0x2100, v}, {0x2200, frame}}), StretchTable(b)});
}
// The timing registers 0x56A to 0x56F, all 0x1FFF.
Rows TimingTail() {
  return F({{0x56A, 0x1FFF}, {0x56B, 0x1FFF}, {0x56C, 0x1FFF}, {0x56D, 0x1FFF}, {0x56E, 0x1FFF}, {0x56F, 0x1FFF}});
}

// The full frame's start on the USB 3 row: the sensor selected (0xFFFB =
// 0x694) and its identifier read, the mode registers (0x138 the model's
// word, 14-bit samples), the full frame's timing, the speed (which applies
// the camera's exposure, 100 ms by default: 5,384,600 / 3184 + 0.5 = 1691
// lines), 10 ms (538,460 / 3184 + 0.5 = 169 lines), the sensor run for
// 800 ms, stopped and run again.
const Rows kKmaStart =
    Join<Row>({F({{0xFFFB, 0x694}}),
               {Q(0xFFFB)},
               F({{0, 20}, {0x138, 0xA2003}, {0x5000, 1}}),
               F({{0x560, 1},
                  {0x561, 0x100000},
                  {0x562, 3184},
                  {0x563, 0x46000},
                  {0x564, 0x3FFFFFF},
                  {0x565, 0x3FFFFFF},
                  {0x566, 0x3FFFFFF},
                  {0x567, 2261},
                  {0x568, 0x2002},
                  {0x569, 0}}),
               TimingTail(),
               F({{0x1000, 436}, {0x2000, 3184}, {0x3000, 61}, {0x4000, 2261}, {0x1300, 2748}, {0x1400, 2200}}),
               SpeedRows(0, 61, 2261),
               ExposureRows(1691, 2261),
               ExposureRows(169, 2261),
               TriggerRows(0xFFFF),
               {P(800)},
               TriggerRows(0),
               TriggerRows(0xFFFF)});

// ATR3CCD06050KPA at 2748 x 1092: its own mode word, the binned frame's
// timing with its constants (vertical value 140, frame 1301 lines), its
// speed-1 stretch of 30 on the USB 3 row.
const Rows kKpaStartBinned = Join<Row>(
    {F({{0x138, 0xA2504}, {0x5000, 1}}),
     F({{0x560, 0x300801},
        {0x561, 0x1100000},
        {0x562, 0x8C70},
        {0x563, 0xA001},
        {0x564, 0x7400D},
        {0x565, 0xA164F7},
        {0x566, 0x3FFFFFF},
        {0x567, 1211},
        {0x568, 0x2002},
        {0x569, 0}}),
     TimingTail(), F({{0x1000, 436}, {0x2000, 3184}, {0x3000, 140}, {0x4000, 1301}, {0x1300, 2748}, {0x1400, 1092}}),
     SpeedRows(30, 140, 1301)});

// On the USB 2.0 row the full frame's 0x563 is rewritten with bit 0 set
// before the rest of the timing; the speed-1 stretch there is 4000 at 14
// bits.
const Rows kKmaUsb2Start =
    Join<Row>({TimingTail(), F({{0x563, 0x46001}, {0x1000, 436}}), {kAny}, F({{0x1800, 4436}, {0x1900, 7184}})});

// The cooler's switch, target and fan of the family.
const Rows kTecOn = Join<Row>(
    {F({{0xB000, 0}}), {P(10)}, F({{0xD000, 0}}), {P(10)}, F({{0xA000, 48}}), {P(20)}, F({{0x2700, 1}}), {P(100)}});
const Rows kTecOff = Join<Row>({F({{0x2700, 0}}), {P(100)}, F({{0xF000, 0}}), {P(10)}});
const Rows kFan2 = Join<Row>({F({{0xB000, 0}}), {P(10)}, F({{0x2400, 1000}, {0x2300, 30}}), {P(20)}});
const Rows kFanOff = Join<Row>({F({{0xE000, 0}}), {P(10)}, F({{0xF000, 0}}), {P(10)}});

// The speed's line (register 0x1900, 3184 + the stretch) by model, link,
// sample width and speed, each on a camera of its own.
struct LineRow {
  uint16_t product;
  int64_t format, speed;
  uint16_t line;
};
std::vector<Camera> Lines(std::initializer_list<LineRow> rows) {
  std::vector<Camera> out;
  for (const LineRow& r : rows) {
    out.push_back(Ccd(r.product, {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, r.format)},
                      {{"line", {SetSpeed(r.speed)}, {{'W', 0x1900, r.line}}, Match::Last}}));
  }
  return out;
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUps",
     {Ccd(kKma, {Open(), Size(0)}, {{"start-up", {Start(0)}, kKmaStart, Match::FromFirst}}),
      Ccd(kKpa, {Open(), Size(1)}, {{"start-up", {Start(1)}, kKpaStartBinned, Match::Within}}),
      Ccd(kKmaUsb2, {Open(), Size(0)}, {{"start-up", {Start(0)}, kKmaUsb2Start, Match::Within}})}},
    // Lines = t x 53.846 / line + 0.5: 10 ms is 169 lines of the 2261-line
    // frame (shutter 2092 x 2^14); 1 s is 16,911 lines, past the frame,
    // which then takes 16,912 lines with the shutter 2^14; 0 us counts as
    // one line.
    {kSuite,
     "Exposures",
     {Ccd(kKma, Started(),
          {{"10 ms", {ExpoTime(10000)}, ExposureRows(169, 2261)},
           {"1 s", {ExpoTime(1000000)}, F({{0x75, 1u << 14}, {0x4000, 16912}})},
           {"0 us", {ExpoTime(0)}, F({{0x75, 2260u << 14}, {0x4000, 2261}})}}),
      // At 2748 x 1092 ATR3CCD06050KPA's frame is 1301 lines; 10 ms of its
      // 3214-clock line is 168 lines.
      Ccd(kKpa, Started(1), {{"10 ms binned", {ExpoTime(10000)}, ExposureRows(168, 1301)}})}},
    // Code = trunc((20 log10(g x 0.028) - 5.75) / 0.0358).
    {kSuite,
     "Gains",
     {Ccd(kKma, Started(),
          {{"100 %", {ExpoGain(100)}, F({{0x105, 89}})},
           {"1000 %", {ExpoGain(1000)}, F({{0x105, 647}})},
           {"4700 %", {ExpoGain(4700)}, F({{0x105, 1023}})}})}},
    // Speed 0 on the USB 3 row stretches the line by 800 clocks.
    {kSuite, "Speed0", {Ccd(kKma, Started(), {{"speed 0", {SetSpeed(0)}, SpeedRows(800, 61, 2261)}})}},
    {kSuite, "SpeedLines",
     Lines({{kKma, NX_PIXELFORMAT_RAW14, 0, 3984},
            {kKmaUsb2, NX_PIXELFORMAT_RAW14, 0, 8184},
            {kKmaUsb2, NX_PIXELFORMAT_RAW8, 0, 4584},
            {kKma, NX_PIXELFORMAT_RAW8, 1, 3184},
            {kKmaUsb2, NX_PIXELFORMAT_RAW14, 1, 7184},
            {kKmaUsb2, NX_PIXELFORMAT_RAW8, 1, 4084},
            {kKmaUsb2, NX_PIXELFORMAT_RAW14, 2, 3184},
            {kKpa, NX_PIXELFORMAT_RAW14, 0, 3984},
            {kKpaUsb2, NX_PIXELFORMAT_RAW14, 0, 8084},
            {kKpaUsb2, NX_PIXELFORMAT_RAW8, 0, 4634},
            {kKpa, NX_PIXELFORMAT_RAW14, 1, 3214},
            {kKpaUsb2, NX_PIXELFORMAT_RAW14, 1, 7174},
            {kKpaUsb2, NX_PIXELFORMAT_RAW8, 1, 3984},
            {kKpa, NX_PIXELFORMAT_RAW14, 3, 3184}})},
    // 8-bit samples stored, then the switch: the board told (0x5000 = 0), then the speed again with
    // the USB 2.0 row's 8-bit stretch (900 at speed 1); the black level is
    // then shifted left by 6 (16 is 1024), at 14 bits written as it is.
    {kSuite,
     "SampleWidth",
     {Ccd(kKmaUsb2, Started(),
          {{"14-bit black level", {BlackLevel(16)}, F({{0x106, 16}})},
           {"8 bits",
            {Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW8), HighBitDepth(0)},
            Join<Row>({F({{0x5000, 0}}), SpeedRows(900, 61, 2261)}),
            Match::Within},
           {"8-bit black level", {BlackLevel(16)}, F({{0x106, 1024}})}})}},
    {kSuite,
     "Triggers",
     {Ccd(kKma, Started(),
          {{"3 frames", {Trigger(3)}, TriggerRows(3)},
           {"software trigger mode",
            {TriggerMode(1)},
            Join<Row>({TriggerRows(0), F({{0x2500, 1}}), {kFifoReset, P(30)}})},
           {"external trigger mode",
            {TriggerMode(2)},
            Join<Row>({TriggerRows(0), F({{0x2500, 0}}), TriggerRows(1), {kFifoReset, P(30)}})},
           {"video mode", {TriggerMode(0)}, Join<Row>({TriggerRows(0xFFFF), {kFifoReset, P(30)}})},
           {"stop", {Stop()}, Join<Row>({{P(10)}, TriggerRows(0)})}})}},
    // In trigger mode the start leaves the sensor stopped. A failed write
    // of the sensor's selection ends the start with its failure, before
    // any other write; so does a failed trigger, before the 800 ms (the
    // last write is then the 10 ms exposure: 538,460 / 7184 + 0.5 = 75 lines
    // on the USB 2.0 row).
    {kSuite,
     "StartEnds",
     {Ccd(kKma, {Open(), Size(0), TriggerModeStored(1)},
          {{"trigger mode", {Start(0)}, Join<Row>({TriggerRows(0xFFFF), TriggerRows(0)}), Match::Ending}}),
      Ccd(kKma, {Open(), Size(0), FailWrites(0xFFFB, 1)},
          {{"selection failed", {Returns(kNotFunctioning, Start(0))}, {}}}),
      Ccd(kKmaUsb2, {Open(), Size(0), FailWrites(0x1500, 1)},
          {{"trigger failed",
            {Returns(kNotFunctioning, Start(0))},
            F({{0x75, 2186u << 14}, {0x4000, 2261}}),
            Match::Ending}})}},
    // The temperature: 0x6000 written with 0 twice, then read (the reading
    // in tenths of a degree, 25.0 degrees on the simulated board).
    {kSuite,
     "Cooling",
     {Ccd(kKma, Started(),
          {{"temperature", {Temperature(250)}, Join<Row>({F({{0x6000, 0}, {0x6000, 0}}), {Q(0x6000)}})},
           {"temperature unread", {FailWrites(0x6000, 2), TemperatureFails()}, {}, Match::Leading},
           // The cooler's voltage: 0x8000 latched the same way; all ones
           // when the read fails.
           {"cooler voltage", {TecVoltage(0)}, Join<Row>({F({{0x8000, 0}, {0x8000, 0}}), {Q(0x8000)}})},
           {"cooler voltage unread", {FailWrites(0x8000, 1), TecVoltage(0xFFFFFFFF)}, {}, Match::Leading},
           {"cooler on", {Tec(1)}, kTecOn},
           {"cooler off", {Tec(0)}, kTecOff},
           {"target -10.0 degrees", {TecTarget(-100)}, F({{0x2600, 0xFF9C}})},
           {"fan 2", {Fan(2)}, kFan2},
           {"fan off", {Fan(0)}, kFanOff}})}},
    // The FPGA version is the board register 0xFEFF.
    {kSuite,
     "FpgaVersion",
     {Ccd(kKpa, {Open()}, {{"version", {SetRegister(0xFEFF, 0x0123), ReadFpgaVersion(0x0123)}, {}, Match::Leading}})}},
});

}  // namespace atr3ccd06050_writes_test
}  // namespace vantrel::test::cases
