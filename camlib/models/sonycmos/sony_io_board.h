// The Sony-sensor boards with I/O lines: a monochrome sensor reached only
// through the board's bridge registers (Page()), a board that times lines
// and frames, keeps frames in its memory, drives the trigger input, the
// strobe and the other lines (the camera's CIoUsb part), runs an exposure
// sequencer and sends each frame with a 68-byte trailer. SonyIoBoardBase
// holds what every such model does the same way; a model adds its
// description and the formulas that differ (exposure, line length, window,
// start-up, the sensor's trigger switch).
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "base/hresult.h"
#include "base/trace.h"
#include "device/catalogue.h"
#include "host/clock.h"
#include "models/boards/io_board.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/io_usb.h"
#include "usb/pl_usb.h"

namespace vantrel {

// The frame memory's registers: the slot count, one slot's bytes (low,
// high) and all slots' bytes (low, high).
struct FrameMemoryRegs {
  uint16_t slots, slotBytesLow, slotBytesHigh, memoryBytesLow, memoryBytesHigh;
};
constexpr FrameMemoryRegs kIoFrameMemory = {ioboard::kSlots, ioboard::kSlotBytesLow, ioboard::kSlotBytesHigh,
                                            ioboard::kMemoryBytesLow, ioboard::kMemoryBytesHigh};

// The stored trigger mode, in the I/O-line boards' order: video takes the
// sensor and board out of trigger mode (`sensorTrigger(0)`), clears the mixed
// flag and the sequencer and sends exposure and gain again once the sequencer
// took its write; software trigger takes them in (`sensorTrigger(1)`) and the
// software source; external trigger takes them in and the mixed flag.
// `enter` runs before the switch into trigger mode. Codes are dropped; the
// caller pauses the stream around it with its board's own waits. The mixed
// flag goes to `mixedRegister` (a board that keeps the frame period in
// 0xEC29 has it elsewhere). `resend` sends exposure and gain again.
template <typename Resend, typename SensorTrigger, typename Enter>
void ApplyTriggerModeBy(CUsb& cam, CIoUsb& io, Resend&& resend, SensorTrigger&& sensorTrigger, Enter&& enter,
                        uint16_t mixedRegister = ioboard::kMixedTrigger) {
  constexpr uint8_t kSoftwareSource = 5;
  if (cam.triggerMode == 0) {
    sensorTrigger(0);
    cam.bWriteReg(mixedRegister, 0);
    if (cam.bWriteReg(ioboard::kSequencer, 0) >= 0) resend();
  } else if (cam.triggerMode == 1 || cam.triggerMode == 2) {
    enter();
    sensorTrigger(1);
    if (cam.triggerMode == 1)
      io.SetTriggerSource(kSoftwareSource);
    else
      cam.bWriteReg(mixedRegister, cam.triggerParam ? 1 : 0);
  }
}
template <typename SensorTrigger, typename Enter>
void ApplyTriggerMode(CUsb& cam, CIoUsb& io, PlBase& pl, SensorTrigger&& sensorTrigger, Enter&& enter,
                      uint16_t mixedRegister = ioboard::kMixedTrigger) {
  ApplyTriggerModeBy(
      cam, io, [&pl] { pl.CallExpoProcBoth(); }, sensorTrigger, enter, mixedRegister);
}

// The same with the stream paused (Pause) and 10 ms to settle; `done` runs
// before the stream goes on.
template <typename SensorTrigger, typename Enter, typename Done>
void SwitchTriggerModeWithPause(CUsb& cam, CIoUsb& io, PlBase& pl, SensorTrigger&& sensorTrigger, Enter&& enter,
                                Done&& done) {
  cam.Pause(true);
  host::SleepMs(10);
  ApplyTriggerMode(cam, io, pl, sensorTrigger, enter);
  done();
  cam.Pause(false);
}

class SonyIoBoardBase : public CSonyCmos {
 public:
  uint32_t GetCaps() override { return BoardCapsOf(*this, {kIoBoardCaps}); }  // 3
  HRESULT SetExpoGain(uint16_t gain) override;                                // 14
  void SetTriggerMode() override;                                             // 22
  HRESULT Trigger(uint16_t count) override;                                   // 23
  HRESULT NormalizeRoi(RECT* rect) override;                                  // 25
  // On: the board lets frames through as they come; off: it keeps as many
  // as its frame memory holds (the slot count FrameMemory() stored).
  HRESULT SetRealtime(bool on) override;                                 // 50
  HRESULT SetSequencerMode(int32_t on) override;                         // 68
  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t time) override;  // 70
  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override;      // 71

