// The cooled CCD board's cameras' writes (ATR3CCD01430KPA, ATR3CCD09190KPA,
// ATR3CCD12050KMA and ATR3CCD12050KPA) read from their documentation, apart
// from the model's code. Every register of the board is 32 bits wide and
// written in two requests: 'H' its high half (request 0x0D), then 'W' its
// low half (0x0E); 'Q' a register read (request 0x0C), 'R' the FIFO reset,
// 'P' a pause. The cameras start with 14-bit samples at their default
// speed (2 on ATR3CCD01430KPA, 1 on the others) and their default exposure
// of 100 ms.
#include "support/ccd32_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3ccd_board_writes_test {

using namespace ccd32rows;  // NOLINT: the shared rows

constexpr uint16_t k1430 = 0x11D4, k1430Usb2 = 0x11D5, k9190 = 0x101D, k9190Usb2 = 0x1031;
constexpr uint16_t k12050m = 0x1022, k12050mUsb2 = 0x1036, k12050p = 0x1021;
const char kSuite[] = "AtrCcdBoardWrites";

// ATR3CCD01430KPA's trigger: the count cleared, 10 ms, n.
Rows PausedTrigger(uint32_t n) { return Join<Row>({F({{0x1500, 0}}), {P(10)}, F({{0x1500, n}})}); }

// Each sensor's speed constants (Timing, support/ccd32_rows.h).
constexpr Timing k1430Timing = {453, 1829, 140, 1181, 0x320001, 0x1E0218F, 0x35E190};
constexpr Timing k9190Timing = {484, 3872, 56, 3139, 0x362001, 0x1E021B0, 0x3981B1};
constexpr Timing k12050Timing = {452, 4702, 76, 3144, 0x320000, 0x1E0218F, 0x356190};

// ATR3CCD01430KPA's full frame on its USB 3 row, speed 2 (stretch 0, a
// line of 1829 clocks of 55.556 MHz): the sensor selected (0xFFF9 = 0x825),
// 100 ms, its answer read; the link's clocks, the front end's two words,
// the reset and the 14-bit flag as one table; the timing; the frame; full
// readout (0x2800 = 0); the speed, which applies the camera's 100 ms
// (5,555,600 / 1829 + 0.5 = 3038 lines, past the 1181-line frame: shutter
// 1 << 14, frame 3039); the start's 10 ms (555,560 / 1829 + 0.5 = 304
// lines: shutter 877 << 14 = 0xDB4000); the sensor run 300 ms, stopped and
// run again, each trigger with its 10 ms.
const Rows k1430Start = Join<Row>({F({{0xFFF9, 0x825}}),
                                   {P(100), Q(0xFFF9)},
                                   F({{0x1100, 1}, {0x138, 0xA3F1D}, {0x34, 0x11C04}}),
                                   F({{0x36, 0x6666666}, {0x37, 0x6666666}, {0, 20}, {0x5000, 1}}),
                                   TimingRows(0x725, 0x108000, 0x938000),
                                   FrameRows(k1430Timing, 1376, 1040),
                                   F({{0x2800, 0}}),
                                   SpeedRows(k1430Timing, 0),
                                   F({{0x75, 0x4000}, {0x4000, 3039}}),
                                   F({{0x75, 0xDB4000}, {0x4000, 1181}}),
                                   PausedTrigger(0xFFFF),
                                   {P(300)},
                                   PausedTrigger(0),
                                   PausedTrigger(0xFFFF)});

// ATR3CCD09190KPA binned on its USB 3 row: the lone link switch 0x1200 = 1,
// the reset and the 14-bit flag; its timing (0x562 = 0xF20, 0x563 =
// 0x60001, 0x567 = 0x15CA000); the frame at the full size with binning
// (0x2800 = 1, 0x2900 = 0); speed 1's stretch 30 (A = 0x39E001, C =
// 0x1E021CE, D = 0x3D41CF, a line of 3902 clocks of 54.545 MHz); 100 ms
// is 1398 lines (shutter 1741 << 14), 10 ms 140 (2999 << 14); 600 ms run.
const Rows k9190StartBinned = Join<Row>({F({{0xFFFD, 0x814}}),
                                         {P(100), Q(0xFFFD)},
                                         F({{0x1200, 1}, {0, 20}, {0x5000, 1}}),
                                         TimingRows(0xF20, 0x60001, 0x15CA000),
                                         FrameRows(k9190Timing, 3388, 2712),
                                         F({{0x2800, 1}, {0x2900, 0}}),
                                         SpeedRows(k9190Timing, 30),
                                         F({{0x75, 1741u << 14}, {0x4000, 3139}}),
                                         F({{0x75, 2999u << 14}, {0x4000, 3139}}),
                                         TriggerRows(0xFFFF),
                                         {P(600)},
                                         TriggerRows(0),
                                         TriggerRows(0xFFFF)});

