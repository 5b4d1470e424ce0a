// The camera of the 1600 x 1100 sensor on the faster boards of the
// 74.0371 MHz I/O-line board, from its description (Sensor1760Desc): the
// body those boards share: exposures of 1 to 5 us through the sensor's
// short-exposure register set, up to eight regions read out at once,
// dual-gain (HDR) formats, a low-power sensor mode and a self-trigger mode
// in which the sensor fires on brightness in a sensing window; the colour
// boards have none of these but send RGB888 from the board's ISP, and the
// low-noise board switches its readout by a mode list.
#include "device/roi_list.h"
#include "device/self_trigger.h"
#include "models/common/io_board_74.h"
#include "models/common/sensor_1760_desc.h"
#include "models/core/long_frame_rule.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace sensor1760 {

constexpr uint32_t kLongFrameLimit = 0xFFFFE7;  // lines past which the frame stays at 24 bits
constexpr uint8_t kSelfTrigger = 4;             // the trigger mode
constexpr uint32_t kLowPowerCaps = 0x1000, kCaps4000 = 0x4000;
constexpr size_t kModeListRows = 32;  // a mode list with the rows around it

// The short-exposure register values (A, B) by exposure in microseconds:
// 0 and 5 share a row.
constexpr uint8_t kShortA[6][2] = {{0x00, 0x01}, {0x49, 0x4A}, {0x39, 0x3A}, {0x25, 0x26}, {0x13, 0x14}, {0x00, 0x01}};

// The rows that switch the sensor into (values A, B) or out of its short
// exposure set.
inline RowList<18> ShortExposureRows(bool on, uint8_t a, uint8_t b) {
  RowList<18> rows(Reg(reg::kHold, 1), Reg(reg::kShortShutterA, on ? a : 0x00), Reg(reg::kShortShutterA + 1, 0x00),
                   Reg(reg::kShortLimitA, on ? 0xFF : 0x00), Reg(reg::kShortLimitA + 1, on ? 0x0F : 0x00),
                   Reg(reg::kShortShutterB, on ? b : 0x01), Reg(reg::kShortShutterB + 1, 0x00),
                   Reg(reg::kShortLimitB, on ? 0xFF : 0x01), Reg(reg::kShortLimitB + 1, on ? 0x0F : 0x00));
  for (const RegRow& r : kShortExposureFixed) rows.Add(r);
  rows.Add(Reg(reg::kHold, 0));
  return rows;
}

// A value over three sensor registers of one page, low byte first.
template <size_t N>
void AddBytes(RowList<N>& rows, uint16_t r, uint32_t v) {
  for (uint8_t i = 0; i < 3; ++i) rows.Add(Reg(static_cast<uint16_t>(r + i), (v >> (8 * i)) & 0xFF));
}

inline uint32_t RoundUp(uint32_t v, uint32_t to) { return (v + to - 1) / to * to; }

// A window over the registers o to o + 7: x, y, width and height, each
// low byte then high bits.
template <size_t N>
void AddWindow(RowList<N>& rows, uint16_t o, uint32_t x, uint32_t y, uint32_t w, uint32_t h) {
  const uint32_t values[8] = {x & 0xFF, (x >> 8) & 0x1F, y & 0xFF, (y >> 8) & 0x0F,
                              w & 0xFF, (w >> 8) & 0x1F, h & 0xFF, (h >> 8) & 0x0F};
  for (uint16_t i = 0; i < 8; ++i) rows.Add(Reg(static_cast<uint16_t>(o + i), values[i]));
}

// The sensor's timing value for a line of `line` clocks.
inline uint8_t TimingValue(uint32_t line) {
  struct Step {
    uint32_t upTo;
    uint8_t value;
  };
  static constexpr Step kSteps[] = {{379, 0x00}, {395, 0x14}, {415, 0x26}, {429, 0x2E}, {439, 0x08},
                                    {449, 0x11}, {459, 0x1B}, {469, 0x27}, {479, 0x30}};
  for (const Step& s : kSteps)
    if (line <= s.upTo) return s.value;
  return 0x00;
}

