// The 3840 x 2160 Sony sensor of 2.9 um pixels (chip 0x585A, bulk target
// 0x0134, binned 2 x 2 to 1920 x 1080) on the I/O-line board whose sensor,
// lines, frame rates and I/O timing all run on one 24 MHz clock: the board
// times the frame (the sensor takes only its held shutter), the line time
// follows the bandwidth, the sensor counts its columns from the right at
// full resolution; burst trigger, exposure sequencer with a 20-bit frame,
// precise frame rate and a conversion-gain switch that the gain code
// follows. What its cameras do alike is here once, with the crop origins
// and analogue set of its description; the family camera (board_3840_24.cpp)
// adds the board revisions' forms, a camera of its own its open, start-up,
// frame-memory packet form and, where it differs, the rule of the board's
// frame-period register.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "base/trace.h"
#include "device/pl_base.h"
#include "models/common/board_3840_24_desc.h"
#include "models/common/io_cg_board.h"

namespace vantrel {

// A camera of this board, from its description.
template <class CModel>
class Board3840At24 : public IoCgBoard<CModel> {
  using Base = IoCgBoard<CModel>;

 public:
  static constexpr uint16_t kChipId = board3840at24::kChipId;
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(kChipId, 100.0);
  // The chip polled every 100 ms, then the board's version byte.
  static constexpr BoardChipCheck kOpen = {0xFF00, kChipId, 100, 0, true, 0, false, true};
  static constexpr double kIoClockScale = board3840at24::kClockMHz;
  static constexpr IoCgBoardDesc kDesc = board3840at24::kBoardDesc;

  // The chip poll, the board's version byte, its OEM identifier (0xF700
  // the high word) and its firmware version word.
  HRESULT OpenUSB() override {  // PlBase 1
    BoardChipCheck open = CModel::kOpen;
    if (desc_.records) open.id = board3840at24::kRecordsChipId;
    HRESULT hr = OpenWithChipCheck(*this, open);
    if (hr < 0) return hr;
    if (!desc_.readsOem) return this->bReadReg(board3840at24::reg::kFpgaVersion, &this->fpgaVersion);
    uint16_t high = 0, low = 0;
    this->bReadReg(board3840at24::reg::kOemHigh, &high);
    this->bReadReg(board3840at24::reg::kOemLow, &low);
    oem_ = uint32_t{high} << 16 | low;
    return this->bReadReg(board3840at24::reg::kFpgaVersion, &this->fpgaVersion);
  }

  // The shutter held on the sensor; the frame, the exposure's ticks, the
  // shutter's clocks and the frame period on the board.
  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    boardio::Timing t = this->TimingOf(micros);
    const uint32_t rate = this->Pl().preciseRate;
    LOG_VERBOSE("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", RateFrame(rate), rate,
                this->line_);
    t.minFrameClocks = FramePeriod(t);
    return boardio::SendShutterAndTiming(*this, this->List(), t);
  }

