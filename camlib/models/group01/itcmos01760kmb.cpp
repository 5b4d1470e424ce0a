// ITCMOS01760KMB: the faster ITCMOS01760 board (chip 0x425A, up to 180
// frames a second) with exposures of 1 to 5 us through the sensor's short
// exposure register set, up to eight regions read out at once, dual-gain
// (HDR) formats, a low-power sensor mode and a self-trigger mode in which
// the sensor fires on brightness in a sensing window. Its main program is
// known only by its length and ends, so it runs against the simulator only.
#include <iterator>

#include "device/roi_list.h"
#include "device/self_trigger.h"
#include "models/group01/factories.h"
#include "models/group01/itcmos01760.h"

namespace vantrel {
namespace {

constexpr uint32_t kShutterMin = 24;            // the sensor's shutter floor in lines
constexpr uint32_t kTriggerExtra = 24;          // trigger frame lines beyond the shortest frame
constexpr uint32_t kLongFrameLimit = 0xFFFFE7;  // lines past which the frame stays at 24 bits
constexpr uint8_t kSelfTrigger = 4;             // the trigger mode
constexpr uint32_t kLowPowerCaps = 0x1000, kCaps4000 = 0x4000;

// 164 sensor records; the 152 between the ends are not known here.
constexpr RegRow kMain[] = {
    Page(2, 0x10, 0x81),    Page(2, 0x11, 0x0E),    Page(2, 0x12, 0x20),    Page(2, 0x13, 0x07),
    Page(2, 0x14, 0x49),    Page(2, 0x15, 0x3B),    Unknown(152),           Page(0x19, 0x27, 0x0B),
    Page(0x19, 0x28, 0x01), Page(0x19, 0x30, 0xB8), Page(0x19, 0x34, 0x5F), Page(0x19, 0x38, 0xB8),
    Page(0x19, 0x3C, 0x5F),
};

constexpr IoBoard74Desc kBoard = [] {
  IoBoard74Desc d = Itcmos01760Board(0x425A, kTriggerExtra, kMain, static_cast<uint16_t>(std::size(kMain)));
  d.triggerCode = 0x61;
  return d;
}();

// The short-exposure register values (A, B) by exposure in microseconds:
// 0 and 5 share a row.
constexpr uint8_t kShortA[6][2] = {{0x00, 0x01}, {0x49, 0x4A}, {0x39, 0x3A}, {0x25, 0x26}, {0x13, 0x14}, {0x00, 0x01}};

// The rows that switch the sensor into (values A, B) or out of its short
// exposure set.
RowList<18> ShortExposureRows(bool on, uint8_t a, uint8_t b) {
  return RowList<18>(Page(2, 0x34, 1), Page(5, 0x12, on ? a : 0x00), Page(5, 0x13, 0x00), Page(5, 0x32, on ? 0xFF : 0x00),
                     Page(5, 0x33, on ? 0x0F : 0x00), Page(5, 0x92, on ? b : 0x01), Page(5, 0x93, 0x00),
                     Page(5, 0xB2, on ? 0xFF : 0x01), Page(5, 0xB3, on ? 0x0F : 0x00), Page(0x10, 0x92, 0x4A),
                     Page(0x10, 0x93, 0x00), Page(0x10, 0xF2, 0x4A), Page(0x10, 0xF3, 0x00), Page(0x13, 0x66, 0x49),
                     Page(0x13, 0x67, 0x00), Page(0x13, 0x86, 0x49), Page(0x13, 0x87, 0x00), Page(2, 0x34, 0));
}

// A value over three sensor registers of one page, low byte first.
template <size_t N>
void AddBytes(RowList<N>& rows, uint8_t page, uint8_t reg, uint32_t v) {
  for (uint8_t i = 0; i < 3; ++i) rows.Add(Page(page, static_cast<uint8_t>(reg + i), (v >> (8 * i)) & 0xFF));
}

uint32_t RoundUp(uint32_t v, uint32_t to) { return (v + to - 1) / to * to; }

class Itcmos01760kmb : public IoBoard74<kBoard> {
  using Base = IoBoard74<kBoard>;

