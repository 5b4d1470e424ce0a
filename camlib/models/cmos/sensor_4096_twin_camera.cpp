#include "models/cmos/sensor_4096_twin_camera.h"

#include <algorithm>

#include "base/trace.h"
#include "host/clock.h"
#include "models/cmos/sensor_2048_8bit.h"
#include "models/cmos/still_speed.h"
#include "usb/impl_usb.h"

namespace vantrel {

namespace sensor4096twin {
namespace {

class Sensor4096TwinCamera : public LargeFormatCamera<Sensor4096TwinCamera> {
  using Base = LargeFormatCamera<Sensor4096TwinCamera>;
  using Base::lineLength_, Base::Pl, Base::Res, Base::Versioned, Base::WriteStretchedLines, Base::written_;
  using T = ProgramTarget;
  using E = ProgramEnd;

 public:
  Sensor4096TwinCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Sensor4096Twin& sensor)
      : Base(model, cfg, path, sensor.firstFraming, 0, kStartLine), d_(sensor) {}

  // The open and a reset of the port; the board's word tells the rest of
  // the library the hardware, and the other one reads its FPGA's version
  // where an FPGA of the model may frame the picture.
  HRESULT OpenUSB() override {
    const HRESULT hr = this->OpenAndReset(false);
    if (hr < 0) return hr;
    this->usbWord = Other() ? 1 : 0;
    return Other() && d_.firstFraming ? ReadFpgaVersion(*this) : S_OK;
  }

  HRESULT SetExpoTime(uint32_t time) override { return WriteExpoLines(time); }  // 13

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    RegRow rows[6] = {{kHold, 0x0100}, {}, {}, {}, {}, {kHold, 0}};
    for (int i = 0; i < 4; ++i)
      rows[i + 1] = {kGains[i], StepBandGainCode(uint32_t{gain} * kGainFactors[i] / 100u, 4, 0x007F)};
    return RunProgram(*this, Program(T::kSensor, E::kStops, rows));
  }

  // The line of the speed, 20 ms; a strict board keeps the line the
  // exposure counts in when its write fails.
  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    const uint16_t line = LineOf(level);
    if (!d_.strict) lineLength_ = written_ = line;
    const HRESULT hr = this->bWriteSensor(kLineLength, line);
    if (hr < 0) return hr;
    host::SleepMs(20);
    lineLength_ = written_ = line;
    return hr;
  }

  // The mode with the stream off; a framing FPGA's mode 0 while the speed's
  // line and exposure are set, the resolution's mode again with the stream.
  HRESULT SetBinSkipMode(int32_t) override {  // 31
    this->bWriteSensor(kStream, 0);
    WriteModeTable();
    const bool framing = Other() && Versioned();
    if (framing) this->bWriteFPGA(largeformatboard::kReadoutMode, 0);
    Pl().SetSpeed(Pl().speed, true);
    this->bWriteSensor(kStream, kStreamOn);
    if (framing && Res() != 0) this->bWriteFPGA(largeformatboard::kReadoutMode, static_cast<uint16_t>(Res()));
    return Pl().CallExpoProcTime();
  }

  // The other hardware's legacy step first where the model asks for it;
  // the sensor's start-up, the speed with its exposure, the stream off and
  // on (a strict board's failure there ends the start).
  HRESULT SensorInit(uint32_t) override {
    if (d_.legacyStepFirst && Other()) {
      this->bLegacyInit(3);
      host::SleepMs(30);
    }
    HRESULT hr = InitSensor();
    if (hr < 0) return hr;
    Pl().SetSpeed(Pl().speed, true);
    const RegRow rows[] = {{kStream, 0}, vantrel::Pause(10), {kStream, kStreamOn}, vantrel::Pause(10)};
    hr = RunProgram(*this, Program(T::kSensor, d_.strict ? E::kStops : E::kEach, rows));
    return d_.strict && hr < 0 ? hr : S_OK;
  }

