// The uncooled Sony CCD cameras' writes (U3CCD01430KMA, U3CCD01430KPA,
// U3CCD09190KPA and U3CCD12050KPA) read from their documentation, apart from
// the model's code. Every register of the board is 32 bits wide and written
// in two requests: 'H' its high half (request 0x0D), then 'W' its low half
// (0x0E); 'Q' a register read (request 0x0C), 'R' the FIFO reset, 'P' a
// pause. The cameras start with 14-bit samples at their default speed (2 on
// the 1376 x 1040 cameras, 1 on the others) and their default exposure (10
// ms on the 1376 x 1040 cameras, 100 ms on the others).
#include "support/ccd32_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace u3ccd_board_writes_test {

using namespace ccd32rows;  // NOLINT: the shared rows

constexpr uint16_t k1430m = 0x1083, k1430mUsb2 = 0x1097, k1430p = 0x1082;
constexpr uint16_t k9190 = 0x108C, k9190Usb2 = 0x10A0, k12050 = 0x1090, k12050Usb2 = 0x10A4;
const char kSuite[] = "U3CcdBoardWrites";

// The 1376 x 1040 cameras' trigger: the count cleared, 10 ms, n.
Rows PausedTrigger(uint32_t n) { return Join<Row>({F({{0x1500, 0}}), {P(10)}, F({{0x1500, n}})}); }

// The 1376 x 1040 cameras' speed: 20 writes with stretch b, L = 1830 + b,
// A = (b << 13) + 0x31A029, C = b + 0x1A02164, D = (b << 13) + b + 0x356190,
// and 0x04F5 = (b << 13) + 0x1A12000; no 0x003A.
Rows Speed1376(uint32_t b) {
  const uint32_t l = 1830 + b, a = (b << 13) + 0x31A029, c = b + 0x1A02164, d = (b << 13) + b + 0x356190;
  return F({{0x1800, 454 + b}, {0x1900, l}, {0x2100, 140}, {0x2200, 1200}, {0x1000, 454 + b},
            {0x2000, l},       {0x4C1, l},  {0x4C2, l},    {0x4E9, l},     {0x4EA, l},
            {0x562, l},        {0x4D7, a},  {0x4D8, c},    {0x4FF, a},     {0x500, c},
            {0x54F, a},        {0x550, c},  {0x50A, d},    {0x4E2, d},     {0x4F5, (b << 13) + 0x1A12000}});
}

// Each sensor's speed constants (Timing, support/ccd32_rows.h): the
// larger cameras take the 18 speed writes of the cooled boards' sensors of
// the same size.
constexpr Timing k1430Timing = {454, 1830, 140, 1200, 0x31A029, 0x1A02164, 0x356190};
constexpr Timing k9190Timing = {484, 3872, 56, 3139, 0x362001, 0x1E021B0, 0x3981B1};
constexpr Timing k12050Timing = {452, 4702, 76, 3144, 0x320000, 0x1E0218F, 0x356190};

// U3CCD01430KMA on its USB 3 row, speed 2 (no stretch, a line of 1830
// clocks of 53.846 MHz): the sensor selected (0xFFF9 = 0x825) and its answer
// read at once (0x99280825: clock word 0xA3B11); the clock word, the
// monochrome camera's 0x0104 = 4, the reset and the 14-bit flag; the frame
// of 1376 x 1040 with no binning; the speed, which applies the camera's
// 10 ms (538,460 / 1830 + 0.5 = 294 lines of the 1200-line frame: shutter
// 906 << 14); the start's own 10 ms again; the sensor run 800 ms, stopped
// and run again, each trigger with its 10 ms.
const Rows k1430mStart = Join<Row>({F({{0xFFF9, 0x825}}),
                                    {Q(0xFFF9)},
                                    F({{0x138, 0xA3B11}, {0x104, 4}, {0, 20}, {0x5000, 1}}),
                                    FrameRows(k1430Timing, 1376, 1040),
                                    Speed1376(0),
                                    ExposureRows(294, 1200),
                                    ExposureRows(294, 1200),
                                    PausedTrigger(0xFFFF),
                                    {P(800)},
                                    PausedTrigger(0),
                                    PausedTrigger(0xFFFF)});

