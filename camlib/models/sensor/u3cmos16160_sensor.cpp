// The sensors of the 4632 x 3488 cameras. A sensor of its own for each: the
// sensor has a register map of its own (shutter in 0x63/0x64, gain in 0x61,
// its own start lists); U3CMOS16160KPA's board counts its lines in whole
// clocks of 54 MHz, its window's units follow the board's version word read
// at open, and a still switch entering a new resolution carries the
// exposure over by the resolutions' scale; U3CMOS16160KPB's board is of two
// generations told apart by that word (its clock, window, start and gate),
// with line lengths, a still's exposure carried over and a start of its
// own; no description of the family holds these.
#include "models/sensor/u3cmos16160_sensor.h"

#include <algorithm>
#include <iterator>

#include "host/clock.h"
#include "models/board/sony_first_board.h"
#include "models/sensor/sensor_1200_rows.h"
#include "models/sensor/sensor_4632x3488.h"
#include "models/sonycmos/sensor_1200_rules.h"
#include "models/sonycmos/uncooled_4640.h"
#include "usb/reg_table.h"

namespace vantrel::sensor4632 {
namespace {

using namespace sensor1200;  // NOLINT: the board's registers
using uncooled4640::BinMode;

SonyFirstBoard& First(Board& board) { return static_cast<SonyFirstBoard&>(board); }
uint8_t Res(const SensorState& s) { return static_cast<uint8_t>(s.resolution); }

// The gate shut, 10 ms, shut again.
void ShutGate(Board& board) {
  board.Write(kGate, 0);
  host::SleepMs(10);
  board.Write(kGate, 0);
}

uint8_t Index(uint8_t res) { return res < 3 ? res : 2; }
constexpr uint16_t kLineBeyond = 7440;

// What both cameras' sensors do alike: the gain word, no window of the
// board's own (a region is cut from the resolution's whole frame on the
// host), the line a speed gives, the program's start and a still's carried
// exposure.
class Sensor4632 : public Sensor {
 public:
  SensorRows GainRows(uint16_t gain, const SensorState&) override {
    SensorRows rows;
    rows.Row(kSensor16Row | kSensorGain, GainWord(gain));
    return rows;
  }

  bool WriteWindow(Board&, const RECT&, const SensorState&, const SpeedAgain&, HRESULT* hr) override {
    *hr = S_OK;
    return true;
  }

  // A still's exposure goes over in the new resolution's scale (a binned
  // line gathers more light): the time and scale it leaves.
  bool StillBegins(Board& board, bool entering, const SensorState& s) override {
    micros_ = First(board).Camera().ExposureTime();
    before_ = kScale[Index(Res(s))];
    entering_ = entering;
    return true;
  }

 protected:
  explicit Sensor4632(uint32_t line) : line_(line) {}

  // The line of the table's `line` on the link, kept.
  SensorRows LineRows(uint16_t line, const SensorState& s) {
    line_ = uncooled4640::OnLink(line, s.usb3, s.highBitDepth);
    SensorRows rows;
    rows.Row(kLineLengthFirst, line_);
    return rows;
  }
  // After 100 ms the sensor's program of the resolution (its failure ends
  // it), the board's readout, the depth and the clamp.
  static HRESULT Program(Board& board, const SensorState& s) {
    host::SleepMs(100);
    const HRESULT hr = WriteLists(board, Res(s));
    if (hr < 0) return hr;
    board.Write(kSensorMode, 1);
    host::SleepMs(20);
    board.Write(kHighBitDepth, s.highBitDepth ? 1 : 0);
    board.WriteAlone(kSensor16Row | kBlackClamp, 0);
    return S_OK;
  }
  // A still's exposure in the scale of resolution `target`.
  uint32_t Carried(uint8_t target) const { return micros_ * before_ / kScale[Index(target)]; }

  uint32_t line_;
  bool entering_ = false;

