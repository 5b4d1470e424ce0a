// The sensor of the monochrome 2448 x 2048 sensor (chip 0x541A) on the
// 74.25 MHz I/O-line board, on the generic camera, compiled once, running a
// model's description (sensor_541a_2448_desc.h). It is a sensor of its own
// on the board's sensor because its window has rules of its own: the crop's
// rows rounded to eight beyond a margin that depends on the mode, the
// skipped mode cropped by the board alone in one list, and the board's crop
// offsets fixed by mode; and its line length carries no timing pairs. The
// rest (trigger, sequencer, frame memory, precise rate) is the board's.
#include <algorithm>
#include <cmath>
#include <memory>

#include "models/board/board74_board.h"
#include "models/board/sony_io_board.h"
#include "models/boards/board27_map.h"
#include "models/common/board7425_sensor.h"
#include "models/common/sensor_541a.h"
#include "models/common/sensor_541a_2448_desc.h"
#include "models/common/usb_camera.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"

namespace vantrel {
namespace sensor541a2448 {
namespace {

constexpr double kClockMHz = board7425::kClockMHz;

// The board's registers (bulk records and single writes).
namespace reg {
using board27::kCropWidth, board27::kCropHeight, board27::kCropLeft, board27::kCropTop;
using board27::kReadoutMode;  // 1 in the reduced mode
constexpr uint16_t kSkipMode = 0x0D00, kSkipGate = 0x0E00;
constexpr uint16_t kTimingOn = 0xEC32;
}  // namespace reg

// The sensor's registers behind the bridge.
namespace sensor {
using sensor541a::sensor::kStandby;
constexpr uint16_t kReadoutCode = 0x023C;
constexpr uint16_t kCrop = 0x0304, kCropB = 0x0305;
constexpr uint16_t kWindowLeft = 0x0320, kWindowTop = 0x0322, kWindowWidth = 0x0324, kWindowHeight = 0x0326;
constexpr uint16_t kLineLength = board74::sensor::kLineLength;
}  // namespace sensor

// The readout code: full, binned, skipped.
constexpr uint8_t kFullCode = 0x03, kBinnedCode = 0x13, kSkippedCode = 0x0B;

// The mode rows after the readout code: register, full value, reduced.
struct ModeRow {
  uint16_t reg;
  uint8_t full, reduced;
};
constexpr ModeRow kModeRows[] = {
    {0x02D0, 0xA8, 0xD4}, {0x02D1, 0x09, 0x04}, {0x02D2, 0xA8, 0xD4}, {0x02D3, 0x09, 0x04},
    {0x02E2, 0x04, 0x08}, {0x02E3, 0x1C, 0x30}, {0x02E5, 0x02, 0x04}, {0x02E6, 0x0C, 0x14},
    {0x043E, 0x33, 0x2B}, {0x0721, 0x3D, 0x21}, {0x0746, 0x0F, 0x08},
};

// Out of standby, released, the board's timing on, the stream started.
constexpr RegRow kStartList[] = {Sen(sensor::kStandby, 0x00),
                                 Pause(10),
                                 Sen(sensor541a::sensor::kStartHold, 0x00),
                                 {reg::kTimingOn, 1},
                                 {ioboard::kStream, 1}};

constexpr SonyIoSensor kSensor = [] {
  SonyIoSensor s = board7425::Sensor(kChipId, 0x34);
  s.roi = board74::Sensor(kChipId).roi;  // windows on 16 x 4 pixels, at least 256 x 32
  return s;
}();

// The board: line bases at 100 % by link, depth and mode; the frame
// memory's packets counted per row; the sensor's latched thermometer.
// clang-format off
constexpr IoBoard74Desc kBoard = [] {
  IoBoard74Desc d = {true, kSensor, kFullWidth, kFullHeight, 534, 28, 160, 1184, 120, 1190, {{534, 300}, {934, 438}},
                     {5340, 2432}, 0, 0, 0, 0, {{0, 0}, {0, 0}}, nullptr, 0};
  d.binning = false;
  d.rowPackets = true;
  d.firstMinFrame = kFullHeight + 120;
  d.latchedThermometer = latchedthermometer::kThermometer;
  return board7425::Board(d);
}();
// clang-format on

class Sensor541a2448 final : public Board7425Sensor {
 public:
  Sensor541a2448(const Sensor541a2448Desc& desc, SonyIoLineBoard& board)
      : Board7425Sensor(kBoard, startUp_, board, std::make_unique<Board74Steps>(board, kBoard)),
        startUp_{10, {desc.programs[0], desc.programs[1], desc.programs[2]}, Rows(kStartList), 0, true} {
    shutter_ = 10;
    readout_ = kFullHeight + 120;
  }

