// The cameras of the 3840 x 2160 Sony sensor of 2.9 um pixels (chip
// 0x585A, bulk target 0x0134, binned 2 x 2 to 1920 x 1080) on the I/O-line
// board whose sensor, lines, frame rates and I/O timing all run on one
// 24 MHz clock, on the generic USB camera. Compiled once. The board times
// the frame (the sensor takes only its held shutter), the line time follows
// the bandwidth, the sensor counts its columns from the right at full
// resolution; burst trigger, exposure sequencer with a 20-bit frame,
// precise frame rate and a conversion-gain switch that the gain code
// follows. A camera is its description (board_3840_24_desc.h): crop
// origins, analogue set and the board revision's forms.
// The camera's parts first: the board records' Board() below hides the
// class's name.
#include "models/common/usb_camera.h"

#include "models/common/board_timed_board.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

#include "base/trace.h"
#include "host/clock.h"
#include "models/common/board_3840_24_desc.h"
#include "models/sonycmos/board_temperature.h"
#include "models/sonycmos/sony_bridge.h"

namespace vantrel {
namespace {

namespace sen = board3840at24::sensor;
namespace reg = board3840at24::reg;
using board3840at24::kBoardDesc;
// The records' Board() hides the class's name here.
using AnyBoard = class Board;

// Firmware versions from which the later revision takes the frame's packet
// count, has its own thermometer and keeps a bit range.
constexpr uint16_t kFramePacketsVersion = 1026;
constexpr uint16_t kThermometerVersion = 1024;
constexpr uint16_t kBitRangeVersion = 1029;

// The chip polled every 100 ms, then the board's version byte; the
// revision of bulk records answers with its own chip.
constexpr BoardChipCheck kOpen = {0xFF00, board3840at24::kChipId, 100, 0, true, 0, false, true};
constexpr BoardChipCheck kRecordsOpen = {0xFF00, board3840at24::kRecordsChipId, 100, 0, true, 0, false, true};

// The later revision keeps a monochrome camera's bit range in the board.
bool KeepsBitRange(const Board3840At24Desc& d) { return d.firmwareForms && !d.colour; }

// The board: the chip, the version byte, the OEM identifier and the
// firmware version word at the open; the bit range and thermometer of the
// later revision; burst counts whose software pulse goes as a pair list;
// the word list of the revision of bulk records. A class of its own: no
// board description holds the revisions' forms.
class Board3840At24Board final : public BoardTimedBulkBoard {
 public:
  Board3840At24Board(CSonyCmos& usb, const Board3840At24Desc& d)
      : BoardTimedBulkBoard(usb, board3840at24::kSensor, SonyBulkConsts(board3840at24::kChipId, 100.0),
                            d.records ? kRecordsOpen : kOpen, board3840at24::kClockMHz),
        d_(d) {
    usb.listsAsPairs = d.pairLists;
    asPairs = d.pairLists;
  }

  // The chip poll, the board's version byte, its OEM identifier (0xF700
  // the high word) and its firmware version word.
  HRESULT Open() override {
    CSonyCmos& usb = Usb();
    const HRESULT hr = BoardTimedBulkBoard::Open();
    if (hr < 0) return hr;
    if (d_.readsOem) {
      // The board answers its OEM identifier's words before its version;
      // nothing here reads the identifier.
      uint16_t word = 0;
      usb.bReadReg(reg::kOemHigh, &word);
      usb.bReadReg(reg::kOemLow, &word);
    }
    return usb.bReadReg(reg::kFpgaVersion, &usb.fpgaVersion);
  }

  uint32_t Caps(uint32_t transportCaps) override {
    const bool bitRange = KeepsBitRange(d_) && Usb().fpgaVersion >= kBitRangeVersion;
    return BoardTimedBulkBoard::Caps(transportCaps) | (bitRange ? devcap::kBitRange : 0u);
  }

  // A burst's software pulse goes as a pair list; its failure is reported.
  HRESULT Trigger(uint16_t count) override {
    CSonyCmos& usb = Usb();
    if (count == 0 || count == 0xFFFF || d_.records)
      return boardio::Trigger(usb, Io(), count, boardio::kFrameCounter, false, false, d_.restartReleases);
    HRESULT hr = Io().SetIoReg03(count);
    if (hr < 0) return hr;
    if (Io().triggerSource == 5 || (usb.triggerMode == 2 && usb.triggerParam != 0)) {
      static constexpr RegRow kPulse[] = {
          {ioboard::kSoftwarePulse, 0}, {ioboard::kSoftwarePulse, 1}, {ioboard::kSoftwarePulse, 0}};
      if ((hr = SendPairRows(usb, kPulse, static_cast<uint16_t>(std::size(kPulse)))) < 0) return hr;
    }
    return S_OK;
  }

