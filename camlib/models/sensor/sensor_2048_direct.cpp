// The 2048 x 1536 Sony sensor's rules, and the sensor of the cameras that
// program it in place. A sensor of its own: its registers are reached one to
// one (no bridge page, no I2C master), it times its own frame with a line it
// writes only when it changes, and its start-up and still switch are short
// fixed programs around a per-resolution readout mode, none of which the
// Sony sensor descriptions hold.
#include "models/sensor/sensor_2048_direct.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "host/clock.h"
#include "models/board/sony_first_board.h"
#include "models/boards/sony_boards.h"

namespace vantrel::sony2048 {
namespace {

// The line a long exposure takes for itself, and the frame's bounds.
constexpr uint32_t kLongLine = 4095, kLongestFrame = 0x1FFFF;
constexpr uint32_t kShortestFrame = 1608;
constexpr uint32_t kLines[] = {3732, 2986, 2488};
// Codes of i x 0.3 dB below unity, round(1024 x (1 - 10^(-0.015 i))).
// clang-format off
constexpr uint16_t kGainCodes[81] = {
    0,   35,  68,  101, 132, 162, 192, 220, 247, 274, 299, 324, 347, 370, 393, 414, 435, 455, 474, 493, 511,
    528, 545, 561, 577, 592, 607, 621, 635, 648, 661, 673, 685, 696, 708, 718, 729, 739, 748, 758, 767,
    776, 784, 792, 800, 808, 815, 822, 829, 836, 842, 848, 854, 860, 865, 871, 876, 881, 886, 891, 895,
    899, 904, 908, 912, 916, 919, 923, 926, 930, 933, 936, 939, 942, 945, 947, 950, 952, 955, 957, 959};
// clang-format on
// The last index whose coarse stage still fits bits 10-15.
constexpr int32_t kTopIndex = 143;

// A register written whatever becomes of it, and the one whose result is
// the setting's.
void Put(SensorRows& rows, uint16_t reg, uint32_t value) { rows.Alone(kSensorDirectRow | reg, value); }
void Last(SensorRows& rows, uint16_t reg, uint32_t value) { rows.Row(kSensorDirectRow | reg, value); }

// Registers reached one to one, a line written only when it changes and
// short fixed programs around a readout mode: no Sony sensor description.
class InPlace : public DirectSensor {
 public:
  explicit InPlace(const InPlaceSensor& d) : DirectSensor(static_cast<uint32_t>(d.board.initialLine)), d_(d) {}

  uint32_t Modes() const override { return d_.resolutions; }

  // The resolution's clocks after 1424, counted bin x bin times.
  SensorRows ExposureRows(uint32_t time, const SensorState& s) override {
    const ResolutionClock& clock = d_.clocks[ModeIndex(s)];
    const double mhz = s.usb3 ? clock.fastMHz : clock.slowMHz;
    auto clocks = static_cast<uint32_t>(static_cast<uint64_t>(std::trunc(time * mhz + kOffsetClocks)));
    clocks *= clock.bin * clock.bin;
    return ExposureRowsOf(clocks);
  }

  // An 8-bit sensor: a sample-width switch writes neither the board's flag
  // nor the speed again.
  bool SwitchDepth(Board&, const SensorState&) override { return true; }

  // 0x2D first (a failure ends it), the first rows, the readout; after the
  // speed with its exposure the last rows, not looked at; streaming, 200 ms,
  // and 0x2D again, the result.
  HRESULT StartBeforeSpeed(Board& board, uint32_t, const SensorState& s) override {
    const HRESULT hr = Write(board, kRestartRegister, 0);
    if (hr < 0) return hr;
    FirstRows(board, d_.r25);
    WriteMode(board, s);
    return S_OK;
  }
  HRESULT StartAfterSpeed(Board& board, uint32_t, const SensorState&) override {
    LastRows(board);
    return Stream(board);
  }

  // The shutter's high byte at 1: the next start-up programs all again.
  HRESULT Stop(Board& board) override { return Write(board, kShutterHigh, 1); }

  // Into a still on the first line, back the speed again; then the new
  // resolution's readout.
  HRESULT StillSteps(Board& board, const SensorState& s) override {
    host::SleepMs(10);
    if (enteringStill_) {
      EnterStill(board, s.resolution);
    } else {
      Camera(board).ReapplySpeed();
    }
    WriteMode(board, s);
    host::SleepMs(5);
    return S_OK;
  }

