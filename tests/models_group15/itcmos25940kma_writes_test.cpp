// ITCMOS25940KMA's writes read from its documentation, apart from the
// model's code: the monochrome 6224 x 4168 Sony sensor (chip 0x1291 at
// board register 0xFFFF) behind the board's bridge, read in full, binned 2
// or 3, the line length in 0x8000 and the frame in 0x4000/0x5000 of a 72
// MHz line clock, the shutter in pairs of lines (single lines binned 2).
// Board writes and pair lists ('L' ends one), the sensor's registers in
// their bridged form, the legacy steps ('I'). On a started camera of the USB 3 row (6224 x
// 4168, 8-bit samples, 100 % bandwidth: a line of 1200 clocks, the shortest
// frame 4224 lines, 14.0 frames a second: 4286 lines) unless a case says
// otherwise.
#include "support/cooled_board_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace itcmos25940kma_writes_test {
using namespace cooledrows;  // NOLINT: the shared rows

constexpr uint16_t kUsb3 = 0x1316, kUsb2 = 0x1317;
const char kSuite[] = "Itcmos25940kmaWrites";
constexpr HRESULT kInvalidArg = static_cast<HRESULT>(0x80070057u);
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);
constexpr int64_t k16 = NX_PIXELFORMAT_RAW16;
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row I(uint16_t step) { return {'I', 0, step}; }
// Sensor register 0xPPAA = d through the bridge: board register 0x1000 |
// PP, AA << 8 | d.
constexpr Row Sen(uint16_t reg, uint32_t d) {
  return B(static_cast<uint16_t>(0x1000 | reg >> 8), static_cast<uint16_t>((reg & 0xFF) << 8 | (d & 0xFF)));
}

// The exposure list: SHS, VMAX, the exposure clocks E, the shutter clocks
// S and the burst's clocks B = (count x VMAX + the shortest frame) x L.
Rows ExposureOf(uint32_t shs, uint32_t vmax, uint32_t e, uint32_t s, uint64_t b) {
  return {Sen(0x0018, shs & 0xFF),
          Sen(0x0019, (shs >> 8) & 0x7F),
          B(0x4000, Hi(vmax)),
          B(0x5000, Lo(vmax)),
          B(0xEC05, Hi(e)),
          B(0xEC06, Lo(e)),
          B(0xEC42, Hi(s)),
          B(0xEC43, Lo(s)),
          B(0xEC24, b >> 32),
          B(0xEC29, b >> 16),
          B(0xEC25, b),
          kList};
}

// One gain: code = 4095 - 409500 / g twice, 0x002F the high range (0x10
// from code 3580) and the conversion gain (1, the row's default), 0x004F
// the range's setting (4 from 3580, 2 from 2043).
Rows GainOf(uint16_t code, uint8_t range, uint8_t setting) {
  return {Sen(0x0030, code & 0xFF),
          Sen(0x0031, (code >> 8) & 0x0F),
          Sen(0x0032, code & 0xFF),
          Sen(0x0033, (code >> 8) & 0x0F),
          Sen(0x002F, range),
          Sen(0x004F, setting),
          kList};
}

// The window: the sensor's first row r0 and rows h + 40, then the board's
// width / 4, height, offset o from the right edge and its row value.
Rows WindowOf(uint32_t r0, uint32_t w, uint32_t h, uint32_t o, uint16_t a8) {
  return {Sen(0x0008, r0 & 0xFF),
          Sen(0x0009, (r0 >> 8) & 0x3F),
          Sen(0x000A, (h + 40) & 0xFF),
          Sen(0x000B, ((h + 40) >> 8) & 0x3F),
          B(0xA200, w / 4),
          B(0xA400, h),
          B(0xA600, o),
          B(0xA800, a8),
          kList};
}

// The stream gate and the trigger unit: closed with the frame memory's
// flush and the unit in trigger mode; open again.
Rows Armed() { return Join<Row>({{B(0x0A00, 0)}, kFlush, {B(0xEC00, 1)}}); }
Rows Free() { return Join<Row>({kFlush, {B(0x0A00, 0xFFFF), B(0xEC00, 0)}}); }

std::vector<Step> Started(int64_t res = 0, int64_t format = NX_PIXELFORMAT_RAW8) {
  return {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res)};
}
Camera Lists(uint16_t product, std::vector<Step> setup, std::vector<Check> checks) {
  return {product, std::move(setup), std::move(checks), Reader::Lists};
}

