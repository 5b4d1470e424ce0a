// The camera of MTR3CMOS12290KMB's design (mtr3cmos12290kmb_design.h),
// compiled once, running a model's description. It is a class of its own on
// the 74.25 MHz board's family camera because its three readout modes crop
// by rules of their own (the 4 x 4 mode read as 2 x 2 of twice the window,
// its board offsets written after the list, the skipped modes cropped by
// the board alone), its exposure counts from a sensor delay of 4 or 8 lines
// in trigger mode and its line length carries no timing pairs (or, for the
// models that name one, a timing value that follows it). The rest
// (trigger, sequencer, frame memory, precise rate, start-up) is the board's.
#include <algorithm>
#include <cmath>

#include "models/common/io_board_7425.h"
#include "models/common/mtr3cmos12290kmb_design.h"
#include "models/common/sensor_541a.h"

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

class IoDesignCamera : public IoBoard7425Camera {
 public:
  IoDesignCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const IoDesignDesc& desc)
      : IoBoard7425Camera(model, cfg, path, *desc.board, startUp_),
        d_(desc),
        startUp_{10,
                 {desc.programs[0], desc.programs[1], desc.programs[2]},
                 Rows(kStartList),
                 desc.ispDemosaic,
                 !desc.startUpFlushIgnored,
                 true,
                 desc.triggerSwitchUnchecked} {
    this->shutter_ = 10;
    this->readout_ = desc.firstReadout ? desc.firstReadout : desc.board->fullWidth + desc.margin;
  }

  // The exposure counts from a fixed offset (3 us; in trigger mode the
  // sensor's delay), kept below it; the readout is the window's width +
  // the margin at full resolution (the width, as the board takes it).
  // Where the rate goes only up to the highest, that is taken before this
  // exposure's readout (in trigger mode the previous one's bounds it).
  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const bool reduced = Mode() != 0;
    const uint32_t precise = this->Pl().preciseRate;
    const uint32_t rate = d_.rateUpToHighest ? std::min(precise, this->GetMaxFrameRate()) : precise;
    this->readout_ = reduced ? d_.reducedLines : this->width_ + d_.margin;
    const uint32_t offset = Offset(time);
    const uint32_t t = time - offset;
    this->FrameAndShutter(board74::ExposureLines(t, this->line_, kClockMHz), d_.shortestShutter[reduced], rate);
    RowList<21> rows =
        this->ExposureRows(board74::Ticks(t), board74::Ticks(offset) & 0xFFFF, ioboard::kFramePeriodHigh, rate);
    if (d_.strobeInExposure) this->AddStrobeRows(rows);
    return SendBulkRows(*this, rows);
  }

  // 31 (the new setting stored): the reduced mode's readout code (and in
  // the 4 x 4 mode the board's summing), then the region again.
  HRESULT SetBinSkipMode(int32_t) override {
    const uint8_t mode = Mode();
    const RegRow code = Sen(sensor::kReadoutCode, Code());
    if (mode == 1 && d_.binSkipCodeOnly) {
      SendBulkRows(*this, RowList<1>(code));
    } else if (mode == 1) {
      SendBulkRows(*this, RowList<2>(RegRow{reg::kSmallestMode, 0}, code));
    } else if (mode == 2) {
      SendBulkRows(*this, RowList<3>(code, RegRow{reg::kSmallestMode, 1}, RegRow{reg::kSmallestGate, Gate()}));
    }
    this->RewriteRoi();
    return S_OK;
  }

  // 64: the board's colour processing reports its two words.
  WordList GetWordList() override {
    if (!d_.ispDemosaic) return IoBoard7425Camera::GetWordList();
    return d_.ispWords ? WordList{d_.ispWords, d_.ispWordCount} : WordList{kIspWords, 2};
  }

  // 38: the sensor's thermometer.
  HRESULT GetTemperature(int16_t* temperature) override { return sensor541a::ReadThermometer(*this, temperature); }

  // 156: the rectangle (all zero: the whole mode); the sensor counts its
  // columns from the right edge except where the board crops a skipped mode.
  HRESULT WriteRoi(const RECT* rect) override { return this->WriteWindowOf(rect, Skipped() || d_.fullWidthRead); }

  // ICam 196: into a still's mode the exposure is scaled by the pixels the
  // modes add, so the still keeps the preview's brightness.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t raw) override {
    if (d_.ispDemosaic) {
      return this->SwitchMode(this->stillReturn_.Target(this->Resolution(), res, entering), [&] {
        this->Pl().CallExpoProcBoth();
        sensor541a::RunAfterModeChange(*this);
        this->IspEn(!(entering && raw));
      });
    }
    const bool skip = this->Pl().skip != 0;
    return this->SwitchStill(
        res, entering, [skip](uint8_t r) { return BinFactor(ModeOf(r), skip); },
        [this] { sensor541a::RunAfterModeChange(*this); });
  }

 protected:
  HRESULT SetSensorTrigger(uint8_t on) override { return SendBulkRows(*this, sensor541a::TriggerSwitchRows(on)); }

  uint32_t SequencerTicks(uint32_t time) override { return board74::Ticks(time - Offset(time)); }

  // The readout mode's list (its result not looked at), then the mode's
  // whole window.
  void SendMode() override {
    const uint8_t mode = Mode();
    RowList<kModeListRows> list(Sen(sensor::kReadoutCode, Code()));
    for (uint8_t i = 0; i < d_.modeRowCount; ++i) {
      const ModeRow& m = d_.modeRows[i];
      if (mode == 0 && m.reducedOnly) continue;
      list.Add(Sen(m.reg, mode == 2 && m.smallest >= 0 ? static_cast<uint8_t>(m.smallest) : mode ? m.reduced : m.full));
    }
    if (mode && d_.reducedHeightReg) list.Add(RegRow{d_.reducedHeightReg, static_cast<uint16_t>(this->RowHeight())});
    list.Add(RegRow{reg::kReadoutMode, mode == 2 ? uint16_t{3} : mode ? d_.reducedReadoutMode : uint16_t{0}});
    list.Add(RegRow{reg::kSmallestMode, mode == 2 ? uint16_t{1} : uint16_t{0}});
    list.Add(RegRow{reg::kSmallestGate, mode == 2 ? Gate() : uint16_t{0}});
    SendBulkRows(*this, list);
    SetWindow(static_cast<uint16_t>(this->RowWidth()), static_cast<uint16_t>(this->RowHeight()), 0, 0);
  }

  // Where the sensor crops it reads the window of WindowColumns() x
  // WindowRows() (in the 4 x 4 mode from twice the offsets); at full
  // resolution the board's offsets go in the same list, binned after it;
  // skipping, the board alone crops.
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    this->width_ = w;
    this->height_ = h;
    const uint8_t mode = Mode();
    const RegRow width{reg::kCropWidth, static_cast<uint16_t>(w >> 2)}, height{reg::kCropHeight, h};
    const CropOffsets& c = d_.crop;
    if (Skipped()) {
      const uint32_t k = mode == 2 && d_.reducedOnBoard ? d_.smallestBoardScale : 1;
      const RegRow left{reg::kCropLeft, static_cast<uint16_t>((k * x >> 2) + c.skippedLeft[mode - 1])};
      const RegRow top{reg::kCropTop, static_cast<uint16_t>((y + c.skippedTop[mode - 1]) * k + (LaterBoard() ? 2 : 0))};
      const RegRow boardWidth{reg::kCropWidth, static_cast<uint16_t>(k * w >> 2)};
      const RegRow boardHeight{reg::kCropHeight, static_cast<uint16_t>(k * h)};
      RowList<6> crop;
      if (d_.cropOffSingly) {
        for (const uint16_t r : {sensor::kCrop, sensor::kCropB}) {
          const RegRow off = Sen(r, 0x00);
          this->bWriteReg(off.reg, off.value);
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
        SendBulkRows(*this, crop);
      } else {
        SendBulkRows(*this, crop);
        this->bWriteReg(left.reg, left.value);
        this->bWriteReg(top.reg, top.value);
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
        SendBulkRows(*this, rows);
      } else if (d_.reducedOffsetsInList) {
        rows.Add(RegRow{reg::kCropLeft, c.binnedLeft[mode - 1]});
        rows.Add(RegRow{reg::kCropTop, c.binnedTop[mode - 1]});
        SendBulkRows(*this, rows);
      } else {
        SendBulkRows(*this, rows);
        this->bWriteReg(reg::kCropLeft, c.binnedLeft[mode - 1]);
        this->bWriteReg(reg::kCropTop, c.binnedTop[mode - 1]);
      }
    }
    this->SetDdrFrame(w, h);
    Bandwidth(this->Pl().bandwidth, false);
    this->DdrFlush();
  }

  // The shortest frame for the mode and window, the frame memory, then the
  // line length at `percent` of the mode's full-speed line, held; with
  // `apply` the precise rate is reached again.
  HRESULT Bandwidth(uint32_t percent, bool apply) override {
    const uint8_t mode = Mode();
    const bool reduced = mode != 0, high = this->HighBitDepth();
    const uint32_t margin = mode == 0 ? (d_.fullFrameMargin ? d_.fullFrameMargin : d_.margin)
                                      : (d_.reducedMargin ? d_.reducedMargin : d_.margin);
    const bool skippedFrame = d_.reducedFrameBySkip ? mode != 0 && this->Pl().skip : Skipped();
    this->minFrame_ = skippedFrame ? (d_.skippedFrame ? d_.skippedFrame : d_.reducedLines)
                                   : (mode == 2 ? 2 * this->height_ : this->height_) + margin;
    this->SetDdrFrame(this->width_, this->height_);
    const IoBoard74Desc& b = *d_.board;
    this->baseLine_ = this->Link() ? b.linkLine[high][reduced] : b.slowLine[reduced] * (high ? 2u : 1u);
    const uint32_t line = this->line_ = this->LineAtBandwidth(this->baseLine_, percent);
    RowList<13> rows(this->Bracket(true), Sen(board74::sensor::kLineLength, line & 0xFF),
                     Sen(board74::sensor::kLineLength + 1, (line >> 8) & 0xFF), this->Bracket(false));
    if (const LineTiming* t = d_.lineTiming) {
      const uint16_t v = LineTimingValue(*t, reduced, line);
      for (const uint16_t r : t->registers) {
        rows.Add(Sen(r, t->fixed));
        rows.Add(Sen(static_cast<uint16_t>(r + 2), v & 0xFF));
        rows.Add(Sen(static_cast<uint16_t>(r + 3), v >> 8));
      }
    }
    const HRESULT hr = SendBulkRows(*this, rows);
    if (hr < 0) return hr;
    if (apply) this->Pl().SetPrecise(this->Pl().preciseRate);
    return S_OK;
  }

  bool UnitPackets() override {
    const bool units = d_.unitPacketsOnlyFrom && this->fpgaVersion >= d_.unitPacketsOnlyFrom;
    return units || LaterBoard() || IoBoard7425Camera::UnitPackets();
  }

 private:
  static constexpr size_t kModeListRows = 32;

  bool LaterBoard() const { return d_.unitPacketsFrom && this->fpgaVersion >= d_.unitPacketsFrom; }

  static uint8_t ModeOf(uint32_t res) { return static_cast<uint8_t>(std::min<uint32_t>(res, 2)); }
  uint8_t Mode() { return ModeOf(this->Resolution()); }
  bool Skipped() { return Mode() != 0 && (d_.reducedOnBoard || this->Pl().skip); }
  uint8_t Code() { return Mode() == 0 ? d_.codes.full : Skipped() ? d_.codes.skipped : d_.codes.binned; }
  // Where the board alone crops the 4 x 4 mode it sums it too.
  uint16_t Gate() { return Skipped() && !d_.reducedOnBoard ? uint16_t{0} : d_.smallestGate; }

  // The exposure's offset, below the exposure: 3 us, or in trigger mode the
  // sensor's delay of some lines (more in the reduced modes) and a fixed part.
  uint32_t Offset(uint32_t time) {
    const uint32_t lines = d_.delayLines[Mode() ? 1 : 0];
    return board7425::Below(
        this->triggerMode ? static_cast<uint32_t>(std::trunc(this->line_ * lines / kClockMHz + d_.offsetUs)) : 3, time);
  }

  const IoDesignDesc& d_;
  board7425::StartUp startUp_;
};

}  // namespace
}  // namespace iodesign

ICam* NewIoDesignCamera(const IoDesignDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                        const CamModel* model) {
  return MakeUsbCamera<ImplUsb<iodesign::IoDesignCamera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
