// The sensor of the cooled 3200 x 2200 sensor (chip 0x428A) on the 74.25 MHz
// I/O-line board with frame memory, on the generic camera, compiled once,
// running a model's description (cooled_428a_desc.h). It is a sensor of its
// own on the 74 MHz boards' sensor because this board times its exposure
// with neither the precise rate's loop period nor the shutter nor strobe
// delays (its readout follows the window's height in both modes), bounds
// the frame rate by the shortest frame in every trigger mode, takes its
// trigger switch with the stream paused and returns a failed stream write
// from the start step; its board carries a TEC, a fan and a thermometer,
// which the board's description names. The window, frame memory, line
// length, gain and sequencer are the family's.
#include <cmath>
#include <memory>

#include "base/trace.h"
#include "host/clock.h"
#include "models/board/board74_board.h"
#include "models/board/sony_io_board.h"
#include "models/boards/board7425.h"
#include "models/boards/wide_io_map.h"
#include "models/common/board74_sensor.h"
#include "models/common/cooled_428a_desc.h"
#include "models/common/usb_camera.h"
#include "models/core/long_frame_rule.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "models/sonycmos/sony_io_board.h"
#include "usb/io_usb.h"

namespace vantrel {
namespace cooled428a {
namespace {

constexpr double kClockMHz = board7425::kClockMHz;
constexpr uint32_t kOffsetUs = board74::kOffsetUs;  // the exposure's fixed part
constexpr uint32_t kMargin = 16;                    // the shortest shutter; lines beyond a long exposure
constexpr uint32_t kReadoutMargin = 60;             // readout lines beyond the window
constexpr uint8_t kSoftwareSource = 5;
constexpr uint16_t kRelease = 0x020C;  // the sensor's register that lets it run after a switch

namespace reg {
constexpr uint16_t kExposureHigh = wideio::kExposureMid, kExposureLow = wideio::kExposureLow;
constexpr uint16_t kReadoutHigh = ioboard::kFramePeriodHighLater, kReadoutLow = ioboard::kFramePeriodLow;
constexpr uint16_t kTimingOn = 0xEC32;
constexpr uint16_t kSequencerGainHigh = wideio::kEntryGain, kSequencerGainLow = wideio::kEntryGainLow;
}  // namespace reg

// The sensor's side: its chip in 0xFF00, the board's version byte asked for
// once it answered, then the FPGA version word in 0xFE00.
constexpr SonyIoSensor kSensor = [] {
  SonyIoSensor s = board74::Sensor(kChipId);
  s.open.boardVersionAfter = true;
  return s;
}();

// The board: 640 clocks a line at full speed (480 binned; 1280 and 632 at
// 16 bits) on a fast link, 6580 and 3568 (doubled at 16 bits) on USB 2.0;
// the shortest frame the window and 56 lines, 1156 binned; the sensor's crop
// at the board's (2, 20), the board's own crop from (2, 16).
// clang-format off
constexpr IoBoard74Desc kBoard = [] {
  IoBoard74Desc d = {true, kSensor, kFullWidth, kFullHeight, 640, kMargin, 56, 1156, kReadoutMargin, 0,
                     {{640, 480}, {1280, 632}}, {6580, 3568}, 2, 16, 2, 20, {{0x0C, 0x08}, {0x0E, 0x0A}}, nullptr, 0};
  d.applyAsAsked = true;
  d.capsFromBoard = true;
  d.clockMHz = kClockMHz;
  d.exposureHigh = reg::kExposureHigh;
  d.exposureLow = reg::kExposureLow;
  d.longShutter[0] = d.longShutter[1] = kMargin;
  d.packetWordsHigh = true;
  d.triggerListReported = true;
  return d;
}();
// clang-format on
// The colour camera's: the board's processor set up with demosaic 2, off
// for a still taken with the still's option, its offset words listed.
constexpr IoBoard74Desc kColourBoard = [] {
  IoBoard74Desc d = kBoard;
  d.ispDemosaic = 2;
  return d;
}();

// The sensor's clocks, levels and conversion gain after its set-up.
constexpr RegRow kLevels[] = {Sen(0x02DC, 0x00), Sen(0x0702, 0x08), Sen(0x063C, 0xC0),  Sen(0x0404, 0x01),
                              Sen(0x0644, 0x01), Sen(0x0645, 0x01), Sen(0x0426, 0x93),  Sen(0x07C0, 0x00),
                              Sen(0x07C1, 0x00), Sen(0x0710, 0x01), Sen(kRelease, 0x00)};
// Out of standby, released, the board's timing and stream on.
constexpr RegRow kRun[] = {
    Sen(0x0200, 0x00), Pause(25), Sen(kRelease, 0x00), {reg::kTimingOn, 1}, {ioboard::kStream, 1}};

// The sensor; its board's description names the cooler (the first block
// driven to the model's voltage, boards/io_line_cooler.h). The board runs its family's trigger switch
// with the stream paused and the flush after it, and its re-arm.
class Cooled428a final : public Board74Sensor {
 public:
  Cooled428a(const Cooled428aDesc& desc, SonyIoLineBoard& board)
      : Board74Sensor(desc.colour ? kColourBoard : kBoard, board, nullptr), desc_(desc) {}

