// The writes of ATR3CCD05910KMA, the cooled monochrome 2688 x 2200 CCD
// whose board times the sensor itself, read from its documentation apart
// from the model's code. Every setting is a plain board register: single
// writes ('B'), pair lists ('B' rows, then 'L'), register reads ('Q', each
// read two transfers 1 ms apart), FIFO resets ('R') and the legacy stream
// steps ('I', 0 halts and 3 resumes). On a camera of the USB 3 row with
// 8-bit samples, the board's version word 0x0200, the AD offset -16 in its
// EEPROM (the USB 2.0 row's camera has none), speed 1 and 2000 us, video
// mode, unless a case says otherwise.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3ccd05910kma_writes_test {

constexpr uint16_t kMain = 0x13B7, kUsb2 = 0x13B8;
constexpr HRESULT kWriteFailed = static_cast<HRESULT>(0x8007001Fu);
constexpr int64_t kNoTemperature = int64_t{1} << 32 | 0x80004005u;  // E_FAIL
const char kSuite[] = "Atr3ccd05910kmaWrites";

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row Q(uint16_t reg) { return {'Q', reg, 0}; }
constexpr Row kList = {'L', 0, 0}, kFifo = {'R', 0, 0};
constexpr Row kHalt = {'I', 0, 0}, kResume = {'I', 0, 3};

Camera On(uint16_t product, std::vector<Step> setup, std::vector<Check> checks, uint16_t versionWord = 0) {
  return {product, std::move(setup), std::move(checks), Reader::Lists, versionWord};
}
std::vector<Step> StartedAt(std::initializer_list<Step> more, int64_t res = 0) {
  return Join<Step>({{Open(), Size(res)}, more, {Start(res)}});
}

// The frame memory's flush: 0xB200 up, 1 ms, FIFO reset, 30 ms, down, 1 ms.
const Rows kFlush = {B(0xB200, 1), P(1), kFifo, P(30), B(0xB200, 0), P(1)};

// The exposure count t / 4, at least 5, high and low word, then 0x1000.
Rows Exposure(uint32_t count) { return {B(0xEC05, count >> 16), B(0xEC06, count & 0xFFFF), B(0xEC25, 0x1000), kList}; }
const Rows kExposure2ms = Exposure(500);

// The frame memory of frames of D = pixels (twice at 16 bits) + 4104
// bytes: N = 512,000,000 / D - 1 slots, D & 0xFFF8 and D >> 16, N x D in two
// words; then the frame's 512-byte blocks and 8-byte units of its bytes and
// 64 (rest, blocks low, blocks high) as single writes.
Rows Memory(uint32_t n, uint32_t d, uint32_t rest, uint32_t blocks) {
  const uint32_t total = n * d;
  return {B(0xB600, n), B(0xB800, d & 0xFFF8), B(0xBA00, d >> 16), B(0xBC00, total & 0xFFFF), B(0xBE00, total >> 16),
          kList,        B(0x5A00, rest),       B(0x5C00, blocks),  B(0x5E00, blocks >> 16)};
}
// 2688 x 2200 = 5,913,600 pixels: D = 5,917,704, N = 85; 5,913,664 bytes
// are 11,550 blocks and 64 bytes (8 units). At 16 bits: D = 11,831,304,
// N = 42; 11,827,264 bytes are 23,100 blocks and 8 units.
const Rows kFull8 = Memory(85, 5917704, 8, 11550);
const Rows kFull16 = Memory(42, 11831304, 8, 23100);
// 1344 x 1100 = 1,478,400: D = 1,482,504, N = 344; 1,478,464 bytes are
// 2887 blocks and 320 bytes (40 units).
const Rows kBin2 = Memory(344, 1482504, 40, 2887);
// 896 x 732 = 655,872: D = 659,976, N = 774; 655,936 bytes are 1281 blocks
// and 64 bytes.
const Rows kBin3 = Memory(774, 659976, 8, 1281);
// 672 x 550 = 369,600: D = 373,704, N = 1369; 369,664 bytes are 722 whole
// blocks. At 16 bits: D = 743,304, N = 687; 739,264 bytes are 1443 blocks
// and 448 bytes (56 units).
const Rows kBin4 = Memory(1369, 373704, 0, 722);
const Rows kBin4At16 = Memory(687, 743304, 56, 1443);

