// Rows that the two bridge-chip cameras of the shutter and frame-length
// sensors (E3CMOS04090KPA, E3CMOS05040KPA) write alike, read from their
// documentation apart from the models' code: 'S' a sensor register, 'W' a
// 2630 chip register (request 0x51), 'F' the frame format {width, height}
// (request 0x11), 'I' a legacy step, 'T' the stopped-stream query, 'Q' a
// register read, 'P' a pause, 'U' rows the documentation leaves unknown. The
// simulated boards are of revision 2: they report the stream's stop.
#pragma once

#include <cstdint>
#include <utility>

#include "support/model_cases.h"

namespace vantrel::test::cases::shutterframe {

// The 2630 chip's start-up program of 70 pairs: 5 known, 55 unknown, the
// 61st 0x275A = `mode`, 5 unknown, the block pulses, no pause.
inline Rows ChipProgram(uint16_t mode) {
  return {{'W', 0x2708, 0xF1}, {'W', 0x2709, 0xFF}, {'W', 0x270A, 0x02}, {'W', 0x2705, 0x00},
          {'W', 0x2706, 0x03}, {'U', 0, 0},         {'W', 0x275A, mode}, {'U', 0, 0},
          {'W', 0x276C, 0x01}, {'W', 0x276C, 0x00}, {'W', 0x376C, 0x01}, {'W', 0x376C, 0x00}};
}

// The 2630 chip's start-up program of 43 pairs: 6 known, 26 unknown, the
// 33rd 0x275A = `mode`, 5 unknown, the block pulses and 10 ms.
inline Rows ChipProgram43(uint16_t mode) {
  return {{'W', 0x2705, 0x00}, {'W', 0x2706, 0x03}, {'W', 0x2705, 0x00}, {'W', 0x2780, 0x00}, {'W', 0x2781, 0x30},
          {'W', 0x2782, 0x04}, {'U', 0, 0},         {'W', 0x275A, mode}, {'U', 0, 0},         {'W', 0x276C, 0x01},
          {'W', 0x276C, 0x00}, {'W', 0x376C, 0x01}, {'W', 0x376C, 0x00}, {'P', 0, 10}};
}

// A value low byte first over two sensor registers.
inline Rows Pair(uint16_t reg, uint32_t v) {
  return {{'S', reg, uint16_t(v & 0xFF)}, {'S', uint16_t(reg + 1), uint16_t(v >> 8 & 0xFF)}};
}

// The line length L bracketed by the hold 0x3001.
inline Rows Line(uint16_t line) { return Join<Row>({{{'S', 0x3001, 1}}, Pair(0x3034, line), {{'S', 0x3001, 0}}}); }

// Shutter S and frame length F, bracketed by the hold: 0x3058-0x305A
// (S >> 16 is 0 for every S these sensors reach) and 0x3030-0x3032 (the
// top four bits).
inline Rows Shutter(uint32_t s, uint32_t f) {
  return {{'S', 0x3001, 1},
          {'S', 0x3058, uint16_t(s & 0xFF)},
          {'S', 0x3059, uint16_t(s >> 8 & 0xFF)},
          {'S', 0x305A, uint16_t(s >> 16)},
          {'S', 0x3030, uint16_t(f & 0xFF)},
          {'S', 0x3031, uint16_t(f >> 8 & 0xFF)},
          {'S', 0x3032, uint16_t(f >> 16 & 0x0F)},
          {'S', 0x3001, 0}};
}

// Gain code c: 0x30E8 = c & 0xFF, 0x30E9 = (c >> 8) & 7, in the hold.
inline Rows Gain(uint16_t code) {
  return {
      {'S', 0x3001, 1}, {'S', 0x30E8, uint16_t(code & 0xFF)}, {'S', 0x30E9, uint16_t(code >> 8 & 7)}, {'S', 0x3001, 0}};
}
inline const Rows kGain100 = Gain(0);

// The sensor's window list of 16 pairs: start column, width + 24, the
// height rows, start row, the vertical size, P and Q, the end value E.
struct SensorWindow {
  uint16_t xs, width24, height, ys, vertical, p, q, end;
};
inline Rows SensorWindowRows(const SensorWindow& w) {
  return Join<Row>({Pair(0x302C, w.xs),
                    Pair(0x302E, w.width24),
                    Pair(0x3056, w.height),
                    Pair(0x3074, w.ys),
                    Pair(0x3076, w.vertical),
                    {{'S', 0x30C6, w.p}, {'S', 0x30C7, 0}, {'S', 0x30CE, w.q}, {'S', 0x30CF, 0}},
                    Pair(0x30D8, w.end)});
}

// The 2630 chip's window group: 0x2710 = 0x73, then x start, y start,
// width and height, each low byte first (9 pairs).
inline Rows ChipWindow(uint16_t x, uint16_t y, uint16_t w, uint16_t h) {
  const auto pair = [](uint16_t reg, uint16_t v) {
    return Rows{{'W', reg, uint16_t(v & 0xFF)}, {'W', uint16_t(reg + 1), uint16_t(v >> 8)}};
  };
  return Join<Row>({{{'W', 0x2710, 0x73}}, pair(0x2720, x), pair(0x2722, y), pair(0x2724, w), pair(0x2726, h)});
}

// The sensor woken for programming.
inline const Rows kWake = {{'S', 0x3002, 1}, {'S', 0x3000, 1}};
// The stream's stop (step 4, reported after 10 ms), the format, step 2.
inline const Rows kStopped = {{'I', 0, 4}, {'P', 0, 10}, {'T', 0, 0}};
inline Rows Format(uint16_t w, uint16_t h) { return {{'F', w, h}, {'I', 0, 2}}; }
inline const Rows kStreamOn = {{'I', 0, 3}};

constexpr HRESULT kTimeout = static_cast<HRESULT>(0x8007001F);

// A camera started at resolution 1 switched to the still at resolution 0
// and back: the stream stopped, `into` or `back`, the stream restarted.
inline Camera StillSwitches(uint16_t pid, const Rows& into, const Rows& back) {
  return {pid,
          Started(1),
          {{"into the still", {StillResolution(0, 1, 0)}, Join<Row>({kStopped, into, kStreamOn})},
           {"back", {StillResolution(0, 0, 0)}, Join<Row>({kStopped, back, kStreamOn})}},
          Reader::Legacy2630};
}

// The start-up of `pid` at resolution `res`: its writes from the first of
// `rows` to the last.
inline Camera BridgeStartUp(uint16_t pid, int64_t res, Rows rows) {
  Camera c = StartUp(pid, std::move(rows), res);
  c.reader = Reader::Legacy2630;
  return c;
}

// A start-up at resolution 1 whose identifier register `reg` never answers:
// the time-out after its last read.
inline Camera ChipNeverAnswers(uint16_t pid, uint16_t reg) {
  return {pid,
          {Open(), Size(1), FailWrites(reg, 400)},
          {{"start-up", {Returns(kTimeout, Start(1))}, {{'Q', reg, 0}}, Match::Ending}},
          Reader::Legacy2630};
}

}  // namespace vantrel::test::cases::shutterframe
