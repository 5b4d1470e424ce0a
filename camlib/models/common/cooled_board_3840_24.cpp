// The cooled cameras of the 3840 x 2160 sensor on the 24 MHz board, on the
// generic USB camera. Compiled once.
// The camera's parts first: the board records' Board() below hides the
// class's name.
#include "models/common/usb_camera.h"

#include "models/common/board_timed_board.h"

#include "models/common/cooled_board_3840_24.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

#include "base/trace.h"
#include "host/clock.h"
#include "models/sonycmos/board_cooling.h"
#include "models/sonycmos/powered_cooling.h"
#include "models/sonycmos/sony_bridge.h"

namespace vantrel {
namespace {

namespace sen = board3840at24::sensor;
namespace reg = board3840at24::reg;
using board3840at24::kBoardDesc;
// The records' Board() hides the class's name here.
using AnyBoard = class Board;

constexpr uint8_t kSoftwareSource = 5;

// The board: the chip and version at the open, the I/O set's capabilities,
// burst counts whose software pulse goes as a pair list, the cooling with
// its double settling pause before a new target; the later cameras'
// software trigger alone and no sequencer. A class of its own: no board
// description holds these forms.
class Cooled3840At24Board final : public BoardTimedBulkBoard {
 public:
  Cooled3840At24Board(CSonyCmos& usb, const Cooled3840At24& d)
      : BoardTimedBulkBoard(usb, board3840at24::kSensor, SonyBulkConsts(board3840at24::kChipId, 100.0),
                            atr3cmos08290kmb::kOpen, board3840at24::kClockMHz),
        d_(d) {}

  uint32_t Caps(uint32_t) override {
    return d_.softwareTrigger ? boardio::Caps(Usb(), devcap::kReload) : boardio::Caps(Usb());
  }

  // A burst's software pulse goes as a pair list; its failure is reported.
  HRESULT Trigger(uint16_t count) override {
    CSonyCmos& usb = Usb();
    if (count == 0 || count == 0xFFFF)
      return boardio::Trigger(usb, Io(), count, boardio::kFrameCounter, false, false, d_.camera.restartReleases);
    HRESULT hr = Io().SetIoReg03(count);
    if (hr < 0) return hr;
    if (Io().triggerSource == kSoftwareSource || (usb.triggerMode == 2 && usb.triggerParam != 0)) {
      static constexpr RegRow kPulse[] = {
          {ioboard::kSoftwarePulse, 0}, {ioboard::kSoftwarePulse, 1}, {ioboard::kSoftwarePulse, 0}};
      if ((hr = SendPairRows(usb, kPulse, static_cast<uint16_t>(std::size(kPulse)))) < 0) return hr;
    }
    return S_OK;
  }

  // Software triggering alone: video frees the gate, software trigger takes
  // the software source; the camera has no other mode.
  void SwitchTrigger(uint8_t mode) override {
    if (!d_.softwareTrigger) return BoardTimedBulkBoard::SwitchTrigger(mode);
    CSonyCmos& usb = Usb();
    usb.Pause(true);
    host::SleepMs(10);
    if (usb.triggerMode == 0) {
      boardio::SetBoardTrigger(usb, 0);
      usb.bWriteReg(ioboard::kMixedTrigger, 0);
    } else if (usb.triggerMode == 1) {
      boardio::SetBoardTrigger(usb, 1);
      Io().SetTriggerSource(kSoftwareSource);
    }
    usb.DdrFlush();
    usb.Pause(false);
    host::SleepMs(10);
  }

  bool SetSequencerMode(int32_t mode, HRESULT* hr) override {
    return !d_.softwareTrigger && BoardTimedBulkBoard::SetSequencerMode(mode, hr);
  }

  bool SetHeat(uint16_t level, HRESULT* hr) override {
    *hr = poweredcooling::SetHeat(Usb(), level);
    return true;
  }
  HRESULT SetTEC(int32_t on) override { return cooling_.SetTec(Usb(), on != 0); }
  // The board takes a new target only after a double settling pause.
  HRESULT SetTECTarget(int32_t target) override {
    host::SleepMs(20);
    return cooling_.SetTecTarget(Usb(), target);
  }
  HRESULT SetFan(int32_t level) override { return cooling_.SetFan(Usb(), level); }
  HRESULT GetTemperature(int16_t* tenths) override { return cooling_.Temperature(Usb(), tenths); }

 private:
  const Cooled3840At24& d_;
  BoardCooling cooling_;
};

// The sensor: its held shutter beside the board's timing with the fixed
// frame period, its gain code that follows the conversion gain, its black
// level, the bandwidth's line time, its window (counted from the right at
// full resolution, cropped by the board binned), the sequencer's entries,
// the start-up in standby with the board quiet, the stop and the still
// switch. A class of its own: the family's rules hold neither the fixed
// frame period nor the start-up.
class Cooled3840At24Sensor final : public BoardTimedSensor {
 public:
  explicit Cooled3840At24Sensor(const Cooled3840At24& d)
      : BoardTimedSensor(board3840at24::kSensor, kBoardDesc.clocks, board3840at24::kFirstMinFrame,
                         board3840at24::kFirstBaseLine),
        d_(d) {
    winW_ = board3840at24::kFullWidth;
  }