  // 0.3 dB steps in 0x306C/0x306D, 1.67 times the gain out of low
  // conversion gain.
  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t code = GainCode(gain);
    BulkList list = this->List();
    namespace sen = board3840at24::sensor;
    const uint16_t reg = desc_.records ? sen::kGainOfRecords : sen::kGain;
    list.S(sen::kHold, 1).S(reg, code & 0xFF).S(reg + 1, (code >> 8) & 0x07).S(sen::kHold, 0);
    return SendBulk(*this, list);
  }

  // The gate as the trigger mode wants it, then exposure and gain again,
  // the frame memory flushed and the stream on.
  HRESULT StartStep() override {  // 19
    HRESULT hr = boardio::SetBoardTrigger(*this, this->triggerMode ? 1 : 0);
    if (hr >= 0 && this->triggerMode) hr = this->Io().SetTriggerSource(this->Io().triggerSource);
    if (hr < 0) return hr;
    this->Pl().CallExpoProcBoth();
    this->DdrFlush();
    return this->bWriteReg(ioboard::kStream, 1);
  }

  // A burst's software pulse goes as a pair list; its failure is reported.
  HRESULT Trigger(uint16_t count) override {  // 23
    if (count == 0 || count == 0xFFFF || desc_.records)
      return boardio::Trigger(*this, this->Io(), count, boardio::kFrameCounter, false, false, desc_.restartReleases);
    HRESULT hr = this->Io().SetIoReg03(count);
    if (hr < 0) return hr;
    if (this->Io().triggerSource == 5 || (this->triggerMode == 2 && this->triggerParam != 0)) {
      static constexpr RegRow kPulse[] = {
          {ioboard::kSoftwarePulse, 0}, {ioboard::kSoftwarePulse, 1}, {ioboard::kSoftwarePulse, 0}};
      if ((hr = SendPairRows(*this, kPulse)) < 0) return hr;
    }
    return S_OK;
  }

  HRESULT SetCG(int32_t mode) override {  // 36
    Base::SetCG(mode);
    return this->Pl().CallExpoProcGain();
  }

  // The level arrives at the output's depth; the sensor takes a quarter of
  // the 12-bit level.
  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    return this->WriteBlackLevel(static_cast<uint16_t>(this->HighBitDepth() ? level >> 2 : level << 2));
  }

  HRESULT SetBandwidth(uint32_t percent, bool apply) override {  // 54
    Base::SetBandwidth(percent, apply);
    return this->Pl().CallExpoProcGain();
  }

  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t time) override {  // 70
    using board3840at24::kSequencerClocks;
    boardio::Timing t = boardio::TimingOf(time, this->line_, this->minFrame_, this->Pl().preciseRate, kSequencerClocks);
    if (t.shutter == kSequencerClocks.longShutter &&
        t.lines >= board3840at24::kSequencerLongestFrame - kSequencerClocks.margin)
      t.frame = board3840at24::kSequencerLongestFrame;
    return boardio::SetSequencerTiming(*this, index, t);
  }

  // At full resolution the sensor counts columns from the right edge.
  HRESULT WriteRoi(const RECT* rect) override {  // 156
    RECT r = rect ? *rect : RECT{};
    if (!r.left && !r.top && !r.right && !r.bottom)
      r = {0, 0, static_cast<int32_t>(this->FullWidth()), static_cast<int32_t>(this->FullHeight())};
    const int32_t x = this->Binned() ? r.left : static_cast<int32_t>(board3840at24::kFullWidth) - r.right;
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(x), static_cast<uint16_t>(r.top));
    return SetBandwidth(this->Pl().bandwidth, true);
  }

  // Binned, the board alone crops the window.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    if (this->Binned()) {
      this->winW_ = w;
      this->winH_ = h;
      BulkList list = this->List();
      namespace reg = board3840at24::reg;
      list.B(reg::kCropWidth, w >> 2).B(reg::kCropHeight, h).B(reg::kCropLeft, (x + 4) >> 2);
      list.B(reg::kCropTop, y + desc_.crop.binnedTop);
      SendBulk(*this, list);
    } else {
      this->WriteCgWindow(x, static_cast<uint16_t>(w + 48), y, static_cast<uint16_t>(h + 48), w, h,
                          desc_.records ? 1 : desc_.crop.fullLeft, desc_.crop.fullTop);
    }
    this->WriteFrameMemory();
    return S_OK;
  }

 protected:
  Board3840At24(const Board3840At24Desc& desc, const CamModel* model, Implcfg* cfg, const char16_t* path)
      : Base(board3840at24::kSensor, board3840at24::kFirstMinFrame, board3840at24::kFirstBaseLine, model, cfg, path),
        desc_(desc) {
    this->winW_ = board3840at24::kFullWidth;
    this->listsAsPairs = desc.pairLists;
  }

  // The readout rows of the current resolution as one list, the readout in
  // board register 0x0400, then the full window.
  void WriteModeTable() override {
    if (const Board3840At24Records* r = desc_.records)
      SendBulk(*this, this->Binned() ? r->binnedRows : r->fullRows, r->modeCount);
    else
      SendBulk(*this, ModeRows());
    this->bWriteReg(board3840at24::reg::kReadoutMode, this->Binned() ? 1 : 0);
    FullWindow();
  }
  BulkList ModeRows() {
    const unsigned column = this->Binned() ? 2 : 1;
    BulkList list = this->List();
    for (const auto& r : board3840at24::kModeRows) list.S(r[0], r[column]);
    return list;
  }
  void FullWindow() {
    SetWindow(static_cast<uint16_t>(this->FullWidth()), static_cast<uint16_t>(this->FullHeight()), 0, 0);
  }

  // The frame memory told the packets a row takes, as the cooled boards
  // tell it.
  void WriteRowPackets() { this->SetDdrFrameRowPackets(this->winW_, this->winH_); }

  uint16_t GainCode(uint16_t gain) override {
    const double factor = this->ConversionGainMode() ? 1.67 : 1.0;
    const double code = 66.66666666666667 * std::log10(factor * 0.01 * gain);
    return code <= 0 ? 0 : static_cast<uint16_t>(code);
  }

  // The board's frame period after the exposure: the frame with the
  // board's fixed lines (fewer binned), less the shutter's clocks and the
  // exposure's ticks; none when that would be negative.
  virtual uint64_t FramePeriod(const boardio::Timing& t) {
    const uint64_t fixedLines = this->Binned() ? 3570 : 4650;
    const uint64_t frame = (t.frame + fixedLines) * this->line_, spent = uint64_t{t.shutterClocks} + t.exposureTicks;
    return frame > spent ? frame - spent : 0;
  }

  // The sensor programmed in standby with the board quiet (the analogue
  // set of `count` records), the sensor running again and the board
  // free-running. A colour camera ends the sensor's last list before its
  // pause and sets up the on-board processor last, whose result it
  // returns; a monochrome one pauses inside the list and returns the last
  // board write's.
  HRESULT StartUp(const BulkRecord* analogue, size_t count, bool colour) {
    if (desc_.records) return StartUpOfRecords(analogue, count, *desc_.records);
    using board3840at24::S;
    namespace sen = board3840at24::sensor;
    const BulkRecord quiet[] = {BulkPause(10), vantrel::Board(board3840at24::reg::kReadoutMode, 0),
                                vantrel::Board(boardio::kFrameCounter, 0),
                                vantrel::Board(ioboard::kHighBitDepth, this->HighBitDepth() ? 1 : 0), BulkPause(10)};
    HRESULT hr;
    if (desc_.pairLists) {
      const uint16_t table[] = {0xFFFF,
                                10,
                                board3840at24::reg::kReadoutMode,
                                0,
                                boardio::kFrameCounter,
                                0,
                                ioboard::kHighBitDepth,
                                static_cast<uint16_t>(this->HighBitDepth() ? 1 : 0),
                                0xFFFF,
                                10};
      if ((hr = this->bWriteRegTable(table, static_cast<uint16_t>(std::size(table)))) < 0) return hr;
    } else {
      SendBulk(*this, quiet, std::size(quiet));
    }
    if ((hr = this->bWriteSonyI2C(sen::kStandby, 0x01)) < 0) return hr;
    if (desc_.pairLists) {
      for (const BulkRecord& r : board3840at24::kClockRows)
        if ((hr = this->bWriteSonyI2C(r.reg, r.value)) < 0) return hr;
    } else if ((hr = SendBulk(*this, board3840at24::kClockRows, std::size(board3840at24::kClockRows))) < 0) {
      return hr;
    }
    WriteModeTable();
    if ((hr = SendBulk(*this, analogue, count)) < 0) return hr;
    const BulkRecord running[] = {S(0x3020, 0x01), S(0x30DC, 0x00), S(0x30DD, 0x00), S(0x3000, 0x00), BulkPause(20)};
    SendBulk(*this, running, colour ? 4 : 5);
    if (colour) host::SleepMs(20);
    if ((hr = this->bWriteSonyI2C(sen::kMasterStart, 0x01)) < 0) return hr;
    this->bWriteReg(boardio::kFrameCounter, 0xFFFF);
    this->bWriteReg(ioboard::kStream, 1);
    this->bWriteReg(boardio::kFrameCounter, 0xFFFF);
    hr = this->bWriteReg(board3840at24::reg::kIspTiming, 300);
    return colour ? this->IspSetup(4, 2) : hr;
  }

  // The revision of bulk records: each list's failure ends the start-up;
  // the colour processing's set-up is its result.
  HRESULT StartUpOfRecords(const BulkRecord* analogue, size_t count, const Board3840At24Records& r) {
    const BulkRecord quiet[] = {BulkPause(10), vantrel::Board(board3840at24::reg::kReadoutMode, 0),
                                vantrel::Board(boardio::kFrameCounter, 0),
                                vantrel::Board(ioboard::kHighBitDepth, this->HighBitDepth() ? 1 : 0), BulkPause(10)};
    const BulkRecord running[] = {vantrel::Board(boardio::kFrameCounter, 0xFFFF), vantrel::Board(ioboard::kStream, 1),
                                  vantrel::Board(boardio::kFrameCounter, 0xFFFF),
                                  vantrel::Board(board3840at24::reg::kIspTiming, 300)};
    HRESULT hr;
    if ((hr = SendBulk(*this, quiet, std::size(quiet))) < 0 ||
        (hr = this->bWriteSonyI2C(board3840at24::sensor::kStandby, 0x01)) < 0 ||
        (hr = SendBulk(*this, analogue, count)) < 0 ||
        (hr = SendBulk(*this, board3840at24::kClockRows, std::size(board3840at24::kClockRows))) < 0)
      return hr;
    WriteModeTable();
    if ((hr = SendBulk(*this, r.running, r.runningCount)) < 0 ||
        (hr = this->bWriteSonyI2C(board3840at24::sensor::kMasterStart, 0x01)) < 0 ||
        (hr = SendBulk(*this, running, std::size(running))) < 0)
      return hr;
    return this->IspSetup(4, 2);
  }

  const Board3840At24Desc& desc_;

 private:
  // The frame length the precise rate asks for, at least the shortest.
  uint32_t RateFrame(uint32_t rate) const {
    const uint64_t clocks = uint64_t{this->line_} * rate;
    return std::max(clocks ? static_cast<uint32_t>(kDesc.clocks.frameClock10 / clocks) : 0u, this->minFrame_);
  }

  uint32_t oem_ = 0;
};

}  // namespace vantrel
