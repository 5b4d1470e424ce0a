// The I/O-line board of MTR3CMOS02000KMA with sensors clocked at 74.25 MHz
// (MTR3CMOS03150KMA, MTR3CMOS20210KMA): the start-up programs the sensor,
// sets the readout mode and its window and starts the stream itself; the
// frame-rate bounds follow the line length, the readout lines and the
// shortest frame at 74.25 MHz. What the sensors do differently (window,
// line length, exposure, trigger switch, thermometer) is the model's.
#pragma once

#include <algorithm>
#include <atomic>
#include <cmath>
#include <iterator>

#include "models/boards/board7425.h"
#include "models/common/io_board_74.h"
#include "models/core/long_frame_rule.h"

namespace vantrel {

// A class, not a model: the family camera of the 74.25 MHz boards, compiled
// once, run from a board description and its start-up. The sensors on these
// boards (the 0x900A and 4496 x 4496 cameras) add their readout mode
// (SendMode) and what else their sensor does its own way; no model derives
// from it.
class IoBoard7425Camera : public IoBoard74Camera {
 public:
  IoBoard7425Camera(const CamModel* model, Implcfg* cfg, const char16_t* path, const IoBoard74Desc& board,
                    const board7425::StartUp& start)
      : IoBoard74Camera(model, cfg, path, board), start_(start) {}

  HRESULT StartStep() override { return CSonyCmos::StartStep(); }  // 19: the start-up started the stream

  void SetHighBitDepth(bool) override {  // 20
    this->SwitchSampleWidth([this] { this->Bandwidth(this->Pl().bandwidth, true); });
  }

  HRESULT SetCG(int32_t mode) override { return CSonyCmos::SetCG(mode); }  // 36: none

  // In trigger mode the readout bounds the rate; otherwise the shortest
  // frame does, and the longest (24 bits of lines) rounds to 1.
  uint32_t GetMaxFrameRate() override {  // 51
    using namespace board7425;
    if (!this->line_) return 0;
    if (this->triggerMode)
      return static_cast<uint32_t>(
          std::trunc(10000000.0 / (double(readout_) * this->line_ / board7425::kClockMHz + 1)));
    return static_cast<uint32_t>(board7425::kFrameClock10 / (uint64_t{this->minFrame_} * this->line_));
  }
  uint32_t GetMinFrameRate() override {  // 52
    using namespace board7425;
    if (this->triggerMode)
      return static_cast<uint32_t>(
          std::trunc(10000000.0 / (this->line_ * (65535 / board7425::kClockMHz) + 15000000.0)));
    const uint64_t base = this->baseLine_ ? this->baseLine_ : 1;
    return static_cast<uint32_t>(board7425::kFrameClock10 / (base * (board74::kLongestFrame - 1)) + 1);
  }

  // The sensor programmed, the readout mode and its window set, then the
  // stream started; in trigger mode the sensor then waits for triggers.
  HRESULT SensorInit(uint32_t) override {
    if (start_.leadMs) host::SleepMs(start_.leadMs);
    HRESULT hr = this->StandbySensor(0);
    if (hr < 0 || (hr = this->bWriteReg(ioboard::kHighBitDepth, this->HighBitDepth() ? 1 : 0)) < 0) return hr;
    for (size_t i = 0; i < std::size(start_.programs); ++i) {
      if (i == 1 && start_.secondLeadMs) host::SleepMs(start_.secondLeadMs);
      if ((hr = this->SendList(start_.programs[i].rows, start_.programs[i].count)) < 0) return hr;
    }
    SendMode();
    const board7425::RowTable& run = start_.start;
    if ((hr = start_.startAsTable ? this->WriteTable(run.rows, run.count) : this->SendList(run.rows, run.count)) < 0)
      return hr;
    if (start_.ispDemosaic && (hr = this->IspSetup(4, start_.ispDemosaic)) < 0 && !start_.ispResultIgnored) return hr;
    if (this->triggerMode) {
      host::SleepMs(20);
      if ((hr = this->SetSensorTrigger(1)) < 0 && !start_.triggerSwitchUnchecked) return hr;
      if ((hr = this->bWriteReg(ioboard::kMixedTrigger, this->Mixed() ? 1 : 0)) < 0 ||
          (hr = this->Io().SetTriggerSource(this->Io().triggerSource)) < 0)
        return hr;
    }
    const HRESULT flush = this->DdrFlush();
    return start_.flushIsResult ? flush : S_OK;
  }

 protected:
  // The readout mode's sensor list (its result ignored), then the whole
  // window of the mode.
  virtual void SendMode() = 0;

  // A still's switch into mode `target`: the sensor in standby while the
  // mode's list, window and line length are sent, then `resume` (the
  // exposure, the sensor out of standby and what else the sensor needs);
  // the frame memory flushed last, its result the switch's.
  template <typename Resume>
  HRESULT SwitchMode(uint8_t target, Resume&& resume) {
    this->Pl().resolution = target;
    this->StandbySensor(10);
    SendMode();
    this->Bandwidth(this->Pl().bandwidth, false);
    resume();
    return this->DdrFlush();
  }

