// MTR3CMOS03150KMB's writes against its documentation's, as tables on the
// case runner: the bring-up at both resolutions, the exposure with the
// board's trigger-frame timing and the strobe delays it derives, gain codes,
// line lengths from the bandwidth, windows cropped by the sensor or by the
// board, trigger counts and trigger-mode changes, the sequencer and the stop.
#include "base/hresult.h"
#include "models_group3/bridge_row_kinds.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace mtr3cmos03150kmb_writes_test {

using namespace bridge3;

constexpr uint16_t kUsb3Row = 0x15E1, kUsb2Row = 0x15E2;
const char kSuite[] = "Mtr3cmos03150kmbWrites";

const Row kHold = Sen(0x0208, 1), kRelease = Sen(0x0208, 0);

// The sensor's trigger mode switched to `m`, then the board's.
Rows SensorTrigger(uint8_t m) {
  // clang-format off
  return {Sen(0x020A, 1), Sen(0x0200, 1), Sen(0x020B, m), Sen(0x02AE, m), Sen(0x0200, 0), kBulk,
          {'P', 0, 5},    Sen(0x020A, 0), Brd(0xEC00, m)};
  // clang-format on
}

const Rows kPulse = {Brd(0xEC0A, 0), Brd(0xEC0A, 1), Brd(0xEC0A, 0), kBulk};

// An exposure's writes: sensor shutter and frame length, the board's
// exposure ticks, fixed part, trigger-frame period, loop period and
// shutter, then the two strobe delays (ticks).
Rows ExposureRows(uint32_t shs, uint32_t vmax, uint32_t e, uint32_t d, uint32_t q, uint32_t a, uint32_t b) {
  const auto lo = [](uint32_t v) { return static_cast<uint16_t>(v & 0xFFFF); };
  const auto hi = [](uint32_t v) { return static_cast<uint16_t>(v >> 16); };
  return {kHold,
          Sen(0x028D, shs & 0xFF),
          Sen(0x028E, (shs >> 8) & 0xFF),
          Sen(0x028F, (shs >> 16) & 0x0F),
          Sen(0x0210, vmax & 0xFF),
          Sen(0x0211, (vmax >> 8) & 0xFF),
          Sen(0x0212, (vmax >> 16) & 0x0F),
          kRelease,
          Brd(0xEC06, hi(e)),
          Brd(0xEC10, lo(e)),
          Brd(0xEC26, 700),
          Brd(0xEC0C, hi(d)),
          Brd(0xEC25, lo(d)),
          Brd(0xEC35, hi(q)),
          Brd(0xEC36, lo(q)),
          Brd(0xEC30, hi(shs)),
          Brd(0xEC31, lo(shs)),
          kBulk,
          Brd(0xEC1C, hi(a)),
          Brd(0xEC1D, lo(a)),
          Brd(0xEC20, hi(b)),
          Brd(0xEC21, lo(b))};
}

// The bring-up up to the window, by resolution (after a pause of 50 ms).
Rows BringUpHead(uint32_t res) {
  // clang-format off
  return Join<Row>({{Sen(0x0200, 0x01), Brd(0x0200, 0),
                Sen(0x0289, 0x16), Sen(0x028A, 0x00), Sen(0x028B, 0x16), Sen(0x028C, 0x00), kBulk, {'P', 0, 10},
                // The start program: its first rows (frame length 1576, line length 846), the rest
                // unknown here, its last row.
                Sen(0x0201, 0xD0), Sen(0x0202, 0xAA), Sen(0x0210, 0x28), Sen(0x0211, 0x06), Sen(0x0214, 0x4E),
                Sen(0x0215, 0x03), {'U', 0, 0}, Sen(0x129E, 0x64), kBulk,
                Sen(0x020B, 0x00), Sen(0x020D, 0x00), Sen(0x020E, 0x01), Sen(0x0219, 0x00), Sen(0x029E, 0x08),
                Sen(0x02A0, 0x04), Sen(0x0454, 0x00), Sen(0x0455, 0x00), Sen(0x0412, 0x09), Sen(0x0236, 0xC0),
                Sen(0x02AF, 0x0E), kBulk},
               res == 1 ? Rows{Brd(0x0400, 1), Sen(0x0500, 0x00), Sen(0x020D, 0x11), kBulk}
                        : Rows{Brd(0x0400, 0), Sen(0x0500, 0x03), Sen(0x020D, 0x00), kBulk}});
  // clang-format on
}