// The resolution's binning, 0x0A00, 0x0B00, width and height in one list.
Rows Binning(uint16_t bin, uint16_t a, uint16_t w, uint16_t h) {
  return {B(0xEC97, bin), B(0x0A00, a), B(0x0B00, 0), B(0x0800, w), B(0x0900, h), kList};
}
// The start-up: the binning, the speed again with force (the frame memory,
// 0x0700 = 0 at speed 1, the exposure), the flush, the AD offset where the
// EEPROM holds one, then the sample width, the sensor free running and the
// board started in one list.
Rows StartUp(const Rows& binning, const Rows& memory, const Rows& offset, uint16_t wide = 0) {
  return Join<Row>({binning,
                    memory,
                    {B(0x0700, 0)},
                    kExposure2ms,
                    kFlush,
                    offset,
                    {B(0x0200, wide), B(0x0100, 0xFFFF), B(0xEE00, 1), kList}});
}
// 0x5100 - |-16| = 0x50F0.
const Rows kOffset = {B(0xEC81, 0x50F0)};

// Trigger armed: stopped, flushed, 0xEC00 = 1, 1 ms, one frame a trigger.
const Rows kArm = Join<Row>({{B(0x0100, 0)}, kFlush, {B(0xEC00, 1), P(1), B(0x0100, 1)}});
// Trigger off: flushed, 0xEC00 and 0x0100 cleared, 1 ms, free running.
const Rows kFree = Join<Row>({kFlush, {B(0xEC00, 0), B(0x0100, 0), P(1), B(0x0100, 0xFFFF)}});
// A mode switch: the stream halted for 10 ms around it, flushed before it
// resumes.
Rows Switched(const Rows& inner) { return Join<Row>({{kHalt, P(10)}, inner, kFlush, {kResume, P(10)}}); }
const Rows kPulse = {B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kList};