  // The exposure counts from a fixed offset (3 us; in trigger mode the
  // sensor's delay of 4 or 8 clocks a line plus 2.53 us), kept below it.
  bool WriteExposure(Board&, uint32_t time, const SensorState& s, HRESULT* hr) override {
    const bool reduced = Mode(s) != 0;
    readout_ = reduced ? 1190 : width_ + 120;
    const uint32_t offset = Offset(time, s);
    const uint32_t t = time - offset;
    FrameAndShutter(board74::ExposureLines(t, line_, kClockMHz), reduced ? 48 : 28, s);
    *hr = SendBulkRows(cam_, ExposureRows7425(board74::Ticks(t), board74::Ticks(offset) & 0xFFFF,
                                              ioboard::kFramePeriodHigh, s.preciseRate));
    return true;
  }

  // The new setting stored: in the reduced mode the readout code, then the
  // region again.
  bool BinSkip(Board&, int32_t, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    if (Mode(s) == 1) SendBulkRows(cam_, RowList<2>(RegRow{reg::kSkipMode, 0}, Sen(sensor::kReadoutCode, Code(s))));
    cam_.RewriteRoi();
    *hr = S_OK;
    return true;
  }

  // The rectangle (all zero: the whole mode); the sensor counts its columns
  // from the right edge except where the board crops the skipped mode.
  bool WriteWindow(Board&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    *hr = WriteWindowOf(rect, Skipped(s), s);
    return true;
  }

  // The exposure scaled into the still's mode where the binned mode adds
  // four pixels into one, so the still keeps the preview's brightness; on
  // the way back the camera's own.
  bool OwnStill() const override { return true; }
  HRESULT StillSteps(Board&, const SensorState& s) override {
    return SwitchStill(
        s, [&s](uint8_t r) { return BinFactor(std::min<uint8_t>(r, 1), s); },
        [this] { sensor541a::RunAfterModeChange(cam_); });
  }

  HRESULT SetTrigger(Board&, uint8_t on) override { return SendBulkRows(cam_, sensor541a::TriggerSwitchRows(on)); }

  bool SequencerExpoTime(Board&, uint32_t index, uint32_t time, const SensorState& s, HRESULT* hr) override {
    *hr = SequencerEntry(index, board74::Ticks(time - Offset(time, s)));
    return true;
  }

