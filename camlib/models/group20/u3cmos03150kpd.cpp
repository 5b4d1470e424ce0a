// U3CMOS03150KPD's camera. A class of its own on SonyBoard<>: its sensor's
// exposure, gain and line are the rules of sony_2048_direct.h, but every
// change of resolution or sample width resets the board and programs the
// sensor anew before restarting it, with the sample width in the readout
// mode and the clock; neither the in-place camera of those rules nor the
// Sony board descriptions hold that.
#include "models/group20/u3cmos03150kpd.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "device/front_buffer.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/exposure_by_resolution.h"
#include "models/common/sony_2048_direct.h"
#include "models/sonycmos/sony_board.h"
#include "usb/impl_usb.h"

namespace vantrel::group20::u3cmos03150kpd {
namespace {

using namespace sony2048;  // NOLINT: the sensor's registers and rules

constexpr double kOffsetClocks = 1424;

// The resolutions' exposure ranges as the pipeline side takes them.
constexpr uint32_t kRanges[2][3] = {
    {kExposureByResolution[0].min, kExposureByResolution[0].max, kExposureByResolution[0].def},
    {kExposureByResolution[1].min, kExposureByResolution[1].max, kExposureByResolution[1].def}};

constexpr SonyBoardSensor kBoard = {{}, 0, 0, static_cast<int32_t>(kFirstLine)};

class Camera : public SonyBoard<Camera> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBoardConsts(0);

  Camera(const CamModel* model, Implcfg* cfg, const char16_t* path) : SonyBoard(kBoard, model, cfg, path) {
    Pl().UseExposureByResolution(kRanges, static_cast<uint8_t>(std::size(kRanges)));
  }

  // Lines of the resolution's clock after 1424 clocks, binned four times as
  // many; a line count past the longest frame takes the long line for this
  // exposure alone. The frame is at least 1608 lines, the shutter the rest.
  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const auto clocks = static_cast<uint64_t>(std::trunc(time * ClockMHz() + kOffsetClocks));
    auto e = static_cast<uint32_t>(clocks);
    if (Resolution() == 1) e *= 4;
    return WriteExposure(*this, e, static_cast<uint32_t>(lineLength_), &lineCache_);
  }

  HRESULT SetExpoGain(uint16_t gain) override { return WriteGain(*this, gain); }  // 14

  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    const uint32_t line = SpeedLine(level);
    lineLength_ = static_cast<int32_t>(line);
    lineCache_ = line;
    return WriteLine(*this, line);
  }

  // The new depth is already the pixel format's: the sensor programmed
  // again for it, the speed, the restart.
  void SetHighBitDepth(bool) override {  // 20
    ConfigureSensor();
    ReapplySpeed();
    RestartSensor();
  }

  // The family's trigger: this board has no gate of its own.
  void SetTriggerMode() override { CSonyCmos::SetTriggerMode(); }                 // 22
  HRESULT Trigger(uint16_t count) override { return CSonyCmos::Trigger(count); }  // 23

  // The first reset and the restart register end it on a failure; the
  // programs between are not looked at; the last restart's write is its
  // result.
  HRESULT SensorInit(uint32_t) override {
    HRESULT hr = ResetHW();
    if (hr < 0) return hr;
    host::SleepMs(20);
    if ((hr = Sensor(kRestartRegister, 0)) < 0) return hr;
    FirstRows();
    WriteModeTable();
    ReapplySpeed();
    LastRows();
    ConfigureSensor();
    ReapplySpeed();
    RestartSensor();
    Sensor(kRun, 0x44);
    host::SleepMs(200);
    return Sensor(kRestartRegister, 0);
  }

  HRESULT Standby() override { return Sensor(kRun, 0x45); }

  // The sensor programmed for the new resolution; into a still the time in
  // force scaled by the modes' bins on the first line, back the speed again;
  // then the restart.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    const uint32_t from = Resolution();
    const uint32_t to = StillTarget(res, entering);
    Pl().resolution = static_cast<uint8_t>(to);
    ConfigureSensor();
    if (entering) {
      const uint32_t time = Pl().CurExpoTime();
      lineLength_ = static_cast<int32_t>(kFirstLine);
      lineCache_ = kFirstLine;
      const uint32_t scaled = (from + 1) * (from + 1) * time / ((to + 1) * (to + 1));
      WriteLine(*this, kFirstLine);
      host::SleepMs(5);
      SetExpoTime(scaled);
    } else {
      ReapplySpeed();
    }
    RestartSensor();
    return S_OK;
  }

  // A frame of width x height samples (two bytes each past 8 bits), nothing
  // behind it; a still keeps the second frame. The wait follows the
  // streaming resolution's longest exposure.
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    return ReadStillSecond(frame, [&] { return ReadOne(frame, width, height, abort); });
  }

 private:
  HRESULT Sensor(uint16_t reg, uint32_t value) { return Write(*this, reg, value); }

  // The clock of the exposure's lines: the fast link's by depth at the
  // full resolution, else the slow one.
  double ClockMHz() {
    if (Resolution() != 0 || !Link()) return 28.236;
    return HighBitDepth() ? 53.334 : 112.944;
  }

  void FirstRows() {
    Sensor(0x01, 0);
    Sensor(0x03, 0);
    Sensor(0x25, 0x42);
  }
  void LastRows() {
    Sensor(0x26, 0);
    Sensor(0x28, 0);
    Sensor(0x29, 0xC1);
    Sensor(0x1F, 0);
  }

  // The board reset and the sensor's program for the resolution and depth;
  // nothing is looked at.
  void ConfigureSensor() {
    ResetHW();
    host::SleepMs(30);
    Sensor(kRestartRegister, 0);
    FirstRows();
    bSetHighBitDepth(0, HighBitDepth() ? 1 : 0);
    WriteModeTable();
    LastRows();
  }

  // The board's readout mode, 10 ms, the sensor's mode rows.
  void WriteModeTable() {
    const uint8_t res = Resolution();
    const uint16_t hb = HighBitDepth() ? 1 : 0;
    if (res > 1) return;
    if (res == 1) {
      bWriteReg2000(0, 1);
    } else {
      bWriteReg2000(0, Link() ? static_cast<uint16_t>(16 * hb) : 0);
    }
    host::SleepMs(10);
    Sensor(0x02, res == 1 ? 0x12 : 0);
    Sensor(0x04, res == 1 ? 0x09 : (!Link() || hb) ? 0x12 : 0x09);
    Sensor(0x03, res == 1 ? 0 : 8 * hb);
    Sensor(0x25, res == 1 ? 0x42 : 0x42 + hb);
  }

  // The gain again, then the sensor streaming.
  void RestartSensor() {
    Pl().CallExpoProcGain();
    host::SleepMs(30);
    Sensor(kRun, 0x44);
    host::SleepMs(120);
    Sensor(kRestartRegister, 0);
    host::SleepMs(60);
  }

  int ReadOne(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) {
    const uint64_t bytes = uint64_t{width} * height * (frame && SampleBits(frame->pixelFormat) > 8 ? 2 : 1);
    const uint32_t timeout = UsbFrameTimeoutMs(*this, ExposureMaxOf(Pl(), kExposureByResolution));
    return ReadFrameBytes(*this, frame, bytes, timeout, abort);
  }

  uint32_t lineCache_ = kFirstLine;
};

}  // namespace

ICam* NewU3cmos03150kpd(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group20::u3cmos03150kpd