 private:
  uint32_t micros_ = 0, before_ = 1;
};

// U3CMOS16160KPA's.
constexpr uint16_t kKpaStartLine = 930;
constexpr uint32_t kClocksPerUs = 54;
// Line lengths by [USB 3][speed][resolution 0 at high depth, at 8 bits, 1,
// 2 and above]; other speeds 7440.
constexpr uint16_t kKpaLines[2][3][4] = {
    {{16000, 16000, 6720, 5200}, {11000, 11000, 4680, 3600}, {8000, 8000, 3360, 2600}},
    {{4080, 2880, 2160, 2880}, {2040, 1440, 1080, 2100}, {1350, 930, 720, 1680}}};
constexpr BinMode kBinModes[3] = {{0, 2}, {1, 3}, {2, 4}};
// The boards from this version on count the whole frame's window in
// quarters from column 16.
constexpr uint16_t kQuarterFrom = 0x0500, kQuarterTo = 0x0FFF;

// U3CMOS16160KPA's sensor: its board counts lines in whole 54 MHz clocks,
// its window's units follow the open's version word and a still switch into
// a new resolution carries the exposure over by the resolutions' scale.
class Kpa : public Sensor4632 {
 public:
  Kpa() : Sensor4632(kKpaStartLine) {}

  SensorRows ExposureRows(uint32_t micros, const SensorState& s) override { return ExposureAt(micros, Res(s)); }

  SensorRows SpeedRows(uint16_t level, const SensorState& s) override {
    const uint8_t res = Res(s);
    const bool fast = s.usb3, wide = s.highBitDepth;
    uint16_t line = kLineBeyond;
    if (level < 3) line = kKpaLines[fast][level][res == 0 ? (wide ? 0 : 1) : res == 1 ? 2 : 3];
    return LineRows(line, s);
  }

  // Only the sensor's program and the gate's opening end the start on a
  // failure; the board's colour processing is its result.
  HRESULT StartBeforeSpeed(Board& board, uint32_t, const SensorState& s) override {
    const HRESULT hr = Program(board, s);
    if (hr < 0) return hr;
    SetBinMode(board, s);
    return S_OK;
  }
  HRESULT StartAfterSpeed(Board& board, uint32_t, const SensorState&) override {
    host::SleepMs(10);
    board.Write(kGate, 0);
    host::SleepMs(10);
    const HRESULT hr = board.Write(kGate, 0xFFFF);
    if (hr < 0) return hr;
    return First(board).IspSetup(1, 1);
  }

  HRESULT Stop(Board& board) override {
    ShutGate(board);
    return board.WriteAlone(kSensor16Row | kSensorStandby, 0);
  }

  // The sensor programmed again in the new resolution; entering a still the
  // exposure goes over, leaving it the speed is forced as it is.
  HRESULT StillSteps(Board& board, const SensorState& s) override {
    CameraSide& camera = First(board).Camera();
    const uint8_t target = Res(s);
    ShutGate(board);
    WriteLists(board, target);
    SetBinMode(board, s);
    camera.ReapplySpeed();
    host::SleepMs(10);
    if (entering_) {
      board.WriteRows(SpeedRows(s.speed, s));
      host::SleepMs(5);
      board.WriteRows(ExposureAt(Carried(target), target));
    } else {
      camera.ReapplySpeed();
    }
    board.Write(kGate, 0);
    host::SleepMs(10);
    board.Write(kGate, 0xFFFF);
    host::SleepMs(100);
    return S_OK;
  }

 private:
  // (54 t + L / 2) / L lines on the frame base of `res` (the shutter rule
  // of the 0x1200 boards in the sensor's own registers).
  SensorRows ExposureAt(uint32_t micros, uint8_t res) const {
    const uint64_t line = line_;
    const uint64_t lines = line ? (kClocksPerUs * uint64_t{micros} + line / 2) / line : 0;
    return ShutterRows(lines, kFrameBase[res < 3 ? res : 0], kSensorShutterHigh, kSensorShutter);
  }

