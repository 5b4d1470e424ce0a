// The camera of the 1280 x 1024 sensor of large pixels (chip 0x9701) on
// the bulk-list boards, from its description (sensor9701::Desc): compiled
// once for the models that are their description alone. The board passes
// its registers from 0x1000 on to the sensor's 8-bit registers; lines and
// the board's exposure count its I/O clock. The start-up is the
// description's steps in its order; the frame length follows the window,
// the exposure stretches it. Conversion gain with HDR, a low-noise
// readout, an exposure sequencer and I/O lines with the mixed trigger;
// the I/O-line board and the cooled one (whose cooling it drives) gate,
// trigger and restart otherwise throughout, as the description's board
// says. The camera is the generic USB camera on the sensor's bulk-list
// boards (board/sensor_9701_board.h) and a sensor of its own.
// The camera's parts first: the board records' Board() below hides the
// class's name.
#include "models/board/sensor_9701_board.h"
#include "models/common/usb_camera.h"
#include "models/sensor/own_list_sensor.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

#include "base/model_flags.h"
#include "host/clock.h"
#include "models/board/board_cooling.h"
#include "models/board/board_io_trigger.h"
#include "models/common/sensor_9701_desc.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bulk.h"
#include "models/sonycmos/sony_io_board.h"
#include "usb/io_usb.h"

namespace vantrel {
namespace {

using sensor9701::BoardKind;
using sensor9701::Step;
// The records' Board() hides the class's name here.
using AnyBoard = class Board;

constexpr uint16_t kLowNoiseMode = 0x0F00;                           // 1: the board's low-noise readout
constexpr uint16_t kReadoutPair = 0x0D00, kReadoutPairEnd = 0x0E00;  // the readout mode as one pair request
constexpr uint16_t kOutputEnable = 0x1F04;  // 0 while the cooled board's frame changes, 1 once it runs
constexpr uint16_t kTriggerReset = 0xB400;  // the cooled board's: 0 clears the trigger state, 1 arms it
// The I/O-line board's rate limits' clock and lines.
constexpr uint32_t kRateClock = 500000000;
constexpr uint32_t kRateLines = 1100, kMinRateLines = 1600;

HRESULT WriteRow(CUsb& usb, const RegRow& row) { return usb.bWriteReg(row.reg, row.value); }

Sensor9701Board& Own(AnyBoard& board) { return static_cast<Sensor9701Board&>(board); }

// The sensor: its frame and shutter beside the board's exposure ticks, its
// gain pair (HDR's without the low-noise readout), the line of each speed
// level, the window with the board's crop and the cooled board's restart,
// the readout mode, the conversion gain and the low-noise switch (the
// whole start-up again with the region kept), the frame-rate limits, the
// cooled board's trigger reset and start step, the sequencer's entries,
// the description's start-up steps, the stop and the cooled board's still
// switch. It keeps the window, its rows, the line and the frame. A sensor
// of its own: its register image and steps are the description's, its
// frame and gain rules sensor_9701.h's, and no named rule holds them.
class Sensor9701Sensor final : public OwnListSensor {
 public:
  explicit Sensor9701Sensor(const sensor9701::Desc& desc)
      : d_(desc), line_(desc.sensor.initialLine), winH_(desc.sensor.initialHeight) {}

  // The frame first with no shutter, then the shutter; the board's
  // exposure in ticks, the shutter's clocks and the full frame's clocks.
  bool WriteExposure(AnyBoard& board, uint32_t micros, const SensorState&, HRESULT* hr) override {
    sensor9701::FrameShutter f =
        sensor9701::FrameFor(BulkExposureLines(micros, d_.ioMHz, line_, 2), sensor9701::FrameOfRows(rows_));
    frame_ = f.frame;
    f.frame = std::max(f.frame, f.shutter + d_.frameAfterShutter);
    *hr = SendBulkRows(Own(board).Usb(), sensor9701::ExposureRows(f, Ticks(micros), line_));
    return true;
  }

  bool WriteGain(AnyBoard& board, uint16_t gain, const SensorState& s, HRESULT* hr) override {
    Sensor9701Board& b = Own(board);
    *hr = SendBulkRows(b.Usb(), sensor9701::GainRows(GainPairOf(gain, Hdr(s) && !b.Camera().LowNoise())));
    return true;
  }

