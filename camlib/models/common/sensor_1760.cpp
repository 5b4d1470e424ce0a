// The sensor of the 1600 x 1100 chip on the faster boards of the 74.0371
// MHz I/O-line board, from its description (Sensor1760Desc), on the
// generic camera with the 74 MHz boards' sensor beneath: what those boards
// share: exposures of 1 to 5 us through the sensor's
// short-exposure register set, up to eight regions read out at once,
// dual-gain (HDR) formats, a low-power sensor mode and a self-trigger mode
// in which the sensor fires on brightness in a sensing window; the colour
// boards have none of these but send RGB888 from the board's ISP, and the
// low-noise board switches its readout by a mode list.
#include <memory>

#include "base/trace.h"
#include "device/roi_list.h"
#include "device/self_trigger.h"
#include "host/clock.h"
#include "models/board/board74_board.h"
#include "models/board/sony_io_board.h"
#include "models/common/board74_sensor.h"
#include "models/common/sensor_1760_desc.h"
#include "models/common/usb_camera.h"
#include "models/core/long_frame_rule.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "pipeline/core/pixel_format.h"
#include "usb/io_usb.h"

namespace vantrel {
namespace sensor1760 {

constexpr uint32_t kLongFrameLimit = 0xFFFFE7;  // lines past which the frame stays at 24 bits
constexpr size_t kModeListRows = 32;            // a mode list with the rows around it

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

// A sensor of its own on the 74 MHz boards' sensor: its short-exposure
// register set, up to eight regions, dual-gain formats, low-power and
// self-trigger modes are no named rule; a model is its Sensor1760Desc.
class Sensor1760 final : public Board74Sensor {
 public:
  Sensor1760(const Sensor1760Desc& desc, SonyIoLineBoard& board)
      : Board74Sensor(desc.board, board, std::make_unique<Board74Steps>(board, desc.board)), v_(desc.variant) {}

  // 1 to 5 us run on the sensor's short-exposure set, which leaves the
  // frame as it is; longer exposures restore the normal set first. In
  // self-trigger mode the self-trigger program owns shutter and frame. The
  // colour board has no short set: shutter, frame and timing in one list.
  bool WriteExposure(Board& b, uint32_t time, const SensorState& s, HRESULT* out) override {  // 13
    using namespace board74;
    using namespace sensor1760;
    if (v_.colour) return Board74Sensor::WriteExposure(b, time, s, out);
    const uint32_t t = time > kOffsetUs ? time - kOffsetUs : 0;
    uint32_t ticks = Ticks(t);
    shutter_ = kShutterMin;
    if (time <= kOffsetUs) {
      shortMode_ = true;
      ticks = time <= 1 ? 1 : Ticks(time - 1);
      SendBulkRows(cam_, ShortExposureRows(true, kShortA[time][0], kShortA[time][1]));
    } else {
      if (shortMode_) {
        shortMode_ = false;
        SendBulkRows(cam_, ShortExposureRows(false, 0, 0));
      }
      const uint32_t lines = ExposureLines(t, line_);
      uint32_t sh = shutter_, f = RateFrame(s);
      LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u, loopperiod = %u", "SetExpoTimeInternal", f,
                s.preciseRate, line_, LoopTicksAt(s.preciseRate));
      ShutterAndFrame(lines, sh, f);
      shutter_ = sh;
      frame_ = f;
      if (s.triggerMode < kSelfTrigger) {
        using board74::SensorByte;
        namespace reg = board74::sensor;
        const RowList<8> rows(b_.Bracket(true), SensorByte(reg::kShutter, sh, 0), SensorByte(reg::kShutter, sh, 1),
                              SensorByte(reg::kShutter, sh, 2), SensorByte(reg::kFrameLength, f, 0),
                              SensorByte(reg::kFrameLength, f, 1), SensorByte(reg::kFrameLength, f, 2),
                              b_.Bracket(false));
        SendBulkRows(cam_, rows);
      }
    }
    RowList<9> timing;
    AddTiming(timing, ticks, Ticks(shortMode_ ? 1 : kOffsetUs), s);
    SendBulkRows(cam_, timing);
    *out = WriteStrobeDelays(s);
    return true;
  }