  // The resolution's bin mode and format, 10 ms, its whole window; the
  // speed again and 10 ms follow.
  static void SetBinMode(Board& board, const SensorState& s) {
    const uint8_t res = Res(s);
    if (res < 3) {
      board.Write(kBinMode, kBinModes[res].bin);
      board.Write(kSensorMode, kBinModes[res].format);
    }
    host::SleepMs(10);
    const uint16_t version = First(board).OpenVersion();
    const bool quarters = version >= kQuarterFrom && version <= kQuarterTo;
    uint16_t words[4] = {static_cast<uint16_t>(s.rowWidth / 4), static_cast<uint16_t>(s.rowHeight), 0, 0};
    if (res == 0) {
      if (!quarters) words[0] = static_cast<uint16_t>(s.rowWidth / 8);
      words[2] = quarters ? 16 : 8;
      words[3] = 86;
    } else if (res == 1) {
      words[2] = 8, words[3] = 50;
    } else if (res == 2) {
      words[2] = 6, words[3] = 36;
    }
    if (res < 3) {
      for (int i = 0; i < 4; ++i) board.Write(uncooled4640::kWindowRegisters[i], words[i]);
    }
  }
};

// U3CMOS16160KPB's.
constexpr uint16_t kKpbStartLine = 7440;
// Clocks a microsecond on the later and the earlier board.
constexpr double kClocksLater = 54.0, kClocksEarlier = 53.539;
// The longest frame.
constexpr uint64_t kMostLines = 0x1FFFF - 10;
// Line lengths by [USB 3][speed][resolution]; other speeds 7440.
constexpr uint16_t kKpbLines[2][3][3] = {{{24860, 5900, 4400}, {12430, 3950, 3600}, {7440, 2970, 2930}},
                                         {{7440, 2376, 2936}, {3720, 1900, 2200}, {2480, 1548, 1638}}};
// The later board's window by resolution: its left and top.
constexpr uint16_t kWindowLeft[3] = {16, 8, 6}, kWindowTop[3] = {86, 50, 36};

bool Later(Board& board) {
  const uint16_t version = First(board).OpenVersion();
  return version >= kKpbLaterFrom && version <= kKpbLaterTo;
}

// U3CMOS16160KPB's sensor: two board generations told apart by the open's
// version word, each with its own clock, window, start and gate, so its
// exposure and line rows are written here by generation.
class Kpb : public Sensor4632 {
 public:
  Kpb() : Sensor4632(kKpbStartLine) {}

  // The rows are the board generation's: written here.
  SensorRows ExposureRows(uint32_t, const SensorState&) override { return {}; }
  bool WriteExposure(Board& board, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    *hr = board.WriteRows(ExposureAt(board, micros, s));
    return true;
  }

  SensorRows SpeedRows(uint16_t level, const SensorState& s) override {
    return LineRows(level < 3 ? kKpbLines[s.usb3][level][Index(Res(s))] : kLineBeyond, s);
  }

  // The later board after 100 ms in the resolution's program, the earlier
  // one in its longer start; a failed program or board list ends it, the
  // gate's opening is its result.
  HRESULT StartBeforeSpeed(Board& board, uint32_t, const SensorState& s) override {
    if (!Later(board)) return StartEarlier(board, s);
    const HRESULT hr = Program(board, s);
    if (hr < 0) return hr;
    BoardMode(board, s);
    return S_OK;
  }
  HRESULT StartAfterSpeed(Board& board, uint32_t, const SensorState&) override {
    if (!Later(board)) return board.Write(kGate, 1);
    host::SleepMs(10);
    return board.Write(kGate, 0xFFFF);
  }

  HRESULT Stop(Board& board) override {
    board.Write(kGate, 0);
    return board.WriteAlone(kSensor16Row | kSensorStandby, 0);
  }

