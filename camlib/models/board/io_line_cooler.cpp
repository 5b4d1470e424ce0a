#include "models/board/io_line_cooler.h"

#include "host/clock.h"
#include "models/sonycmos/powered_cooling.h"
#include "models/sonycmos/sony_cmos.h"

namespace vantrel {

HRESULT IoLineCooler::SetTec(CSonyCmos& cam, bool on) { return cooling_.SetTec(cam, on); }

HRESULT IoLineCooler::SetTecTarget(CSonyCmos& cam, int32_t tenths) {
  if (d_.targetPauseMs) host::SleepMs(d_.targetPauseMs);
  return cooling_.SetTecTarget(cam, tenths);
}

HRESULT IoLineCooler::SetFan(CSonyCmos& cam, int32_t level) { return cooling_.SetFan(cam, level); }

HRESULT IoLineCooler::SetHeat(CSonyCmos& cam, uint16_t level) {
  return d_.heaterOffReported ? cooling_.SetHeat(cam, level) : poweredcooling::SetHeat(cam, level);
}

HRESULT IoLineCooler::Temperature(CSonyCmos& cam, int16_t* tenths) { return cooling_.Temperature(cam, tenths); }

bool IoLineCooler::TecVoltage(CSonyCmos& cam, uint32_t* voltage, HRESULT* hr) {
  if (!d_.voltage) return false;
  *hr = poweredcooling::ReadTecVoltage(cam, voltage, cam.revision < d_.voltageFrom ? d_.olderVoltage : d_.voltage);
  return true;
}

}  // namespace vantrel