 private:
  // The board's readout mode, 10 ms, the sensor's two mode rows.
  void WriteMode(Board& board, const SensorState& s) {
    const auto res = static_cast<uint8_t>(s.resolution);
    if (res >= d_.resolutions) return;
    const ResolutionMode& mode = d_.modes[res];
    board.Write(sonyboard::kReadoutMode, mode.board);
    host::SleepMs(10);
    Write(board, 0x02, mode.r02);
    Write(board, 0x04, s.usb3 ? mode.r04 : mode.r04Usb2);
  }

  const InPlaceSensor& d_;
};

}  // namespace

SensorRows DirectSensor::ExposureRowsOf(uint32_t clocks) {
  const Exposure e = ExposureOf(clocks, line_);
  SensorRows rows;
  if (e.line != cache_) {
    Put(rows, kLineLow, e.line & 0xFF);
    Put(rows, kLineHigh, (e.line >> 8) & 0xFF);
    cache_ = e.line;
  }
  Put(rows, kFrameLow, e.frame & 0xFF);
  Put(rows, kFrameMiddle, (e.frame >> 8) & 0xFF);
  Put(rows, kFrameTop, (e.frame >> 16) & 1);
  Put(rows, kShutterLow, e.shutter & 0xFF);
  Last(rows, kShutterHigh, (e.shutter >> 8) & 0xFF);
  return rows;
}

SensorRows DirectSensor::GainRows(uint16_t percent, const SensorState&) {
  const uint16_t code = GainCode(percent);
  SensorRows rows;
  Put(rows, kGainLow, code & 0xFF);
  Put(rows, kGainHigh, (code >> 8) & 3);
  Last(rows, kGainCoarse, code >> 10);
  return rows;
}

SensorRows DirectSensor::SpeedRows(uint16_t level, const SensorState&) {
  line_ = cache_ = SpeedLine(level);
  SensorRows rows;
  Put(rows, kLineLow, line_ & 0xFF);
  Last(rows, kLineHigh, (line_ >> 8) & 0xFF);
  return rows;
}

bool DirectSensor::StillBegins(Board&, bool entering, const SensorState& s) {
  stillFrom_ = s.resolution;
  enteringStill_ = entering;
  return true;
}

void DirectSensor::EnterStill(Board& board, uint32_t to) {
  CameraSide& camera = Camera(board);
  const uint32_t time = camera.ExposureTime();
  line_ = cache_ = kFirstLine;
  const uint32_t from = stillFrom_;
  const uint32_t scaled = (from + 1) * (from + 1) * time / ((to + 1) * (to + 1));
  Write(board, kLineLow, kFirstLine & 0xFF);
  Write(board, kLineHigh, (kFirstLine >> 8) & 0xFF);
  host::SleepMs(5);
  camera.Expose(scaled);
}

void DirectSensor::FirstRows(Board& board, uint8_t r25) {
  Write(board, 0x01, 0);
  Write(board, 0x03, 0);
  Write(board, 0x25, r25);
}

void DirectSensor::LastRows(Board& board) {
  Write(board, 0x26, 0);
  Write(board, 0x28, 0);
  Write(board, 0x29, 0xC1);
  Write(board, 0x1F, 0);
}

HRESULT DirectSensor::Stream(Board& board) {
  Write(board, kRun, 0x44);
  host::SleepMs(200);
  return Write(board, kRestartRegister, 0);
}

HRESULT DirectSensor::Write(Board& board, uint16_t reg, uint32_t value) {
  return board.WriteAlone(kSensorDirectRow | reg, static_cast<uint16_t>(value));
}

CameraSide& DirectSensor::Camera(Board& board) { return static_cast<SonyFirstBoard&>(board).Camera(); }

uint16_t GainCode(uint16_t percent) {
  const int32_t x = 13 * int32_t{percent} / 10;
  const int32_t i = std::clamp<int32_t>((x - 100) / 3, 0, kTopIndex);
  if (i < static_cast<int32_t>(std::size(kGainCodes))) return kGainCodes[i];
  return static_cast<uint16_t>(i * 1024 - 15425);
}

uint32_t SpeedLine(uint16_t level) { return kLines[std::min<size_t>(level, std::size(kLines) - 1)]; }

Exposure ExposureOf(uint32_t clocks, uint32_t line) {
  uint32_t lines = line ? clocks / line : 0;
  if (lines > kLongestFrame) {
    line = kLongLine;
    lines = clocks / line;
  }
  const uint32_t frame = lines < kShortestFrame ? kShortestFrame : std::min(lines, kLongestFrame);
  const uint32_t shutter = lines < kShortestFrame ? kShortestFrame - lines : 0;
  return {line, frame, shutter};
}

std::unique_ptr<Sensor> NewInPlaceSensor(const InPlaceSensor& desc) { return std::make_unique<InPlace>(desc); }

}  // namespace vantrel::sony2048
