// The sensor of the 4640 x 3506 cameras with the window in the board, mono
// U3CMOS16270KMA and colour U3CMOS16270KPA. A sensor of its own: the
// board's output window (eighths whole, sixths binned) is kept here and
// written back after a depth change in the whole frame, the frame base
// follows that window's height, the mono camera's full-depth line length
// follows it too, and a still switch starts the sensor again around a board
// reset; no description of the 0x1200 boards holds these. The two cameras
// differ in the rows below (their line tables, the colour camera's fixed
// full-depth frame base and its sensor rows at 8 bits only).
#include "models/sensor/u3cmos16270_sensor.h"

#include "host/clock.h"
#include "models/board/sony_first_board.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/sensor_1200_rows.h"
#include "models/sonycmos/sensor_1200_rules.h"
#include "models/sonycmos/sony_cmos.h"
#include "models/sonycmos/uncooled_4640.h"
#include "usb/reg_table.h"

namespace vantrel::uncooled4640 {
namespace {

using namespace sensor1200;  // NOLINT: the sensor's and board's registers

constexpr uint16_t kStartLine = 6440;
constexpr double kClocksPerUs = 53.539;
constexpr uint16_t kFullWidth = 4640, kFullHeight = 3506;

// Line lengths by [USB 3][speed][resolution 0 or 1 at high depth, at 8
// bits, 2 or 3 at high depth, at 8 bits, 4 and above]; other speeds 6440.
using LineTable = uint16_t[2][4][5];
constexpr LineTable kColourLines = {{{22200, 25950, 14460, 14460, 4800},
                                     {11100, 12960, 7200, 7200, 3840},
                                     {8340, 9720, 4800, 4800, 3120},
                                     {6600, 7764, 3600, 3600, 2580}},
                                    {{6440, 7800, 2832, 2832, 1932},
                                     {3220, 2640, 1380, 1380, 1260},
                                     {2150, 1020, 900, 900, 960},
                                     {1440, 640, 810, 600, 700}}};

// The start's set-up: clamp, both black levels 5.
constexpr uint16_t kStartSetUp[] = {kClamp, 0x1041, kBlackA, 5, kBlackB, 5};
// The depth change's: 50 ms, clamp, both black levels 0, 10 ms.
constexpr uint16_t kDepthSetUp[] = {kPauseRegister, 50, kClamp, 0x1041, kBlackA, 0, kBlackB, 0, kPauseRegister, 10};

SonyFirstBoard& First(Board& board) { return static_cast<SonyFirstBoard&>(board); }
HRESULT WriteSensor(Board& board, uint16_t reg, uint16_t value) { return board.WriteAlone(kSensor16Row | reg, value); }

// The board's output window kept and written back after a depth change, the
// frame base following its height: no 0x1200 board description.
class Sensor16270 : public BoardWindowSensor {
 public:
  explicit Sensor16270(bool mono) : BoardWindowSensor(1u), mono_(mono) {}

  // The shutter start to the sensor, the frame's high word to 0x4000 and its
  // low word to 0x5000 on the window's base; only the last write's result
  // counts.
  SensorRows ExposureRows(uint32_t micros, const SensorState& s) override {
    const uint8_t res = Res(s);
    uint32_t base = window_.height + 101u;
    if (res == 2 || res == 3)
      base = 2051;
    else if (res == 4)
      base = 1540;
    else if (!mono_ && s.highBitDepth)
      base = 3710;
    return ShutterRows(LinesOf(micros, kClocksPerUs, line_), base);
  }

  SensorRows GainRows(uint16_t gain, const SensorState& s) override {
    return GainCodeRows(gain, Res(s) <= 1 && s.highBitDepth ? 3.0 : -9.0);
  }

  SensorRows SpeedRows(uint16_t level, const SensorState& s) override {
    const uint8_t res = Res(s);
    const bool fast = s.usb3, wide = s.highBitDepth;
    uint16_t line = kStartLine;
    if (level < 4) {
      const unsigned column = res <= 1 ? (wide ? 0 : 1) : res <= 3 ? (wide ? 2 : 3) : 4;
      line = kColourLines[fast][level][column];
      if (mono_ && fast && res <= 1 && wide) {
        const int32_t h360 = 1080 + static_cast<int32_t>(window_.height) * 360 / kFullHeight;
        line = static_cast<uint16_t>((8u >> level) * static_cast<uint32_t>(h360));
      }
    }
    line_ = OnLink(line, fast, wide);
    SensorRows rows;
    rows.Row(kLineLengthFirst, line_);
    return rows;
  }

  // Results in between are not looked at: the legacy start's last step
  // ends the change whatever went before. In the two full-width readouts
  // the sensor takes the new depth's format and its stored window again.
  bool SwitchDepth(Board& board, const SensorState& s) override {
    SonyFirstBoard& first = First(board);
    const bool high = s.askedHighBitDepth;
    first.LegacyStep(0);
    if (Res(s) <= 1) {
      board.Write(kSensorMode, high ? kModeFullWide : kModeFull8);
      SensorList16(board, kDepthSetUp);
      WriteWindowWords(board, window_.width, window_.height, window_.left, window_.top, s);
      first.Camera().ReapplySpeed();
      first.Camera().GainAgain();
      WriteSensor(board, kShot, 1);
      board.Write(kGate, 0);
      board.Write(kGate, 0xFFFF);
    }
    board.Write(kHighBitDepth, high ? 1 : 0);
    first.Camera().ReapplySpeed();
    first.LegacyStep(3);
    return true;
  }

  // Only the wake and the set-up end the start on a failure; the gate's
  // opening is its result.
  HRESULT StartBeforeSpeed(Board& board, uint32_t, const SensorState& s) override { return Wake(board, s); }
  HRESULT StartAfterSpeed(Board& board, uint32_t, const SensorState& s) override { return Run(board, s); }