 public:
  Itcmos01760kmb(const CamModel* model, Implcfg* cfg, const char16_t* path) : Base(model, cfg, path) {}

  uint32_t GetCaps() override { return Base::GetCaps() | kLowPowerCaps | kCaps4000; }  // 3

  // 1 to 5 us run on the sensor's short-exposure set, which leaves the
  // frame as it is; longer exposures restore the normal set first. In
  // self-trigger mode the self-trigger program owns shutter and frame.
  HRESULT SetExpoTime(uint32_t time) override {  // 13
    using namespace board74;
    const uint32_t t = time > kOffsetUs ? time - kOffsetUs : 0;
    uint32_t ticks = Ticks(t);
    shutter_ = kShutterMin;
    if (time <= kOffsetUs) {
      shortMode_ = true;
      ticks = time <= 1 ? 1 : Ticks(time - 1);
      SendBulkRows(*this, ShortExposureRows(true, kShortA[time][0], kShortA[time][1]));
    } else {
      if (shortMode_) {
        shortMode_ = false;
        SendBulkRows(*this, ShortExposureRows(false, 0, 0));
      }
      const uint32_t lines = ExposureLines(t, line_);
      frame_ = RateFrame();
      LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u, loopperiod = %u", "SetExpoTimeInternal", frame_,
                Pl().preciseRate.load(), line_, LoopTicks());
      ShutterAndFrame(lines, shutter_, frame_);
      if (triggerMode < kSelfTrigger) {
        const RowList<8> rows(Bracket(true), Page(4, 0x40, shutter_ & 0xFF), Page(4, 0x41, (shutter_ >> 8) & 0xFF),
                              Page(4, 0x42, (shutter_ >> 16) & 0xFF), Page(2, 0xD4, frame_ & 0xFF),
                              Page(2, 0xD5, (frame_ >> 8) & 0xFF), Page(2, 0xD6, (frame_ >> 16) & 0xFF),
                              Bracket(false));
        SendBulkRows(*this, rows);
      }
    }
    RowList<9> timing;
    AddTiming(timing, ticks, Ticks(shortMode_ ? 1 : kOffsetUs));
    SendBulkRows(*this, timing);
    return WriteStrobeDelays();
  }

  // 19: in self-trigger mode the sensor keeps triggering itself: the
  // stream starts without the external trigger switch (which would leave
  // the sensor waiting for an input edge) and without a software pulse.
  HRESULT StartStep() override {
    if (triggerMode != kSelfTrigger) return Base::StartStep();
    const HRESULT hr = SendBulkRows(*this, SelfTriggerSwitch());
    if (hr < 0) return hr;
    bWriteReg(ioboard::kStream, 1);
    return DdrFlush();
  }

  // 21: the new format (stored) switches the sensor between its dual-gain
  // and linear readout, with the frame memory held.
  void SetPixelFormat(uint8_t) override {
    Pause(true);
    const bool h = Hdr();
    RowList<6> rows(Bracket(true));
    for (const RegRow& r : GainModeRows(h)) rows.Add(r);
    rows.Add(Bracket(false));
    rows.Add(RegRow{0x0C00, h});
    SendBulkRows(*this, rows);
    bWriteReg(kFlushStrobe, 1);
    bWriteReg(ioboard::kHighBitDepth, Pl().pixelFormat != 0);
    Bandwidth(Pl().bandwidth, true);
    WriteCurrentRoi();
    bFifoReset();
    host::SleepMs(30);
    bWriteReg(kFlushStrobe, 0);
    Pause(false);
  }

  HRESULT SetRoiN(const RECT* rects, uint32_t count) override {  // 24
    RECT bounding{};
    return ValidateRoiN(&bounding, rects, count, 8, 4, 8, 8);
  }

