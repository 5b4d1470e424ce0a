/*
 * Runs the TEC, fan, heater and thermometer through register writes whose grouping, pauses and
 * failure handling follow `writes_`. SetTec() notes the TEC as unpowered before its first write
 * and as powered just before the power write. Temperature() looks at that state to decide whether
 * the converter needs its waking writes. Where InSwitch() holds, the state read back is
 * usb.powerSwitch, shared with the rest of the camera; elsewhere it is `tecPower_`.
 */
#include "models/board/board_cooling.h"

#include <iterator>

#include "base/hresult.h"
#include "host/clock.h"
#include "models/board/powered_cooling.h"
#include "models/sonycmos/sony_bridge.h"

namespace vantrel {
namespace {

namespace reg = poweredcooling::reg;

// The lowest reading that is none: the settled boards' register counts
// tenths of a degree (-273.0 C), the others' a reading at or below -27300.
constexpr int16_t kAbsoluteZero = -27300;
constexpr int16_t kSettledAbsoluteZero = -2730;

}  // namespace

// Other kinds of board do not wait. SetTec() calls this after the fan write, and after the drive
// write for kPaced alone, so fan to limit takes at least 5 ms on kSettled and 20 ms on kPaced.
void BoardCooling::Settle() const {
  if (writes_ == Writes::kSettled) host::SleepMs(5);
  if (writes_ == Writes::kPaced) host::SleepMs(10);
}

HRESULT BoardCooling::SetTec(CSonyCmos& usb, bool on) {
  // Switching on also begins from off, so each early return below leaves the state unpowered.
  SetPowered(usb, false);
  HRESULT hr = Reported(usb.bWriteReg(reg::kPower, 0));
  if (hr < 0) return hr;
  if (!on) {
    if (writes_ == Writes::kPaced) host::SleepMs(10);
    return Reported(usb.bWriteReg(reg::kTecOff, 0));
  }
  if (writes_ == Writes::kIoLine) {
    // Registers and values alternate, and the length passed is in words: 6 for these three rows.
    const uint16_t drive[] = {reg::kFan, 0, reg::kTecDrive, 0, reg::kTecLimit, 0x30};
    hr = usb.bWriteRegTable(drive, static_cast<uint16_t>(std::size(drive)));
    // A cooler whose drive was not set up is not powered.
    if ((hr = Reported(hr)) < 0) return hr;
  } else if (writes_ == Writes::kBulk) {
    static constexpr RegRow kDrive[] = {{reg::kFan, 0}, {reg::kTecDrive, 0}, {reg::kTecLimit, 0x30}};
    const RegRow paced[] = {kDrive[0], Pause(drivePauseMs_), kDrive[1], Pause(drivePauseMs_), kDrive[2]};
    // A bulk failure is returned as it is, without going through Reported().
    if ((hr = drivePauseMs_ ? SendBulkRows(usb, paced) : SendBulkRows(usb, kDrive)) < 0) return hr;
  } else {
    if ((hr = usb.bWriteReg(reg::kFan, 0)) < 0) return Reported(hr);
    Settle();
    if ((hr = usb.bWriteReg(reg::kTecDrive, 0)) < 0) return Reported(hr);
    if (writes_ == Writes::kPaced) Settle();
    if ((hr = usb.bWriteReg(reg::kTecLimit, 0x30)) < 0) return Reported(hr);
  }
  SetPowered(usb, true);
  // Reported() hides a failure unless the board reports it, so the powered state is taken back on
  // reporting boards alone.
  if ((hr = Reported(usb.bWriteReg(reg::kPower, 1))) < 0) SetPowered(usb, false);
  return hr;
}

HRESULT BoardCooling::SetTecTarget(CUsb& usb, int32_t tenths) {
  host::SleepMs(20);
  if (writes_ != Writes::kSettled) return usb.bWriteReg(reg::kTarget, static_cast<uint16_t>(tenths));
  // Degrees in single precision, back to tenths (two's complement in 16 bits).
  const float degrees = static_cast<float>(tenths) * 0.1f;
  const float back = degrees * 10.0f;
  // The range test comes before the cast because converting an out-of-range float to an integer is
  // undefined. A target of -100 becomes -10.0 degrees, then -100 again, and is written as 0xFF9C;
  // 2147483647 rounds up to 2147483648 as a float and is written as 0.
  const auto value = static_cast<int32_t>(back > -2147483648.0f && back < 2147483648.0f ? back : 0.0f);
  return usb.bWriteReg(reg::kTarget, static_cast<uint16_t>(value));
}

HRESULT BoardCooling::SetFan(CUsb& usb, int32_t level, uint16_t pauseMs) {
  // A running level leaves the TEC's power and its noted state alone.
  if (level) return usb.bWriteReg(reg::kFan, 0);
  SetPowered(usb, false);
  usb.bWriteReg(reg::kPower, 0);
  usb.bWriteReg(reg::kFanOff, 0);
  if (pauseMs) host::SleepMs(pauseMs);
  return usb.bWriteReg(reg::kTecOff, 0);
}

HRESULT BoardCooling::SetFanSpeed(CSonyCmos& usb, int32_t level, const uint16_t (&speeds)[4], uint16_t otherSpeed) {
  host::SleepMs(20);
  // The test for off takes the low 16 bits, so 0x10000 is off too, while the speed below is chosen
  // by the full value: 0x10001 gets `otherSpeed`.
  if (static_cast<uint16_t>(level) == 0) {
    SetPowered(usb, false);
    usb.bWritePowerReg(0, reg::kPower);
    host::SleepMs(20);
    usb.bWriteReg(reg::kFanOff, 0);
    host::SleepMs(20);
    usb.bWriteReg(reg::kTecOff, 0);
    return S_OK;
  }
  usb.bWriteReg(reg::kFan, 0);
  return usb.bWriteReg(reg::kFanSpeed, level >= 1 && level <= 4 ? speeds[level - 1] : otherSpeed);
}

HRESULT BoardCooling::SetHeat(CUsb& usb, uint16_t level) { return SetHeat(usb, level, poweredcooling::kHeaterLevels); }

HRESULT BoardCooling::SetHeat(CUsb& usb, uint16_t level, const uint16_t (&levels)[4]) {
  if (level == 0) return usb.bWriteReg(reg::kHeater, 0);
  return poweredcooling::SetHeatAt(usb, level, reg::kHeaterLevel, reg::kHeater, levels);
}

namespace {

// The register read as a signed count of tenths; `none` and below are no
// reading.
HRESULT ReadTemperatureRegister(CUsb& usb, uint16_t reg, int16_t* tenths, int16_t none = kAbsoluteZero) {
  uint16_t raw = 0;
  if (usb.bReadReg(reg, &raw) < 0) return E_FAIL;
  // The cast restores the sign: 0xFF9C reads as -100, or -10.0 degrees. With `none` at -2730,
  // 0xF556 is no reading and 0xF557 is -2729.
  const auto value = static_cast<int16_t>(raw);
  if (value <= none) return E_FAIL;
  *tenths = value;
  return S_OK;
}

}  // namespace

HRESULT ReadWokenTemperature(CUsb& usb, uint16_t reg, bool powered, int16_t* tenths, bool failedWakeFails,
                             int16_t none) {
  if (!tenths) return E_POINTER;
  if (!powered) {
    HRESULT hr = usb.bWriteReg(reg, 0);
    if (hr >= 0) {
      host::SleepMs(1);
      if ((hr = usb.bWriteReg(reg, 0)) >= 0) host::SleepMs(1);
    }
    if (hr < 0 && failedWakeFails) return E_FAIL;
  }
  return ReadTemperatureRegister(usb, reg, tenths, none);
}

HRESULT BoardCooling::Temperature(CSonyCmos& usb, int16_t* tenths) {
  if (!tenths) return E_POINTER;
  if (writes_ == Writes::kSingle) return ReadWokenTemperature(usb, reg::kTemperature, Powered(usb), tenths);
  if (writes_ == Writes::kIoLine)
    return ReadWokenTemperature(usb, reg::kTemperature, Powered(usb), tenths, false, kSettledAbsoluteZero);
  if (!Powered(usb) && writes_ == Writes::kBulk) {
    static constexpr RegRow kLatch[] = {{reg::kTemperature, 0}, Pause(1), {reg::kTemperature, 0}, Pause(1)};
    // The latch list's result is dropped, so the register is read even after a failed send.
    SendBulkRows(usb, kLatch);
    return ReadTemperatureRegister(usb, reg::kTemperature, tenths);
  }
  // Reached by kSettled, kPaced and a powered kBulk board; the last needs no waking writes, so it
  // goes straight to the read.
  return ReadLatchedTemperature(usb, reg::kTemperature, Powered(usb), tenths,
                                writes_ == Writes::kSettled ? kSettledAbsoluteZero : kAbsoluteZero);
}

HRESULT ReadLatchedTemperature(CUsb& usb, uint16_t reg, bool powered, int16_t* tenths, int16_t none) {
  return ReadWokenTemperature(usb, reg, powered, tenths, true, none);
}

}  // namespace vantrel
