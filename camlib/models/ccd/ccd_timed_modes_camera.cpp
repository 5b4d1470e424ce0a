// The camera of a second-revision CCD board with two sensor modes whose FPGA
// times the frames (the full frame at resolution index 0, the 816 x 680 mode
// at 1). It is the family camera with the mode of the resolution index in
// its start-up and exposure, the mode of the width in its frame read, a
// still switch that programs the still's mode and trades its gain for
// exposure time, and a lead before each still. No description of the
// one-mode camera holds this: the mode decides the program, the FPGA frame
// and the frame's rows; and the board that holds its timing in the front
// end alone (ccd_modes_camera.cpp) splits its exposure into frames instead.
#include <vector>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/ccd/ccd_camera.h"
#include "models/ccd/ccd_second_revision.h"
#include "models/ccd/still_lead.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

// A still's exposure and gain at most: longer products of the two keep
// this time and take the rest as gain.
constexpr uint32_t kLongestStillUs = 60000000;
constexpr uint16_t kUnitGain = 100;

class CcdTimedModesCamera : public CcdBoard<CcdTimedModesCamera> {
 public:
  static constexpr UsbModelConsts kUsb = kCcdBoardUsb;
  CcdTimedModesCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const CcdTimedModesSensor& sensor)
      : CcdBoard(sensor.board, model, cfg, path), modes_(sensor) {}

  // The board exposes a still on its own: the still waits this long first.
  uint32_t StillLeadMs() const { return StillLeadFor(PlBase::speed); }

  // The frame of the mode of the index the pipeline side holds (a still's
  // switch leaves that index alone).
  HRESULT SetExpoTime(uint32_t time) override {  // 13
    return WriteExposure(time, Mode(Pl().resolution).timing);
  }

  // ICam 194: the program of the resolution the start asked for.
  HRESULT SensorInit(uint32_t) override {
    const HRESULT hr = Program(Pl().resolution);
    if (hr < 0) return hr;
    host::SleepMs(50);
    return bLegacyInit(3);
  }

  // ICam 196. Into a still: its mode's program, then the current exposure
  // and gain traded into the still's mode (gain 100 % while the product of
  // the two fits the longest still, else the longest still and the rest as
  // gain). Back: the streamed index's program and its exposure and gain
  // again (the camera object may name the still's index on the way back, so
  // the way back takes the index the pipeline side holds). Only the legacy
  // step's result counts.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    PlBase& pl = Pl();
    const uint32_t index = entering ? res & 0xFF : pl.resolution.load();
    Program(index);
    if (entering) {
      // The gain the device last got: a pipeline's own may not exist.
      const uint64_t product = uint64_t{pl.CurExpoTime()} * pl.lastGain.load();
      const bool longest = product > uint64_t{kLongestStillUs} * kUnitGain;
      const uint32_t time = longest ? kLongestStillUs : static_cast<uint32_t>(product / kUnitGain);
      const uint16_t gain = longest ? static_cast<uint16_t>(product / kLongestStillUs) : kUnitGain;
      WriteExposure(time, Mode(index).timing);
      CcdBoardBase::SetExpoGain(gain);
    } else {
      pl.CallExpoProcBoth();
    }
    host::SleepMs(50);
    return bLegacyInit(3);
  }

  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t, Event* abort) override {
    return ReadModeFrame(modes_.modes[width == modes_.modes[0].read.width ? 0 : 1].read, frame, abort, transfer_);
  }

 private:
  const CcdTimedMode& Mode(uint32_t index) const { return modes_.modes[index ? 1 : 0]; }
  HRESULT Program(uint32_t index) {
    const CcdTimedMode& m = Mode(index);
    return m.read.afe ? ProgramTimed(*m.read.afe, m.timing) : E_NOTIMPL;
  }

  const CcdTimedModesSensor& modes_;
  std::vector<uint8_t> transfer_;  // the grab thread's, where the frame buffer is too small
};

}  // namespace

ICam* NewCcdTimedModesCamera(const CcdTimedModesSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                             const CamModel* model) {
  return MakeUsbCamera<ImplUsb<CcdTimedModesCamera>>(path, std::move(cfg), model, sensor);
}

}  // namespace vantrel
