// Rows that the transcripts of the fan-cooled 4640 x 3506 cameras share, in
// all three board revisions, as their documentation gives them: the shutter
// (start line SHS in sensor 0x0057, frame length VMAX in two board words),
// the stream gate with the sensor's flag before it, the gain and black-level
// pairs, the sensor's depth program and the trigger-mode switch. A 16-bit
// sensor register behind the bridge is two board writes (cooled_1200_rows.h).
#pragma once

#include <cstdint>

#include "support/cooled_1200_rows.h"

namespace vantrel::test::cases::fan4640 {
using namespace cooled1200;  // NOLINT: the shared rows

// The low word of the frame length: 0x5000 on the first two boards, 0x4100
// on the third.
constexpr uint16_t kFrameLowOld = 0x5000, kFrameLowNew = 0x4100;

// Shutter start `shs`, frame length `vmax`.
inline Rows Shutter(uint16_t shs, uint32_t vmax, uint16_t low = kFrameLowOld) {
  return Join<Row>({Sensor({{0x0056, 0}, {0x0057, shs}}), {B(0x4000, vmax >> 16), B(low, vmax & 0xFFFF)}});
}

// The gate: the sensor's flag, the gate closed, then `n` frames released
// (0xFFFF without limit, 0 none).
inline Rows Gate(uint16_t n) { return Join<Row>({Sensor({{0x000A, 1}}), {B(0x0A00, 0), B(0x0A00, n)}}); }

inline Rows Gain(uint16_t code) { return Sensor({{0x0052, code}, {0x0054, 256}}); }
inline Rows Black(uint16_t level) { return Sensor({{0x01CC, level}, {0x02CC, level}}); }
// The camera's default black level 1 as the board takes it: scaled to 16
// for 12-bit samples, a quarter of that binned, four times 1 at 8 bits.
template <class State>
uint16_t DefaultBlack(const State& s) {
  return s.res == 0 && s.wide ? 16 : 4;
}

// The sensor's depth program, black level back to 0.
inline Rows DepthProgram() { return Sensor({{0x002D, 0x1041}, {0x01CC, 0}, {0x02CC, 0}}); }

// The trigger-mode switch of the first two boards: the gate to `output`
// (0 in a trigger mode, 0xFFFF in video), 20 ms, the FIFO reset, 30 ms.
inline Rows TriggerSwitch(uint16_t output) { return Join<Row>({Gate(output), {P(20), kFifo, P(30)}}); }

}  // namespace vantrel::test::cases::fan4640