 protected:
  SonyIoBoardBase(const SonyIoSensor& sensor, const CamModel* model, Implcfg* cfg, const char16_t* path);

  virtual PlBase& Pl() = 0;
  // The sensor and the board in (1) or out of (0) trigger mode.
  virtual HRESULT SetSensorTrigger(uint8_t on) = 0;
  // What follows the trigger switch of slot 22 (or of a restart, slot 23
  // with 0): the frame memory flushed, in the model's form.
  virtual void AfterTriggerSwitch(bool restarting) = 0;
  // The same where its failure counts: a re-arm (slot 23 with 0) returns it
  // after the stream is let go again. The models whose flush result is not
  // looked at keep the default.
  virtual HRESULT FlushAfterTriggerSwitch(bool restarting) {
    AfterTriggerSwitch(restarting);
    return S_OK;
  }
  // The software pulse that releases frames after a burst count.
  virtual HRESULT SoftwarePulse();
  // The model's lists (gain, sequencer): register pairs unless its board
  // takes them otherwise.
  virtual HRESULT SendRows(const RegRow* rows, uint16_t count);
  // The model's writes of sequencer rows (a pair list, a table or records)
  // and its sequencer exposure in I/O ticks (the board's fixed part off).
  virtual HRESULT SendSequencerRows(const RegRow* rows, uint16_t count);
  virtual uint32_t SequencerTicks(uint32_t timeUs) { return ExposureTicks(timeUs); }