// Shutter and frame lines for an exposure of `lines`: the frame grows
// (to at most 24 bits) when the exposure does not fit before it.
inline void ShutterAndFrame(uint32_t lines, uint32_t& shutter, uint32_t& frame) {
  static_assert(kLongFrameLimit == board74::kLongestFrame - kShutterMin, "the longest frame less the floor");
  const FrameShutter fs = ApplyLongFrameRule(lines, frame, LongFrame(kShutterMin, board74::kLongestFrame));
  shutter = fs.shutter;
  frame = fs.frameLength;
}

// The sensor's readout-gain registers for dual-gain (h) or linear readout.
inline RowList<3> GainModeRows(bool h) {
  return RowList<3>(Reg(reg::kReadoutGain, h ? 0x26 : 0x24), Reg(reg::kReadoutLevel, h ? 0x78 : 0xF0),
                    Reg(reg::kDualGainLevel, h ? 0x70 : 0x00));
}
inline RegRow LowPowerRow(bool on) { return Reg(reg::kLowPower, on ? 0x3F : 0x20); }

}  // namespace sensor1760

namespace {

// A class, not a model: the family camera that runs every Sensor1760Desc
// description.
class Sensor1760Camera : public IoBoard74Camera {
  using Base = IoBoard74Camera;

 public:
  Sensor1760Camera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Sensor1760Desc& sensor)
      : Base(model, cfg, path, sensor.board), v_(sensor.variant) {}

  uint32_t GetCaps() override {  // 3
    using namespace sensor1760;
    return v_.colour ? Base::GetCaps() : Base::GetCaps() | kLowPowerCaps | kCaps4000;
  }

