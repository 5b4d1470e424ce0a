// UCMOS09850KPH's camera. A class of its own on the CMOS family: the 3584 x
// 2748 sensor of 16-bit registers (cmos/sensor_3584_camera.h names its
// registers, whole windows, gains and analogue rows) reads only its
// resolutions' whole windows here, with no region, and its line length
// follows the speed alone: a speed is written at once with the stream
// stopped, the exposure counts the line of the bin/skip mode, and the
// bin/skip switch writes the window at once. Sensor3584Camera's window
// hook, whose line follows the window's width, holds none of that.
#include "models/group21/ucmos09850kph.h"

#include <algorithm>
#include <cstdint>

#include "host/clock.h"
#include "models/cmos/cmos.h"
#include "models/cmos/cmos_board.h"
#include "models/cmos/held_mode_switch.h"
#include "models/cmos/sensor_2048_8bit.h"
#include "models/cmos/sensor_3584_camera.h"
#include "models/cmos/sensor_start_rules.h"
#include "models/cmos/still_speed.h"
#include "models/core/model_entry.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "usb/impl_usb.h"
#include "usb/pl_usb.h"

namespace vantrel::group21::ucmos09850kph {
namespace {

using T = ProgramTarget;
using E = ProgramEnd;
namespace s3584 = sensor3584;

constexpr uint32_t kClocksPerUs = 48;

// The clock inside the hold (multiplier 0x28), then 20 ms.
constexpr RegRow kClock[] = {
    {s3584::kStream, 0}, {s3584::kHold, 0x0100}, {0x0300, 4},       {0x0302, 1}, {0x0308, 8}, {0x030A, 1},
    {0x0304, 4},         {0x0306, 0x28},         {s3584::kHold, 0}, Pause(20)};
// The speed's clock row.
constexpr uint16_t kSpeedClock = 0x20;

// The line length by speed (0 to 5) and resolution: at 2:1 and 4:1 the
// skipped readout's and the binned one's (twice as long). The speed writes
// the skipped column.
struct SpeedLines {
  uint16_t whole;
  uint16_t half[2], quarter[2];  // skipped, binned
};
constexpr SpeedLines kLines[6] = {{9600, {5000, 10000}, {3000, 6000}}, {8600, {4800, 9600}, {2800, 5600}},
                                  {8200, {4600, 9200}, {2600, 5200}},  {8000, {4400, 8800}, {2400, 4800}},
                                  {7800, {4200, 8400}, {2200, 4400}},  {7600, {4000, 8000}, {2000, 4000}}};
constexpr uint16_t kOtherLine = 7600;

// The start's wait for 0x2C in the first byte of register 0: 30 ms after
// every miss, and at most 2 s. (The sensor's own poll goes on without a
// pause and without end after its fifth miss; paced on the clock and
// bounded, a sensor that never answers fails the start.)
constexpr SensorByteWait kSensorWait = {0x2C, 0, 30, 2000, 0, 0};

class Camera : public CCmos, public PlUsb<Camera> {
 public:
  static constexpr UsbModelConsts kUsb = CmosBoardConsts();

  Camera(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : CCmos(nullptr, 2, model, cfg, path, 4, 0), PlUsb<Camera>(model, cfg) {}

  // The legacy start steps and the interface choice.
  HRESULT OpenUSB() override { return bOpenUSB(true, true); }
  // The board has no real-time switch.
  HRESULT SetRealtime(bool) override { return E_NOTIMPL; }  // 50

  HRESULT SetExpoTime(uint32_t time) override { return WriteExpoLines(time, Pl().speed); }  // 13

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    RegRow rows[6] = {{s3584::kHold, 0x0100}, {}, {}, {}, {}, {s3584::kHold, 0}};
    for (int i = 0; i < 4; ++i)
      rows[i + 1] = {s3584::kGains[i], ColourBandGainCode(uint32_t{gain} * s3584::kGainFactors[i] / 100u)};
    return RunProgram(*this, Program(T::kSensor, E::kStops, rows));
  }

