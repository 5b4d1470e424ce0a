/*
 * Drives the cooler, fan and heater and reads the temperature through board registers, with the
 * write form in `writes_` choosing bulk lists, paced single writes or plain ones. The powered flag
 * ties the methods together: SetTec sets it once the drive is set up, stopping the fan clears it,
 * and Temperature latches the sensor itself while it is clear.
 */
#include "models/common/board_cooling.h"

#include "base/hresult.h"
#include "host/clock.h"
#include "models/common/powered_cooling.h"
#include "models/common/sony_bridge.h"

namespace vantrel {
namespace {

namespace reg = poweredcooling::reg;

// Heater register value by level 1 to 4 (lower is warmer).
constexpr uint16_t kHeaterLevels[] = {350, 250, 150, 0};
constexpr int16_t kAbsoluteZero = -2730;  // -273.0 degrees in tenths

}  // namespace

void BoardCooling::Settle() const {
  if (writes_ == Writes::kSettled) host::SleepMs(5);
}

// The flag and the power register are cleared first, so a start that ends early leaves the cooler
// recorded as off. A failed bulk list returns its error, while a failed single write ends the
// start with S_OK.
HRESULT BoardCooling::SetTec(CSonyCmos& usb, bool on) {
  SetPowered(usb, false);
  usb.bWriteReg(reg::kPower, 0);
  if (!on) {
    usb.bWriteReg(reg::kTecOff, 0);
    return S_OK;
  }
  if (writes_ == Writes::kBulk) {
    static constexpr RegRow kDrive[] = {{reg::kFan, 0}, {reg::kTecDrive, 0}, {reg::kTecLimit, 0x30}};
    const HRESULT hr = SendBulkRows(usb, kDrive);
    if (hr < 0) return hr;
  } else {
    if (usb.bWriteReg(reg::kFan, 0) < 0) return S_OK;
    Settle();
    if (usb.bWriteReg(reg::kTecDrive, 0) < 0 || usb.bWriteReg(reg::kTecLimit, 0x30) < 0) return S_OK;
  }
  SetPowered(usb, true);
  usb.bWriteReg(reg::kPower, 1);
  return S_OK;
}

HRESULT BoardCooling::SetTecTarget(CUsb& usb, int32_t tenths) {
  host::SleepMs(20);
  if (writes_ != Writes::kSettled) return usb.bWriteReg(reg::kTarget, static_cast<uint16_t>(tenths));
  // Degrees in single precision, back to tenths (two's complement in 16 bits).
  const float degrees = static_cast<float>(tenths) * 0.1f;
  const float back = degrees * 10.0f;
  // The range test keeps the cast defined for extreme inputs. A target of -100 (-10.0 degrees)
  // goes out as 0xFF9C.
  const auto value = static_cast<int32_t>(back > -2147483648.0f && back < 2147483648.0f ? back : 0.0f);
  return usb.bWriteReg(reg::kTarget, static_cast<uint16_t>(value));
}

// Any nonzero level only runs the fan; zero also cuts the cooler, so it is not left on without the
// fan.
HRESULT BoardCooling::SetFan(CUsb& usb, int32_t level) {
  if (level) return usb.bWriteReg(reg::kFan, 0);
  SetPowered(usb, false);
  usb.bWriteReg(reg::kPower, 0);
  usb.bWriteReg(reg::kFanOff, 0);
  return usb.bWriteReg(reg::kTecOff, 0);
}

HRESULT BoardCooling::SetFanSpeed(CSonyCmos& usb, int32_t level, const uint16_t (&speeds)[4], uint16_t otherSpeed) {
  host::SleepMs(20);
  // Only the low 16 bits decide the stop, so 65536 stops the fan just as 0 does.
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
  // Level 2 takes speeds[1]; a negative level or one above 4 takes `otherSpeed`.
  return usb.bWriteReg(reg::kFanSpeed, level >= 1 && level <= 4 ? speeds[level - 1] : otherSpeed);
}

HRESULT BoardCooling::SetHeat(CUsb& usb, uint16_t level) {
  if (level == 0) return usb.bWriteReg(reg::kHeater, 0);
  // The level is written before the heater is switched on; one above 4 falls back to level 1's
  // 350.
  usb.bWriteReg(reg::kHeaterLevel, level <= 4 ? kHeaterLevels[level - 1] : kHeaterLevels[0]);
  return usb.bWriteReg(reg::kHeater, 1);
}

HRESULT BoardCooling::Temperature(CSonyCmos& usb, int16_t* tenths) {
  if (!tenths) return E_POINTER;
  if (!Powered(usb) && writes_ == Writes::kBulk) {
    static constexpr RegRow kLatch[] = {{reg::kTemperature, 0}, Pause(1), {reg::kTemperature, 0}, Pause(1)};
    SendBulkRows(usb, kLatch);
  } else if (!Powered(usb) && writes_ == Writes::kSettled) {
    // A latch that failed is no reading.
    if (usb.bWriteReg(reg::kTemperature, 0) < 0) return E_FAIL;
    host::SleepMs(1);
    if (usb.bWriteReg(reg::kTemperature, 0) < 0) return E_FAIL;
    host::SleepMs(1);
  } else if (!Powered(usb)) {
    // The register is latched by two writes while the TEC is off.
    if (usb.bWriteReg(reg::kTemperature, 0) >= 0) {
      host::SleepMs(1);
      if (usb.bWriteReg(reg::kTemperature, 0) >= 0) host::SleepMs(1);
    }
  }
  uint16_t raw = 0;
  if (usb.bReadReg(reg::kTemperature, &raw) < 0) return E_FAIL;
  const auto value = static_cast<int16_t>(raw);
  // 0xF556 is -2730 and fails, leaving the output unchanged.
  if (value <= kAbsoluteZero) return E_FAIL;
  *tenths = value;
  return S_OK;
}

}  // namespace vantrel
