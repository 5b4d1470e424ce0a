// MTR3CMOS03150KPB's writes against its documentation's, as tables on the
// case runner: the start in trigger mode, gain, black level and the
// temperature, line lengths from the bandwidth and the rate bounds, windows
// cropped by the sensor (mirrored) or by the board, trigger switches and
// counts halted by the pause request, the sequencer and the stop.
#include "base/hresult.h"
#include "models_group3/mtr3cmos03150kpb_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace mtr3cmos03150kpb_writes_test {

using namespace mtr3cmos03150kpb_rows;  // NOLINT: the shared rows

constexpr uint16_t kUsb3Row = 0x1576, kUsb2Row = 0x1577;
const char kSuite[] = "Mtr3cmos03150kpbWrites";

// Opened with 8-bit samples at resolution `res`, then started there.
std::vector<Step> StartedRaw8(int64_t res = 0) {
  return Join<Step>({{Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW8)}, Started(res)});
}

Rows Gain(uint16_t code) {
  return {kHold, Sen(0x0714, static_cast<uint8_t>(code)), Sen(0x0715, static_cast<uint8_t>(code >> 8)), kRelease,
          kBulk};
}

// The board's answer `raw` read as the sensor's temperature `tenths`.
Check TemperatureOf(const char* name, uint16_t raw, int64_t tenths) {
  return {name, {SetRegister(0x1454, raw), Clear(), Temperature(tenths)}, {Brd(0x1007, 0x9601)}};
}

// The line length from the bandwidth `percent` on a camera of `product`
// opened at `res` with `format`, then started: the frame memory of 8-bit
// samples before it (at 12 bits the line length ends the writes), and the
// rate bounds after it.
Camera LineLength(uint16_t product, int64_t res, int64_t format, int64_t percent, uint16_t line, int64_t maxRate) {
  const uint32_t w = res ? 1024 : 2048, h = res ? 768 : 1536;
  const Rows lineRows = {kHold, Sen(0x02D8, static_cast<uint8_t>(line)), Sen(0x02D9, static_cast<uint8_t>(line >> 8)),
                         kRelease, kBulk};
  const bool wide = format == NX_PIXELFORMAT_RAW12;
  return {product,
          Join<Step>({{Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format)}, Started(res)}),
          {{"bandwidth",
            {Bandwidth(percent, 0)},
            wide ? lineRows : Join<Row>({FrameMemory(w, h), lineRows}),
            wide ? Match::Ending : Match::Whole},
           {"rate bounds", {MaxFrameRate(maxRate), MinFrameRate(1)}, {}, Match::Leading}}};
}

constexpr int64_t kTriggerSource = 14;  // the I/O-control code of the trigger source

// A trigger count after the trigger option (1 software, 2 external, 3
// external with software) and, when `source` is not negative, the trigger
// source (-1: the software source it starts with).
Camera TriggerCount(const char* name, int64_t mode, int64_t source, int64_t count, Rows rows) {
  std::vector<Step> setup = Join<Step>({Started(), {Option(NX_OPTION_TRIGGER, mode)}});
  if (source >= 0) setup.push_back(IoSet(0, kTriggerSource, source));
  return {kUsb3Row, setup, {{name, {Trigger(count)}, std::move(rows)}}};
}

const Rows kPulse = {Brd(0xEC0A, 0), Brd(0xEC0A, 1), Brd(0xEC0A, 0), kBulk};

