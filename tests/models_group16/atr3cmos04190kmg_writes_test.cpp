// ATR3CMOS04190KMG's writes read from its documentation, apart from the
// model's code: the cooled monochrome 2048 x 2048 sensor (chip 0x1200 at
// board register 0xFF00) whose board times the exposure in lines of 534
// clocks of 50 MHz; two board generations told apart by the version word
// (below 0x400 the older). Single writes and pair lists ('L' ends one). On
// a started camera of the USB 3 row (the simulated board is a newer one,
// 8-bit samples, speed 3: no blanking lines) unless a case says otherwise.
#include "support/cooled_board_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3cmos04190kmg_writes_test {
using namespace cooledrows;  // NOLINT: the shared rows

constexpr uint16_t kUsb3 = 0x12EE, kUsb2 = 0x12EF;
const char kSuite[] = "Atr3cmos04190kmgWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);
constexpr int64_t kOlder = 0x300;
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row Q(uint16_t reg) { return {'Q', reg, 0}; }
constexpr int64_t kNoReading = int64_t{1} << 32 | 0x80004005u;  // a temperature query's E_FAIL
constexpr Step kAnyTemperature = {Op::Temperature, 0, 0, 0, 0, Want::Any};

// The exposure of t us with B blanking lines a frame: c = 50 t clocks, d =
// (c + 267) / 534 lines (at least 1); from 2048 lines on the blanking
// shrinks to B + 2048 - d (0 when no longer positive). The lines, then the
// clocks: the older board's low 32 bits, the newer board's 48 with the frame
// period P = (B + 2048) 534 and the blanking (b + 1) 534.
Rows Exposure(uint32_t t, uint32_t blank, bool older = false) {
  const uint64_t c = uint64_t{t} * 50;
  uint32_t d = static_cast<uint32_t>((c + 267) / 534), b = blank;
  if (d >= 2048) {
    b = d < blank + 2048 ? blank + 2048 - d : 0;
  } else if (d == 0) {
    d = 1;
  }
  Rows rows = {B(0x7800, b), B(0x7C00, Hi(d)), B(0x7600, Lo(d)), kList};
  if (older) return Join<Row>({rows, {B(0xEC05, c >> 16), B(0xEC06, c), kList}});
  const uint32_t p = (blank + 2048) * 534, q = (b + 1) * 534;
  return Join<Row>({rows,
                    {B(0xEC05, c >> 32), B(0xEC06, c >> 16), B(0xEC10, c), B(0xEC24, 0), B(0xEC0C, Hi(p)),
                     B(0xEC25, Lo(p)), B(0xEC30, Hi(q)), B(0xEC31, Lo(q)), kList}});
}

std::vector<Step> Started(int64_t res = 0, int64_t format = k8) {
  return {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res)};
}
std::vector<Step> StartedOlder(int64_t res = 0, int64_t format = k8) {
  return Join<Step>({Started(res, format), {FpgaVersion(kOlder)}});
}
Camera Lists(uint16_t product, std::vector<Step> setup, std::vector<Check> checks) {
  return {product, std::move(setup), std::move(checks), Reader::Lists};
}