  // The shutter held on the sensor; the frame, the exposure's ticks, the
  // shutter's clocks and the fixed frame period on the board.
  bool WriteExposure(AnyBoard& board, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    boardio::Timing t = TimingOf(micros, s);
    const uint32_t rate = s.preciseRate;
    LOG_VERBOSE("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", RateFrame(rate), rate, line_);
    t.minFrameClocks = uint64_t{line_} * atr3cmos08290kmb::kFramePeriodLines;
    *hr = boardio::SendShutterAndTiming(Timed(board).Usb(), List(), t);
    return true;
  }

  // 0.3 dB steps in 0x306C/0x306D, 1.67 times the gain out of low
  // conversion gain.
  bool WriteGain(AnyBoard& board, uint16_t gain, const SensorState& s, HRESULT* hr) override {
    const uint16_t code = GainCode(gain, s);
    BulkList list = List();
    list.S(sen::kHold, 1).S(sen::kGain, code & 0xFF).S(sen::kGain + 1, (code >> 8) & 0x07).S(sen::kHold, 0);
    *hr = SendBulk(Timed(board).Usb(), list);
    return true;
  }

  // The gate as the trigger mode wants it, then exposure and gain again,
  // the frame memory flushed and the stream on.
  bool StartStream(AnyBoard& board, const SensorState& s, HRESULT* out) override {
    BoardTimedBulkBoard& b = Timed(board);
    CSonyCmos& usb = b.Usb();
    HRESULT hr = boardio::SetBoardTrigger(usb, s.triggerMode ? 1 : 0);
    if (hr >= 0 && s.triggerMode)
      hr = b.Io().SetTriggerSource(d_.softwareTrigger ? kSoftwareSource : b.Io().triggerSource);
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

  // Paused: the stream paused and the frame memory held while the width
  // changes; else the depth flag, then the line time for it.
  bool SwitchDepth(AnyBoard& board, const SensorState& s) override {
    CSonyCmos& usb = Timed(board).Usb();
    if (!d_.depthPaused) {
      usb.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0);
      Retime(board, s.bandwidth, true, s);
      return true;
    }
    usb.Pause(true);
    usb.bWriteReg(bulkreg::kFlushStrobe, 1);
    host::SleepMs(1);
    usb.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0);
    Retime(board, s.bandwidth, true, s);
    usb.bWriteReg(bulkreg::kFlushStrobe, 0);
    usb.Pause(false);
    return true;
  }

  bool MinFrameRate(const SensorState& s, uint32_t* rate) override {
    if (!d_.softwareTrigger) return BoardTimedSensor::MinFrameRate(s, rate);
    *rate = 1;
    return true;
  }

  bool Bandwidth(AnyBoard& board, uint32_t percent, bool apply, const SensorState& s, HRESULT* hr) override {
    *hr = Retime(board, percent, apply, s);
    return true;
  }

  // The sequencer's timing keeps 8 lines beyond a long exposure, its frame
  // in 20 bits; the later cameras have none.
  bool SequencerExpoTime(AnyBoard& board, uint32_t index, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    if (d_.softwareTrigger) return false;
    using board3840at24::kSequencerClocks;
    boardio::Timing t = boardio::TimingOf(micros, line_, minFrame_, s.preciseRate, kSequencerClocks);
    if (t.shutter == kSequencerClocks.longShutter &&
        t.lines >= board3840at24::kSequencerLongestFrame - kSequencerClocks.margin)
      t.frame = board3840at24::kSequencerLongestFrame;
    *hr = boardio::SetSequencerTiming(Timed(board).Usb(), index, t);
    return true;
  }
  bool SequencerGain(AnyBoard& board, uint32_t index, uint16_t gain, const SensorState& s, HRESULT* hr) override {
    if (d_.softwareTrigger) return false;
    *hr = boardio::SetSequencerGainCode(Timed(board).Usb(), index, GainCode(gain, s));
    return true;
  }

  // The rectangle (all zero: the whole frame); at full resolution the
  // sensor counts columns from the right edge. Then the line time.
  bool WriteWindow(AnyBoard& board, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    RECT r = rect;
    if (!r.left && !r.top && !r.right && !r.bottom)
      r = {0, 0, static_cast<int32_t>(s.rowWidth), static_cast<int32_t>(s.rowHeight)};
    const int32_t x = Binned(s) ? r.left : static_cast<int32_t>(board3840at24::kFullWidth) - r.right;
    SetWindow(board, static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(x), static_cast<uint16_t>(r.top), s);
    *hr = Retime(board, s.bandwidth, true, s);
    return true;
  }