  // 1 to 5 us run on the sensor's short-exposure set, which leaves the
  // frame as it is; longer exposures restore the normal set first. In
  // self-trigger mode the self-trigger program owns shutter and frame. The
  // colour board has no short set: shutter, frame and timing in one list.
  HRESULT SetExpoTime(uint32_t time) override {  // 13
    using namespace board74;
    using namespace sensor1760;
    if (v_.colour) return Base::SetExpoTime(time);
    const uint32_t t = time > kOffsetUs ? time - kOffsetUs : 0;
    uint32_t ticks = Ticks(t);
    this->shutter_ = kShutterMin;
    if (time <= kOffsetUs) {
      shortMode_ = true;
      ticks = time <= 1 ? 1 : Ticks(time - 1);
      SendBulkRows(*this, ShortExposureRows(true, kShortA[time][0], kShortA[time][1]));
    } else {
      if (shortMode_) {
        shortMode_ = false;
        SendBulkRows(*this, ShortExposureRows(false, 0, 0));
      }
      const uint32_t lines = ExposureLines(t, this->line_);
      uint32_t s = this->shutter_, f = this->RateFrame();
      LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u, loopperiod = %u", "SetExpoTimeInternal", f,
                this->Pl().preciseRate.load(), this->line_, this->LoopTicks());
      ShutterAndFrame(lines, s, f);
      this->shutter_ = s;
      this->frame_ = f;
      if (this->triggerMode < kSelfTrigger) {
        using board74::SensorByte;
        namespace reg = board74::sensor;
        const RowList<8> rows(this->Bracket(true), SensorByte(reg::kShutter, s, 0), SensorByte(reg::kShutter, s, 1),
                              SensorByte(reg::kShutter, s, 2), SensorByte(reg::kFrameLength, f, 0),
                              SensorByte(reg::kFrameLength, f, 1), SensorByte(reg::kFrameLength, f, 2),
                              this->Bracket(false));
        SendBulkRows(*this, rows);
      }
    }
    RowList<9> timing;
    this->AddTiming(timing, ticks, Ticks(shortMode_ ? 1 : kOffsetUs));
    SendBulkRows(*this, timing);
    return this->WriteStrobeDelays();
  }

  // 19: in self-trigger mode the sensor keeps triggering itself: the
  // stream starts without the external trigger switch (which would leave
  // the sensor waiting for an input edge) and without a software pulse.
  HRESULT StartStep() override {
    if (this->triggerMode != sensor1760::kSelfTrigger) return Base::StartStep();
    const HRESULT hr = SendBulkRows(*this, sensor1760::kSelfTriggerSwitch);
    if (hr < 0) return hr;
    this->bWriteReg(ioboard::kStream, 1);
    return this->DdrFlush();
  }

  // 21: the new format (stored) switches the sensor between its dual-gain
  // and linear readout, with the frame memory held; the colour board
  // switches its sample width and RGB output.
  void SetPixelFormat(uint8_t previous) override {
    if (v_.lowNoise) return SwitchModeList();
    if (v_.colour) return Base::SetPixelFormat(previous);
    this->Pause(true);
    const bool h = Hdr();
    RowList<6> rows(this->Bracket(true));
    for (const RegRow& r : sensor1760::GainModeRows(h)) rows.Add(r);
    rows.Add(this->Bracket(false));
    rows.Add(RegRow{sensor1760::board::kDualGain, h});
    SendBulkRows(*this, rows);
    this->bWriteReg(Base::kFlushStrobe, 1);
    this->bWriteReg(ioboard::kHighBitDepth, this->Pl().pixelFormat != 0);
    Bandwidth(this->Pl().bandwidth, true);
    WriteCurrentRoi();
    this->bFifoReset();
    host::SleepMs(30);
    this->bWriteReg(Base::kFlushStrobe, 0);
    this->Pause(false);
  }

  HRESULT SetRoiN(const RECT* rects, uint32_t count) override {  // 24
    if (v_.colour) return Base::SetRoiN(rects, count);
    RECT bounding{};
    return ValidateRoiN(&bounding, rects, count, 8, 4, 8, 8);
  }

  ByteList GetDeviceList() override {  // 110: HDR12HL alone
    return v_.colour ? Base::GetDeviceList() : ByteList{{17}, 1};
  }

  // 113: the sensing window, its thresholds and pixel counts, and the
  // shutter, frame and gain the sensor senses with.
  HRESULT SetSelfTrigger(const SelfTriggerRecord* record) override {
    using namespace sensor1760;
    if (v_.colour) return Cam::SetSelfTrigger(record);
    if (!record) return E_POINTER;
    const SelfTriggerRecord& r = *record;
    const uint32_t x = r.left & ~7u, y = r.top & ~15u, w = RoundUp(r.width, 32), h = RoundUp(r.height, 16);
    const uint32_t lines =
        board74::ExposureLines(r.expoTime > board74::kOffsetUs ? r.expoTime - board74::kOffsetUs : 0, this->line_);
    uint32_t shutter = kShutterMin, frame = this->RateFrame();
    ShutterAndFrame(lines, shutter, frame);
    const uint16_t gain = GainCode(r.expoGain, kGainSteps01dB);
    const uint64_t area = uint64_t{h} * w;
    const uint32_t n0 = static_cast<uint32_t>(r.count[0] * area / 1000);
    const uint32_t n1 = static_cast<uint32_t>(r.count[1] * area / 1000);
    RowList<36> rows(this->Bracket(true));
    AddWindow(rows, reg::kWindow, x, y, w, h);
    for (uint16_t i = 0; i < 2; ++i) {
      rows.Add(Reg(static_cast<uint16_t>(reg::kSenseThreshold + 2 * i), r.threshold[i] & 0xFF));
      rows.Add(Reg(static_cast<uint16_t>(reg::kSenseThreshold + 2 * i + 1), (r.threshold[i] >> 8) & 0x0F));
    }
    AddBytes(rows, reg::kSenseCount, n0);
    AddBytes(rows, reg::kSenseCountSecond, n1);
    AddBytes(rows, board74::sensor::kShutter, shutter);
    AddBytes(rows, reg::kSecondShutter, shutter);
    AddBytes(rows, board74::sensor::kFrameLength, frame);
    AddBytes(rows, reg::kSenseFrameLength, frame);
    for (const uint16_t g : {reg::kGain, reg::kSecondGain}) {
      rows.Add(Reg(g, gain & 0xFF));
      rows.Add(Reg(static_cast<uint16_t>(g + 1), (gain >> 8) & 1));
    }
    rows.Add(this->Bracket(false));
    const HRESULT hr = SendBulkRows(*this, rows);
    if (hr < 0) return hr;
    WriteCurrentRoi();
    return S_OK;
  }

  HRESULT SetLowPower(int32_t on) override {  // 116
    if (v_.colour) return Cam::SetLowPower(on);
    const RowList<3> rows(this->Bracket(true), sensor1760::LowPowerRow(on != 0), this->Bracket(false));
    return SendBulkRows(*this, rows);
  }

  // 155: the regions' enable bits (two a region), each region's offset from
  // the sensor's right and bottom edges and its size (the last one 16 wider
  // and 8 taller), then the board's window of their enclosing rectangle.
  HRESULT WriteRoiN(const RECT* rects, uint32_t count, const RECT* bounding) override {
    if (v_.colour) return Base::WriteRoiN(rects, count, bounding);
    if (count == 0 || !rects || !bounding) return this->WriteRoi(nullptr);
    const uint32_t n = count < 8 ? count : 8;
    const uint16_t m = static_cast<uint16_t>((1u << (2 * n)) - 1);
    namespace reg = sensor1760::reg;
    using sensor1760::Reg;
    RowList<128> rows(Reg(reg::kSetting, 1), Reg(reg::kStandby, 1), this->Bracket(true),
                      Reg(reg::kRegionEnable, m & 0xFF), Reg(reg::kRegionEnable + 1, m >> 8));
    for (uint32_t i = 0; i < n; ++i) {
      const RECT& r = rects[i];
      const bool last = i + 1 == n;
      const uint32_t x = board_.fullWidth - uint32_t(r.right), y = board_.fullHeight - uint32_t(r.bottom);
      sensor1760::AddWindow(rows, static_cast<uint16_t>(reg::kWindow + 8 * i), x, y,
                            uint32_t(r.right - r.left) + (last ? 16 : 0), uint32_t(r.bottom - r.top) + (last ? 8 : 0));
      rows.Add(this->Bracket(false));
      rows.Add(Reg(reg::kStandby, 0));
    }
    this->width_ = static_cast<uint32_t>(bounding->right - bounding->left);
    this->height_ = static_cast<uint32_t>(bounding->bottom - bounding->top);
    namespace board = sensor1760::board;
    rows.Add(RegRow{board::kCropWidth, static_cast<uint16_t>(this->width_ / 4)});
    rows.Add(RegRow{board::kCropHeight, static_cast<uint16_t>(this->height_)});
    rows.Add(RegRow{board::kCropLeft, 1});
    rows.Add(RegRow{board::kCropTop, 0x20});
    rows.Add(Reg(reg::kSetting, 0));
    SendPairRows(*this, rows);
    this->SetDdrFrame(static_cast<uint16_t>(this->width_), static_cast<uint16_t>(this->height_));
    this->DdrFlush();
    Bandwidth(this->Pl().bandwidth, true);
    return S_OK;
  }

  // The fixed set-up, the clock set-up, the readout and level set-up (with
  // the dual-gain readout on the monochrome boards), the low-power mode,
  // the readout mode, the full window, then the sensor out of standby.
  HRESULT SensorInit(uint32_t) override {
    using namespace sensor1760;
    HRESULT hr = SendBulkRows(*this, board_.main, board_.mainCount);
    if (hr < 0 || (hr = SendBulkRows(*this, Base::kClockSetup)) < 0) return hr;
    if (v_.lowNoise) {
      SendBulkRows(*this, FormatRows(false));
      SendBulkRows(*this, v_.lowNoise->levels, v_.lowNoise->levelCount);
      return ReadoutModeAndRun();
    }
    const bool h = Hdr();
    const bool wide = v_.colour ? Raw12() : this->HighBitDepth();
    RowList<19> setup(RegRow{ioboard::kHighBitDepth, static_cast<uint16_t>(wide)});
    if (v_.colour) {
      setup.Add(kSetupStart);
      setup.Add(Reg(reg::kReadoutGain, 0x24));
    } else {
      for (const RegRow& r : GainModeRows(h)) setup.Add(r);
      setup.Add(RegRow{board::kDualGain, h});
      setup.Add(kSetupStart);
    }
    for (const RegRow& r : kLevelSetup) setup.Add(r);
    SendBulkRows(*this, setup);
    if (!v_.colour) {
      const RowList<3> power(this->Bracket(true), LowPowerRow(this->Pl().lowPower != 0), this->Bracket(false));
      SendBulkRows(*this, power);
    }
    return ReadoutModeAndRun();
  }

  // 39: the readout by the pipeline's low-noise flag: at 12 bits the flag
  // alone (the mode list keeps its low-noise values), else the mode list
  // again with the memory held and the sensor in standby, then the line for
  // it. Boards before the switch's FPGA version have no low-noise readout to
  // switch to: E_NOTIMPL, not a success that changed nothing.
  HRESULT SetLowNoise(int32_t on) override {
    if (!v_.lowNoise) return Base::SetLowNoise(on);
    if (this->fpgaVersion < v_.lowNoise->switchFrom) return E_NOTIMPL;
    const uint16_t flag = LowNoiseFlag() ? 1 : 0;
    if (Raw12()) return this->bWriteReg(sensor1760::kLowNoiseSwitch, flag);
    RowList<sensor1760::kModeListRows> rows(RegRow{Base::kFlushStrobe, 1},
                                            sensor1760::Reg(sensor1760::reg::kStandby, 1),
                                            RegRow{sensor1760::kLowNoiseSwitch, flag});
    AddModes(rows);
    rows.Add(sensor1760::Reg(sensor1760::reg::kStandby, 0));
    SendBulkRows(*this, rows);
    Bandwidth(this->Pl().bandwidth, true);
    host::SleepMs(1);
    return this->bWriteReg(Base::kFlushStrobe, 0);
  }

  // The low-noise board's trailer counts ticks of its clock by FPGA version.
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    if (!v_.lowNoise) return Base::ReadFrame(frame, width, height, abort);
    UsbModelConsts consts = kUsb;
    consts.tickMHz = v_.lowNoise->tickMHz[this->fpgaVersion >= v_.lowNoise->switchFrom];
    return UsbReadFrame(*this, *this, consts, frame, width, height, abort);
  }

 protected:
  uint32_t PeriodLines() override { return this->minFrame_ + sensor1760::kTriggerExtra; }

  // Self-trigger: the sensor's trigger switch and its readout window block.
  void OtherTriggerMode() override {
    if (this->triggerMode != sensor1760::kSelfTrigger) return;
    SendBulkRows(*this, sensor1760::kSelfTriggerSwitch);
    this->DdrFlush();
    host::SleepMs(10);
    this->Pause(false);
  }

  // The line length of the link and sample width (three times for RGB),
  // and the sensor's timing value for it.
  HRESULT Bandwidth(uint32_t percent, bool apply) override {
    const uint32_t w = this->width_, h = this->height_;
    this->minFrame_ = Hdr() ? 2 * h + 128 : h + 116;
    this->SetDdrFrame(static_cast<uint16_t>(w), static_cast<uint16_t>(h));
    const bool raw12 = Raw12();
    const uint32_t fast = v_.lowNoise ? v_.lowNoise->fastLine[LowNoiseFlag()] : 338;
    this->baseLine_ = this->Link() ? (raw12 ? 564 : fast) : (raw12 ? 6688 : 3344);
    if (this->Rgb()) this->baseLine_ *= 3;
    const uint32_t line = this->LineAtBandwidth(this->baseLine_, percent);
    this->line_ = line;
    const RowList<6> rows(
        this->Bracket(true), board74::SensorByte(board74::sensor::kLineLength, line, 0),
        board74::SensorByte(board74::sensor::kLineLength, line, 1), sensor1760::Reg(sensor1760::reg::kLineTiming, 0x00),
        sensor1760::Reg(sensor1760::reg::kLineTiming + 1, sensor1760::TimingValue(line)), this->Bracket(false));
    SendBulkRows(*this, rows);
    if (apply) this->Pl().SetPrecise(this->Pl().preciseRate);
    return S_OK;
  }

  // The window in the sensor's first register block, or its second one in
  // self-trigger mode; its height in units of 16 lines (16 more in dual
  // gain).
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    this->width_ = w;
    this->height_ = h;
    const bool hdr = Hdr();
    const uint32_t sensorWidth = w + uint32_t{v_.widthPad};
    const uint32_t sensorHeight =
        sensor1760::RoundUp(h + uint32_t{v_.heightBefore}, 16) + v_.heightAfter + (hdr ? 16u : 0u);
    const uint16_t block =
        this->triggerMode == sensor1760::kSelfTrigger ? sensor1760::reg::kSecondWindow : sensor1760::reg::kWindow;
    namespace board = sensor1760::board;
    RowList<13> rows(sensor1760::Reg(sensor1760::reg::kRegionEnable, 0x03));
    sensor1760::AddWindow(rows, block, x, y, sensorWidth, sensorHeight);
    rows.Add(RegRow{board::kCropWidth, static_cast<uint16_t>(w >> 2)});
    rows.Add(RegRow{board::kCropHeight, h});
    rows.Add(RegRow{board::kCropLeft, v_.cropLeft});
    rows.Add(RegRow{board::kCropTop, static_cast<uint16_t>(hdr ? 0x14 : 0x20)});
    SendBulkRows(*this, rows);
    this->SetDdrFrame(w, h);
    this->DdrFlush();
  }

 private:
  // The dual-gain formats 14 to 18, on the monochrome boards.
  bool Hdr() { return !v_.colour && this->Pl().pixelFormat >= 14 && this->Pl().pixelFormat <= 18; }
  bool Raw12() { return this->Pl().pixelFormat == pl::kRaw12; }
  bool LowNoiseFlag() { return this->Pl().GetLowNoise(); }

  // The readout mode in the hold, the full window, the sensor out of standby.
  HRESULT ReadoutModeAndRun() {
    RowList<5> mode(this->Bracket(true));
    for (const RegRow& r : sensor1760::kReadoutMode) mode.Add(r);
    mode.Add(this->Bracket(false));
    SendBulkRows(*this, mode);
    SetWindow(board_.fullWidth, board_.fullHeight, 0, 0);
    return this->Run();
  }

  // The mode list: its low-noise values with the low-noise flag or at 12 bits.
  template <size_t N>
  void AddModes(RowList<N>& rows) {
    const bool m = Raw12() || LowNoiseFlag();
    const LowNoiseReadout& n = *v_.lowNoise;
    for (uint8_t i = 0; i < n.modeCount; ++i)
      rows.Add(sensor1760::Reg(n.modes[i].reg, m ? n.modes[i].on : n.modes[i].off));
  }
  // The low-noise flag, the sample width, RGB output and the mode list, with
  // the sensor in standby around them when `standby`.
  RowList<sensor1760::kModeListRows> FormatRows(bool standby) {
    using namespace sensor1760;
    RowList<kModeListRows> rows;
    if (standby) rows.Add(Reg(reg::kStandby, 1));
    rows.Add(RegRow{kLowNoiseSwitch, static_cast<uint16_t>(LowNoiseFlag() ? 1 : 0)});
    rows.Add(RegRow{ioboard::kHighBitDepth, static_cast<uint16_t>(Raw12() ? 1 : 0)});
    rows.Add(RegRow{Base::kRgbOutput, static_cast<uint16_t>(this->Rgb() ? 1 : 0)});
    AddModes(rows);
    if (standby) rows.Add(Reg(reg::kStandby, 0));
    return rows;
  }
  // The low-noise board's format switch: the stream paused and the memory
  // held while the format rows and the line for the new format go out.
  void SwitchModeList() {
    this->Pause(true);
    this->bWriteReg(Base::kFlushStrobe, 1);
    host::SleepMs(1);
    this->bFifoReset();
    host::SleepMs(1);
    SendBulkRows(*this, FormatRows(true));
    Bandwidth(this->Pl().bandwidth, true);
    this->bWriteReg(Base::kFlushStrobe, 0);
    this->Pause(false);
  }

  void WriteCurrentRoi() {
    const RECT r{this->roiDevice[0], this->roiDevice[1], this->roiDevice[2], this->roiDevice[3]};
    this->WriteRoi(&r);
  }

  const Sensor1760Variant& v_;
  bool shortMode_ = false;
};

}  // namespace

ICam* NewSensor1760Camera(const Sensor1760Desc& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sensor1760Camera>>(path, std::move(cfg), model, sensor);
}

}  // namespace vantrel