  // 19: in self-trigger mode the sensor keeps triggering itself: the
  // stream starts without the external trigger switch (which would leave
  // the sensor waiting for an input edge) and without a software pulse.
  bool StartStream(Board& b, const SensorState& s, HRESULT* out) override {
    if (s.triggerMode != sensor1760::kSelfTrigger) return Board74Sensor::StartStream(b, s, out);
    *out = SendBulkRows(cam_, sensor1760::kSelfTriggerSwitch);
    if (*out < 0) return true;
    cam_.bWriteReg(ioboard::kStream, 1);
    *out = cam_.DdrFlush();
    return true;
  }

  // 21: the new format (stored) switches the sensor between its dual-gain
  // and linear readout, with the frame memory held; the colour board
  // switches its sample width and RGB output.
  bool SwitchOutput(Board& b, uint8_t previous, const SensorState& s) override {
    if (v_.lowNoise) {
      SwitchModeList(s);
      return true;
    }
    if (v_.colour) return Board74Sensor::SwitchOutput(b, previous, s);
    cam_.Pause(true);
    const bool h = Hdr(s);
    RowList<6> rows(b_.Bracket(true));
    for (const RegRow& r : sensor1760::GainModeRows(h)) rows.Add(r);
    rows.Add(b_.Bracket(false));
    rows.Add(RegRow{sensor1760::board::kDualGain, h});
    SendBulkRows(cam_, rows);
    cam_.bWriteReg(ioboard::kFlushStrobe, 1);
    cam_.bWriteReg(ioboard::kHighBitDepth, s.pixelFormat != 0);
    ApplyBandwidth(s.bandwidth, true, s);
    WriteStoredRoi();
    cam_.bFifoReset();
    host::SleepMs(30);
    cam_.bWriteReg(ioboard::kFlushStrobe, 0);
    cam_.Pause(false);
    return true;
  }

  bool Regions(Board&, const RECT* rects, uint32_t count, const SensorState&, HRESULT* hr) override {  // 24
    if (v_.colour) return false;
    RECT bounding{};
    *hr = ValidateRoiN(&bounding, rects, count, 8, 4, 8, 8);
    return true;
  }

  bool DeviceList(ByteList* list) override {  // 110: HDR12HL alone
    if (v_.colour) return false;
    *list = ByteList{{17}, 1};
    return true;
  }

  // 113: the sensing window, its thresholds and pixel counts, and the
  // shutter, frame and gain the sensor senses with.
  bool WriteSelfTrigger(Board&, const SelfTriggerRecord* record, const SensorState& s, HRESULT* hr) override {
    if (v_.colour) return false;
    *hr = SelfTrigger(record, s);
    return true;
  }

  bool WriteLowPower(Board&, int32_t on, const SensorState&, HRESULT* hr) override {  // 116
    if (v_.colour) return false;
    const RowList<3> rows(b_.Bracket(true), sensor1760::LowPowerRow(on != 0), b_.Bracket(false));
    *hr = SendBulkRows(cam_, rows);
    return true;
  }