  ByteList GetDeviceList() override { return ByteList{{17}, 1}; }  // 110: HDR12HL alone

  // 113: the sensing window, its thresholds and pixel counts, and the
  // shutter, frame and gain the sensor senses with.
  HRESULT SetSelfTrigger(const SelfTriggerRecord* record) override {
    if (!record) return E_POINTER;
    const SelfTriggerRecord& r = *record;
    const uint32_t x = r.left & ~7u, y = r.top & ~15u, w = RoundUp(r.width, 32), h = RoundUp(r.height, 16);
    const uint32_t lines = board74::ExposureLines(r.expoTime > board74::kOffsetUs ? r.expoTime - board74::kOffsetUs : 0,
                                                  line_);
    uint32_t shutter = kShutterMin, frame = RateFrame();
    ShutterAndFrame(lines, shutter, frame);
    const uint16_t gain = GainCode(r.expoGain, kGainSteps01dB);
    const uint64_t area = uint64_t{h} * w;
    const uint32_t n0 = static_cast<uint32_t>(r.count[0] * area / 1000), n1 = static_cast<uint32_t>(r.count[1] * area / 1000);
    RowList<36> rows(Bracket(true));
    AddWindow(rows, 0x20, x, y, w, h);
    rows.Add(Page(6, 0x18, r.threshold[0] & 0xFF));
    rows.Add(Page(6, 0x19, (r.threshold[0] >> 8) & 0x0F));
    rows.Add(Page(6, 0x1A, r.threshold[1] & 0xFF));
    rows.Add(Page(6, 0x1B, (r.threshold[1] >> 8) & 0x0F));
    AddBytes(rows, 6, 0x1C, n0);
    AddBytes(rows, 6, 0x20, n1);
    AddBytes(rows, 4, 0x40, shutter);
    AddBytes(rows, 4, 0x44, shutter);
    AddBytes(rows, 2, 0xD4, frame);
    AddBytes(rows, 6, 0x14, frame);
    rows.Add(Page(7, 0x14, gain & 0xFF));
    rows.Add(Page(7, 0x15, (gain >> 8) & 1));
    rows.Add(Page(7, 0x16, gain & 0xFF));
    rows.Add(Page(7, 0x17, (gain >> 8) & 1));
    rows.Add(Bracket(false));
    const HRESULT hr = SendBulkRows(*this, rows);
    if (hr < 0) return hr;
    WriteCurrentRoi();
    return S_OK;
  }

  HRESULT SetLowPower(int32_t on) override {  // 116
    const RowList<3> rows(Bracket(true), LowPowerRow(on != 0), Bracket(false));
    return SendBulkRows(*this, rows);
  }

  // 155: the regions' enable bits (two a region), each region's offset from
  // the sensor's right and bottom edges and its size (the last one 16 wider
  // and 8 taller), then the board's window of their enclosing rectangle.
  HRESULT WriteRoiN(const RECT* rects, uint32_t count, const RECT* bounding) override {
    if (count == 0 || !rects || !bounding) return WriteRoi(nullptr);
    const uint32_t n = count < 8 ? count : 8;
    const uint16_t m = static_cast<uint16_t>((1u << (2 * n)) - 1);
    RowList<128> rows(Page(2, 0x0C, 1), Page(2, 0x00, 1), Bracket(true), Page(3, 0x04, m & 0xFF), Page(3, 0x05, m >> 8));
    for (uint32_t i = 0; i < n; ++i) {
      const RECT& r = rects[i];
      const bool last = i + 1 == n;
      const uint32_t x = kBoard.fullWidth - uint32_t(r.right), y = kBoard.fullHeight - uint32_t(r.bottom);
      AddWindow(rows, static_cast<uint8_t>(0x20 + 8 * i), x, y, uint32_t(r.right - r.left) + (last ? 16 : 0),
                uint32_t(r.bottom - r.top) + (last ? 8 : 0));
      rows.Add(Bracket(false));
      rows.Add(Page(2, 0x00, 0));
    }
    width_ = static_cast<uint32_t>(bounding->right - bounding->left);
    height_ = static_cast<uint32_t>(bounding->bottom - bounding->top);
    rows.Add(RegRow{0x0800, static_cast<uint16_t>(width_ / 4)});
    rows.Add(RegRow{0x0900, static_cast<uint16_t>(height_)});
    rows.Add(RegRow{0x0A00, 1});
    rows.Add(RegRow{0x0B00, 0x20});
    rows.Add(Page(2, 0x0C, 0));
    SendPairRows(*this, rows);
    SetDdrFrame(static_cast<uint16_t>(width_), static_cast<uint16_t>(height_));
    DdrFlush();
    Bandwidth(Pl().bandwidth, true);
    return S_OK;
  }

