// The camera of the cooled 3200 x 2200 sensor (chip 0x428A) on the 74.25 MHz
// I/O-line board with frame memory, compiled once, running a model's
// description (cooled_428a_desc.h). It is a class of its own on the 74 MHz
// boards' family camera because this board times its exposure with neither
// the precise rate's loop period nor the shutter nor strobe delays (its
// readout follows the window's height in both modes), bounds the frame rate
// by the shortest frame in every trigger mode, takes its trigger switch with
// the stream paused and returns a failed stream write from the start step;
// and it carries a TEC, a fan and the board's thermometer. The window,
// frame memory, line length, gain and sequencer are the family's.
#include <cmath>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/boards/board7425.h"
#include "models/boards/wide_io_map.h"
#include "models/common/cooled_428a_desc.h"
#include "models/common/first_cooled_board.h"
#include "models/common/io_board_74.h"
#include "models/core/long_frame_rule.h"
#include "models/sonycmos/board_cooling.h"
#include "models/sonycmos/powered_cooling.h"

namespace vantrel {
namespace cooled428a {
namespace {

constexpr double kClockMHz = board7425::kClockMHz;
constexpr uint32_t kOffsetUs = board74::kOffsetUs;  // the exposure's fixed part
constexpr uint32_t kMargin = 16;                    // the shortest shutter; lines beyond a long exposure
constexpr uint32_t kReadoutMargin = 60;             // readout lines beyond the window
constexpr uint32_t kStartExposureUs = 100;          // the start's software-triggered exposure
constexpr uint16_t kRelease = 0x020C;               // the sensor's register that lets it run after a switch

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

// The sensor's clocks, levels and conversion gain after its set-up.
constexpr RegRow kLevels[] = {Sen(0x02DC, 0x00), Sen(0x0702, 0x08), Sen(0x063C, 0xC0),  Sen(0x0404, 0x01),
                              Sen(0x0644, 0x01), Sen(0x0645, 0x01), Sen(0x0426, 0x93),  Sen(0x07C0, 0x00),
                              Sen(0x07C1, 0x00), Sen(0x0710, 0x01), Sen(kRelease, 0x00)};
// Out of standby, released, the board's timing and stream on.
constexpr RegRow kRun[] = {
    Sen(0x0200, 0x00), Pause(25), Sen(kRelease, 0x00), {reg::kTimingOn, 1}, {ioboard::kStream, 1}};

class Cooled428aCamera : public IoBoard74Camera {
 public:
  Cooled428aCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Cooled428aDesc& desc)
      : IoBoard74Camera(model, cfg, path, kBoard),
        desc_(desc),
        tec_{poweredcooling::reg::kPower,
             poweredcooling::reg::kFan,
             poweredcooling::reg::kTecDrive,
             poweredcooling::reg::kTecLimit,
             desc.tecVoltage,
             poweredcooling::reg::kTecOff,
             true} {}

  uint32_t GetCaps() override { return BoardCapsOf(*this, {kIoBoardCaps, 0, 0, true}); }  // 3

  // The exposure after its fixed 5 us in board ticks and in lines; the frame
  // the precise rate asks for, stretched behind a longer exposure; the
  // readout of the window in board ticks.
  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const uint32_t t = time > kOffsetUs ? time - kOffsetUs : 0;
    const uint32_t ticks = board74::Ticks(t);
    // The host and the grab thread (automatic exposure) both set the exposure:
    // each exposure's rows come from its own values.
    const uint32_t rateFrame = RateFrame();
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", rateFrame, Pl().preciseRate.load(),
              line_);
    const FrameShutter fs = ApplyLongFrameRule(board74::ExposureLines(t, line_, kClockMHz), rateFrame,
                                               LongFrame(kMargin, board74::kLongestFrame));
    shutter_ = fs.shutter;
    frame_ = fs.frameLength;
    const auto readout = static_cast<uint32_t>(
        std::trunc(double(line_) * board74::kIoClockMHz * (height_ + kReadoutMargin) / kClockMHz));
    using board74::SensorByte;
    namespace sensor = board74::sensor;
    const RowList<13> rows(
        Bracket(true), SensorByte(sensor::kShutter, fs.shutter, 0), SensorByte(sensor::kShutter, fs.shutter, 1),
        SensorByte(sensor::kShutter, fs.shutter, 2), SensorByte(sensor::kFrameLength, fs.frameLength, 0),
        SensorByte(sensor::kFrameLength, fs.frameLength, 1), SensorByte(sensor::kFrameLength, fs.frameLength, 2),
        Bracket(false), RegRow{reg::kExposureHigh, static_cast<uint16_t>(ticks >> 16)},
        RegRow{reg::kExposureLow, static_cast<uint16_t>(ticks & 0xFFFF)},
        RegRow{ioboard::kExposureOffset, static_cast<uint16_t>(board74::Ticks(kOffsetUs))},
        RegRow{reg::kReadoutHigh, static_cast<uint16_t>(readout >> 16)},
        RegRow{reg::kReadoutLow, static_cast<uint16_t>(readout & 0xFFFF)});
    return SendBulkRows(*this, rows);
  }

