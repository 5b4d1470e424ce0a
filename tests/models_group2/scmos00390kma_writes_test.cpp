// SCMOS00390KMA's writes read a second time from its documentation, apart
// from the model's code: on a started camera (the one 720 x 544 window,
// speed 2, line length 1400, 8-bit samples, video mode). Its sensor sits
// behind the board's bridge, so every sensor row is a board write.
#include "support/board_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace scmos00390kma_writes_test {

constexpr uint16_t kPid = 0x1541;
const char kSuite[] = "Scmos00390kmaWrites";

Rows Exposure(uint32_t frame, uint32_t shutter) {
  return {Br(0x0208, 1),
          Br(0x028D, static_cast<uint8_t>(shutter)),
          Br(0x028E, static_cast<uint8_t>(shutter >> 8)),
          Br(0x028F, (shutter >> 16) & 0x0F),
          {'B', 0x4000, static_cast<uint16_t>(frame >> 16)},
          {'B', 0x5000, static_cast<uint16_t>(frame)},
          Br(0x0208, 0)};
}

Rows GainCode(uint16_t code) {
  return {Br(0x0208, 1), Br(0x0404, static_cast<uint8_t>(code)), Br(0x0405, (code >> 8) & 1), Br(0x0208, 0)};
}

const Rows kFlush = {{'B', 0xB200, 1}, {'P', 0, 1}, {'R', 0, 0}, {'P', 0, 30}, {'B', 0xB200, 0}, {'P', 0, 1}};

// At line 1400 10 ms is 530 lines and 1 ms 53 of the 590-line frame
// (544 + 46).
const Rows kExposure10ms = Exposure(590, 590 - 530);
const Rows kExposure1ms = Exposure(590, 590 - 53);

// Frame size of the full window: 180 x 544 = 97,920 words of four.
const Rows kFrameSize = {{'B', 0xB600, 1}, {'B', 0x5A00, 0}, {'B', 0x5C00, 97920 >> 5}, {'B', 0x5E00, 0}};

Rows Window(uint16_t x, uint16_t y, uint16_t w, uint16_t h) {
  return {Br(0x0512, static_cast<uint8_t>(y)),
          Br(0x0513, (y >> 8) & 0x1F),
          Br(0x0516, static_cast<uint8_t>(h + 20)),
          Br(0x0517, ((h + 20) >> 8) & 0x0F),
          Br(0x0510, static_cast<uint8_t>(x)),
          Br(0x0511, (x >> 8) & 0x1F),
          Br(0x0514, static_cast<uint8_t>(w + 16)),
          Br(0x0515, ((w + 16) >> 8) & 0x0F),
          {'B', 0xA200, static_cast<uint16_t>(w / 4)},
          {'B', 0xA400, h},
          {'B', 0xA600, 1},
          {'B', 0xA800, 0x10}};
}

const Rows kStartUp = Join<Row>({
    {{'V', 1, 0}, Br(0x0200, 1), {'P', 0, 10}},
    {Br(0x0289, 0xB0), Br(0x028A, 0x0F), Br(0x028B, 0x80), Br(0x028C, 0x0C), {'P', 0, 10},     Br(0x020D, 0x28),
     Br(0x0210, 0x4A), Br(0x0211, 0x02), Br(0x0214, 0xF2), Br(0x0215, 0x00), Br(0x02AF, 0x0D), Br(0x041A, 0x00),
     Br(0x0207, 0x01), Br(0x0C00, 0x80), Br(0x1214, 0x1C), Br(0x0426, 0x02), Br(0x0A32, 0xF5), Br(0x0A33, 0x00),
     Br(0x0F48, 0xA3), Br(0x0F49, 0x00), Br(0x0F4A, 0x85), Br(0x0F4B, 0x00), Br(0x0958, 0xA3), Br(0x0959, 0x00),
     Br(0x095A, 0x85), Br(0x095B, 0x00), Br(0x0279, 0x08), Br(0x0AA2, 0xF6), Br(0x0AA3, 0x00), Br(0x12C1, 0xF6),
     Br(0x12C7, 0x0F), Br(0x03C8, 0xF3), Br(0x12C8, 0x00), Br(0x03D0, 0xF4)},
    {Br(0x0200, 1)},
    {Br(0x0205, 0x21),
     Br(0x020A, 0x01),
     {'B', 0x0200, 1},
     Br(0x020C, 0x01),
     Br(0x0216, 0x01),
     Br(0x120E, 0x48),
     Br(0x1241, 0x28),
     Br(0x0365, 0x60),
     Br(0x0369, 0xB0),
     Br(0x036A, 0x01),
     Br(0x12A2, 0x0A),
     Br(0x021B, 0x00),
     Br(0x021C, 0x30),
     Br(0x0454, 0x00),
     Br(0x0455, 0x00),
     Br(0x0222, 0xF0),
     Br(0x0412, 0x08),
     Br(0x0236, 0xF0),
     Br(0x0500, 0x03)},
    // The window re-applies speed and the held exposure (1 ms), then
    // flushes.
    Window(0, 0, 720, 544),
    kFrameSize,
    {{'B', 0x8000, 1400}},
    kExposure1ms,
    kFlush,
    {Br(0x0200, 0), {'P', 0, 30}},
    kFlush,
    kExposure10ms,
    {{'B', 0x0A00, 0xFFFF}, {'P', 0, 600}},
    // The stream restart (its legacy steps are not named here).
    {{'U', 0, 0}, {'B', 0x0A00, 0}},
    kFlush,
    {{'U', 0, 0}, {'B', 0x0A00, 0xFFFF}},
});