  // 155: the regions' enable bits (two a region), each region's offset from
  // the sensor's right and bottom edges and its size (the last one 16 wider
  // and 8 taller), then the board's window of their enclosing rectangle.
  bool WriteRegions(Board&, const RECT* rects, uint32_t count, const RECT* bounding, const SensorState& s,
                    HRESULT* hr) override {
    if (v_.colour) return false;
    if (count == 0 || !rects || !bounding) {
      *hr = cam_.WriteRoi(nullptr);
      return true;
    }
    const uint32_t n = count < 8 ? count : 8;
    const uint16_t m = static_cast<uint16_t>((1u << (2 * n)) - 1);
    namespace reg = sensor1760::reg;
    using sensor1760::Reg;
    RowList<128> rows(Reg(reg::kSetting, 1), Reg(reg::kStandby, 1), b_.Bracket(true), Reg(reg::kRegionEnable, m & 0xFF),
                      Reg(reg::kRegionEnable + 1, m >> 8));
    for (uint32_t i = 0; i < n; ++i) {
      const RECT& r = rects[i];
      const bool last = i + 1 == n;
      const uint32_t x = d_.fullWidth - uint32_t(r.right), y = d_.fullHeight - uint32_t(r.bottom);
      sensor1760::AddWindow(rows, static_cast<uint16_t>(reg::kWindow + 8 * i), x, y,
                            uint32_t(r.right - r.left) + (last ? 16 : 0), uint32_t(r.bottom - r.top) + (last ? 8 : 0));
      rows.Add(b_.Bracket(false));
      rows.Add(Reg(reg::kStandby, 0));
    }
    width_ = static_cast<uint32_t>(bounding->right - bounding->left);
    height_ = static_cast<uint32_t>(bounding->bottom - bounding->top);
    namespace board = sensor1760::board;
    rows.Add(RegRow{board::kCropWidth, static_cast<uint16_t>(width_ / 4)});
    rows.Add(RegRow{board::kCropHeight, static_cast<uint16_t>(height_)});
    rows.Add(RegRow{board::kCropLeft, 1});
    rows.Add(RegRow{board::kCropTop, 0x20});
    rows.Add(Reg(reg::kSetting, 0));
    SendPairRows(cam_, rows);
    SetDdrFrame(static_cast<uint16_t>(width_), static_cast<uint16_t>(height_), s);
    cam_.DdrFlush();
    ApplyBandwidth(s.bandwidth, true, s);
    *hr = S_OK;
    return true;
  }

  // 39: the readout by the pipeline's low-noise flag: at 12 bits the flag
  // alone (the mode list keeps its low-noise values), else the mode list
  // again with the memory held and the sensor in standby, then the line for
  // it. Boards before the switch's FPGA version have no low-noise readout to
  // switch to: E_NOTIMPL, not a success that changed nothing.
  bool WriteLowNoise(Board&, int32_t, const SensorState& s, HRESULT* hr) override {
    if (!v_.lowNoise) return false;
    *hr = LowNoise(s);
    return true;
  }

 protected:
  // The fixed set-up, the clock set-up, the readout and level set-up (with
  // the dual-gain readout on the monochrome boards), the low-power mode,
  // the readout mode, the full window, then the sensor out of standby.
  HRESULT StartUp(const SensorState& s) override {
    using namespace sensor1760;
    HRESULT hr = SendBulkRows(cam_, d_.main, d_.mainCount);
    if (hr < 0 || (hr = SendBulkRows(cam_, board74::kClockSetup)) < 0) return hr;
    if (v_.lowNoise) {
      SendBulkRows(cam_, FormatRows(false, s));
      SendBulkRows(cam_, v_.lowNoise->levels, v_.lowNoise->levelCount);
      return ReadoutModeAndRun(s);
    }
    const bool h = Hdr(s);
    const bool wide = v_.colour ? Raw12(s) : s.highBitDepth;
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
    SendBulkRows(cam_, setup);
    if (!v_.colour) {
      const RowList<3> power(b_.Bracket(true), LowPowerRow(b_.Camera().LowPowerOn()), b_.Bracket(false));
      SendBulkRows(cam_, power);
    }
    return ReadoutModeAndRun(s);
  }

  uint32_t PeriodLines(const SensorState&) override { return minFrame_ + sensor1760::kTriggerExtra; }