  HRESULT StartStep() override { return PulsedStartStep(kStartExposureUs); }  // 19

  void SetHighBitDepth(bool) override {  // 20
    SwitchSampleWidth([this] { Bandwidth(Pl().bandwidth, true); });
  }

  // The stream paused around the sensor's switch, the memory flushed
  // before it goes on.
  void SetTriggerMode() override {  // 22
    SwitchTriggerModePaused([] {}, [this] { DdrFlush(); });
    host::SleepMs(10);
  }
  HRESULT Trigger(uint16_t count) override { return TriggerPaused(count); }  // 23

  HRESULT SetTEC(int32_t on) override { return poweredcooling::SetTec(*this, on != 0, tec_); }          // 33
  HRESULT SetTECTarget(int32_t target) override { return BoardCooling().SetTecTarget(*this, target); }  // 34
  HRESULT SetFan(int32_t level) override { return firstcooled::SetFan(*this, level, tec_); }            // 35
  HRESULT GetTemperature(int16_t* tenths) override {                                                    // 38
    return BoardCooling(BoardCooling::Writes::kSettled).Temperature(*this, tenths);
  }

  // The shortest frame bounds the rate in every mode; the longest (24 bits
  // of lines) at the full-speed line rounds to 1.
  uint32_t GetMaxFrameRate() override { return TriggerFrameMaxRate(false, 0, minFrame_, line_, kFrameClock); }  // 51
  uint32_t GetMinFrameRate() override { return TriggerFrameMinRate(false, line_, baseLine_, kFrameClock); }     // 52

  WordList GetWordList() override {
    return desc_.colour ? WordList{kIspOffsetWords, 2} : IoBoard74Camera::GetWordList();
  }  // 64

  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    const RowList<3> rows(RegRow{ioboard::kSequencerIndex, static_cast<uint16_t>(index)},
                          RegRow{reg::kSequencerGainHigh, 0},
                          RegRow{reg::kSequencerGainLow, static_cast<uint16_t>(GainCode(gain, kGainSteps01dB) + 1)});
    return SendBulkRows(*this, rows);
  }

  HRESULT GetTecVoltage(uint32_t* voltage) override {  // 83
    return poweredcooling::ReadTecVoltage(*this, voltage);
  }

  // ICam 196, the colour camera: the processor off for a still, on
  // otherwise; the resolution stays.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t still) override {
    if (!desc_.colour) return IoBoard74Camera::StillSwitch(res, entering, still);
    IspEn(still == 0);
    return DdrFlush();
  }

  // The sensor's lists, the sample width and levels (each failure ends the
  // start-up), the readout mode with its whole window, then out of standby.
  HRESULT SensorInit(uint32_t) override {
    HRESULT hr = SendBulkRows(*this, kSetUp);
    if (hr < 0 || (hr = SendBulkRows(*this, kClockSetup)) < 0 ||
        (hr = bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0)) < 0 || (hr = SendBulkRows(*this, kLevels)) < 0)
      return hr;
    WriteModeTable();
    if (!desc_.colour) return SendBulkRows(*this, kRun);
    // The colour camera leaves standby by single writes and sets up its
    // processor before the timing and the stream.
    bWriteReg(kRun[0].reg, kRun[0].value);
    host::SleepMs(25);
    bWriteReg(kRun[2].reg, kRun[2].value);
    if ((hr = IspSetup(4, 2)) < 0) return hr;
    bWriteReg(reg::kTimingOn, 1);
    return bWriteReg(ioboard::kStream, 1);
  }

  // The sensor to standby; the monochrome camera also powers its TEC and fan
  // down.
  HRESULT Standby() override {
    if (desc_.colour) return StandbySensor(10);
    const HRESULT hr = StandbySensor(0);
    SetFan(0);  // 20 ms first
    host::SleepMs(10);
    return hr;
  }

 protected:
  // A burst's release: the software pulse as a pair list.
  HRESULT SoftwarePulse() override { return SonyIoBoardBase::SoftwarePulse(); }

 private:
  static constexpr TriggerFrameClock kFrameClock = {kClockMHz, board7425::kFrameClock10, board74::kLongestFrame};

  // The readout mode (the monochrome board told the binning too), then its
  // whole window; nothing re-applied.
  void WriteModeTable() {
    const bool binned = Binned();
    RowList<6> rows(Bracket(true), Page(2, 0x3C, binned ? 0x11 : 0x00), Page(2, 0xE2, kBoard.modeRows[binned][0]),
                    Page(2, 0xE3, kBoard.modeRows[binned][1]), Bracket(false));
    if (!desc_.colour) rows.Add(RegRow{ioboard::kBinning, static_cast<uint16_t>(binned ? 1 : 0)});
    SendBulkRows(*this, rows);
    SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
  }

  const Cooled428aDesc& desc_;
  poweredcooling::TecBlock tec_;  // driven to the model's voltage; a failing write is reported, the TEC left off
};

}  // namespace
}  // namespace cooled428a

ICam* NewCooled428aCamera(const Cooled428aDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  using cooled428a::Cooled428aCamera;
  return MakeUsbCamera<ImplUsb<Cooled428aCamera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