  // The frame memory for the window, then the level's line length.
  bool WriteSpeed(AnyBoard& board, uint16_t level, const SensorState& s, HRESULT* out) override {
    Sensor9701Board& b = Own(board);
    const HRESULT memory = SetDdrFrame(b, winW_, winH_, s);
    const unsigned v = std::min<unsigned>(level, 3);
    const bool binned = s.resolution != 0;
    const bool lowNoise = v == 3 && b.Camera().LowNoise() && (s.usb3 || d_.binnedLowNoise);
    if (s.usb3 || binned)
      line_ = lowNoise ? d_.lineFastLowNoise : d_.lineFast[v];
    else
      line_ = sensor9701::kLineSlow[s.highBitDepth ? 1 : 0][v];
    const HRESULT line = b.Usb().bWriteReg(bulkreg::kLineLength, static_cast<uint16_t>(line_));
    b.Camera().ResendExposure();
    *out = !d_.reportsFailures ? S_OK : memory < 0 ? memory : line < 0 ? line : S_OK;
    return true;
  }

  // The cooled board: in trigger mode the gate opens for triggers from the
  // source the I/O part holds; in every mode the frame memory is flushed.
  bool StartStream(AnyBoard& board, const SensorState& s, HRESULT* out) override {
    Sensor9701Board& b = Own(board);
    if (!b.Cooled()) return false;
    if (s.triggerMode) {
      HRESULT hr = b.Gate(true);
      if (hr < 0 || (hr = b.Io().SetTriggerSource(b.Io().triggerSource)) < 0) {
        *out = hr;
        return true;
      }
    }
    *out = b.Usb().DdrFlush();
    return true;
  }

  // The board's flag at the width the pipeline holds, then the speed.
  bool SwitchDepth(AnyBoard& board, const SensorState& s) override {
    Sensor9701Board& b = Own(board);
    b.Usb().bWriteReg(bulkreg::kHighBitDepth, s.highBitDepth ? 1 : 0);
    b.Camera().ReapplySpeed();
    return true;
  }

  bool WriteConversionGain(AnyBoard& board, int32_t mode, const SensorState&, HRESULT* hr) override {
    Sensor9701Board& b = Own(board);
    b.Usb().bWriteReg(bulkreg::kGainMode, static_cast<uint16_t>(mode & 0xFF));
    *hr = b.Camera().GainAgain();
    return true;
  }

  // The whole start-up again with the setting's image (the frame counter
  // stopped first), then the depth flag, the camera's region, the frame
  // memory and the speed restored: every step runs whatever the one before
  // answered; the first failure is the result where the board reports it.
  bool WriteLowNoise(AnyBoard& board, int32_t, const SensorState& s, HRESULT* out) override {
    Sensor9701Board& b = Own(board);
    CSonyCmos& usb = b.Usb();
    HRESULT first = usb.bWriteReg(bulkreg::kFrameCounter, 0);
    const auto keep = [&first](HRESULT hr) {
      if (first >= 0 && hr < 0) first = hr;
    };
    host::SleepMs(10);
    keep(InitSensor(b, s));
    keep(usb.bWriteReg(bulkreg::kHighBitDepth, s.highBitDepth ? 1 : 0));
    const RECT stored{usb.roiDevice[0], usb.roiDevice[1], usb.roiDevice[2], usb.roiDevice[3]};
    keep(usb.WriteRoi(&stored));
    keep(SetDdrFrame(b, winW_, winH_, s));
    keep(b.Camera().ReapplySpeed());
    *out = d_.reportsFailures && first < 0 ? first : S_OK;
    return true;
  }

  bool MaxFrameRate(const SensorState&, uint32_t* rate) override {
    if (d_.board == BoardKind::kCooled) return false;
    const uint64_t clocks = uint64_t{kRateLines} * line_;
    *rate = clocks ? static_cast<uint32_t>(kRateClock / clocks) : 0;
    return true;
  }
  bool MinFrameRate(const SensorState&, uint32_t* rate) override {
    if (d_.board == BoardKind::kCooled) return false;
    *rate = kRateClock / (kMinRateLines * 65529u) + 1;
    return true;
  }

  bool WriteTriggerReset(AnyBoard& board, const SensorState& s, HRESULT* out) override {
    Sensor9701Board& b = Own(board);
    if (!b.Cooled()) return false;
    const HRESULT hr = b.Usb().bWriteReg(kTriggerReset, 0);
    *out = s.triggerMode ? b.Usb().bWriteReg(kTriggerReset, 1) : hr;
    return true;
  }

