// The sensor of MTR3CMOS12290KMB's design (mtr3cmos12290kmb_design.h) on
// the generic camera, compiled once, running a model's description. It is a
// sensor of its own on the 74.25 MHz boards' sensor because its three readout modes crop
// by rules of their own (the 4 x 4 mode read as 2 x 2 of twice the window,
// its board offsets written after the list, the skipped modes cropped by
// the board alone), its exposure counts from a sensor delay of 4 or 8 lines
// in trigger mode and its line length carries no timing pairs (or, for the
// models that name one, a timing value that follows it). The rest
// (trigger, sequencer, frame memory, precise rate, start-up) is the board's.
#include <algorithm>
#include <cmath>
#include <memory>

#include "models/board/board74_board.h"
#include "models/board/sony_io_board.h"
#include "models/common/board7425_sensor.h"
#include "models/common/mtr3cmos12290kmb_design.h"
#include "models/common/sensor_541a.h"
#include "models/common/usb_camera.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"

namespace vantrel {
namespace iodesign {
namespace {

constexpr double kClockMHz = board7425::kClockMHz;

// Out of standby, the readout started, the board's timing on and the stream.
constexpr RegRow kStartList[] = {Sen(sensor541a::sensor::kStandby, 0x00),
                                 Pause(10),
                                 Sen(sensor541a::sensor::kStartHold, 0x00),
                                 {reg::kTimingOn, 1},
                                 {ioboard::kStream, 1}};

constexpr uint16_t kIspWords[] = {0xFFFF, 0xFFFF};

// Its three readout modes crop by rules of their own and its exposure
// counts from a trigger-mode sensor delay; the 74.25 MHz sensor holds neither.
class IoDesignSensor final : public Board7425Sensor {
 public:
  IoDesignSensor(const IoDesignDesc& desc, SonyIoLineBoard& board)
      : Board7425Sensor(*desc.board, startUp_, board, std::make_unique<Board74Steps>(board, *desc.board)),
        d_(desc),
        startUp_{10,
                 {desc.programs[0], desc.programs[1], desc.programs[2]},
                 Rows(kStartList),
                 desc.ispDemosaic,
                 !desc.startUpFlushIgnored,
                 true,
                 desc.triggerSwitchUnchecked} {
    shutter_ = 10;
    readout_ = desc.firstReadout ? desc.firstReadout : desc.board->fullWidth + desc.margin;
  }

  // The exposure counts from a fixed offset (3 us; in trigger mode the
  // sensor's delay), kept below it; the readout is the window's width +
  // the margin at full resolution (the width, as the board takes it).
  // Where the rate goes only up to the highest, that is taken before this
  // exposure's readout (in trigger mode the previous one's bounds it).
  bool WriteExposure(vantrel::Board&, uint32_t time, const SensorState& s, HRESULT* hr) override {
    const bool reduced = Mode(s) != 0;
    const uint32_t precise = s.preciseRate;
    uint32_t highest = 0;
    if (d_.rateUpToHighest) MaxFrameRate(s, &highest);
    const uint32_t rate = d_.rateUpToHighest ? std::min(precise, highest) : precise;
    readout_ = reduced ? d_.reducedLines : width_ + d_.margin;
    const uint32_t offset = Offset(time, s);
    const uint32_t t = time - offset;
    FrameAndShutter(board74::ExposureLines(t, line_, kClockMHz), d_.shortestShutter[reduced], rate, s);
    RowList<21> rows =
        ExposureRows7425(board74::Ticks(t), board74::Ticks(offset) & 0xFFFF, ioboard::kFramePeriodHigh, rate);
    if (d_.strobeInExposure) AddStrobeRows(rows, s);
    *hr = SendBulkRows(cam_, rows);
    return true;
  }