// U3CCD01430KPA at speed 0 on its USB 3 row: no 0x0104; the stretch 2070
// gives L = 3900 (A = 0x1346029, C = 0x1A0297A, D = 0x13829A6, 0x04F5 =
// 0x2A3E000), and 10 ms 138 lines (0x0075 = 0x1098000).
const Rows k1430pStart = Join<Row>({F({{0xFFF9, 0x825}}),
                                    {Q(0xFFF9)},
                                    F({{0x138, 0xA3B11}, {0, 20}, {0x5000, 1}}),
                                    FrameRows(k1430Timing, 1376, 1040),
                                    Speed1376(2070),
                                    F({{0x75, 0x1098000}, {0x4000, 1200}}),
                                    F({{0x75, 0x1098000}, {0x4000, 1200}}),
                                    PausedTrigger(0xFFFF),
                                    {P(800)},
                                    PausedTrigger(0),
                                    PausedTrigger(0xFFFF)});

// U3CCD09190KPA whole on its USB 3 row: the sensor selected (0xFFFD =
// 0x814, 100 ms into the start) and read at once; the lone link switch 0x1200 = 1, the
// reset and the 14-bit flag; the 3388 sensor's timing (0x562 = 0xF20, 0x563
// = 0x60001, 0x567 = 0x15CA000); the frame and full readout (0x2800 = 0);
// speed 1's stretch 30 (a line of 3902 clocks of 53.846 MHz): 100 ms is
// 5,384,600 / 3902 + 0.5 = 1380 lines of 3139; then run, with no start
// exposure and no pause.
const Rows k9190Start = Join<Row>({F({{0xFFFD, 0x814}}),
                                   {Q(0xFFFD)},
                                   F({{0x1200, 1}, {0, 20}, {0x5000, 1}}),
                                   TimingRows(0xF20, 0x60001, 0x15CA000),
                                   FrameRows(k9190Timing, 3388, 2712),
                                   F({{0x2800, 0}}),
                                   SpeedRows(k9190Timing, 30),
                                   ExposureRows(1380, 3139),
                                   TriggerRows(0xFFFF)});

// U3CCD12050KPA binned on its USB 2.0 row at 14 bits: the sensor selected
// (0xFFFC = 0x834) and read; the link's clocks
// (0x1100 = 0, 0x0138 = 0xA2808, 0x0034 = 0x11004), the reset and flag; the
// 4248 sensor's timing; the frame with binning (0x2800 = 1, 0x2900 = 0);
// speed 1 stretches the line by 4800 (9502 clocks at half the clock, 26.923
// MHz): 100 ms is 283 lines of 3144.
const Rows k12050Usb2Start = Join<Row>({F({{0xFFFC, 0x834}}),
                                        {Q(0xFFFC)},
                                        F({{0x1100, 0}, {0x138, 0xA2808}, {0x34, 0x11004}, {0, 20}, {0x5000, 1}}),
                                        TimingRows(0x125E, 0x86001, 0x1700000),
                                        FrameRows(k12050Timing, 4248, 2836),
                                        F({{0x2800, 1}, {0x2900, 0}}),
                                        SpeedRows(k12050Timing, 4800),
                                        ExposureRows(283, 3144),
                                        TriggerRows(0xFFFF)});

// U3CCD09190KPA's USB 2.0 link: 0x1100 = 0, 0x0138 = 0xA2606, 0x0034 =
// 0x10D01, then the reset and the flag.
const Rows k9190Usb2Link =
    Join<Row>({{Q(0xFFFD)}, F({{0x1100, 0}, {0x138, 0xA2606}, {0x34, 0x10D01}, {0, 20}, {0x5000, 1}})});