// ATR3CCD12050KMA on its USB 2.0 row at 14 bits: its link's clocks with the
// front end's words, then the reset and flag as lone writes; speed 1
// stretches the line by 4800 (9502 clocks of 27.273 MHz): 100 ms is 287
// lines, 10 ms 29 lines of its 3144-line frame.
const Rows k12050Usb2Start = Join<Row>({F({{0xFFFC, 0x834}}),
                                        {P(100), Q(0xFFFC)},
                                        F({{0x1100, 0},
                                           {0x138, 0xA2109},
                                           {0x34, 0x11F11},
                                           {0x104, 4},
                                           {0x36, 0x222222},
                                           {0x37, 0x222222},
                                           {0, 20},
                                           {0x5000, 1}}),
                                        TimingRows(0x125E, 0x86001, 0x1700000),
                                        FrameRows(k12050Timing, 4248, 2836),
                                        F({{0x2800, 0}}),
                                        SpeedRows(k12050Timing, 4800),
                                        ExposureRows(287, 3144),
                                        ExposureRows(29, 3144)});

// The link's set-up where the others differ: ATR3CCD01430KPA's USB 2.0
// clocks, ATR3CCD09190KPA's USB 2.0 table, ATR3CCD12050KPA's USB 3 table
// (the monochrome camera's, whose rows it shares).
const Rows k1430Usb2Link = Join<Row>({{Q(0xFFF9)}, F({{0x1100, 0}, {0x138, 0xA3310}, {0x34, 0x11701}})});
const Rows k9190Usb2Link =
    Join<Row>({{Q(0xFFFD)}, F({{0x138, 0xA2904}, {0x34, 0x11502}, {0x1100, 0}, {0, 20}, {0x5000, 1}})});
const Rows k12050pLink =
    Join<Row>({{Q(0xFFFC)}, F({{0x1100, 1}, {0x138, 0xA2808}, {0x34, 0x11C0D}, {0x104, 4}, {0, 20}})});

