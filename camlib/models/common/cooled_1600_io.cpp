// The family camera of the cooled 1600 x 1100 sensor on the board with an
// I/O block (cooled_1600_io.h): the sensor's lists as bulk records through
// the bridge, the exposure in the sensor's shutter and frame length with
// the board's timing beside them in one list, the line of the bandwidth
// share, the frame memory of the window, the I/O block's trigger, start
// step and sequencer, and the cooler switched through its power register:
// the generic USB camera on the sensor's cooled board
// (board/cooled_1600_io_board.h) and a sensor of its own.
// The camera's parts first: the board records' Board() below hides the
// class's name.
#include "models/board/cooled_1600_io_board.h"
#include "models/common/usb_camera.h"
#include "models/sensor/line_bulk_sensor.h"

#include "models/common/cooled_1600_io.h"

#include <cmath>
#include <memory>
#include <vector>

#include "base/hresult.h"
#include "base/trace.h"
#include "device/caps.h"
#include "host/clock.h"
#include "models/board/board_cooling.h"
#include "models/board/board_io_trigger.h"
#include "models/board/powered_cooling.h"
#include "models/boards/io_board.h"
#include "models/boards/wide_io_map.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"
#include "usb/io_usb.h"

namespace vantrel {
namespace {

namespace cool = poweredcooling::reg;

// The trailer's ticks a microsecond.
constexpr double kTickMHz = 100.0;
// The sensor's line clock and the I/O block's ticks a microsecond.
constexpr double kLineMHz = 74.0371, kIoTicks = 50.0;
// 10 seconds of line clocks: frames of one clock at the precise rate's unit.
constexpr uint32_t kFrameClock10 = 740371000;
constexpr uint32_t kFullWidth = 1600, kFullHeight = 1100;
// The frame's lines beyond the window, the shutter's least lines, the
// longest frame.
constexpr uint32_t kFrameExtra = 76, kShutterMin = 12, kLongestFrame = 0xFFFFFF;
// The line length at full bandwidth: the fast link's, USB 2.0's at 8 and at
// more bits.
constexpr uint32_t kFastLine = 640, kSlowLine = 3320, kSlowLineWide = 6640;

// Sensor registers (through the bridge).
namespace sensor {
constexpr uint16_t kHold = 0x0234, kStandby = 0x0200, kOutputHold = 0x020C;
constexpr uint16_t kShutter = 0x0440, kFrame = 0x02D4, kLine = 0x02D8, kGain = 0x0714;
constexpr uint16_t kReadoutMode = 0x0600, kReadoutTiming = 0x0430;
constexpr uint16_t kWindowMode = 0x0304, kWindow = 0x0320;  // right margin, top, width + 8, height + 8
constexpr uint16_t kHighGain = 0x0710;
}  // namespace sensor

// Board registers.
constexpr uint16_t kCropWidth = bulkreg::kCropWidth, kCropHeight = bulkreg::kCropHeight;
constexpr uint16_t kCropLeft = bulkreg::kCropLeft, kCropTop = bulkreg::kCropTop;
constexpr uint16_t kCropLeftValue = 1, kCropTopValue = 0x22;
constexpr uint16_t kTriggerGate = ioboard::kSensorTrigger;
constexpr uint16_t kTimingStart = 0xEC32, kStream = bulkreg::kStream;
// The exposure's ticks, the fixed ticks, the read-out, the loop period,
// the shutter and its delay (high words first), the end of the set.
constexpr uint16_t kExpoHigh = ioboard::kExposureHigh, kExpoLow = ioboard::kExposureLow,
                   kFixed = ioboard::kExposureOffset, kReadHigh = ioboard::kFramePeriodHigh,
                   kReadLow = ioboard::kFramePeriodLow;
constexpr uint16_t kLoopHigh = ioboard::kLoopPeriodHigh, kLoopLow = ioboard::kLoopPeriodLow,
                   kShutterHigh = ioboard::kShutterHigh, kShutterLow = ioboard::kShutterLow;
constexpr uint16_t kDelayHigh = 0xEC1C, kDelayLow = 0xEC1D, kTimingEnd = 0xEC20;
constexpr uint16_t kEntryIndex = ioboard::kSequencerIndex, kEntryExpoHigh = 0xEC44, kEntryExpoLow = 0xEC46;
constexpr uint16_t kEntryGainHigh = wideio::kEntryGain, kEntryGain = wideio::kEntryGainLow;

constexpr SonyBulkSensor kBulk = {kBoardTarget, 256, 32, false, false, true, kFastLine, kFullHeight, 1};
constexpr UsbModelConsts kConsts = SonyBulkConsts(cooled1600io::kChipId, kTickMHz);
// The records' Board() hides the class's name here.
using AnyBoard = class Board;

// The I/O block's ticks of an exposure past the sensor's 5 us, kept within
// 32 bits.
uint32_t ExposureTicks(uint32_t micros) {
  const double ticks = (micros - 5.0) * kIoTicks;
  return ticks <= 0 ? 0 : ticks >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<uint32_t>(ticks);
}

// A sensor register through the board's bridge as one single write.
HRESULT WriteBridged(CUsb& usb, uint16_t reg, uint8_t value) {
  const BulkRecord r = BridgeRecord(reg, value);
  return usb.bWriteReg(r.reg, r.value);
}

// The sensor: its held shutter and frame length beside the board's timing,
// its gain, the line of the bandwidth share, its window from the right
// edge with the board's crop and frame memory, the frame-rate limits (the
// read-out's under the board's loop trigger), the sequencer's entries, the
// start-up, the stop and the still's processor switch. It keeps the
// window, the line, the shortest frame and the share's base line, and
// reads its board's capability word, which its frame-rate limits follow.
// A sensor of its own: a bridged sensor whose window counts from the right
// edge and whose limits follow the board's trigger is no named rule.
class Cooled1600IoSensor final : public LineBulkSensor<Cooled1600IoBoard> {
 public:
  Cooled1600IoSensor(const Cooled1600IoDesc& desc, Cooled1600IoBoard& board) : d_(desc), board_(board) {}

