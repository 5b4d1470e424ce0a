// SCMOS08290KMB: the monochrome 3840 x 2160 Sony sensor with samples up to
// 12 bits, read in full or binned 2 x 2, on a board that times lines
// (B 0x0700, clocks of 24.0079 MHz, nine times longer on USB 2.0) and
// frames. Its third start-up program is known only in part: the camera runs
// against the simulator only.
#include <cstdint>

#include "device/pl_base.h"
#include "models/common/sensor_3840_mono.h"
#include "models/group02/factories.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

constexpr SonyBulkSensor kSensor = {0x0134, 304, 372, true, true, true, 1000, 2250, 9};
constexpr double kLineClockMHz = 24.0079;
constexpr uint32_t kBinnedFrame = 2250;

// Line time on a fast link by speed 0, 1, 2: full resolution at high bit
// depth, at 8 bits; binned. Other speeds 2000.
constexpr uint16_t kLineTimes[3][3] = {{1800, 900, 600}, {900, 450, 300}, {450, 235, 150}};
constexpr uint16_t kOtherLineTime = 2000;

class Scmos08290kmb : public SonyBulkBoard<Scmos08290kmb, Sensor3840MonoBoard> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(0x715C, 180.0);

  Scmos08290kmb(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : SonyBulkBoard(kSensor, model, cfg, path) {}

  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const uint32_t lines = ExposureLines(micros, kLineClockMHz, 1);
    const uint32_t v0 = Resolution() == 0 ? winH_ + 90 : kBinnedFrame;
    uint32_t frame = v0, shutter = 8;
    if (lines < v0 - 4)
      shutter = static_cast<uint16_t>(v0 - lines);
    else
      frame = lines > 0xFFFFFFFFu - 4 ? 0xFFFFFFFFu : lines + 4;
    BulkList list = List();
    list.S(0x3001, 1).S(0x3050, shutter & 0xFF).S(0x3051, shutter >> 8).S(0x3052, 0x00).S(0x3001, 0);
    list.B(0x0500, frame >> 16).B(0x0600, frame & 0xFFFF);
    return SendBulk(*this, list);
  }

  HRESULT SetSpeed(uint16_t level) override {  // 16
    SetDdrFrame(winW_, winH_);
    const unsigned column = Resolution() != 0 ? 2 : HighBitDepth() ? 0 : 1;
    return WriteLineLength(level < 3 ? kLineTimes[level][column] : kOtherLineTime);
  }
  using PlBase::SetSpeed;

  void SetTriggerMode() override { SwitchGate(); }  // 22

  HRESULT SensorInit(uint32_t) override { return StartUp(); }  // ICam 194, after the pipeline's first step
};

}  // namespace

ICam* CreateScmos08290kmb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Scmos08290kmb>>(path, std::move(cfg), model);
}

}  // namespace vantrel