const bool kAdded = AddCases({
    {kSuite,
     "StartUps",
     {Ccd(k1430, {Open(), Size(0)}, {{"start-up", {Start(0)}, k1430Start, Match::FromFirst}}),
      Ccd(k9190, {Open(), Size(1)}, {{"start-up binned", {Start(1)}, k9190StartBinned, Match::FromFirst}}),
      Ccd(k12050mUsb2, {Open(), Size(0)}, {{"start-up", {Start(0)}, k12050Usb2Start, Match::Within}}),
      Ccd(k1430Usb2, {Open(), Size(1)}, {{"link", {Start(1)}, k1430Usb2Link, Match::Within}}),
      Ccd(k9190Usb2, {Open(), Size(1)}, {{"link", {Start(1)}, k9190Usb2Link, Match::Within}}),
      Ccd(k12050p, {Open(), Size(1)}, {{"link", {Start(1)}, k12050pLink, Match::Within}})}},
    {kSuite, "Shutters",
     Shutters({
         // L = 1829 at 55.556 MHz: 10 ms is 304 lines; 1 s 30,375, past
         // the frame; 1 us and 0 us one line.
         {"10 ms", k1430, NX_PIXELFORMAT_RAW14, 2, 10000, 0xDB4000, 1181},
         {"1 s", k1430, NX_PIXELFORMAT_RAW14, 2, 1000000, 0x4000, 30376},
         {"1 us", k1430, NX_PIXELFORMAT_RAW14, 2, 1, 1180u << 14, 1181},
         {"0 us", k1430, NX_PIXELFORMAT_RAW14, 2, 0, 1180u << 14, 1181},
         // USB 2.0 at 14 bits, speed 0: L = 7829 at 45.455 MHz, 58 lines.
         {"USB 2.0 14-bit", k1430Usb2, NX_PIXELFORMAT_RAW14, 0, 10000, 0x118C000, 1181},
         // USB 2.0 at 8 bits, speed 1: L = 2629, 454,550 / 2629 + 0.5 = 173.
         {"USB 2.0 8-bit", k1430Usb2, NX_PIXELFORMAT_RAW8, 1, 10000, 1008u << 14, 1181},
         // L = 4672 at 54.545 MHz: 117 lines of 3139.
         {"speed 0", k9190, NX_PIXELFORMAT_RAW14, 0, 10000, 0x2F38000, 3139},
         // L = 4732: 115 lines of 3144; 1 s is 11,527 lines.
         {"4248 speed 1", k12050m, NX_PIXELFORMAT_RAW14, 1, 10000, 3029u << 14, 3144},
         {"4248 1 s", k12050p, NX_PIXELFORMAT_RAW14, 1, 1000000, 0x4000, 11528},
     })},
    // Code = trunc((20 log10(g x k) - 5.75) / 0.0358), k = 0.022 in 0x0005,
    // 0.0306 and 0.0338 in 0x0105.
    {kSuite,
     "Gains",
     {Ccd(k1430, Started(),
          {{"100 %", {ExpoGain(100)}, F({{0x5, 30}})},
           {"1000 %", {ExpoGain(1000)}, F({{0x5, 589}})},
           {"4700 %", {ExpoGain(4700)}, F({{0x5, 964}})}}),
      Ccd(k9190, Started(1),
          {{"100 %", {ExpoGain(100)}, F({{0x105, 110}})},
           {"1000 %", {ExpoGain(1000)}, F({{0x105, 669}})},
           {"4300 %", {ExpoGain(4300)}, F({{0x105, 1023}})}}),
      Ccd(k12050p, Started(1),
          {{"100 %", {ExpoGain(100)}, F({{0x105, 134}})},
           {"1000 %", {ExpoGain(1000)}, F({{0x105, 693}})},
           {"3900 %", {ExpoGain(3900)}, F({{0x105, 1023}})}})}},
    // Speed 0 on ATR3CCD01430KPA's USB 3 row: stretch 2070 (A = 0x134C001,
    // C = 0x1E029A5); then the exposure again (100 ms of a 3899-clock line:
    // 1425 lines, past the frame).
    {kSuite,
     "Speeds",
     {Ccd(k1430, Started(),
          {{"speed 0", {Speed(0)}, Join<Row>({SpeedRows(k1430Timing, 2070), ExposureRows(1425, 1181)})},
           {"speed 1", {SetSpeed(1)}, SpeedRows(k1430Timing, 700)}}),
      // 8 bits on the USB 2.0 row: the board told (0x5000 = 0), then the
      // speed with the 8-bit stretch (400 at speed 0 on the 4248 sensor).
      Ccd(k12050mUsb2, Started(1),
          {{"8 bits",
            {Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW8), Speed(0), HighBitDepth(0)},
            Join<Row>({F({{0x5000, 0}}), SpeedRows(k12050Timing, 400)}),
            Match::Within},
           // Above speed 2 no stretch.
           {"speed 3", {SetSpeed(3)}, SpeedRows(k12050Timing, 0)}})}},
    {kSuite,
     "Triggers",
     {Ccd(k9190, Started(1),
          {{"3 frames", {Trigger(3)}, TriggerRows(3)},
           {"software trigger mode",
            {TriggerMode(1)},
            Join<Row>({TriggerRows(0), F({{0x2500, 1}}), {kFifoReset, P(30)}})},
           {"external trigger mode",
            {TriggerMode(2)},
            Join<Row>({TriggerRows(0), F({{0x2500, 0}}), TriggerRows(1), {kFifoReset, P(30)}})},
           {"video mode", {TriggerMode(0)}, Join<Row>({TriggerRows(0xFFFF), {kFifoReset, P(30)}})},
           {"stop", {Stop()}, Join<Row>({{P(10)}, TriggerRows(0)})}}),
      Ccd(k1430, Started(1), {{"3 frames, paused", {Trigger(3)}, PausedTrigger(3)}})}},
    // In trigger mode the start leaves the sensor stopped. A failed write
    // of the sensor's selection ends the start before any other write; a
    // failed link table ends it before the timing; a failed first trigger
    // before the run's pause.
    {kSuite,
     "StartEnds",
     {Ccd(k9190, {Open(), Size(1), TriggerModeStored(1)},
          {{"trigger mode", {Start(1)}, Join<Row>({TriggerRows(0xFFFF), TriggerRows(0)}), Match::Ending}}),
      Ccd(k1430, {Open(), Size(0), FailWrites(0xFFF9, 1)},
          {{"selection failed", {Returns(kNotFunctioning, Start(0))}, {}}}),
      Ccd(k12050m, {Open(), Size(1), FailWrites(0x138, 1)},
          {{"link failed", {Returns(kNotFunctioning, Start(1))}, F({{0x1100, 1}}), Match::Ending}}),
      Ccd(k9190, {Open(), Size(1), FailWrites(0x1500, 1)},
          {{"trigger failed",
            {Returns(kNotFunctioning, Start(1))},
            F({{0x75, 2999u << 14}, {0x4000, 3139}}),
            Match::Ending}})}},
    // The temperature: 0x6000 latched and read (25.0 degrees on the
    // simulated board), E_FAIL when unread; the logic version is the low
    // half of 0xFFF0 (the simulated board's 0x00000021).
    {kSuite,
     "Readings",
     {Ccd(k12050p, Started(1),
          {{"temperature", {Temperature(250)}, Join<Row>({F({{0x6000, 0}, {0x6000, 0}}), {Q(0x6000)}})},
           {"temperature unread", {FailWrites(0x6000, 2), TemperatureFails()}, {}, Match::Leading},
           {"version", {ReadFpgaVersion(0x21)}, {Q(0xFFF0)}}})}},
});

}  // namespace atr3ccd_board_writes_test
}  // namespace vantrel::test::cases