  // The stream stopped around the speed's clock row and line length.
  using PlUsb<Camera>::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    const RegRow rows[] = {{s3584::kStream, 0}, {0x0306, kSpeedClock},    {s3584::kLineLength, LineOf(level, false)},
                           vantrel::Pause(20),  {s3584::kStream, 0x0100}, vantrel::Pause(30)};
    return RunProgram(*this, Program(T::kSensor, E::kStops, rows));
  }

  // The family's rule: without a region in hardware every rectangle is
  // the whole frame.
  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiEven(rect, Cam::model ? Cam::model->flag : 0);
    return S_OK;
  }

  // The new mode's window at once, with the stream stopped and held; the
  // exposure again at its line.
  HRESULT SetBinSkipMode(int32_t) override {  // 31
    return HeldModeSwitch(*this, Pl(), [&] { WriteWindow(); });
  }

  HRESULT SensorInit(uint32_t) override {
    const HRESULT hr = InitSensor();
    if (hr < 0) return hr;
    Pl().SetSpeed(Pl().speed, true);
    return S_OK;
  }

  HRESULT Standby() override {
    bWriteSensor(s3584::kReset, 0x0100);
    host::SleepMs(100);
    return S_OK;
  }

  // Entering: speed 0's line and the 8-bit pipeline's exposure at it;
  // leaving (the camera object names the still's resolution both times)
  // back at the preview's resolution and speed. Then its whole window and
  // the restart.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    Pl().resolution = still_.Target(Pl().resolution, res, entering);
    host::SleepMs(10);
    StillSpeed(
        Pl(), entering, [&] { SetSpeed(0); }, [&](uint32_t time) { WriteExpoLines(time, 0); });
    WriteWindow();
    host::SleepMs(30);
    return bWriteSensor(s3584::kRestart, s3584::kRestartValue);
  }

 private:
  PlBase& Pl() { return *this; }
  bool Binned() { return Pl().resolution != 0 && Pl().skip == 0; }

  // The line of `speed` at the current resolution, binned or skipped.
  uint16_t LineOf(uint32_t speed, bool binned) {
    const SpeedLines& l = kLines[std::min<uint32_t>(speed, 5)];
    switch (Pl().resolution) {
      case 0:
        return l.whole;
      case 1:
        return l.half[binned ? 1 : 0];
      case 2:
        return l.quarter[binned ? 1 : 0];
      default:
        return kOtherLine;
    }
  }

  // (48 t + L / 2) / L lines of the bin/skip mode's line; the longest
  // exposure at the shortest line stays below 65536 lines.
  HRESULT WriteExpoLines(uint32_t time, uint32_t speed) {
    return bWriteSensor(s3584::kLines, HeldLines(time, kClocksPerUs, LineOf(speed, Binned())));
  }

  // The resolution's whole window without a line length; results are not
  // looked at.
  void WriteWindow() {
    s3584::WriteWholeWindow(*this, s3584::kStillWindows[std::min<uint32_t>(Pl().resolution, 2)], Binned(), 0);
  }

  // The wait for the sensor, its software reset and 100 ms, the clock (a
  // failure ends the start), the whole window, the analogue rows and the
  // restart (likewise).
  HRESULT InitSensor() {
    HRESULT hr = WaitSensorByte(*this, kSensorWait);
    if (hr < 0) return hr;
    bWriteSensor(s3584::kReset, 0x0100);
    host::SleepMs(100);
    if ((hr = RunProgram(*this, Program(T::kSensor, E::kStops, kClock))) < 0) return hr;
    WriteWindow();
    if ((hr = RunProgram(*this, Program(T::kSensor, E::kStops, s3584::kAnalogue))) < 0) return hr;
    return S_OK;
  }

  StillReturn still_;
};

}  // namespace

ICam* NewUcmos09850kph(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group21::ucmos09850kph