  // The sensor's readout switch (0 video, 1 trigger) in standby and the
  // board's gate; out of standby 10 ms after.
  HRESULT SetTrigger(AnyBoard& board, uint8_t m) override {
    CSonyCmos& usb = Own(board).Usb();
    BulkList list(kBoardTarget);
    list.Bridge(sensor::kStandby, 1)
        .Bridge(sensor::kOutputHold, 1)
        .Bridge(sensor::kHold, 1)
        .Bridge(sensor::kReadoutMode, m);
    list.Bridge(sensor::kReadoutTiming, 0x31 + 2 * m)
        .Bridge(sensor::kHold, 0)
        .Bridge(sensor::kStandby, 0)
        .B(kTriggerGate, m);
    const HRESULT hr = SendBulk(usb, list);
    if (hr < 0) return hr;
    host::SleepMs(10);
    return WriteBridged(usb, sensor::kOutputHold, 0);
  }

  bool WriteExposure(AnyBoard& board, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    const uint32_t ticks = ExposureTicks(micros);
    const double n = std::trunc((micros - 5.0) * kLineMHz / line_ + 0.5);
    uint32_t lines = n >= 4294967296.0 || n < 0 ? 0 : static_cast<uint32_t>(n);
    if (lines == 0) lines = 1;
    const uint32_t rate = s.preciseRate;
    const uint32_t readTicks = static_cast<uint32_t>((winH_ + 100.0) * line_ * kIoTicks / kLineMHz);
    // Before any precise rate the frame is the shortest and the loop open.
    const uint32_t loopTicks = rate ? static_cast<uint32_t>((10000000 / rate) * kIoTicks) : 0;
    uint32_t frame = rate ? kFrameClock10 / (rate * line_) : 0;
    if (frame < minFrame_) frame = minFrame_;
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u, waittimeclk2fpga = %u, loopperiod = %u",
              "SetExpoTimeInternal", frame, rate, line_, readTicks, loopTicks);
    uint32_t shutter = kShutterMin;
    if (lines + kShutterMin < frame)
      shutter = frame - lines;
    else
      frame = lines + kShutterMin > kLongestFrame ? kLongestFrame : lines + kShutterMin;
    uint32_t delay = 0;
    if (!s.triggerMode) {
      const double g = std::trunc((shutter + 4.0) * line_ / kLineMHz);
      delay = g > 0 ? static_cast<uint32_t>(g * kIoTicks) : 1;
    }
    BulkList list(kBoardTarget);
    list.Bridge(sensor::kHold, 1);
    for (uint16_t i = 0; i < 3; ++i) list.Bridge(sensor::kShutter + i, (shutter >> (8 * i)) & 0xFF);
    for (uint16_t i = 0; i < 3; ++i) list.Bridge(sensor::kFrame + i, (frame >> (8 * i)) & 0xFF);
    list.Bridge(sensor::kHold, 0).B(kExpoHigh, ticks >> 16).B(kExpoLow, ticks & 0xFFFF);
    list.B(kFixed, static_cast<uint32_t>(kIoTicks * 5.0));
    list.B(kReadHigh, readTicks >> 16).B(kReadLow, readTicks & 0xFFFF);
    list.B(kLoopHigh, loopTicks >> 16).B(kLoopLow, loopTicks & 0xFFFF);
    list.B(kShutterHigh, shutter >> 16).B(kShutterLow, shutter & 0xFFFF);
    list.B(kDelayHigh, delay >> 16).B(kDelayLow, delay & 0xFFFF).B(kTimingEnd, 0);
    *hr = SendBulk(Own(board).Usb(), list);
    return true;
  }