  // The family's board thermometer before the later revision's own.
  HRESULT GetTemperature(int16_t* tenths) override {
    CSonyCmos& usb = Usb();
    if (!d_.firmwareForms && !d_.records) return usb.CSonyCmos::GetTemperature(tenths);
    if (usb.fpgaVersion < kThermometerVersion) return ReadFamilyBoardTemperature(usb, tenths);
    return ReadBoardThermometer(usb, reg::kThermometer, tenths);
  }

  bool SetBitRange(uint32_t value, HRESULT* hr) override {
    if (!KeepsBitRange(d_)) return false;
    *hr = Usb().bWriteReg(reg::kBitRange, static_cast<uint16_t>(value & 0xFF));
    return true;
  }

  bool GetWordList(WordList* list) override {
    static constexpr uint16_t kWords[] = {0, 2};
    if (!d_.records || !d_.records->wordCount) return false;
    *list = WordList{kWords, d_.records->wordCount};
    return true;
  }

 private:
  const Board3840At24Desc& d_;
};

// The sensor: its held shutter beside the board's timing and frame period,
// its gain code that follows the conversion gain, its black level, the
// sample-width switch with the frame memory held, the bandwidth's line
// time, its window (counted from the right at full resolution, cropped by
// the board binned), the sequencer's entries, the start-up in standby with
// the board quiet, the stop and the still's readout. A class of its own:
// the family's rules hold neither the board's frame period nor the
// revisions' start-ups.
class Board3840At24Sensor final : public BoardTimedSensor {
 public:
  explicit Board3840At24Sensor(const Board3840At24Desc& d)
      : BoardTimedSensor(board3840at24::kSensor, kBoardDesc.clocks, board3840at24::kFirstMinFrame,
                         board3840at24::kFirstBaseLine),
        d_(d) {
    winW_ = board3840at24::kFullWidth;
  }

  // The shutter held on the sensor; the frame, the exposure's ticks, the
  // shutter's clocks and the frame period on the board.
  bool WriteExposure(AnyBoard& board, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    boardio::Timing t = TimingOf(micros, s);
    const uint32_t rate = s.preciseRate;
    LOG_VERBOSE("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", RateFrame(rate), rate, line_);
    t.minFrameClocks = FramePeriod(t, s);
    *hr = boardio::SendShutterAndTiming(Timed(board).Usb(), List(), t);
    return true;
  }

  // 0.3 dB steps in 0x306C/0x306D (0x3070/0x3071 on the revision of bulk
  // records), 1.67 times the gain out of low conversion gain.
  bool WriteGain(AnyBoard& board, uint16_t gain, const SensorState& s, HRESULT* hr) override {
    const uint16_t code = GainCode(gain, s);
    const uint16_t at = d_.records ? sen::kGainOfRecords : sen::kGain;
    BulkList list = List();
    list.S(sen::kHold, 1).S(at, code & 0xFF).S(at + 1, (code >> 8) & 0x07).S(sen::kHold, 0);
    *hr = SendBulk(Timed(board).Usb(), list);
    return true;
  }

  // The gate as the trigger mode wants it, then exposure and gain again,
  // the frame memory flushed and the stream on.
  bool StartStream(AnyBoard& board, const SensorState& s, HRESULT* out) override {
    BoardTimedBulkBoard& b = Timed(board);
    CSonyCmos& usb = b.Usb();
    HRESULT hr = boardio::SetBoardTrigger(usb, s.triggerMode ? 1 : 0);
    if (hr >= 0 && s.triggerMode) hr = b.Io().SetTriggerSource(b.Io().triggerSource);
    if (hr < 0) {
      *out = hr;
      return true;
    }
    b.Camera().ResendExposure();
    usb.DdrFlush();
    *out = usb.bWriteReg(ioboard::kStream, 1);
    return true;
  }

