// SCMOS02300KMA's writes read a second time from its documentation, apart
// from the model's code: on a started camera (the one 1920 x 1200 window,
// speed 2, 8-bit samples, video mode). Its sensor sits behind the board's
// bridge, so every sensor row is a board write.
#include "support/board_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace scmos02300kma_writes_test {

constexpr uint16_t kPid = 0x15D0;
const char kSuite[] = "Scmos02300kmaWrites";

Rows Exposure(uint32_t frame, uint16_t shutter) {
  return {Br(0x020C, 1),
          Br(0x029A, static_cast<uint8_t>(shutter)),
          Br(0x029B, static_cast<uint8_t>(shutter >> 8)),
          {'B', 0x4000, static_cast<uint16_t>(frame >> 16)},
          {'B', 0x5000, static_cast<uint16_t>(frame)},
          Br(0x020C, 0)};
}

Rows GainCode(uint16_t code) {
  return {Br(0x020C, 1), Br(0x0404, static_cast<uint8_t>(code)), Br(0x0405, (code >> 8) & 1), Br(0x020C, 0)};
}

const Rows kFlush = {{'B', 0xB200, 1}, {'P', 0, 1}, {'R', 0, 0}, {'P', 0, 30}, {'B', 0xB200, 0}};

// Frame size of the full window: 480 x 1200 = 576,000 words of four.
const Rows kFrameSize = {{'B', 0xB600, 1}, {'B', 0x5A00, 0}, {'B', 0x5C00, 576000 >> 5 & 0xFFFF}, {'B', 0x5E00, 0}};

// 10 ms at line 1340 is (270,000 + 670) / 1340 = 201 lines of the 1320-line
// frame.
const Rows kExposure10ms = Exposure(1320, 1320 - 201);

Rows Speed(uint16_t line, uint16_t lines) {
  return Join<Row>({kFrameSize, {{'B', 0x8000, line}}, Exposure(1320, static_cast<uint16_t>(1320 - lines))});
}

Rows Window(uint16_t x, uint16_t y, uint16_t w, uint16_t h) {
  return {Br(0x0300, 3),
          Br(0x0301, static_cast<uint8_t>(x)),
          Br(0x0302, (x >> 8) & 0x1F),
          Br(0x0303, static_cast<uint8_t>(y)),
          Br(0x0304, (y >> 8) & 0x0F),
          Br(0x0305, static_cast<uint8_t>(w + 8)),
          Br(0x0306, ((w + 8) >> 8) & 0x1F),
          Br(0x0307, static_cast<uint8_t>(h + 8)),
          Br(0x0308, ((h + 8) >> 8) & 0x0F),
          {'B', 0xA200, static_cast<uint16_t>(w / 4)},
          {'B', 0xA400, h},
          {'B', 0xA600, 1},
          {'B', 0xA800, 0x0D}};
}