  bool WriteGain(AnyBoard& board, uint16_t gain, const SensorState&, HRESULT* hr) override {
    const uint16_t code = GainCode(gain, kGainSteps01dB);
    BulkList list(kBoardTarget);
    list.Bridge(sensor::kHold, 1)
        .Bridge(sensor::kGain, code & 0xFF)
        .Bridge(sensor::kGain + 1, (code >> 8) & 1)
        .Bridge(sensor::kHold, 0);
    *hr = SendBulk(Own(board).Usb(), list);
    return true;
  }

  // The board's depth switch; the line and the frame memory follow.
  bool SwitchDepth(AnyBoard& board, const SensorState& s) override {
    Cooled1600IoBoard& b = Own(board);
    b.SwitchDepth(s.highBitDepth, [&] { Bandwidth(b, s.bandwidth, true, s); });
    return true;
  }

  bool WriteConversionGain(AnyBoard& board, int32_t mode, const SensorState&, HRESULT* hr) override {
    *hr = WriteBridged(Own(board).Usb(), sensor::kHighGain, mode ? 1 : 0);
    return true;
  }

  // In a trigger mode with the loop trigger, the read-out's limits;
  // otherwise the shortest frame's and the longest's at full bandwidth.
  bool MaxFrameRate(const SensorState& s, uint32_t* rate) override {
    if (s.triggerMode && board_.LoopTrigger())
      *rate = static_cast<uint32_t>(10000000.0 / ((winH_ + 100.0) * line_ / kLineMHz + 1));
    else
      *rate = kFrameClock10 / (minFrame_ * line_);
    return true;
  }
  bool MinFrameRate(const SensorState& s, uint32_t* rate) override {
    if (s.triggerMode && board_.LoopTrigger())
      *rate = static_cast<uint32_t>(10000000.0 / (line_ * 885.1643297752073 + 15000000.0));
    else
      *rate = static_cast<uint32_t>(kFrameClock10 / (uint64_t{baseLine_} * 16777214)) + 1;
    return true;
  }

  bool Bandwidth(AnyBoard& board, uint32_t percent, bool apply, const SensorState& s, HRESULT* hr) override {
    *hr = Bandwidth(Own(board), percent, apply, s);
    return true;
  }

