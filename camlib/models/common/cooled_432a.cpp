// The camera of the 1600 x 1100 sensor of chip 0x432A on the cooled
// I/O-line board of one 50 MHz clock, from its description
// (cooled432a::Desc). A class of its own rather than a setting of the
// other cooled I/O-line cameras: its shutter is held in the sensor's three
// bytes around the board's frame, its trigger period and frame rows follow
// the window, its window and start-up are the sensor's bridged lists and
// its gain the sensor's 0.1 dB code, none of which the 0x1605 or the
// 74 MHz 0x432A cameras share. What the I/O-line boards do alike (trigger
// switches with the stream paused, bursts, the frame memory's rows, the
// sample-width switch, cooling) comes from their shared bodies.
#include <algorithm>
#include <cstdint>

#include "base/hresult.h"
#include "base/trace.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/boards/board27_map.h"
#include "models/boards/wide_io_map.h"
#include "models/common/cooled_432a_desc.h"
#include "models/common/frame_memory_io_board.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/board_cooling.h"
#include "models/sonycmos/powered_cooling.h"
#include "usb/impl_usb.h"
#include "usb/reg_table.h"

namespace vantrel {
namespace {

// The sensor's registers behind the bridge (page << 8 | register).
namespace bridgesensor {
constexpr uint16_t kStandby = 0x0200, kHold = 0x0234, kShutter = 0x0440, kGain = 0x0714, kHighGain = 0x0710;
constexpr uint16_t kWindowMode = 0x0304, kWindow = 0x0320;  // x, y, width + 16, height + 8 (low byte, high bits)
}  // namespace bridgesensor
using namespace bridgesensor;  // NOLINT: the sensor's own names

// The board's registers.
constexpr uint16_t kMode = board27::kReadoutMode;
using board27::kCropWidth, board27::kCropHeight, board27::kCropLeft, board27::kCropTop;
using board27::kFrameHigh, board27::kFrameLow;
constexpr uint16_t kCropLeftValue = 1, kCropTopValue = 35;
constexpr uint16_t kStart = ioboard::kStream;
constexpr uint16_t kExposureTop = wideio::kExposureTop, kExposureHigh = wideio::kExposureMid,
                   kExposureLow = wideio::kExposureLow;
constexpr uint16_t kHeldHigh = ioboard::kShutterHigh, kHeldLow = ioboard::kShutterLow;  // the line x shutter clocks
constexpr uint16_t kPeriodTop = wideio::kReadoutTop, kPeriodHigh = wideio::kReadoutMid,
                   kPeriodLow = wideio::kReadoutLow;
constexpr uint16_t kLinesHigh = 0xEC62, kLinesLow = 0xEC63, kFrameRows = 0xEC66;
constexpr uint16_t kSeqExposureHigh = 0xEC44, kSeqExposureLow = 0xEC46;
constexpr uint16_t kSeqShutterHigh = 0xEC47, kSeqShutterLow = 0xEC48, kSeqFrameHigh = 0xEC49, kSeqFrameLow = 0xEC4A;
constexpr uint16_t kSeqHeldHigh = wideio::kEntryShutterHigh, kSeqHeldLow = wideio::kEntryShutterLow,
                   kSeqGainHigh = wideio::kEntryGain, kSeqGain = wideio::kEntryGainLow;
constexpr uint8_t kSoftwareSource = 5;
constexpr uint32_t kExposureOffsetUs = 5;
constexpr uint32_t kShutterMin = 16;              // the shutter's least lines; the frame grows past them
constexpr uint32_t kLongestFrameRate = 16777214;  // the frame of the slowest rate, in lines
constexpr uint16_t kWindowWidthExtra = 16, kWindowHeightExtra = 8;

// The start-up's fixed lists: the clocks; the levels; the readout rows in
// the hold with the board's mode; the readout's last rows.
inline constexpr RegRow kClocks[] = {Page(4, 0x20, 0x50), Page(4, 0x21, 0x16), Page(4, 0x24, 0x50), Page(4, 0x25, 0x16),
                                     Pause(10)};
inline constexpr RegRow kLevels[] = {Page(2, 0xDC, 0x00), Page(7, 0x02, 0x09), Page(6, 0x3C, 0xF0), Page(4, 0x04, 0x00),
                                     Page(6, 0x44, 0x02), Page(6, 0x45, 0x03), Page(6, 0x00, 0x00), Page(4, 0x26, 0x93),
                                     Page(7, 0xC0, 0x10), Page(7, 0xC1, 0x00)};
inline constexpr RegRow kReadout[] = {Page(2, 0x34, 1),    Page(2, 0x3C, 0x00), Page(2, 0xE2, 0x0C),
                                      Page(2, 0xE3, 0x0C), Page(2, 0x34, 0),    {kMode, 0}};
inline constexpr RegRow kReadoutEnd[] = {Page(7, 0x20, 0x1F), Page(7, 0x40, 0x00), Page(7, 0x98, 0x3F),
                                         Page(2, 0x00, 0x00), Pause(25)};

RegRow Sensor(uint16_t reg, uint32_t value) {
  return Page(static_cast<uint8_t>(reg >> 8), static_cast<uint8_t>(reg & 0xFF), static_cast<uint8_t>(value));
}

// A class, not a model: the family camera that runs every cooled432a::Desc
// description.
class Cooled432aCamera : public FrameMemoryIoBoard<Cooled432aCamera> {
  using Base = FrameMemoryIoBoard<Cooled432aCamera>;

