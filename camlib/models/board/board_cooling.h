// The cooling of the cooled Sony-sensor boards, on board registers: the TEC
// switch (0x4200, with 0x4400, 0x4500, 0x4800), its target (0x4300), the fan
// (0x4900, 0x4A00), the heater (0x4D00 enable, 0x4E00 level) and the sensor
// temperature (0x4000, latched by writes while the TEC is off).
#pragma once

#include <cstdint>

#include "models/sonycmos/sony_cmos.h"

namespace vantrel {

// The sensor temperature in a board register, in tenths of a degree: while
// the TEC is unpowered the converter is woken first by two writes of 0 with
// 1 ms after each (a failing write ends them, the reading goes on, unless
// the board's `failedWakeFails`: then no reading). E_FAIL for a failed read
// or a value at or below `none` (absolute zero), the output then unchanged.
HRESULT ReadWokenTemperature(CUsb& usb, uint16_t reg, bool powered, int16_t* tenths, bool failedWakeFails = false,
                             int16_t none = -27300);
// The same where a failed wake-up write is no reading (E_FAIL).
HRESULT ReadLatchedTemperature(CUsb& usb, uint16_t reg, bool powered, int16_t* tenths, int16_t none = -27300);

class BoardCooling {
 public:
  // The later boards send the TEC drive and the temperature latch as one
  // bulk list each instead of single writes. The settled boards write one at
  // a time too, but keep the TEC's state in the camera's power switch (which
  // the fan's power write also clears), give the TEC's drive 5 ms after the
  // fan, take the target through a single-precision degree and fail a
  // reading whose latch write failed.
  // The paced boards write one at a time, give the TEC's drive and its
  // limit 10 ms each and its switch-off 10 ms, and keep the TEC's state in
  // the camera's power switch.
  // The I/O-line boards of the later cameras write one at a time too, keep
  // the TEC's state in the camera's power switch (which their latched reads
  // look at), power the TEC once its drive's set-up ran (a failing write
  // ends the set-up, not the switch, unless the board reports failures) and
  // read no temperature at or below -273.0 degC.
  enum class Writes : uint8_t { kSingle, kBulk, kSettled, kPaced, kIoLine };
  // A board that `reportsFailures` has its TEC switch return the first
  // failing single write instead of S_OK, the TEC then left unpowered. A
  // bulk board may take `drivePauseMs` between the TEC drive's records. A
  // board that `keepsSwitch` keeps the TEC's state in the camera's power
  // switch whatever its writes, so that the family's latched reads (the
  // TEC voltage) see the cooler powered.
  explicit BoardCooling(Writes writes = Writes::kSingle, bool reportsFailures = false, uint16_t drivePauseMs = 0,
                        bool keepsSwitch = false)
      : writes_(writes), reports_(reportsFailures), keepsSwitch_(keepsSwitch), drivePauseMs_(drivePauseMs) {}

  // Off: the TEC powered down. On: its drive set up, then powered. S_OK
  // whatever single writes report (unless the board reports failures); a
  // failed bulk drive is returned, the TEC left unpowered.
  HRESULT SetTec(CSonyCmos& usb, bool on);
  HRESULT SetTecTarget(CUsb& usb, int32_t tenths);
  // Any level runs the fan; 0 also powers the TEC and its drive down, the
  // drive `pauseMs` after the fan.
  HRESULT SetFan(CUsb& usb, int32_t level, uint16_t pauseMs = 0);
  // The boards whose fan runs at speeds: 20 ms first; 0 powers the TEC
  // down through the power switch, then the fan and the TEC's drive (S_OK
  // whatever they report); another level runs the fan at `speeds[level -
  // 1]` of levels 1 to 4, `otherSpeed` for any other.
  HRESULT SetFanSpeed(CSonyCmos& usb, int32_t level, const uint16_t (&speeds)[4], uint16_t otherSpeed);
  // Level 0 switches the heater off; 1 to 4 set its power, higher levels
  // count as 1.
  HRESULT SetHeat(CUsb& usb, uint16_t level);
  // The same with the board's own power words for levels 1 to 4.
  HRESULT SetHeat(CUsb& usb, uint16_t level, const uint16_t (&levels)[4]);
  // Tenths of a degree as the signed register value; E_FAIL for a failed
  // read or a value at or below absolute zero.
  HRESULT Temperature(CSonyCmos& usb, int16_t* tenths);

 private:
  bool InSwitch() const {
    return keepsSwitch_ || writes_ == Writes::kSettled || writes_ == Writes::kPaced || writes_ == Writes::kIoLine;
  }
  bool Powered(const CUsb& usb) const { return InSwitch() ? usb.powerSwitch != 0 : tecPower_; }
  // The TEC's drive waits for the fan on the settled boards.
  void Settle() const;
  void SetPowered(CUsb& usb, bool on) {
    tecPower_ = on;
    if (InSwitch()) usb.powerSwitch = on ? 1 : 0;
  }

  // S_OK for a write whose failure the board does not report.
  HRESULT Reported(HRESULT hr) const { return reports_ && hr < 0 ? hr : S_OK; }

  Writes writes_;
  bool reports_;
  bool keepsSwitch_;
  uint16_t drivePauseMs_;
  bool tecPower_ = false;
};

}  // namespace vantrel