 protected:
  // The readout mode's list (its result not looked at), then the mode's
  // whole window.
  void SendMode(const SensorState& s) override {
    const uint8_t mode = Mode(s);
    RowList<15> list(Sen(sensor::kReadoutCode, Code(s)));
    for (const ModeRow& m : kModeRows) list.Add(Sen(m.reg, mode ? m.reduced : m.full));
    list.Add(RegRow{reg::kReadoutMode, mode});
    list.Add(RegRow{reg::kSkipMode, 0});
    list.Add(RegRow{reg::kSkipGate, 0});
    SendBulkRows(cam_, list);
    SetWindow(static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
  }

  // Where the sensor crops, it reads 16 columns more and the rows rounded
  // to eight beyond a margin of 47 (27 binned); skipping, the board crops.
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) override {
    width_ = w;
    height_ = h;
    const RegRow width{reg::kCropWidth, static_cast<uint16_t>(w / 4)}, height{reg::kCropHeight, h};
    if (Skipped(s)) {
      SendBulkRows(cam_, RowList<6>(Sen(sensor::kCrop, 0x00), Sen(sensor::kCropB, 0x00), width, height,
                                    RegRow{reg::kCropLeft, static_cast<uint16_t>(x / 4 + 2)},
                                    RegRow{reg::kCropTop, static_cast<uint16_t>(y + 34)}));
    } else {
      const bool binned = Mode(s) != 0;
      const uint32_t cw = w + 16u, ch = (h + (binned ? 27u : 47u)) & 0xFFF8;
      SendBulkRows(
          cam_, RowList<13>(Sen(sensor::kCrop, 0x03), Sen(sensor::kWindowLeft, x & 0xFF),
                            Sen(sensor::kWindowLeft + 1, (x >> 8) & 0x1F), Sen(sensor::kWindowTop, y & 0xFF),
                            Sen(sensor::kWindowTop + 1, (y >> 8) & 0x1F), Sen(sensor::kWindowWidth, cw & 0xFF),
                            Sen(sensor::kWindowWidth + 1, (cw >> 8) & 0x1F), Sen(sensor::kWindowHeight, ch & 0xFF),
                            Sen(sensor::kWindowHeight + 1, (ch >> 8) & 0x1F), width, height, RegRow{reg::kCropLeft, 2},
                            RegRow{reg::kCropTop, binned ? uint16_t{34} : uint16_t{68}}));
    }
    SetDdrFrame(w, h, s);
    ApplyBandwidth(s.bandwidth, false, s);
    cam_.DdrFlush();
  }

  // The line length at `percent` of the mode's full-speed line (its 8-bit
  // value doubled at high bit depth on USB 2.0), written held; with `apply`
  // the precise rate is reached again.
  HRESULT ApplyBandwidth(uint32_t percent, bool apply, const SensorState& s) override {
    const bool reduced = Mode(s) != 0, high = s.highBitDepth;
    minFrame_ = Skipped(s) ? 1184 : height_ + 160;
    SetDdrFrame(static_cast<uint16_t>(width_), static_cast<uint16_t>(height_), s);
    baseLine_ = b_.Link() ? kBoard.linkLine[high][reduced] : kBoard.slowLine[reduced] * (high ? 2u : 1u);
    const uint32_t line = line_ = LineAtBandwidth(baseLine_, percent);
    const RowList<4> rows(b_.Bracket(true), Sen(sensor::kLineLength, line & 0xFF),
                          Sen(sensor::kLineLength + 1, (line >> 8) & 0xFF), b_.Bracket(false));
    const HRESULT hr = SendBulkRows(cam_, rows);
    if (hr < 0) return hr;
    if (apply) b_.Camera().ApplyPreciseRate();
    return S_OK;
  }

 private:
  // Two modes: full and reduced.
  uint32_t Modes() const override { return 2; }
  uint8_t Mode(const SensorState& s) const { return static_cast<uint8_t>(ModeIndex(s)); }
  bool Skipped(const SensorState& s) const { return Mode(s) == 1 && s.skip; }
  uint8_t Code(const SensorState& s) const {
    return Mode(s) == 0 ? kFullCode : Skipped(s) ? kSkippedCode : kBinnedCode;
  }
  static uint32_t BinFactor(uint8_t mode, const SensorState& s) { return mode == 1 && !s.skip ? 4 : 1; }

  // The exposure's offset, below the exposure.
  uint32_t Offset(uint32_t time, const SensorState& s) const {
    const double lines = Mode(s) ? 8 : 4;
    return board7425::Below(s.triggerMode ? static_cast<uint32_t>(std::trunc(line_ * (lines / kClockMHz) + 2.53)) : 3,
                            time);
  }

  board7425::StartUp startUp_;
};

}  // namespace
}  // namespace sensor541a2448

ICam* NewSensor541a2448Camera(const Sensor541a2448Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                              const CamModel* model) {
  using sensor541a2448::Sensor541a2448;
  const UsbCameraParts parts = BoardThenSensor(
      [](CUsb& usb) { return NewSonyIoBoard(usb, Board74IoBoardOf(sensor541a2448::kBoard)); },
      [&desc](SonyIoLineBoard& b) -> std::unique_ptr<Sensor> { return std::make_unique<Sensor541a2448>(desc, b); });
  return NewUsbCamera(path, std::move(cfg), model, parts);
}

}  // namespace vantrel
