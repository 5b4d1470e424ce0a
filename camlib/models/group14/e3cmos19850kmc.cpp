// E3CMOS19850KMC's camera: the generic USB camera holding the long-readout
// board (board/long_readout_board.h) and a sensor of its own. The fourth
// board of the fan-cooled 5440 x 3648 camera sends most writes as hardware
// records, sizes its frame memory with every speed, widens the full
// resolution's line with the window, takes the long readout's single frame
// through its own arm and run registers, and switches its fan by three
// registers; no SonySensor field holds these. The trigger's scheme is the
// long-readout board's, the frame memory the bulk-list boards'
// (SendDdrFrame), the sensor's rows the 0x183A sensor's (sensor_5440.h),
// shutter split and black level the cooled line's (cooled_5440.h).
#include "models/group14/e3cmos19850kmc.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "host/clock.h"
#include "models/board/long_readout_board.h"
#include "models/common/cooled_5440.h"
#include "models/common/sensor_5440.h"
#include "models/common/usb_camera.h"
#include "models/core/register_program.h"
#include "models/sensor/long_readout_sensor.h"
#include "models/sonycmos/sony_bulk.h"
#include "models/sonycmos/sony_cmos.h"

namespace vantrel::group14::e3cmos19850kmc {
namespace {

using namespace sensor5440;  // NOLINT: the sensor's registers and rows
namespace br = bulkreg;

constexpr UsbModelConsts kConsts = UsbConstsOf(kIo);
// The open of its device form, the real-time switch and logic version of
// the family, the family's thermometer, the fan's own switches and the
// long readout's trigger as its gate.
constexpr LongReadoutBoardForm kBoard = [] {
  LongReadoutBoardForm f;
  f.open = kIo.open;
  f.storedVersion = true;
  f.consts = &kConsts;
  f.familyThermometer = true;
  f.fanRun = reg::kFanRun;
  f.fanPower = reg::kFanPower;
  f.fanSupply = reg::kFanSupply;
  f.gate = LongGate::kLongReadout;
  return f;
}();

// Edges to 16 columns and 4 rows at every resolution; an empty rectangle is
// the resolution's whole frame, a window at least 256 x 32.
constexpr RoiRule kRoi = {16, 4, kAllResolutions, 0, 0, 256, 32, false};

// The restart pulse between host pauses of 1 ms.
constexpr RegRow kPulse[] = {Pause(1), {reg::kRestart, 1}, Pause(1), {reg::kRestart, 0}, Pause(1)};
constexpr RegProgram kPulseProgram = Program(ProgramTarget::kBoard, ProgramEnd::kStops, kPulse);

constexpr int32_t kFullHeightRows = 3648;  // the sensor's rows, centred around a window

// Frame memory sized at every speed, a full line widened by the window and
// the long readout's own arm and run registers: no SonySensor field.
class Fan5440FourthSensor : public LongTriggerSensor {
 public:
  explicit Fan5440FourthSensor(LongReadoutBoard& board)
      : LongTriggerSensor(board, kStartWidth, kStartHeight, kStartLine) {}

  bool WriteExposure(class Board&, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    const auto res = static_cast<uint8_t>(s.resolution);
    uint32_t lines = cooled5440::ExposureLines(micros, lineLength_, kLineClockMHz);
    if (res == 1 && lines < 8) lines = 8;
    const uint32_t base = res == 0 ? winH_ + kFrameMargin : kFrameBases[res < 4 ? res - 1 : 2];
    const cooled5440::Frame f = cooled5440::FrameOf(lines, base);
    BulkList list(kBoardTarget);
    list.Bridge(kShutterLow, f.shutter & 0xFF)
        .Bridge(kShutterHigh, (f.shutter >> 8) & 0xFF)
        .B(br::kFrameLengthHigh, f.length >> 16)
        .B(br::kFrameLengthLow, f.length & 0xFFFF);
    *hr = SendBulk(Cam(), list);
    return true;
  }

  bool WriteGain(class Board&, uint16_t gain, const SensorState&, HRESULT* hr) override {
    const uint16_t code = ReciprocalGainCode(gain);
    BulkList list(kBoardTarget);
    list.Bridge(kGainLow, code & 0xFF).Bridge(kGainHigh, (code >> 8) & 0x07);
    *hr = SendBulk(Cam(), list);
    return true;
  }