  // The conversion gain's switch, then the gain again, whose code follows
  // it.
  bool WriteConversionGain(AnyBoard& board, int32_t mode, const SensorState& s, HRESULT* hr) override {
    HRESULT ignored;
    BoardTimedSensor::WriteConversionGain(board, mode, s, &ignored);
    *hr = Timed(board).Camera().GainAgain();
    return true;
  }

  // The level arrives at the output's depth; the sensor takes a quarter of
  // the 12-bit level.
  bool WriteBlackLevel(AnyBoard& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    const auto value = static_cast<uint16_t>(s.highBitDepth ? level >> 2 : level << 2);
    CSonyCmos& usb = Timed(board).Usb();
    usb.bWriteSonyI2C(cgreg::kBlackLow, value & 0xFF);
    *hr = usb.bWriteSonyI2C(cgreg::kBlackHigh, (value >> 8) & 0x03);
    return true;
  }

  // The sample width switched with the stream paused, the frame memory
  // held and the FIFO reset, then the line time for the new width.
  bool SwitchDepth(AnyBoard& board, const SensorState& s) override {
    SwitchDepthFlushed(Timed(board).Usb(), s.highBitDepth, [&] { Retime(board, s.bandwidth, true, s); });
    return true;
  }

  bool Bandwidth(AnyBoard& board, uint32_t percent, bool apply, const SensorState& s, HRESULT* hr) override {
    *hr = Retime(board, percent, apply, s);
    return true;
  }

  // The sequencer's timing keeps 8 lines beyond a long exposure, its frame
  // in 20 bits.
  bool SequencerExpoTime(AnyBoard& board, uint32_t index, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    using board3840at24::kSequencerClocks;
    boardio::Timing t = boardio::TimingOf(micros, line_, minFrame_, s.preciseRate, kSequencerClocks);
    if (t.shutter == kSequencerClocks.longShutter &&
        t.lines >= board3840at24::kSequencerLongestFrame - kSequencerClocks.margin)
      t.frame = board3840at24::kSequencerLongestFrame;
    *hr = boardio::SetSequencerTiming(Timed(board).Usb(), index, t);
    return true;
  }
  bool SequencerGain(AnyBoard& board, uint32_t index, uint16_t gain, const SensorState& s, HRESULT* hr) override {
    *hr = boardio::SetSequencerGainCode(Timed(board).Usb(), index, GainCode(gain, s));
    return true;
  }

  // The rectangle (all zero: the whole frame); at full resolution the
  // sensor counts columns from the right edge. Then the line time.
  bool WriteWindow(AnyBoard& board, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    const int32_t x = Binned(s) ? r.left : static_cast<int32_t>(board3840at24::kFullWidth) - r.right;
    SetWindow(board, static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(x), static_cast<uint16_t>(r.top), s);
    *hr = Retime(board, s.bandwidth, true, s);
    return true;
  }

  bool Start(AnyBoard& board, uint32_t, const SensorState& s, HRESULT* out) override {
    *out = d_.records ? StartUpOfRecords(board, s, *d_.records) : StartUp(board, s);
    return true;
  }

  // The sensor in standby, 20 ms.
  HRESULT Stop(AnyBoard& board) override { return StandbyStop(board); }

  // The still's resolution on the way in, the preview's on the way out:
  // its readout with the sensor in standby. The later revision takes its
  // stills at the preview's resolution as it streams.
  bool StillBegins(AnyBoard&, bool, const SensorState&) override { return true; }
  StillResolution StillTakes() const override {
    return d_.firmwareForms ? StillResolution::kKept : StillResolution::kStillThenPreview;
  }
  HRESULT StillSteps(AnyBoard& board, const SensorState& s) override {
    if (!d_.firmwareForms) InStandby(Timed(board), [&] { WriteMode(board, s); });
    return S_OK;
  }

 protected:
  // The frame memory learns the frame's packets on the revision of bulk
  // records and, from firmware 1026, on the later one (before it, the
  // packets a row takes); the first revision is told them in its list.
  void WriteFrameMemory(BoardTimedBulkBoard& board, const SensorState& s) override {
    if (d_.records || (d_.firmwareForms && board.Usb().fpgaVersion >= kFramePacketsVersion))
      board.SetFrameMemorySplit(winW_, winH_, s.highBitDepth, s.realtime);
    else if (d_.firmwareForms)
      SendDdrFrameRowPackets(board.Usb(), winW_, winH_, s.highBitDepth, s.realtime, &board.slots);
    else
      BoardTimedSensor::WriteFrameMemory(board, s);
  }

