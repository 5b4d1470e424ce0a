// The large-format cameras of the 4096 x 3286 sensor whose rows answer two
// hardwares by product id (cmos/sensor_4096_twin_camera.h): the generic
// camera on the CMOS transport, holding the CMOS board opened without the
// legacy steps and reset at its port, its frames on endpoint 1 and a
// still's second frame kept, and a sensor of its own. The board is one of
// its own because the open tells the rest of the library the hardware and
// reads the other one's FPGA version, which decides whether the FPGA frames
// the picture, sends a tail after it and answers its version; the sensor is
// one of its own because the hardware chooses its start-up rows, clock,
// lines and columns, and its 16-bit registers hold its window and line,
// which no description of the CMOS board's sensor holds.
#include "models/cmos/sensor_4096_twin_camera.h"

#include <algorithm>

#include "host/clock.h"
#include "models/board/large_format_board.h"
#include "models/cmos/cmos.h"
#include "models/common/still_speed_rules.h"
#include "models/common/usb_camera.h"
#include "models/sensor/cmos_sensor.h"

namespace vantrel {
namespace {

using T = ProgramTarget;
using E = ProgramEnd;
using namespace sensor4096twin;

bool OtherHardware(const CUsb& usb, const Sensor4096Twin& d) {
  return usb.pid == d.otherIds[0] || usb.pid == d.otherIds[1];
}

// The large-format board that tells the hardware at the open (the
// transport's word) and reads the other hardware's FPGA version where an
// FPGA of the model may frame the picture.
class TwinBoard : public LargeFormatBoard {
 public:
  TwinBoard(CCmos& cmos, const Sensor4096Twin& sensor)
      : LargeFormatBoard(cmos, cmos, sensor.firstFraming, 0, false), d_(sensor) {}

  HRESULT Open() override {
    const HRESULT hr = LargeFormatBoard::Open();
    if (hr < 0) return hr;
    const bool other = OtherHardware(Usb(), d_);
    Usb().usbWord = other ? 1 : 0;
    return other && d_.firstFraming ? ReadFpgaVersion(Usb()) : S_OK;
  }

 private:
  const Sensor4096Twin& d_;
};

// The sensor: the hardware the open told chooses its start-up rows, clock,
// lines and columns, which no description of the CMOS board's sensor holds.
class TwinRules : public CmosStillWrites {
 public:
  TwinRules(TwinBoard& board, const Sensor4096Twin& sensor) : CmosStillWrites(board), twin_(board), d_(sensor) {}

  bool WriteExposure(Board&, uint32_t micros, const SensorState&, HRESULT* hr) override {
    *hr = WriteExpoLines(micros);
    return true;
  }

  bool WriteGain(Board&, uint16_t gain, const SensorState&, HRESULT* hr) override {
    RegRow rows[6] = {{kHold, 0x0100}, {}, {}, {}, {}, {kHold, 0}};
    for (int i = 0; i < 4; ++i)
      rows[i + 1] = {kGains[i], StepBandGainCode(uint32_t{gain} * kGainFactors[i] / 100u, 4, 0x007F)};
    *hr = RunProgram(Cmos(), Program(T::kSensor, E::kStops, rows));
    return true;
  }

  bool WriteSpeed(Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    *hr = SpeedLine(level, s);
    return true;
  }

  // The mode with the stream off; a framing FPGA's mode 0 while the speed's
  // line and exposure are set, the resolution's mode again with the stream.
  bool BinSkip(Board&, int32_t, const SensorState& s, const SpeedAgain& speed, HRESULT* hr) override {
    Cmos().bWriteSensor(kStream, 0);
    WriteModeTable(s);
    const bool framing = Other() && twin_.Versioned();
    if (framing) Cmos().bWriteFPGA(largeformatboard::kReadoutMode, 0);
    speed();
    Cmos().bWriteSensor(kStream, kStreamOn);
    if (framing && Res(s) != 0) Cmos().bWriteFPGA(largeformatboard::kReadoutMode, static_cast<uint16_t>(Res(s)));
    *hr = board_.Camera()->ExposeAgain();
    return true;
  }

  // The other hardware's legacy step first where the model asks for it;
  // the sensor's start-up (its failure ends the start), the speed with its
  // exposure, the stream off and on (a strict board's failure there ends
  // the start).
  HRESULT StartBeforeSpeed(Board&, uint32_t, const SensorState& s) override {
    if (d_.legacyStepFirst && Other()) {
      Cmos().bLegacyInit(3);
      host::SleepMs(30);
    }
    return InitSensor(s);
  }
  HRESULT StartAfterSpeed(Board&, uint32_t, const SensorState&) override {
    const RegRow rows[] = {{kStream, 0}, Pause(10), {kStream, kStreamOn}, Pause(10)};
    const HRESULT hr = RunProgram(Cmos(), Program(T::kSensor, d_.strict ? E::kStops : E::kEach, rows));
    return d_.strict && hr < 0 ? hr : S_OK;
  }

  // The legacy step 0, 10 ms, the stream off, 20 ms.
  HRESULT Stop(Board&) override { return Standby(Cmos()); }

  // Entering: speed 0's line and the exposure at it; leaving (the camera
  // object names the still's resolution again) back at the preview's with
  // its speed. Then the mode of the resolution and the restart.
  HRESULT StillSteps(Board&, const SensorState& s) override {
    host::SleepMs(10);
    StillSpeedOn(
        *board_.Camera(), entering_, [&] { SpeedLine(0, s); }, [&](uint32_t time) { WriteExpoLines(time); });
    WriteModeTable(s);
    host::SleepMs(100);
    Cmos().bWriteSensor(kControl, Other() ? kOtherRestart : kFirstRestart);
    host::SleepMs(100);
    return S_OK;
  }