  HRESULT SensorInit(uint32_t) override {
    HRESULT hr = SendBulkRows(*this, kMain);
    if (hr < 0 || (hr = SendBulkRows(*this, kClockSetup)) < 0) return hr;
    const bool h = Hdr();
    RowList<19> setup(RegRow{ioboard::kHighBitDepth, HighBitDepth()});
    for (const RegRow& r : GainModeRows(h)) setup.Add(r);
    for (const RegRow& r : {RegRow{0x0C00, h}, Page(2, 0xDC, 0x00), Page(4, 0x04, 0x02), Page(4, 0x26, 0x93),
                            Page(4, 0x30, 0x61), Page(4, 0x31, 0x00), Page(6, 0x30, 0x01), Page(6, 0x3C, 0xC0),
                            Page(6, 0x44, 0x01), Page(6, 0x45, 0x01), Page(7, 0x02, 0x08), Page(7, 0x10, 0x01),
                            Page(7, 0xC0, 0x10), Page(7, 0xC1, 0x00), RegRow{0xEC32, 1}})
      setup.Add(r);
    SendBulkRows(*this, setup);
    const RowList<3> power(Bracket(true), LowPowerRow(Pl().lowPower != 0), Bracket(false));
    SendBulkRows(*this, power);
    const RowList<5> mode(Bracket(true), Page(2, 0x3C, 0x08), Page(2, 0xE2, 0x18), Page(2, 0xE3, 0x18), Bracket(false));
    SendBulkRows(*this, mode);
    SetWindow(kBoard.fullWidth, kBoard.fullHeight, 0, 0);
    return Run();
  }

 protected:
  uint32_t PeriodLines() override { return minFrame_ + kTriggerExtra; }

  // Self-trigger: the sensor's trigger switch and its readout window block.
  void OtherTriggerMode() override {
    if (triggerMode != kSelfTrigger) return;
    SendBulkRows(*this, SelfTriggerSwitch());
    DdrFlush();
    host::SleepMs(10);
    Pause(false);
  }

  // The line length of the link and sample width, and the sensor's timing
  // value for it.
  HRESULT Bandwidth(uint32_t percent, bool apply) override {
    minFrame_ = Hdr() ? 2 * height_ + 128 : height_ + 116;
    SetDdrFrame(static_cast<uint16_t>(width_), static_cast<uint16_t>(height_));
    const bool raw12 = Pl().pixelFormat == 2;
    baseLine_ = Link() ? (raw12 ? 564 : 338) : (raw12 ? 6688 : 3344);
    line_ = LineAtBandwidth(baseLine_, percent);
    const RowList<6> rows(Bracket(true), Page(2, 0xD8, line_ & 0xFF), Page(2, 0xD9, (line_ >> 8) & 0xFF),
                          Page(8, 0x2A, 0x00), Page(8, 0x2B, TimingValue(line_)), Bracket(false));
    SendBulkRows(*this, rows);
    if (apply) Pl().SetPrecise(Pl().preciseRate);
    return S_OK;
  }