 private:
  static bool Binned(const SensorState& s) { return s.resolution != 0; }

  uint16_t GainCode(uint16_t gain, const SensorState& s) const {
    const double factor = s.conversionGain ? 1.67 : 1.0;
    const double code = 66.66666666666667 * std::log10(factor * 0.01 * gain);
    return code <= 0 ? 0 : static_cast<uint16_t>(code);
  }

  // The frame length the precise rate asks for, at least the shortest.
  uint32_t RateFrame(uint32_t rate) const {
    const uint64_t clocks = uint64_t{line_} * rate;
    return std::max(clocks ? static_cast<uint32_t>(kBoardDesc.clocks.frameClock10 / clocks) : 0u, minFrame_);
  }

  // The board's frame period after the exposure: the frame with the
  // board's fixed lines (fewer binned), less the shutter's clocks and the
  // exposure's ticks; none when that would be negative.
  uint64_t FramePeriod(const boardio::Timing& t, const SensorState& s) const {
    const uint64_t fixedLines = Binned(s) ? 3570 : 4650;
    const uint64_t frame = (t.frame + fixedLines) * line_, spent = uint64_t{t.shutterClocks} + t.exposureTicks;
    return frame > spent ? frame - spent : 0;
  }

  // The line time of `percent` bandwidth with the shortest frame of the
  // window, then the gain again, whose result counts.
  HRESULT Retime(AnyBoard& board, uint32_t percent, bool apply, const SensorState& s) {
    const unsigned binned = Binned(s) ? 1 : 0, high = s.highBitDepth ? 1 : 0;
    const uint32_t base = s.usb3 ? kBoardDesc.fastLine[binned][high] : kBoardDesc.slowLine[binned] * (high ? 2u : 1u);
    ApplyBandwidth(board, winH_ * kBoardDesc.frameRows[binned] + kBoardDesc.frameMargin[binned], base, percent, apply,
                   s);
    return Timed(board).Camera().GainAgain();
  }

  // Binned, the board alone crops the window; at full resolution the
  // sensor reads it with 48 more rows and columns. Then the frame memory.
  void SetWindow(AnyBoard& board, uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) {
    BoardTimedBulkBoard& b = Timed(board);
    winW_ = w;
    winH_ = h;
    BulkList list = List();
    if (Binned(s)) {
      list.B(reg::kCropWidth, w >> 2).B(reg::kCropHeight, h).B(reg::kCropLeft, (x + 4) >> 2);
      list.B(reg::kCropTop, y + d_.crop.binnedTop);
    } else {
      AddCgWindow(list, x, static_cast<uint16_t>(w + 48), y, static_cast<uint16_t>(h + 48), w, h,
                  d_.records ? 1 : d_.crop.fullLeft, d_.crop.fullTop);
    }
    SendBulk(b.Usb(), list);
    WriteFrameMemory(b, s);
  }

