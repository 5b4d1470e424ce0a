// UCMOS02070KPD's requests read from its documentation, apart from the
// model's code (rows as generation_rows.h tells). The earlier board
// (0x1219, version word 0x200 in FPGA register 0xFCFF) writes the sensor
// directly and counts exposure lines at 35.7 MHz; the later one (0x1369,
// 0x300 in 0xFEFF) writes it through the bridge at 27 MHz. Opened at the
// default speed 2, 8-bit samples, conversion gain high, 10,000 us.
#include "models_group14/generation_rows.h"

namespace vantrel::test::cases {
namespace ucmos02070kpd_writes_test {

using namespace generation;  // NOLINT: the boards' rows

constexpr uint16_t kEarlier = 0x1219, kLater = 0x1369;
const char kSuite[] = "Ucmos02070kpdWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

const std::initializer_list<std::pair<uint16_t, uint16_t>> kA = {{0x305C, 0x18}, {0x305D, 0x00}, {0x305E, 0x20},
                                                                 {0x305F, 0x01}, {0x315E, 0x1A}, {0x3164, 0x1A},
                                                                 {0x3480, 0x49}, {0xFFFF, 10}};
const std::initializer_list<std::pair<uint16_t, uint16_t>> kB = {{0x3011, 0x02}, {0x309E, 0x4A}, {0x309F, 0x4A},
                                                                 {0x30D2, 0x19}, {0x30D7, 0x03}, {0x313B, 0x61}};
const std::initializer_list<std::pair<uint16_t, uint16_t>> kWindow = {
    {0x303C, 8}, {0x303D, 0}, {0x303E, 0x38}, {0x303F, 4}, {0x3040, 12}, {0x3041, 0}, {0x3042, 0x80}, {0x3043, 7}};

// Later, speed 2: line 1336; 10,000 us is trunc(270,000 / 1336 + 0.5) = 202
// lines, shutter 1125 - 202 - 1 = 922 = 0x39A (bits 16-17 in 0x3022).
const Rows kExposureLater = Exposure(0x39A, 1125, true, 3);
// Earlier, speed 2: line 1860; trunc(357,000 / 1860 + 0.5) = 192 lines,
// shutter 932 = 0x3A4.
const Rows kExposureEarlier = Exposure(0x3A4, 1125, false);

const Rows kStartLater = Join<Row>({
    {K(0, 1), B(0x3003, 1), P(10)},
    Pairs(kA, true),
    Pairs(kB, true),
    Pairs({{0x3005, 0x01},
           {0x300E, 0xF0},
           {0x3129, 0x00},
           {0x317C, 0x00},
           {0x31EC, 0x0E},
           {0x3046, 0xE1},
           {0x3007, 0x40},
           {0x300A, 0x00},
           {0x300B, 0x00},
           {0x3000, 0x00}},
          true),
    {B(0x3009, 0x12)},
    Pairs(kWindow, true),
    {F(0xA200, 480), F(0xA400, 1080), F(0xA600, 1), F(0xA800, 13)},
    {F(0xB600, 1), F(0x5A00, 0), F(0x5C00, 16200), F(0x5E00, 0), F(0x8000, 1336)},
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
    {K(0, 1), S(0x3003, 1), P(10)},
    Pairs(kA, false),
    Pairs(kB, false),
    Pairs({{0x3005, 0x01}, {0x3129, 0x00}, {0x317C, 0x00}, {0x31EC, 0x0E}, {0x3046, 0xE1}, {0x3007, 0x40}}, false),
    {S(0x3009, 0x12), S(0x300A, 0x00), S(0x300B, 0x00), S(0x300E, 0x00)},
    Pairs(kWindow, false),
    // The crop in units of 4 columns, its start 1.
    {F(0x8200, 480), F(0x8400, 1080), F(0x8600, 1), F(0x8800, 13), F(0x8000, 1860)},
    kExposureEarlier,
    {S(0x3000, 0), P(30)},
    kExposureEarlier,
    {F(0x0A00, 0), F(0x0A00, 0xFFFF), P(600), F(0x0A00, 0), F(0x0A00, 0), F(0x0A00, 0), F(0x0A00, 0xFFFF)},
});

Camera On(uint16_t product, std::vector<Check> checks) {
  return {product, Started(), std::move(checks), Reader::CmosFpgaEngine};
}
Camera StartOn(uint16_t product, Rows rows) {
  Camera c = StartUp(product, std::move(rows), 0, false);
  c.reader = Reader::CmosFpgaEngine;
  return c;
}

// clang-format off
const bool kAdded = AddCases({
    {kSuite, "StartUp", {StartOn(kLater, kStartLater), StartOn(kEarlier, kStartEarlier)}},
    {kSuite, "GateVersionAndConversionGain",
     // The earlier board ends Trigger at its first refused gate write; both
     // report the version word read at open; the conversion gain comes from
     // the call on both.
     {On(kEarlier, {{"three, gate refused", {FailWrites(0x0A00, 1), Returns(kFailed, Trigger(3))}, {}},
                    {"version", {ReadFpgaVersion(0x200)}, {}},
                    {"cg low", {ConversionGain(0)}, {S(0x3009, 0x02)}},
                    {"speed 0", {SetSpeed(0)}, {F(0x8000, 3720)}}}),
      On(kLater, {{"version", {ReadFpgaVersion(0x300)}, {}},
                  {"cg low", {ConversionGain(0)}, {B(0x3009, 0x02)}},
                  {"speed 1", {SetSpeed(1)}, {F(0xB600, 1), F(0x5A00, 0), F(0x5C00, 16200), F(0x5E00, 0),
                                              F(0x8000, 1950)}}})}},
    {kSuite, "Window",
     // 368 x 304 at (96, 96) on the earlier board: the sensor's rows as a
     // table, then the crop 92, 304, 1, 13 as single writes.
     {On(kEarlier, {{"window", {WriteRoi(96, 96, 464, 400)},
                     Join<Row>({Pairs({{0x303C, 104}, {0x303D, 0}, {0x303E, 0x30}, {0x303F, 1}, {0x3040, 108},
                                       {0x3041, 0}, {0x3042, 0x70}, {0x3043, 1}}, false),
                                {F(0x8200, 92), F(0x8400, 304), F(0x8600, 1), F(0x8800, 13), F(0x8000, 1860)}}),
                     Match::Leading}})}},
});

// The earlier board aligns columns to 8 and rows to 4.
const bool kRegions = AddRegions({
    {kSuite, "Regions",
     {{kEarlier, 0, {100, 100, 300, 200}, {96, 100, 464, 404}},
      {kLater, 0, {100, 100, 300, 200}, {96, 96, 464, 400}}}},
});
// clang-format on

}  // namespace ucmos02070kpd_writes_test
}  // namespace vantrel::test::cases