const bool kAdded = AddCases({
    // The sample width, the three sensor values, then the link's training.
    {kSuite,
     "StartUp",
     {Lists(kUsb3, {Open(), Size(0)},
            {{"8 bits",
              {Start(0)},
              {B(0x0200, 0), B(0x104F, 0x7CC7), B(0x104A, 0xA0F3), B(0x1049, 0x5A7C), B(0x7000, 1), P(10)},
              Match::Within}})}},
    {kSuite,
     "Exposure",
     {Lists(kUsb3, Started(),
            {
                // 550 + 267 = 817 / 534 = 1 line.
                {"shortest", {ExpoTime(11)}, Exposure(11, 0)},
                // 500,267 / 534 = 936 lines.
                {"10 ms", {ExpoTime(10000)}, Exposure(10000, 0)},
                // 1,100,267 / 534 = 2060 lines: no blanking left.
                {"22 ms", {ExpoTime(22000)}, Exposure(22000, 0)},
                // 180,000,000,000 clocks: all 48 bits.
                {"3600 s", {ExpoTime(3600000000)}, Exposure(3600000000u, 0)},
            }),
      // The USB 2 row at speed 0: 30000 blanking lines; 1 s is 93,633 lines,
      // past 32048: no blanking.
      Lists(kUsb2, Join<Step>({Started(), {SetSpeed(0)}}),
            {{"10 ms slow", {ExpoTime(10000)}, Exposure(10000, 30000)},
             {"1 s slow", {ExpoTime(1000000)}, Exposure(1000000, 30000)}}),
      // The older board takes the clocks' low 32 bits alone.
      Lists(kUsb3, StartedOlder(),
            {{"10 ms older", {ExpoTime(10000)}, Exposure(10000, 0, true)},
             {"3600 s older", {ExpoTime(3600000000)}, Exposure(3600000000u, 0, true)}})}},
    // The speed: the frame memory (newer board), the packets, then the older
    // board's read-out time (2049 rows x 28000 / 50 = 1,147,440 = 0x118230).
    // 2048 x 2048 at 8 bits: 4,194,368 / 512 = 8192 packets, rest 64 / 8.
    {kSuite,
     "Speed",
     {Lists(kUsb2, StartedOlder(),
            {{"older",
              {SetSpeed(0)},
              {B(0x5A00, 8), B(0x5C00, 8192), B(0x5E00, 0), B(0xEC24, 0x11), B(0xEC25, 0x8230)},
              Match::Within}}),
      // 30000 blanking lines doubled at 12 bits on the slow row.
      Lists(kUsb2, StartedOlder(0, k12),
            {{"older, 12 bits", {SetSpeed(0), Clear(), ExpoTime(10000)}, Exposure(10000, 60000, true)}}),
      // 4,194,304 + 4104 bytes a frame: 512,000,000 / 4,198,408 - 1 = 120
      // frames in memory.
      Lists(kUsb3, Started(),
            {{"newer",
              {SetSpeed(0)},
              {B(0x5000, 120), B(0x5200, 4198408 & 0xFFF8), B(0x5400, 4198408 >> 16), B(0x5600, Lo(120u * 4198408)),
               B(0x5800, Hi(120u * 4198408)), kList, B(0x5A00, 8), B(0x5C00, 8192), B(0x5E00, 0)},
              Match::Within}}),
      Lists(kUsb3, Started(0, k12),
            {{"fast row keeps 5000 at 12 bits", {SetSpeed(0), Clear(), ExpoTime(10000)}, Exposure(10000, 5000)}})}},
    // The binned window of 264 x 32 from (0, 8): the board's rows and the
    // sensor's doubled, its top doubled for the sensor alone.
    {kSuite,
     "Window",
     {Lists(kUsb3, Started(1),
            {{"binned",
              {WriteRoi(0, 8, 264, 40)},
              {B(0xA800, 8), B(0xA400, 64), B(0xA600, 0), B(0xA200, 264), B(0x8000, 16), B(0x6200, 76), kList},
              Match::Within}})}},
    {kSuite,
     "Cooling",
     {Lists(kUsb3, Started(),
            {
                {"heater 4", {Heat(4)}, {B(0x9A00, 0), B(0x2400, 1)}, Match::Whole},
                {"heater 1", {Heat(1)}, {B(0x9A00, 350), B(0x2400, 1)}, Match::Whole},
                {"heater off", {Heat(0)}, {B(0x2400, 0)}, Match::Whole},
                {"target -10.0", {TecTarget(-100)}, {P(20), B(0x9200, 0xFF9C)}},
                {"TEC on",
                 {Tec(1)},
                 {B(0x4600, 0), P(20), B(0xB100, 0), P(20), B(0x8C00, 0), P(20), B(0x9600, 48), P(20), B(0x4600, 1)}},
                {"fan 2", {Fan(2)}, {P(20), B(0xB100, 0), B(0x2B00, 300)}},
                // A refused set-up write: its failure, and the cooler left
                // unpowered (the converter woken as for an unpowered TEC).
                {"TEC on, set-up refused",
                 {FailWrites(0x8C00, 1), Returns(kFailed, Tec(1))},
                 {B(0x4600, 0), P(20), B(0xB100, 0), P(20)}},
                {"still unpowered", {kAnyTemperature}, {B(0x9800, 0), P(1), B(0x9800, 0), P(1), Q(0x9800), Q(0x9800)}},
            }),
      Lists(kUsb3, StartedOlder(),
            {
                {"older heater", {Heat(2)}, {B(0x9A00, 250), B(0x2500, 1)}, Match::Whole},
                {"older TEC on", {Tec(1)}, {B(0x4700, 0), P(20), B(0xB100, 0)}, Match::Within},
                // Fan off: the TEC unpowered, the cooling supply and the cooler off.
                {"older fan off", {Fan(0)}, {B(0x4700, 0), P(20), B(0xE000, 0), P(20), B(0x8E00, 0)}},
            })}},
    // The frames a trigger: stored in 0xEC03; the newer board gates them in a
    // trigger mode, the older applies the exposure again.
    {kSuite,
     "BurstCounter",
     {Lists(kUsb3, Join<Step>({Started(), {TriggerModeStored(1)}}),
            {{"newer", {BurstCounter(3)}, {B(0xEC03, 3), B(0x7400, 3)}, Match::Whole}}),
      Lists(kUsb3, Join<Step>({StartedOlder(), {TriggerModeStored(1)}}),
            {{"older", {BurstCounter(3)}, Join<Row>({{B(0xEC03, 3)}, Exposure(10000, 0, true)}), Match::Leading}})}},
    {kSuite,
     "Realtime",
     {Lists(kUsb3, Started(), {{"newer", {Realtime(1)}, {B(0x5000, 0)}, Match::Whole}}),
      Lists(kUsb3, StartedOlder(), {{"older", {Realtime(1)}, {B(0xB000, 1)}, Match::Whole}})}},
    // In video mode the start's last step flushes the newer board's frame
    // memory; the older board has none to flush.
    {kSuite,
     "StartStep",
     {Lists(kUsb3, Started(),
            {{"newer", {StartStep()}, {B(0xE800, 1), P(1), {'R', 0, 0}, P(30), B(0xE800, 0), P(1)}, Match::Whole}}),
      Lists(kUsb3, StartedOlder(), {{"older", {StartStep()}, {}, Match::Whole}})}},
    // The capabilities: hardware sharpening from board version 0x500 on.
    {kSuite,
     "Caps",
     {Lists(kUsb3, Started(), {{"version 0x500", {Caps(0x30000023 | 8)}, {}, Match::Whole}}),
      Lists(kUsb3, StartedOlder(), {{"older", {Caps(0x30000023)}, {}, Match::Whole}})}},
    // The older board's sequencer entry: its lines alone.
    {kSuite,
     "Sequencer",
     {Lists(kUsb3, StartedOlder(),
            {{"older", {SequencerExpoTime(2, 10000)}, {B(0xEC52, 2), B(0xEC41, 0), B(0xEC42, 936), kList}}})}},
    // The gain code of the 6-bit table as the sensor's two words; HDR's
    // fixed pair.
    {kSuite,
     "Gain",
     {Lists(kUsb3, Started(),
            {
                // Up to 136 % the code is 10: 74 << 4 | 2 = 0x4A2, 2 << 14 | 0x263A.
                {"100", {ExpoGain(100)}, {B(0x1008, 0x4A2), B(0x1007, 0xA63A), kList}, Match::Whole},
                // 2100 % is code 59: 123 << 4 | 14 = 0x7BE, 3 << 14 | 0x263A.
                {"2100", {ExpoGain(2100)}, {B(0x1008, 0x7BE), B(0x1007, 0xE63A), kList}, Match::Whole},
                {"sequencer 100", {SequencerGain(1, 100)}, {B(0xEC52, 1), B(0xEC40, 11), kList}, Match::Whole},
            })}},
    // The newer board's sequencer entry: the blanking in clocks, the lines,
    // the clocks.
    {kSuite,
     "SequencerNewer",
     {Lists(kUsb3, Started(),
            {{"10 ms",
              {SequencerExpoTime(2, 10000)},
              {B(0xEC52, 2), B(0xEC38, 0), B(0xEC39, 534), B(0xEC41, 0), B(0xEC42, 936), B(0xEC45, 7),
               B(0xEC46, 0xA120), kList},
              Match::Whole}})}},
    // The temperature in tenths of a degree (signed); -3276.8 is no reading.
    {kSuite,
     "Temperature",
     {Lists(kUsb3, Started(),
            {{"-25.0", {Tec(1), SetRegister(0x9800, 0xFF06), Clear(), Temperature(-250)}, {Q(0x9800), Q(0x9800)}},
             {"none", {SetRegister(0x9800, 0x8000), Clear(), Temperature(kNoReading)}, {Q(0x9800), Q(0x9800)}}})}},
});

// Columns to 8, rows to 4, at least 264 x 32, widened or raised on the side
// with room.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kUsb3, 0, {0, 0, 0, 0}, {0, 0, 2048, 2048}},
                                    {kUsb3, 0, {10, 10, 20, 20}, {8, 8, 272, 40}},
                                    {kUsb3, 0, {2040, 2040, 2047, 2047}, {1784, 2016, 2048, 2048}},
                                    {kUsb3, 1, {0, 0, 0, 0}, {0, 0, 1024, 1024}}}}});

}  // namespace atr3cmos04190kmg_writes_test
}  // namespace vantrel::test::cases
