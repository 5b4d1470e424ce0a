// U3CMOS16270KPB's sensor. A sensor of its own: the 4640 x 3506 sensor
// behind the bridge on a board whose window units and still switch follow
// the version word read at open (quarters and a gated switch from version
// 0x0501), whose frame base at full width follows the window's height, and
// whose binned readout takes a fourth resolution of its own; no description
// of the 0x1200 boards holds these.
#include "models/sensor/u3cmos16270kpb_sensor.h"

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
constexpr double kClocksPerUs = 59.5;
constexpr uint32_t kFullHeight = 3506;

// Line lengths by [USB 3][speed][resolution 0 or 1 at high depth, at 8
// bits, 2 at high depth, at 8 bits, 3 and above]; other speeds 6440.
constexpr uint16_t kLines[2][4][5] = {{{30000, 30000, 6960, 6960, 6300},
                                       {15000, 15000, 4630, 4630, 3690},
                                       {10200, 10200, 3480, 3480, 2640},
                                       {8100, 8100, 3200, 3200, 2100}},
                                      {{6480, 7800, 2820, 2820, 1950},
                                       {3240, 2640, 1380, 1380, 1260},
                                       {2160, 1020, 900, 900, 960},
                                       {1440, 720, 780, 660, 780}}};
constexpr BinMode kBinModes[4] = {{0, 1}, {0, 1}, {1, 2}, {2, 3}};

// The boards of these versions count the window in quarters and gate the
// still switch.
constexpr uint16_t kNewFrom = 0x0501, kNewTo = 0x0FFF;

SonyFirstBoard& First(Board& board) { return static_cast<SonyFirstBoard&>(board); }
uint8_t Res(const SensorState& s) { return static_cast<uint8_t>(s.resolution); }

// Window units and still switch by the version word read at open, and a
// fourth binned resolution: no 0x1200 board description holds these.
class Sensor16270kpb : public BoardWindowSensor {
 public:
  Sensor16270kpb() : BoardWindowSensor(3u) {}

  SensorRows ExposureRows(uint32_t micros, const SensorState& s) override {
    const uint8_t res = Res(s);
    const uint32_t base = res == 2 ? 2051 : res == 3 ? 1540 : height_ + 101u;
    return ShutterRows(LinesOf(micros, kClocksPerUs, line_), base);
  }

  SensorRows GainRows(uint16_t gain, const SensorState&) override { return GainCodeRows(gain, -9.0); }

  SensorRows SpeedRows(uint16_t level, const SensorState& s) override {
    const uint8_t res = Res(s);
    const bool fast = s.usb3, wide = s.highBitDepth;
    uint16_t line = kStartLine;
    if (level < 4) line = kLines[fast][level][res <= 1 ? (wide ? 0 : 1) : res == 2 ? (wide ? 2 : 3) : 4];
    line_ = OnLink(line, fast, wide);
    SensorRows rows;
    rows.Row(kLineLengthFirst, line_);
    return rows;
  }

  // The wake, the set-up and the gate's opening end the start on a failure;
  // the board's colour processing is its result.
  HRESULT StartBeforeSpeed(Board& board, uint32_t, const SensorState& s) override {
    const HRESULT hr = SensorList16(board, kWakeList);
    if (hr < 0) return hr;
    SetBinMode(board, s);
    return S_OK;
  }
  HRESULT StartAfterSpeed(Board& board, uint32_t, const SensorState& s) override {
    HRESULT hr = SensorList16(board, kSetUp);
    if (hr < 0) return hr;
    board.Write(kHighBitDepth, s.highBitDepth ? 1 : 0);
    host::SleepMs(20);
    board.WriteAlone(kSensor16Row | kShot, 1);
    board.Write(kGate, 0);
    if ((hr = board.Write(kGate, 0xFFFF)) < 0) return hr;
    return First(board).IspSetup(1, 1);
  }

  HRESULT Stop(Board& board) override {
    board.Write(kGate, 0);
    return board.WriteAlone(kSensor16Row | kStandby, 0);
  }

  // The new resolution's modes and window with the gain inside the legacy
  // start's steps; the newer boards hold the gate meanwhile.
  bool StillBegins(Board&, bool, const SensorState&) override { return true; }
  HRESULT StillSteps(Board& board, const SensorState& s) override {
    SonyFirstBoard& first = First(board);
    first.LegacyStep(0);
    const bool gated = NewBoard(board);
    if (gated) Shot(board, 0);
    SetBinMode(board, s);
    first.Camera().ReapplySpeed();
    first.Camera().GainAgain();
    first.Cam().bFifoReset();
    if (gated) Shot(board, 0xFFFF);
    host::SleepMs(100);
    return first.LegacyStep(3);
  }

 private:
  static bool NewBoard(Board& board) {
    const uint16_t version = First(board).OpenVersion();
    return version >= kNewFrom && version <= kNewTo;
  }

  // The sensor's shot flag, the gate shut, then `n`.
  static void Shot(Board& board, uint16_t n) {
    board.WriteAlone(kSensor16Row | kShot, 1);
    board.Write(kGate, 0);
    board.Write(kGate, n);
  }

  // The resolution's bin mode and format, 50 ms, its whole window (the
  // speed again follows).
  void SetBinMode(Board& board, const SensorState& s) {
    const uint8_t res = Res(s);
    if (res < 4) {
      board.Write(kBinMode, kBinModes[res].bin);
      board.Write(kSensorMode, kBinModes[res].format);
    }
    host::SleepMs(50);
    WriteWindowWords(board, static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
  }

  // The sensor's rows of a full-width window and the board's window words.
  void WriteWindowWords(Board& board, uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) override {
    const uint8_t res = Res(s);
    const bool quarters = NewBoard(board);
    uint16_t words[4] = {0, h, 0, 0};
    if (res <= 1) {
      height_ = h;
      const uint32_t top = y + (res == 1 ? 490u : 0u), left = x + (res == 1 ? 648u : 0u);
      const uint16_t rows[] = {
          kRowsA,   static_cast<uint16_t>(h + 28),       kRowsB,         static_cast<uint16_t>(h + 29),
          kRowsC,   static_cast<uint16_t>(h + 28),       kFirstRow,      static_cast<uint16_t>(top + 34),
          kLastRow, static_cast<uint16_t>(top + h + 49), kPauseRegister, 10};
      SensorList16(board, rows);
      words[0] = static_cast<uint16_t>(quarters ? w / 4 : w / 8);
      words[2] = static_cast<uint16_t>(quarters ? left / 4 + 17 : left / 8 + 8);
      words[3] = 15;
    } else if (res <= 3) {
      words[0] = static_cast<uint16_t>(quarters ? w / 4 : w / 6);
      words[2] = static_cast<uint16_t>(quarters ? x / 4 + 18 : x / 6 + 11);
      words[3] = static_cast<uint16_t>(y + (quarters && res == 3 ? 7 : 9));
    }
    if (res <= 3) {
      for (int i = 0; i < 4; ++i) board.Write(kWindowRegisters[i], words[i]);
    }
  }

  uint32_t line_ = kStartLine;
  uint32_t height_ = kFullHeight;  // the last window's at resolution 0 or 1
};

}  // namespace

std::unique_ptr<Sensor> NewU3cmos16270kpbSensor() { return std::make_unique<Sensor16270kpb>(); }

}  // namespace vantrel::uncooled4640
