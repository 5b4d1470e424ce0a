// The coolers of the cooled Sony I/O-line boards (boards/io_line_cooler.h):
// the TEC, its target, the fan, the heater, the thermometer and the
// cooler's voltage in the form of the board's cooler generation, as the
// board's description names it. The Sony I/O-line board runs it in place of
// its own cooler where its description names one.
#pragma once

#include <cstdint>

#include "base/hresult.h"
#include "models/board/board_cooling.h"
#include "models/board/powered_cooling.h"
#include "models/boards/io_line_cooler.h"

namespace vantrel {

class CSonyCmos;

class IoLineCooler {
 public:
  explicit IoLineCooler(const IoLineCoolerDesc& desc);

  // Off: the TEC powered down. On: its drive set up, then powered.
  HRESULT SetTec(CSonyCmos& cam, bool on);
  HRESULT SetTecTarget(CSonyCmos& cam, int32_t tenths);
  // Any level runs the fan; 0 also powers the TEC and its drive down.
  HRESULT SetFan(CSonyCmos& cam, int32_t level);
  // Level 0 switches the heater off; 1 to 4 set its power, higher levels
  // count as 1 (`hr` the result); false where the cooler has no heater of
  // its own.
  bool SetHeat(CSonyCmos& cam, uint16_t level, HRESULT* hr);
  HRESULT Temperature(CSonyCmos& cam, int16_t* tenths);
  // The cooling powered down at once: the power, the fan and the TEC off;
  // the last write's result.
  HRESULT PowerDown(CSonyCmos& cam);
  // The cooler's voltage where the board reads one (`hr` the result); false
  // for the camera's answer.
  bool TecVoltage(CSonyCmos& cam, uint32_t* voltage, HRESULT* hr);

 private:
  bool First() const { return d_.form == IoCoolerForm::kFirstBlock; }
  bool Own() const { return d_.form == IoCoolerForm::kOwnBlock; }
  // The board's own block as a TEC block: at the older power switch below
  // board version 0x400 for a switch-off (the fan's, the stop's), or for
  // every switch on the boards of two generations.
  poweredcooling::TecBlock OwnBlock(const CSonyCmos& cam, bool switchingOff) const;
  bool OlderGeneration(const CSonyCmos& cam) const;
  // The TEC switched at once (IoCoolerTec::kAtOnce): unpowered first; off
  // the TEC off; on the fan and the drive cleared, then powered (the power
  // switch kept at 1); a failing set-up write returned with the TEC left
  // unpowered.
  HRESULT SwitchTecAtOnce(CSonyCmos& cam, bool on);
  // A level other than 0 (IoCoolerFan::kLevelsChecked): 20 ms, the fan
  // run, then its level's value; a refused fan write returned at once.
  HRESULT RunFanChecked(CSonyCmos& cam, int32_t level);
  // The thermometer that takes any value (IoCoolerThermometer::kAnyValue).
  HRESULT ReadAnyValue(CSonyCmos& cam, int16_t* tenths);

  const IoLineCoolerDesc d_;
  const poweredcooling::TecBlock block_;  // the first block's registers
  BoardCooling cooling_;
};

}  // namespace vantrel
