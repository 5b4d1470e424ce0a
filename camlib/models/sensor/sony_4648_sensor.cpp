// The 4648 x 3506 Sony sensor: a sensor of its own, since its board times
// it behind the bridge (line length in 0x8000, frame length in
// 0x4000/0x5000) on a 59.66 MHz line clock of its own over fixed frame
// bases, bins the whole frame by the resolution's bin mode and readout
// format without a window, and its start wakes the sensor with the gain
// reference and clamp around the speed; no description of the 0x1200
// boards holds that clock or start.
#include "models/sensor/sony_4648_sensor.h"

#include <cmath>
#include <iterator>

#include "host/clock.h"
#include "models/board/sony_first_board.h"
#include "models/sensor/sensor_1200_rows.h"
#include "models/sonycmos/sensor_1200_rules.h"
#include "models/sonycmos/uncooled_4640.h"

namespace vantrel::sony4648 {
namespace {

using namespace sensor1200;  // NOLINT: the sensor's and board's registers
using uncooled4640::BinMode;

constexpr int32_t kStartLine = 2600;

// Tenths of a microsecond's clocks: lines = t x 596.585077 / (10 L).
constexpr double kClocksPerTenUs = 596.585077;
// Frame bases whole, binned by 2 and by 3.
constexpr uint32_t kFrameBase[3] = {3710, 2051, 1540};
// Line lengths by [USB 3][speed][resolution]; other speeds 2600.
constexpr uint16_t kLines[2][3][3] = {{{25950, 7150, 4720}, {12960, 4720, 3120}, {7760, 3520, 2350}},
                                      {{7800, 2830, 1930}, {3900, 2280, 1500}, {2600, 1900, 1280}}};
constexpr BinMode kBinModes[3] = {{0, 1}, {1, 2}, {2, 3}};
constexpr uint32_t kBinModeMs = 50;

uint8_t Res(const SensorState& s) { return static_cast<uint8_t>(s.resolution); }

// A 59.66 MHz line clock of its own over fixed frame bases and a start with
// the gain reference and clamp around the speed: no 0x1200 description.
class Sony4648Sensor : public Sensor {
 public:
  uint32_t Modes() const override { return std::size(kFrameBase); }

  // The shutter start to the sensor, the frame's high word to 0x4000 and its
  // low word to 0x5000; only the last write's result counts.
  SensorRows ExposureRows(uint32_t micros, const SensorState& s) override {
    const auto lines = static_cast<uint64_t>(micros * kClocksPerTenUs / (10 * line_) + 0.5);
    return ShutterRows(lines, kFrameBase[ModeIndex(s)]);
  }

  SensorRows GainRows(uint16_t gain, const SensorState&) override {
    SensorRows rows;
    rows.Row(kSensor16Row | kGain, HeldCode(std::log10(gain * 0.01) * 640 / 3 + 256, 160, 576) & 0x3FF);
    return rows;
  }

  SensorRows SpeedRows(uint16_t level, const SensorState& s) override {
    const uint16_t line = level < 3 ? kLines[s.usb3][level][ModeIndex(s)] : kStartLine;
    line_ = uncooled4640::OnLink(line, s.usb3, s.highBitDepth);
    SensorRows rows;
    rows.Row(kLineLengthFirst, static_cast<uint16_t>(line_));
    return rows;
  }

  // Only the wake's first write ends the start on a failure; the gate's
  // opening is its result.
  HRESULT StartBeforeSpeed(Board& board, uint32_t, const SensorState& s) override {
    const HRESULT hr = board.WriteAlone(kSensor16Row | kWake, kWakeBegin);
    if (hr < 0) return hr;
    host::SleepMs(100);
    board.WriteAlone(kSensor16Row | kWake, kWakeEnd);
    SetBinMode(board, s);
    board.WriteAlone(kSensor16Row | kGainRef, 0x100);
    board.Write(kHighBitDepth, s.highBitDepth ? 1 : 0);
    host::SleepMs(20);
    return S_OK;
  }
  HRESULT StartAfterSpeed(Board& board, uint32_t, const SensorState&) override {
    board.WriteAlone(kSensor16Row | kClamp, 0x1041);
    host::SleepMs(20);
    return board.Write(kGate, 0xFFFF);
  }

  HRESULT Stop(Board& board) override {
    board.Write(kGate, 0);
    return board.WriteAlone(kSensor16Row | kStandby, 0);
  }

  // The gate shut around the new resolution's bin mode and speed.
  bool SwitchesStill() const override { return true; }
  HRESULT StillBeforeSpeed(Board& board, bool, const SensorState& s) override {
    board.Write(kGate, 0);
    SetBinMode(board, s);
    return S_OK;
  }
  HRESULT StillAfterSpeed(Board& board, bool, const SensorState&) override {
    board.Write(kGate, 0xFFFF);
    host::SleepMs(100);
    return S_OK;
  }

 private:
  static void SetBinMode(Board& board, const SensorState& s) {
    const uint8_t res = Res(s);
    if (res < 3) {
      board.Write(kBinMode, kBinModes[res].bin);
      board.Write(kSensorMode, kBinModes[res].format);
    }
    host::SleepMs(kBinModeMs);
  }

  int32_t line_ = kStartLine;
};

}  // namespace

std::unique_ptr<Sensor> NewSony4648Sensor() { return std::make_unique<Sony4648Sensor>(); }

}  // namespace vantrel::sony4648