  // The exposure after its fixed 5 us in board ticks and in lines; the frame
  // the precise rate asks for, stretched behind a longer exposure; the
  // readout of the window in board ticks.
  bool WriteExposure(Board&, uint32_t time, const SensorState& s, HRESULT* hr) override {
    const uint32_t t = time > kOffsetUs ? time - kOffsetUs : 0;
    const uint32_t ticks = board74::Ticks(t);
    // The host and the grab thread (automatic exposure) both set the exposure:
    // each exposure's rows come from its own values.
    const uint32_t rateFrame = RateFrame(s);
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", rateFrame, s.preciseRate, line_);
    const FrameShutter fs = ApplyLongFrameRule(board74::ExposureLines(t, line_, kClockMHz), rateFrame,
                                               LongFrame(kMargin, board74::kLongestFrame));
    shutter_ = fs.shutter;
    frame_ = fs.frameLength;
    const auto readout = static_cast<uint32_t>(
        std::trunc(double(line_) * board74::kIoClockMHz * (height_ + kReadoutMargin) / kClockMHz));
    using board74::SensorByte;
    namespace sensor = board74::sensor;
    const RowList<13> rows(
        b_.Bracket(true), SensorByte(sensor::kShutter, fs.shutter, 0), SensorByte(sensor::kShutter, fs.shutter, 1),
        SensorByte(sensor::kShutter, fs.shutter, 2), SensorByte(sensor::kFrameLength, fs.frameLength, 0),
        SensorByte(sensor::kFrameLength, fs.frameLength, 1), SensorByte(sensor::kFrameLength, fs.frameLength, 2),
        b_.Bracket(false), RegRow{reg::kExposureHigh, static_cast<uint16_t>(ticks >> 16)},
        RegRow{reg::kExposureLow, static_cast<uint16_t>(ticks & 0xFFFF)},
        RegRow{ioboard::kExposureOffset, static_cast<uint16_t>(board74::Ticks(kOffsetUs))},
        RegRow{reg::kReadoutHigh, static_cast<uint16_t>(readout >> 16)},
        RegRow{reg::kReadoutLow, static_cast<uint16_t>(readout & 0xFFFF)});
    *hr = SendBulkRows(cam_, rows);
    return true;
  }

  bool StartStream(Board&, const SensorState& s, HRESULT* hr) override {
    *hr = PrimedStart(s, true, true);
    return true;
  }

  // The sample width with the frame memory held, the line for it following.
  bool SwitchDepth(Board&, const SensorState& s) override {
    b_.SwitchWidthHeld(s.highBitDepth, [&] { ApplyBandwidth(s.bandwidth, true, s); });
    return true;
  }

  // A burst is released at once by the software pulse as a pair list where
  // software triggers are accepted; the board re-arms and cancels.
  bool WriteTrigger(Board&, uint16_t count, const SensorState& s, HRESULT* out) override {
    if (count == 0 || count == 0xFFFF) return false;
    const bool mixed = s.triggerMode == 2 && s.triggerParam != 0;
    HRESULT hr = b_.Io().SetIoReg03(count);
    if (hr >= 0 && (b_.Io().triggerSource == kSoftwareSource || mixed)) hr = SendPairRows(cam_, ioboard::kPulseRows);
    *out = hr < 0 ? hr : S_OK;
    return true;
  }

  // The shortest frame bounds the rate in every mode; the longest (24 bits
  // of lines) at the full-speed line rounds to 1.
  bool MaxFrameRate(const SensorState&, uint32_t* rate) override {
    *rate = TriggerFrameMaxRate(false, 0, minFrame_, line_, kFrameClock);
    return true;
  }
  bool MinFrameRate(const SensorState&, uint32_t* rate) override {
    *rate = TriggerFrameMinRate(false, line_, baseLine_, kFrameClock);
    return true;
  }

