// The camera of the monochrome 2448 x 2048 sensor (chip 0x541A) on the
// 74.25 MHz I/O-line board, compiled once, running a model's description
// (sensor_541a_2448_desc.h). It is a class of its own on the board's family
// camera because the sensor's window has rules of its own: the crop's rows
// rounded to eight beyond a margin that depends on the mode, the skipped
// mode cropped by the board alone in one list, and the board's crop
// offsets fixed by mode; and its line length carries no timing pairs. The
// rest (trigger, sequencer, frame memory, precise rate) is the board's.
#include <algorithm>
#include <cmath>

#include "models/boards/board27_map.h"
#include "models/common/io_board_7425.h"
#include "models/common/sensor_541a.h"
#include "models/common/sensor_541a_2448_desc.h"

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
// memory's packets counted per row.
// clang-format off
constexpr IoBoard74Desc kBoard = [] {
  IoBoard74Desc d = {true, kSensor, kFullWidth, kFullHeight, 534, 28, 160, 1184, 120, 1190, {{534, 300}, {934, 438}},
                     {5340, 2432}, 0, 0, 0, 0, {{0, 0}, {0, 0}}, nullptr, 0};
  d.binning = false;
  d.rowPackets = true;
  d.firstMinFrame = kFullHeight + 120;
  return board7425::Board(d);
}();
// clang-format on

