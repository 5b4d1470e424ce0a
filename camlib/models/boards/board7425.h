// The I/O-line board of MTR3CMOS02000KMA with sensors clocked at 74.25 MHz
// (MTR3CMOS03150KMA, MTR3CMOS03150KPB, MTR3CMOS20210KMA): its clock, the
// sensor's side of its open, what the board does alike on top of the 74 MHz
// boards' description, and the start-up's fixed programs. Description data
// only: the sensor that reads it is models/common/board7425_sensor.h, with
// its sensors' own (sensor_900a.cpp and the others on it).
#pragma once

#include <cstdint>

#include "device/sim_profile.h"
#include "models/boards/board74.h"

namespace vantrel {
namespace board7425 {

constexpr double kClockMHz = 74.25;
constexpr uint64_t kFrameClock10 = 742500000;  // the sensor clock in 0.1 Hz

// A sensor register by its 16-bit address, through the board's bridge.
constexpr RegRow SensorRow(uint16_t reg, uint8_t value) {
  return Page(static_cast<uint8_t>(reg >> 8), static_cast<uint8_t>(reg & 0xFF), value);
}
// A value over `bytes` consecutive sensor registers from `reg` through the
// bridge, as Wide() spreads it.
constexpr WideRows SensorWide(uint16_t reg, uint32_t value, uint8_t bytes, uint8_t topMask = 0xFF) {
  WideRows w = Wide(reg, value, bytes, topMask);
  for (uint8_t i = 0; i < w.count; ++i) w.row[i] = SensorRow(w.row[i].reg, static_cast<uint8_t>(w.row[i].value));
  return w;
}

// An offset kept below the exposure it is taken from.
constexpr uint32_t Below(uint32_t offset, uint32_t time) { return offset < time ? offset : (time ? time - 1 : 0); }

using vantrel::Rows;
using vantrel::RowTable;

// The sensor's side of these boards: the chip identifier in 0xFF00 (the
// board's version byte never asked for), the hold register at page 2
// `bracket`, windows on 16 x 8 pixels and at least 256 x 32.
constexpr SonyIoSensor Sensor(uint16_t chip, uint8_t bracket) {
  SonyIoSensor s = board74::Sensor(chip);
  s.open.askBoardVersion = false;
  s.bracket = bracket;
  s.roi = {16, 8, kAllResolutions, 0, 0, 256, 32, false};
  return s;
}

// What these boards do alike on top of `d`: software and external trigger
// switch the sensor from any mode; the bandwidth reaches the precise rate
// when asked; capabilities from the catalogue and board; a re-armed trigger
// waits 50 ms; failed pulses and line writes are reported; strobe delays
// derive at 74.25 MHz.
constexpr IoBoard74Desc Board(IoBoard74Desc d) {
  d.switchOnEveryTrigger = true;
  d.applyAsAsked = true;
  d.capsFromBoard = true;
  d.rearmMs = 50;
  d.pulseFailureReported = true;
  d.lineFailureReported = true;
  d.strobeClockMHz = kClockMHz;
  return d;
}

// The start-up's fixed programs: a wait first, three sensor programs, and
// the list that leaves standby and starts the stream.
struct StartUp {
  uint32_t leadMs;
  RowTable programs[3];
  RowTable start;
  // The board's ISP set up after the start list (Bayer code 4, this
  // demosaic method) on the colour boards; 0: none.
  uint16_t ispDemosaic = 0;
  // The closing frame-memory flush's result is the start-up's (else the
  // start-up succeeds whatever the flush gave).
  bool flushIsResult = false;
  // A failing ISP set-up goes on to the rest of the start-up.
  bool ispResultIgnored = false;
  // In trigger mode the start-up goes on whatever the sensor's switch into
  // it gave.
  bool triggerSwitchUnchecked = false;
  // The host's wait before the second program (0: none), where the first
  // program ends without the board's own pause.
  uint32_t secondLeadMs = 0;
  // The start list written register by register, its pauses on the host,
  // where the board takes no list for it.
  bool startAsTable = false;
};

}  // namespace board7425

// The sensors of MTR3CMOS02830KMA and MTR3CMOS02810KPA on the 74 MHz I/O-line
// board run at 74.25 MHz, as those of the 74.25 MHz board do (their
// descriptions live with their cameras).
constexpr double kClock7425MHz = vantrel::board7425::kClockMHz;

}  // namespace vantrel
