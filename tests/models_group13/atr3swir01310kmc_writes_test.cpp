// ATR3SWIR01310KMC's writes read from its documentation, apart from the
// model's code: the cooled 1280 x 1024 short-wave-infrared camera whose
// board drives the sensor (the host writes board registers only), singly
// ('B') or as bulk records ('K' ends a request); 'Q' is a transfer of a
// register read, 'R' the FIFO reset, 'Z' the stream pause. Cameras of the
// USB 3 row, the whole window, no bandwidth asked for, unless a case says
// otherwise.
#include "support/cooled_board_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3swir01310kmc_writes_test {
using namespace cooledrows;  // NOLINT: the shared rows

constexpr uint16_t kPid = 0x1592;
const char kSuite[] = "Atr3swir01310kmcWrites";

constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row Z(uint16_t on) { return {'Z', 0, on}; }

// The window w x h from (x, y) in one request.
Rows Window(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  return {B(0x0800, w), B(0x0900, h), B(0x0A00, x), B(0x0B00, y), kBulk};
}

// The frame memory: slots (0 in real time), the frame's bytes e (e &
// 0xFFF8, e >> 16), the slots' total (low, high); then the packet layout
// (rest, blocks low, blocks high), each list a request.
Rows Memory(uint16_t slots, uint32_t e, uint64_t total, uint16_t rest, uint32_t blocks) {
  return {B(0xB600, slots),
          B(0xB800, e & 0xFFF8),
          B(0xBA00, e >> 16),
          B(0xBC00, total & 0xFFFF),
          B(0xBE00, (total >> 16) & 0xFFFF),
          kBulk,
          B(0x5A00, rest),
          B(0x5C00, blocks & 0xFFFF),
          B(0x5E00, blocks >> 16),
          kBulk};
}

// The whole window's memory by format, P = 1,310,720:
// RAW8: e = P + 4096 = 1,314,816, slots 256,000,000 / e - 1 = 193, total
// 253,759,488; blocks (P + 64) / 1024 = 1280, rest (64 mod 1024) / 32 = 2.
const Rows kMemory8 = Memory(193, 1314816, 193ull * 1314816, 2, 1280);
// RAW14: e = 2P + 4096 = 2,625,536, slots 96; blocks (P + 32) / 512 = 2560,
// rest (32 mod 512) / 16 = 2.
const Rows kMemory14 = Memory(96, 2625536, 96ull * 2625536, 2, 2560);
// RAW12PACK: e = 3P / 2 + 4096 = 1,970,176, slots 128; blocks (12P + 512) /
// 8192 = 1920, rest (12P / 256 + 2) mod 32 = 2 (P a multiple of 64).
const Rows kMemoryPack = Memory(128, 1970176, 128ull * 1970176, 2, 1920);

// The start-up: sample width, sample depth, the whole window, its memory,
// the flush, the stream.
Rows StartUp(uint16_t width, uint16_t depth, const Rows& memory) {
  return Join({{B(0x0200, width), B(0x1F02, depth)}, Window(1280, 1024, 0, 0), memory, kFlush, kFlush, {B(0xEE00, 1)}});
}

// A format switch from a started RAW8 camera: paused, width and depth, the
// memory for the window, the flush, the precise rate again, going on.
Rows Switch(uint16_t width, uint16_t depth, const Rows& memory) {
  return Join({{Z(1), B(0x0200, width), B(0x1F02, depth)}, memory, kFlush, {kAny, Z(0)}});
}

std::vector<Step> StartedIn(int64_t format) {
  return {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, format), Start(0)};
}

