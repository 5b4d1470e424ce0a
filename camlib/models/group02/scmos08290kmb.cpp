// SCMOS08290KMB: the monochrome 3840 x 2160 Sony sensor with samples up to
// 12 bits, read in full or binned 2 x 2, on a board that times lines
// (B 0x0700, clocks of 24.0079 MHz, nine times longer on USB 2.0) and
// frames. Its third start-up program is known only in part: the camera runs
// against the simulator only.
#include "device/pl_base.h"
#include "models/common/sensor_3840_mono.h"
#include "models/group02/factories.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

constexpr SonyBulkSensor kSensor = {0x0134, 304, 372, true, true, true, 1000, 2250, 9};

class Scmos08290kmb : public SonyBulkBoard<Scmos08290kmb, Sensor3840MonoBoard> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(0x715C, 180.0);

  Scmos08290kmb(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : SonyBulkBoard(kSensor, model, cfg, path) {}

  HRESULT SetExpoTime(uint32_t micros) override { return WriteWindowFrameExposure(micros); }  // 13
  HRESULT SetSpeed(uint16_t level) override { return WriteSpeedLine(level); }                // 16
  using PlBase::SetSpeed;
  void SetTriggerMode() override { SwitchGate(); }  // 22

  HRESULT SensorInit(uint32_t) override { return StartUp(kSensor3840ProgramC); }  // ICam 194
};

}  // namespace

ICam* CreateScmos08290kmb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Scmos08290kmb>>(path, std::move(cfg), model);
}

}  // namespace vantrel
