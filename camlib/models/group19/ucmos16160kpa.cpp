// UCMOS16160KPA's camera: the generic camera on the CMOS transport, holding
// the CMOS board that polls its chip at the open, reads its version at each
// query and keeps a still's second frame, and a sensor of its own, because
// the sensor's 16-bit registers are reached through the board's bridge, the
// board crops the frame and holds the line length and the frame length, and
// the exposure is the frame's length less the sensor's shutter count, which
// no description of the CMOS board's sensor holds.
#include "models/group19/ucmos16160kpa.h"

#include <cmath>

#include "host/clock.h"
#include "models/board/cmos_board.h"
#include "models/boards/cmos_boards.h"
#include "models/boards/ucmos16160kpa_map.h"
#include "models/cmos/cmos.h"
#include "models/common/cmos_camera.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/cmos_sensor.h"
#include "models/sensor/sensor_4632x3488.h"

namespace vantrel::group19::ucmos16160kpa {
namespace {

// Board registers.
constexpr uint16_t kLineLength = cmosreg::kLineLength;
// Sensor registers.
constexpr uint16_t kShutterHigh = sensor4632::kSensorShutterHigh, kShutter = sensor4632::kSensorShutter,
                   kGain = sensor4632::kSensorGain;
using sensor4632::kSensorStandby;  // the mode the start writes, 0 at the stop

constexpr IdPoll kChipPoll = TimedChipPoll(kChipId);
constexpr uint32_t kClocksPerUs = 54;
constexpr uint32_t kStartLine = 7440;
// The frame period in lines by resolution, and the fewest lines the shutter
// leaves.
constexpr uint32_t kFramePeriod[3] = {3620, 2275, 1226};
constexpr uint32_t kShortestShutter = 10;
// The line length by speed (rows) and resolution.
constexpr uint16_t kLines[3][3] = {{14832, 5920, 4800}, {9360, 3848, 3120}, {7416, 3072, 2520}};
constexpr uint16_t kOtherSpeedLine = 7416;
// How much longer a resolution's frame exposes the same lines, for the
// still's exposure.
constexpr uint32_t kStillScale[3] = {1, 2, 9};

constexpr RegRow kModeFirst[] = {{0x08, 0x4299}, {0x0F, 0x7FFF}, {0x01, 0x0030},
                                 {0x02, 0x0003}, {0x03, 0x07E9}, {kSensorStandby, 0x0003}};
constexpr RegRow kModeLast[] = {{0x09, 0x02C0}, {0x05, 0x0001},           {0x07, 0x7FFF}, {0x0A, 0}, {0x0B, 0x0100},
                                {0x0C, 0},      {0x0D, 0x2090},           {0x0E, 0x0103}, {0x10, 0}, {0x11, 0},
                                Pause(5),       {kSensorStandby, 0x0053}, {0x08, 0x0298}, Pause(5)};
// The sensor's start-up rows: 268 registers from 0x21 to 0x30A whose values
// are not known here, then 5 ms. Only the pause is sent.
constexpr RegRow kSensorStart[] = {Pause(5)};

// The board's crop (0xA200 in units, 0xA400 rows), its offsets and modes by
// resolution.
constexpr uint16_t kWindowRegs[6] = {0xA200, 0xA400, 0xA600, 0xA800, 0x2000, 0x1200};
constexpr uint16_t kWindows[3][6] = {{579, 3488, 8, 87, 0, 2}, {580, 1740, 8, 51, 1, 3}, {384, 1160, 8, 37, 2, 4}};

// The board without the legacy steps, its chip polled in 0xFFFF at the open
// and its version read from 0xFEFF at each query; a still reads two frames
// and keeps the second: the first after the switch is the sensor's last of
// the old mode.
constexpr CmosBoardDesc kBoard = [] {
  CmosBoardDesc b;
  b.chipRegister = 0xFFFF;
  b.chipPoll = &kChipPoll;
  b.fpgaVersionRegister = 0xFEFF;
  b.versionReadAgain = true;
  b.stillSecondFrame = true;
  return b;
}();

// Its exposure is the board's frame length less the sensor's shutter count,
// with line and frame lengths on the board: no CMOS sensor description.
class Sensor16160 : public CmosBoardWrites {
 public:
  explicit Sensor16160(CmosLogicBoard& board) : CmosBoardWrites(board), usb_(board.Usb()) {}

  bool WriteExposure(Board&, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    *hr = Expose(micros, s.resolution);
    return true;
  }

  // 0x6000 with a code that rises with the gain's logarithm, kept to the
  // sensor's 128..511.
  bool WriteGain(Board&, uint16_t percent, const SensorState&, HRESULT* hr) override {
    const double v = percent ? std::log10(percent * 0.0115) * 213.33333333333334 + 256 : 0;
    const auto code = static_cast<uint16_t>(v < 128 ? 128 : v > 511 ? 511 : v);
    *hr = usb_.bWriteSensor16(kGain, static_cast<uint16_t>((code & 0x03FF) | 0x6000));
    return true;
  }

  bool WriteSpeed(Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    lineLength_ = level < 3 && s.resolution < 3 ? kLines[level][s.resolution] : kOtherSpeedLine;
    *hr = usb_.bWriteReg(kLineLength, static_cast<uint16_t>(lineLength_));
    return true;
  }