  // Entering: speed 0's line and the exposure at it; leaving (the camera
  // object names the still's resolution again) back at the preview's with
  // its speed. Then the mode of the resolution and the restart.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    this->SwitchForStill(res, entering);
    host::SleepMs(10);
    StillSpeed(
        Pl(), entering, [&] { SetSpeed(0); }, [&](uint32_t time) { WriteExpoLines(time); });
    WriteModeTable();
    host::SleepMs(100);
    this->bWriteSensor(kControl, Other() ? kOtherRestart : kFirstRestart);
    host::SleepMs(100);
    return S_OK;
  }

 private:
  const Sensor4096Twin& d_;

  bool Other() const { return this->pid == d_.otherIds[0] || this->pid == d_.otherIds[1]; }

  // The line of `speed` at the current resolution and bin/skip mode; 4500
  // past the tables.
  uint16_t LineOf(uint32_t speed) {
    const uint32_t res = Pl().resolution;
    if (speed > 3 || res > 2) return kStartLine;
    const uint32_t column = res == 2 && Pl().skip != 0 ? 3 : res;
    if (!FastLink(this->Cam::model)) return kSlowLines[speed][column];
    return (Other() ? kOtherLines : kFirstLines)[speed][column];
  }

  // `time` in lines, truncated; halved lines with a doubled line while past
  // 16 bits, a line other than the sensor's written first.
  HRESULT WriteExpoLines(uint32_t time) {
    const double counted = (time * (Other() ? kOtherClock : kClock) - kOverhead) / (lineLength_ ? lineLength_ : 1);
    return WriteStretchedLines(counted > 0 ? static_cast<uint64_t>(std::min(counted, 4294967295.0)) : 0);
  }

  HRESULT WritePll() {
    HRESULT hr = this->bWriteSensor(kStream, 0);
    if (hr < 0) return hr;
    this->bWriteSensor(kHold, 0x0100);
    const RegProgram clock = Other()                      ? Program(T::kSensor, E::kStops, kOtherClockRows)
                             : FastLink(this->Cam::model) ? Program(T::kSensor, E::kStops, kFastClockRows)
                                                          : Program(T::kSensor, E::kStops, kSlowClockRows);
    if ((hr = RunProgram(*this, clock)) < 0) return hr;
    host::SleepMs(5);
    this->bWriteSensor(kHold, 0);
    host::SleepMs(20);
    return S_OK;
  }

  // The resolution's mode. The other hardware's FPGA is told the picture and
  // mode where it frames it, and the sensor's line, 4 columns wider, always.
  HRESULT WriteModeTable() {
    const uint32_t res = Res();
    const Window4096& m = kWindows4096[res];
    const bool other = Other(), binned = res != 0 && Pl().skip == 0;
    const uint16_t x0 = other ? kOtherColumn : kFirstColumn, extra = other ? kOtherExtra : 0;
    const uint16_t width = static_cast<uint16_t>(m.width + extra);
    if (other) {
      if (Versioned()) {
        this->bWriteFPGA(largeformatboard::kReadoutMode, static_cast<uint16_t>(res));
        TellPicture(*this, m.width, m.height, 0);
      }
      this->bWriteFPGA(largeformatboard::kLine, static_cast<uint16_t>(width / 4 - 3));
      host::SleepMs(30);
    }
    const auto rows = ModeRows4096(res, x0, extra, binned, true);
    return RunProgram(*this, Program(T::kSensor, E::kStops, rows));
  }

  // The sensor identified, its reset, its rows and clock, the window and the
  // restart.
  HRESULT InitSensor() {
    HRESULT hr = WaitSensorByte(*this, kSensorWait);
    if (hr < 0) return hr;
    this->bWriteSensor(kReset, 0x0100);
    host::SleepMs(30);
    const RegProgram rows = !Other()    ? Program(T::kSensor, E::kStops, kFirstRows)
                            : d_.strict ? Program(T::kSensor, E::kStops, kOtherRows)
                                        : Program(T::kSensor, E::kEach, kOtherRows);
    if ((hr = RunProgram(*this, rows)) < 0 && rows.end == E::kStops) return hr;
    if ((hr = WritePll()) < 0) return hr;
    WriteModeTable();
    this->bWriteSensor(kControl, Other() ? kOtherRestart : kFirstRestart);
    host::SleepMs(30);
    return S_OK;
  }
};

}  // namespace
}  // namespace sensor4096twin

ICam* NewSensor4096TwinCamera(const Sensor4096Twin& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                              const CamModel* model) {
  return MakeUsbCamera<ImplUsb<sensor4096twin::Sensor4096TwinCamera>>(path, std::move(cfg), model, sensor);
}

}  // namespace vantrel