  bool SequencerExpoTime(AnyBoard& board, uint32_t index, uint32_t micros, const SensorState&, HRESULT* hr) override {
    const uint32_t ticks = ExposureTicks(micros);
    BulkList list(kBoardTarget);
    list.B(kEntryIndex, index).B(kEntryExpoHigh, ticks >> 16).B(kEntryExpoLow, ticks & 0xFFFF);
    *hr = SendBulk(Own(board).Usb(), list);
    return true;
  }
  // One more than the direct gain's code.
  bool SequencerGain(AnyBoard& board, uint32_t index, uint16_t gain, const SensorState&, HRESULT* hr) override {
    BulkList list(kBoardTarget);
    list.B(kEntryIndex, index).B(kEntryGainHigh, 0).B(kEntryGain, GainCode(gain, kGainSteps01dB) + 1u);
    *hr = SendBulk(Own(board).Usb(), list);
    return true;
  }

  // All zero is the whole frame; the sensor counts the window's columns
  // from the right edge.
  bool WriteWindow(AnyBoard& board, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    Cooled1600IoBoard& b = Own(board);
    const RECT r = WholeWindowIfZero(rect, kFullWidth, kFullHeight);
    SetWindow(b, static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(kFullWidth - r.right), static_cast<uint16_t>(r.top), s);
    Bandwidth(b, s.bandwidth, true, s);
    *hr = S_OK;
    return true;
  }

  // The sensor maker's set-up, the clocks, the depth flag with the levels,
  // the readout (its result not looked at), the whole window; then the
  // sensor out of standby and the board's timing and stream.
  bool Start(AnyBoard& board, uint32_t, const SensorState& s, HRESULT* out) override {
    *out = StartUp(Own(board), s);
    return true;
  }

  HRESULT Stop(AnyBoard& board) override {
    const HRESULT hr = WriteBridged(Own(board).Usb(), sensor::kStandby, 1);
    host::SleepMs(10);
    return hr;
  }

  // With the offset list, the processor off for a raw still and on after
  // it, then the flush; the resolution stays the streaming one.
  bool StillBegins(AnyBoard&, bool, const SensorState& s) override {
    rawStill_ = s.stillRequest != 0;
    return true;
  }
  StillResolution StillTakes() const override { return StillResolution::kKept; }
  HRESULT StillSteps(AnyBoard& board, const SensorState&) override {
    Cooled1600IoBoard& b = Own(board);
    WordList list{nullptr, 0};
    if (!b.GetWordList(&list) || list.count == 0) return S_OK;
    b.Usb().IspEn(!rawStill_);
    return b.Flush();
  }

 private:
  HRESULT Send(CSonyCmos& usb, const BulkSpan& s) const { return SendBulk(usb, s.records, s.count); }

  HRESULT StartUp(Cooled1600IoBoard& b, const SensorState& s) {
    CSonyCmos& usb = b.Usb();
    HRESULT hr = Send(usb, d_.setUp);
    if (hr < 0 || (hr = Send(usb, d_.clocks)) < 0) return hr;
    std::vector<BulkRecord> levels = {Board(bulkreg::kHighBitDepth, s.highBitDepth ? 1 : 0)};
    levels.insert(levels.end(), d_.levels.records, d_.levels.records + d_.levels.count);
    if ((hr = SendBulk(usb, levels.data(), levels.size())) < 0) return hr;
    Send(usb, d_.readout);
    SetWindow(b, kFullWidth, kFullHeight, 0, 0, s);
    if (!d_.colour) {
      const BulkRecord end[] = {BridgeRecord(sensor::kStandby, 0), BulkPause(25), BridgeRecord(sensor::kOutputHold, 0),
                                Board(kTimingStart, 1), Board(kStream, 1)};
      return SendBulk(usb, end, 5);
    }
    if ((hr = WriteBridged(usb, sensor::kStandby, 0)) < 0) return hr;
    host::SleepMs(25);
    if ((hr = WriteBridged(usb, sensor::kOutputHold, 0)) < 0 || (hr = usb.IspSetup(4, 1)) < 0) return hr;
    if ((hr = usb.bWriteReg(kTimingStart, 1)) < 0) return hr;
    return usb.bWriteReg(kStream, 1);
  }