  // The line length of the link and sample width (three times for RGB),
  // and the sensor's timing value for it.
  HRESULT ApplyBandwidth(uint32_t percent, bool apply, const SensorState& s) override {
    const uint32_t w = width_, h = height_;
    minFrame_ = Hdr(s) ? 2 * h + 128 : h + 116;
    SetDdrFrame(static_cast<uint16_t>(w), static_cast<uint16_t>(h), s);
    const bool raw12 = Raw12(s);
    const uint32_t fast = v_.lowNoise ? v_.lowNoise->fastLine[LowNoiseFlag()] : 338;
    baseLine_ = b_.Link() ? (raw12 ? 564 : fast) : (raw12 ? 6688 : 3344);
    if (Rgb(s)) baseLine_ *= 3;
    const uint32_t line = LineAtBandwidth(baseLine_, percent);
    line_ = line;
    const RowList<6> rows(
        b_.Bracket(true), board74::SensorByte(board74::sensor::kLineLength, line, 0),
        board74::SensorByte(board74::sensor::kLineLength, line, 1), sensor1760::Reg(sensor1760::reg::kLineTiming, 0x00),
        sensor1760::Reg(sensor1760::reg::kLineTiming + 1, sensor1760::TimingValue(line)), b_.Bracket(false));
    SendBulkRows(cam_, rows);
    if (apply) b_.Camera().ApplyPreciseRate();
    return S_OK;
  }

  // The window in the sensor's first register block, or its second one in
  // self-trigger mode; its height in units of 16 lines (16 more in dual
  // gain).
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) override {
    width_ = w;
    height_ = h;
    const bool hdr = Hdr(s);
    const uint32_t sensorWidth = w + uint32_t{v_.widthPad};
    const uint32_t sensorHeight =
        sensor1760::RoundUp(h + uint32_t{v_.heightBefore}, 16) + v_.heightAfter + (hdr ? 16u : 0u);
    const uint16_t block =
        s.triggerMode == sensor1760::kSelfTrigger ? sensor1760::reg::kSecondWindow : sensor1760::reg::kWindow;
    namespace board = sensor1760::board;
    RowList<13> rows(sensor1760::Reg(sensor1760::reg::kRegionEnable, 0x03));
    sensor1760::AddWindow(rows, block, x, y, sensorWidth, sensorHeight);
    rows.Add(RegRow{board::kCropWidth, static_cast<uint16_t>(w >> 2)});
    rows.Add(RegRow{board::kCropHeight, h});
    rows.Add(RegRow{board::kCropLeft, v_.cropLeft});
    rows.Add(RegRow{board::kCropTop, static_cast<uint16_t>(hdr ? 0x14 : 0x20)});
    SendBulkRows(cam_, rows);
    SetDdrFrame(w, h, s);
    cam_.DdrFlush();
  }

 private:
  // The dual-gain formats 14 to 18, on the monochrome boards.
  bool Hdr(const SensorState& s) const { return !v_.colour && s.pixelFormat >= 14 && s.pixelFormat <= 18; }
  static bool Raw12(const SensorState& s) { return s.pixelFormat == pl::kRaw12; }
  bool LowNoiseFlag() { return b_.Camera().LowNoise(); }

  HRESULT SelfTrigger(const SelfTriggerRecord* record, const SensorState& s) {
    using namespace sensor1760;
    if (!record) return E_POINTER;
    const SelfTriggerRecord& r = *record;
    const uint32_t x = r.left & ~7u, y = r.top & ~15u, w = RoundUp(r.width, 32), h = RoundUp(r.height, 16);
    const uint32_t lines =
        board74::ExposureLines(r.expoTime > board74::kOffsetUs ? r.expoTime - board74::kOffsetUs : 0, line_);
    uint32_t shutter = kShutterMin, frame = RateFrame(s);
    ShutterAndFrame(lines, shutter, frame);
    const uint16_t gain = GainCode(r.expoGain, kGainSteps01dB);
    const uint64_t area = uint64_t{h} * w;
    const uint32_t n0 = static_cast<uint32_t>(r.count[0] * area / 1000);
    const uint32_t n1 = static_cast<uint32_t>(r.count[1] * area / 1000);
    RowList<36> rows(b_.Bracket(true));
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
    rows.Add(b_.Bracket(false));
    const HRESULT hr = SendBulkRows(cam_, rows);
    if (hr < 0) return hr;
    WriteStoredRoi();
    return S_OK;
  }

