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
      cooling_(desc.form == IoCoolerForm::kLater ? BoardCooling::Writes::kIoLine : BoardCooling::Writes::kSingle) {}

HRESULT IoLineCooler::SetTec(CSonyCmos& cam, bool on) {
  return First() ? poweredcooling::SetTec(cam, on, block_) : cooling_.SetTec(cam, on);
}

HRESULT IoLineCooler::SetTecTarget(CSonyCmos& cam, int32_t tenths) {
  if (d_.targetPauseMs) host::SleepMs(d_.targetPauseMs);
  return cooling_.SetTecTarget(cam, tenths);
}

HRESULT IoLineCooler::SetFan(CSonyCmos& cam, int32_t level) {
  return First() ? firstcooled::SetFan(cam, level, block_) : cooling_.SetFan(cam, level);
}

bool IoLineCooler::SetHeat(CSonyCmos& cam, uint16_t level, HRESULT* hr) {
  if (First()) return false;
  *hr = d_.heaterOffReported ? cooling_.SetHeat(cam, level) : poweredcooling::SetHeat(cam, level);
  return true;
}

HRESULT IoLineCooler::Temperature(CSonyCmos& cam, int16_t* tenths) {
  if (First()) return BoardCooling(BoardCooling::Writes::kSettled).Temperature(cam, tenths);
  return cooling_.Temperature(cam, tenths);
}

bool IoLineCooler::TecVoltage(CSonyCmos& cam, uint32_t* voltage, HRESULT* hr) {
  if (!d_.voltage) return false;
  *hr = poweredcooling::ReadTecVoltage(cam, voltage, cam.revision < d_.voltageFrom ? d_.olderVoltage : d_.voltage);
  return true;
}

}  // namespace vantrel