const bool kAdded = AddCases({
    // 0x0300 = 2, 100 ms, the sensor woken; the sample width; the full
    // readout: 0x0001 = 0, program A after its board code (1 at 8 bits),
    // program C; the window; 10 ms.
    {kSuite,
     "StartUp",
     {Lists(kUsb3, {Open(), Size(0)},
            {{"full, 8 bits",
              {Start(0)},
              Join<Row>({{B(0x0300, 2),
                          P(100),
                          Sen(0x0042, 0),
                          Sen(0x0043, 0),
                          Sen(0x0044, 0),
                          Sen(0x0045, 0),
                          Sen(0x01EE, 0x01),
                          Sen(0x0000, 0x04),
                          Sen(0x0003, 0x10),
                          Sen(0x0051, 0x08),
                          Sen(0x0113, 0x00),
                          Sen(0x0007, 0x01),
                          B(0x0200, 0),
                          Sen(0x0001, 0x00),
                          B(0x2000, 1),
                          Sen(0x0002, 0x54),
                          kList,
                          Sen(0x000E, 0x18),
                          kAny,
                          kList,
                          B(0x5A00, 0x0506),
                          B(0x5C00, 29176),
                          B(0x5E00, 0)},
                         WindowOf(25, 6224, 4168, 5, 0x2B)}),
              Match::FromFirst}}),
      Lists(kUsb3, {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k16)},
            {{"full, 16 bits",
              {Start(0)},
              {B(0x0200, 1), Sen(0x0001, 0x00), B(0x2000, 0), Sen(0x0002, 0x80), kList},
              Match::Within}}),
      // The binned programs in one list: their board code, the sensor's
      // readout, the rest not known.
      Lists(kUsb3, {Open(), Size(1)},
            {{"binned 2", {Start(1)}, {B(0x0200, 0), B(0x2000, 2), Sen(0x0001, 0x05), kList}, Match::Within}}),
      Lists(kUsb2, {Open(), Size(2)},
            {{"binned 3", {Start(2)}, {B(0x0200, 0), B(0x2000, 3), Sen(0x0001, 0x07), kList}, Match::Within}})}},
    // Windows by readout: r0 = y + 25, 2 y + 25, 3 (y + 9); o = (xr + 20) /
    // 4, (xr + 8) / 4, (xr + 4) / 4 with xr the columns right of it.
    {kSuite,
     "Window",
     {Lists(kUsb3, Started(),
            {{"full, 32 x 32", {WriteRoi(0, 0, 32, 32)}, WindowOf(25, 32, 32, (6192 + 20) / 4, 0x2B), Match::Within}}),
      Lists(kUsb3, Started(1),
            {{"binned 2", {WriteRoi(32, 8, 96, 40)}, WindowOf(41, 64, 32, (3008 + 8) / 4, 0x17), Match::Within}}),
      Lists(kUsb3, Started(2),
            {{"binned 3", {WriteRoi(16, 10, 80, 42)}, WindowOf(57, 64, 32, (1984 + 4) / 4, 0x17), Match::Within}})}},
    {kSuite,
     "Exposure",
     {Lists(kUsb3, Started(),
            {
                // 150 x 72 / 1200 + 0.5: 9 lines; at 14.2 frames a second
                // 720,000,000 / 170,400 = 4225, made even; SHS = (4226 - 9) / 2
                // = 2108 pairs, E = (4226 - 4216) 1200 = 12,000.
                {"150 us at 14.2",
                 {Option(NX_OPTION_PRECISE_FRAMERATE, 142), ExpoTime(150)},
                 ExposureOf(2108, 4226, 12000, 4216 * 1200, uint64_t{4224} * 1200),
                 Match::Ending},
                // 60,000 lines stretch the frame to 60,002 with SHS 1.
                {"1 s", {ExpoTime(1000000)}, ExposureOf(1, 60002, 72000000, 2400, uint64_t{4224} * 1200)},
                // A burst of 2 frames enters the burst's clocks.
                {"burst 2",
                 {BurstCounter(2), ExpoTime(1000000)},
                 ExposureOf(1, 60002, 72000000, 2400, uint64_t{2 * 60002 + 4224} * 1200),
                 Match::Ending},
            }),
      // Binned 2 at 12 bits (a line of 1200 too) counts single lines: SHS =
      // 4226 - 9, E = 9 x 1200.
      Lists(kUsb3, Join<Step>({Started(1, k16), {Bandwidth(100, 0)}}),
            {{"binned 2, 150 us",
              {Option(NX_OPTION_PRECISE_FRAMERATE, 142), ExpoTime(150)},
              ExposureOf(4217, 4226, 10800, 4217 * 1200, uint64_t{2140} * 1200),
              Match::Ending}})}},
    {kSuite,
     "Gain",
     {Lists(kUsb3, Started(),
            {
                {"100", {ExpoGain(100)}, GainOf(0, 0x01, 0), Match::Whole},
                {"199", {ExpoGain(199)}, GainOf(2038, 0x01, 0), Match::Whole},
                {"200", {ExpoGain(200)}, GainOf(2048, 0x01, 0x02), Match::Whole},
                {"795", {ExpoGain(795)}, GainOf(3580, 0x11, 0x04), Match::Whole},
                {"10000", {ExpoGain(10000)}, GainOf(4055, 0x11, 0x04), Match::Whole},
                // The switch alone: the range of the gain in force (the
                // pipeline's, unity here) with the mode's bit.
                {"low conversion gain", {ConversionGain(0)}, {Sen(0x002F, 0x00)}, Match::Whole},
            })}},
    // L = line base x 100 / percent, even, at most 0xFFFE; 0xEC28 the
    // trigger unit's frame unit.
    {kSuite,
     "Bandwidth",
     {Lists(kUsb3, Started(),
            {{"1 %", {Bandwidth(1, 0)}, {B(0x8000, 0xFFFE), B(0xEC28, 500)}, Match::Ending},
             {"50 %", {Bandwidth(50, 0)}, {B(0x8000, 2400), B(0xEC28, 500)}, Match::Ending},
             {"rates", {Bandwidth(100, 0), MaxFrameRate(142), MinFrameRate(19)}, {}, Match::Ending}}),
      Lists(kUsb2, Started(0, k16),
            {{"USB 2, 16 bits", {Bandwidth(100, 0)}, {B(0x8000, 28800), B(0xEC28, 24000)}, Match::Ending}}),
      Lists(kUsb3, Started(2, k16),
            {{"binned 3, 16 bits, 33 %", {Bandwidth(33, 0)}, {B(0x8000, 2364), B(0xEC28, 2000)}, Match::Ending}})}},
    {kSuite,
     "Trigger",
     {Lists(
          kUsb3, Started(),
          {
              // Stream held, the gate closed and the unit on, the software
              // source, the flush, the stream again.
              {"software",
               {TriggerMode(1)},
               Join<Row>({{I(0), P(10)}, Armed(), {B(0xEC01, 5)}, kFlush, {I(3), P(10)}}),
               Match::Whole},
              // A burst: counted, the exposure again, one pulse.
              {"burst 3", {Trigger(3)}, {B(0xEC03, 3), kAny, B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0)}, Match::Whole},
              {"re-arm",
               {Trigger(0)},
               Join<Row>({{I(0), P(10)}, Free(), {P(1)}, Armed(), {P(1)}, kFlush, {I(3), P(10)}}),
               Match::Whole},
              // A refused gate write still lets the stream go again; its
              // failure is returned.
              {"re-arm refused",
               {FailWrites(0x0A00, 1), Returns(kFailed, Trigger(0))},
               {I(0), P(10), kAny, I(3), P(10)},
               Match::Whole},
              {"count 0 refused", {Returns(kInvalidArg, BurstCounter(0))}, {}, Match::Whole},
              {"video", {TriggerMode(0)}, Join<Row>({{I(0), P(10)}, Free(), kFlush, {I(3), P(10)}}), Match::Whole},
              // External: armed alone, the stored source left as it is.
              {"external", {TriggerMode(2)}, Join<Row>({{I(0), P(10)}, Armed(), kFlush, {I(3), P(10)}}), Match::Whole},
          }),
      // The start step: in video mode the gate opened, in a trigger mode the
      // unit armed with the stored source; the board started last.
      Lists(kUsb3, Started(),
            {{"video", {StartStep()}, Join<Row>({Free(), {B(0xEE00, 1)}}), Match::Whole},
             {"software",
              {TriggerModeStored(1), StartStep()},
              Join<Row>({Armed(), {B(0xEC01, 5), B(0xEE00, 1)}}),
              Match::Whole},
             {"reset", {ResetTrigger()}, {B(0xB400, 0), B(0xB400, 1)}, Match::Whole}})}},
    {kSuite, "Stop", {Lists(kUsb3, Started(), {{"stop", {Stop()}, {B(0x0A00, 0), Sen(0x0000, 0x01)}, Match::Within}})}},
    {kSuite, "Caps", {Lists(kUsb3, Started(), {{"caps", {Caps(0x20001)}, {}, Match::Whole}})}},
});

// Columns to 16, rows to 4 (to 2 binned 3), at least 32 x 32.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kUsb3, 0, {0, 0, 0, 0}, {0, 0, 6224, 4168}},
                                    {kUsb3, 0, {10, 10, 20, 20}, {0, 8, 32, 40}},
                                    {kUsb3, 2, {10, 9, 20, 21}, {0, 8, 32, 40}},
                                    {kUsb3, 2, {16, 2, 64, 38}, {16, 2, 64, 38}}}}});

}  // namespace itcmos25940kma_writes_test
}  // namespace vantrel::test::cases
