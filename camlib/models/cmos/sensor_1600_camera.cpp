// The 1600 x 1200 sensor's camera (and the 2048 x 1536 sensor's of the same
// register set), compiled once: a model is its description
// (sensor_1600_camera.h).
#include "models/cmos/sensor_1600_camera.h"

#include <algorithm>

#include "host/clock.h"
#include "models/cmos/cmos.h"
#include "models/cmos/cmos_board.h"
#include "models/cmos/sensor_2048_8bit.h"
#include "models/cmos/sensor_start_rules.h"
#include "models/core/plain_open.h"
#include "models/core/sensor_rules.h"
#include "usb/impl_usb.h"
#include "usb/pl_usb.h"

namespace vantrel {
namespace {

namespace sensor1600 {

// Sensor registers.
inline constexpr uint16_t kHorizontalBlank = 0x05, kVerticalBlank = 0x06, kLines = 0x09, kClock = 0x0A, kRestart = 0x0B,
                          kRowMode = 0x22, kColumnMode = 0x23;
inline constexpr uint16_t kGains[4] = {0x2B, 0x2C, 0x2D, 0x2E};
inline constexpr uint32_t kClocksPerUs = 48;
inline constexpr uint32_t kSpeeds = 6;
// The whole area: rows from 188, columns from 256, 1200 x 1600.
inline constexpr RegRow kArea[] = {{0x01, 188}, {0x02, 256}, {0x03, 1199}, {0x04, 1599}};
// The crop: its resolution, the farthest offset and the window's last row
// and column.
inline constexpr uint32_t kCropResolution = 1;
inline constexpr int32_t kCropMaxX = 800, kCropMaxY = 600;
inline constexpr uint16_t kCropRows = 599, kCropColumns = 799, kCropRowStart = 188, kCropColumnStart = 256;

}  // namespace sensor1600

class Sensor1600Camera : public CCmos, public PlUsb<Sensor1600Camera> {
 public:
  static constexpr UsbModelConsts kUsb = CmosBoardConsts();

  Sensor1600Camera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Sensor1600& sensor)
      : CCmos(nullptr, 2, model, cfg, path, 4, 0), PlUsb<Sensor1600Camera>(model, cfg), d_(sensor) {}

  HRESULT OpenUSB() override { return d_.interfaceSelect ? bOpenUSB(true, true) : LegacyStepsOpen(*this); }
  // The board has no real-time switch.
  HRESULT SetRealtime(bool) override { return E_NOTIMPL; }  // 50

  HRESULT SetExpoTime(uint32_t time) override { return WriteExpoLines(time, Pl().speed); }  // 13

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    using namespace sensor1600;
    const uint16_t value = sensor2048x8::GainValue(gain);
    const RegRow rows[] = {{kGains[0], value}, {kGains[1], value}, {kGains[2], value}, {kGains[3], value}};
    return RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
  }

  // The blanking at the resolutions of the table, then the divider; a
  // speed past the table writes nothing. The writes' results are not
  // checked.
  using PlUsb<Sensor1600Camera>::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    using namespace sensor1600;
    if (level >= kSpeeds) return S_OK;
    const Sensor1600Speed& s = d_.speeds[level];
    const uint32_t res = Pl().resolution;
    if (res < d_.resolutions) {
      bWriteSensor(kHorizontalBlank, s.blanking[res]);
      bWriteSensor(kVerticalBlank, d_.verticalBlanking[res]);
    }
    bWriteSensor(kClock, s.divider);
    return S_OK;
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiEven(rect, Cam::model ? Cam::model->flag : 0);
    return S_OK;
  }

  // The crop is kept until changed, across stops and starts; it reaches the
  // sensor whenever resolution 1 is written.
  HRESULT SetCrop(int32_t enable, int32_t x, int32_t y) override {  // 122
    if (!d_.crop) return CCmos::SetCrop(enable, x, y);
    crop_ = {enable != 0, std::clamp(x, 0, sensor1600::kCropMaxX), std::clamp(y, 0, sensor1600::kCropMaxY)};
    return S_OK;
  }
  HRESULT GetCrop(int32_t* enable, int32_t* x, int32_t* y) override {  // 123
    if (!d_.crop) return CCmos::GetCrop(enable, x, y);
    if (enable) *enable = crop_.on ? 1 : 0;
    if (x) *x = crop_.x;
    if (y) *y = crop_.y;
    return S_OK;
  }

  // The start's rows, the mode, the speed with its exposure.
  HRESULT SensorInit(uint32_t) override {
    const HRESULT hr = RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, d_.start));
    if (hr < 0) return hr;
    WriteModeTable();
    Pl().SetSpeed(Pl().speed, true);
    return S_OK;
  }

  HRESULT Standby() override { return sensor2048x8::Standby(*this); }

  // Entering: speed 0's timing and the exposure at it; leaving: the
  // preview's speed again with its exposure. Then the mode and the restart.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    Pl().resolution =
        d_.stillTakesNamedResolution ? static_cast<uint8_t>(res) : still_.Target(Pl().resolution, res, entering);
    host::SleepMs(10);
    if (entering) {
      SetSpeed(0);
      host::SleepMs(5);
      uint32_t time = 0;
      if (sensor2048x8::Pipeline8ExpoTime(Pl(), &time)) WriteExpoLines(time, 0);
    } else {
      Pl().SetSpeed(Pl().speed, true);
    }
    WriteModeTable();
    bWriteSensor(sensor1600::kRestart, 1);
    host::SleepMs(5);
    return S_OK;
  }

 private:
  PlBase& Pl() { return *this; }

  bool Cropped() { return d_.crop && crop_.on && Pl().resolution == sensor1600::kCropResolution; }

  HRESULT WriteExpoLines(uint32_t time, uint32_t speed) {
    const uint32_t res = Pl().resolution;
    uint16_t line = speed < sensor1600::kSpeeds && res < d_.resolutions ? d_.speeds[speed].line[res] : d_.otherLine;
    if (Cropped() && speed < sensor1600::kSpeeds) line = d_.speeds[speed].cropLine;
    return bWriteSensor(sensor1600::kLines, HeldLines(time, sensor1600::kClocksPerUs, line));
  }

  // The whole area, then the resolution's read mode.
  void WriteModeTable() {
    using namespace sensor1600;
    const RowTable area = d_.area.count ? d_.area : Rows(kArea);
    const HRESULT hr = RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, area));
    if (hr < 0 && d_.areaFailureEndsMode) return;
    if (Cropped()) {
      // The unbinned window at the offset.
      const RegRow rows[] = {{kRowMode, 0},
                             {kColumnMode, 0},
                             {0x01, static_cast<uint16_t>(kCropRowStart + crop_.y)},
                             {0x02, static_cast<uint16_t>(kCropColumnStart + crop_.x)},
                             {0x03, kCropRows},
                             {0x04, kCropColumns}};
      RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kQuiet, rows));
      return;
    }
    const uint32_t res = Pl().resolution;
    const uint16_t read = d_.readModes[res < 3 ? res : 2];
    bWriteSensor(kRowMode, read);
    bWriteSensor(kColumnMode, read);
  }

  StillReturn still_;
  struct Crop {
    bool on;
    int32_t x, y;
  } crop_ = {false, 0, 0};

  const Sensor1600& d_;
};

}  // namespace

ICam* NewSensor1600Camera(const Sensor1600& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sensor1600Camera>>(path, std::move(cfg), model, sensor);
}

}  // namespace vantrel