  // The gate shut around the new resolution's programs; entering a still
  // the exposure goes over, leaving it the speed is forced as it is.
  HRESULT StillSteps(Board& board, const SensorState& s) override {
    CameraSide& camera = First(board).Camera();
    const uint32_t carried = Carried(Res(s));
    const bool later = Later(board);
    board.Write(kGate, 0);
    WriteLists(board, Res(s));
    BoardMode(board, s);
    if (later) {
      camera.ReapplySpeed();
      host::SleepMs(10);
    }
    if (entering_) {
      board.WriteRows(SpeedRows(s.speed, s));
      host::SleepMs(5);
      board.WriteRows(ExposureAt(board, carried, s));
    } else {
      camera.ReapplySpeed();
    }
    board.Write(kGate, later ? 0xFFFF : 1);
    host::SleepMs(100);
    return S_OK;
  }

 private:
  // trunc(c t / L + 0.5) lines, at least one, on the frame base of the
  // resolution; a frame of at most 0x1FFFF lines.
  SensorRows ExposureAt(Board& board, uint32_t micros, const SensorState& s) const {
    const double c = Later(board) ? kClocksLater : kClocksEarlier;
    uint64_t lines = uncooled4640::LinesOf(micros, c, line_);
    if (lines > 0xFFFFFFFFull) lines = 0;
    lines = std::min(std::max<uint64_t>(lines, 1), kMostLines);
    return ShutterRows(lines, kFrameBase[Index(Res(s))], kSensorShutterHigh, kSensorShutter);
  }

  // The resolution's bin mode and readout; on the later board 10 ms and its
  // window (the speed forced and 10 ms follow); on the earlier one 10 ms.
  static void BoardMode(Board& board, const SensorState& s) {
    const uint8_t res = Res(s);
    if (res < 3) {
      board.Write(kBinMode, res);
      board.Write(kSensorMode, static_cast<uint16_t>(res + 2));
    }
    host::SleepMs(10);
    if (!Later(board) || res >= 3) return;
    board.Write(kWinWidth, static_cast<uint16_t>(s.rowWidth >> 2));
    board.Write(kWinHeight, static_cast<uint16_t>(s.rowHeight));
    board.Write(kWinLeft, kWindowLeft[res]);
    board.Write(kWinTop, kWindowTop[res]);
  }

  // The earlier board: the sensor's lists around the whole readout's rows
  // and the board's list (each failure ends it), the resolution's program
  // (likewise), the clamp, the board's mode; the speed forced and the gate
  // at 1, the result, follow.
  static HRESULT StartEarlier(Board& board, const SensorState& s) {
    HRESULT hr = SensorList16(board, kFirstList);
    if (hr < 0) return hr;
    if ((hr = board.WriteAlone(kSensor16Row | kReadout, kReadoutWhole[0])) < 0) return hr;
    if ((hr = board.WriteAlone(kSensor16Row | kTiming, kReadoutWhole[1])) < 0) return hr;
    if ((hr = SensorList16(board, kSecondList)) < 0) return hr;
    const uint16_t rows[] = {kSensorMode,    1,  kPauseRegister, 20,
                             kBinMode,       0,  kSensorMode,    2,
                             kPauseRegister, 20, kHighBitDepth,  s.highBitDepth ? uint16_t{1} : uint16_t{0},
                             kGate,          1,  kPauseRegister, 20,
                             kGate,          0,  kPauseRegister, 20};
    hr = WalkRegTable(
        rows, static_cast<uint32_t>(std::size(rows)), [&board](uint16_t r, uint16_t v) { return board.Write(r, v); },
        host::SleepMs);
    if (hr < 0) return hr;
    if ((hr = WriteLists(board, Res(s))) < 0) return hr;
    board.WriteAlone(kSensor16Row | kBlackClamp, 0);
    BoardMode(board, s);
    return S_OK;
  }
};

}  // namespace

std::unique_ptr<Sensor> NewU3cmos16160kpaSensor() { return std::make_unique<Kpa>(); }
std::unique_ptr<Sensor> NewU3cmos16160kpbSensor() { return std::make_unique<Kpb>(); }

}  // namespace vantrel::sensor4632