// The temperature slot is not the board's: E_NOTIMPL, nothing read.
Step NoTemperature() {
  Step s = Temperature(0);
  s.want = int64_t{1} << 32 | 0x80004001u;  // E_NOTIMPL
  return s;
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUps",
     {Ccd(k1430m, {Open(), Size(0)}, {{"start-up", {Start(0)}, k1430mStart, Match::FromFirst}}),
      Ccd(k1430p, {Open(), Size(0), Speed(0)}, {{"start-up at speed 0", {Start(0)}, k1430pStart, Match::FromFirst}}),
      Ccd(k9190, {Open(), Size(0)}, {{"start-up", {Start(0)}, k9190Start, Match::FromFirst}}),
      Ccd(k12050Usb2, {Open(), Size(1)}, {{"start-up binned", {Start(1)}, k12050Usb2Start, Match::FromFirst}}),
      Ccd(k9190Usb2, {Open(), Size(1)}, {{"link", {Start(1)}, k9190Usb2Link, Match::Within}}),
      // The sensor's second answer (0x99281825, on the simulated USB 2.0
      // board) picks the clock word 0xA3614.
      Ccd(k1430mUsb2, {Open(), Size(0)},
          {{"second answer",
            {Start(0)},
            Join<Row>({{Q(0xFFF9)}, F({{0x138, 0xA3614}, {0x104, 4}})}),
            Match::Within}})}},
    {kSuite, "Shutters",
     Shutters({
         // USB 2.0 at 8 bits, speed 0: L = 4480 at 53.846 MHz, 120 lines.
         {"1376 USB 2.0 8-bit", k1430mUsb2, NX_PIXELFORMAT_RAW8, 0, 10000, 0x10E0000, 1200},
         // Above speed 2 no stretch on either link: L = 1830 and the same
         // clock on both, 294 lines.
         {"1376 USB 2.0 speed 3", k1430mUsb2, NX_PIXELFORMAT_RAW8, 3, 10000, 906u << 14, 1200},
         {"1376 USB 3 speed 2", k1430m, NX_PIXELFORMAT_RAW14, 2, 10000, 906u << 14, 1200},
         {"1 us", k1430m, NX_PIXELFORMAT_RAW14, 2, 1, 1199u << 14, 1200},
         // 3388 sensor, speed 0: USB 3 L = 4672 at 53.846 MHz, 115 lines;
         // USB 2.0 at 14 bits L = 9372 at 26.923 MHz, 29 lines.
         {"3388 USB 3 speed 0", k9190, NX_PIXELFORMAT_RAW14, 0, 10000, 3024u << 14, 3139},
         {"3388 USB 2.0 speed 0", k9190Usb2, NX_PIXELFORMAT_RAW14, 0, 10000, 3110u << 14, 3139},
         // 4248 sensor, speed 1: L = 4732, 1 s is 11,379 lines, past the
         // frame.
         {"4248 1 s", k12050, NX_PIXELFORMAT_RAW14, 1, 1000000, 0x4000, 11380},
     })},
    // Code = trunc((20 log10(g x k) - 5.75) / 0.0358) in 0x0105, k = 0.022
    // on the 1376 x 1040 cameras, 0.029 on the larger.
    {kSuite,
     "Gains",
     {Ccd(k1430m, Started(),
          {{"100 %", {ExpoGain(100)}, F({{0x105, 30}})},
           {"1000 %", {ExpoGain(1000)}, F({{0x105, 589}})},
           {"4700 %", {ExpoGain(4700)}, F({{0x105, 964}})}}),
      Ccd(k12050, Started(1),
          {{"100 %", {ExpoGain(100)}, F({{0x105, 97}})},
           {"1000 %", {ExpoGain(1000)}, F({{0x105, 656}})},
           {"4500 %", {ExpoGain(4500)}, F({{0x105, 1021}})}})}},
    // Speed 2 on U3CCD01430KMA's USB 2.0 row at 14 bits: stretch 2600, L =
    // 4430, 0x04F5 = 0x2E62000; speed 3 no stretch. Speed 0 on
    // U3CCD09190KPA's USB 3 row: the 3388 sensor's stretch 800.
    {kSuite,
     "Speeds",
     {Ccd(k1430mUsb2, Started(),
          {{"speed 2 at 14 bits", {SetSpeed(2)}, Speed1376(2600)}, {"speed 3", {SetSpeed(3)}, Speed1376(0)}}),
      Ccd(k9190, Started(1), {{"speed 0", {SetSpeed(0)}, SpeedRows(k9190Timing, 800)}})}},
    // The trigger source is never written: a software trigger stops the
    // sensor, an external one writes nothing, so a running sensor runs on.
    // The 1376 x 1040 cameras' stop puts 0x0000 to 3 first.
    {kSuite,
     "Triggers",
     {Ccd(k1430m, Started(),
          {{"3 frames", {Trigger(3)}, PausedTrigger(3)},
           {"software trigger mode", {TriggerMode(1)}, Join<Row>({PausedTrigger(0), {kFifoReset, P(30)}})},
           {"external trigger mode", {TriggerMode(2)}, {kFifoReset, P(30)}},
           {"video mode", {TriggerMode(0)}, Join<Row>({PausedTrigger(0xFFFF), {kFifoReset, P(30)}})},
           {"stop", {Stop()}, Join<Row>({F({{0, 3}}), {P(10)}, PausedTrigger(0)})}}),
      // A start after a stop selects the sensor 100 ms in.
      Ccd(k9190, Started(1),
          {{"3 frames", {Trigger(3)}, TriggerRows(3)},
           {"stop", {Stop()}, Join<Row>({{P(10)}, TriggerRows(0)})},
           {"start again",
            {Stop(), Start(1)},
            Join<Row>({TriggerRows(0), {P(100)}, F({{0xFFFD, 0x814}})}),
            Match::Within}})}},
    // In trigger mode the larger cameras' start leaves the sensor untouched;
    // U3CCD01430KMA keeps going past a failed trigger, U3CCD01430KPA ends
    // there; a failed selection ends the start; a failed binning row ends
    // its table, not the start.
    {kSuite,
     "StartEnds",
     {Ccd(k12050, {Open(), Size(1), TriggerModeStored(1)},
          {{"trigger mode",
            {Start(1)},
            Join<Row>({SpeedRows(k12050Timing, 30), ExposureRows(1138, 3144)}),
            Match::Ending}}),
      Ccd(k1430m, {Open(), Size(0), FailWrites(0x1500, 1)},
          {{"trigger failed, run on",
            {Start(0)},
            Join<Row>(
                {ExposureRows(294, 1200), ExposureRows(294, 1200), {P(800)}, PausedTrigger(0), PausedTrigger(0xFFFF)}),
            Match::FromFirst}}),
      Ccd(k1430p, {Open(), Size(0), FailWrites(0x1500, 1)},
          {{"trigger failed", {Returns(kNotFunctioning, Start(0))}, ExposureRows(294, 1200), Match::Ending}}),
      Ccd(k9190, {Open(), Size(0), FailWrites(0xFFFD, 1)},
          {{"selection failed", {Returns(kNotFunctioning, Start(0))}, {}}}),
      Ccd(k9190Usb2, {Open(), Size(0), FailWrites(0x138, 1)},
          {{"link failed", {Returns(kNotFunctioning, Start(0))}, F({{0x1100, 0}}), Match::Ending}}),
      Ccd(k12050, {Open(), Size(1), FailWrites(0x2800, 1)},
          {{"binning failed",
            {Start(1)},
            Join<Row>({FrameRows(k12050Timing, 4248, 2836), SpeedRows(k12050Timing, 30)}),
            Match::Within}})}},
    // No temperature is read; the logic version is the low half of 0xFFF0
    // (the simulated board's 0x00000021).
    {kSuite,
     "Readings",
     {Ccd(k9190, Started(1),
          {{"no temperature", {NoTemperature()}, {}}, {"version", {ReadFpgaVersion(0x21)}, {Q(0xFFF0)}}})}},
});

}  // namespace u3ccd_board_writes_test
}  // namespace vantrel::test::cases