  // The readout rows of the current resolution as one list, the readout in
  // board register 0x0400, then the full window.
  void WriteMode(AnyBoard& board, const SensorState& s) {
    CSonyCmos& usb = Timed(board).Usb();
    if (const Board3840At24Records* r = d_.records) {
      SendBulk(usb, Binned(s) ? r->binnedRows : r->fullRows, r->modeCount);
    } else {
      const unsigned column = Binned(s) ? 2 : 1;
      BulkList list = List();
      for (const auto& row : board3840at24::kModeRows) list.S(row[0], row[column]);
      SendBulk(usb, list);
    }
    usb.bWriteReg(reg::kReadoutMode, Binned(s) ? 1 : 0);
    SetWindow(board, static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
  }

  // The sensor programmed in standby with the board quiet (the analogue
  // set), the sensor running again and the board free-running. A colour
  // camera ends the sensor's last list before its pause and sets up the
  // on-board processor last, whose result it returns; a monochrome one
  // pauses inside the list and returns the last board write's.
  HRESULT StartUp(AnyBoard& board, const SensorState& s) {
    using board3840at24::S;
    CSonyCmos& usb = Timed(board).Usb();
    const auto depth = static_cast<uint16_t>(s.highBitDepth ? 1 : 0);
    HRESULT hr;
    if (d_.pairLists) {
      const uint16_t table[] = {kPauseRegister,         10,    reg::kReadoutMode, 0, boardio::kFrameCounter, 0,
                                ioboard::kHighBitDepth, depth, kPauseRegister,    10};
      if ((hr = usb.bWriteRegTable(table, static_cast<uint16_t>(std::size(table)))) < 0) return hr;
    } else {
      const BulkRecord quiet[] = {BulkPause(10), vantrel::Board(reg::kReadoutMode, 0),
                                  vantrel::Board(boardio::kFrameCounter, 0),
                                  vantrel::Board(ioboard::kHighBitDepth, depth), BulkPause(10)};
      SendBulk(usb, quiet, std::size(quiet));
    }
    if ((hr = usb.bWriteSonyI2C(sen::kStandby, 0x01)) < 0) return hr;
    if (d_.pairLists) {
      for (const BulkRecord& r : board3840at24::kClockRows)
        if ((hr = usb.bWriteSonyI2C(r.reg, r.value)) < 0) return hr;
    } else if ((hr = SendBulk(usb, board3840at24::kClockRows, std::size(board3840at24::kClockRows))) < 0) {
      return hr;
    }
    WriteMode(board, s);
    if ((hr = SendBulk(usb, d_.analogue, d_.analogueCount)) < 0) return hr;
    const BulkRecord running[] = {S(0x3020, 0x01), S(0x30DC, 0x00), S(0x30DD, 0x00), S(0x3000, 0x00), BulkPause(20)};
    SendBulk(usb, running, d_.colour ? 4 : 5);
    if (d_.colour) host::SleepMs(20);
    if ((hr = usb.bWriteSonyI2C(sen::kMasterStart, 0x01)) < 0) return hr;
    usb.bWriteReg(boardio::kFrameCounter, 0xFFFF);
    usb.bWriteReg(ioboard::kStream, 1);
    usb.bWriteReg(boardio::kFrameCounter, 0xFFFF);
    hr = usb.bWriteReg(reg::kIspTiming, 300);
    return d_.colour ? usb.IspSetup(4, 2) : hr;
  }

  // The revision of bulk records: each list's failure ends the start-up;
  // the colour processing's set-up is its result.
  HRESULT StartUpOfRecords(AnyBoard& board, const SensorState& s, const Board3840At24Records& r) {
    CSonyCmos& usb = Timed(board).Usb();
    const BulkRecord quiet[] = {BulkPause(10), vantrel::Board(reg::kReadoutMode, 0),
                                vantrel::Board(boardio::kFrameCounter, 0),
                                vantrel::Board(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0), BulkPause(10)};
    const BulkRecord running[] = {vantrel::Board(boardio::kFrameCounter, 0xFFFF), vantrel::Board(ioboard::kStream, 1),
                                  vantrel::Board(boardio::kFrameCounter, 0xFFFF), vantrel::Board(reg::kIspTiming, 300)};
    HRESULT hr;
    if ((hr = SendBulk(usb, quiet, std::size(quiet))) < 0 || (hr = usb.bWriteSonyI2C(sen::kStandby, 0x01)) < 0 ||
        (hr = SendBulk(usb, d_.analogue, d_.analogueCount)) < 0 ||
        (hr = SendBulk(usb, board3840at24::kClockRows, std::size(board3840at24::kClockRows))) < 0)
      return hr;
    WriteMode(board, s);
    if ((hr = SendBulk(usb, r.running, r.runningCount)) < 0 || (hr = usb.bWriteSonyI2C(sen::kMasterStart, 0x01)) < 0 ||
        (hr = SendBulk(usb, running, std::size(running))) < 0)
      return hr;
    return usb.IspSetup(4, 2);
  }

  const Board3840At24Desc& d_;
};

}  // namespace

ICam* NewBoard3840At24Camera(const Board3840At24Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                             const CamModel* model) {
  UsbCameraParts parts;
  parts.board = [&desc](CUsb& usb) -> std::unique_ptr<AnyBoard> {
    return std::make_unique<Board3840At24Board>(static_cast<CSonyCmos&>(usb), desc);
  };
  parts.sensor = [&desc]() -> std::unique_ptr<Sensor> { return std::make_unique<Board3840At24Sensor>(desc); };
  return NewUsbCamera(path, std::move(cfg), model, parts);
}

}  // namespace vantrel