  // The modes, the start-up rows and the window; then the camera's speed
  // with its exposure, and the gate opened, whose result is the start's.
  HRESULT StartBeforeSpeed(Board&, uint32_t, const SensorState& s) override {
    host::SleepMs(100);
    HRESULT hr = WriteModeTable(s.resolution);
    if (hr < 0 || (hr = SensorProgram(kSensorStart)) < 0) return hr;
    host::SleepMs(20);
    usb_.bWriteSensor16(0x3B, 0);
    SetWindow(s.resolution);
    return S_OK;
  }
  HRESULT StartAfterSpeed(Board&, uint32_t, const SensorState&) override { return usb_.bWriteReg(cmosreg::kGate, 1); }

  HRESULT Stop(Board&) override {
    usb_.bWriteReg(cmosreg::kGate, 0);
    usb_.bWriteSensor16(kSensorStandby, 0);
    return S_OK;
  }

  // Entering, the still's modes at speed 0's line with the exposure scaled
  // to the still's resolution; leaving, the preview's with its speed (and
  // exposure). The camera object names the still's resolution both times.
  bool StillBegins(Board&, bool entering, const SensorState& s) override {
    entering_ = entering;
    before_ = s.resolution;
    time_ = board_.Camera()->ExposureTime();
    return true;
  }
  HRESULT StillSteps(Board&, const SensorState& s) override {
    const uint32_t target = s.resolution;
    const uint32_t scaled = time_ * StillScale(before_) / StillScale(target);
    usb_.bWriteReg(cmosreg::kGate, 0);
    WriteModeTable(target);
    SetWindow(target);
    if (entering_) {
      lineLength_ = kLines[0][target < 2 ? target : 2];
      usb_.bWriteReg(kLineLength, static_cast<uint16_t>(lineLength_));
      host::SleepMs(5);
      Expose(scaled, target);
    } else {
      board_.Camera()->ReapplySpeed();
    }
    usb_.bWriteReg(cmosreg::kGate, 1);
    host::SleepMs(100);
    return S_OK;
  }

 private:
  static uint32_t StillScale(uint32_t res) { return kStillScale[res < 2 ? res : 2]; }

  // Sensor rows through the bridge in order (0xFFFF a pause); the first
  // failure ends them.
  template <size_t N>
  HRESULT SensorProgram(const RegRow (&rows)[N]) {
    for (const RegRow& r : rows) {
      if (r.reg == kPauseRegister) {
        host::SleepMs(r.value);
        continue;
      }
      const HRESULT hr = usb_.bWriteSensor16(r.reg, r.value);
      if (hr < 0) return hr;
    }
    return S_OK;
  }

  // `time` in lines of the line length; a frame of the resolution's period
  // with the shutter closing the rest, or a frame as long as the lines.
  HRESULT Expose(uint32_t time, uint32_t res) {
    const uint32_t line = lineLength_;
    uint64_t lines = line ? (uint64_t{time} * kClocksPerUs + line / 2) / line : 0;
    if (lines > 0xFFFFFFFFu) lines = 0;
    if (lines < 1) lines = 1;
    const uint32_t period = kFramePeriod[res < 2 ? res : 2];
    uint32_t shutter = kShortestShutter, frame = 0;
    if (lines < period - kShortestShutter) {
      shutter = period - static_cast<uint32_t>(lines);
      frame = period;
    } else {
      frame = lines >= 0xFFFFFFF5u ? 0xFFFFFFFFu : static_cast<uint32_t>(lines) + kShortestShutter;
    }
    usb_.bWriteSensor16(kShutterHigh, 0);
    usb_.bWriteSensor16(kShutter, static_cast<uint16_t>(shutter & 0x1FFF));
    usb_.bWriteReg(cmosreg::kFrameLengthHigh, static_cast<uint16_t>(frame >> 16));
    return usb_.bWriteReg(cmosreg::kFrameLengthLow, static_cast<uint16_t>(frame & 0xFFFF));
  }

  // The sensor's readout modes for the resolution; the last rows' result.
  HRESULT WriteModeTable(uint32_t res) {
    SensorProgram(kModeFirst);
    if (res == 0) {
      usb_.bWriteSensor16(0x04, 135);
      usb_.bWriteSensor16(0x06, 0x1104);
    } else if (res <= 2) {
      usb_.bWriteSensor16(0x04, 131);
      usb_.bWriteSensor16(0x06, 0x11DC);
    }
    return SensorProgram(kModeLast);
  }

  // The board's crop of the resolution; the first failure ends it.
  HRESULT SetWindow(uint32_t res) {
    HRESULT hr = S_OK;
    if (res < 3) {
      for (int i = 0; i < 6 && hr >= 0; ++i) hr = usb_.bWriteReg(kWindowRegs[i], kWindows[res][i]);
    }
    host::SleepMs(20);
    return hr;
  }

  CUsb& usb_;
  uint32_t lineLength_ = kStartLine;
  bool entering_ = false;
  uint32_t before_ = 0, time_ = 0;
};

}  // namespace

ICam* NewUcmos16160kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewCmosBoardCamera(
      kBoard, [](CmosLogicBoard& board) { return std::make_unique<Sensor16160>(board); }, path, std::move(cfg), model);
}

}  // namespace vantrel::group19::ucmos16160kpa
