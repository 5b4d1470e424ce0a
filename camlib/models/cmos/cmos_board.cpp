/*
 * Turns camera operations into calls on two helpers, board_ and sensor_. Resolution, skip, speed
 * and bit depth are read from the pipeline side through Pl() at the time of the call, so the
 * pipeline must hold a new value before the operation that depends on it runs. Window writes are
 * handed ReapplySpeed as a callback.
 */
#include "models/cmos/cmos_board.h"

#include "device/pl_base.h"

namespace vantrel {

CmosBoardBase::CmosBoardBase(const CmosSensor& sensor, const CamModel* model, Implcfg* cfg, const char16_t* path)
    : CCmos(nullptr, 2, model, cfg, path, 4, 0), board_(*this, *this, sensor), sensor_(board_, sensor) {}

uint8_t CmosBoardBase::Resolution() { return Pl().resolution; }

const ResolutionRow* CmosBoardBase::Row() { return ResolutionRowOf(Cam::model, Resolution()); }

// Row() is null when no row matches the current resolution; the size is then 0, and the window
// calls below receive that 0.
uint32_t CmosBoardBase::RowWidth() { return Row() ? Row()->width : 0; }
uint32_t CmosBoardBase::RowHeight() { return Row() ? Row()->height : 0; }

HRESULT CmosBoardBase::ReapplySpeed() {
  PlBase& pl = Pl();
  return pl.SetSpeed(pl.speed, true);
}

HRESULT CmosBoardBase::SetExpoTime(uint32_t time) {  // 13
  return sensor_.Expose(time, Resolution(), Pl().skip != 0);
}

HRESULT CmosBoardBase::SetExpoGain(uint16_t gain) { return sensor_.Gain(gain); }  // 14

HRESULT CmosBoardBase::SetSpeed(uint16_t level) {  // 16
  return sensor_.Speed(level, Resolution(), Pl().IsHighBitDepth());
}

HRESULT CmosBoardBase::NormalizeRoi(RECT* rect) {  // 25
  // The sensor's rule goes first; the board's rule takes the rectangle only when that returns
  // false, with flags 0 if there is no model.
  if (!sensor_.NormalizeRegion(rect, Resolution(), RowWidth(), RowHeight()))
    board_.NormalizeRoi(rect, Cam::model ? Cam::model->flag : 0);
  return S_OK;
}

HRESULT CmosBoardBase::SetBinSkipMode(int32_t mode) {  // 31
  // False from the sensor leaves the change to CCmos; otherwise the exposure time is processed
  // again.
  if (!sensor_.SwitchReadout(Pl().skip != 0)) return CCmos::SetBinSkipMode(mode);
  return Pl().ExpoProcTime(true);
}

HRESULT CmosBoardBase::SetRealtime(bool on) { return board_.SetRealtime(on); }  // 50

uint32_t CmosBoardBase::GetCaps() { return board_.Caps(0); }  // 3

HRESULT CmosBoardBase::GetFpgaVersion(uint16_t* version) { return board_.GetFpgaVersion(version); }  // 146

HRESULT CmosBoardBase::WriteRoi(const RECT* rect) { return sensor_.HasWindow() ? WriteWindow(rect) : S_OK; }  // 156

HRESULT CmosBoardBase::WriteWindow(const RECT* rect) {
  return sensor_.Window(rect, Resolution(), RowWidth(), RowHeight(), [this] { return ReapplySpeed(); });
}

HRESULT CmosBoardBase::SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  return sensor_.SetWindow(w, h, x, y, Resolution(), [this] { return ReapplySpeed(); });
}

HRESULT CmosBoardBase::OpenBoard() { return board_.Open(); }

HRESULT CmosBoardBase::BringUp() {
  // The lambda drops WriteWindow's result, so BringUp is not told of a failed window write.
  return board_.BringUp(Resolution(), Pl().skip != 0, [this] { WriteWindow(nullptr); });
}

void CmosBoardBase::StopSensor() { board_.Stop(); }

}  // namespace vantrel