  // The new setting stored: the reduced mode's readout code (and in the
  // 4 x 4 mode the board's summing), then the region again.
  bool BinSkip(vantrel::Board&, int32_t, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    const uint8_t mode = Mode(s);
    const RegRow code = Sen(sensor::kReadoutCode, Code(s));
    if (mode == 1 && d_.binSkipCodeOnly) {
      SendBulkRows(cam_, RowList<1>(code));
    } else if (mode == 1) {
      SendBulkRows(cam_, RowList<2>(RegRow{reg::kSmallestMode, 0}, code));
    } else if (mode == 2) {
      SendBulkRows(cam_, RowList<3>(code, RegRow{reg::kSmallestMode, 1}, RegRow{reg::kSmallestGate, Gate(s)}));
    }
    cam_.RewriteRoi();
    *hr = S_OK;
    return true;
  }

  // The rectangle (all zero: the whole mode); the sensor counts its columns
  // from the right edge except where the board crops a skipped mode.
  bool WriteWindow(vantrel::Board&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    *hr = WriteWindowOf(rect, Skipped(s) || d_.fullWidthRead, s);
    return true;
  }

  // Into a still's mode the exposure is scaled by the pixels the modes add,
  // so the still keeps the preview's brightness; with the board's colour
  // processing the exposure goes again as it stands and the processor is
  // passed by for a raw still.
  bool OwnStill() const override { return true; }
  HRESULT StillSteps(vantrel::Board&, const SensorState& s) override {
    if (d_.ispDemosaic) {
      return SwitchMode(s, [&] {
        b_.Camera().ResendExposure();
        sensor541a::RunAfterModeChange(cam_);
        cam_.IspEn(!RawStill());
      });
    }
    const bool skip = s.skip != 0;
    return SwitchStill(
        s, [skip](uint8_t r) { return BinFactor(ModeOf(r), skip); }, [this] { sensor541a::RunAfterModeChange(cam_); });
  }

  HRESULT SetTrigger(vantrel::Board&, uint8_t on) override {
    return SendBulkRows(cam_, sensor541a::TriggerSwitchRows(on));
  }

  bool SequencerExpoTime(vantrel::Board&, uint32_t index, uint32_t time, const SensorState& s, HRESULT* hr) override {
    *hr = SequencerEntry(index, board74::Ticks(time - Offset(time, s)));
    return true;
  }