const Rows kStartUp = Join<Row>({
    {Br(0x0200, 1),    Br(0x0292, 0x10), Br(0x0293, 0x02), Br(0x0294, 0x10), Br(0x0295, 0x02), {'P', 0, 10},
     Br(0x0205, 0x20), Br(0x021C, 0x41), Br(0x0228, 0x30), Br(0x022E, 0x00), Br(0x0213, 0x00), Br(0x0214, 0x01),
     Br(0x021D, 0x01), Br(0x021E, 0x02), Br(0x027E, 0x08), Br(0x02A9, 0x30), Br(0x02BC, 0x10), Br(0x02BE, 0x45),
     Br(0x02BF, 0x20), Br(0x02C0, 0x02), Br(0x02C2, 0xA0), Br(0x02D7, 0x00), Br(0x0412, 0x20), Br(0x0413, 0x20),
     Br(0x041A, 0x08), Br(0x0567, 0x04), Br(0x0568, 0x11), Br(0x056C, 0x05), Br(0x0573, 0x0C), Br(0x0575, 0x0F),
     Br(0x058F, 0x7C), Br(0x07B7, 0x04), Br(0x07C5, 0x85), Br(0x07D5, 0x5A), Br(0x0825, 0x10), Br(0x082B, 0xE0),
     Br(0x082C, 0x0A), Br(0x0830, 0xAF), Br(0x0831, 0x10)},
    {{'V', 1, 0}},
    {Br(0x0215, 0x00), Br(0x021F, 0x00), Br(0x02A0, 0xA4), Br(0x02A5, 0x08)},
    Window(0, 0, 1920, 1200),
    // The window re-applies speed and exposure, then flushes.
    Speed(1340, 201),
    {{'U', 0, 0}},
    kFlush,
    {{'P', 0, 1}, Br(0x0200, 0), {'B', 0x0A00, 0xFFFF}, {'P', 0, 30}},
    kFlush,
    {{'P', 0, 1}},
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
           // 20,149 lines, past the frame: it grows to the lines + 10, shutter 10.
           {"exposure 1 s", {ExpoTime(1000000)}, Exposure(20149 + 10, 10)},
           {"gain 100", {ExpoGain(100)}, GainCode(0)},
           {"gain 4800", {ExpoGain(4800)}, GainCode(336)},
           {"speed 3", {SetSpeed(3)}, Join<Row>({kFrameSize, {{'B', 0x8000, 2400}}})},
           {"speed 0", {SetSpeed(0)}, Join<Row>({kFrameSize, {{'B', 0x8000, 2600}}})},
           // At line 2600 the documentation's example: 104 lines, shutter 1216.
           {"exposure at line 2600", {ExpoTime(10000)}, Exposure(1320, 1216)},
           {"trigger 5", {Trigger(5)}, {{'B', 0x0A00, 0}, {'B', 0x0A00, 5}}},
           {"free running", {Trigger(0xFFFF)}, {{'B', 0x0A00, 0xFFFF}}},
           {"flush", {DdrFlush()}, Join<Row>({kFlush, {{'P', 0, 1}}})},
           {"led on", {LedState(0, 1, 0)}, {{'B', 0xC000, 1}}},
           {"led off", {LedState(0, 0, 0)}, {{'B', 0xC000, 0}}},
           {"led blinking", {Returns(NX_E_NOTIMPL, LedState(0, 2, 0))}, {}},
       },
       Reader::Board}}},
    // 12-bit samples: the depth requests, then the doubled line length and
    // the exposure at it.
    {kSuite,
     "DepthSwitch",
     {{kPid,
       Join<Step>({Started(), {Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12)}}),
       {{"12 bits",
         {HighBitDepth(1)},
         Join<Row>({{{'V', 0, 0}, {'P', 0, 10}, {'V', 1, 1}},
                    kFrameSize,
                    {{'B', 0x8000, 2680}},
                    Exposure(1320, 1320 - 101)})}},
       Reader::Board}}},
    // 100 x 320 = 32,000 words: bits 0-4 are 0, bits 5 and up 1000.
    {kSuite,
     "WindowOfARegion",
     {{kPid,
       Started(),
       {{"window",
         {WriteRoi(32, 16, 32 + 400, 16 + 320)},
         Join<Row>({Window(32, 16, 400, 320),
                    {{'B', 0xB600, 1}, {'B', 0x5A00, 0}, {'B', 0x5C00, 1000}, {'B', 0x5E00, 0}, {'B', 0x8000, 1340}},
                    Exposure(440, 440 - 201),
                    kFlush,
                    {{'P', 0, 1}}})}},
       Reader::Board}}},
    {kSuite, "StopPutsTheSensorInStandby", {StopWrites(kPid, {Br(0x0200, 1)}, Reader::Board)}},
});

const bool kRegions = AddRegions({
    {kSuite,
     "RegionRules",
     {{kPid, 0, {0, 0, 0, 0}, {0, 0, 1920, 1200}},
      {kPid, 0, {1900, 0, 1910, 100}, {1552, 0, 1920, 304}},
      {kPid, 0, {0, 10, 0, 20}, {0, 0, 368, 304}}}},
});

}  // namespace scmos02300kma_writes_test
}  // namespace vantrel::test::cases
