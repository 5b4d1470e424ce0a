// The writes that both ITCMOS02300KPB boards make alike, read from their
// documentation: the colour 1920 x 1200 sensor of chip 0x249B behind the
// 37.125 MHz board of register pairs (request 0xDA, 'L' at each list's
// end). Every sensor row is a board write through the bridge (board 0x1000
// | R >> 8 = (R & 0xFF) << 8 | v). Cameras of the USB 3 row, 8-bit
// samples, 100 % bandwidth (line 986), precise rate 30.0 frames a second,
// video mode, unless a case says otherwise.
#pragma once

#include "support/model_cases.h"

namespace vantrel::test::cases::sensor249b {

constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12, kRgb = NX_PIXELFORMAT_RGB888;
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

constexpr Row Br(uint16_t reg, uint8_t value) {
  return {'B', static_cast<uint16_t>(0x1000 | reg >> 8), static_cast<uint16_t>((reg & 0xFF) << 8 | value)};
}
constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row kPairs = {'L', 0, 0}, kFifo = {'R', 0, 0};
// The frame memory flushed: 0xB200 up, 1 ms, the FIFO reset, 30 ms, down,
// 1 ms; its rows alone for the last rows of a call.
inline const Rows kFlush = {B(0xB200, 1), P(1), kFifo, P(30), B(0xB200, 0), P(1)};
inline const Rows kFlushRows = {B(0xB200, 1), kFifo, B(0xB200, 0)};

// clang-format off
// The start-up's head: the sensor to standby, its clocks one by one and 10
// ms, the sample width, the mode list (34 pairs).
inline Rows StartHead(bool wide) {
  return {B(0x1002, 0x0001), Br(0x0292, 0x10), Br(0x0293, 0x02), Br(0x0294, 0x10), Br(0x0295, 0x02), P(10),
          B(0x0200, wide ? 1 : 0),
          Br(0x0205, 0x20), Br(0x0213, 0x00), Br(0x0214, 0x01), Br(0x0216, 0x02), Br(0x021C, 0x41), Br(0x021D, 0x00),
          Br(0x021E, 0x02), Br(0x0228, 0x30), Br(0x022E, 0x00), Br(0x027E, 0x08), Br(0x02A9, 0x30), Br(0x02BC, 0x10),
          Br(0x02BE, 0x45), Br(0x02BF, 0x20), Br(0x02C0, 0x02), Br(0x02C2, 0xA0), Br(0x02D7, 0x00), Br(0x0412, 0x20),
          Br(0x0413, 0x20), Br(0x041A, 0x08), Br(0x0567, 0x04), Br(0x0568, 0x11), Br(0x056C, 0x05), Br(0x0573, 0x0C),
          Br(0x0575, 0x0F), Br(0x058F, 0x7C), Br(0x07B7, 0x04), Br(0x07C5, 0x85), Br(0x07D5, 0x5A), Br(0x0825, 0x10),
          Br(0x082B, 0xE0), Br(0x082C, 0x0A), Br(0x0830, 0xAF), Br(0x0831, 0x10), kPairs};
}
// clang-format on

// The readout rows one by one, the board's bin register first.
inline Rows Readout(uint16_t binRegister) {
  return {B(binRegister, 0), Br(0x0215, 0x00), Br(0x021F, 0x00), Br(0x02A0, 0xA4), Br(0x02A5, 0x08)};
}

// Started with `format` at full bandwidth; at 30.0 frames a second where
// `precise`.
inline std::vector<Step> StartedAt(int64_t format = k8, bool precise = true) {
  std::vector<Step> steps = {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, format), Start(0), Bandwidth(100, 1)};
  if (precise) steps.push_back(Option(NX_OPTION_PRECISE_FRAMERATE, 300));
  return steps;
}

// The sensor's window w x h from (x, y) (mode 3; w + 16, h + 8, low bytes
// first) with the board's crop rows after it, one pair list.
inline Rows SensorWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y, const Rows& crop) {
  return Join<Row>({{Br(0x0300, 0x03), Br(0x0301, x & 0xFF), Br(0x0302, (x >> 8) & 0x1F), Br(0x0303, y & 0xFF),
                     Br(0x0304, (y >> 8) & 0x0F), Br(0x0305, (w + 16) & 0xFF), Br(0x0306, ((w + 16) >> 8) & 0x1F),
                     Br(0x0307, (h + 8) & 0xFF), Br(0x0308, ((h + 8) >> 8) & 0x0F)},
                    crop,
                    {kPairs}});
}

// On the first board: the frame memory, slot bytes B = pixel bytes + 4104,
// N = 512,000,000 / B - 1 slots, the memory N x B, one pair list; then the
// packets as single writes: l, m low and high.
inline Rows FrameMemory(uint32_t n, uint32_t b, uint32_t total, uint16_t l, uint32_t m) {
  return {B(0xB600, n), B(0xB800, b & 0xFFF8), B(0xBA00, b >> 16), B(0xBC00, total),  B(0xBE00, total >> 16),
          kPairs,       B(0x5A00, l),          B(0x5C00, m),       B(0x5E00, m >> 16)};
}
// 1920 x 1200 = 2,304,000 at 8 bits: B = 2,308,104, N = 220, N x B =
// 507,782,880 = 0x1E4426E0; m = 2,304,064 / 512 = 4500, l = 64 / 8 = 8.
inline const Rows kFullMemory = FrameMemory(220, 2308104, 0x1E4426E0, 8, 4500);
// At 12 bits: B = 4,612,104, N = 110, N x B = 507,331,440 = 0x1E3D4370; m =
// 2,304,032 / 256 = 9000, l = 32 / 4 = 8.
inline const Rows kWideMemory = FrameMemory(110, 4612104, 0x1E3D4370, 8, 9000);

