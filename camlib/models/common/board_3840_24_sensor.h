// The sensor of the 24 MHz 3840 x 2160 board as its uncooled and cooled
// cameras both drive it: the held shutter beside the board's timing, the
// gain code that follows the conversion gain, the black level, the
// bandwidth's line time, the window (counted from the right at full
// resolution, cropped by the board binned), the sequencer's entries, the
// stream's start and the stop in standby. A camera's sensor adds the board's
// frame period after the exposure, its start-up, its readout rows, its
// sample-width switch, its stills and its frame memory's form.
#pragma once

// The board's and the sensor's interfaces first: the bulk records' Board()
// would hide the class's name from them.
#include "models/sensor/board_timed_sensor.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/trace.h"
#include "models/common/board_3840_24_desc.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bulk.h"

namespace vantrel {

// A base of sensors of their own: a held shutter beside the board's timing,
// a gain code that follows the conversion gain and a window counted from
// the right are no named rule; each camera adds its programs and stills.
class Sensor3840At24 : public BoardTimedSensor {
 public:
  // The shutter held on the sensor; the frame, the exposure's ticks, the
  // shutter's clocks and the camera's frame period on the board.
  bool WriteExposure(class Board& board, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    boardio::Timing t = TimingOf(micros, s);
    const uint32_t rate = s.preciseRate;
    LOG_VERBOSE("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", RateFrame(rate), rate, line_);
    t.minFrameClocks = FramePeriod(t, s);
    *hr = boardio::SendShutterAndTiming(Timed(board).Usb(), List(), t);
    return true;
  }

  // 0.3 dB steps in 0x306C/0x306D (0x3070/0x3071 on the revision of bulk
  // records), 1.67 times the gain out of low conversion gain.
  bool WriteGain(class Board& board, uint16_t gain, const SensorState& s, HRESULT* hr) override {
    namespace sen = board3840at24::sensor;
    const uint16_t code = GainCode(gain, s);
    const uint16_t at = camera_.records ? sen::kGainOfRecords : sen::kGain;
    BulkList list = List();
    list.S(sen::kHold, 1).S(at, code & 0xFF).S(at + 1, (code >> 8) & 0x07).S(sen::kHold, 0);
    *hr = SendBulk(Timed(board).Usb(), list);
    return true;
  }