 protected:
  // The readout mode's list (its result not looked at), then the mode's
  // whole window.
  void SendMode(const SensorState& s) override {
    const uint8_t mode = Mode(s);
    RowList<kModeListRows> list(Sen(sensor::kReadoutCode, Code(s)));
    for (uint8_t i = 0; i < d_.modeRowCount; ++i) {
      const ModeRow& m = d_.modeRows[i];
      if (mode == 0 && m.reducedOnly) continue;
      list.Add(Sen(m.reg, mode == 2 && m.smallest >= 0 ? static_cast<uint8_t>(m.smallest) : mode ? m.reduced : m.full));
    }
    if (mode && d_.reducedHeightReg) list.Add(RegRow{d_.reducedHeightReg, static_cast<uint16_t>(s.rowHeight)});
    list.Add(RegRow{reg::kReadoutMode, mode == 2 ? uint16_t{3} : mode ? d_.reducedReadoutMode : uint16_t{0}});
    list.Add(RegRow{reg::kSmallestMode, mode == 2 ? uint16_t{1} : uint16_t{0}});
    list.Add(RegRow{reg::kSmallestGate, mode == 2 ? Gate(s) : uint16_t{0}});
    SendBulkRows(cam_, list);
    SetWindow(static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
  }

  // Where the sensor crops it reads the window of WindowColumns() x
  // WindowRows() (in the 4 x 4 mode from twice the offsets); at full
  // resolution the board's offsets go in the same list, binned after it;
  // skipping, the board alone crops.
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) override {
    width_ = w;
    height_ = h;
    const uint8_t mode = Mode(s);
    const RegRow width{reg::kCropWidth, static_cast<uint16_t>(w >> 2)}, height{reg::kCropHeight, h};
    const CropOffsets& c = d_.crop;
    if (Skipped(s)) {
      const uint32_t k = mode == 2 && d_.reducedOnBoard ? d_.smallestBoardScale : 1;
      const RegRow left{reg::kCropLeft, static_cast<uint16_t>((k * x >> 2) + c.skippedLeft[mode - 1])};
      const RegRow top{reg::kCropTop, static_cast<uint16_t>((y + c.skippedTop[mode - 1]) * k + (LaterBoard() ? 2 : 0))};
      const RegRow boardWidth{reg::kCropWidth, static_cast<uint16_t>(k * w >> 2)};
      const RegRow boardHeight{reg::kCropHeight, static_cast<uint16_t>(k * h)};
      RowList<6> crop;
      if (d_.cropOffSingly) {
        for (const uint16_t r : {sensor::kCrop, sensor::kCropB}) {
          const RegRow off = Sen(r, 0x00);
          cam_.bWriteReg(off.reg, off.value);
        }
      } else {
        crop.Add(Sen(sensor::kCrop, 0x00));
        crop.Add(Sen(sensor::kCropB, 0x00));
      }
      crop.Add(boardWidth);
      crop.Add(boardHeight);
      if (d_.reducedOnBoard || d_.reducedOffsetsInList) {
        crop.Add(left);
        crop.Add(top);
        SendBulkRows(cam_, crop);
      } else {
        SendBulkRows(cam_, crop);
        cam_.bWriteReg(left.reg, left.value);
        cam_.bWriteReg(top.reg, top.value);
      }
    } else {
      // Reading the whole width, the sensor's window starts at column 0 and
      // the board's crop takes the columns.
      const bool whole = mode == 0 && d_.fullWidthRead;
      const uint32_t g = mode == 2 ? 2 : 1, sx = whole ? 0 : g * x, sy = g * y;
      const uint32_t cw = !whole               ? WindowColumns(mode, w)
                          : d_.fullReadColumns ? d_.fullReadColumns
                                               : WindowColumns(0, d_.board->fullWidth);
      const uint32_t ch = WindowRows(mode, h, d_.windowRows);
      RowList<13> rows(Sen(sensor::kCrop, 0x03), Sen(sensor::kWindowLeft, sx & 0xFF),
                       Sen(sensor::kWindowLeft + 1, (sx >> 8) & 0x1F), Sen(sensor::kWindowTop, sy & 0xFF),
                       Sen(sensor::kWindowTop + 1, (sy >> 8) & 0x1F), Sen(sensor::kWindowWidth, cw & 0xFF),
                       Sen(sensor::kWindowWidth + 1, (cw >> 8) & 0x1F), Sen(sensor::kWindowHeight, ch & 0xFF),
                       Sen(sensor::kWindowHeight + 1, (ch >> 8) & 0x1F), width, height);
      if (mode == 0) {
        rows.Add(RegRow{reg::kCropLeft, static_cast<uint16_t>(c.fullLeft + (whole ? x >> 2 : 0))});
        rows.Add(RegRow{reg::kCropTop, c.fullTop});
        SendBulkRows(cam_, rows);
      } else if (d_.reducedOffsetsInList) {
        rows.Add(RegRow{reg::kCropLeft, c.binnedLeft[mode - 1]});
        rows.Add(RegRow{reg::kCropTop, c.binnedTop[mode - 1]});
        SendBulkRows(cam_, rows);
      } else {
        SendBulkRows(cam_, rows);
        cam_.bWriteReg(reg::kCropLeft, c.binnedLeft[mode - 1]);
        cam_.bWriteReg(reg::kCropTop, c.binnedTop[mode - 1]);
      }
    }
    SetDdrFrame(w, h, s);
    ApplyBandwidth(s.bandwidth, false, s);
    cam_.DdrFlush();
  }