  // The camera's I/O lines (the same object).
  CIoUsb& Io();
  // The open of the description's chip check; on a description of older
  // boards too, TakeOlderBoard.
  HRESULT OpenBoard();
  // A board of an FPGA version below kExtendedIoVersion: no extended I/O
  // lines, the older I/O clock.
  void TakeOlderBoard();
  // The sensor to standby: page 2 register 0 = 1, then `pauseMs`.
  HRESULT StandbySensor(uint32_t pauseMs);
  uint8_t Resolution();
  uint32_t RowWidth();
  uint32_t RowHeight();
  bool HighBitDepth();
  bool Link() const;  // a registration on a link faster than USB 2.0
  bool Mixed() const { return triggerMode == 2 && triggerParam != 0; }
  // Microseconds after the board's fixed part (none below it) in I/O ticks.
  uint32_t ExposureTicks(uint32_t timeUs);
  // The line length at `percent` of the bandwidth from the full-speed one:
  // even, at least 2, at most 0xFFFE.
  static uint32_t LineAtBandwidth(uint32_t base, uint32_t percent) { return vantrel::LineAtBandwidth(base, percent); }
  // A table of single board writes (pauses kept) ending at the first failure.
  HRESULT WriteTable(const RegRow* rows, uint16_t count);
  template <size_t N>
  HRESULT WriteTable(const RegRow (&rows)[N]) {
    return WriteTable(rows, static_cast<uint16_t>(N));
  }
  template <size_t N>
  HRESULT WriteTable(const RowList<N>& rows) {
    return WriteTable(rows.data(), rows.size());
  }
  // The frame memory for frames of `bytes` (`memoryBytes` less one frame,
  // at most 0xFFFF slots; a board that counts its memory in words gives
  // both in words): the slot count, stored, then its rows (the count, or 0
  // in real time; the frame's and all slots' bytes).
  RowList<5> FrameMemory(uint32_t bytes, uint32_t memoryBytes = 512000000u);
  // The sample width switched with the frame memory held (its flush strobe
  // raised, the FIFO reset): the bit-depth register, then `lineLength` (the
  // model's line length for the new width), then the strobe lowered. Every
  // step runs, so the memory is always let go; the first failure is the
  // result (`lineLength`'s too where it gives one).
  template <typename LineLength>
  HRESULT SwitchSampleWidth(LineLength&& lineLength) {
    return SwitchSampleWidthBy([this] { return bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0); },
                               std::forward<LineLength>(lineLength));
  }
  // The same with the width switched by `width` (a board whose sensor
  // changes its readout with it), its result counted as the register's.
  template <typename Width, typename LineLength>
  HRESULT SwitchSampleWidthBy(Width&& width, LineLength&& lineLength) {
    FirstFailure first(bWriteReg(kFlushStrobe, 1));
    host::SleepMs(1);
    first.Keep(bFifoReset());
    host::SleepMs(1);
    first.Keep(width());
    if constexpr (std::is_void_v<decltype(lineLength())>)
      lineLength();
    else
      first.Keep(lineLength());
    first.Keep(bWriteReg(kFlushStrobe, 0));
    return first.Result();
  }
  // The board's output (raw at the current sample width, or RGB888 from its
  // ISP when `rgb`) switched with the stream paused and the frame memory
  // held, then `lineLength` for the new output. Every step runs, so the
  // stream is always let go; the first failure is the result, traced since
  // the pixel-format slot returns nothing.
  template <typename LineLength>
  HRESULT SwitchOutputPaused(bool rgb, LineLength&& lineLength) {
    FirstFailure first(Pause(true));
    first.Keep(SwitchSampleWidth([&] {
      FirstFailure output(bWriteReg(ioboard::kRgbOutput, rgb ? 1 : 0));
      output.Keep(lineLength());
      return output.Result();
    }));
    first.Keep(Pause(false));
    if (first.Result() < 0) LOG_ERROR("%s: 0x%08x", "SetPixelFormat", static_cast<uint32_t>(first.Result()));
    return first.Result();
  }
  // The bracket register's row.
  RegRow Bracket(bool on) const { return Page(2, sensor_.bracket, on ? 1 : 0); }

  // The boards whose sensor takes every trigger mode itself, with the
  // stream held around the switch (HoldStream): video flushes the frame
  // memory and lets the stream go before the sequencer stops and exposure
  // and gain are sent again; software and external trigger switch the
  // sensor, take the source or the mixed flag, send exposure and gain
  // again and flush before the stream goes on. Without `switchSensor` the
  // sensor stays as it is in software and external trigger (a board whose
  // sensor is switched only on the way out of video mode).
  void SwitchTriggerModeHeld(bool switchSensor = true);
  // The boards whose trigger switch is the sensor's alone: the stream halted
  // (HoldStream), 10 ms, the sensor out of trigger mode in video, into it in
  // software trigger (then the software source) and external trigger, the
  // stream let go, 10 ms. Codes are dropped.
  void SwitchSensorTriggerHeld();
  // Their trigger counts: 0xFFFF takes the sensor out of trigger mode, 0
  // re-arms it with the stream halted (1 ms between out and in, the first
  // failure ending the re-arm), and the stream is let go again whatever
  // failed; any other count is a burst released at once by the software
  // pulse from the software source. The first failure is returned.
  HRESULT TriggerSensorHeld(uint16_t count);
  // Their trigger counts: 0 re-arms the sensor (`rearmMs` between off and
  // on), 0xFFFF cancels the burst, any other count is one; a cancel or a
  // burst is released at once by the model's software pulse when software
  // triggers are accepted.
  HRESULT TriggerHeld(uint16_t count, uint32_t rearmMs);
  // Its re-arm alone, `settleMs` more between the sensor's return to
  // trigger mode and the flush; every step runs, so the stream is always
  // let go, and the first failure is returned.
  HRESULT RearmHeld(uint32_t rearmMs, uint32_t settleMs = 0);
  // A window rectangle (all zero: the whole frame of the resolution) as
  // window(width, height, x, y); E_INVALIDARG for an empty one.
  template <typename Window>
  HRESULT WriteRoiAs(const RECT* rect, Window&& window) {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, RowWidth(), RowHeight());
    if (r.right <= r.left || r.bottom <= r.top) return E_INVALIDARG;
    window(static_cast<uint32_t>(r.right - r.left), static_cast<uint32_t>(r.bottom - r.top),
           static_cast<uint32_t>(r.left), static_cast<uint32_t>(r.top));
    return S_OK;
  }
  // The boards whose stream pauses (Pause) around a trigger switch: the
  // stored mode's switch in the boards' order (video: the sensor out, the
  // mixed flag and the sequencer cleared, exposure and gain sent again once
  // the sequencer took its write; software trigger: the sensor in and the
  // software source; external: the sensor in and the mixed flag), `enter`
  // before the sensor goes into trigger mode, `done` before the stream goes
  // on. Codes are dropped.
  template <typename Enter, typename Done>
  void SwitchTriggerModePaused(Enter&& enter, Done&& done) {
    SwitchTriggerModeWithPause(
        *this, Io(), Pl(), [this](uint8_t on) { return SetSensorTrigger(on); }, enter, done);
  }
  // Their trigger counts: 0xFFFF takes the sensor out of trigger mode, 0
  // re-arms it with the stream paused (1 ms between out and in, then the
  // frame memory flushed), any other count is a burst released at once by
  // the software pulse when software triggers are accepted. The first
  // failure is returned.
  HRESULT TriggerPaused(uint16_t count);
  // A start step that primes a trigger mode: the sensor and board into it,
  // the software source written unstored and one software-triggered frame
  // of 100 us (the pulse as one pair list, or as three single writes), a
  // failure of either ending the step; exposure, gain and the stored source
  // again, 5 ms. Then in every mode the stream on (its failure the step's
  // where `streamReported`) and the frame memory flushed, whose result is
  // the step's.
  HRESULT PrimedStartStep(bool pulseAsList, bool streamReported);
  // The boards whose trigger switch halts the stream with the legacy
  // initialisation's steps 0 and 3 (10 ms after each): video takes the
  // sensor out of trigger mode, clears the mixed flag and switches the
  // sequencer off through the model's own slot 68; software trigger takes
  // the sensor in and the software source; external trigger takes it in
  // and the mixed flag; then the frame memory is flushed. Codes are dropped.
  void SwitchTriggerModeHalted();
  // Their trigger counts: 0xFFFF takes the sensor out of trigger mode; 0
  // re-arms it with the stream halted (10 ms, out, 1 ms, in, 1 ms, the
  // flush), the first failure ending the re-arm's steps but never the
  // restart, which a halted stream would otherwise wait for, and being the
  // result; any other count is a burst, released at once by one software
  // pulse of single writes when software triggers are accepted.
  HRESULT TriggerHalted(uint16_t count);
  // The end of a start-up in a trigger mode: the sensor (or board) armed,
  // the stored source written again, 5 ms, the frame memory flushed; codes
  // dropped. Nothing in video mode.
  void ArmStoredTrigger();
  // The stream held (or let go) around that re-arm: the board's pause, or
  // on boards that take it so the legacy initialisation's steps 0 and 3.
  virtual HRESULT HoldForRestart(bool hold) { return Pause(hold); }
  // The stream halted (or let go) around a trigger switch: the legacy
  // initialisation's steps 0 and 3, or a later board's pause request.
  virtual HRESULT HoldStream(bool hold) { return bLegacyInit(hold ? 0 : 3); }

  static constexpr uint16_t kFlushStrobe = ioboard::kFlushStrobe;

  const SonyIoSensor& sensor_;
  const FrameMemoryRegs* memoryRegs_ = &kIoFrameMemory;  // where FrameMemory() and SetRealtime() write
  uint16_t slots_ = 0;
  bool realtime_ = false;
  uint8_t lastMode_ = 0;  // the trigger mode slot 22 saw last
};