// The window w x h from (x, y), the first board's crop w / 4, h, 3, 10; then
// the frame memory.
inline Rows Window(uint32_t w, uint32_t h, uint32_t x, uint32_t y, const Rows& memory) {
  return Join<Row>({SensorWindow(w, h, x, y, {B(0xA200, w / 4), B(0xA400, h), B(0xA600, 3), B(0xA800, 10)}), memory});
}

// One exposure on the first board: SHS S in the hold, VMAX V (0x4000 high,
// 0x5000 low), the board's exposure clocks E, the fixed 14 x 37.125 = 519
// and the frame time F (line x 1254); one pair list.
inline Rows ExposureRows(uint32_t s, uint32_t v, uint32_t e, uint32_t f) {
  return {Br(0x020C, 1),      Br(0x029A, s & 0xFF), Br(0x029B, (s >> 8) & 0x0F),
          B(0x4000, v >> 16), B(0x5000, v),         Br(0x020C, 0),
          B(0xEC05, e >> 16), B(0xEC06, e),         B(0xEC26, 519),
          B(0xEC24, f >> 16), B(0xEC25, f),         kPairs};
}

// The sensor's trigger register `code` (0 in video mode) in standby and the
// hold (one pair list), 10 ms, the board's side `m`.
inline Rows SensorTrigger(uint8_t m, uint8_t code, bool pause = true) {
  Rows rows = {Br(0x0200, 1), Br(0x020C, 1), Br(0x0213, m ? code : 0), Br(0x020C, 0), Br(0x0200, 0), kPairs};
  if (pause) rows.push_back(P(10));
  rows.push_back(B(0xEC00, m));
  return rows;
}

// The gain code trunc(200 x log10(g / 100)) in the hold.
inline Rows Gain(uint16_t code) {
  return {Br(0x020C, 1), Br(0x0404, code & 0xFF), Br(0x0405, (code >> 8) & 1), Br(0x020C, 0), kPairs};
}

// The gain codes: 100 % 0, 200 % 60, 4800 % (the most) 336.
inline std::vector<Check> GainChecks() {
  return {{"100", {ExpoGain(100)}, Gain(0)}, {"200", {ExpoGain(200)}, Gain(60)}, {"4800", {ExpoGain(4800)}, Gain(336)}};
}

inline Camera Lists(uint16_t product, std::vector<Step> setup, std::vector<Check> checks) {
  return {product, std::move(setup), std::move(checks), Reader::Lists};
}

// The trigger counts and mode switches of a board whose stream is held by
// `hold` and let go by `release` around them, its sensor's trigger code
// `code`.
inline std::vector<Camera> TriggerCameras(uint16_t product, Row hold, Row release, uint8_t code) {
  const auto sensor = [code](uint8_t m) { return SensorTrigger(m, code); };
  return {
      Lists(product, Join<Step>({StartedAt(), {TriggerMode(1)}}),
            {
                // The cancel takes the sensor out of trigger mode.
                {"cancel", {Trigger(0xFFFF)}, sensor(0)},
                // A count, then the software pulse as one pair list.
                {"three", {Trigger(3)}, {B(0xEC03, 3), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kPairs}},
                // The re-arm with the stream held: out, 1 ms, in, 1 ms, the
                // flush, the stream let go, 10 ms.
                {"re-arm",
                 {Trigger(0)},
                 Join<Row>({{hold, P(10)}, sensor(0), {P(1)}, sensor(1), {P(1)}, kFlush, {release}})},
                // The board's side failing while held: its failure, the
                // stream let go all the same.
                {"re-arm failing",
                 {FailWrites(0xEC00, 1), Returns(kFailed, Trigger(0))},
                 Join<Row>({kFlushRows, {release}}),
                 Match::Ending},
            }),
      Lists(
          product, StartedAt(),
          {
              // Software trigger: held, the sensor in, the software source,
              // the flush, let go; the sensor switches from any mode.
              {"software", {TriggerMode(1)}, Join<Row>({{hold, P(10)}, sensor(1), {B(0xEC01, 5)}, kFlush, {release}})},
              {"software again",
               {TriggerMode(1)},
               Join<Row>({{hold, P(10)}, sensor(1), {B(0xEC01, 5)}, kFlush, {release}})},
              // Video: the sensor out, mixed and sequencer off, exposure and
              // gain again, the flush, let go.
              {"video",
               {TriggerMode(0)},
               Join<Row>({{hold, P(10)}, sensor(0), {B(0xEC29, 0), B(0xEC50, 0)}}),
               Match::Leading},
              {"video tail", {TriggerMode(0)}, Join<Row>({kFlushRows, {release}}), Match::Ending},
          }),
  };
}

}  // namespace vantrel::test::cases::sensor249b
