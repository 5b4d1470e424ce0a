// What every board of the 4640 x 3506 sensor (chip 0x1200) does the same
// way, whatever board revision or cooling it has: the stream gate with the
// sensor's shot flag before it, the gain code, the black level scaled to
// the readout, the shutter rule with its frame length on the board, the
// mode value of a resolution and depth, and the fan switch and stop of the
// fan-cooled boards. The family cameras and model classes of these boards
// run them on their own line clocks, bases and registers.
#pragma once

#include <cstdint>

#include "base/hresult.h"
#include "models/boards/memory_flush.h"
#include "models/sonycmos/sensor_1200_desc.h"

namespace vantrel {

class CSonyCmos;
class CUsb;

namespace sensor1200 {

inline constexpr uint16_t kFan = 0x0C00;  // fan-cooled boards: 1/0, or the level on the third board

// The gate to `n` frames (0 none, 0xFFFF without limit): the sensor's shot
// flag, the gate closed, then n; the first failure ends it, else the last
// write's result.
HRESULT Gate(CSonyCmos& cam, uint16_t n);

// A gain code worked out in floating point, truncated and held within
// low..high; a code below low, or none at all (the logarithm of a gain of
// 0), is low.
uint16_t HeldCode(double code, uint16_t low, uint16_t high);

// The 10-bit gain code of `percent` (100 = unity) with `offsetDb` added:
// (20 log10(percent / 100) + offsetDb) / 0.09375 + 256, truncated, held
// within 160..576.
uint16_t GainCode(uint16_t percent, double offsetDb);
// The code written, then the gain reference 256, whose result is returned.
HRESULT WriteGain(CSonyCmos& cam, uint16_t percent, double offsetDb);

// The black level, already scaled to the pixel format's depth, as the
// sensor takes it: as given in the full-depth readout (resolution 0, high
// depth), a quarter binned at high depth, four times (16 bits) at 8 bits.
uint16_t BlackLevelCode(uint16_t level, uint8_t resolution, bool highDepth);
// Both black-level registers; the second write's result.
HRESULT WriteBlackLevel(CSonyCmos& cam, uint16_t level, uint8_t resolution, bool highDepth);

// The frame the shutter rule gives `lines` (a count past 32 bits is 0,
// then at least 1) on a base frame of `base` lines: below base - 10 the
// frame is the base and the shutter starts at base - lines; else the frame
// is lines + 10 (at most 0xFFFFFFFF) and the shutter starts at 10.
struct Shutter {
  uint32_t frame;
  uint32_t start;
};
Shutter ShutterOf(uint64_t lines, uint32_t base);
// The rule's shutter start to the sensor, the frame's high word to 0x4000
// and its low word to `lowRegister`; only the last write's result counts.
HRESULT WriteShutter(CSonyCmos& cam, uint64_t lines, uint32_t base, uint16_t lowRegister);
// The same for a sensor whose shutter start is in `startRegister` with
// `highRegister` (0 first) before it.
HRESULT WriteShutter(CSonyCmos& cam, uint64_t lines, uint32_t base, uint16_t lowRegister, uint16_t highRegister,
                     uint16_t startRegister);

// The board's mode value (kSensorMode) of resolution `res`: full at high
// depth, full at 8 bits, binned by 2, binned by 3.
uint16_t ModeValue(uint8_t res, bool highDepth);

// The later generations' line lengths by [USB 3][speed][resolution 0 at 8
// bits, at high depth, 1, 2] for the `speeds` a model has; at speed 3 on
// USB 3 the binned-by-2 readout at high depth takes `topBin2Wide` (0: the
// table's).
struct LaterLineTable {
  uint16_t speeds;
  uint16_t lines[2][4][4];
  uint16_t topBin2Wide;
};
// The line of such a table at speed `level` (beyond it: 6440); outside the
// full resolution a USB 2.0 link doubles it at high depth.
int32_t LaterLine(const LaterLineTable& table, bool fast, uint16_t level, uint8_t res, bool wide);

// The later generation's line length in clocks at speed `level` (above 3:
// 6440) for resolution `res` and the sample depth, on the fast link or USB
// 2.0, from the table of the boards whose single frame is the sensor's
// one-frame program or the other one.
int32_t LineLength(bool singleFrames, bool fast, uint16_t level, uint8_t res, bool wide);

// The line lengths of the first boards (the first cooled revision and the
// first fan-cooled board) by [USB 3][speed][resolution 0 at high depth, at 8
// bits, 1, 2] for the `speeds` a model has; at its top speed on USB 3 the
// binned-by-2 readout at high depth takes `topBin2Wide` (0: the table's).
struct FirstLineTable {
  uint16_t speeds;
  uint16_t lines[2][4][4];
  uint16_t topBin2Wide;
};
// The line of those boards at speed `level` (beyond the table: 6440),
// doubled at high depth on USB 2.0 whatever the resolution.
int32_t FirstBoardLine(const FirstLineTable& table, bool fast, uint16_t level, uint8_t res, bool wide);
// The table of the monochrome cooled camera's first board, which the first
// fan-cooled board shares.
extern const FirstLineTable kFirstBoardLines;

// The later generation's frame memory flush, which its board's form names:
// the stream gate shut and opened again around the FIFO reset.
inline constexpr MemoryFlushForm kStreamFlush = {kStreamGate, 0, 1};

// The fan of the first two fan-cooled boards: on for a level whose low 16
// bits are not 0; the write's result.
HRESULT SwitchFan(CUsb& cam, int32_t level);
// Their stop: the fan off, the gate closed, the sensor stopped; the last
// write's result.
HRESULT StopWithFan(CSonyCmos& cam);

}  // namespace sensor1200
}  // namespace vantrel
