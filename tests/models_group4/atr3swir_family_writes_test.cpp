// What the short-wave-infrared cameras on the board that runs its sensor
// itself do other than ATR3SWIR00080KMA (whose writes its own table checks),
// read a second time from their documentation: capability words,
// frame-rate limits, frame memory and transfer units, the fan of four
// speeds, the sequencer's register, the trigger unit at start-up, the gain
// that drives the bias and the EEPROM's calibration. Cameras of the USB 3
// rows, started in RAW8 unless a case says otherwise.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3swir_family_writes_test {

constexpr uint16_t k640Fans = 0x15C8;  // ATR3SWIR00330KMA
constexpr uint16_t k1280 = 0x15A6;     // ATR3SWIR01310KMA
constexpr uint16_t k640 = 0x155A;      // ATR3SWIR00330KMB
constexpr uint16_t k640Bias = 0x15CC;  // ATR3SWIR00330KMC
constexpr uint16_t k640Gain = 0x15E7;  // ATR3SWIR00330KMD
const char kSuite[] = "SwirFamilyWrites";

const Rows kFlushWrites = {{'B', 0xB200, 1}, {'R', 0, 0}, {'B', 0xB200, 0}};

std::vector<Step> StartedIn(int64_t format) {
  return {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, format), Start(0)};
}

// A started camera's capability word below FPGA version 56 and from it on.
Camera CapsOf(uint16_t product, int64_t below, int64_t from) {
  return {product,
          StartedIn(NX_PIXELFORMAT_RAW8),
          {{"caps below 56", {FpgaVersion(55), Caps(below)}, {}}, {"caps from 56", {FpgaVersion(56), Caps(from)}, {}}}};
}

// The fastest rate of the whole window in RAW8.
Camera FastestOf(uint16_t product, int64_t rate) {
  return {product, StartedIn(NX_PIXELFORMAT_RAW8), {{"fastest", {MaxFrameRate(rate)}, {}}}};
}

// The frame memory written at a start in `format`: slots s, b & 0xFFF8,
// b >> 16, s x b low and high; transfer rest r and packets k.
Camera MemoryOf(uint16_t product, int64_t format, uint16_t s, uint32_t b, uint16_t r, uint16_t k) {
  const uint32_t all = uint32_t{s} * b;
  return {product,
          {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, format)},
          {{"frame memory",
            {Start(0)},
            {{'B', 0xB600, s},
             {'B', 0xB800, static_cast<uint16_t>(b & 0xFFF8)},
             {'B', 0xBA00, static_cast<uint16_t>(b >> 16)},
             {'B', 0xBC00, static_cast<uint16_t>(all & 0xFFFF)},
             {'B', 0xBE00, static_cast<uint16_t>(all >> 16)},
             {'K', 0, 0},
             {'B', 0x5A00, r},
             {'B', 0x5C00, k},
             {'B', 0x5E00, 0},
             {'K', 0, 0}},
            Match::Within}}};
}