const Rows kPulse = {B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kBulk};

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {{kPid,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW8)},
       {{"RAW8", {Start(0)}, StartUp(0, 1, kMemory8), Match::FromFirst}},
       Reader::Lists},
      {kPid,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW14)},
       {{"RAW14", {Start(0)}, StartUp(1, 2, kMemory14), Match::FromFirst}},
       Reader::Lists},
      {kPid,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12PACK)},
       {{"RAW12PACK", {Start(0)}, StartUp(1, 1, kMemoryPack), Match::FromFirst}},
       Reader::Lists}}},
    {kSuite,
     "Formats",
     {{kPid,
       StartedIn(NX_PIXELFORMAT_RAW8),
       {{"RAW14", {PixelFormat(NX_PIXELFORMAT_RAW14)}, Switch(1, 2, kMemory14)},
        {"RAW12PACK", {PixelFormat(NX_PIXELFORMAT_RAW12PACK)}, Switch(1, 1, kMemoryPack)},
        {"RAW8", {PixelFormat(NX_PIXELFORMAT_RAW8)}, Switch(0, 1, kMemory8)}},
       Reader::Lists}}},
    {kSuite,
     "Settings",
     {{kPid,
       StartedIn(NX_PIXELFORMAT_RAW8),
       {
           {"caps", {FpgaVersion(55), Caps(0x3211A163)}, {}},
           {"caps from 56", {FpgaVersion(56), Caps(0x3213A163)}, {}},
           // 100,000 us: 0x5300 = 100,000 & 0xFFFF, 0x5200 = 100,000 >> 16,
           // after the precise rate in 0x5100.
           {"exposure", {ExpoTime(100000)}, {B(0x5300, 0x86A0), B(0x5200, 0x0001)}, Match::Ending},
           {"conversion gain", {ConversionGain(1)}, {B(0x5000, 1)}},
           {"anti-shutter", {AntiShutter(1)}, {B(0x5400, 1)}},
           {"defect correction", {HwDefect(1)}, {B(0x5800, 1)}},
           {"mechanical shutter", {Option(NX_OPTION_MECHANICAL_SHUTTER, 1)}, {B(0x3900, 1)}},
           // 100 x 0.15 = 15.
           {"CDS on", {Cds(100)}, {B(0x2F04, 1), B(0x2F02, 15)}},
           {"CDS off", {Cds(0)}, {B(0x2F04, 0)}},
           {"fixed pattern -4", {FpncHw(-4)}, {B(0x5700, 4096), B(0x5600, 0), B(0x3B00, 1)}},
           {"fixed pattern -3", {FpncHw(-3)}, {B(0x5600, 1), B(0x5500, 1)}},
           {"fixed pattern -2", {FpncHw(-2)}, {B(0x5400, 0)}},
           {"fixed pattern -1", {FpncHw(-1)}, {B(0x5700, 0), B(0x5600, 1), B(0x5400, 1)}},
           {"fixed pattern 7", {FpncHw(7)}, {B(0x5700, 7), B(0x5600, 0), B(0x5400, 1)}},
           {"real time", {Realtime(1)}, {B(0xB600, 0)}},
           {"not real time", {Realtime(0)}, {B(0xB600, 193)}},
           {"flush", {DdrFlush()}, kFlush},
           {"reset in video mode", {ResetTrigger()}, {B(0xB400, 0)}},
           {"sequencer entry", {SequencerExpoTime(1, 100000)}, {B(0xEC52, 1), B(0xEC45, 1), B(0xEC46, 0x86A0), kBulk}},
           {"sequencer off", {SequencerMode(0)}, {B(0xEC50, 0)}, Match::Leading},
           // 1280 x 1024 at 100 %: a = 3,800,000,000 / 1,310,720 = 2899,
           // b = 420,000,000 / (1024 x 197 + 699) = 2074.
           {"fastest rate", {MaxFrameRate(2074)}, {}},
           {"slowest rate", {MinFrameRate(10)}, {}},
           // (on: 0x4200 = 0, 0x4900 = 0, 5 ms, 0x4400 = 0, 0x4800 = 48, 0x4200 = 1).
           {"TEC on", {Tec(1)}, {B(0x4200, 0), B(0x4900, 0), P(5), B(0x4400, 0), B(0x4800, 48), B(0x4200, 1)}},
           {"TEC off", {Tec(0)}, {B(0x4200, 0), B(0x4500, 0)}},
           // -10.0 degC as 16-bit two's complement.
           {"TEC target", {TecTarget(-100)}, {P(20), B(0x4300, 0xFF9C)}},
           {"fan on", {Fan(1)}, {P(20), B(0x4900, 0)}},
           {"fan off", {Fan(0)}, {P(20), B(0x4200, 0), P(20), B(0x4A00, 0), P(20), B(0x4500, 0)}},
           // The TEC off: two writes of 0 to wake the reading, 1 ms after
           // each; the board reads its surroundings' 25.0 degC.
           {"temperature, TEC off",
            {Tec(0), Temperature(250)},
            {B(0x4000, 0), P(1), B(0x4000, 0), P(1)},
            Match::Within},
           // The TEC on: read as it is, 25.0 degC.
           {"temperature, TEC on", {Tec(1), SetRegister(0x4000, 250), Temperature(250)}, {B(0x4200, 1)}, Match::Within},
       },
       Reader::Lists},
      {kPid,
       StartedIn(NX_PIXELFORMAT_RAW8),
       {
           // Half the bandwidth halves the fastest rate: 2074 x 50 / 100.
           {"bandwidth 50", {Bandwidth(50, 1), MaxFrameRate(1037)}, {}, Match::Leading},
       },
       Reader::Lists},
      {kPid,
       StartedIn(NX_PIXELFORMAT_RAW14),
       // RAW14 halves a: 1449, below b.
       {{"fastest rate in RAW14", {MaxFrameRate(1449)}, {}, Match::Leading}},
       Reader::Lists}}},
    {kSuite,
     "Window",
     {{kPid,
       StartedIn(NX_PIXELFORMAT_RAW8),
       {
           // P = 327,680: e = 331,776, slots 770, total 255,467,520;
           // blocks 320, rest 2; then the precise rate again.
           {"640 x 512",
            {WriteRoi(0, 0, 640, 512)},
            Join({Window(640, 512, 0, 0), Memory(770, 331776, 770ull * 331776, 2, 320), kFlush}),
            Match::Leading},
           // a = 11,596, b = 420,000,000 / (512 x 117 + 699) = 6930.
           {"640 x 512 fastest rate", {MaxFrameRate(6930)}, {}},
           {"whole again", {WriteRoi(0, 0, 0, 0)}, Join({Window(1280, 1024, 0, 0), kMemory8, kFlush}), Match::Leading},
       },
       Reader::Lists},
      {kPid,
       StartedIn(NX_PIXELFORMAT_RAW12PACK),
       // P = 327,680: e = 495,616, slots 515; blocks (12P + 512) / 8192 =
       // 480, rest (15360 + 2) mod 32 = 2.
       {{"640 x 512 packed",
         {WriteRoi(320, 256, 960, 768)},
         Join({Window(640, 512, 320, 256), Memory(515, 495616, 515ull * 495616, 2, 480), kFlush}),
         Match::Leading}},
       Reader::Lists}}},
    {kSuite,
     "Trigger",
     {{kPid,
       StartedIn(NX_PIXELFORMAT_RAW8),
       {
           // Software: paused, flushed, armed, source 5, flushed, 50 ms.
           {"software", {TriggerMode(1)}, Join({{Z(1)}, kFlush, {B(0xEC00, 1), B(0xEC01, 5)}, kFlush, {P(50), Z(0)}})},
           {"reset in trigger mode", {ResetTrigger()}, {B(0xB400, 0), B(0xB400, 1)}},
           // A count with software triggers: the count, one pulse.
           {"three frames", {Trigger(3)}, Join({{B(0xEC03, 3)}, kPulse})},
           {"free running", {Trigger(0xFFFF)}, Join({{B(0xEC03, 0xFFFF)}, kPulse})},
           // The re-arm: paused, released, flushed, the exposure, (10 ms,)
           // flushed, armed, flushed, going on, 10 ms.
           {"re-arm",
            {Trigger(0)},
            Join({{Z(1), B(0xEC00, 0)}, kFlush, {kAny}, kFlush, {B(0xEC00, 1)}, kFlush, {Z(0), P(10)}})},
           // Video: released, flushed, the exposure, mixed and sequencer
           // off, the exposure again, flushed, 50 ms.
           {"video",
            {TriggerMode(0)},
            Join({{Z(1), B(0xEC00, 0)}, kFlush, {kAny, B(0xEC29, 0), B(0xEC50, 0), kAny}, kFlush, {P(50), Z(0)}})},
       },
       Reader::Lists},
      {kPid,
       StartedIn(NX_PIXELFORMAT_RAW8),
       {
           // External with the mixed flag: flushed, armed, 0xEC29 = 1, the
           // stored source (5), flushed.
           {"external mixed",
            {TriggerParam(1), TriggerMode(2)},
            Join({{Z(1)}, kFlush, {B(0xEC00, 1), B(0xEC29, 1), B(0xEC01, 5)}, kFlush, {P(50), Z(0)}})},
       },
       Reader::Lists},
      {kPid,
       StartedIn(NX_PIXELFORMAT_RAW8),
       {
           // A failing flush ends the software branch before it arms.
           {"software, flush failing", {FailWrites(0xB200, 1), TriggerMode(1)}, {B(0xEC00, 0)}, Match::Last},

       },
       Reader::Lists}}},
});

// Top and bottom even, the left a multiple of 16 at most W - 32, the width
// a multiple of 32 that keeps inside the frame, a small area grown to a
// height of 32, 16 or 8 rows by its width.
const bool kRegions = AddRegions({{kSuite,
                                   "Normalise",
                                   {{kPid, 0, {0, 0, 0, 0}, {0, 0, 1280, 1024}},
                                    {kPid, 0, {5, 5, 20, 9}, {0, 4, 32, 36}},
                                    {kPid, 0, {100, 100, 200, 300}, {96, 100, 224, 300}},
                                    {kPid, 0, {1270, 0, 1280, 100}, {1248, 0, 1280, 100}},
                                    {kPid, 0, {1200, 0, 1270, 64}, {1184, 0, 1280, 64}},
                                    {kPid, 0, {0, 1020, 32, 1024}, {0, 992, 32, 1024}},
                                    {kPid, 0, {0, 0, 64, 10}, {0, 0, 64, 16}},
                                    {kPid, 0, {0, 0, 128, 6}, {0, 0, 128, 8}}}}});

}  // namespace atr3swir01310kmc_writes_test
}  // namespace vantrel::test::cases
