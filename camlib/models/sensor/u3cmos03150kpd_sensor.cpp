// U3CMOS03150KPD's sensor: the 2048 x 1536 Sony sensor on the
// first-generation Sony board. A sensor of its own: its exposure, gain and
// line are the sensor's (DirectSensor), but every change of resolution or
// sample width resets the board and programs the sensor anew before
// restarting it, with the sample width in the readout mode and the clock;
// neither the in-place sensor of those rules nor the Sony sensor
// descriptions hold that.
#include "models/sensor/u3cmos03150kpd_sensor.h"

#include <cmath>

#include "host/clock.h"
#include "models/board/sony_first_board.h"
#include "models/boards/sony_boards.h"
#include "models/sensor/sensor_2048_direct.h"
#include "models/sonycmos/sony_cmos.h"

namespace vantrel::sony2048 {
namespace {

// Every change of resolution or sample width resets the board and programs
// the sensor anew; the in-place sensor and descriptions hold neither.
class Sensor3150kpd : public DirectSensor {
 public:
  Sensor3150kpd() : DirectSensor(kFirstLine) {}

  // Lines of the resolution's clock after 1424 clocks, binned four times as
  // many.
  SensorRows ExposureRows(uint32_t time, const SensorState& s) override {
    const auto clocks = static_cast<uint64_t>(std::trunc(time * ClockMHz(s) + kOffsetClocks));
    auto e = static_cast<uint32_t>(clocks);
    if (s.resolution == 1) e *= 4;
    return ExposureRowsOf(e);
  }

  // The new depth is already the pixel format's: the sensor programmed
  // again for it, the speed, the restart.
  bool SwitchDepth(Board& board, const SensorState& s) override {
    ConfigureSensor(board, s);
    Camera(board).ReapplySpeed();
    RestartSensor(board);
    return true;
  }

  // The first reset and the restart register end it on a failure; the
  // programs between are not looked at; the last restart's write is its
  // result.
  HRESULT StartBeforeSpeed(Board& board, uint32_t, const SensorState& s) override {
    HRESULT hr = Transport(board).ResetHW();
    if (hr < 0) return hr;
    host::SleepMs(20);
    if ((hr = Write(board, kRestartRegister, 0)) < 0) return hr;
    FirstRows(board, 0x42);
    WriteModeTable(board, s);
    return S_OK;
  }
  HRESULT StartAfterSpeed(Board& board, uint32_t, const SensorState& s) override {
    LastRows(board);
    ConfigureSensor(board, s);
    Camera(board).ReapplySpeed();
    RestartSensor(board);
    return Stream(board);
  }

  HRESULT Stop(Board& board) override { return Write(board, kRun, 0x45); }

  // The sensor programmed for the new resolution; into a still on the first
  // line, back the speed again; then the restart.
  HRESULT StillSteps(Board& board, const SensorState& s) override {
    ConfigureSensor(board, s);
    if (enteringStill_) {
      EnterStill(board, s.resolution);
    } else {
      Camera(board).ReapplySpeed();
    }
    RestartSensor(board);
    return S_OK;
  }

 private:
  static CSonyCmos& Transport(Board& board) { return static_cast<SonyFirstBoard&>(board).Cam(); }

  // The clock of the exposure's lines: the fast link's by depth at the
  // full resolution, else the slow one.
  static double ClockMHz(const SensorState& s) {
    if (s.resolution != 0 || !s.usb3) return 28.236;
    return s.highBitDepth ? 53.334 : 112.944;
  }

  // The board reset and the sensor's program for the resolution and depth;
  // nothing is looked at.
  static void ConfigureSensor(Board& board, const SensorState& s) {
    Transport(board).ResetHW();
    host::SleepMs(30);
    Write(board, kRestartRegister, 0);
    FirstRows(board, 0x42);
    board.Write(sonyboard::kHighBitDepth, s.highBitDepth ? 1 : 0);
    WriteModeTable(board, s);
    LastRows(board);
  }

  // The board's readout mode, 10 ms, the sensor's mode rows.
  static void WriteModeTable(Board& board, const SensorState& s) {
    const auto res = static_cast<uint8_t>(s.resolution);
    const uint16_t hb = s.highBitDepth ? 1 : 0;
    if (res > 1) return;
    if (res == 1) {
      board.Write(sonyboard::kReadoutMode, 1);
    } else {
      board.Write(sonyboard::kReadoutMode, s.usb3 ? static_cast<uint16_t>(16 * hb) : 0);
    }
    host::SleepMs(10);
    Write(board, 0x02, res == 1 ? 0x12 : 0);
    Write(board, 0x04, res == 1 ? 0x09 : (!s.usb3 || hb) ? 0x12 : 0x09);
    Write(board, 0x03, res == 1 ? 0 : 8 * hb);
    Write(board, 0x25, res == 1 ? 0x42 : 0x42 + hb);
  }

  // The gain again, then the sensor streaming.
  static void RestartSensor(Board& board) {
    Camera(board).GainAgain();
    host::SleepMs(30);
    Write(board, kRun, 0x44);
    host::SleepMs(120);
    Write(board, kRestartRegister, 0);
    host::SleepMs(60);
  }
};

}  // namespace

std::unique_ptr<Sensor> NewU3cmos03150kpdSensor() { return std::make_unique<Sensor3150kpd>(); }

}  // namespace vantrel::sony2048