  HRESULT LowNoise(const SensorState& s) {
    if (cam_.fpgaVersion < v_.lowNoise->switchFrom) return E_NOTIMPL;
    const uint16_t flag = LowNoiseFlag() ? 1 : 0;
    if (Raw12(s)) return cam_.bWriteReg(sensor1760::kLowNoiseSwitch, flag);
    RowList<sensor1760::kModeListRows> rows(RegRow{ioboard::kFlushStrobe, 1},
                                            sensor1760::Reg(sensor1760::reg::kStandby, 1),
                                            RegRow{sensor1760::kLowNoiseSwitch, flag});
    AddModes(rows, s);
    rows.Add(sensor1760::Reg(sensor1760::reg::kStandby, 0));
    SendBulkRows(cam_, rows);
    ApplyBandwidth(s.bandwidth, true, s);
    host::SleepMs(1);
    return cam_.bWriteReg(ioboard::kFlushStrobe, 0);
  }

  // The readout mode in the hold, the full window, the sensor out of standby.
  HRESULT ReadoutModeAndRun(const SensorState& s) {
    RowList<5> mode(b_.Bracket(true));
    for (const RegRow& r : sensor1760::kReadoutMode) mode.Add(r);
    mode.Add(b_.Bracket(false));
    SendBulkRows(cam_, mode);
    SetWindow(static_cast<uint16_t>(d_.fullWidth), static_cast<uint16_t>(d_.fullHeight), 0, 0, s);
    return Run(s);
  }

  // The mode list: its low-noise values with the low-noise flag or at 12 bits.
  template <size_t N>
  void AddModes(RowList<N>& rows, const SensorState& s) {
    const bool m = Raw12(s) || LowNoiseFlag();
    const LowNoiseReadout& n = *v_.lowNoise;
    for (uint8_t i = 0; i < n.modeCount; ++i)
      rows.Add(sensor1760::Reg(n.modes[i].reg, m ? n.modes[i].on : n.modes[i].off));
  }
  // The low-noise flag, the sample width, RGB output and the mode list, with
  // the sensor in standby around them when `standby`.
  RowList<sensor1760::kModeListRows> FormatRows(bool standby, const SensorState& s) {
    using namespace sensor1760;
    RowList<kModeListRows> rows;
    if (standby) rows.Add(Reg(reg::kStandby, 1));
    rows.Add(RegRow{kLowNoiseSwitch, static_cast<uint16_t>(LowNoiseFlag() ? 1 : 0)});
    rows.Add(RegRow{ioboard::kHighBitDepth, static_cast<uint16_t>(Raw12(s) ? 1 : 0)});
    rows.Add(RegRow{ioboard::kRgbOutput, static_cast<uint16_t>(Rgb(s) ? 1 : 0)});
    AddModes(rows, s);
    if (standby) rows.Add(Reg(reg::kStandby, 0));
    return rows;
  }
  // The low-noise board's format switch: the stream paused and the memory
  // held while the format rows and the line for the new format go out.
  void SwitchModeList(const SensorState& s) {
    cam_.Pause(true);
    cam_.bWriteReg(ioboard::kFlushStrobe, 1);
    host::SleepMs(1);
    cam_.bFifoReset();
    host::SleepMs(1);
    SendBulkRows(cam_, FormatRows(true, s));
    ApplyBandwidth(s.bandwidth, true, s);
    cam_.bWriteReg(ioboard::kFlushStrobe, 0);
    cam_.Pause(false);
  }

  // The camera's stored region written again (not its region list).
  void WriteStoredRoi() {
    const RECT r{cam_.roiDevice[0], cam_.roiDevice[1], cam_.roiDevice[2], cam_.roiDevice[3]};
    cam_.WriteRoi(&r);
  }

  const Sensor1760Variant& v_;
  bool shortMode_ = false;
};

}  // namespace

ICam* NewSensor1760Camera(const Sensor1760Desc& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  const UsbCameraParts parts = BoardThenSensor(
      [&sensor](CUsb& usb) { return NewSonyIoBoard(usb, Board74IoBoardOf(sensor.board)); },
      [&sensor](SonyIoLineBoard& b) -> std::unique_ptr<Sensor> { return std::make_unique<Sensor1760>(sensor, b); });
  return NewUsbCamera(path, std::move(cfg), model, parts);
}

}  // namespace vantrel