const bool kAdded = AddCases({
    {kSuite,
     "Caps",
     {CapsOf(k640Fans, 0x3011A163, 0x3013A163), CapsOf(k640, 0x3011A163, 0x3013A163),
      CapsOf(k640Bias, 0x3011A163, 0x3013A163),
      // A mechanical shutter in place of CDS.
      CapsOf(k1280, 0x3201A163, 0x3203A163),
      // No CDS.
      CapsOf(k640Gain, 0x3001A163, 0x3003A163)}},
    // The whole window in RAW8, d = 3,800,000,000 / (w x h):
    {kSuite,
     "FrameRate",
     {// 640 x 512: e = 420,000,000 / (512 x (80 + 32) + 643) = 7243 < d = 11,596.
      FastestOf(k640Fans, 7243),
      FastestOf(k640, 7243),
      // 1280 x 1024: d = 2899, e = 420,000,000 / (1024 x (160 + 37) + 699) = 2074.
      FastestOf(k1280, 2074),
      // e = 400,000,000 / (512 x (160 + 32) + 643) = 4042.
      FastestOf(k640Bias, 4042),
      // e = 100,000,000 / (512 x 160 + 3116) = 1175.
      FastestOf(k640Gain, 1175),
      // 32 x 32: e = 420,000,000 / (32 x 36 + 643) = 233,983, capped at
      // 88,000; a precise rate of 70,000 (1 x 65536 + 4464) then travels
      // in register 0x5100 + 1.
      {k640,
       StartedIn(NX_PIXELFORMAT_RAW8),
       {{"32 x 32", {WriteRoi(0, 0, 32, 32), MaxFrameRate(88000)}, {}, Match::Leading},
        {"precise 70000",
         {Option(NX_OPTION_PRECISE_FRAMERATE, 70000), ExpoTime(1000)},
         {{'B', 0x5101, 4464}, {'B', 0x5300, 1000}, {'B', 0x5200, 0}},
         Match::Ending}}},
      // Without a cap: 32 x 32 gives e = 400,000,000 / (32 x 40 + 643) = 208,008.
      {k640Bias,
       StartedIn(NX_PIXELFORMAT_RAW8),
       {{"32 x 32", {WriteRoi(0, 0, 32, 32), MaxFrameRate(208008)}, {}, Match::Leading}}}}},
    {kSuite,
     "FrameMemory",
     {// 640 x 512 RAW8: b = 331,776, s = 770; k = 327,744 / 1024 = 320, r = 64 / 32 = 2.
      MemoryOf(k640, NX_PIXELFORMAT_RAW8, 770, 331776, 2, 320),
      // Half the memory: s = 128,000,000 / 331,776 - 1 = 384; the rest in 16-byte units, 4.
      MemoryOf(k640Bias, NX_PIXELFORMAT_RAW8, 384, 331776, 4, 320),
      // 1280 x 1024: b = 1,314,816, s = 193; k = 1280, r = 64 / 32 = 2.
      MemoryOf(k1280, NX_PIXELFORMAT_RAW8, 193, 1314816, 2, 1280),
      // Packed 640 x 512: b = 491,520 + 4096 = 495,616, s = 515; q = 12p =
      // 3,932,160: k = (q + 512) / 8192 = 480, r = (q / 256 + 2) mod 32 = 2.
      MemoryOf(k640Fans, NX_PIXELFORMAT_RAW12PACK, 515, 495616, 2, 480),
      // Half the memory, packed: s = 257; r = (q / 128 + 4) mod 64 = 4.
      MemoryOf(k640Bias, NX_PIXELFORMAT_RAW12PACK, 257, 495616, 4, 480),
      // RAW14 in half the memory: b = 659,456, s = 193; k = 327,712 / 512
      // = 640, r = (327,712 mod 512) / 8 = 4.
      MemoryOf(k640Bias, NX_PIXELFORMAT_RAW14, 193, 659456, 4, 640)}},
    {kSuite,
     "FansAndSequencer",
     {{k640Fans,
       Join<Step>({StartedIn(NX_PIXELFORMAT_RAW8), {Option(NX_OPTION_PRECISE_FRAMERATE, 1000)}}),
       {{"fan 1", {Fan(1)}, {{'P', 0, 20}, {'B', 0x4900, 0}, {'B', 0x4C00, 450}}},
        {"fan 2", {Fan(2)}, {{'P', 0, 20}, {'B', 0x4900, 0}, {'B', 0x4C00, 300}}},
        {"fan 3", {Fan(3)}, {{'P', 0, 20}, {'B', 0x4900, 0}, {'B', 0x4C00, 150}}},
        {"fan 4", {Fan(4)}, {{'P', 0, 20}, {'B', 0x4900, 0}, {'B', 0x4C00, 0}}},
        {"fan 7", {Fan(7)}, {{'P', 0, 20}, {'B', 0x4900, 0}, {'B', 0x4C00, 150}}},
        {"fan 0",
         {Fan(0)},
         {{'P', 0, 20}, {'B', 0x4200, 0}, {'P', 0, 20}, {'B', 0x4A00, 0}, {'P', 0, 20}, {'B', 0x4500, 0}}},
        // The entry's high word in 0xEC44.
        {"sequencer exposure",
         {SequencerExpoTime(1, 70000)},
         {{'B', 0xEC52, 1}, {'B', 0xEC44, 1}, {'B', 0xEC46, 4464}, {'K', 0, 0}}},
        // Video mode switches the sequencer off once before the exposure.
        {"video mode sequencer off once",
         {TriggerMode(0)},
         {{'B', 0xEC29, 0}, {'B', 0xEC50, 0}, {'B', 0x5100, 1000}},
         Match::Within}}}}},
    // The 1280 x 1024 camera leaves the trigger unit to the trigger mode's
    // switch: its start ends with the window's flush, a flush and the
    // stream switch.
    {kSuite,
     "StartWithoutTrigger",
     {{k1280,
       {Open(), Size(0)},
       {{"start", {Start(0)}, Join<Row>({kFlushWrites, kFlushWrites, {{'B', 0xEE00, 1}}}), Match::Ending}}}}},
    {kSuite,
     "Bias",
     {// The gain drives the bias: trunc(g x 4.96): 100 -> 496, 101 -> 500, 350 -> 1736.
      {k640Gain,
       StartedIn(NX_PIXELFORMAT_RAW8),
       {{"gain 100", {ExpoGain(100)}, {{'B', 0x2F06, 496}}},
        {"gain 101", {ExpoGain(101)}, {{'B', 0x2F06, 500}}},
        {"gain 350", {ExpoGain(350)}, {{'B', 0x2F06, 1736}}},
        {"no conversion gain", {Returns(NX_E_NOTIMPL, ConversionGain(1))}, {}},
        {"no cds", {Returns(NX_E_NOTIMPL, Cds(50))}, {}}}},
      // Its start begins with the EEPROM's three calibrated values (the
      // simulated camera's record: 0x01F0, 0x0234, 0x0567).
      {k640Gain,
       {Open(), Size(0)},
       {{"calibration at start",
         {Start(0)},
         {{'B', 0x2F06, 0x01F0}, {'B', 0x2F07, 0x0234}, {'B', 0x2F08, 0x0567}, {'K', 0, 0}, {'B', 0x0200, 1}},
         Match::Within}}},
      // The settable bias writes the bias register; the other cameras have none.
      {k640Bias, StartedIn(NX_PIXELFORMAT_RAW8), {{"bias 3000", {VoltageBias(3000)}, {{'B', 0x2F06, 3000}}}}},
      {k640, StartedIn(NX_PIXELFORMAT_RAW8), {{"no bias", {Returns(NX_E_NOTIMPL, VoltageBias(3000))}, {}}}}}},
});

// Windows against each camera's own sensor.
const bool kRegions = AddRegions({{kSuite,
                                   "Windows",
                                   {
                                       {k1280, 0, {0, 0, 0, 0}, {0, 0, 1280, 1024}},
                                       {k640, 0, {0, 0, 0, 0}, {0, 0, 640, 512}},
                                       {k640Fans, 0, {630, 0, 640, 100}, {608, 0, 640, 100}},
                                       {k640Fans, 0, {0, 0, 16, 16}, {0, 0, 32, 32}},
                                   }}});

}  // namespace atr3swir_family_writes_test
}  // namespace vantrel::test::cases