const bool kAdded = AddCases({
    {kSuite, "StartUp", {{kPid, {Open(), Size(0)}, {{"start-up", {Start(0)}, kStartUp}}, Reader::Board}}},
    {kSuite,
     "Settings",
     {{kPid,
       Started(),
       {
           {"exposure 10 ms", {ExpoTime(10000)}, kExposure10ms},
           // 53,036 lines, past the frame: it grows to the lines + 15, shutter 15.
           {"exposure 1 s", {ExpoTime(1000000)}, Exposure(53036 + 15, 15)},
           {"gain 100", {ExpoGain(100)}, GainCode(0)},
           {"gain 5000", {ExpoGain(5000)}, GainCode(339)},
           {"black 16", {BlackLevel(16)}, {Br(0x0208, 1), Br(0x0454, 0), Br(0x0455, 1), Br(0x0208, 0)}},
           {"speed 3", {SetSpeed(3)}, Join<Row>({kFrameSize, {{'B', 0x8000, 3400}}})},
           {"speed 0", {SetSpeed(0)}, Join<Row>({kFrameSize, {{'B', 0x8000, 2800}}})},
           // At line 2800 the documentation's example: 1 ms is 27 lines.
           {"exposure at line 2800", {ExpoTime(1000)}, Exposure(590, 563)},
           {"trigger 5", {Trigger(5)}, {{'B', 0x0A00, 0}, {'B', 0x0A00, 5}}},
           {"free running", {Trigger(0xFFFF)}, {{'B', 0x0A00, 0xFFFF}}},
           {"led on", {LedState(0, 1, 0)}, {{'B', 0xC000, 1}}},
       },
       Reader::Board}}},
    // 12-bit samples: the depth requests, the doubled line length and the
    // exposure at it; the black level is then written as it is.
    {kSuite,
     "DepthSwitch",
     {{kPid,
       Join<Step>({Started(), {Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12)}}),
       {// 1 ms at line 2800 is 27 lines.
        {"12 bits",
         {HighBitDepth(1)},
         Join<Row>({{{'V', 0, 0}, {'P', 0, 10}, {'V', 1, 1}}, kFrameSize, {{'B', 0x8000, 2800}}, Exposure(590, 563)})},
        {"black 16", {BlackLevel(16)}, {Br(0x0208, 1), Br(0x0454, 16), Br(0x0455, 0), Br(0x0208, 0)}}},
       Reader::Board}}},
    // The stop restarts the stream, then puts the sensor in standby.
    {kSuite,
     "StopRestartsThenStandby",
     {StopWrites(kPid, Join<Row>({{{'U', 0, 0}, {'B', 0x0A00, 0}}, kFlush, {{'U', 0, 0}, Br(0x0200, 1)}}),
                 Reader::Board)}},
});

const bool kRegions = AddRegions({
    {kSuite, "RegionRules", {{kPid, 0, {0, 0, 0, 0}, {0, 0, 720, 544}}, {kPid, 0, {0, 16, 400, 24}, {0, 16, 400, 48}}}},
});

}  // namespace scmos00390kma_writes_test
}  // namespace vantrel::test::cases