  // The region `rect` (all zero: the mode's whole frame) as the window, its
  // columns counted from the left edge when `fromLeft`, else from the right
  // (where the sensor crops them); then the line length, reaching the
  // precise rate again.
  HRESULT WriteWindowOf(const RECT* rect, bool fromLeft) {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, this->RowWidth(), this->RowHeight());
    const int32_t x = fromLeft ? r.left : static_cast<int32_t>(this->RowWidth()) - r.right;
    this->SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
                    static_cast<uint16_t>(x), static_cast<uint16_t>(r.top));
    this->Bandwidth(this->Pl().bandwidth, true);
    return S_OK;
  }

  // A still's switch into resolution `res` on the way in (the preview's
  // again on the way out): on the way in the exposure is scaled by the
  // pixels each resolution's bins add (`binFactor(resolution)`), so the
  // still keeps the preview's brightness; the exposure is sent with the new
  // mode's line, then `resume` (the sensor out of standby).
  template <typename BinFactor, typename Resume>
  HRESULT SwitchStill(uint32_t res, int32_t entering, BinFactor&& binFactor, Resume&& resume) {
    uint32_t t = this->Pl().CurExpoTime();
    const uint8_t from = this->Resolution();
    const uint8_t target = stillReturn_.Target(from, res, entering);
    if (entering) t = static_cast<uint32_t>(uint64_t{t} * binFactor(from) / binFactor(target));
    return SwitchMode(target, [&] {
      this->SetExpoTime(t);
      resume();
    });
  }

  // The frame the precise rate asks for (at least the shortest frame);
  // the shutter `lines` of exposure before its end, or, for a longer
  // exposure, the frame stretched to it behind the shortest shutter.
  void FrameAndShutter(uint32_t lines, uint32_t shortest) { FrameAndShutter(lines, shortest, this->Pl().preciseRate); }
  // ... at `rate` (0.1 frames a second) in place of the precise rate.
  void FrameAndShutter(uint32_t lines, uint32_t shortest, uint32_t rate) {
    const uint64_t divisor = uint64_t{this->line_} * rate;
    const uint64_t lines10 = divisor ? board7425::kFrameClock10 / divisor : 0;
    const uint32_t frame = static_cast<uint32_t>(std::clamp<uint64_t>(lines10, this->minFrame_, 0xFFFFFFFFu));
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u, loopperiod = %u", "SetExpoTimeInternal", frame,
              this->Pl().preciseRate.load(), this->line_, this->LoopTicksAt(rate));
    const FrameShutter fs = ApplyLongFrameRule(lines, frame, LongFrame(shortest, board74::kLongestFrame));
    this->shutter_ = fs.shutter;
    this->frame_ = fs.frameLength;
  }

  // One exposure's rows: shutter and frame lines on the sensor, held; then
  // the board's exposure of `ticks`, its fixed `offset` (ticks, 16 bits),
  // the readout (its high word at `readoutHigh`), the loop period and the
  // shutter.
  RowList<21> ExposureRows(uint32_t ticks, uint32_t offset, uint16_t readoutHigh) {
    return ExposureRows(ticks, offset, readoutHigh, this->Pl().preciseRate);
  }
  // ... with the loop period of `rate` (0.1 frames a second).
  RowList<21> ExposureRows(uint32_t ticks, uint32_t offset, uint16_t readoutHigh, uint32_t rate) {
    const uint32_t s = this->shutter_, v = this->frame_, loop = this->LoopTicksAt(rate);
    const uint32_t readout = board74::Ticks(double(this->line_) * readout_ / board7425::kClockMHz);
    using board74::SensorByte;
    namespace sensor = board74::sensor;
    return RowList<21>(
        this->Bracket(true), SensorByte(sensor::kShutter, s, 0), SensorByte(sensor::kShutter, s, 1),
        SensorByte(sensor::kShutter, s, 2), SensorByte(sensor::kFrameLength, v, 0),
        SensorByte(sensor::kFrameLength, v, 1), SensorByte(sensor::kFrameLength, v, 2), this->Bracket(false),
        RegRow{ioboard::kExposureHigh, High(ticks)}, RegRow{ioboard::kExposureLow, Low(ticks)},
        RegRow{ioboard::kExposureOffset, static_cast<uint16_t>(std::min<uint32_t>(offset, 0xFFFF))},
        RegRow{readoutHigh, High(readout)}, RegRow{ioboard::kFramePeriodLow, Low(readout)}, RegRow{0xEC35, High(loop)},
        RegRow{0xEC36, Low(loop)}, RegRow{0xEC30, High(s)}, RegRow{0xEC31, Low(s)});
  }

  static uint16_t High(uint32_t v) { return static_cast<uint16_t>(v >> 16); }
  static uint16_t Low(uint32_t v) { return static_cast<uint16_t>(v & 0xFFFF); }

  const board7425::StartUp& start_;
  StillReturn stillReturn_;
  // Readout lines: the board's frame period in trigger mode. Written by
  // every exposure, which the host's thread and the grab thread may send
  // at once (the camera takes no lock of its own).
  std::atomic<uint32_t> readout_{0};
};

// The family camera on a board description and start-up known at compile
// time: a constructor only, so a sensor camera can take its board as a
// template argument.
template <const IoBoard74Desc& kB, const board7425::StartUp& kS>
class IoBoard7425 : public IoBoard7425Camera {
  static_assert(FrameClock10Of(kB.clockMHz) == board74::kFrameClock10 || kB.clockMHz != board74::kSensorClockMHz,
                "the frame clock follows the line clock");

 public:
  IoBoard7425(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : IoBoard7425Camera(model, cfg, path, kB, kS) {}
};

}  // namespace vantrel