  bool WriteSpeed(class Board& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    const bool wide = s.highBitDepth, fast = s.usb3;
    SendDdrFrame(Cam(), winW_, winH_, wide, s.realtime);
    const auto res = static_cast<uint8_t>(s.resolution);
    uint32_t line = level < 3 ? kLines[level][fast][res < 4 ? res : 3][wide] : kOtherSpeedLine;
    if (res == 0) {
      const auto widened = static_cast<int64_t>(32 - std::trunc(winW_ / -5440.0 * line));
      line = static_cast<uint32_t>(std::max<int64_t>(kLeastFullLine[fast], widened));
    }
    lineLength_ = static_cast<int32_t>(line);
    *hr = board.Write(br::kLineLength, static_cast<uint16_t>(line & 0xFFFF));
    return true;
  }

  // The stream restarted around the sample width; the sensor's readout
  // registers wait for the next mode table.
  bool SwitchDepth(class Board& board, const SensorState& s) override {
    board.Write(reg::kRestart, 1);
    host::SleepMs(1);
    Cam().bFifoReset();
    host::SleepMs(1);
    board.Write(br::kHighBitDepth, s.highBitDepth ? 1 : 0);
    board.Write(reg::kRestart, 0);
    SetWindow(winW_, winH_, winX_, winY_, s);
    return true;
  }

  bool NormalizeRoi(RECT* rect, const SensorState& s) override {
    NormalizeRoiRule(rect, kRoi, static_cast<uint8_t>(s.resolution), s.rowWidth, s.rowHeight);
    return true;
  }

  bool WriteBlackLevel(class Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    *hr = cooled5440::WriteBlackLevel(Cam(), s.highBitDepth, level);
    return true;
  }

  HRESULT Stop(class Board& board) override { return board.Write(br::kFrameCounter, 0); }

 protected:
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) override;