  // The window in the sensor's first register block, or its second one in
  // self-trigger mode; its height a multiple of 16 (16 more in dual gain).
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    width_ = w;
    height_ = h;
    const bool hdr = Hdr();
    RowList<13> rows(Page(3, 0x04, 0x03));
    AddWindow(rows, triggerMode == kSelfTrigger ? 0x60 : 0x20, x, y, w + 8u, RoundUp(h, 16) + (hdr ? 16 : 0));
    rows.Add(RegRow{0x0800, static_cast<uint16_t>(w >> 2)});
    rows.Add(RegRow{0x0900, h});
    rows.Add(RegRow{0x0A00, 1});
    rows.Add(RegRow{0x0B00, static_cast<uint16_t>(hdr ? 0x14 : 0x20)});
    SendBulkRows(*this, rows);
    SetDdrFrame(w, h);
    DdrFlush();
  }

 private:
  // The sensor's trigger switched to its own brightness detection, with its
  // second readout block.
  RowList<11> SelfTriggerSwitch() {
    return RowList<11>(Page(2, 0x0C, 1), Page(2, 0x00, 1), Bracket(true), Page(3, 0x00, 0x01), Page(3, 0x04, 0x03),
                       Page(3, 0x06, 0x03), Page(4, 0x30, 0x61), Page(6, 0x00, 0x02), Bracket(false),
                       Page(2, 0x00, 0), Page(2, 0x0C, 0));
  }

  // The dual-gain formats 14 to 18.
  bool Hdr() { return Pl().pixelFormat >= 14 && Pl().pixelFormat <= 18; }

  // The sensor's readout-gain registers for dual-gain (h) or linear readout.
  static RowList<3> GainModeRows(bool h) {
    return RowList<3>(Page(4, 0x00, h ? 0x26 : 0x24), Page(7, 0x04, h ? 0x78 : 0xF0), Page(7, 0xA0, h ? 0x70 : 0x00));
  }
  static RegRow LowPowerRow(bool on) { return Page(7, 0x98, on ? 0x3F : 0x20); }

  static uint8_t TimingValue(uint32_t line) {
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
  static void ShutterAndFrame(uint32_t lines, uint32_t& shutter, uint32_t& frame) {
    if (lines < frame - kShutterMin) {
      shutter = frame - lines;
    } else {
      shutter = kShutterMin;
      frame = lines >= kLongFrameLimit ? board74::kLongestFrame : lines + kShutterMin;
    }
  }

  // A window over page 3 registers o to o + 7: x, y, width and height, each
  // low byte then high bits.
  template <size_t N>
  static void AddWindow(RowList<N>& rows, uint8_t o, uint32_t x, uint32_t y, uint32_t w, uint32_t h) {
    rows.Add(Page(3, o, x & 0xFF));
    rows.Add(Page(3, static_cast<uint8_t>(o + 1), (x >> 8) & 0x1F));
    rows.Add(Page(3, static_cast<uint8_t>(o + 2), y & 0xFF));
    rows.Add(Page(3, static_cast<uint8_t>(o + 3), (y >> 8) & 0x0F));
    rows.Add(Page(3, static_cast<uint8_t>(o + 4), w & 0xFF));
    rows.Add(Page(3, static_cast<uint8_t>(o + 5), (w >> 8) & 0x1F));
    rows.Add(Page(3, static_cast<uint8_t>(o + 6), h & 0xFF));
    rows.Add(Page(3, static_cast<uint8_t>(o + 7), (h >> 8) & 0x0F));
  }

  void WriteCurrentRoi() {
    const RECT r{roiDevice[0], roiDevice[1], roiDevice[2], roiDevice[3]};
    WriteRoi(&r);
  }

  bool shortMode_ = false;
};

}  // namespace

ICam* CreateItcmos01760kmb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Itcmos01760kmb>>(path, std::move(cfg), model);
}

}  // namespace vantrel
