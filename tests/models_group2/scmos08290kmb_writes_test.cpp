// SCMOS08290KMB's writes read a second time from its documentation, apart
// from the model's code: on a started camera of the USB 3 row (full
// 3840 x 2160 mode, speed 2, line time 235, 8-bit samples).
#include "models_group2/sensor_3840_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace scmos08290kmb_writes_test {

constexpr uint16_t kFastRow = 0x157E, kSlowRow = 0x157F;
const char kSuite[] = "Scmos08290kmbWrites";

using sensor3840::GainCode;
using sensor3840::kDdrFull8;

Rows Exposure(uint32_t frame, uint16_t shutter) {
  return {{'S', 0x3001, 1},
          {'S', 0x3050, static_cast<uint16_t>(shutter & 0xFF)},
          {'S', 0x3051, static_cast<uint16_t>(shutter >> 8)},
          {'S', 0x3052, 0},
          {'S', 0x3001, 0},
          {'B', 0x0500, static_cast<uint16_t>(frame >> 16)},
          {'B', 0x0600, static_cast<uint16_t>(frame)},
          {'K', 0, 0}};
}

// 10 ms at line 235 is 1022 lines of the 2250-line frame (2160 + 90).
const Rows kExposure10ms = Exposure(2250, 2250 - 1022);

// Frame memory of the full frame at 12 bits: 16,592,896 bytes a frame, 29
// frames; 1,036,804 packets of 8.
const Rows kDdrFull12 = {{'B', 0xB600, 29},     {'B', 0xB800, 0x3000}, {'B', 0xBA00, 0xFD},
                         {'B', 0xBC00, 0x7000}, {'B', 0xBE00, 0x1CAE}, {'B', 0x5A00, 0x400},
                         {'B', 0x5C00, 0x3F48}, {'B', 0x5E00, 0},      {'K', 0, 0}};

const Rows kStartUp = Join<Row>({
    {{'B', 0x0100, 0}, {'S', 0x3000, 1}, {'B', 0x0200, 0}},
    sensor3840::kBringUpToFullWindow,
    kDdrFull8,
    {{'B', 0x0700, 235}},
    kExposure10ms,
    {{'U', 0, 0}, {'S', 0x3000, 0}, {'P', 0, 10}, {'B', 0x0100, 0xFFFF}, {'B', 0xEE00, 1}},
});

// Above the catalogue's levels the line time is fixed.
Camera FixedLineTime(uint16_t product, uint16_t line) {
  return {product, Started(), {{"speed 3", {SetSpeed(3)}, {{'B', 0x0700, line}}, Match::Last}}};
}

const bool kAdded = AddCases({
    {kSuite, "StartUp", {StartUp(kFastRow, kStartUp)}},
    {kSuite,
     "Settings",
     {{kFastRow,
       Started(),
       {
           {"exposure 10 ms", {ExpoTime(10000)}, kExposure10ms},
           // 102,161 lines, past the frame: it grows to the lines + 4, shutter 8.
           {"exposure 1 s", {ExpoTime(1000000)}, Exposure(102161 + 4, 8)},
           {"gain 100", {ExpoGain(100)}, GainCode(0)},
           {"gain 15000", {ExpoGain(15000)}, GainCode(145)},
           {"black 1", {BlackLevel(1)}, {{'S', 0x30E2, 4}, {'S', 0x30E3, 0}, {'K', 0, 0}}},
           {"black 200", {BlackLevel(200)}, {{'S', 0x30E2, 0x20}, {'S', 0x30E3, 1}, {'K', 0, 0}}},
           {"speed 0", {SetSpeed(0)}, Join<Row>({kDdrFull8, {{'B', 0x0700, 900}}})},
           {"trigger 2", {Trigger(2)}, TriggerFrames(2)},
       }}}},
    {kSuite, "LineTimeOfEachSpeed",
     Join<Camera>({LineTimes(
                       {
                           {kFastRow, 0, NX_PIXELFORMAT_RAW8, 0, 900},
                           {kFastRow, 0, NX_PIXELFORMAT_RAW12, 0, 1800},
                           {kFastRow, 1, NX_PIXELFORMAT_RAW8, 0, 600},
                           {kFastRow, 0, NX_PIXELFORMAT_RAW8, 1, 450},
                           {kFastRow, 0, NX_PIXELFORMAT_RAW12, 1, 900},
                           {kFastRow, 1, NX_PIXELFORMAT_RAW12, 1, 300},
                           {kFastRow, 1, NX_PIXELFORMAT_RAW8, 2, 150},
                           {kSlowRow, 0, NX_PIXELFORMAT_RAW8, 2, 235 * 9},
                           {kSlowRow, 0, NX_PIXELFORMAT_RAW12, 0, 1800 * 9},
                       },
                       ModelSpeed),
                   // Nine times it on the slower link.
                   {FixedLineTime(kFastRow, 2000), FixedLineTime(kSlowRow, 18000)}})},
    // In the binned mode (line time 150) the frame is 2250 lines whatever
    // the window.
    {kSuite,
     "BinnedModeFrame",
     {{kFastRow,
       Started(1),
       {{"window",
         {WriteRoi(32, 10, 352, 410)},
         {{'B', 0x0800, 80}, {'B', 0x0900, 400}, {'B', 0x0A00, 9}, {'B', 0x0B00, 30}, {'K', 0, 0}},
         Match::Within},
        {"exposure 1 ms", {ExpoTime(1000)}, Exposure(2250, 2250 - 160)}}}}},
    {kSuite, "TriggerModeChange", {TriggerModeChanges(kFastRow, TriggerModeChangeRows)}},
    // 12-bit samples: the depth, the exposure at the old line time, then the
    // frame memory, the doubled line time and the exposure at it.
    {kSuite,
     "DepthSwitch",
     {{kFastRow,
       Join<Step>({Started(), {Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12)}}),
       {{"12 bits",
         {HighBitDepth(1)},
         Join<Row>(
             {{{'B', 0x0200, 1}}, kExposure10ms, kDdrFull12, {{'B', 0x0700, 450}}, Exposure(2250, 2250 - 534)})}}}}},
    {kSuite, "StopHaltsOutputAndSensor", {StopWrites(kFastRow, {{'B', 0x0100, 0}, {'S', 0x3000, 1}})}},
});

const bool kRegions = AddRegions({
    {kSuite,
     "RegionRules",
     {{kFastRow, 0, {0, 0, 0, 0}, {0, 0, 3840, 2160}},
      {kFastRow, 0, {10, 10, 110, 110}, {0, 8, 304, 380}},
      {kFastRow, 1, {10, 10, 110, 110}, {0, 8, 112, 112}}}},
});

}  // namespace scmos08290kmb_writes_test
}  // namespace vantrel::test::cases