  // The shortest frame for the mode and window, the frame memory, then the
  // line length at `percent` of the mode's full-speed line, held; with
  // `apply` the precise rate is reached again.
  HRESULT ApplyBandwidth(uint32_t percent, bool apply, const SensorState& s) override {
    const uint8_t mode = Mode(s);
    const bool reduced = mode != 0, high = s.highBitDepth;
    const uint32_t margin = mode == 0 ? (d_.fullFrameMargin ? d_.fullFrameMargin : d_.margin)
                                      : (d_.reducedMargin ? d_.reducedMargin : d_.margin);
    const bool skippedFrame = d_.reducedFrameBySkip ? mode != 0 && s.skip : Skipped(s);
    minFrame_ = skippedFrame ? (d_.skippedFrame ? d_.skippedFrame : d_.reducedLines)
                             : (mode == 2 ? 2 * height_ : height_) + margin;
    SetDdrFrame(static_cast<uint16_t>(width_), static_cast<uint16_t>(height_), s);
    const IoBoard74Desc& b = *d_.board;
    baseLine_ = b_.Link() ? b.linkLine[high][reduced] : b.slowLine[reduced] * (high ? 2u : 1u);
    const uint32_t line = line_ = LineAtBandwidth(baseLine_, percent);
    RowList<13> rows(b_.Bracket(true), Sen(board74::sensor::kLineLength, line & 0xFF),
                     Sen(board74::sensor::kLineLength + 1, (line >> 8) & 0xFF), b_.Bracket(false));
    if (const LineTiming* t = d_.lineTiming) {
      const uint16_t v = LineTimingValue(*t, reduced, line);
      for (const uint16_t r : t->registers) {
        rows.Add(Sen(r, t->fixed));
        rows.Add(Sen(static_cast<uint16_t>(r + 2), v & 0xFF));
        rows.Add(Sen(static_cast<uint16_t>(r + 3), v >> 8));
      }
    }
    const HRESULT hr = SendBulkRows(cam_, rows);
    if (hr < 0) return hr;
    if (apply) b_.Camera().ApplyPreciseRate();
    return S_OK;
  }

  bool UnitPackets(const SensorState& s) override {
    const bool units = d_.unitPacketsOnlyFrom && cam_.fpgaVersion >= d_.unitPacketsOnlyFrom;
    return units || LaterBoard() || Board7425Sensor::UnitPackets(s);
  }

 private:
  static constexpr size_t kModeListRows = 32;

  bool LaterBoard() const { return d_.unitPacketsFrom && cam_.fpgaVersion >= d_.unitPacketsFrom; }

  static uint8_t ModeOf(uint32_t res) { return static_cast<uint8_t>(std::min<uint32_t>(res, 2)); }
  static uint8_t Mode(const SensorState& s) { return ModeOf(s.resolution); }
  bool Skipped(const SensorState& s) const { return Mode(s) != 0 && (d_.reducedOnBoard || s.skip); }
  uint8_t Code(const SensorState& s) const {
    return Mode(s) == 0 ? d_.codes.full : Skipped(s) ? d_.codes.skipped : d_.codes.binned;
  }
  // Where the board alone crops the 4 x 4 mode it sums it too.
  uint16_t Gate(const SensorState& s) const { return Skipped(s) && !d_.reducedOnBoard ? uint16_t{0} : d_.smallestGate; }

  // The exposure's offset, below the exposure: 3 us, or in trigger mode the
  // sensor's delay of some lines (more in the reduced modes) and a fixed part.
  uint32_t Offset(uint32_t time, const SensorState& s) const {
    const uint32_t lines = d_.delayLines[Mode(s) ? 1 : 0];
    return board7425::Below(
        s.triggerMode ? static_cast<uint32_t>(std::trunc(line_ * lines / kClockMHz + d_.offsetUs)) : 3, time);
  }

  const IoDesignDesc& d_;
  board7425::StartUp startUp_;
};

}  // namespace
}  // namespace iodesign

ICam* NewIoDesignCamera(const IoDesignDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                        const CamModel* model) {
  // The board's colour processing reports its two words.
  SonyIoBoardDesc board = Board74IoBoardOf(*desc.board);
  if (desc.ispDemosaic) {
    board.words = desc.ispWords ? desc.ispWords : iodesign::kIspWords;
    board.wordCount = desc.ispWords ? desc.ispWordCount : 2;
  }
  const UsbCameraParts parts = BoardThenSensor([board](CUsb& usb) { return NewSonyIoBoard(usb, board); },
                                               [&desc](SonyIoLineBoard& b) -> std::unique_ptr<Sensor> {
                                                 return std::make_unique<iodesign::IoDesignSensor>(desc, b);
                                               });
  return NewUsbCamera(path, std::move(cfg), model, parts);
}

}  // namespace vantrel