  // The sensor programmed in standby with the board quiet, the readout and
  // the analogue set; the sensor's last list takes it out of standby; then
  // started, the frame counter free and the stream on. The first failure
  // ends it. A colour camera sets up the on-board processor last and
  // reports that, whatever the stream's write answered.
  bool Start(AnyBoard& board, uint32_t, const SensorState& s, HRESULT* out) override {
    CSonyCmos& usb = Timed(board).Usb();
    const uint16_t quiet[] = {kPauseRegister,         10, reg::kReadoutMode,      0,
                              boardio::kFrameCounter, 0,  ioboard::kHighBitDepth, uint16_t{s.highBitDepth},
                              kPauseRegister,         10};
    HRESULT hr = usb.bWriteRegTable(quiet, static_cast<uint16_t>(std::size(quiet)));
    if (hr < 0 || (hr = usb.bWriteSonyI2C(sen::kStandby, 1)) < 0 ||
        (hr = SendBulk(usb, board3840at24::kClockRows, std::size(board3840at24::kClockRows))) < 0) {
      *out = hr;
      return true;
    }
    WriteMode(board, s);
    if ((hr = SendBulk(usb, d_.camera.analogue, d_.camera.analogueCount)) < 0 ||
        (hr = SendBulk(usb, d_.running, d_.runningCount)) < 0) {
      *out = hr;
      return true;
    }
    host::SleepMs(20);
    if ((hr = usb.bWriteSonyI2C(sen::kMasterStart, 1)) < 0) {
      *out = hr;
      return true;
    }
    usb.bWriteReg(boardio::kFrameCounter, 0xFFFF);
    hr = usb.bWriteReg(ioboard::kStream, 1);
    *out = d_.camera.colour ? usb.IspSetup(4, 2) : hr;
    return true;
  }

  // The sensor in standby, 20 ms.
  HRESULT Stop(AnyBoard& board) override {
    const HRESULT hr = Timed(board).Usb().bWriteSonyI2C(sen::kStandby, 1);
    host::SleepMs(20);
    return hr;
  }

  // The readout of the still's resolution on the way in, the preview's on
  // the way out, programmed with the frame counter stopped and the sensor
  // in standby, exposure and gain sent again.
  bool StillBegins(AnyBoard&, bool, const SensorState&) override { return true; }
  HRESULT StillSteps(AnyBoard& board, const SensorState& s) override {
    BoardTimedBulkBoard& b = Timed(board);
    CSonyCmos& usb = b.Usb();
    usb.bWriteReg(boardio::kFrameCounter, 0);
    usb.bWriteSonyI2C(sen::kStandby, 1);
    WriteMode(board, s);
    Retime(board, s.bandwidth, false, s);
    b.Camera().ResendExposure();
    usb.bWriteSonyI2C(sen::kStandby, 0);
    host::SleepMs(50);
    return usb.bWriteReg(boardio::kFrameCounter, 0xFFFF);
  }

 protected:
  // The frame memory told the packets a row takes.
  void WriteFrameMemory(BoardTimedBulkBoard& board, const SensorState& s) override {
    SendDdrFrameRowPackets(board.Usb(), winW_, winH_, s.highBitDepth, s.realtime, &board.slots);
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
      list.B(reg::kCropTop, y + d_.camera.crop.binnedTop);
    } else {
      AddCgWindow(list, x, static_cast<uint16_t>(w + 48), y, static_cast<uint16_t>(h + 48), w, h,
                  d_.camera.crop.fullLeft, d_.camera.crop.fullTop);
    }
    SendBulk(b.Usb(), list);
    WriteFrameMemory(b, s);
  }

  // The readout's records and the readout index in one list, then the
  // mode's whole window.
  void WriteMode(AnyBoard& board, const SensorState& s) {
    const unsigned column = Binned(s) ? 2 : 1;
    BulkList list = List();
    for (const auto& r : d_.modeRows) list.S(r[0], r[column]);
    list.B(reg::kReadoutMode, Binned(s) ? 1 : 0);
    SendBulk(Timed(board).Usb(), list);
    SetWindow(board, static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
  }

  const Cooled3840At24& d_;
};

}  // namespace

ICam* NewCooled3840At24Camera(const Cooled3840At24& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                              const CamModel* model) {
  UsbCameraParts parts;
  parts.board = [&desc](CUsb& usb) -> std::unique_ptr<AnyBoard> {
    return std::make_unique<Cooled3840At24Board>(static_cast<CSonyCmos&>(usb), desc);
  };
  parts.sensor = [&desc]() -> std::unique_ptr<Sensor> { return std::make_unique<Cooled3840At24Sensor>(desc); };
  return NewUsbCamera(path, std::move(cfg), model, parts);
}

}  // namespace vantrel