  // The gate as the trigger mode wants it, then exposure and gain again,
  // the frame memory flushed and the stream on.
  bool StartStream(class Board& board, const SensorState& s, HRESULT* out) override {
    BoardTimedBulkBoard& b = Timed(board);
    CSonyCmos& usb = b.Usb();
    HRESULT hr = boardio::SetBoardTrigger(usb, s.triggerMode ? 1 : 0);
    if (hr >= 0 && s.triggerMode) hr = b.Io().SetTriggerSource(b.StreamTriggerSource());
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
  bool WriteConversionGain(class Board& board, int32_t mode, const SensorState& s, HRESULT* hr) override {
    HRESULT ignored;
    BoardTimedSensor::WriteConversionGain(board, mode, s, &ignored);
    *hr = Timed(board).Camera().GainAgain();
    return true;
  }

  // The level arrives at the output's depth; the sensor takes a quarter of
  // the 12-bit level.
  bool WriteBlackLevel(class Board& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    const auto value = static_cast<uint16_t>(s.highBitDepth ? level >> 2 : level << 2);
    CSonyCmos& usb = Timed(board).Usb();
    usb.bWriteSonyI2C(cgreg::kBlackLow, value & 0xFF);
    *hr = usb.bWriteSonyI2C(cgreg::kBlackHigh, (value >> 8) & 0x03);
    return true;
  }

  bool Bandwidth(class Board& board, uint32_t percent, bool apply, const SensorState& s, HRESULT* hr) override {
    *hr = Retime(board, percent, apply, s);
    return true;
  }

  // The sequencer's timing keeps 8 lines beyond a long exposure, its frame
  // in 20 bits.
  bool SequencerExpoTime(class Board& board, uint32_t index, uint32_t micros, const SensorState& s,
                         HRESULT* hr) override {
    using board3840at24::kSequencerClocks;
    boardio::Timing t = boardio::TimingOf(micros, line_, minFrame_, s.preciseRate, kSequencerClocks);
    if (t.shutter == kSequencerClocks.longShutter &&
        t.lines >= board3840at24::kSequencerLongestFrame - kSequencerClocks.margin)
      t.frame = board3840at24::kSequencerLongestFrame;
    *hr = boardio::SetSequencerTiming(Timed(board).Usb(), index, t);
    return true;
  }
  bool SequencerGain(class Board& board, uint32_t index, uint16_t gain, const SensorState& s, HRESULT* hr) override {
    *hr = boardio::SetSequencerGainCode(Timed(board).Usb(), index, GainCode(gain, s));
    return true;
  }

  // The rectangle (all zero: the whole frame); at full resolution the
  // sensor counts columns from the right edge. Then the line time.
  bool WriteWindow(class Board& board, const RECT& rect, const SensorState& s, const SpeedAgain&,
                   HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    const int32_t x = Binned(s) ? r.left : static_cast<int32_t>(board3840at24::kFullWidth) - r.right;
    SetWindow(board, static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(x), static_cast<uint16_t>(r.top), s);
    *hr = Retime(board, s.bandwidth, true, s);
    return true;
  }

  // The sensor in standby, 20 ms.
  HRESULT Stop(class Board& board) override { return StandbyStop(board); }

  // The still's readout is the camera's own step.
  bool StillBegins(class Board&, bool, const SensorState&) override { return true; }

 protected:
  explicit Sensor3840At24(const Board3840At24Desc& camera)
      : BoardTimedSensor(board3840at24::kSensor, board3840at24::kBoardDesc.clocks, board3840at24::kFirstMinFrame,
                         board3840at24::kFirstBaseLine),
        camera_(camera) {
    winW_ = board3840at24::kFullWidth;
  }

  // The clocks the board's frame takes after the exposure `t`.
  virtual uint64_t FramePeriod(const boardio::Timing& t, const SensorState& s) const = 0;

  static bool Binned(const SensorState& s) { return s.resolution != 0; }

  uint16_t GainCode(uint16_t gain, const SensorState& s) const {
    const double factor = s.conversionGain ? 1.67 : 1.0;
    const double code = 66.66666666666667 * std::log10(factor * 0.01 * gain);
    return code <= 0 ? 0 : static_cast<uint16_t>(code);
  }

  // The line time of `percent` bandwidth with the shortest frame of the
  // window, then the gain again, whose result counts.
  HRESULT Retime(class Board& board, uint32_t percent, bool apply, const SensorState& s) {
    using board3840at24::kBoardDesc;
    const unsigned binned = Binned(s) ? 1 : 0, high = s.highBitDepth ? 1 : 0;
    const uint32_t base = s.usb3 ? kBoardDesc.fastLine[binned][high] : kBoardDesc.slowLine[binned] * (high ? 2u : 1u);
    ApplyBandwidth(board, winH_ * kBoardDesc.frameRows[binned] + kBoardDesc.frameMargin[binned], base, percent, apply,
                   s);
    return Timed(board).Camera().GainAgain();
  }

  // Binned, the board alone crops the window; at full resolution the
  // sensor reads it with 48 more rows and columns (from column 1 on the
  // revision of bulk records). Then the frame memory.
  void SetWindow(class Board& board, uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) {
    namespace reg = board3840at24::reg;
    BoardTimedBulkBoard& b = Timed(board);
    winW_ = w;
    winH_ = h;
    BulkList list = List();
    if (Binned(s)) {
      list.B(reg::kCropWidth, w >> 2).B(reg::kCropHeight, h).B(reg::kCropLeft, (x + 4) >> 2);
      list.B(reg::kCropTop, y + camera_.crop.binnedTop);
    } else {
      AddCgWindow(list, x, static_cast<uint16_t>(w + 48), y, static_cast<uint16_t>(h + 48), w, h,
                  camera_.records ? 1 : camera_.crop.fullLeft, camera_.crop.fullTop);
    }
    SendBulk(b.Usb(), list);
    WriteFrameMemory(b, s);
  }
  // The whole window of the current resolution, after its readout rows.
  void WholeWindow(class Board& board, const SensorState& s) {
    SetWindow(board, static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
  }

 private:
  // The frame length the precise rate asks for, at least the shortest.
  uint32_t RateFrame(uint32_t rate) const {
    const uint64_t clocks = uint64_t{line_} * rate;
    return std::max(clocks ? static_cast<uint32_t>(board3840at24::kBoardDesc.clocks.frameClock10 / clocks) : 0u,
                    minFrame_);
  }

  const Board3840At24Desc& camera_;
};

}  // namespace vantrel
