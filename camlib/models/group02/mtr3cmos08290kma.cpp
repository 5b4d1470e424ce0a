// MTR3CMOS08290KMA: SCMOS08290KMB's monochrome 3840 x 2160 sensor and board
// with the camera's I/O lines: external and software trigger with a
// selectable source, strobe outputs, an exposure sequencer, a precise frame
// rate and speed levels that are bandwidth steps (the line time follows the
// bandwidth). Every exposure also programs the board's timing in ticks of
// its 74.25 MHz I/O clock. Stills switch the sensor's readout. The sensor's
// third start-up program is known only in part: the camera runs against the
// simulator only.
#include <cstdint>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/board_timed_camera.h"
#include "models/common/sensor_3840_mono.h"
#include "models/core/sensor_rules.h"
#include "models/group02/factories.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

constexpr SonyBulkSensor kSensor = {sensor3840mono::kTarget, 304, 372, true, true, true, 1000, 2250, 1};
constexpr boardio::Clocks kClocks = {24.0079, 240079000, 74.25, 8, 8};
constexpr uint32_t kBinnedFrame = 2250;

// The open: chip 0x715C, then the FPGA version word kept.
constexpr BoardChipCheck kOpen = {
    sensor3840mono::kChipRegister, sensor3840mono::kChipId, 100, 0, false, bulkreg::kFpgaVersion, false};

// A class of its own: the only board-timed model on the 3840 x 2160 monochrome sensor's board, whose start-up,
// gain and window come from that board's bodies, not from a description.
class Mtr3cmos08290kma : public BoardTimedCamera<Mtr3cmos08290kma, Sensor3840MonoBoard> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(0x715C, 100.0);
  static constexpr double kIoClockScale = 74.25;

  Mtr3cmos08290kma(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : BoardTimedCamera(kSensor, kClocks, kOpen, kBinnedFrame, 500, model, cfg, path) {}

  HRESULT SetBandwidth(uint32_t percent, bool apply) override {  // 54
    const bool binned = Resolution() != 0, hb = HighBitDepth();
    const uint32_t base = FastLink() ? (binned ? 150 : hb ? 450 : 235) : (binned ? 2350 : 4500) * (hb ? 2 : 1);
    return ApplyBandwidth(binned ? kBinnedFrame : winH_ + 90, base, percent, apply);
  }

  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    return boardio::SetSequencerGain(*this, index, gain);
  }

  HRESULT SensorInit(uint32_t) override { return StartUp(kSensor3840ProgramC); }  // ICam 194

  // The camera object names the still resolution on the way in and out.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {  // ICam 196
    return SwitchStill(res, entering, [this] { WriteModeTable(); });
  }

 protected:
  // The line time follows the window and the depth through the bandwidth,
  // which the pipeline side leaves alone when its value does not change.
  HRESULT Respeed() override {
    SetBandwidth(Pl().bandwidth, false);
    return ReapplySpeed();
  }
};

}  // namespace

ICam* CreateMtr3cmos08290kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Mtr3cmos08290kma>>(path, std::move(cfg), model);
}

}  // namespace vantrel