 private:
  HRESULT StopPart(uint16_t n) override;
  HRESULT StartLong() override;
  HRESULT EndLong() override;
  HRESULT ReArm(uint16_t n) override;
  HRESULT StartUp(class Board& board, const SensorState& s) override;
  void WriteModeTable(const SensorState& s);
  // Rows to the board, sensor rows over its I2C master; the program's end.
  HRESULT Run(const RegProgram& p) {
    return RunProgramWith(p, [this](ProgramTarget target, uint16_t r, uint16_t value) {
      return target == ProgramTarget::kBoard ? board_.Write(r, value) : Cam().bWriteSonyI2C(r, value);
    });
  }
};

void Fan5440FourthSensor::WriteModeTable(const SensorState& s) {
  const auto res = static_cast<uint8_t>(s.resolution);
  const bool wide = s.highBitDepth;
  if (res <= 3) {
    const uint8_t* v = res != 0 ? kBinnedReadouts[res - 1] : wide ? kFullReadout : kFullReadout8;
    const uint16_t mode = res != 0 ? kBoardModes[res - 1] : wide ? kFullModeWide : kFullMode8;
    BulkList list(kBoardTarget);
    for (uint8_t i = 0; i < 5; ++i) list.Bridge(static_cast<uint16_t>(kReadoutMode + i), v[i]);
    list.B(br::kReadout, mode).B(br::kHighBitDepth, wide ? 1 : 0);
    SendBulk(Cam(), list);
  }
  SetWindow(static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
  Camera().ReapplySpeed();
}

HRESULT Fan5440FourthSensor::SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) {
  StoreWindow(w, h, x, y);
  const auto res = static_cast<uint8_t>(s.resolution);
  if (res <= 3) {
    const bool rows = res == 0 && !s.highBitDepth;
    const uint16_t* bias = kCropBias[res];
    BulkList list(kBoardTarget);
    if (rows) {
      const auto o = static_cast<uint16_t>((kFullHeightRows - static_cast<int32_t>(h)) / 2);
      list.Bridge(kRowFirst, y & 0xFF)
          .Bridge(kRowFirstHigh, (y >> 8) & 0x0F)
          .Bridge(kRowOffset, o & 0xFF)
          .Bridge(kRowOffsetHigh, (o >> 8) & 0x07);
    }
    list.B(br::kCropWidth, w >> 2)
        .B(br::kCropHeight, h)
        .B(br::kCropLeft, (x + bias[0]) >> 2)
        .B(br::kCropTop, rows ? bias[1] : y + bias[1]);
    SendBulk(Cam(), list);
  }
  return Camera().ReapplySpeed();
}

HRESULT Fan5440FourthSensor::StartUp(class Board& board, const SensorState& s) {
  BulkList start(kBoardTarget);
  start.B(br::kFrameCounter, 0);
  for (const RegRow& r : kSetup) start.AsNumbered(r.reg, r.value);
  start.Bridge(kOutput, 0).B(br::kHighBitDepth, s.highBitDepth ? 1 : 0);
  for (const RegRow& r : kLevels) start.AsNumbered(r.reg, r.value);
  start.Bridge(kOperation, 0x02).Pause(5).Bridge(kOperation, 0x00).Pause(25).Bridge(kStreaming, 0x11);
  start.B(br::kFrameCounter, 0xFFFF);
  HRESULT hr = SendBulk(Cam(), start);
  if (hr < 0) return hr;
  WriteModeTable(s);
  if ((hr = board.Write(reg::kStartMark, 1)) < 0 || (hr = board.Write(reg::kLongArm, 1)) < 0) return hr;
  // The start list ends with the gate open; in trigger mode it is shut
  // again, or the sensor would run freely where frames wait for triggers.
  hr = s.triggerMode ? board.Write(br::kFrameCounter, 0) : board.Trigger(0xFFFF);
  return hr < 0 ? hr : S_OK;
}

HRESULT Fan5440FourthSensor::StopPart(uint16_t n) {
  BulkList stop(kBoardTarget);
  stop.B(reg::kLongRun, 0).Bridge(kExposureTrigger, 0).Bridge(kOperation, 0).B(br::kFrameCounter, 0).Pause(1);
  HRESULT hr = S_OK;
  if ((hr = SendBulk(Cam(), stop)) < 0 || (hr = Cam().bFifoReset()) < 0 || (hr = Run(kPulseProgram)) < 0) return hr;
  return n == 0xFFFF ? board_.Write(br::kFrameCounter, 0xFFFF) : S_OK;
}

HRESULT Fan5440FourthSensor::StartLong() {
  BulkList arm(kBoardTarget);
  arm.Bridge(kExposureTrigger, 0)
      .B(reg::kLongArm, 0)
      .B(br::kFrameCounter, 0)
      .B(br::kFrameCounter, 1)
      .Pause(10)
      .B(br::kFrameCounter, 0)
      .Pause(1)
      .B(reg::kLongArm, 1);
  HRESULT hr = S_OK;
  if ((hr = SendBulk(Cam(), arm)) < 0 || (hr = Cam().bFifoReset()) < 0) return hr;
  BulkList run(kBoardTarget);
  run.Pause(1)
      .Bridge(kExposureTrigger, 1)
      .B(reg::kLongRun, 1)
      .B(reg::kRestart, 1)
      .Pause(1)
      .B(reg::kRestart, 0)
      .Pause(1)
      .B(br::kFrameCounter, 1)
      .Pause(10)
      .B(reg::kLongRun, 1);
  return SendBulk(Cam(), run);
}

HRESULT Fan5440FourthSensor::EndLong() {
  const RegRow rows[] = {{reg::kLongRun, 0}, Page(0, kExposureTrigger, 0), Page(0, kOperation, 0)};
  return Run(Program(ProgramTarget::kBoard, ProgramEnd::kStops, rows));
}

HRESULT Fan5440FourthSensor::ReArm(uint16_t n) {
  HRESULT hr = board_.Write(br::kFrameCounter, 0);
  if (hr < 0) return hr;
  host::SleepMs(1);
  if ((hr = Cam().bFifoReset()) < 0 || (hr = Run(kPulseProgram)) < 0) return hr;
  return board_.Write(br::kFrameCounter, n);
}

}  // namespace

ICam* NewE3cmos19850kmc(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewUsbCamera(
      path, std::move(cfg), model,
      BoardThenSensor([](CUsb& usb) { return NewLongReadoutBoard(usb, kBoard); },
                      [](LongReadoutBoard& board) { return std::make_unique<Fan5440FourthSensor>(board); }));
}

}  // namespace vantrel::group14::e3cmos19850kmc
