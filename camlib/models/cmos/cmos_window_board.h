// The CMOS-board models whose exposure, speed, window and start-up are
// formulas of their own rather than a CmosSensor description: the family's
// frame endpoint and constants, the window normalisation by the model's rule,
// the window hook into the model's window writer, the board's real-time
// switch and the still switch's way back to the preview resolution. A model
// derives from CmosWindowBase and PlUsb<itself>, and names its pipeline side
// in Pl(): the frame-count boards' cameras (frame_count_board.h) do. The
// window models of the CMOS boards are descriptions that the generic CMOS
// camera runs (cmos_window_sensor.h).
#pragma once

#include <cstdint>

#include "device/catalogue.h"
#include "device/pl_base.h"
#include "models/cmos/cmos.h"
#include "models/cmos/cmos_sensor.h"
#include "models/core/sensor_rules.h"
#include "usb/pl_usb.h"

namespace vantrel {

class CmosWindowBase : public CCmos {
 public:
  static constexpr UsbModelConsts kUsb = CmosBoardConsts();

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiRule(rect, roi_, Res(), RowWidth(), RowHeight());
    return S_OK;
  }
  HRESULT SetRealtime(bool on) override { return bWriteReg(cmosreg::kRealtime, on ? 1 : 0); }  // 50
  // 156: the rectangle (all zero: the resolution's whole frame) to the window writer.
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, RowWidth(), RowHeight());
    return SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
                     static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top));
  }

 protected:
  CmosWindowBase(const RoiRule& roi, const CamModel* model, Implcfg* cfg, const char16_t* path)
      : CCmos(nullptr, 2, model, cfg, path, 4, 0), roi_(roi) {}

  // The model's pipeline side (the same object) and window writer.
  virtual PlBase& Pl() = 0;
  virtual HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) = 0;

  uint8_t Res() { return Pl().resolution; }
  uint32_t RowWidth() {
    const ResolutionRow* row = ResolutionRowOf(Cam::model, Res());
    return row ? row->width : 0;
  }
  uint32_t RowHeight() {
    const ResolutionRow* row = ResolutionRowOf(Cam::model, Res());
    return row ? row->height : 0;
  }
  // The window of the current resolution's whole frame.
  HRESULT WriteRowWindow() {
    return SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
  }
  // The pipeline side's speed setter with the current speed, forced.
  HRESULT ReapplySpeed() { return Pl().SetSpeed(Pl().speed, true); }
  // Sets the resolution a still switch goes to (see StillReturn).
  void SwitchResolution(uint32_t res, int32_t entering) { Pl().resolution = still_.Target(Res(), res, entering); }

 private:
  const RoiRule& roi_;
  StillReturn still_;
};

}  // namespace vantrel