 public:
  static constexpr UsbModelConsts kUsb = SonyIoBoardConsts();
  static constexpr double kIoClockScale = 50.0;

  Cooled432aCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const cooled432a::Desc& desc)
      : Base(desc.io, model, cfg, path, desc.clockMHz, {640, 3200, 2200, 2256, 640}), d_(desc) {}

  // The shutter in the sensor's three bytes held together, the frame on
  // the board, the exposure's clocks, the trigger period and the frame's
  // rows in one list.
  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const Timing t = TimingOf(time);
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", t.rateFrame,
              this->Pl().preciseRate.load(), line_);
    const uint32_t s = t.shutter, held = line_ * s, rows = height_ + d_.frameExtra;
    const uint64_t period = uint64_t{line_} * rows;
    const RowList<18> list(
        Sensor(kHold, 1), Sensor(kShutter, s & 0xFF), Sensor(kShutter + 1, (s >> 8) & 0xFF),
        Sensor(kShutter + 2, (s >> 16) & 0xFF), Sensor(kHold, 0), RegRow{kFrameHigh, LowWord(t.frame >> 16)},
        RegRow{kFrameLow, LowWord(t.frame)}, RegRow{kHeldHigh, LowWord(held >> 16)}, RegRow{kHeldLow, LowWord(held)},
        RegRow{kExposureTop, LowWord(t.clocks >> 32)}, RegRow{kExposureHigh, LowWord(t.clocks >> 16)},
        RegRow{kExposureLow, LowWord(t.clocks)}, RegRow{kPeriodTop, LowWord(period >> 32)},
        RegRow{kPeriodHigh, LowWord(period >> 16)}, RegRow{kPeriodLow, LowWord(period)},
        RegRow{kLinesHigh, LowWord((uint64_t{t.lines} + 1) >> 16)}, RegRow{kLinesLow, LowWord(uint64_t{t.lines} + 1)},
        RegRow{kFrameRows, LowWord(rows)});
    return SendBulkRows(*this, list);
  }

  uint32_t GetCaps() override { return BoardCapsOf(*this, d_.caps); }  // 3

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t code = GainCode(gain, kGainSteps01dB);
    const RowList<4> list(Sensor(kHold, 1), Sensor(kGain, code & 0xFF), Sensor(kGain + 1, (code >> 8) & 1),
                          Sensor(kHold, 0));
    return SendBulkRows(*this, list);
  }

  // Trigger mode arms the board with the software source; video runs it
  // on. The board started again, then the frame memory flushed.
  HRESULT StartStep() override {  // 19
    HRESULT hr;
    if (this->triggerMode) {
      if ((hr = SetSensorTrigger(1)) < 0) return hr;
      this->Io().SetTriggerSource(kSoftwareSource);
      host::SleepMs(5);
    } else if ((hr = SetSensorTrigger(0)) < 0) {
      return hr;
    }
    if ((hr = this->bWriteReg(kStart, 1)) < 0) return hr;
    return this->DdrFlush();
  }

  void SetHighBitDepth(bool) override {  // 20
    SwitchSampleWidth([this] { Bandwidth(this->Pl().bandwidth, true); });
  }

  // The new mode with the stream paused, flushed before it goes on again.
  void SetTriggerMode() override {  // 22
    SwitchTriggerModePaused([] {}, [this] { this->DdrFlush(); });
    host::SleepMs(10);
  }

  HRESULT Trigger(uint16_t count) override { return TriggerPaused(count); }  // 23

  HRESULT SetHeat(uint16_t level) override { return poweredcooling::SetHeat(*this, level); }  // 32
  HRESULT SetTEC(int32_t on) override { return cooling_.SetTec(*this, on != 0); }             // 33
  // The cooler's target after the board settled twice.
  HRESULT SetTECTarget(int32_t target) override {  // 34
    host::SleepMs(20);
    return cooling_.SetTecTarget(*this, static_cast<uint16_t>(target));
  }
  HRESULT SetFan(int32_t level) override { return cooling_.SetFan(*this, level); }  // 35

  // The sensor's conversion gain, then the gain again.
  HRESULT SetCG(int32_t mode) override {  // 36
    WriteRow(Sensor(kHighGain, mode ? 1 : 0));
    return this->Pl().CallExpoProcGain();
  }

  HRESULT GetTemperature(int16_t* temperature) override {  // 38
    return cooling_.Temperature(*this, temperature);
  }

  uint32_t GetMaxFrameRate() override { return ShortestFrameRate(); }                  // 51
  uint32_t GetMinFrameRate() override { return LongestFrameRate(kLongestFrameRate); }  // 52

  HRESULT SetBandwidth(uint32_t percent, bool apply) override { return Bandwidth(percent, apply); }  // 54

  HRESULT SetSequencerMode(int32_t on) override {  // 68
    return d_.sequencer ? Base::SetSequencerMode(on) : Cam::SetSequencerMode(on);
  }
  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t time) override {  // 70
    if (!d_.sequencer) return Cam::SetSequencerExpoTime(index, time);
    const Timing t = TimingOf(time);
    const uint32_t s = t.shutter, held = line_ * s;
    const RowList<9> list(RegRow{ioboard::kSequencerIndex, LowWord(index)},
                          RegRow{kSeqExposureHigh, LowWord(t.clocks >> 16)}, RegRow{kSeqExposureLow, LowWord(t.clocks)},
                          RegRow{kSeqShutterHigh, LowWord(s >> 16)}, RegRow{kSeqShutterLow, LowWord(s)},
                          RegRow{kSeqFrameHigh, LowWord(t.frame >> 16)}, RegRow{kSeqFrameLow, LowWord(t.frame)},
                          RegRow{kSeqHeldHigh, LowWord(held >> 16)},
                          RegRow{kSeqHeldLow, static_cast<uint16_t>(held & 0x0FFF)});
    return SendBulkRows(*this, list);
  }
  // The sequencer takes the gain code one above the live gain's.
  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    if (!d_.sequencer) return Cam::SetSequencerGain(index, gain);
    const RowList<3> list(RegRow{ioboard::kSequencerIndex, LowWord(index)}, RegRow{kSeqGainHigh, 0},
                          RegRow{kSeqGain, static_cast<uint16_t>(GainCode(gain, kGainSteps01dB) + 1)});
    return SendPairRows(*this, list);
  }

  HRESULT GetTecVoltage(uint32_t* voltage) override { return poweredcooling::ReadTecVoltage(*this, voltage); }  // 83

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // 156: the rectangle (all zero: the whole frame), then the bandwidth again.
  HRESULT WriteRoi(const RECT* rect) override {
    const HRESULT hr = WriteRoiAs(rect, [this](uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
      SetWindow(static_cast<uint16_t>(w), static_cast<uint16_t>(h), static_cast<uint16_t>(x), static_cast<uint16_t>(y));
    });
    if (hr < 0) return hr;
    return Bandwidth(this->Pl().bandwidth, true);
  }

  HRESULT SensorInit(uint32_t) override { return InitSensor(); }
  HRESULT Standby() override { return StandbySensor(10); }

 protected:
  // The board out of trigger mode (flushed, run on) or into it (stopped,
  // flushed, armed); the first failure ends it.
  HRESULT SetSensorTrigger(uint8_t on) override {
    HRESULT hr;
    if (!on) return RunOn();
    if ((hr = this->bWriteReg(kRun, 0)) < 0 || (hr = this->DdrFlush()) < 0) return hr;
    return this->bWriteReg(ioboard::kSensorTrigger, on);
  }
  void AfterTriggerSwitch(bool) override {}
  // The pulse goes out whatever it returns: the burst count was taken.
  HRESULT SoftwarePulse() override {
    SendBulkRows(*this, ioboard::kPulseRows);
    return S_OK;
  }

 private:
  struct Timing {
    uint64_t clocks;
    uint32_t lines;      // the exposure's lines, at least one
    uint32_t rateFrame;  // the precise rate's frame, before the exposure stretches it
    uint32_t frame, shutter;
  };
  // The exposure past the sensor's 5 us in clocks and in lines (rounded),
  // the frame the precise rate asks for, stretched behind the exposure.
  Timing TimingOf(uint32_t time) {
    const uint32_t u = time - kExposureOffsetUs;
    const auto clocks = static_cast<uint64_t>(u * d_.clockMHz);
    const uint64_t n = line_ ? (uint64_t{u} * ClockMHz() + line_ / 2) / line_ : 0;
    const uint32_t lines = std::max<uint32_t>(n > 0xFFFFFFFFu ? 0 : static_cast<uint32_t>(n), 1);
    Timing t{clocks, lines, PreciseFrame(), 0, kShutterMin};
    t.frame = t.rateFrame;
    if (lines < t.frame - kShutterMin)
      t.shutter = t.frame - lines;
    else
      t.frame = lines >= 0xFFFFFFFFu - kShutterMin ? 0xFFFFFFFFu : lines + kShutterMin;
    return t;
  }
  uint32_t ClockMHz() const { return static_cast<uint32_t>(d_.clockMHz); }
  HRESULT WriteRow(const RegRow& row) { return this->bWriteReg(row.reg, row.value); }

  // The sensor start-up: the maker's settings, the clocks, the sample
  // width and levels (a failure of these ends it), the conversion gain and
  // the readout rows (failures not looked at), the whole window, the
  // readout's end (a failure ends it), standby released, the mode, the
  // colour sensor's ISP, the board started.
  HRESULT InitSensor() {
    HRESULT hr;
    if ((hr = SendBulkRows(*this, d_.setUp.rows, d_.setUp.count)) < 0 || (hr = SendBulkRows(*this, kClocks)) < 0 ||
        (hr = this->bWriteReg(ioboard::kHighBitDepth, this->HighBitDepth() ? 1 : 0)) < 0 ||
        (hr = SendBulkRows(*this, kLevels)) < 0)
      return hr;
    WriteRow(Sensor(kHighGain, this->Pl().GetCG()));
    SendBulkRows(*this, kReadout);
    SetWindow(static_cast<uint16_t>(this->RowWidth()), static_cast<uint16_t>(this->RowHeight()), 0, 0);
    if ((hr = SendBulkRows(*this, kReadoutEnd)) < 0) return hr;
    WriteRow(Sensor(kStandby, 0));
    this->bWriteReg(kMode, this->Resolution());
    if (d_.colour && (hr = this->IspSetup(d_.bayer, d_.demosaic)) < 0) return hr;
    return this->bWriteReg(kStart, 1);
  }

  // The sensor's window of w x h from (x, y) and the board's crop behind
  // its fixed margin, then the window's memory, flushed.
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
    width_ = w;
    height_ = h;
    const uint32_t sw = w + kWindowWidthExtra, sh = h + kWindowHeightExtra;
    const RowList<13> list(Sensor(kWindowMode, 0x03), Sensor(kWindow, x & 0xFF), Sensor(kWindow + 1, (x >> 8) & 0x1F),
                           Sensor(kWindow + 2, y & 0xFF), Sensor(kWindow + 3, (y >> 8) & 0x0F),
                           Sensor(kWindow + 4, sw & 0xFF), Sensor(kWindow + 5, (sw >> 8) & 0x1F),
                           Sensor(kWindow + 6, sh & 0xFF), Sensor(kWindow + 7, (sh >> 8) & 0x0F),
                           RegRow{kCropWidth, static_cast<uint16_t>(w / 4)}, RegRow{kCropHeight, h},
                           RegRow{kCropLeft, kCropLeftValue}, RegRow{kCropTop, kCropTopValue});
    SendBulkRows(*this, list);
    SetDdrFrame(width_, height_);
    this->DdrFlush();
  }

  // The frame memory for w x h, then the frame's 16-byte units.
  void SetDdrFrame(uint32_t w, uint32_t h) { this->WriteFrameMemory(w, h, kPackets); }
  static constexpr PacketRule kPackets = PacketRule::kUnitsOf64;

  // The shortest frame, the memory, the line at `percent` of the bandwidth
  // (the fast link's, or USB 2.0's by sample width), then the precise rate
  // again when asked.
  HRESULT Bandwidth(uint32_t percent, bool apply) {
    const uint32_t base = this->Link() ? d_.line : this->HighBitDepth() ? d_.usb2WideLine : d_.usb2Line;
    return ApplyBandwidth(height_ + d_.frameExtra, base, kPackets, percent, apply);
  }

  const cooled432a::Desc& d_;
  BoardCooling cooling_{BoardCooling::Writes::kIoLine};
};

}  // namespace

ICam* NewCooled432aCamera(const cooled432a::Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Cooled432aCamera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
