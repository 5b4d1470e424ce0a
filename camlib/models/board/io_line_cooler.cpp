#include "models/board/io_line_cooler.h"

#include "host/clock.h"
#include "models/board/first_cooled_services.h"
#include "models/sonycmos/sony_cmos.h"

namespace vantrel {

IoLineCooler::IoLineCooler(const IoLineCoolerDesc& desc)
    : d_(desc),
      block_{poweredcooling::reg::kPower,
             poweredcooling::reg::kFan,
             poweredcooling::reg::kTecDrive,
             poweredcooling::reg::kTecLimit,
             desc.tecLimit,
             poweredcooling::reg::kTecOff,
             true},
      cooling_(desc.form == IoCoolerForm::kLater || desc.form == IoCoolerForm::kSpeedFan
                   ? BoardCooling::Writes::kIoLine
                   : BoardCooling::Writes::kSingle) {}

HRESULT IoLineCooler::SetTec(CSonyCmos& cam, bool on) {
  return First() ? poweredcooling::SetTec(cam, on, block_) : cooling_.SetTec(cam, on);
}

HRESULT IoLineCooler::SetTecTarget(CSonyCmos& cam, int32_t tenths) {
  if (d_.targetPauseMs) host::SleepMs(d_.targetPauseMs);
  return cooling_.SetTecTarget(cam, tenths);
}

HRESULT IoLineCooler::SetFan(CSonyCmos& cam, int32_t level) {
  if (First()) return firstcooled::SetFan(cam, level, block_);
  if (d_.form != IoCoolerForm::kSpeedFan) return cooling_.SetFan(cam, level);
  host::SleepMs(20);
  if (level == 0) {
    PowerDown(cam);
    return S_OK;
  }
  cam.bWriteReg(poweredcooling::reg::kFan, 0);
  return cam.bWriteReg(poweredcooling::reg::kFanSpeed,
                       level >= 1 && level <= 4 ? d_.fanSpeeds[level - 1] : d_.fanSpeeds[2]);
}

HRESULT IoLineCooler::PowerDown(CSonyCmos& cam) { return cooling_.SetFan(cam, 0); }

bool IoLineCooler::SetHeat(CSonyCmos& cam, uint16_t level, HRESULT* hr) {
  if (First()) return false;
  *hr = d_.heaterOffReported ? cooling_.SetHeat(cam, level) : poweredcooling::SetHeat(cam, level);
  return true;
}

HRESULT IoLineCooler::Temperature(CSonyCmos& cam, int16_t* tenths) {
  if (First()) return BoardCooling(BoardCooling::Writes::kSettled).Temperature(cam, tenths);
  if (d_.form == IoCoolerForm::kSpeedFan)
    return ReadWokenTemperature(cam, poweredcooling::reg::kTemperature, cam.powerSwitch != 0, tenths);
  return cooling_.Temperature(cam, tenths);
}

bool IoLineCooler::TecVoltage(CSonyCmos& cam, uint32_t* voltage, HRESULT* hr) {
  if (!d_.voltage) return false;
  *hr = poweredcooling::ReadTecVoltage(cam, voltage, cam.revision < d_.voltageFrom ? d_.olderVoltage : d_.voltage);
  return true;
}

}  // namespace vantrel
