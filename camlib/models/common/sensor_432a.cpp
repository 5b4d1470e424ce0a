// The camera of the 1600 x 1100 sensor of chip 0x432A on the two later
// revisions of the 74.0371 MHz I/O-line board. It is the board's family
// camera (IoBoard74Camera) with the programs these revisions send
// differently: every list goes as pairs with host waits or as records
// with device waits, the board's wait after an exposure is the read-out
// less the exposure (at least a floor of lines), the trigger switch
// carries the board's trigger flag in the sensor's list, the start-up ends
// with the board started by single writes and the stop/start around a
// trigger switch is the legacy steps or the pause by revision.
#include "models/common/sensor_432a_desc.h"

#include <algorithm>
#include <cmath>

#include "models/boards/wide_io_map.h"
#include "models/common/io_board_74.h"
#include "models/common/strobe_delays.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/board_filters.h"
#include "models/sonycmos/sony_bridge.h"
#include "usb/board_checks.h"

namespace vantrel {
namespace {

using namespace board74;

class Sensor432aCamera : public IoBoard74Camera {
 public:
  Sensor432aCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Sensor432aDesc& d)
      : IoBoard74Camera(model, cfg, path, d.board), d_(d) {}

  uint32_t GetCaps() override {  // 3
    // Sharpening and denoise on the earlier revision's boards from FPGA
    // version 0x0300 on; the later revision has neither.
    const uint32_t filters = d_.records ? 0 : devcap::kHwUsm | devcap::kDenoise;
    return BoardCapsOf(*this, {kIoBoardCaps | devcap::kLoopTrigger, filters, 0x0300, true});
  }

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const uint32_t rate = Pl().preciseRate;
    const uint32_t t = time > kOffsetUs ? time - kOffsetUs : 0;
    const uint32_t lines = ExposureLines(t, line_, ClockMHz());
    const uint32_t ticks = Ticks(t);
    const uint32_t loop = LoopTicks();
    const double lineTicks = kIoClockMHz * line_;
    const auto readout = static_cast<uint32_t>(std::trunc((height_ + 100) * lineTicks / ClockMHz()));
    const auto floor = static_cast<uint32_t>(std::trunc(double(line_) * d_.floorLines * kIoClockMHz / ClockMHz()));
    const uint32_t whole = Ticks(time);
    const uint32_t wait = readout > floor + whole ? readout - whole : floor;
    const uint32_t rateFrame = RateFrame();
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u, waittimeclk2fpga = %u, loopperiod = %u",
              "SetExpoTimeInternal", rateFrame, rate, line_, wait, loop);
    // A long exposure stretches the frame 12 lines beyond it, within the
    // sensor's 24 bits of frame length.
    const FrameShutter fs = ApplyShutterRule(lines, rateFrame, {kFrameExtra, 0, kFrameExtra, kFrameExtra});
    const uint32_t shutter = fs.shutter, frame = std::min(fs.frameLength, kLongestFrame);
    shutter_ = shutter;
    frame_ = frame;
    RowList<21> rows(Bracket(true), SensorByte(sensor::kShutter, shutter, 0), SensorByte(sensor::kShutter, shutter, 1),
                     SensorByte(sensor::kShutter, shutter, 2), SensorByte(sensor::kFrameLength, frame, 0),
                     SensorByte(sensor::kFrameLength, frame, 1), SensorByte(sensor::kFrameLength, frame, 2),
                     Bracket(false));
    rows.Add(RegRow{ioboard::kExposureHigh, static_cast<uint16_t>(ticks >> 16)});
    rows.Add(RegRow{ioboard::kExposureLow, static_cast<uint16_t>(ticks & 0xFFFF)});
    rows.Add(RegRow{ioboard::kExposureOffset, static_cast<uint16_t>(Ticks(kOffsetUs))});
    rows.Add(RegRow{ioboard::kFramePeriodHigh, static_cast<uint16_t>(wait >> 16)});
    rows.Add(RegRow{ioboard::kFramePeriodLow, static_cast<uint16_t>(wait & 0xFFFF)});
    rows.Add(RegRow{kLoopHigh, static_cast<uint16_t>(loop >> 16)});
    rows.Add(RegRow{kLoopLow, static_cast<uint16_t>(loop & 0xFFFF)});
    rows.Add(RegRow{kShutterHigh, static_cast<uint16_t>(shutter >> 16)});
    rows.Add(RegRow{kShutterLow, static_cast<uint16_t>(shutter & 0xFFFF)});
    if (d_.records) {
      AddTimeRows(rows, kTimeA, TimeATicks());
      AddTimeRows(rows, kTimeB, TimeBTicks());
      return SendBulkRows(*this, rows);
    }
    SendPairRows(*this, rows);
    WriteTime(kTimeA, TimeATicks());
    return WriteTime(kTimeB, TimeBTicks());
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t code = GainCode(gain, kGainSteps01dB);
    const RowList<4> rows(Bracket(true), Page(7, 0x14, code & 0xFF), Page(7, 0x15, (code >> 8) & 0x01), Bracket(false));
    return Send(rows.data(), rows.size());
  }

  // In trigger mode the sensor is switched and one software-triggered
  // exposure of 50 us fired before the real exposure, gain and trigger
  // source come back; every mode ends with the frame memory flushed.
  HRESULT StartStep() override {  // 19
    if (triggerMode) {
      HRESULT hr = SetSensorTrigger(1);
      if (hr < 0) return hr;
      Io().WriteTriggerSource(5);
      SetExpoTime(board_.startExposureUs);
      const RowList<4> burst(RegRow{ioboard::kTriggerCount, 2}, kPulse[0], kPulse[1], kPulse[2]);
      if ((hr = Send(burst.data(), burst.size())) < 0) return hr;
      host::SleepMs(20);
      bWriteReg(ioboard::kTriggerCount, Io().reg03);
      Pl().CallExpoProcBoth();
      if ((hr = Io().SetTriggerSource(Io().triggerSource)) < 0) return hr;
    }
    return DdrFlush();
  }

  void SetHighBitDepth(bool) override {  // 20
    SwitchSampleWidth([this] { return Bandwidth(Pl().bandwidth, true); });
  }

  // The stream stopped (paused on the later revision) around the switch;
  // the later revision switches the sensor into trigger operation only
  // from video mode.
  void SetTriggerMode() override {  // 22
    const bool fromVideo = lastMode_ == 0;
    lastMode_ = triggerMode;
    SwitchTriggerModeHeld(board_.switchOnEveryTrigger || fromVideo);
  }

  HRESULT Trigger(uint16_t count) override {  // 23
    // A re-arm goes on past a failing step, so the stream is always let go
    // again; the first failure is the result.
    if (count == 0) {
      FirstFailure first(HoldStream(true));
      host::SleepMs(10);
      first.Keep(SetSensorTrigger(0));
      first.Keep(Io().SetIoReg03(1));
      host::SleepMs(1);
      first.Keep(SetSensorTrigger(1));
      host::SleepMs(1);
      first.Keep(DdrFlush());
      first.Keep(HoldStream(false));
      host::SleepMs(10);
      return first.Result();
    }
    const HRESULT hr = count == 0xFFFF ? bWriteReg(ioboard::kTriggerCount, 0xFFFF) : Io().SetIoReg03(count);
    if (hr < 0) return hr;
    if (Io().triggerSource != 5 && !Mixed()) return S_OK;
    return SoftwarePulse();
  }

  HRESULT SetSharpen(int32_t level) override {  // 55
    if (d_.records) return E_NOTIMPL;
    const RowList<2> rows = boardfilters::SharpenRows(static_cast<uint16_t>(level));
    return SendPairRows(*this, rows);
  }
  HRESULT SetDenoise(int32_t level) override {  // 56
    if (d_.records) return E_NOTIMPL;
    int16_t weights[64] = {}, kernel[25] = {};
    const int code = CalcDenoiseTable(static_cast<uint8_t>(level), weights, kernel);
    return SendPairRows(*this, boardfilters::DenoiseRows(weights, kernel, code));
  }

  WordList GetWordList() override {  // 64
    if (!d_.colour || !d_.records) return Cam::GetWordList();
    static constexpr uint16_t kWords[2] = {0xFFFF, 0xFFFF};
    return {kWords, 2};
  }

  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t time) override {  // 70
    const uint32_t ticks = SequencerTicks(time);
    const RowList<3> rows(RegRow{ioboard::kSequencerIndex, static_cast<uint16_t>(index)},
                          RegRow{sensor_.sequencer.timeHigh, static_cast<uint16_t>(ticks >> 16)},
                          RegRow{sensor_.sequencer.timeLow, static_cast<uint16_t>(ticks & 0xFFFF)});
    return Send(rows.data(), rows.size());
  }
  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    const auto code = static_cast<uint16_t>(GainCode(gain, kGainSteps01dB) + 1);
    RowList<3> rows(RegRow{ioboard::kSequencerIndex, static_cast<uint16_t>(index)});
    if (d_.records) rows.Add(RegRow{kSequencerGainHigh, 0});
    rows.Add(RegRow{sensor_.sequencer.gain, code});
    return Send(rows.data(), rows.size());
  }

  // ICam 196 of the later colour camera: the board's processor off while
  // a still is taken, on again after it.
  HRESULT StillSwitch(uint32_t, int32_t entering, int32_t) override {
    if (!d_.colour || !d_.records) return S_OK;
    IspEn(entering == 0);
    return DdrFlush();
  }

  HRESULT SensorInit(uint32_t) override {
    HRESULT hr = Send(board_.main, board_.mainCount);
    if (hr < 0 || (hr = Send(kClockSetup, static_cast<uint16_t>(std::size(kClockSetup)))) < 0) return hr;
    const RegRow width{ioboard::kHighBitDepth, static_cast<uint16_t>(HighBitDepth() ? 1 : 0)};
    RowList<11> level;
    if (d_.records)
      level.Add(width);
    else if ((hr = bWriteReg(width.reg, width.value)) < 0)
      return hr;
    for (const RegRow& r : kLevel) level.Add(r);
    if ((hr = Send(level.data(), level.size())) < 0) return hr;
    const RowList<5> mode(Bracket(true), Page(2, 0x3C, 0x00), Page(2, 0xE2, 0x0C), Page(2, 0xE3, 0x0C), Bracket(false));
    Send(mode.data(), mode.size());
    SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
    if (!d_.colour) {
      // The earlier revision writes these one by one, waiting on the host.
      if (!d_.records) return WriteTable(kRunMono);
      return Send(kRunMono, static_cast<uint16_t>(std::size(kRunMono)));
    }
    if ((hr = bWriteReg(kRun[0].reg, kRun[0].value)) < 0) return hr;
    host::SleepMs(25);
    if ((hr = bWriteReg(kRun[1].reg, kRun[1].value)) < 0) return hr;
    if ((hr = IspSetup(d_.bayer, d_.demosaic)) < 0) return hr;
    if ((hr = bWriteReg(kBoardRunning, 1)) < 0) return hr;
    return bWriteReg(kStartedFlag, 1);
  }

  // I/O times A and B (slots 15 and 17) kept as the host sets them, written
  // as the frame derives them.
  HRESULT SetStrobeDelay0(uint32_t us) {
    timeA_ = us;
    return WriteTime(kTimeA, TimeATicks());
  }
  HRESULT SetStrobeDelay1(uint32_t us) {
    timeB_ = us;
    return WriteTime(kTimeB, TimeBTicks());
  }

 protected:
  // The sensor into (1) or out of (0) trigger operation, with the board's
  // trigger flag in the same list; the setting flag cleared 10 ms later.
  HRESULT SetSensorTrigger(uint8_t on) override {
    RowList<9> rows(Page(2, 0x00, 1), Page(2, 0x0C, 1), Bracket(true), Page(6, 0x00, on));
    if (d_.triggerReadout) rows.Add(Page(4, 0x30, static_cast<uint8_t>(board_.triggerCode + 2 * on)));
    rows.Add(Bracket(false));
    rows.Add(Page(2, 0x00, 0));
    rows.Add(RegRow{ioboard::kSensorTrigger, on});
    rows.Add(vantrel::Pause(10));
    const HRESULT hr = Send(rows.data(), rows.size());
    if (hr < 0) return hr;
    const RegRow release = Page(2, 0x0C, 0);
    return bWriteReg(release.reg, release.value);
  }

  HRESULT SendSequencerRows(const RegRow* rows, uint16_t count) override { return Send(rows, count); }
  // Stream stop (true) and start: the legacy steps 0 and 3 on the earlier
  // revision, the pause on the later.
  HRESULT HoldStream(bool hold) override { return d_.records ? Pause(hold) : bLegacyInit(hold ? 0 : 3); }
  HRESULT SoftwarePulse() override { return Send(kPulse, static_cast<uint16_t>(std::size(kPulse))); }
  bool UnitPackets() override { return d_.records && fpgaVersion >= 0x0802; }

  HRESULT Bandwidth(uint32_t percent, bool apply) override {
    minFrame_ = height_ + board_.minFrameMargin;
    DdrFrame(width_, height_);
    const bool high = HighBitDepth();
    baseLine_ = Link() ? board_.linkLine[high][0] : board_.slowLine[0] * (high ? 2u : 1u);
    line_ = LineAtBandwidth(baseLine_, percent);
    const RowList<4> rows(Bracket(true), SensorByte(sensor::kLineLength, line_, 0),
                          SensorByte(sensor::kLineLength, line_, 1), Bracket(false));
    Send(rows.data(), rows.size());
    if (apply) Pl().SetPrecise(Pl().preciseRate);
    return S_OK;
  }

  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    width_ = w;
    height_ = h;
    const uint32_t cw = w + (d_.records ? 8u : 16u), ch = h + 8u;
    const uint16_t crop = static_cast<uint16_t>(w / 4 + (!d_.records && d_.colour ? 1 : 0));
    const RowList<13> rows(Page(3, 0x04, 0x03), Page(3, 0x20, x & 0xFF), Page(3, 0x21, (x >> 8) & 0x1F),
                           Page(3, 0x22, y & 0xFF), Page(3, 0x23, (y >> 8) & 0x0F), Page(3, 0x24, cw & 0xFF),
                           Page(3, 0x25, (cw >> 8) & 0x1F), Page(3, 0x26, ch & 0xFF), Page(3, 0x27, (ch >> 8) & 0x0F),
                           RegRow{0x0800, crop}, RegRow{0x0900, h}, RegRow{0x0A00, board_.fullCropLeft},
                           RegRow{0x0B00, board_.fullCropTop});
    Send(rows.data(), rows.size());
    DdrFrame(w, h);
    DdrFlush();
  }

 private:
  // The frame memory's list, then its packets.
  void DdrFrame(uint16_t w, uint16_t h) {
    const bool high = HighBitDepth();
    const uint32_t bytes = uint32_t{w} * h * (high ? 2 : 1) + 4096;
    const RowList<5> memory = FrameMemory(bytes);
    Send(memory.data(), memory.size());
    const bool units = UnitPackets();
    const PacketLayout p = units ? LayoutOf(PacketRule::kUnitsOf64, w, h, high ? 2 : 1)
                                 : LayoutOf(PacketRule::kRowPackets, w, h, high ? 2 : 1);
    bWriteReg(ioboard::kPacketTail, p.tail);
    bWriteReg(ioboard::kPackets, static_cast<uint16_t>(p.packets));
    if (units) bWriteReg(ioboard::kPacketsHigh, static_cast<uint16_t>(p.packets >> 16));
  }

  // Rows as records with the device's waits, or as pair lists with the
  // host's waits between them; a failed list ends there.
  HRESULT Send(const RegRow* rows, uint16_t count) {
    if (d_.records) return SendBulkRows(*this, rows, count);
    uint16_t from = 0;
    for (uint16_t i = 0; i <= count; ++i) {
      if (i < count && rows[i].reg != kPauseRegister) continue;
      if (i > from) {
        const HRESULT hr = SendPairRows(*this, rows + from, static_cast<uint16_t>(i - from));
        if (hr < 0) return hr;
      }
      if (i < count) host::SleepMs(rows[i].value);
      from = static_cast<uint16_t>(i + 1);
    }
    return S_OK;
  }

  // An I/O time's ticks: high word first, as a pair list on the earlier
  // revision, two single writes on the later.
  HRESULT WriteTime(uint16_t high, uint32_t ticks) {
    if (d_.records) return strobe::WritePair(*this, high, ticks);
    const RowList<2> rows(RegRow{high, static_cast<uint16_t>(ticks >> 16)},
                          RegRow{static_cast<uint16_t>(high + 1), static_cast<uint16_t>(ticks & 0xFFFF)});
    return SendPairRows(*this, rows);
  }
  template <size_t N>
  static void AddTimeRows(RowList<N>& rows, uint16_t high, uint32_t ticks) {
    rows.Add(RegRow{high, static_cast<uint16_t>(ticks >> 16)});
    rows.Add(RegRow{static_cast<uint16_t>(high + 1), static_cast<uint16_t>(ticks & 0xFFFF)});
  }
  uint32_t TimeATicks() { return strobe::StartDelayTicks(triggerMode != 0, timeA_, shutter_, line_, StrobeClocks()); }
  uint32_t TimeBTicks() {
    const strobe::Clocks c = StrobeClocks();
    return strobe::Ticks(strobe::EndDelayUs(triggerMode != 0, timeB_, frame_, line_, c), c.ioMHz);
  }

  static constexpr uint16_t kLoopHigh = ioboard::kLoopPeriodHigh, kLoopLow = ioboard::kLoopPeriodLow,
                            kShutterHigh = ioboard::kShutterHigh, kShutterLow = ioboard::kShutterLow;
  static constexpr uint16_t kTimeA = 0xEC1C, kTimeB = 0xEC20;
  static constexpr uint16_t kSequencerGainHigh = wideio::kEntryGain;  // the later revision writes it 0 before the gain
  static constexpr uint16_t kBoardRunning = ioboard::kStream, kStartedFlag = 0xEC32;
  static constexpr RegRow kLevel[] = {
      Page(2, 0xDC, 0x00), Page(7, 0x02, 0x08), Page(6, 0x3C, 0xC0), Page(4, 0x04, 0x02), Page(6, 0x44, 0x02),
      Page(6, 0x45, 0x03), Page(4, 0x26, 0x93), Page(7, 0xC0, 0x10), Page(7, 0xC1, 0x00), Page(7, 0x10, 0x01)};
  // The sensor out of standby, 25 ms, the setting flag cleared.
  static constexpr RegRow kRun[] = {Page(2, 0x00, 0x00), Page(2, 0x0C, 0x00)};
  static constexpr RegRow kRunMono[] = {Page(2, 0x00, 0x00), vantrel::Pause(25), Page(2, 0x0C, 0x00),
                                        RegRow{kStartedFlag, 1}, RegRow{kBoardRunning, 1}};

  const Sensor432aDesc& d_;
  uint32_t timeA_ = 0, timeB_ = 0;
};

}  // namespace

ICam* NewSensor432aCamera(const Sensor432aDesc& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sensor432aCamera>>(path, std::move(cfg), model, sensor);
}

}  // namespace vantrel
