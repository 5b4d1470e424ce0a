/*
 * Passes the board's cooler, fan, temperature and packet-layout calls on to functions that work on
 * the object itself, and reads the exposure time and sample width afresh at each call.
 */
#include "models/common/long_exposure_board.h"

#include "device/pl_base.h"
#include "models/board/first_cooled_services.h"
#include "models/boards/long_readout_map.h"
#include "models/sonycmos/powered_cooling.h"

namespace vantrel {

HRESULT LongExposureBoard::SetTEC(int32_t on) {  // 33
  return poweredcooling::SetTec(*this, on != 0, firstcooled::kTec);
}

HRESULT LongExposureBoard::SetTECTarget(int32_t target) { return firstcooled::SetTecTarget(*this, target); }  // 34

HRESULT LongExposureBoard::SetFan(int32_t level) { return firstcooled::SetFan(*this, level); }  // 35

HRESULT LongExposureBoard::GetTemperature(int16_t* tenths) { return ReadCooledTemperature(*this, tenths); }  // 38

uint32_t LongExposureBoard::EffectiveExposure() { return Pl().CurExpoTime(); }

HRESULT LongExposureBoard::WritePacketLayout(uint32_t w, uint32_t rows, bool highFirst) {
  // The namespace prefix is required: the member of the same name hides the five-argument
  // function, so a bare call would not compile.
  return vantrel::WritePacketLayout(*this, w, rows, HighBitDepth(), highFirst);
}

HRESULT SetRealtimeEA00(CUsb& cam, bool on) { return cam.bWriteReg(longreadout::kRealtime, on ? 1 : 0); }

}  // namespace vantrel
