// UCMOS02070KMA's and UCMOS02070KPC's requests read from their
// documentation, apart from the models' code (rows as generation_rows.h
// tells). The earlier board (UCMOS02070KMA 0x10FF) keeps no version word and
// writes the sensor directly; the later one (0x1368, version word 0x300)
// writes it through the bridge and has frame memory. Opened at the default
// speed 2, 8-bit samples, conversion gain high (the catalogue's default), the
// exposure at its default 10,000 us and the window 1920 x 1080.
#include "models_group14/generation_rows.h"

namespace vantrel::test::cases {
namespace ucmos02070kma_kpc_writes_test {

using namespace generation;  // NOLINT: the boards' rows

constexpr uint16_t kEarlier = 0x10FF, kLater = 0x1368, kKpcLater = 0x1367;
const char kSuite[] = "Ucmos02070kmaWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);
constexpr HRESULT kNotImplemented = static_cast<HRESULT>(0x80004001u);

// Program A: 7 pairs, a 10 ms wait, 41 pairs.
const std::initializer_list<std::pair<uint16_t, uint16_t>> kA = {
    {0x305C, 0x18}, {0x305D, 0x00}, {0x305E, 0x20}, {0x305F, 0x01}, {0x315E, 0x1A}, {0x3164, 0x1A}, {0x3480, 0x49},
    {0xFFFF, 10},   {0x300F, 0x00}, {0x3010, 0x21}, {0x3012, 0x64}, {0x3016, 0x09}, {0x3070, 0x02}, {0x3071, 0x11},
    {0x309B, 0x10}, {0x309C, 0x22}, {0x30A2, 0x02}, {0x30A6, 0x20}, {0x30A8, 0x20}, {0x30AA, 0x20}, {0x30AC, 0x20},
    {0x30B0, 0x43}, {0x3119, 0x9E}, {0x311C, 0x1E}, {0x311E, 0x08}, {0x3128, 0x05}, {0x313D, 0x83}, {0x3150, 0x03},
    {0x317E, 0x00}, {0x32B8, 0x50}, {0x32B9, 0x10}, {0x32BA, 0x00}, {0x32BB, 0x04}, {0x32C8, 0x50}, {0x32C9, 0x10},
    {0x32CA, 0x00}, {0x32CB, 0x04}, {0x332C, 0xD3}, {0x332D, 0x10}, {0x332E, 0x0D}, {0x3358, 0x06}, {0x3359, 0xE1},
    {0x335A, 0x11}, {0x3360, 0x1E}, {0x3361, 0x61}, {0x3362, 0x10}, {0x33B0, 0x50}, {0x33B2, 0x1A}, {0x33B3, 0x04}};

// The window 1920 x 1080 at (0, 0): row 0 + 8, 1080 = 0x438 rows, column
// 0 + 12, 1920 = 0x780 columns.
const std::initializer_list<std::pair<uint16_t, uint16_t>> kWindow = {
    {0x303C, 8}, {0x303D, 0}, {0x303E, 0x38}, {0x303F, 4}, {0x3040, 12}, {0x3041, 0}, {0x3042, 0x80}, {0x3043, 7}};

// Later board, speed 2 at 8 bits: line 1340; frame 480 x 1080 = 518,400
// words of 4 pixels: 518,400 & 0x1F = 0, 518,400 >> 5 = 16,200, >> 21 = 0.
// 10,000 us: trunc(270,000 / 1340 + 0.5) = 201 lines, frame 1125, shutter
// 1125 - 201 - 1 = 923 = 0x39B.
const Rows kSpeedLater = {F(0xB600, 1), F(0x5A00, 0), F(0x5C00, 16200), F(0x5E00, 0), F(0x8000, 1340)};
const Rows kExposureLater = Exposure(0x39B, 1125, true);
// Earlier board, speed 2: line 3400; 10,000 us: trunc(665,000 / 3400 + 0.5)
// = 196 lines, shutter 1125 - 196 - 1 = 928 = 0x3A0.
const Rows kExposureEarlier = Exposure(0x3A0, 1125, false);

const Rows kStartLater = Join<Row>({
    {K(0, 1), B(0x3003, 1), P(10)},
    Pairs(kA, true),
    {B(0x3000, 1)},
    Pairs({{0x3005, 0x01},
           {0x300E, 0xF0},
           {0x3129, 0x00},
           {0x317C, 0x00},
           {0x31EC, 0x0E},
           {0x3046, 0xE1},
           {0x3007, 0x40},
           {0x3009, 0x12},
           {0x3012, 0x64},
           {0x3013, 0x00}},
          true),
    {B(0x3009, 0x12)},
    Pairs(kWindow, true),
    {F(0xA200, 480), F(0xA400, 1080), F(0xA600, 1), F(0xA800, 13)},
    kSpeedLater,
    kExposureLater,
    kFlush,
    {B(0x3000, 0), P(30)},
    kFlush,
    kExposureLater,
    {F(0x0A00, 0xFFFF), P(600)},
    StopLater(),
    {F(0x0A00, 0xFFFF)},
});

const Rows kStartEarlier = Join<Row>({
    {S(0x3003, 1), P(10)},
    Pairs(kA, false),
    {S(0x3005, 0x01), S(0x3046, 0x01), S(0x3007, 0x40), S(0x3009, 0x12)},
    Pairs({{0x3012, 0x64},
           {0x3013, 0x00},
           {0x300A, 0x00},
           {0x300B, 0x00},
           {0x300E, 0xF0},
           {0x3129, 0x00},
           {0x317C, 0x00},
           {0x31EC, 0x0E}},
          false),
    {F(0x0200, 0)},
    Pairs(kWindow, false),
    {F(0x8200, 1920), F(0x8400, 1080), F(0x8600, 0), F(0x8800, 13), F(0x8000, 3400)},
    kExposureEarlier,
    {S(0x3000, 0), P(30)},
    kExposureEarlier,
    // The gate opened, 600 ms, closed, opened: each write after a 0.
    {F(0x0A00, 0), F(0x0A00, 0xFFFF), P(600), F(0x0A00, 0), F(0x0A00, 0), F(0x0A00, 0), F(0x0A00, 0xFFFF)},
});

Camera Later(std::vector<Check> checks, uint16_t product = kLater) {
  return {product, Started(), std::move(checks), Reader::CmosFpgaEngine};
}
Camera Earlier(std::vector<Check> checks) { return {kEarlier, Started(), std::move(checks), Reader::CmosFpgaEngine}; }
// Opened and started with 12-bit samples.
Camera Wide(uint16_t product, std::vector<Check> checks) {
  return {product,
          {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Start(0)},
          std::move(checks),
          Reader::CmosFpgaEngine};
}
Camera StartOn(uint16_t product, Rows rows) {
  Camera c = StartUp(product, std::move(rows), 0, false);
  c.reader = Reader::CmosFpgaEngine;
  return c;
}

// clang-format off
const bool kAdded = AddCases({
    {kSuite, "StartUp", {StartOn(kLater, kStartLater), StartOn(kKpcLater, kStartLater), StartOn(kEarlier, kStartEarlier)}},
    {kSuite, "Exposure",
     // Speed 0 at 8 bits, later board: line 2600; 10,000 us is (270,000 +
     // 1,300) / 2600 = 104 lines, shutter 1125 - 104 - 1 = 1020 = 0x3FC.
     // 1,000,000 us: (27,000,000 + 1,300) / 2600 = 10,385 lines, past
     // 1125 - 7: shutter 7, frame 10,393. 0 us counts one line: 1123.
     {Later({{"speed 0", {SetSpeed(0)}, {F(0xB600, 1), F(0x5A00, 0), F(0x5C00, 16200), F(0x5E00, 0), F(0x8000, 2600)}},
             {"10 ms", {ExpoTime(10000)}, Exposure(0x3FC, 1125, true)},
             {"long", {ExpoTime(1000000)}, Exposure(7, 10393, true)},
             {"none", {ExpoTime(0)}, Exposure(1123, 1125, true)}}),
      // Earlier board, speed 0: line 6800; 1,000,000 us is trunc(66,500,000
      // / 6800 + 0.5) = 9779 lines, frame 9787, shutter 7 written directly.
      Earlier({{"speed 0", {SetSpeed(0)}, {F(0x8000, 6800)}},
               {"long", {ExpoTime(1000000)}, Exposure(7, 9787, false)}})}},
    {kSuite, "GainBlackLevelConversionGain",
     // 5000 %: trunc(log10(50) x 66.67) = 113 = 0x71 in 0x3014, no hold;
     // black level 16 at 8 bits: 256, low byte 0, bit 8 set; the later
     // board takes the conversion gain from its stored setting (high).
     {Later({{"unity", {ExpoGain(100)}, {B(0x3014, 0)}},
             {"most", {ExpoGain(5000)}, {F(0x1002, 0x1471)}},
             {"black", {BlackLevel(16)}, {B(0x3001, 1), B(0x300A, 0), B(0x300B, 1), B(0x3001, 0)}},
             {"cg", {ConversionGain(0)}, {B(0x3009, 0x12)}}}),
      Earlier({{"most", {ExpoGain(5000)}, {S(0x3014, 113)}},
               {"black", {BlackLevel(16)}, {S(0x3001, 1), S(0x300A, 0), S(0x300B, 1), S(0x3001, 0)}},
               {"cg", {ConversionGain(0)}, {S(0x3009, 0x02)}}})}},
    {kSuite, "GateAndTriggerMode",
     // The later board's Trigger(0) restarts the frame engine even when the
     // gate's write failed, and reports that failure.
     {Later({{"free", {Trigger(0xFFFF)}, {F(0x0A00, 0xFFFF)}},
             {"three", {Trigger(3)}, {F(0x0A00, 0), F(0x0A00, 3)}},
             {"stop", {Trigger(0)}, StopLater()},
             {"stop, gate refused", {FailWrites(0x0A00, 1), Returns(kFailed, Trigger(0))}, {I(0), P(10), I(3)}},
             {"trigger mode", {TriggerMode(1)}, Join<Row>({{I(0), P(10)}, StopLater(), kFlush, {I(3), kFifo, P(30)}})}}),
      Earlier({{"three", {Trigger(3)}, {F(0x0A00, 0), F(0x0A00, 3)}},
               {"trigger mode", {TriggerMode(1)}, {F(0x0A00, 0), F(0x0A00, 0), P(20), kFifo, P(30)}},
               {"video mode", {TriggerMode(0)}, {F(0x0A00, 0), F(0x0A00, 0xFFFF), P(20), kFifo, P(30)}}})}},
    {kSuite, "DepthRealtimeFlush",
     // Later: the stream request pair, then the speed doubled (2680) and the
     // exposure again; real time on writes 0 to the frame memory switch,
     // which the speed keeps. Earlier: FPGA 0x0200, no real-time switch and
     // no flush.
     {Wide(kLater, {{"wide", {HighBitDepth(1)},
                      {K(0, 0), P(10), K(1, 1), F(0xB600, 1), F(0x5A00, 0), F(0x5C00, 16200), F(0x5E00, 0),
                       F(0x8000, 2680)}, Match::Leading}}),
      Wide(kEarlier, {{"wide", {HighBitDepth(1)}, {F(0x0200, 1), F(0x8000, 6800)}, Match::Leading}}),
      Later({{"realtime", {ExportRealTime(1), Clear(), SetSpeed(2)},
              {F(0xB600, 0), F(0x5A00, 0), F(0x5C00, 16200), F(0x5E00, 0), F(0x8000, 1340)}},
             {"flush", {DdrFlush()}, kFlush}}),
      Earlier({{"realtime", {Realtime(1)}, {}},
               {"flush", {DdrFlush()}, {}}})}},
    {kSuite, "VersionQuery",
     // The earlier board keeps no version word and refuses the query; the
     // later one answers the word its open read, reading nothing again.
     {Later({{"version", {ReadFpgaVersion(0x300)}, {}}}),
      Earlier({{"version", {ReadFpgaVersion(kNotImplemented)}, {}}})}},
    {kSuite, "WindowAndStop",
     // (96, 96, 464, 400): 368 x 304 at (96, 96): row 104, 304 = 0x130
     // rows, column 108, 368 = 0x170 columns; crop 92, 304, 1, 13.
     {Later({{"window", {WriteRoi(96, 96, 464, 400)},
              Join<Row>({Pairs({{0x303C, 104}, {0x303D, 0}, {0x303E, 0x30}, {0x303F, 1}, {0x3040, 108}, {0x3041, 0},
                                {0x3042, 0x70}, {0x3043, 1}}, true),
                         {F(0xA200, 92), F(0xA400, 304), F(0xA600, 1), F(0xA800, 13)}}), Match::Leading},
             {"stop", {Stop()}, Join<Row>({StopLater(), {B(0x3003, 1), P(10)}}), Match::Leading}}),
      Earlier({{"stop", {Stop()}, {F(0x0A00, 0), F(0x0A00, 0), S(0x3003, 1), P(10)}, Match::Leading}})}},
});

// The region rules: the later board aligns to 16 (and does not clip the
// bottom at 1080), the earlier one to 4; at least 368 x 304, grown away
// from the nearer edge.
const bool kRegions = AddRegions({
    {kSuite, "Regions",
     {{kLater, 0, {0, 0, 0, 0}, {0, 0, 1920, 1080}},
      {kLater, 0, {100, 100, 300, 200}, {96, 96, 464, 400}},
      {kLater, 0, {1800, 1000, 1920, 1080}, {1552, 784, 1920, 1088}},
      {kLater, 0, {0, 0, 0, 500}, {0, 0, 368, 512}},
      {kEarlier, 0, {1800, 1000, 1920, 1080}, {1552, 776, 1920, 1080}}}},
});
// clang-format on

}  // namespace ucmos02070kma_kpc_writes_test
}  // namespace vantrel::test::cases