template <class CModel>
class SonyIoBoard : public SonyIoBoardBase, public PlUsb<CModel> {
 public:
  HRESULT OpenUSB() override { return OpenBoard(); }

 protected:
  SonyIoBoard(const SonyIoSensor& sensor, const CamModel* model, Implcfg* cfg, const char16_t* path)
      : SonyIoBoardBase(sensor, model, cfg, path), PlUsb<CModel>(model, cfg) {}
  PlBase& Pl() override { return *this; }
};

// The shared model constants: a 68-byte trailer counting 100 ticks a
// microsecond, the board's white balance and matrix switched on.
constexpr UsbModelConsts SonyIoBoardConsts() {
  UsbModelConsts c;
  c.trailerBytes = 68;
  c.tickMHz = 100.0;
  c.ispStages = ispstage::kWb | ispstage::kMatrix;
  c.legacyStart = true;
  return c;
}

// Capabilities of the I/O boards with a trigger counter: the family's, the
// boards' set and the counter; 0x10000 with catalogue bit 56, 0x20000 from
// the FPGA version byte 56 on.
uint32_t CountingIoBoardCaps(CUsb& cam);

// The precise frame rate's bounds (0.1 frames a second) of the boards that
// time trigger frames, lines of `line` clocks at `lineMHz`: in trigger mode
// the trigger frame of `triggerLines` lines and a microsecond, or at the
// slowest a 65535-line frame and the longest exposure (15 s unless the
// board says otherwise); otherwise the shortest frame (`minFrame` lines), or
// at the slowest the longest frame (`longestFrame` - 1 lines) at the base
// line length.
struct TriggerFrameClock {
  double lineMHz;
  uint64_t frameClock10;  // the line clock in 0.1 Hz
  uint32_t longestFrame;
  double longestExposureUs = 15000000.0;
};
uint32_t TriggerFrameMaxRate(bool triggered, uint32_t triggerLines, uint32_t minFrame, uint32_t line,
                             const TriggerFrameClock& c);
uint32_t TriggerFrameMinRate(bool triggered, uint32_t line, uint32_t baseLine, const TriggerFrameClock& c);

}  // namespace vantrel
