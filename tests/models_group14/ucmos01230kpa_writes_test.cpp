// UCMOS01230KPA's requests read from its documentation, apart from the
// model's code (rows as generation_rows.h tells). Every sensor write goes
// through the bridge, on the earlier board (0x129E, version word 0x200)
// and on the later ones with frame memory (0x1334 and UCMOS01230KPB's
// 0x1591, 0x300). Opened at the default speed 2, 8-bit samples, conversion
// gain high, skip sampling (the catalogue's defaults) and 10,000 us.
#include "models_group14/generation_rows.h"

namespace vantrel::test::cases {
namespace ucmos01230kpa_writes_test {

using namespace generation;  // NOLINT: the boards' rows

constexpr uint16_t kEarlier = 0x129E, kLater = 0x1334, kKpb = 0x1591;
const char kSuite[] = "Ucmos01230kpaWrites";

// Programs A and B, through the bridge.
const Rows kAB = Pairs(
    {{0x305C, 0x2C}, {0x305D, 0x00}, {0x305E, 0x2C}, {0x305F, 0x00}, {0x3380, 0x00}, {0x3381, 0x1B}, {0x338D, 0x3D},
     {0x338E, 0x01}, {0xFFFF, 10},   {0x300F, 0x00}, {0x3012, 0x2C}, {0x3013, 0x01}, {0x3016, 0x09}, {0x301D, 0xC2},
     {0x3070, 0x02}, {0x3071, 0x01}, {0x309E, 0x22}, {0x30A5, 0xFB}, {0x30A6, 0x02}, {0x30B3, 0xFF}, {0x30B4, 0x01},
     {0x30B5, 0x42}, {0x30B8, 0x10}, {0x30C2, 0x01}, {0x310F, 0x0F}, {0x3110, 0x0E}, {0x3111, 0xE7}, {0x3112, 0x9C},
     {0x3113, 0x83}, {0x3114, 0x10}, {0x3115, 0x42}, {0x3128, 0x1E}, {0x31ED, 0x38}, {0x320C, 0xCF}, {0x324C, 0x40},
     {0x324D, 0x03}, {0x3261, 0xE0}, {0x3262, 0x02}, {0x326E, 0x2F}, {0x326F, 0x30}, {0x3270, 0x03}, {0x3298, 0x00},
     {0x329A, 0x12}, {0x329B, 0xF1}, {0x329C, 0x0C}},
    true);
// Program C: the board's sample depth, the sensor out of standby.
const Rows kC = {F(0x0200, 1), B(0x3054, 0x67), B(0x300A, 0), B(0x300B, 0), B(0x300E, 0xF0), B(0x3000, 0), P(10)};

// 1280 x 960 at (0, 0): row 8, 968 = 0x3C8 rows, column 0, 1312 = 0x520
// columns; the crop 640, 960, 4, 18. Speed 2 at 8 bits: line 900, frame
// 320 x 960 = 307,200 words (0, 9600, 0); 10,000 us is 300 lines of the
// 1000-line frame (960 + 40), shutter 700 = 0x2BC.
Rows Full(bool later) {
  const Rows size = later ? Rows{F(0xB600, 1), F(0x5A00, 0), F(0x5C00, 9600), F(0x5E00, 0)} : Rows{};
  return Join<Row>(
      {{B(0x3005, 1), B(0x3006, 0), B(0x3007, 0x41), B(0x3009, 0x12), B(0x3044, 0xD1)},
       {B(0x3036, 0x10), B(0x3038, 8), B(0x3039, 0), B(0x303A, 0xC8), B(0x303B, 3), B(0x303C, 0), B(0x303D, 0),
        B(0x303E, 0x20), B(0x303F, 5), F(0xA200, 640), F(0xA400, 960), F(0xA600, 4), F(0xA800, 18)},
       size,
       {F(0x8000, 900)},
       Exposure(0x2BC, 1000, true)});
}
// 640 x 480 skipped: the crop 320, 480, 4, 13 alone; frame 160 x 480 =
// 76,800 words (0, 2400, 0); line 450; 10,000 us is 600 lines, past the
// fixed 550-line frame less 7: shutter 8, frame 608.
Rows Binned(bool later) {
  const Rows size = later ? Rows{F(0xB600, 1), F(0x5A00, 0), F(0x5C00, 2400), F(0x5E00, 0)} : Rows{};
  return Join<Row>({{B(0x3005, 1), B(0x3006, 0x33), B(0x3007, 1), B(0x3009, 0x11), B(0x3044, 0xD1)},
                    {F(0xA200, 320), F(0xA400, 480), F(0xA600, 4), F(0xA800, 13)},
                    size,
                    {F(0x8000, 450)},
                    Exposure(8, 608, true)});
}

Rows StartRows(bool later, Rows modes) {
  const Rows flush = later ? kFlush : Rows{};
  const Rows exposure(modes.end() - 7, modes.end());
  const Rows open = later ? Rows{F(0x0A00, 0xFFFF)} : Rows{F(0x0A00, 0), F(0x0A00, 0xFFFF)};
  const Rows stop = later ? StopLater() : Rows{F(0x0A00, 0), F(0x0A00, 0)};
  return Join<Row>(
      {{K(0, 1), B(0x3003, 1), P(10)}, kAB, modes, flush, kC, flush, exposure, open, {P(100)}, stop, open});
}

Camera StartOn(uint16_t product, Rows rows, int64_t res) {
  Camera c = StartUp(product, std::move(rows), res, false);
  c.reader = Reader::CmosFpgaEngine;
  return c;
}
Camera On(uint16_t product, int64_t res, std::vector<Check> checks) {
  return {product, Started(res), std::move(checks), Reader::CmosFpgaEngine};
}

// clang-format off
const bool kAdded = AddCases({
    {kSuite, "StartUp",
     {StartOn(kLater, StartRows(true, Full(true)), 0), StartOn(kKpb, StartRows(true, Binned(true)), 1),
      StartOn(kEarlier, StartRows(false, Full(false)), 0), StartOn(kEarlier, StartRows(false, Binned(false)), 1)}},
    {kSuite, "GainAndConversionGain",
     // 5000 %: trunc(log10(50) x 200) = 339 = 0x153 under the hold, each
     // write alone; the conversion gain from the stored setting (high),
     // whatever the call says, by resolution.
     {On(kLater, 0, {{"unity", {ExpoGain(100)}, {B(0x3001, 1), B(0x3014, 0), B(0x3015, 0), B(0x3001, 0)}},
                     {"most", {ExpoGain(5000)}, {B(0x3001, 1), B(0x3014, 0x53), B(0x3015, 1), B(0x3001, 0)}},
                     {"cg", {ConversionGain(0)}, {B(0x3009, 0x12)}}}),
      On(kEarlier, 1, {{"cg", {ConversionGain(0)}, {B(0x3009, 0x11)}}})}},
    {kSuite, "BinSkipAndSpeed",
     // Bin sampling at 640 x 480: the frame engine stopped, the sensor in
     // standby for the mode rows, the speed again (line 820: 10,000 us is
     // trunc(329.3 + 0.5) = 329 lines, shutter 550 - 329 = 221 = 0xDD),
     // the engine started.
     {On(kLater, 1, {{"bin", {Mode(0)},
                      Join<Row>({{I(0), B(0x3000, 1), B(0x3005, 0), B(0x3006, 0x22), B(0x3007, 1), B(0x3009, 0x11),
                                  B(0x3044, 0xD1), B(0x3000, 0), P(50)},
                                 {F(0xB600, 1), F(0x5A00, 0), F(0x5C00, 2400), F(0x5E00, 0), F(0x8000, 820)},
                                 Exposure(0xDD, 550, true),
                                 {I(3)}}),
                      Match::Within},
                     {"speed 1 binned", {SetSpeed(1)}, {F(0x8000, 1230)}, Match::Ending}}),
      // Skip sampling above 8 bits at speed 0: line 1800.
      {kEarlier, {Open(), Size(1), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Start(1)},
       {{"speed 0 wide", {SetSpeed(0)}, {F(0x8000, 1800)}}}, Reader::CmosFpgaEngine}}},
    {kSuite, "TriggerModeAndStop",
     // The earlier board too stops its frame engine around the gate.
     {On(kEarlier, 0, {{"trigger mode", {TriggerMode(1)},
                        {I(0), P(10), F(0x0A00, 0), F(0x0A00, 0), I(3), kFifo, P(30)}},
                       {"stop", {Stop()}, {F(0x0A00, 0), F(0x0A00, 0), B(0x3003, 1), P(10)}, Match::Leading}})}},
});

// At resolution 0 the later board aligns to 16, the earlier one columns to
// 4 and rows to 2; the window is at least 320 x 120; the binned
// resolution is aligned only.
const bool kRegions = AddRegions({
    {kSuite, "Regions",
     {{kLater, 0, {0, 0, 0, 0}, {0, 0, 1280, 960}},
      {kLater, 0, {8, 8, 100, 50}, {0, 0, 320, 120}},
      {kLater, 0, {1200, 900, 1280, 960}, {960, 840, 1280, 960}},
      {kEarlier, 1, {10, 10, 100, 100}, {8, 10, 100, 100}},
      {kEarlier, 0, {10, 11, 100, 101}, {8, 10, 328, 130}}}},
});
// clang-format on

}  // namespace ucmos01230kpa_writes_test
}  // namespace vantrel::test::cases
