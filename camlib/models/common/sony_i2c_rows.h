// Rows that the Sony sensors on the later boards' I2C master share: the
// register hold 0x3001 around grouped writes, the standby switches (0x3002
// the master, 0x3000 standby) with the 20 ms the sensor takes, and the board
// and sensor programs of a description's steps. Description data only.
#pragma once

#include <cstddef>
#include <cstdint>

#include "models/sonycmos/sony_sensor.h"

namespace vantrel::sonyi2c {

constexpr uint16_t kHold = 0x3001;
constexpr uint16_t kStandby = 0x3000, kMaster = 0x3002;

// A setting's row on the sensor.
constexpr FieldRow S(FieldRow row) { return OnSensor(row); }
inline constexpr FieldRow kHeld = S(Fixed({kHold, 0x01})), kReleased = S(Fixed({kHold, 0x00}));

// The exposure, held: the shutter in three bytes from `shutter` (0x3050
// on most), the frame length in three from `frame` (the top ones 4 bits),
// the line length the exposure takes (kLine) in two from `line`.
template <uint16_t frame, uint16_t line, uint16_t shutter = 0x3050>
inline constexpr FieldRow kExposureRows[] = {
    kHeld,
    S(Field({shutter, 0}, SonyField::kShutter, 0, 0xFF)),
    S(Field({static_cast<uint16_t>(shutter + 1), 0}, SonyField::kShutter, 8, 0xFF)),
    S(Field({static_cast<uint16_t>(shutter + 2), 0}, SonyField::kShutter, 16, 0x0F)),
    S(Field({frame, 0}, SonyField::kFrameLength, 0, 0xFF)),
    S(Field({static_cast<uint16_t>(frame + 1), 0}, SonyField::kFrameLength, 8, 0xFF)),
    S(Field({static_cast<uint16_t>(frame + 2), 0}, SonyField::kFrameLength, 16, 0x0F)),
    S(Field({line, 0}, SonyField::kLine, 0, 0xFF)),
    S(Field({static_cast<uint16_t>(line + 1), 0}, SonyField::kLine, 8, 0xFF)),
    kReleased,
};

// The 11-bit gain code in two bytes from `low`, held.
template <uint16_t low>
inline constexpr FieldRow kGainRows[] = {
    kHeld,
    S(Field({low, 0}, SonyField::kValue, 0, 0xFF)),
    S(Field({static_cast<uint16_t>(low + 1), 0}, SonyField::kValue, 8, 0x07)),
    kReleased,
};

// The sensor's line length in two bytes, held.
template <uint16_t low>
inline constexpr FieldRow kLineRows[] = {
    kHeld,
    S(Field({low, 0}, SonyField::kLine, 0, 0xFF)),
    S(Field({static_cast<uint16_t>(low + 1), 0}, SonyField::kLine, 8, 0xFF)),
    kReleased,
};

// The board's crop after the sensor's window: the width in units of 4, the
// height, fixed offsets; each row written alone.
template <uint16_t left, uint16_t top>
inline constexpr FieldRow kFixedCropRows[] = {
    Field({sonyreg::kCropWidth, 0}, SonyField::kWidth, 2, 0xFFFF),
    Field({sonyreg::kCropHeight, 0}, SonyField::kHeight, 0, 0xFFFF),
    Fixed({sonyreg::kCropLeft, left}),
    Fixed({sonyreg::kCropTop, top}),
};

// Into standby; out of it (the release), and out of it after a still
// switch's new mode.
inline constexpr RegRow kStandbyOn[] = {{kMaster, 0x01}, {kStandby, 0x01}, Pause(20)};
inline constexpr RegRow kRelease[] = {{kStandby, 0x00}, Pause(20), {kMaster, 0x00}};
inline constexpr RegRow kStandbyOff[] = {Pause(25), {kStandby, 0x00}, Pause(20), {kMaster, 0x00}};

// The window of the sensors whose window registers lie at 0x303C to 0x3047:
// 48 columns and rows larger than the image, the board's crop after it.
inline constexpr FieldRow kFullWindowRows[] = {
    S(Field({0x303C, 0}, SonyField::kLeft, 0, 0xFF)),       S(Field({0x303D, 0}, SonyField::kLeft, 8, 0x1F)),
    S(Field({0x303E, 0}, SonyField::kWidth, 0, 0xFF, 48)),  S(Field({0x303F, 0}, SonyField::kWidth, 8, 0x1F, 48)),
    S(Field({0x3044, 0}, SonyField::kTop, 0, 0xFF)),        S(Field({0x3045, 0}, SonyField::kTop, 8, 0x1F)),
    S(Field({0x3046, 0}, SonyField::kHeight, 0, 0xFF, 48)), S(Field({0x3047, 0}, SonyField::kHeight, 8, 0x1F, 48)),
};
// Binned these sensors' image is the board's crop alone, at (x + 4) / 4,
// y + 18.
inline constexpr FieldRow kBinnedCropRows[] = {
    Field({sonyreg::kCropWidth, 0}, SonyField::kWidth, 2, 0xFFFF),
    Field({sonyreg::kCropHeight, 0}, SonyField::kHeight, 0, 0xFFFF),
    Field({sonyreg::kCropLeft, 0}, SonyField::kLeft, 2, 0xFFFF, 4),
    Field({sonyreg::kCropTop, 0}, SonyField::kTop, 0, 0xFFFF, 18),
};

// The sensors reached either behind the board's bridge or over its I2C
// master: a bridged row {0x1000 | page, address << 8 | value} of pages 2
// to 6 is register 0x3000 + (page - 2) x 0x100 + address over the master.
// Other rows (board registers, pauses, unknown rows) stay as they are.
constexpr RegRow FromBridge(RegRow r) {
  const uint16_t page = r.reg & 0xFF;
  if ((r.reg & 0xFF00) != 0x1000 || page < 2 || page > 6) return r;
  return {static_cast<uint16_t>(0x3000 + ((page - 2) << 8) + (r.value >> 8)), static_cast<uint16_t>(r.value & 0xFF)};
}
// A setting's bridged row as the sensor's row over the master.
constexpr FieldRow FromBridge(FieldRow f) {
  const RegRow r = FromBridge(f.base);
  if (r.reg == f.base.reg) return f;
  f.base = r;
  f.target = ProgramTarget::kSensor;
  return f;
}
template <typename Row, size_t N>
struct Rows {
  Row rows[N];
};
// The first M rows of a bridged table over the master.
template <size_t M, typename Row, size_t N>
constexpr Rows<Row, M> FromBridge(const Row (&table)[N]) {
  static_assert(M > 0 && M <= N, "rows of the table");
  Rows<Row, M> out{};
  for (size_t i = 0; i < M; ++i) out.rows[i] = FromBridge(table[i]);
  return out;
}
template <typename Row, size_t N>
constexpr Rows<Row, N> FromBridge(const Row (&table)[N]) {
  return FromBridge<N>(table);
}

constexpr RegProgram Sensor(ProgramEnd end, const RegRow* rows, uint16_t n) {
  return {ProgramTarget::kSensor, end, rows, n};
}
template <size_t N>
constexpr RegProgram Sensor(ProgramEnd end, const RegRow (&rows)[N]) {
  return Sensor(end, rows, static_cast<uint16_t>(N));
}

}  // namespace vantrel::sonyi2c