// The bring-up from out of standby on.
Rows BringUpTail() {
  // clang-format off
  return Join<Row>({{Sen(0x0200, 0x00), {'P', 0, 25}, Sen(0x020A, 0x00), Brd(0x8000, 0x0008),
                // The board's processor: Bayer code 4, demosaic 2.
                {'U', 0, 0}, Brd(0xF400, 4), Brd(0xF600, 2),
                Brd(0xEE00, 1), Brd(0x1F01, 1), Brd(0x1F02, 0)},
               kFlush});
  // clang-format on
}

// The board's trigger-frame timing and the strobe delays an exposure derives
// at speed 9 (line 846) and 30.0 frames a second.
std::vector<Step> AtSpeed9And30Fps() {
  return Join<Step>({Started(), {Speed(9), Option(NX_OPTION_PRECISE_FRAMERATE, 300)}});
}

constexpr int64_t kDelayMode = 34, kDelay = 36, kTriggerSource = 14;  // I/O-control codes

// A trigger count after the trigger option (1 software, 2 external, 3
// external with software) and, when `source` is not negative, the trigger
// source.
Camera TriggerCount(const char* name, int64_t mode, int64_t source, int64_t count, Rows rows) {
  std::vector<Step> setup = Join<Step>({Started(), {Option(NX_OPTION_TRIGGER, mode)}});
  if (source >= 0) setup.push_back(IoSet(0, kTriggerSource, source));
  return {kUsb3Row, setup, {{name, {Trigger(count)}, std::move(rows)}}};
}

// The line length the bandwidth `percent` sets on a camera of `product`
// started at `res` with pixel format `format`.
Camera LineLength(uint16_t product, int64_t res, int64_t format, int64_t percent, uint16_t line) {
  return {product,
          Join<Step>({Started(res), {Option(NX_OPTION_PIXEL_FORMAT, format)}}),
          {{"bandwidth",
            {Bandwidth(percent, 0)},
            {kHold, Sen(0x0214, line & 0xFF), Sen(0x0215, line >> 8), kRelease, kBulk},
            Match::FromFirst}}};
}

// Delay mode 0 sets the first delay (and clears the second), mode 1 the
// second (and clears the first); each exposure derives them again.
Camera StrobeDelays(int64_t mode, int64_t us, uint32_t firstTicks, uint32_t secondTicks) {
  return {kUsb3Row,
          Join<Step>({AtSpeed9And30Fps(), {IoSet(0, kDelayMode, mode), IoSet(0, kDelay, us)}}),
          {{"2 ms", {ExpoTime(2000)}, ExposureRows(2751, 2925, 99300, 909236, 1666650, firstTicks, secondTicks)}}};
}

Rows GainLive(uint16_t code) {
  return {kHold, Sen(0x0404, code & 0xFF), Sen(0x0405, (code >> 8) & 1), kRelease, kBulk};
}
Rows GainInTheSequencer(uint16_t code) {
  return {Brd(0xEC52, 2), Brd(0xEC42, 0), Brd(0xEC43, static_cast<uint16_t>(code + 1)), kBulk};
}

