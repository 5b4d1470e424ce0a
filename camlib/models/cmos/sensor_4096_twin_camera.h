// The 4096 x 3286 sensor's large-format USB 3.0 cameras whose rows answer
// two hardwares by product id: the other hardware's sensor takes its own
// start-up rows and clock, counts lines at 99 clocks a microsecond (95.83 on
// the first) and reads 4 columns more, which its FPGA is told before each
// window; where the model's FPGA may frame the picture (its version read at
// the open), that FPGA is told the picture and the mode too. The speed sets
// the line length by link, resolution and bin/skip mode. A camera is a
// description: the other hardware's ids, the first framing FPGA version,
// whether a failed write ends the start (and keeps the line), and whether
// the other hardware's start begins with the legacy step 3.
#pragma once

#include <algorithm>
#include <cstdint>

#include "base/trace.h"
#include "host/clock.h"
#include "models/cmos/large_format_camera.h"
#include "models/cmos/sensor_2048_8bit.h"
#include "models/cmos/sensor_start_rules.h"
#include "models/cmos/still_speed.h"
#include "models/core/register_program.h"

namespace vantrel {

struct Sensor4096Twin {
  // The other hardware's product ids.
  uint16_t otherIds[2];
  // The first FPGA version that frames the picture; 0: the model's FPGA
  // never does, and its version is not read.
  uint16_t firstFraming;
  // A failed write ends the start's stream rows and the other hardware's
  // rows, and a failed line write keeps the line the exposure counts in.
  bool strict;
  // The other hardware's start begins with the legacy step 3 and 30 ms.
  bool legacyStepFirst;
};

namespace sensor4096twin {

using namespace largeformat;

// Clocks a microsecond the lines are counted in, and the clocks of every
// exposure that no line holds.
inline constexpr double kClock = 95.83, kOtherClock = 99.0, kOverhead = 1340.0;
inline constexpr uint32_t kStartLine = 4500;

// The sensor answers 0x2E in the first byte of its register 0.
inline constexpr SensorByteWait kSensorWait = {0x2E, 0, 50, 3000, 0xFFFF, 0};

inline constexpr RegRow kFirstRows[] = {{0x0112, 0x0C0C}, {kControl, 0x0010}, {0x3064, 0x0805}, {0x31AE, 0x0301}};
// The other hardware's rows end with 30 ms.
inline constexpr RegRow kOtherRows[] = {{kStream, 0},     {0x31C6, 0x8006}, {0x0112, 0x0C0C}, {0x31C0, 0x06DB},
                                        {0x3140, 0x2214}, {0x304A, 0x0010}, Pause(30)};
// The clock: the other hardware's, the first's on the fast link and on USB
// 2.0.
inline constexpr RegRow kOtherClockRows[] = {{0x0300, 4}, {0x0302, 1}, {0x0308, 12},
                                             {0x030A, 1}, {0x0304, 8}, {0x0306, 66}};
inline constexpr RegRow kFastClockRows[] = {{0x0300, 4}, {0x0302, 1}, {0x0308, 8},
                                            {0x030A, 1}, {0x0304, 6}, {0x0306, 115}};
inline constexpr RegRow kSlowClockRows[] = {{0x0300, 8}, {0x0302, 2}, {0x0308, 8},
                                            {0x030A, 4}, {0x0304, 4}, {0x0306, 128}};
inline constexpr uint16_t kFirstRestart = 0x10DE, kOtherRestart = 0x001E;

// The line length by link and speed: at resolution 0, 1, and 2 binning and
// skipping; on USB 3.0 the hardwares differ at resolution 2 from speed 2 on.
inline constexpr uint16_t kSlowLines[4][4] = {
    {15000, 8700, 8700, 7200}, {13200, 7800, 7800, 6300}, {12300, 6900, 6900, 5400}, {11400, 6000, 6000, 4500}};
inline constexpr uint16_t kFirstLines[4][4] = {
    {5700, 3600, 3300, 2400}, {5100, 3000, 3000, 2100}, {4800, 2700, 2400, 1950}, {4500, 2400, 2400, 1800}};
inline constexpr uint16_t kOtherLines[4][4] = {
    {5700, 3600, 3300, 2400}, {5100, 3000, 3000, 2100}, {4800, 2700, 2700, 1800}, {4500, 2400, 2400, 1500}};
inline constexpr uint16_t kFirstColumn = 288, kOtherColumn = 286, kOtherExtra = 4;

template <const Sensor4096Twin& D>
class Sensor4096TwinCamera : public LargeFormatCamera<Sensor4096TwinCamera<D>> {
  using Base = LargeFormatCamera<Sensor4096TwinCamera<D>>;
  using Base::lineLength_, Base::Pl, Base::Res, Base::Versioned, Base::WriteStretchedLines, Base::written_;
  using T = ProgramTarget;
  using E = ProgramEnd;

 public:
  Sensor4096TwinCamera(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : Base(model, cfg, path, D.firstFraming, 0, kStartLine) {}

  // The open and a reset of the port; the board's word tells the rest of
  // the library the hardware, and the other one reads its FPGA's version
  // where an FPGA of the model may frame the picture.
  HRESULT OpenUSB() override {
    const HRESULT hr = this->OpenAndReset(false);
    if (hr < 0) return hr;
    this->usbWord = Other() ? 1 : 0;
    return Other() && D.firstFraming ? ReadFpgaVersion(*this) : S_OK;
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
    if (!D.strict) lineLength_ = written_ = line;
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
    if (D.legacyStepFirst && Other()) {
      this->bLegacyInit(3);
      host::SleepMs(30);
    }
    HRESULT hr = InitSensor();
    if (hr < 0) return hr;
    Pl().SetSpeed(Pl().speed, true);
    const RegRow rows[] = {{kStream, 0}, Pause(10), {kStream, kStreamOn}, Pause(10)};
    hr = RunProgram(*this, Program(T::kSensor, D.strict ? E::kStops : E::kEach, rows));
    return D.strict && hr < 0 ? hr : S_OK;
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
  bool Other() const { return this->pid == D.otherIds[0] || this->pid == D.otherIds[1]; }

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
    const RegProgram rows = !Other()   ? Program(T::kSensor, E::kStops, kFirstRows)
                            : D.strict ? Program(T::kSensor, E::kStops, kOtherRows)
                                       : Program(T::kSensor, E::kEach, kOtherRows);
    if ((hr = RunProgram(*this, rows)) < 0 && rows.end == E::kStops) return hr;
    if ((hr = WritePll()) < 0) return hr;
    WriteModeTable();
    this->bWriteSensor(kControl, Other() ? kOtherRestart : kFirstRestart);
    host::SleepMs(30);
    return S_OK;
  }
};

}  // namespace sensor4096twin

using sensor4096twin::Sensor4096TwinCamera;

}  // namespace vantrel