  HRESULT Stop(Board& board) override {
    board.Write(kGate, 0);
    return WriteSensor(board, kStandby, 0);
  }

  // The board reset and the sensor started again in the new resolution,
  // inside the legacy start's steps; step 3's result.
  bool StillBegins(Board&, bool, const SensorState&) override { return true; }
  HRESULT StillSteps(Board& board, const SensorState& s) override {
    SonyFirstBoard& first = First(board);
    first.LegacyStep(0);
    first.Cam().ResetHW();
    host::SleepMs(20);
    if (Wake(board, s) >= 0) {
      first.Camera().ReapplySpeed();
      Run(board, s);
    }
    first.Camera().GainAgain();
    first.Cam().bFifoReset();
    host::SleepMs(100);
    return first.LegacyStep(3);
  }

 private:
  struct Window {
    uint16_t width, height, left, top;
  };

  static uint8_t Res(const SensorState& s) { return static_cast<uint8_t>(s.resolution); }

  // The sensor woken, the resolution's bin mode and format, 50 ms, its
  // whole frame as the window.
  HRESULT Wake(Board& board, const SensorState& s) {
    const HRESULT hr = SensorList16(board, kWakeList);
    if (hr < 0) return hr;
    const uint8_t res = Res(s);
    const bool wide = s.highBitDepth;
    if (res <= 4) {
      const BinMode mode = res <= 1   ? BinMode{0, wide ? kModeFullWide : kModeFull8}
                           : res <= 3 ? BinMode{1, kModeBin2}
                                      : BinMode{2, kModeBin3};
      board.Write(kBinMode, mode.bin);
      board.Write(kSensorMode, mode.format);
    }
    host::SleepMs(50);
    WriteWindowWords(board, static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
    return S_OK;
  }

  // After the window's speed: the set-up, the depth, the shot and the gate.
  HRESULT Run(Board& board, const SensorState& s) {
    const HRESULT hr = SensorList16(board, kStartSetUp);
    if (hr < 0) return hr;
    board.Write(kHighBitDepth, s.highBitDepth ? 1 : 0);
    host::SleepMs(20);
    WriteSensor(board, kShot, 1);
    board.Write(kGate, 0);
    return board.Write(kGate, 0xFFFF);
  }

  // The window, kept for the depth change; the sensor's rows of a
  // full-width window and the board's window words.
  void WriteWindowWords(Board& board, uint16_t width, uint16_t h, uint16_t x, uint16_t y,
                        const SensorState& s) override {
    window_ = {width, h, x, y};
    const uint8_t res = Res(s);
    const bool wide = s.highBitDepth;
    uint16_t words[4] = {};
    if (res <= 1) {
      if (mono_ || !wide) WriteSensorRows(board, res, wide, h, y);
      uint16_t top = 20;
      if (!mono_) top = wide ? static_cast<uint16_t>(y + (res == 0 ? 19 : 691)) : 19;
      words[0] = static_cast<uint16_t>(width / 8);
      words[1] = h;
      words[2] = static_cast<uint16_t>((res == 0 ? x : x + 400u) / 8 + 10);
      words[3] = top;
    } else if (res == 2) {
      words[0] = static_cast<uint16_t>(width / 6), words[1] = h, words[2] = static_cast<uint16_t>(x / 6 + 12);
      words[3] = static_cast<uint16_t>(y + 12);
    } else if (res == 3) {
      words[0] = static_cast<uint16_t>(width / 6), words[1] = h;
      words[2] = static_cast<uint16_t>((x + 192u) / 6 + 12);
      words[3] = static_cast<uint16_t>(y + 346);
    } else if (res == 4) {
      words[0] = static_cast<uint16_t>(width / 6), words[1] = h, words[2] = static_cast<uint16_t>(x / 6 + 12);
      words[3] = static_cast<uint16_t>(y + 8);
    } else {
      return;
    }
    for (int i = 0; i < 4; ++i) board.Write(kWindowRegisters[i], words[i]);
  }

  // The sensor's rows of a full-width window: its registers at high depth
  // (0x1xx) or at 8 bits (0x2xx), its first and last rows from y.
  static void WriteSensorRows(Board& board, uint8_t res, bool wide, uint16_t h, uint16_t y) {
    const uint16_t bank = wide ? 0x0100 : 0x0200;
    const uint16_t first = static_cast<uint16_t>((res == 0 ? 34 : 706) + (wide ? 0 : 1));
    const uint16_t rows[] = {static_cast<uint16_t>(bank + 0x18),
                             static_cast<uint16_t>(h + 28),
                             static_cast<uint16_t>(bank + 0x1C),
                             static_cast<uint16_t>(h + 29),
                             static_cast<uint16_t>(bank + 0x1E),
                             static_cast<uint16_t>(h + 28),
                             static_cast<uint16_t>(bank + 0xDC),
                             static_cast<uint16_t>(y + first),
                             static_cast<uint16_t>(bank + 0xDD),
                             static_cast<uint16_t>(y + h + first + 15),
                             static_cast<uint16_t>(bank + 0x09),
                             static_cast<uint16_t>(h + 80),
                             kPauseRegister,
                             20};
    SensorList16(board, rows);
  }

  const bool mono_;
  uint32_t line_ = kStartLine;
  // Read by a depth change before any start has set it: the whole frame.
  Window window_ = {kFullWidth, kFullHeight, 0, 0};
};

}  // namespace

std::unique_ptr<Sensor> NewU3cmos16270Sensor(bool mono) { return std::make_unique<Sensor16270>(mono); }

}  // namespace vantrel::uncooled4640
