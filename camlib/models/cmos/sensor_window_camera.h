// The CMOS-board cameras whose sensor holds its own window, output size and
// line timing in its registers, so that the board only carries the frames:
// the family's frame endpoint and constants, the open with the transport's
// legacy start steps, the board's real-time switch, and the speed that is
// only stored and reaches the sensor with the window the next frame's
// preparation writes. A model derives from SensorWindowCamera<itself> and
// writes its window in WriteRoi.
#pragma once

#include <algorithm>
#include <cstdint>

#include "device/cam_types.h"
#include "device/pl_base.h"
#include "models/cmos/cmos.h"
#include "models/cmos/cmos_board.h"
#include "models/core/model_entry.h"
#include "models/core/plain_open.h"
#include "models/core/sensor_rules.h"
#include "usb/pl_usb.h"

namespace vantrel {

template <class Self>
class SensorWindowCamera : public CCmos, public PlUsb<Self> {
 public:
  static constexpr UsbModelConsts kUsb = CmosBoardConsts();

  HRESULT SetRealtime(bool on) override { return bWriteReg(cmosreg::kRealtime, on ? 1 : 0); }  // 50
  HRESULT OpenUSB() override { return LegacyStepsOpen(*this); }

 protected:
  SensorWindowCamera(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : CCmos(nullptr, 2, model, cfg, path, 4, 0), PlUsb<Self>(model, cfg) {}

  PlBase& Pl() { return *this; }
  // The resolution index, the last of the sensor's three beyond them.
  uint32_t SensorResolution() { return std::min<uint32_t>(Pl().resolution, 2); }
  // The rectangle; all zero, the current resolution's whole frame.
  RECT WindowOf(const RECT* rect) { return WindowOrWholeFrame(rect, Cam::model, Pl().resolution); }
  // The still's resolution on the way in, the preview's again on the way
  // out (the camera object names the still's both times).
  void SwitchForStill(uint32_t res, int32_t entering) {
    Pl().resolution = still_.Target(Pl().resolution, res, entering);
  }
  // The speed stored and the window marked to be written again.
  void DeferSpeed(uint16_t level) {
    Pl().speed = level;
    roiChanged = 1;
  }

 private:
  StillReturn still_;
};

}  // namespace vantrel