// clang-format off
const bool kAdded = AddCases({
    // Started in trigger mode, the sensor and the board wait for triggers
    // once the stream runs, from the source kept.
    {kSuite, "StartUpInTriggerMode",
     {{kUsb3Row, {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW8), Option(NX_OPTION_TRIGGER, 1), Open(), Size(0)},
       {{"start-up", {Start(0)},
         Join<Row>({{Sen(0x0200, 0x00), Sen(0x0210, 0x00), Brd(0xEC32, 1), Brd(0xEE00, 1), kBulk, {'P', 0, 20}},
                    SensorTrigger(1), {Brd(0xEC29, 0), Brd(0xEC01, 5)}, kFlush}),
         Match::Within}}}}},
    {kSuite, "GainBlackLevelAndTemperature",
     {{kUsb3Row, Started(),
       {{"unity gain", {ExpoGain(100)}, Gain(0)},
        {"20 dB", {ExpoGain(1000)}, Gain(200)},
        {"5000 %: nine bits", {ExpoGain(5000)}, Gain(339)},
        {"black level", {BlackLevel(0x1FF)}, {Sen(0x07B4, 0xFF), Sen(0x07B5, 0x01), kBulk}},
        {"sequencer gain", {SequencerGain(2, 1000)}, {Brd(0xEC52, 2), Brd(0xEC43, 201), kBulk}},
        TemperatureOf("temperature 1000", 1000, 7539),
        TemperatureOf("temperature 0", 0, -500),
        TemperatureOf("temperature 0xFFFF", 0xFFFF, 32767)}}}},
    // The line length from the bandwidth (bases 812 and 620 on the fast
    // link; 4244 and 1928 on USB 2.0, doubled at 12 bits) and the rate
    // bounds. In trigger mode the trigger frame (2218 lines after an
    // exposure) bounds the rate, and the slowest is a 65535-line frame plus
    // 15 s.
    {kSuite, "LineLengthsAndRates",
     {LineLength(kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 100, 812, 534),
      LineLength(kUsb3Row, 1, NX_PIXELFORMAT_RAW8, 100, 620, 1268),
      LineLength(kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 40, 2030, 213),
      LineLength(kUsb2Row, 0, NX_PIXELFORMAT_RAW8, 100, 4244, 102),
      LineLength(kUsb2Row, 0, NX_PIXELFORMAT_RAW12, 100, 8488, 51),
      LineLength(kUsb2Row, 1, NX_PIXELFORMAT_RAW8, 100, 1928, 407),
      LineLength(kUsb2Row, 0, NX_PIXELFORMAT_RAW12, 1, 0xFFFE, 6),  // 848,800 clamped
      {kUsb3Row, Join<Step>({StartedRaw8(), {Bandwidth(100, 0), ExpoTime(2000), TriggerModeStored(1)}}),
       {{"trigger mode", {MaxFrameRate(412), MinFrameRate(0)}, {}, Match::Leading}}}}},
    // Full readout crops on the sensor, its columns counted from the right;
    // the 2 x 2 mode crops on the board.
    {kSuite, "Windows",
     {WindowWrites(kUsb3Row, 0, {0, 0, 1024, 1536},
                   Join<Row>({{kHold, Sen(0x0304, 0x03), Sen(0x0320, 0x00), Sen(0x0321, 0x04), Sen(0x0322, 0), Sen(0x0323, 0),
                               Sen(0x0324, 0x20), Sen(0x0325, 0x04), Sen(0x0326, 0x10), Sen(0x0327, 0x06), kRelease,
                               Brd(0x0800, 256), Brd(0x0900, 1536), Brd(0x0A00, 2), Brd(0x0B00, 48), kBulk},
                              FrameMemory(1024, 1536)}),
                   NX_PIXELFORMAT_RAW8),
      WindowWrites(kUsb3Row, 0, {1792, 1000, 2048, 1032},
                   {kHold, Sen(0x0304, 0x03), Sen(0x0320, 0), Sen(0x0321, 0), Sen(0x0322, 1000 & 0xFF), Sen(0x0323, 1000 >> 8),
                    Sen(0x0324, 0x20), Sen(0x0325, 0x01), Sen(0x0326, 48), Sen(0x0327, 0), kRelease, Brd(0x0800, 64),
                    Brd(0x0900, 32)},
                   NX_PIXELFORMAT_RAW8),
      WindowWrites(kUsb3Row, 1, {16, 8, 528, 408},
                   Join<Row>({{Sen(0x0304, 0x00), Brd(0x0800, 128), Brd(0x0900, 400), Brd(0x0A00, 5), Brd(0x0B00, 31), kBulk},
                              FrameMemory(512, 400)}),
                   NX_PIXELFORMAT_RAW8),
      WindowWrites(kUsb3Row, 1, {0, 0, 0, 0}, {Sen(0x0304, 0x00), Brd(0x0800, 256), Brd(0x0900, 768), Brd(0x0A00, 1), Brd(0x0B00, 23)},
                   NX_PIXELFORMAT_RAW8)}},
    // Software, external, then video again, the stream held by the pause
    // request around each switch.
    {kSuite, "TriggerModeSwitch",
     {{kUsb3Row, Started(),
       {{"trigger mode 1", {TriggerMode(1)},
         Join<Row>({{{'Z', 0, 1}, {'P', 0, 10}}, SensorTrigger(1), {Brd(0xEC01, 5), {'U', 0, 0}}, kFlush, {{'P', 0, 10}, {'Z', 0, 0}}})},
        {"trigger mode 2", {TriggerMode(2)},
         Join<Row>({{{'Z', 0, 1}, {'P', 0, 10}}, SensorTrigger(1), {Brd(0xEC29, 0), {'U', 0, 0}}, kFlush, {{'P', 0, 10}, {'Z', 0, 0}}})},
        {"trigger mode 0", {TriggerMode(0)},
         Join<Row>({{{'Z', 0, 1}, {'P', 0, 10}}, kFlush, {{'Z', 0, 0}, Brd(0xEC29, 0), Brd(0xEC50, 0), {'U', 0, 0}}, SensorTrigger(0)})}}}}},
    {kSuite, "TriggerCounts",
     {TriggerCount("cancel, software source", 1, -1, 0xFFFF, Join<Row>({{Brd(0xEC03, 0xFFFF)}, kPulse})),
      TriggerCount("cancel, input 0", 2, 0, 0xFFFF, {Brd(0xEC03, 0xFFFF)}),
      TriggerCount("re-armed", 1, -1, 0,
                   Join<Row>({{{'Z', 0, 1}, {'P', 0, 10}}, SensorTrigger(0), {Brd(0xEC03, 1), {'P', 0, 50}}, SensorTrigger(1), kFlush,
                              {{'Z', 0, 0}, {'P', 0, 10}}})),
      TriggerCount("burst, software source", 1, -1, 3, Join<Row>({{Brd(0xEC03, 3)}, kPulse})),
      TriggerCount("burst, input 0", 2, 0, 3, {Brd(0xEC03, 3)}),
      TriggerCount("burst, input 0 with software", 3, 0, 3, Join<Row>({{Brd(0xEC03, 3)}, kPulse}))}},
    // Sequencer entries take the trigger-mode fixed part off in every mode.
    {kSuite, "SequencerAndStop",
     {{kUsb3Row, Join<Step>({StartedRaw8(), {Bandwidth(100, 0)}}),
       {{"2 ms: 143 us off", {SequencerExpoTime(1, 2000)}, {Brd(0xEC52, 1), Brd(0xEC44, Hi(92850)), Brd(0xEC46, Lo(92850)), kBulk}},
        {"100 us: a microsecond left", {SequencerExpoTime(2, 100)}, {Brd(0xEC52, 2), Brd(0xEC44, 0), Brd(0xEC46, 50), kBulk}},
        {"sequencer on", {SequencerMode(1)}, {Brd(0xEC50, 1)}},
        {"stop", {Stop()}, {Brd(0x1002, 0x0001), {'P', 0, 10}}}}}}},
});
// clang-format on

const bool kRegions = AddRegions({
    {kSuite,
     "RoiNormalisation",
     {{kUsb3Row, 0, {0, 3, 100, 37}, {0, 0, 256, 40}},
      {kUsb3Row, 0, {2040, 1530, 2048, 1536}, {1792, 1504, 2048, 1536}},
      {kUsb3Row, 1, {0, 0, 0, 0}, {0, 0, 1024, 768}}}},
});

}  // namespace mtr3cmos03150kpb_writes_test
}  // namespace vantrel::test::cases