  // The shortest frame of the window, its frame memory, the line of the
  // share; with `apply` the precise rate again.
  HRESULT Bandwidth(Cooled1600IoBoard& b, uint32_t percent, bool apply, const SensorState& s) {
    minFrame_ = winH_ + kFrameExtra;
    SendDdrFrameRowPackets(b.Usb(), winW_, winH_, s.highBitDepth, s.realtime, &b.slots);
    baseLine_ = s.usb3 ? kFastLine : s.highBitDepth ? kSlowLineWide : kSlowLine;
    line_ = LineAtBandwidth(baseLine_, static_cast<uint8_t>(percent));
    BulkList list(kBoardTarget);
    list.Bridge(sensor::kHold, 1)
        .Bridge(sensor::kLine, line_ & 0xFF)
        .Bridge(sensor::kLine + 1, (line_ >> 8) & 0xFF)
        .Bridge(sensor::kHold, 0);
    SendBulk(b.Usb(), list);
    if (apply) b.Camera().ApplyPreciseRate();
    return S_OK;
  }

  // The sensor's window (w, h, `c` from the right edge, `d` from the top)
  // and the board's crop in one list, then the frame memory and its flush.
  void SetWindow(Cooled1600IoBoard& b, uint16_t w, uint16_t h, uint16_t c, uint16_t d, const SensorState& s) {
    winW_ = w;
    winH_ = h;
    BulkList list(kBoardTarget);
    list.Bridge(sensor::kWindowMode, 3).Bridge(sensor::kWindow, c & 0xFF).Bridge(sensor::kWindow + 1, (c >> 8) & 0x1F);
    list.Bridge(sensor::kWindow + 2, d & 0xFF).Bridge(sensor::kWindow + 3, (d >> 8) & 0x0F);
    list.Bridge(sensor::kWindow + 4, (w + 8) & 0xFF).Bridge(sensor::kWindow + 5, ((w + 8) >> 8) & 0x1F);
    list.Bridge(sensor::kWindow + 6, (h + 8) & 0xFF).Bridge(sensor::kWindow + 7, ((h + 8) >> 8) & 0x0F);
    list.B(kCropWidth, w / 4).B(kCropHeight, h).B(kCropLeft, kCropLeftValue).B(kCropTop, kCropTopValue);
    SendBulk(b.Usb(), list);
    SendDdrFrameRowPackets(b.Usb(), w, h, s.highBitDepth, s.realtime, &b.slots);
    b.Flush();
  }

  const Cooled1600IoDesc& d_;
  Cooled1600IoBoard& board_;
  uint32_t line_ = kBulk.initialLine;
  uint32_t winW_ = kFullWidth, winH_ = kFullHeight;
  uint32_t minFrame_ = 1172;
  uint32_t baseLine_ = kFastLine;
  bool rawStill_ = false;  // the still switch asked for a raw still
};

}  // namespace

ICam* NewCooled1600IoCamera(const Cooled1600IoDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                            const CamModel* model) {
  // The sensor reads its board's capability word: the board is made first
  // and handed to it.
  return NewUsbCamera(
      path, std::move(cfg), model,
      BoardThenSensor(
          [&desc](CUsb& usb) {
            return std::make_unique<Cooled1600IoBoard>(
                static_cast<CSonyCmos&>(usb), kBulk, kConsts, kIoTicks,
                cooled1600io::Desc(desc.tecLimit, desc.colour, desc.offsetsVersion));
          },
          [&desc](Cooled1600IoBoard& board) { return std::make_unique<Cooled1600IoSensor>(desc, board); }));
}

}  // namespace vantrel