 private:
  CCmos& Cmos() { return static_cast<CCmos&>(board_.Usb()); }
  bool Other() { return OtherHardware(board_.Usb(), d_); }
  bool Fast() { return FastLink(board_.Usb().Cam::model); }
  // The sensor's three modes, by resolution.
  uint32_t Modes() const override { return 3; }
  uint32_t Res(const SensorState& s) const { return ModeIndex(s); }

  // The line of `level` at the state's resolution and bin/skip mode (4500
  // past the tables), 20 ms; a strict board keeps the line the exposure
  // counts in when its write fails.
  HRESULT SpeedLine(uint16_t level, const SensorState& s) {
    const uint16_t line = LineOf(level, s);
    if (!d_.strict) lineLength_ = written_ = line;
    const HRESULT hr = Cmos().bWriteSensor(kLineLength, line);
    if (hr < 0) return hr;
    host::SleepMs(20);
    lineLength_ = written_ = line;
    return hr;
  }
  uint16_t LineOf(uint32_t speed, const SensorState& s) {
    const uint32_t res = s.resolution;
    if (speed > 3 || res > 2) return kStartLine;
    const uint32_t column = res == 2 && s.skip != 0 ? 3 : res;
    if (!Fast()) return kSlowLines[speed][column];
    return (Other() ? kOtherLines : kFirstLines)[speed][column];
  }

  // `time` in lines, truncated; halved lines with a doubled line while past
  // 16 bits, a line other than the sensor's written first.
  HRESULT WriteExpoLines(uint32_t time) {
    const double counted = (time * (Other() ? kOtherClock : kClock) - kOverhead) / (lineLength_ ? lineLength_ : 1);
    return WriteStretched(Cmos(), counted > 0 ? static_cast<uint64_t>(std::min(counted, 4294967295.0)) : 0, lineLength_,
                          &written_);
  }

  HRESULT WritePll() {
    HRESULT hr = Cmos().bWriteSensor(kStream, 0);
    if (hr < 0) return hr;
    Cmos().bWriteSensor(kHold, 0x0100);
    const RegProgram clock = Other()  ? Program(T::kSensor, E::kStops, kOtherClockRows)
                             : Fast() ? Program(T::kSensor, E::kStops, kFastClockRows)
                                      : Program(T::kSensor, E::kStops, kSlowClockRows);
    if ((hr = RunProgram(Cmos(), clock)) < 0) return hr;
    host::SleepMs(5);
    Cmos().bWriteSensor(kHold, 0);
    host::SleepMs(20);
    return S_OK;
  }

  // The resolution's mode. The other hardware's FPGA is told the picture and
  // mode where it frames it, and the sensor's line, 4 columns wider, always.
  HRESULT WriteModeTable(const SensorState& s) {
    const uint32_t res = Res(s);
    const Window4096& m = kWindows4096[res];
    const bool other = Other(), binned = res != 0 && s.skip == 0;
    const uint16_t x0 = other ? kOtherColumn : kFirstColumn, extra = other ? kOtherExtra : 0;
    const uint16_t width = static_cast<uint16_t>(m.width + extra);
    if (other) {
      if (twin_.Versioned()) {
        Cmos().bWriteFPGA(largeformatboard::kReadoutMode, static_cast<uint16_t>(res));
        TellPicture(Cmos(), m.width, m.height, 0);
      }
      Cmos().bWriteFPGA(largeformatboard::kLine, static_cast<uint16_t>(width / 4 - 3));
      host::SleepMs(30);
    }
    const auto rows = ModeRows4096(res, x0, extra, binned, true);
    return RunProgram(Cmos(), Program(T::kSensor, E::kStops, rows));
  }

  // The sensor identified, its reset, its rows and clock, the window and the
  // restart.
  HRESULT InitSensor(const SensorState& s) {
    HRESULT hr = WaitSensorByte(Cmos(), kSensorWait);
    if (hr < 0) return hr;
    Cmos().bWriteSensor(kReset, 0x0100);
    host::SleepMs(30);
    const RegProgram rows = !Other()    ? Program(T::kSensor, E::kStops, kFirstRows)
                            : d_.strict ? Program(T::kSensor, E::kStops, kOtherRows)
                                        : Program(T::kSensor, E::kEach, kOtherRows);
    if ((hr = RunProgram(Cmos(), rows)) < 0 && rows.end == E::kStops) return hr;
    if ((hr = WritePll()) < 0) return hr;
    WriteModeTable(s);
    Cmos().bWriteSensor(kControl, Other() ? kOtherRestart : kFirstRestart);
    host::SleepMs(30);
    return S_OK;
  }

  TwinBoard& twin_;
  const Sensor4096Twin& d_;
  // The line the exposure counts in, and the one the sensor holds.
  uint32_t lineLength_ = kStartLine, written_ = kStartLine;
};

}  // namespace

ICam* NewSensor4096TwinCamera(const Sensor4096Twin& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                              const CamModel* model) {
  const UsbCameraParts parts =
      BoardThenSensor([&sensor](CUsb& usb) { return std::make_unique<TwinBoard>(static_cast<CCmos&>(usb), sensor); },
                      [&sensor](TwinBoard& board) { return std::make_unique<TwinRules>(board, sensor); });
  return NewCmosUsbCamera(path, std::move(cfg), model, parts);
}

}  // namespace vantrel
