// UCMOS01900KPA's camera. A class of its own on the CMOS family: the speed
// writes the blanking and the clock divider at once, the exposure's line
// length follows the speed and resolution from a table of its own, and the
// sensor always reads its whole area, 1:1 or 2:1, so no description of the
// family's boards holds it.
#include "models/group20/ucmos01900kpa.h"

#include <algorithm>

#include "host/clock.h"
#include "models/cmos/cmos.h"
#include "models/cmos/cmos_board.h"
#include "models/cmos/sensor_start_rules.h"
#include "models/common/plain_open.h"
#include "models/common/register_program.h"
#include "models/common/sensor_2048_8bit.h"
#include "models/common/sensor_rules.h"
#include "usb/impl_usb.h"
#include "usb/pl_usb.h"

namespace vantrel::group20::ucmos01900kpa {
namespace {

// Sensor registers.
constexpr uint16_t kHorizontalBlank = 0x05, kVerticalBlank = 0x06, kLines = 0x09, kClock = 0x0A, kRestart = 0x0B;
constexpr uint16_t kReset = 0x0D, kRowMode = 0x22, kColumnMode = 0x23;
constexpr uint16_t kGains[4] = {0x2B, 0x2C, 0x2D, 0x2E};
constexpr uint32_t kClocksPerUs = 48;
constexpr uint16_t kVerticalBlanking = 100;

// By speed: the line length the exposure counts at full size and at 2:1,
// the horizontal blanking at each and the clock divider.
struct SpeedTiming {
  uint16_t line[2];
  uint16_t blanking[2];
  uint16_t divider;
};
constexpr SpeedTiming kSpeeds[6] = {{{9400, 7600}, {381, 405}, 0x8002}, {{4700, 3800}, {381, 405}, 0x8001},
                                    {{4300, 3400}, {181, 205}, 0x8001}, {{2350, 1900}, {381, 405}, 0x8000},
                                    {{2150, 1700}, {181, 205}, 0x8000}, {{2050, 1600}, {81, 105}, 0x8000}};
constexpr uint16_t kOtherLine = 2050;

// The start: the clock, the reset pulse 30 ms each way, the window's origin
// and the read mode; the first failure ends it.
constexpr RegRow kStart[] = {{kClock, 0x8000}, {kReset, 1}, Pause(30),      {kReset, 0}, Pause(30), {0x01, 21},
                             {0x02, 33},       {0x20, 0},   {0x1E, 0x8040}, {0x4E, 48},  {0x49, 0}};
// The whole area: rows from 188, columns from 256, 1200 x 1600.
constexpr RegRow kArea[] = {{0x01, 188}, {0x02, 256}, {0x03, 1199}, {0x04, 1599}};

class Camera : public CCmos, public PlUsb<Camera> {
 public:
  static constexpr UsbModelConsts kUsb = CmosBoardConsts();

  Camera(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : CCmos(nullptr, 2, model, cfg, path, 4, 0), PlUsb<Camera>(model, cfg) {}

  HRESULT OpenUSB() override { return LegacyStepsOpen(*this); }
  // The board has no real-time switch.
  HRESULT SetRealtime(bool) override { return E_NOTIMPL; }  // 50

  HRESULT SetExpoTime(uint32_t time) override { return WriteExpoLines(time, Pl().speed); }  // 13

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t value = sensor2048x8::GainValue(gain);
    const RegRow rows[] = {{kGains[0], value}, {kGains[1], value}, {kGains[2], value}, {kGains[3], value}};
    return RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
  }

  // The blanking at the first two resolutions, then the divider; a speed
  // past the table writes nothing. The writes' results are not checked.
  using PlUsb<Camera>::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    if (level >= 6) return S_OK;
    const SpeedTiming& s = kSpeeds[level];
    const uint32_t res = Pl().resolution;
    if (res <= 1) {
      bWriteSensor(kHorizontalBlank, s.blanking[res]);
      bWriteSensor(kVerticalBlank, kVerticalBlanking);
    }
    bWriteSensor(kClock, s.divider);
    return S_OK;
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiEven(rect, Cam::model ? Cam::model->flag : 0);
    return S_OK;
  }

  // The start's rows, the mode, the speed with its exposure.
  HRESULT SensorInit(uint32_t) override {
    const HRESULT hr = RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, kStart));
    if (hr < 0) return hr;
    WriteModeTable();
    Pl().SetSpeed(Pl().speed, true);
    return S_OK;
  }

  HRESULT Standby() override { return sensor2048x8::Standby(*this); }

  // Entering: speed 0's timing and the exposure at it; leaving (the camera
  // object names the still's resolution again) back at the preview's: its
  // speed again with its exposure. Then the mode and the restart.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    Pl().resolution = still_.Target(Pl().resolution, res, entering);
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
    bWriteSensor(kRestart, 1);
    host::SleepMs(5);
    return S_OK;
  }

 private:
  PlBase& Pl() { return *this; }

  HRESULT WriteExpoLines(uint32_t time, uint32_t speed) {
    const uint32_t res = Pl().resolution;
    const uint16_t line = speed < 6 && res <= 1 ? kSpeeds[speed].line[res] : kOtherLine;
    return bWriteSensor(kLines, HeldLines(time, kClocksPerUs, line));
  }

  // The whole area (the first failure ends it), read 1:1 or 2:1.
  void WriteModeTable() {
    if (RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, kArea)) < 0) return;
    const uint16_t read = Pl().resolution == 0 ? 0 : 0x11;
    bWriteSensor(kRowMode, read);
    bWriteSensor(kColumnMode, read);
  }

  StillReturn still_;
};

}  // namespace

ICam* NewUcmos01900kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group20::ucmos01900kpa
