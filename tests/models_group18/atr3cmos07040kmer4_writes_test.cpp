// ATR3CMOS07040KME's writes on the fourth board revision read from its
// documentation, apart from the model's code: the monochrome 3200 x 2200
// sensor of chip 0x428A (binned 2 x 2 to 1600 x 1100) whose line and frame
// lengths are the sensor's registers in clocks of 74.25 MHz, while the
// exposure and the trigger engine count the board's 50 ticks a
// microsecond. Every sensor row is a board write through the bridge; bulk
// lists end in 'K'. On the USB 3 row, 8-bit samples, 100 % bandwidth (line
// 640, 480 binned), the precise rate at its fastest (51.4 frames a second,
// 133.8 binned), video mode, a board of version word 1040, unless a case
// says otherwise.
#include "support/cooled_428a_rows.h"

namespace vantrel::test::cases {
namespace atr3cmos07040kmer4_writes_test {

using namespace cooled428a;  // NOLINT: the shared rows

constexpr uint16_t kRow = 0x13E6, kUsb2 = 0x13E7;
const char kSuite[] = "Atr3cmos07040kmer4Writes";
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;

// 742,500,000 / (2256 x 640) = 514; binned 742,500,000 / (1156 x 480) = 1338.
std::vector<Step> StartedAt(int64_t res = 0, int64_t format = k8) {
  return {Open(),     Size(res),         Option(NX_OPTION_PIXEL_FORMAT, format),
          Start(res), Bandwidth(100, 1), Option(NX_OPTION_PRECISE_FRAMERATE, res ? 1338 : 514)};
}
Camera Lists(uint16_t product, std::vector<Step> setup, std::vector<Check> checks) {
  return {product, std::move(setup), std::move(checks), Reader::Lists};
}

// One exposure list of 17 (SeriesExposure): shutter S and frame V, the
// exposure's ticks E, the readout's ticks C, the frame period's ticks H.
Rows Exposure(uint32_t s, uint32_t v, uint64_t e, uint64_t c, uint32_t h) { return SeriesExposure(s, v, e, c, h); }
// H at 51.4: (10,000,000 / 514 = 19,455) x 50 = 972,750; at 133.8:
// (10,000,000 / 1338 = 7473) x 50 = 373,650. C in full: 640 x 50 x (2200 +
// 60) / 74.25 = 974,006; binned 480 x 50 x (1100 + 60) / 74.25 = 374,949.
constexpr uint32_t kPeriod = 972750, kBinnedPeriod = 373650;
constexpr uint64_t kReadout = 974006, kBinnedReadout = 374949;

// The sensor's window over the board's crop at 2, 20; binned the board's
// crop from x / 4 + 1, y + 16.
Rows Window(uint32_t w, uint32_t h, uint32_t x, uint32_t y, const Rows& memory) {
  return SensorWindow(w, h, x, y, memory, 20);
}
Rows BinnedWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y, const Rows& memory) {
  return BoardWindow(w, h, x, y, memory, 16);
}

// The start-up: 10 ms, the maker's 152 settings (the first four and the
// last two known), 5 ms; the clocks, 10 ms; the sample width; the levels
// with conversion gain high; the mode table and its whole window; the
// wake-up; then one list of 25 ms, the release, the mode and the start.
Rows StartRows(bool binned, bool wide, const Rows& window) {
  return Join<Row>(
      {{Br(0x0400, 0x05), Br(0x1703, 0x0F), Br(0x0205, 0x55), Br(0x1106, 0xF1), kU, Br(0x13F6, 0x00), Br(0x13F8, 0xFB),
        P(5), kBulk},
       {Br(0x0420, 0x50), Br(0x0421, 0x16), Br(0x0424, 0x50), Br(0x0425, 0x16), P(10), kBulk},
       {B(0x0200, wide ? 1 : 0)},
       {Br(0x02DC, 0x00), Br(0x0702, 0x09), Br(0x063C, 0xF0), Br(0x0404, 0x00), Br(0x0644, 0x01), Br(0x0645, 0x01),
        Br(0x0600, 0x00), Br(0x0426, 0x93), Br(0x07C0, 0x10), Br(0x07C1, 0x00), Br(0x0710, 0x01), kBulk},
       ModeTable(binned),
       window,
       {Br(0x0720, 0x1F), Br(0x0740, 0x00), Br(0x0798, 0x3F), Br(0x0200, 0x00), kBulk},
       {P(25), Br(0x020C, 0x00), B(0x0400, binned ? 1 : 0), B(0xEE00, 1), kBulk}});
}
Camera StartUpAt(int64_t res, int64_t format, const Rows& rows) {
  return Lists(kRow, {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format)},
               {{"start-up", {Start(res)}, rows, Match::Within}});
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {StartUpAt(0, k8, StartRows(false, false, Window(3200, 2200, 0, 0, kFullMemory))),
      StartUpAt(1, k12,
                StartRows(true, true, BinnedWindow(1600, 1100, 0, 0, FrameMemory(144, 3524096, 0x1E3F6000, 220004)))),
      // The stop: standby, 10 ms; the cooling left as it is.
      Lists(kRow, StartedAt(), {{"stop", {Stop()}, {Br(0x0200, 1)}, Match::Whole}})}},
    {kSuite,
     "Exposure",
     {Lists(kRow, StartedAt(),
            {
                // V = max(2256, 742,500,000 / (514 x 640) = 2257); n = 9995 x 74.25 / 640 + 0.5 =
                // 1160, S = 2257 - 1160 = 1097; E = 499,750.
                {"10 ms", {ExpoTime(10000)}, Exposure(1097, 2257, 499750, kReadout, kPeriod)},
                // 3600 s on the line 20,000: n = 3,599,999,995 x 74.25 / 20,000 + 0.5 = 13,365,000,
                // V = 13,365,016 (below 0xFFFFFF), S = 16; E = 179,999,999,750; C = 20,000 x 50 x
                // 2260 / 74.25 = 30,437,710.
                {"3600 s", {ExpoTime(3600000000u)}, Exposure(16, 13365016, 179999999750ull, 30437710, kPeriod)},
            }),
      // Binned: V = max(1156, 742,500,000 / (1338 x 480) = 1156); n = 9995 x 74.25 / 480 + 0.5 =
      // 1546, not below 1140: V = 1562, S = 16.
      Lists(kRow, StartedAt(1),
            {{"10 ms binned", {ExpoTime(10000)}, Exposure(16, 1562, 499750, kBinnedReadout, kBinnedPeriod)}})}},
    {kSuite,
     "Bandwidth",
     {Lists(kRow, StartedAt(),
            {
                {"fastest", {MaxFrameRate(514)}, {}},
                {"slowest", {MinFrameRate(1)}, {}},
                // The frame memory, then 640 x 100 / 30 = 2133, made even.
                {"30 %", {Bandwidth(30, 0)}, Join<Row>({kFullMemory, Line(2134)})},
                // The host's speed 4 of 9: (4 + 1) x 100 / 10 = 50 %, 640 x
                // 100 / 50 = 1280.
                {"speed 4", {Speed(4)}, Join<Row>({kFullMemory, Line(1280)}), Match::Within},
            }),
      Lists(kRow, StartedAt(1),
            {{"binned", {Bandwidth(100, 0)}, Join<Row>({kBinnedMemory, Line(480)})},
             {"fastest binned", {MaxFrameRate(1338)}, {}}}),
      // Past 100 s the line starts from 20,000: x 100 / 50 = 40,000.
      Lists(kRow, Join<Step>({StartedAt(), {ExportExpoTime(150000000)}}),
            {{"long exposure", {Bandwidth(50, 0)}, Join<Row>({kFullMemory, Line(40000)})}}),
      // USB 2.0 at 12 bits: 6580 doubled.
      Lists(kUsb2, {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k12), Start(0)},
            {{"USB 2.0 RAW12", {Bandwidth(100, 0)}, Line(13160), Match::Ending}})}},
    {kSuite,
     "Triggers",
     {Lists(kRow, Join<Step>({StartedAt(), {TriggerModeStored(1)}}),
            {
                // Trigger(0) re-arms: paused, 10 ms, the readout to video, 1 ms, to trigger, 1 ms,
                // the flush, resumed, 10 ms; no count of 0 written.
                {"re-arm",
                 {Trigger(0)},
                 Join<Row>({{kPause, P(10)}, SensorTrigger(0), {P(1)}, SensorTrigger(1), {P(1)}, kFlush, {kResume}})},
                {"three", {Trigger(3)}, Join<Row>({{B(0xEC03, 3)}, kPulse})},
            })}},
    // The still at 1600 x 1100: standby, 10 ms, the binned mode table and its window, the memory
    // and line 480 without the precise rate, exposure and gain again, the mode, out of standby,
    // 10 ms, the flush.
    {kSuite,
     "StillSwitch",
     {Lists(kRow, StartedAt(),
            {{"binned still",
              {StillResolution(1, 1, 0)},
              Join<Row>({{Br(0x0200, 1), P(10)},
                         ModeTable(true),
                         BinnedWindow(1600, 1100, 0, 0, kBinnedMemory),
                         kBinnedMemory,
                         Line(480),
                         // V = max(1156, 742,500,000 / (514 x 480) = 3009); the default 2000 us:
                         // n = 1995 x 74.25 / 480 + 0.5 = 309, S = 2700.
                         Exposure(2700, 3009, 99750, kBinnedReadout, kPeriod),
                         Gain(0),
                         {B(0x0400, 1), Br(0x0200, 0), P(10)},
                         kFlush})}})}},
    {kSuite,
     "Services",
     {Lists(kRow, StartedAt(),
            {
                {"target -10.0", {TecTarget(-100)}, {P(20), P(20), B(0x4300, 0xFF9C)}},
                {"fan off", {Fan(0)}, {B(0x4200, 0), B(0x4A00, 0), B(0x4500, 0)}},
                {"heat 0", {Heat(0)}, {B(0x4D00, 0)}},
                {"heat 4", {Heat(4)}, {B(0x4E00, 0), B(0x4D00, 1)}},
                // 0x20000 from the board's version byte 56, 0x40 from its version word 1040 (above
                // 1034).
                {"capabilities", {Caps(0x20040)}, {}},
            })}},
});

// Columns to 16, rows to 4, at least 256 x 32; all zero is the whole frame
// of the index.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kRow, 0, {0, 0, 0, 0}, {0, 0, 3200, 2200}},
                                    {kRow, 0, {5, 5, 100, 20}, {0, 4, 256, 36}},
                                    {kRow, 1, {0, 0, 0, 0}, {0, 0, 1600, 1100}}}}});

}  // namespace atr3cmos07040kmer4_writes_test
}  // namespace vantrel::test::cases