class Sensor541a2448Camera : public IoBoard7425Camera {
 public:
  Sensor541a2448Camera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Sensor541a2448Desc& desc)
      : IoBoard7425Camera(model, cfg, path, kBoard, startUp_),
        startUp_{10, {desc.programs[0], desc.programs[1], desc.programs[2]}, Rows(kStartList), 0, true} {
    this->shutter_ = 10;
    this->readout_ = kFullHeight + 120;
  }

  // The exposure counts from a fixed offset (3 us; in trigger mode the
  // sensor's delay of 4 or 8 clocks a line plus 2.53 us), kept below it.
  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const bool reduced = Mode() != 0;
    this->readout_ = reduced ? 1190 : this->width_ + 120;
    const uint32_t offset = Offset(time);
    const uint32_t t = time - offset;
    this->FrameAndShutter(board74::ExposureLines(t, this->line_, kClockMHz), reduced ? 48 : 28);
    return SendBulkRows(
        *this, this->ExposureRows(board74::Ticks(t), board74::Ticks(offset) & 0xFFFF, ioboard::kFramePeriodHigh));
  }

  // 31 (the new setting stored): in the reduced mode the readout code, then
  // the region again.
  HRESULT SetBinSkipMode(int32_t) override {
    if (Mode() == 1) SendBulkRows(*this, RowList<2>(RegRow{reg::kSkipMode, 0}, Sen(sensor::kReadoutCode, Code())));
    this->RewriteRoi();
    return S_OK;
  }

  // 38: the sensor's thermometer.
  HRESULT GetTemperature(int16_t* temperature) override { return sensor541a::ReadThermometer(*this, temperature); }

  // 156: the rectangle (all zero: the whole mode); the sensor counts its
  // columns from the right edge except where the board crops the skipped
  // mode.
  HRESULT WriteRoi(const RECT* rect) override { return this->WriteWindowOf(rect, Skipped()); }

  // ICam 196: the exposure scaled into the still's mode where the binned
  // mode adds four pixels into one, so the still keeps the preview's
  // brightness; on the way back the camera's own.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    return this->SwitchStill(
        res, entering, [this](uint8_t r) { return BinFactor(std::min<uint8_t>(r, 1)); },
        [this] { sensor541a::RunAfterModeChange(*this); });
  }

 protected:
  HRESULT SetSensorTrigger(uint8_t on) override { return SendBulkRows(*this, sensor541a::TriggerSwitchRows(on)); }

  uint32_t SequencerTicks(uint32_t time) override { return board74::Ticks(time - Offset(time)); }

  // The readout mode's list (its result not looked at), then the mode's
  // whole window.
  void SendMode() override {
    const uint8_t mode = Mode();
    RowList<15> list(Sen(sensor::kReadoutCode, Code()));
    for (const ModeRow& m : kModeRows) list.Add(Sen(m.reg, mode ? m.reduced : m.full));
    list.Add(RegRow{reg::kReadoutMode, mode});
    list.Add(RegRow{reg::kSkipMode, 0});
    list.Add(RegRow{reg::kSkipGate, 0});
    SendBulkRows(*this, list);
    SetWindow(static_cast<uint16_t>(this->RowWidth()), static_cast<uint16_t>(this->RowHeight()), 0, 0);
  }

  // Where the sensor crops, it reads 16 columns more and the rows rounded
  // to eight beyond a margin of 47 (27 binned); skipping, the board crops.
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    this->width_ = w;
    this->height_ = h;
    const RegRow width{reg::kCropWidth, static_cast<uint16_t>(w / 4)}, height{reg::kCropHeight, h};
    if (Skipped()) {
      SendBulkRows(*this, RowList<6>(Sen(sensor::kCrop, 0x00), Sen(sensor::kCropB, 0x00), width, height,
                                     RegRow{reg::kCropLeft, static_cast<uint16_t>(x / 4 + 2)},
                                     RegRow{reg::kCropTop, static_cast<uint16_t>(y + 34)}));
    } else {
      const bool binned = Mode() != 0;
      const uint32_t cw = w + 16u, ch = (h + (binned ? 27u : 47u)) & 0xFFF8;
      SendBulkRows(
          *this, RowList<13>(Sen(sensor::kCrop, 0x03), Sen(sensor::kWindowLeft, x & 0xFF),
                             Sen(sensor::kWindowLeft + 1, (x >> 8) & 0x1F), Sen(sensor::kWindowTop, y & 0xFF),
                             Sen(sensor::kWindowTop + 1, (y >> 8) & 0x1F), Sen(sensor::kWindowWidth, cw & 0xFF),
                             Sen(sensor::kWindowWidth + 1, (cw >> 8) & 0x1F), Sen(sensor::kWindowHeight, ch & 0xFF),
                             Sen(sensor::kWindowHeight + 1, (ch >> 8) & 0x1F), width, height, RegRow{reg::kCropLeft, 2},
                             RegRow{reg::kCropTop, binned ? uint16_t{34} : uint16_t{68}}));
    }
    this->SetDdrFrame(w, h);
    Bandwidth(this->Pl().bandwidth, false);
    this->DdrFlush();
  }

  // The line length at `percent` of the mode's full-speed line (its 8-bit
  // value doubled at high bit depth on USB 2.0), written held; with `apply`
  // the precise rate is reached again.
  HRESULT Bandwidth(uint32_t percent, bool apply) override {
    const bool reduced = Mode() != 0, high = this->HighBitDepth();
    this->minFrame_ = Skipped() ? 1184 : this->height_ + 160;
    this->SetDdrFrame(this->width_, this->height_);
    this->baseLine_ = this->Link() ? kBoard.linkLine[high][reduced] : kBoard.slowLine[reduced] * (high ? 2u : 1u);
    const uint32_t line = this->line_ = this->LineAtBandwidth(this->baseLine_, percent);
    const RowList<4> rows(this->Bracket(true), Sen(sensor::kLineLength, line & 0xFF),
                          Sen(sensor::kLineLength + 1, (line >> 8) & 0xFF), this->Bracket(false));
    const HRESULT hr = SendBulkRows(*this, rows);
    if (hr < 0) return hr;
    if (apply) this->Pl().SetPrecise(this->Pl().preciseRate);
    return S_OK;
  }

 private:
  uint8_t Mode() { return std::min<uint8_t>(this->Resolution(), 1); }
  bool Skipped() { return Mode() == 1 && this->Pl().skip; }
  uint8_t Code() { return Mode() == 0 ? kFullCode : Skipped() ? kSkippedCode : kBinnedCode; }
  uint32_t BinFactor(uint8_t mode) { return mode == 1 && !this->Pl().skip ? 4 : 1; }

  // The exposure's offset, below the exposure.
  uint32_t Offset(uint32_t time) {
    const double lines = Mode() ? 8 : 4;
    return board7425::Below(
        this->triggerMode ? static_cast<uint32_t>(std::trunc(this->line_ * (lines / kClockMHz) + 2.53)) : 3, time);
  }

  board7425::StartUp startUp_;
};

}  // namespace
}  // namespace sensor541a2448

ICam* NewSensor541a2448Camera(const Sensor541a2448Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                              const CamModel* model) {
  using sensor541a2448::Sensor541a2448Camera;
  return MakeUsbCamera<ImplUsb<Sensor541a2448Camera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