// clang-format off
const bool kAdded = AddCases({
    // 2048 x 1536 from 0, 0: the sensor's window 2068 x 1546; 3,149,824-byte
    // frames, 161 of them in the frame memory; two whole packets a row.
    {kSuite, "BringUpAtFullResolution",
     {StartUp(kUsb3Row,
              Join<Row>({BringUpHead(0),
                         {Sen(0x0510, 0), Sen(0x0511, 0), Sen(0x0512, 0), Sen(0x0513, 0),
                          Sen(0x0514, 0x14), Sen(0x0515, 0x08), Sen(0x0516, 0x0A), Sen(0x0517, 0x06),
                          Brd(0x0800, 512), Brd(0x0900, 1536), Brd(0x0A00, 2), Brd(0x0B00, 14), kBulk,
                          Brd(0xB600, 161), Brd(0xB800, 0x1000), Brd(0xBA00, 0x30), Brd(0xBC00, 0x1000),
                          Brd(0xBE00, 0x1E3A), kBulk, Brd(0x5A00, 0x0002), Brd(0x5C00, 3072),
                          Brd(0x4000, 0), Brd(0x5000, 1536), Brd(0x8000, 0), kBulk},
                         kFlush, BringUpTail()}))}},
    // 1024 x 768 cropped by the board from (8 / 4, 9); 790,528-byte frames.
    // In trigger mode the sensor and the board are switched before the
    // flush, and the stored source goes to the board.
    {kSuite, "BringUpBinnedAndInTriggerMode",
     {{kUsb3Row, {Open(), Size(1)},
       {{"start-up", {Start(1)},
         Join<Row>({BringUpHead(1),
                    {Brd(0x0800, 256), Brd(0x0900, 768), Brd(0x0A00, 2), Brd(0x0B00, 9), kBulk,
                     Brd(0xB600, 646), Brd(0xB800, 0x1000), Brd(0xBA00, 0x0C), Brd(0xBC00, 0x6000),
                     Brd(0xBE00, 0x1E70), kBulk, Brd(0x5A00, 0x0001), Brd(0x5C00, 768),
                     Brd(0x4000, 0), Brd(0x5000, 768), Brd(0x8000, 0), kBulk},
                    kFlush, BringUpTail()}),
         Match::Within},
        {"start in trigger mode", {Returns(S_OK, Stop()), Option(NX_OPTION_TRIGGER, 1), Clear(), Start(1)},
         Join<Row>({{Brd(0xEE00, 1), Brd(0x1F01, 1), Brd(0x1F02, 0)}, SensorTrigger(1), {Brd(0xEC01, 5)}, kFlush}),
         Match::FromFirst}}}}},
    {kSuite, "Stop", {StopWrites(kUsb3Row, {Sen(0x0200, 1), {'P', 0, 10}})}},
    // At speed 9 (line 846) and 30.0 frames a second: the frame holds
    // 742,500,000 / (846 x 300) = 2925 lines; the trigger frame 1596 lines is
    // 909,236 ticks; the loop period 33,333 x 50.
    {kSuite, "ExposureTimingAndStrobes",
     {// 1986 us: 174 lines, shutter 2751; the strobe counts back from (2751 + 4) x 846 / 74.25 us.
      {kUsb3Row, AtSpeed9And30Fps(), {{"2 ms", {ExpoTime(2000)}, ExposureRows(2751, 2925, 99300, 909236, 1666650, 1569500, 0)}}},
      // The shortest: one line.
      {kUsb3Row, AtSpeed9And30Fps(), {{"15 us", {ExpoTime(15)}, ExposureRows(2924, 2925, 50, 909236, 1666650, 1668050, 0)}}},
      // Longer than the frame: 438,829 lines, the frame follows with 10 more.
      {kUsb3Row, AtSpeed9And30Fps(), {{"5 s", {ExpoTime(5000000)}, ExposureRows(10, 438839, 249999300, 909236, 1666650, 7950, 0)}}},
      // 1,316,488 lines: the frame stops at 20 bits.
      {kUsb3Row, AtSpeed9And30Fps(), {{"15 s", {ExpoTime(15000000)}, ExposureRows(10, 0xFFFFF, 749999300, 909236, 1666650, 7950, 0)}}}}},
    // The first delay counted back from the exposure start, (2751 + 4) x 846
    // / 74.25 = 31,390 us (1 once it reaches past it), the second kept a
    // microsecond short of the frame, 33,327 us. In trigger mode the delay
    // goes as set: 500 us.
    {kSuite, "StrobeDelaysFollowTheExposure",
     {StrobeDelays(0, 30000, 69500, 0), StrobeDelays(0, 40000, 1, 0), StrobeDelays(1, 20000, 1569500, 1000000),
      StrobeDelays(1, 40000, 1569500, 1666300),
      {kUsb3Row, Join<Step>({Started(), {Option(NX_OPTION_TRIGGER, 1)}}),
       {{"trigger mode, 500 us", {IoSet(0, kDelay, 500)},
         {Brd(0xEC20, 0), Brd(0xEC21, 0), Brd(0xEC1C, 0), Brd(0xEC1D, 25000)}}}}}},
    // Live and in the sequencer; 2000 us less the fixed 14 us: 99,300 ticks.
    // Sequencer off sends the gain again, live and to the sequencer's first
    // entry.
    {kSuite, "GainCodesLiveAndInTheSequencer",
     {{kUsb3Row, Started(),
       {{"live 100", {ExpoGain(100)}, GainLive(0)}, {"sequencer 100", {SequencerGain(2, 100)}, GainInTheSequencer(0)},
        {"live 1000", {ExpoGain(1000)}, GainLive(200)}, {"sequencer 1000", {SequencerGain(2, 1000)}, GainInTheSequencer(200)},
        {"live 2000", {ExpoGain(2000)}, GainLive(260)}, {"sequencer 2000", {SequencerGain(2, 2000)}, GainInTheSequencer(260)},
        {"live 5000", {ExpoGain(5000)}, GainLive(339)}, {"sequencer 5000", {SequencerGain(2, 5000)}, GainInTheSequencer(339)},
        {"sequencer time", {SequencerExpoTime(3, 2000)}, {Brd(0xEC52, 3), Brd(0xEC44, 1), Brd(0xEC46, 33764), kBulk}},
        {"sequencer on", {SequencerMode(1)}, {Brd(0xEC50, 1)}},
        {"sequencer off", {SequencerMode(0)},
         {Brd(0xEC50, 0), kHold, Sen(0x0404, 0), Sen(0x0405, 0), kRelease, kBulk, Brd(0xEC52, 0),
          Brd(0xEC42, 0), Brd(0xEC43, 1), kBulk}}}}}},
    {kSuite, "LineLengthFromTheBandwidth",
     {LineLength(kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 100, 846),
      LineLength(kUsb3Row, 1, NX_PIXELFORMAT_RAW8, 100, 792),
      LineLength(kUsb3Row, 0, NX_PIXELFORMAT_RAW12, 100, 846),  // the fast link's line is one for both depths
      LineLength(kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 35, 2418),   // 2417 made even
      LineLength(kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 1, 0xFFFE),  // 84,600 kept in 16 bits
      LineLength(kUsb2Row, 0, NX_PIXELFORMAT_RAW8, 100, 8966),
      LineLength(kUsb2Row, 0, NX_PIXELFORMAT_RAW12, 100, 17932),  // doubled at high bit depth
      LineLength(kUsb2Row, 1, NX_PIXELFORMAT_RAW8, 100, 2242),
      LineLength(kUsb2Row, 1, NX_PIXELFORMAT_RAW12, 20, 22420)}},
    // 12-bit samples: the board switches its width with the frame memory
    // held, then lays out 6,295,552-byte frames (80 slots, four whole packets
    // a row) and writes the line length again.
    {kSuite, "HighBitDepthSwitch",
     {{kUsb3Row, Join<Step>({Started(), {Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12)}}),
       {{"12 bits", {HighBitDepth(1)},
         {Brd(0xB200, 1), {'P', 0, 1}, {'R', 0, 0}, {'P', 0, 1}, Brd(0x0200, 1), Brd(0xB600, 80),
          Brd(0xB800, 0x1000), Brd(0xBA00, 0x60), Brd(0xBC00, 0), Brd(0xBE00, 0x1E05), kBulk,
          Brd(0x5A00, 0x0004), Brd(0x5C00, 6144), kHold, Sen(0x0214, 0x4E), Sen(0x0215, 0x03), kRelease,
          kBulk, {'U', 0, 0}, Brd(0xB200, 0)},
         Match::Within}}}}},
    {kSuite, "WindowsOnTheSensorAndOnTheBoard",
     {// Full resolution: the sensor crops, its rows counted from the bottom
      // (1536 - 1000 = 536).
      WindowWrites(kUsb3Row, 0, {16, 100, 528, 1000},
                   {Sen(0x0510, 0x10), Sen(0x0511, 0x00), Sen(0x0512, 0x18), Sen(0x0513, 0x02), Sen(0x0514, 0x14),
                    Sen(0x0515, 0x02), Sen(0x0516, 0x8E), Sen(0x0517, 0x03), Brd(0x0800, 128), Brd(0x0900, 900),
                    Brd(0x0A00, 2), Brd(0x0B00, 14), kBulk}),
      WindowWrites(kUsb3Row, 0, {0, 0, 0, 0},
                   {Sen(0x0510, 0), Sen(0x0511, 0), Sen(0x0512, 0), Sen(0x0513, 0), Sen(0x0514, 0x14),
                    Sen(0x0515, 0x08), Sen(0x0516, 0x0A), Sen(0x0517, 0x06)}),
      // Binned: the board crops; 208,896-byte frames, 2449 slots, half a
      // packet a row; then the line length again.
      WindowWrites(kUsb3Row, 1, {96, 40, 608, 440},
                   Join<Row>({{Brd(0x0800, 128), Brd(0x0900, 400), Brd(0x0A00, 26), Brd(0x0B00, 49), kBulk,
                               Brd(0xB600, 2449), Brd(0xB800, 0x3000), Brd(0xBA00, 3), Brd(0xBC00, 0x3000),
                               Brd(0xBE00, 0x1E7E), kBulk, Brd(0x5A00, 0x2000), Brd(0x5C00, 400), Brd(0x4000, 0),
                               Brd(0x5000, 400), Brd(0x8000, 24), kBulk},
                              kFlush, {{'U', 0, 0}, kHold}})),
      // An inverted window is refused.
      {kUsb3Row, Started(), {{"inverted", {Returns(E_INVALIDARG, WriteRoi(200, 0, 100, 100))}, {}, Match::Leading}}}}},
    {kSuite, "TriggerCounts",
     {TriggerCount("software burst", 1, -1, 3, Join<Row>({{Brd(0xEC03, 3)}, kPulse})),
      TriggerCount("software cancel", 1, -1, 0xFFFF, Join<Row>({{Brd(0xEC03, 0xFFFF)}, kPulse})),
      TriggerCount("external burst", 2, 0, 2, {Brd(0xEC03, 2)}),
      TriggerCount("external cancel", 2, 0, 0xFFFF, {Brd(0xEC03, 0xFFFF)}),
      TriggerCount("mixed burst", 3, 0, 2, Join<Row>({{Brd(0xEC03, 2)}, kPulse})),
      TriggerCount("re-arm", 2, 0, 0,
                   Join<Row>({{{'P', 0, 10}}, SensorTrigger(0), {Brd(0xEC03, 1), {'P', 0, 1}}, SensorTrigger(1), kFlush,
                              {{'P', 0, 10}}}))}},
    // Software: the sensor triggered, the software source, exposure and gain
    // again, then the flush; external alike with its source; video: flushed
    // first, the sequencer off, then the sensor free-running.
    {kSuite, "TriggerModeChanges",
     {{kUsb3Row, Started(),
       {{"trigger mode 1", {TriggerMode(1)},
         Join<Row>({{{'P', 0, 10}}, SensorTrigger(1), {Brd(0xEC01, 5), {'U', 0, 0}}, kFlush, {{'P', 0, 10}}})},
        {"trigger mode 2", {TriggerMode(2)},
         Join<Row>({{{'P', 0, 10}}, SensorTrigger(1), {Brd(0xEC29, 0), {'U', 0, 0}}, kFlush, {{'P', 0, 10}}})},
        {"trigger mode 0", {TriggerMode(0)},
         Join<Row>({{{'P', 0, 10}}, kFlush, {Brd(0xEC29, 0), Brd(0xEC50, 0), {'U', 0, 0}}, SensorTrigger(0)})}}}}},
});
// clang-format on

const bool kRegions = AddRegions({
    {kSuite,
     "WindowRules",
     {{kUsb3Row, 0, {0, 0, 0, 0}, {0, 0, 2048, 1536}},
      {kUsb3Row, 1, {0, 0, 0, 0}, {0, 0, 1024, 768}},
      {kUsb3Row, 0, {1948, 0, 2048, 100}, {1792, 0, 2048, 100}},    // grows leftwards at the right edge
      {kUsb3Row, 0, {5, 10, 100, 20}, {0, 10, 256, 42}},            // 16-pixel steps, then the minimum size
      {kUsb3Row, 0, {0, 1520, 256, 1536}, {0, 1504, 256, 1536}}}},  // grows upwards at the bottom edge
});

}  // namespace mtr3cmos03150kmb_writes_test
}  // namespace vantrel::test::cases