const bool kAdded = AddCases({
    {kSuite,
     "StartAndStop",
     {On(kMain, {Open(), Size(0)},
         {{"full frame", {Start(0)}, StartUp(Binning(0, 0, 2688, 2200), kFull8, kOffset), Match::Within}}),
      // No AD-offset record: the register is left alone.
      On(kUsb2, {Open(), Size(1)},
         {{"binning 2", {Start(1)}, StartUp(Binning(1, 0, 1344, 1100), kBin2, {}), Match::Within}}),
      On(kUsb2, {Open(), Size(2)},
         {{"binning 3", {Start(2)}, StartUp(Binning(2, 1, 896, 732), kBin3, {}), Match::Within}}),
      On(kMain, {Open(), Size(3)},
         {{"binning 4", {Start(3)}, StartUp(Binning(3, 2, 672, 550), kBin4, kOffset), Match::Within}}),
      On(kMain, {Open(), Size(3), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW16)},
         {{"binning 4 at 16 bits",
           {Start(3)},
           StartUp(Binning(3, 2, 672, 550), kBin4At16, kOffset, 1),
           Match::Within}}),
      // In trigger mode the start-up ends with the trigger armed and the
      // source written again.
      On(kMain, {Open(), Size(0), TriggerModeStored(1)},
         {{"trigger mode",
           {Start(0)},
           Join<Row>({{B(0x0100, 0xFFFF), B(0xEE00, 1), kList}, kArm, {B(0xEC01, 5)}}),
           Match::Within}}),
      // A failing write no longer passes for a start-up: every write is
      // still made and the first failure returned.
      On(kMain, {Open(), Size(0)},
         {{"failed write",
           {FailWrites(0xEC81, 1), Returns(kWriteFailed, Start(0))},
           {B(0x0200, 0), B(0x0100, 0xFFFF), B(0xEE00, 1), kList},
           Match::Within}}),
      // Stop: trigger count 0, then 10 ms.
      On(kMain, Started(), {{"stop", {Stop()}, {B(0x0100, 0), P(10)}, Match::Leading}})}},
    // t / 4, at least 5: 0, 19, 20 and 21 us all 5; 1,000,000 us 250,000 =
    // 0x3D090.
    {kSuite,
     "Exposure",
     {On(kMain, Started(),
         {{"0", {ExpoTime(0)}, Exposure(5)},
          {"19", {ExpoTime(19)}, Exposure(5)},
          {"20", {ExpoTime(20)}, Exposure(5)},
          {"21", {ExpoTime(21)}, Exposure(5)},
          {"2 ms", {ExpoTime(2000)}, kExposure2ms},
          {"1 s", {ExpoTime(1000000)}, {B(0xEC05, 3), B(0xEC06, 0xD090), B(0xEC25, 0x1000), kList}}})}},
    // From version word 0x0200: trunc(63 - (600 / g - 1) x 63 / 5); below
    // it four steps.
    {kSuite,
     "Gain",
     {On(kMain, Started(),
         {{"100", {ExpoGain(100)}, {B(0xEC80, 0)}},
          {"150", {ExpoGain(150)}, {B(0xEC80, 25)}},
          {"200", {ExpoGain(200)}, {B(0xEC80, 37)}},
          {"300", {ExpoGain(300)}, {B(0xEC80, 50)}},
          {"599", {ExpoGain(599)}, {B(0xEC80, 62)}},
          {"600", {ExpoGain(600)}, {B(0xEC80, 63)}}}),
      On(kMain, Started(),
         {{"109", {ExpoGain(109)}, {B(0xEC80, 0x37)}},
          {"110", {ExpoGain(110)}, {B(0xEC80, 0x3B)}},
          {"129", {ExpoGain(129)}, {B(0xEC80, 0x3B)}},
          {"130", {ExpoGain(130)}, {B(0xEC80, 0x3D)}},
          {"149", {ExpoGain(149)}, {B(0xEC80, 0x3D)}},
          {"150", {ExpoGain(150)}, {B(0xEC80, 0x3F)}},
          {"600", {ExpoGain(600)}, {B(0xEC80, 0x3F)}}},
         0x01FF)}},
    // The speed: the frame memory of the stored size, then 0x0700 = 0 at
    // speed 1, else 1. The sample width: memory held, FIFO reset, the
    // width, the speed again with its exposure, released.
    {kSuite,
     "SpeedAndSampleWidth",
     {On(kMain, Started(),
         {{"speed 0", {SetSpeed(0)}, Join<Row>({kFull8, {B(0x0700, 1)}})},
          {"speed 1", {SetSpeed(1)}, Join<Row>({kFull8, {B(0x0700, 0)}})},
          {"real time", {Realtime(1)}, {B(0xB600, 0)}},
          {"memory again", {Realtime(0)}, {B(0xB600, 85)}}}),
      On(kMain, StartedAt({Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW16)}),
         {{"16 bits",
           {HighBitDepth(1)},
           Join<Row>({{B(0xB200, 1), P(1), kFifo, P(1), B(0x0200, 1)},
                      kFull16,
                      {B(0x0700, 0)},
                      kExposure2ms,
                      {B(0xB200, 0)}})}})}},
    // Mode switches with the stream halted: video clears the trigger, the
    // mixed trigger and the sequencer and sends exposure and gain again;
    // software arms it with source 5; external arms it with the mixed flag.
    {kSuite,
     "TriggerMode",
     {On(kMain, Started(),
         {{"software", {TriggerMode(1)}, Switched(Join<Row>({kArm, {B(0xEC01, 5)}}))},
          {"video",
           {TriggerMode(0)},
           Switched(Join<Row>({kFree, {B(0xEC29, 0), B(0xEC50, 0)}, kExposure2ms, {B(0xEC80, 0)}}))},
          {"external", {TriggerMode(2)}, Switched(Join<Row>({kArm, {B(0xEC29, 0)}}))},
          {"mixed", {TriggerParam(1), TriggerMode(2)}, Switched(Join<Row>({kArm, {B(0xEC29, 1)}}))}}),
      // A failing write makes the switch fail, and the stream still resumes.
      On(kMain, Started(),
         {{"failed switch",
           {FailWrites(0xEC00, 1), Returns(kWriteFailed, TriggerMode(1))},
           {B(0xB200, 1), kFifo, B(0xB200, 0), kResume},
           Match::Ending}})}},
    // The cancel runs the sensor free; 0 re-arms it with the stream halted;
    // a count goes to 0xEC03 with a software pulse for source 5 or the mixed
    // trigger. A failing re-arm returns its failure, the stream let go
    // again.
    {kSuite,
     "Trigger",
     {On(kMain, StartedAt({TriggerModeStored(1)}),
         {{"cancel", {Trigger(0xFFFF)}, kFree},
          {"re-arm", {Trigger(0)}, Join<Row>({{kHalt, P(10)}, kFree, {P(1)}, kArm, {P(1)}, kFlush, {kResume, P(10)}})},
          {"3", {Trigger(3)}, Join<Row>({{B(0xEC03, 3)}, kPulse})},
          {"failed re-arm", {FailWrites(0xEC00, 1), Returns(kWriteFailed, Trigger(0))}, {kResume}, Match::Last}}),
      On(kMain, StartedAt({TriggerModeStored(2)}),
         {{"external 3", {Trigger(3)}, {B(0xEC03, 3), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kList}},
          {"mixed 3", {TriggerParam(1), Trigger(3)}, Join<Row>({{B(0xEC03, 3)}, kPulse})}})}},
    // The cooler: off, its drive set up 20 ms apart, on (a failing write
    // of the drive is returned and leaves the cooler off); target after
    // 20 ms; the fan on, or off with the
    // cooler; temperature and the cooler's voltage latched by two zero
    // writes while the cooler is off.
    {kSuite,
     "Cooling",
     {On(kMain, Started(),
         {{"tec on",
           {Tec(1)},
           {B(0x4200, 0), P(20), B(0x4900, 0), P(20), B(0x4400, 0), P(20), B(0x4800, 50), P(20), B(0x4200, 1)}},
          {"temperature while cooling", {Temperature(250)}, {Q(0x4000), P(1), Q(0x4000)}, Match::Whole},
          {"tec off", {Tec(0)}, {B(0x4200, 0), P(20), B(0x4500, 0)}},
          {"temperature", {Temperature(250)}, {B(0x4000, 0), P(1), B(0x4000, 0), P(1), Q(0x4000), P(1), Q(0x4000)}},
          {"voltage", {TecVoltage(0)}, {B(0x4600, 0), P(1), B(0x4600, 0), Q(0x4600), P(1), Q(0x4600)}},
          {"failed latch", {FailWrites(0x4000, 1), {Op::Temperature, 0, 0, 0, 0, Want::Equal, kNoTemperature}}, {}},
          {"target", {TecTarget(-100)}, {P(20), B(0x4300, 0xFF9C)}},
          {"fan on", {Fan(1)}, {P(20), B(0x4900, 0)}},
          {"fan off", {Fan(0)}, {P(20), B(0x4200, 0), P(20), B(0x4A00, 0), P(20), B(0x4500, 0)}},
          {"failed drive", {FailWrites(0x4400, 1), Returns(kWriteFailed, Tec(1))}, {B(0x4200, 0)}, Match::Last}})}},
    // The AD offset: 0x5100 + offset, or - |offset|; the version word.
    {kSuite,
     "OffsetAndVersion",
     {On(kMain, Started(),
         {{"+16", {AdOffset(16)}, {B(0xEC81, 0x5110)}},
          {"0", {AdOffset(0)}, {B(0xEC81, 0x5100)}},
          {"-16", {AdOffset(-16)}, {B(0xEC81, 0x50F0)}},
          {"version", {ReadFpgaVersion(0x0200)}, {}}})}},
    // The I/O block counts 100 ticks a microsecond: a strobe delay of 10 us
    // is 1000 ticks, 70,000 us are 7,000,000 = 0x6ACFC0 (high word, then
    // low).
    {kSuite,
     "IoTicks",
     {On(kMain, Started(),
         {{"10 us", {StrobeDelay(0, 10)}, {B(0xEC1C, 0), B(0xEC1D, 1000)}},
          {"70 ms", {StrobeDelay(1, 70000)}, {B(0xEC20, 0x6A), B(0xEC21, 0xCFC0)}}})}},
});

}  // namespace atr3ccd05910kma_writes_test
}  // namespace vantrel::test::cases