  // An entry's exposure: its ticks, its shutter and frame in a frame of the
  // window's rows + 30 lines (the live frame stays as it is).
  bool SequencerExpoTime(AnyBoard& board, uint32_t index, uint32_t micros, const SensorState&, HRESULT* hr) override {
    const sensor9701::FrameShutter f = sensor9701::FrameFor(BulkExposureLines(micros, d_.ioMHz, line_, 0), rows_ + 30);
    *hr = SendBulkRows(Own(board).Usb(), sensor9701::SequencerExposureRows(index, Ticks(micros), f, line_));
    return true;
  }
  bool SequencerGain(AnyBoard& board, uint32_t index, uint16_t gain, const SensorState& s, HRESULT* hr) override {
    *hr = SendBulkRows(Own(board).Usb(), sensor9701::SequencerGainRows(index, GainPairOf(gain, Hdr(s))));
    return true;
  }

  // The rectangle (all zero: the mode's whole frame).
  bool WriteWindow(AnyBoard& board, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    const WindowBox box = WindowBoxOf(rect, s.rowWidth, s.rowHeight);
    *hr = SetWindow(Own(board), box.w, box.h, box.x, box.y, s);
    return true;
  }

  bool Start(AnyBoard& board, uint32_t, const SensorState& s, HRESULT* hr) override {
    *hr = InitSensor(Own(board), s);
    return true;
  }

  HRESULT Stop(AnyBoard& board) override {
    const HRESULT hr = Own(board).Usb().bWriteReg(bulkreg::kFrameCounter, 0);
    host::SleepMs(10);
    return hr;
  }

  // On the cooled board the still's resolution on the way in, the
  // preview's kept for the way back, with the sensor held and the stream
  // stopped around it.
  bool StillBegins(AnyBoard& board, bool, const SensorState&) override { return Own(board).Cooled(); }
  HRESULT StillSteps(AnyBoard& board, const SensorState& s) override {
    Sensor9701Board& b = Own(board);
    CSonyCmos& usb = b.Usb();
    WriteRow(usb, sensor9701::Sensor(sensor9701::kControl, 0x12));
    usb.bWriteReg(bulkreg::kFrameCounter, 0);
    ApplyResolution(b, s);
    host::SleepMs(50);
    WriteRow(usb, sensor9701::Sensor(sensor9701::kControl, 0x10));
    return usb.bWriteReg(bulkreg::kFrameCounter, 0xFFFF);
  }

 private:
  static bool Hdr(const SensorState& s) { return s.conversionGain == 2; }
  uint64_t Ticks(uint32_t micros) const { return static_cast<uint64_t>(micros * d_.ioMHz); }
  // The gain codes within the described register.
  sensor9701::GainPair GainPairOf(uint16_t gain, bool hdr) const {
    return sensor9701::GainPairOf(gain, hdr, d_.gainMost);
  }

  HRESULT SetDdrFrame(Sensor9701Board& b, uint32_t w, uint32_t h, const SensorState& s) {
    if (d_.rowPackets) return SendDdrFrameRowPackets(b.Usb(), w, h, s.highBitDepth, s.realtime, &b.slots);
    return b.SetFrameMemorySplit(w, h, s.highBitDepth, s.realtime);
  }

  // The window of w x h from (x, y): the board's crop, and the sensor's
  // rows (twice as many binned) from row 18 with 4 more; then the line
  // length and exposure again. The I/O-line board holds the sensor a
  // moment after the flush; the cooled board restarts the sensor and the
  // stream with the new frame.
  HRESULT SetWindow(Sensor9701Board& b, uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) {
    CSonyCmos& usb = b.Usb();
    winW_ = w;
    winH_ = h;
    const bool binned = s.resolution == 1;
    const sensor9701::Crop& crop = d_.crop[binned ? 1 : 0];
    rows_ = binned ? 2u * h : h;
    SendBulkRows(usb, sensor9701::WindowRows(binned, w, h, x, y, crop.left, crop.top));
    b.Camera().ReapplySpeed();
    if (!b.Cooled()) {
      usb.DdrFlush();
      WriteRow(usb, sensor9701::Sensor(sensor9701::kControl, 0x12));
      return WriteRow(usb, sensor9701::Sensor(sensor9701::kControl, 0x10));
    }
    const RowList<15> restart(
        RegRow{bulkreg::kLineLength, 0}, RegRow{bulkreg::kFrameLengthHigh, 0}, RegRow{bulkreg::kFrameLengthLow, 0},
        sensor9701::Sensor(sensor9701::kControl, 0x12), RegRow{kOutputEnable, 0}, RegRow{bulkreg::kFrameCounter, 0},
        RegRow{bulkreg::kStream, 0}, vantrel::Pause(2), RegRow{bulkreg::kLineLength, LowWord(line_)},
        RegRow{bulkreg::kFrameLengthHigh, LowWord(frame_ >> 16)}, RegRow{bulkreg::kFrameLengthLow, LowWord(frame_)},
        sensor9701::Sensor(sensor9701::kControl, 0x10), RegRow{kOutputEnable, 1},
        RegRow{bulkreg::kFrameCounter, 0xFFFF}, RegRow{bulkreg::kStream, 1});
    SendBulkRows(usb, restart);
    return usb.DdrFlush();
  }