  bool SequencerGain(Board&, uint32_t index, uint16_t gain, const SensorState&, HRESULT* hr) override {
    const RowList<3> rows(RegRow{ioboard::kSequencerIndex, static_cast<uint16_t>(index)},
                          RegRow{reg::kSequencerGainHigh, 0},
                          RegRow{reg::kSequencerGainLow, static_cast<uint16_t>(GainCode(gain, kGainSteps01dB) + 1)});
    *hr = SendBulkRows(cam_, rows);
    return true;
  }

  // The sensor to standby; the monochrome camera also powers its TEC and fan
  // down.
  HRESULT Stop(Board&) override {
    if (desc_.colour) return b_.StandbySensor(10);
    const HRESULT hr = b_.StandbySensor(0);
    b_.SetFan(0);  // 20 ms first
    host::SleepMs(10);
    return hr;
  }

 protected:
  // The sensor's lists, the sample width and levels (each failure ends the
  // start-up), the readout mode with its whole window, then out of standby.
  HRESULT StartUp(const SensorState& s) override {
    HRESULT hr = SendBulkRows(cam_, kSetUp);
    if (hr < 0 || (hr = SendBulkRows(cam_, board74::kClockSetup)) < 0 ||
        (hr = cam_.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0)) < 0 ||
        (hr = SendBulkRows(cam_, kLevels)) < 0)
      return hr;
    WriteModeTable(s);
    if (!desc_.colour) return SendBulkRows(cam_, kRun);
    // The colour camera leaves standby by single writes and sets up its
    // processor before the timing and the stream.
    cam_.bWriteReg(kRun[0].reg, kRun[0].value);
    host::SleepMs(25);
    cam_.bWriteReg(kRun[2].reg, kRun[2].value);
    if ((hr = cam_.IspSetup(4, 2)) < 0) return hr;
    cam_.bWriteReg(reg::kTimingOn, 1);
    return cam_.bWriteReg(ioboard::kStream, 1);
  }

 private:
  static constexpr TriggerFrameClock kFrameClock = {kClockMHz, board7425::kFrameClock10, board74::kLongestFrame};

  // The readout mode (the monochrome board told the binning too), then its
  // whole window; nothing re-applied.
  void WriteModeTable(const SensorState& s) {
    const bool binned = Binned(s);
    RowList<6> rows(b_.Bracket(true), Page(2, 0x3C, binned ? 0x11 : 0x00), Page(2, 0xE2, kBoard.modeRows[binned][0]),
                    Page(2, 0xE3, kBoard.modeRows[binned][1]), b_.Bracket(false));
    if (!desc_.colour) rows.Add(RegRow{ioboard::kBinning, static_cast<uint16_t>(binned ? 1 : 0)});
    SendBulkRows(cam_, rows);
    SetWindow(static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
  }

  const Cooled428aDesc& desc_;
};

// The board: the counting boards' capabilities without the trigger counter,
// the family's trigger switch with the stream paused and the flush after
// it, a re-arm returning its flush's failure and a switch to video sending
// exposure and gain again once the sequencer took its write; the first
// cooler block driven to the model's TEC voltage.
SonyIoBoardDesc BoardOf(const Cooled428aDesc& desc) {
  SonyIoBoardDesc b = Board74IoBoardOf(desc.colour ? kColourBoard : kBoard);
  b.caps = {kIoBoardCaps, 0, 0, true};
  b.restartFlushCounts = true;
  b.resendAfterSequencer = true;
  b.sensorTemperature = nullptr;
  b.cooler = iolinecooler::FirstBlock(desc.tecVoltage);
  return b;
}

}  // namespace
}  // namespace cooled428a

ICam* NewCooled428aCamera(const Cooled428aDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  using cooled428a::Cooled428a;
  const UsbCameraParts parts = BoardThenSensor(
      [&desc](CUsb& usb) { return NewSonyIoBoard(usb, cooled428a::BoardOf(desc)); },
      [&desc](SonyIoLineBoard& b) -> std::unique_ptr<Sensor> { return std::make_unique<Cooled428a>(desc, b); });
  return NewUsbCamera(path, std::move(cfg), model, parts);
}

}  // namespace vantrel
