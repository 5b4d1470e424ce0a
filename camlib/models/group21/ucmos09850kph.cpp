// UCMOS09850KPH's camera: the generic camera on the CMOS transport, holding
// the USB 2.0 CMOS board opened with the legacy steps and the interface
// selected, without a real-time switch, and a sensor of its own. The 3584 x
// 2748 sensor of 16-bit registers (cmos/sensor_3584_camera.h names its
// registers, whole windows, gains and analogue rows) reads only its
// resolutions' whole windows here, with no region, and its line length
// follows the speed alone: a speed is written at once with the stream
// stopped, the exposure counts the line of the bin/skip mode, and the
// bin/skip switch writes the window at once. The family's sensor
// (common/sensor_3584_camera.cpp), whose line follows the window's width and
// whose speed waits for the next window, holds none of that.
#include "models/group21/ucmos09850kph.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>

#include "host/clock.h"
#include "models/board/cmos_board.h"
#include "models/boards/cmos_boards.h"
#include "models/cmos/cmos.h"
#include "models/cmos/sensor_3584_camera.h"
#include "models/cmos/sensor_start_rules.h"
#include "models/common/cmos_camera.h"
#include "models/core/register_program.h"
#include "models/sensor/cmos_sensor.h"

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
constexpr RegRow kSpeedClock = {0x0306, 0x20};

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

// The sensor's rows on the CMOS board that only carries the frames, handed
// the camera's state.
class WholeWindowSensor : public CmosStillWrites {
 public:
  explicit WholeWindowSensor(CmosLogicBoard& board) : CmosStillWrites(board) {}

  uint32_t Modes() const override { return std::size(s3584::kStillWindows); }

  bool WriteExposure(Board&, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    *hr = WriteExpoLines(micros, s.speed, s);
    return true;
  }

  bool WriteGain(Board&, uint16_t percent, const SensorState&, HRESULT* hr) override {
    RegRow rows[6] = {{s3584::kHold, 0x0100}, {}, {}, {}, {}, {s3584::kHold, 0}};
    for (int i = 0; i < 4; ++i)
      rows[i + 1] = {s3584::kGains[i], ColourBandGainCode(uint32_t{percent} * s3584::kGainFactors[i] / 100u)};
    *hr = board_.Run(Program(T::kSensor, E::kStops, rows));
    return true;
  }

  bool WriteSpeed(Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    *hr = WriteSpeedRows(level, s);
    return true;
  }

  // The new mode's window at once, with the stream stopped and held; the
  // exposure again at its line. The writes' results are not looked at.
  bool BinSkip(Board&, int32_t, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    board_.WriteSensorWord(s3584::kStream, 0);
    board_.WriteSensorWord(s3584::kHold, 0x0100);
    WriteWholeFrame(s);
    board_.WriteSensorWord(s3584::kHold, 0);
    board_.WriteSensorWord(s3584::kStream, 0x0100);
    *hr = board_.Camera()->ExposeAgain();
    return true;
  }

  // The wait for the sensor, its software reset and 100 ms, the clock (a
  // failure ends the start), the whole window, the analogue rows
  // (likewise); the camera's speed with its exposure after them.
  HRESULT StartBeforeSpeed(Board&, uint32_t, const SensorState& s) override {
    HRESULT hr = WaitSensorByte(static_cast<CCmos&>(board_.Usb()), kSensorWait);
    if (hr < 0) return hr;
    board_.WriteSensorWord(s3584::kReset, 0x0100);
    host::SleepMs(100);
    if ((hr = board_.Run(Program(T::kSensor, E::kStops, kClock))) < 0) return hr;
    WriteWholeFrame(s);
    return board_.Run(Program(T::kSensor, E::kStops, s3584::kAnalogue));
  }
  HRESULT StartAfterSpeed(Board&, uint32_t, const SensorState&) override { return S_OK; }

  HRESULT Stop(Board&) override {
    board_.WriteSensorWord(s3584::kReset, 0x0100);
    host::SleepMs(100);
    return S_OK;
  }

  // Entering: speed 0's line and the 8-bit pipeline's exposure at it;
  // leaving (the camera object names the still's resolution both times)
  // back at the preview's resolution and speed. Then its whole window and
  // the restart, whose result is the switch's.
  HRESULT StillSteps(Board&, const SensorState& s) override {
    host::SleepMs(10);
    CameraSide& camera = *board_.Camera();
    if (entering_) {
      WriteSpeedRows(0, s);
      uint32_t time = 0;
      if (camera.Pipeline8Exposure(&time)) WriteExpoLines(time, 0, s);
    } else {
      camera.ReapplySpeed();
    }
    WriteWholeFrame(s);
    host::SleepMs(30);
    return board_.WriteSensorWord(s3584::kRestart, s3584::kRestartValue);
  }

 private:
  static bool Binned(const SensorState& s) { return s.resolution != 0 && s.skip == 0; }

  // The line of `speed` at the state's resolution, binned or skipped.
  static uint16_t LineOf(uint32_t speed, bool binned, const SensorState& s) {
    const SpeedLines& l = kLines[std::min<uint32_t>(speed, 5)];
    switch (s.resolution) {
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

  // The stream stopped around the speed's clock row and line length.
  HRESULT WriteSpeedRows(uint32_t level, const SensorState& s) {
    const RegRow rows[] = {
        {s3584::kStream, 0},      kSpeedClock,       {s3584::kLineLength, LineOf(level, false, s)}, vantrel::Pause(20),
        {s3584::kStream, 0x0100}, vantrel::Pause(30)};
    return board_.Run(Program(T::kSensor, E::kStops, rows));
  }

  // (48 t + L / 2) / L lines of the bin/skip mode's line; the longest
  // exposure at the shortest line stays below 65536 lines.
  HRESULT WriteExpoLines(uint32_t time, uint32_t speed, const SensorState& s) {
    return board_.WriteSensorWord(s3584::kLines, HeldLines(time, kClocksPerUs, LineOf(speed, Binned(s), s)));
  }

  // The resolution's whole window without a line length; results are not
  // looked at.
  void WriteWholeFrame(const SensorState& s) {
    s3584::WriteWholeWindow(static_cast<CCmos&>(board_.Usb()), s3584::kStillWindows[ModeIndex(s)], Binned(s), 0);
  }
};

}  // namespace

ICam* NewUcmos09850kph(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewCmosBoardCamera(
      boards::kCmosUsb2Legacy, [](CmosLogicBoard& board) { return std::make_unique<WholeWindowSensor>(board); }, path,
      std::move(cfg), model);
}

}  // namespace vantrel::group21::ucmos09850kph
