// The CMOS boards of the window models (SonySensor descriptions on the CMOS
// boards, models/cmos/cmos_window_sensor.h): each opens the transport
// without the legacy steps, and its sensor's rows (board rows, sensor rows
// by the family's request) come from the model's description. They differ
// in what the open reads, where the FPGA version is kept, how the real-time
// switch is written and whether triggers go through the stream gate; a board
// whose open polls a chip names the model's identifier, so the model names
// that board beside its sensor.
#pragma once

#include "models/boards/cmos_boards.h"
#include "models/boards/cmos_sensor_desc.h"
#include "models/core/sensor_rules.h"

namespace vantrel::boards {

// The bridge board's FPGA version word and the register that holds 1 while
// the stream is not in real time.
inline constexpr uint16_t kCmosVersionWord = 0xFEFF;
inline constexpr uint16_t kCmosNotRealtime = 0xB600;

// The bridge board (its crop in units of 4) that reads its FPGA version
// word once at the open.
constexpr CmosBoardDesc VersionedBridge() {
  CmosBoardDesc b;
  b.crop = kCmosBridge.crop;
  b.fpgaVersionRegister = kCmosVersionWord;
  return b;
}

// That board keeping the real-time switch inverted in 0xB600: UCMOS03100KPA's
// later board, on which its description follows the version.
inline constexpr CmosBoardDesc kCmosVersionedNotRealtime = [] {
  CmosBoardDesc b = VersionedBridge();
  b.notRealtime = kCmosNotRealtime;
  return b;
}();

// That board with the family's real-time switch, taking its triggers through
// its stream gate: ITCMOS03100KPA's.
inline constexpr CmosBoardDesc kCmosGatedVersionedBridge = [] {
  CmosBoardDesc b = VersionedBridge();
  b.gateTrigger = true;
  return b;
}();

// The bridge board whose open polls the chip identifier in 0xFFFF with
// `poll`; its FPGA version read from the version word at each query where
// `versionEachQuery` says so, else by the family's request.
constexpr CmosBoardDesc ChipPolledBridge(const IdPoll& poll, bool versionEachQuery) {
  CmosBoardDesc b;
  b.crop = kCmosBridge.crop;
  b.chipRegister = 0xFFFF;
  b.chipPoll = &poll;
  if (versionEachQuery) {
    b.fpgaVersionRegister = kCmosVersionWord;
    b.versionReadAgain = true;
  }
  return b;
}

// The direct board whose open polls the sensor's identifier with `check`,
// going on whatever the sensor answers.
constexpr CmosBoardDesc SensorPolledDirect(const SensorIdCheck& check) {
  CmosBoardDesc b = kCmosDirect;
  b.openSensorCheck = &check;
  return b;
}

}  // namespace vantrel::boards