  static HRESULT WriteSingles(CSonyCmos& usb, const RowTable& rows) {
    return RunProgramWith(Program(ProgramTarget::kBoard, ProgramEnd::kStops, rows),
                          [&usb](ProgramTarget, uint16_t reg, uint16_t value) { return usb.bWriteReg(reg, value); });
  }

  // The sensor's image of the low-noise setting in one list; the registers
  // not known here are not sent.
  HRESULT WriteImage(CSonyCmos& usb, bool lowNoise) const {
    const std::vector<BulkRecord> records = sensor9701::ImageRecords(d_.image, lowNoise);
    const HRESULT hr = SendBulk(usb, records.data(), records.size());
    return hr < 0 ? hr : S_OK;
  }

  // The whole window of the state's resolution, then its readout mode.
  HRESULT ApplyResolution(Sensor9701Board& b, const SensorState& s) {
    SetWindow(b, static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
    const uint16_t pairs[] = {kReadoutPair, static_cast<uint16_t>(s.resolution), kReadoutPairEnd, 0};
    return b.Usb().bWriteRegBulk(sizeof pairs, pairs);
  }

  // The description's steps in order; those that end the start-up on a
  // failure return it.
  HRESULT InitSensor(Sensor9701Board& b, const SensorState& s) {
    CSonyCmos& usb = b.Usb();
    const bool lowNoise = b.Camera().LowNoise();
    HRESULT hr;
    for (uint8_t i = 0; i < d_.stepCount; ++i) {
      switch (d_.steps[i]) {
        case Step::kReadout:
          if ((hr = usb.bWriteReg(bulkreg::kReadout, static_cast<uint16_t>(s.resolution))) < 0) return hr;
          break;
        case Step::kImage:
          if ((hr = WriteImage(usb, lowNoise)) < 0) return hr;
          break;
        case Step::kCalibration:
          if ((hr = WriteSingles(usb, d_.calibration)) < 0) return hr;
          break;
        case Step::kDepth:
          usb.bWriteReg(bulkreg::kHighBitDepth, s.highBitDepth ? 1 : 0);
          break;
        case Step::kResolution:
          ApplyResolution(b, s);
          break;
        case Step::kModes:
          usb.bWriteReg(bulkreg::kGainMode, s.conversionGain);
          host::SleepMs(5);
          usb.bWriteReg(kLowNoiseMode, lowNoise ? 1 : 0);
          break;
        case Step::kStream:
          if ((hr = WriteSingles(usb, d_.stream)) < 0) return hr;
          break;
        case Step::kTriggerGate:
          if (s.triggerMode) {
            b.Gate(true);
            b.Io().SetTriggerSource(b.Io().triggerSource);
            host::SleepMs(5);
            usb.DdrFlush();
          }
          break;
      }
    }
    return S_OK;
  }

  const sensor9701::Desc& d_;
  uint32_t line_;
  uint32_t winW_ = 1280, winH_;
  uint32_t rows_ = sensor9701::kRows;        // the window's sensor rows: its height, twice it binned
  uint32_t frame_ = sensor9701::kFullFrame;  // frame length in lines
};

}  // namespace

ICam* NewSensor9701Camera(const sensor9701::Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  UsbCameraParts parts;
  parts.board = [&desc](CUsb& usb) -> std::unique_ptr<AnyBoard> {
    const Board9701Desc board = {desc.open, desc.board, desc.ioMHz, desc.caps, desc.reportsFailures};
    return std::make_unique<Sensor9701Board>(static_cast<CSonyCmos&>(usb), desc.sensor, board);
  };
  parts.sensor = [&desc]() -> std::unique_ptr<vantrel::Sensor> { return std::make_unique<Sensor9701Sensor>(desc); };
  return NewUsbCamera(path, std::move(cfg), model, parts);
}

}  // namespace vantrel
