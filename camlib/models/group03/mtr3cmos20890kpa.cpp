// MTR3CMOS20890KPA: a colour 5280 x 3956 sensor (chip 0x1291) read in full,
// binned 2 x 2 (2640 x 1978) or 3 x 3 (1760 x 1318), behind the bridge of
// MTR3CMOS20210KPB's I/O-line board, whose trigger, frame memory and
// sequencer it shares. The board times lines and frames at 72 MHz (the I/O
// clock too, so the I/O block takes lines x line length directly); the
// sensor takes only its shutter, in whole lines at 2 x 2 and in fours at
// full resolution and 3 x 3. The frame rate is the precise rate, the line
// length follows the bandwidth; a black level in the sensor. Its readout
// programs are known only by their ends: the camera runs against the
// simulator only.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "base/trace.h"
#include "device/pl_base.h"
#include "models/common/board_timed_camera.h"
#include "models/group03/factories.h"

namespace vantrel {
namespace {

constexpr uint16_t kChipId = 0x1291;
constexpr double kClockMHz = 72.0;
constexpr uint32_t kFrameClock10 = 720000000;  // the line clock in 0.1 Hz
constexpr uint32_t kLongestFrame = 0xFFFFFFFD;
constexpr uint32_t kSlowestFrame = 32764;  // lines of the longest frame the rate's floor counts

// Sensor register `reg` (page << 8 | address) = `value` through the bridge.
constexpr BulkRecord Sen(uint16_t reg, uint8_t value) { return BridgeRecord(reg, value); }

// The readout program of each resolution: 205 records that differ only in
// the first, the readout mode; the 183 between these are not known here.
template <uint8_t kMode>
constexpr BulkRecord kReadout[] = {
    Sen(0x0003, kMode), Sen(0x0004, 0x10), Sen(0x0062, 0x3E), Sen(0x0065, 0x20), Sen(0x00FC, 0x01),
    Sen(0x0FCE, 0x50),  Sen(0x0FDC, 0x69), Sen(0x0FDE, 0x89), Sen(0x1008, 0x00), Sen(0x100A, 0x01),
    Sen(0x100C, 0x01),  Sen(0x100E, 0x02), BulkUnknown(183),  Sen(0x18F1, 0x00), Sen(0x1950, 0x01),
    Sen(0x198C, 0x01),  Sen(0x19C4, 0x03), Sen(0x19C6, 0x01), Sen(0x1EFA, 0x00), Sen(0x1EFB, 0x00),
    Sen(0x1EFC, 0x01),  Sen(0x1F34, 0xFF), Sen(0x1F35, 0x0F)};
static_assert(std::size(kReadout<0>) - 1 + 183 == 205, "the readout program's length");

// The sensor woken after the readout program.
constexpr BulkRecord kWake[] = {Sen(0x005A, 0x00), Sen(0x0009, 0x00), Sen(0x00A1, 0x01), Sen(0x0057, 0x00),
                                Sen(0x001B, 0x01)};

// Stop: the stream gate closed, the sensor's streaming off, then standby.
constexpr uint16_t kStop[] = {0x0100, 0x0000, 0x1000, 0x0200, 0xFFFF, 2,
                              0x1000, 0x0101, 0x1000, 0x5A03, 0x1000, 0x0001};

// The window by readout: the sensor's first line and lines read from the
// window's y and height, the board's crop column and row.
struct WindowRule {
  uint8_t lineScale;
  uint16_t lineOffset, extraLines, columnOffset, cropRow;
};
constexpr WindowRule kWindows[3] = {{1, 86, 56, 64, 97}, {2, 26, 44, 36, 63}, {3, 18, 56, 24, 53}};

// Line length at full bandwidth: [USB 3][readout][high bit depth].
constexpr uint16_t kBaseLine[2][3][2] = {{{10400, 21800}, {4912, 9824}, {3952, 6904}},
                                         {{998, 1996}, {480, 960}, {308, 616}}};

uint32_t Clamp32(uint64_t v) { return v > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(v); }

// Shutter and frame of `lines` in a frame of `frame` lines: whole lines at
// 2 x 2 (6 lines kept), fours elsewhere (12 kept); an exposure past the
// frame stretches it.
struct Shutter {
  uint32_t lines, frame, shs;
};
Shutter ShutterOf(uint32_t lines, uint32_t frame, uint8_t res) {
  const bool single = res == 1;
  const uint32_t keep = single ? 6 : 12;
  lines = single ? std::max<uint32_t>(lines, 2) & ~1u : std::max<uint32_t>(lines, 4) & ~3u;
  if (frame > keep && lines < frame - keep) return {lines, frame, frame - lines};
  return {lines, static_cast<uint32_t>(std::min<uint64_t>(uint64_t{lines} + keep, kLongestFrame)), keep};
}

class Mtr3cmos20890kpa : public BoardTimedCamera<Mtr3cmos20890kpa> {
  using Timed = BoardTimedCamera<Mtr3cmos20890kpa>;

 public:
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(kChipId, 230.4);
  static constexpr BoardChipCheck kOpen = {0xFF00, kChipId, 100, 0, true, 0, false, true};
  static constexpr double kIoClockScale = kClockMHz;
  static constexpr SonyBulkSensor kSensor = {kBoardTarget, 128, 32, false, false, false, 1200, 3956, 1};
  static constexpr boardio::Clocks kClocks = {kClockMHz, kFrameClock10, kClockMHz, 12, 12};

  Mtr3cmos20890kpa(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : Timed(kSensor, kClocks, kOpen, 4224, 1200, model, cfg, path) {
    winW_ = 5280;
  }

  uint32_t GetCaps() override { return Cam::GetCaps() | 0x30000003; }  // 3

  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const uint32_t rate = Pl().preciseRate;
    const Shutter s = ShutterOf(Lines(micros), Frame(rate, true), Resolution());
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", Frame(rate, true), rate, line_);
    BulkList list = List();
    list.Bridge(0x000E, s.shs & 0xFF).Bridge(0x000F, (s.shs >> 8) & 0xFF);
    list.B(0x0500, s.frame >> 16).B(0x0600, s.frame & 0xFFFF);
    Words(list, 0xEC05, 0xEC06, Clamp32(uint64_t{line_} * (s.frame - s.shs)));
    Words(list, 0xEC30, 0xEC31, Clamp32(uint64_t{line_} * s.shs));
    list.B(0xEC24, 0);
    Words(list, 0xEC0C, 0xEC25, Clamp32(uint64_t{line_} * minFrame_));
    return SendBulk(*this, list);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t code = GainCode(gain);
    BulkList list = List();
    list.Bridge(0x0026, code & 0xFF).Bridge(0x0027, (code >> 8) & 0x0F);
    list.Bridge(0x0028, code & 0xFF).Bridge(0x0029, (code >> 8) & 0x0F);
    return SendBulk(*this, list);
  }

  void SetHighBitDepth(bool) override {  // 20
    bWriteReg(0x0200, HighBitDepth() ? 1 : 0);
    DdrFrame(winW_, winH_);
    Bandwidth(Pl().bandwidth, true, false);
  }

  // 0xFFFF and 0 as the board's bodies; any other count is a burst: the
  // count kept, the exposure sent again, then a software pulse when the
  // software source is chosen or software triggers are mixed in.
  HRESULT Trigger(uint16_t count) override {  // 23
    if (count == 0 || count == 0xFFFF) return boardio::Trigger(*this, Io(), count);
    HRESULT hr = BurstCount(count);
    if (hr < 0) return hr;
    if (Io().triggerSource != 5 && !(triggerMode == 2 && triggerParam)) return S_OK;
    BulkList pulse = List();
    pulse.B(0xEC0A, 0).B(0xEC0A, 1).B(0xEC0A, 0);
    return (hr = SendBulk(*this, pulse)) < 0 ? hr : S_OK;
  }

  HRESULT SetCG(int32_t mode) override { return Cam::SetCG(mode); }  // 36: none

  // The level at the output's depth; the sensor takes it in 12 bits.
  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    const uint16_t v = HighBitDepth() ? level : static_cast<uint16_t>(level * 16u);
    const BulkRecord low = Sen(0x0054, v & 0xFF), high = Sen(0x0055, (v >> 8) & 0x07);
    bWriteReg(low.reg, low.value);
    return bWriteReg(high.reg, high.value);
  }

  // At the slowest the frame of 32764 lines at full bandwidth.
  uint32_t GetMinFrameRate() override {  // 52
    return static_cast<uint32_t>(kFrameClock10 / (uint64_t{baseLine_ ? baseLine_ : 1} * kSlowestFrame) + 1);
  }

  HRESULT SetBandwidth(uint32_t percent, bool apply) override { return Bandwidth(percent, apply, false); }  // 54

  // An entry's exposure in I/O ticks, its shutter and frame by the current
  // readout's rule, at the precise rate with no shortest frame.
  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t micros) override {  // 70
    const uint64_t ticks = static_cast<uint64_t>(micros * kClockMHz);
    const uint64_t lines = line_ ? (uint64_t{micros} * 72 + line_ / 2) / line_ : 0;
    const Shutter s = ShutterOf(lines > 0xFFFFFFFFu ? 0 : static_cast<uint32_t>(lines),
                                Frame(Pl().preciseRate, false), Resolution());
    const uint32_t shutterClocks = Clamp32(uint64_t{line_} * s.shs);
    BulkList list = List();
    list.B(0xEC52, index).B(0xEC44, (ticks >> 32) & 0xFFFF).B(0xEC45, (ticks >> 16) & 0xFFFF).B(0xEC46, ticks & 0xFFFF);
    list.B(0xEC48, s.shs & 0xFFFF);
    Words(list, 0xEC49, 0xEC4A, s.frame);
    Words(list, 0xEC40, 0xEC41, shutterClocks);
    return SendBulk(*this, list);
  }

  // An entry's gain at 1.5 times the code's scale.
  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    const uint32_t k = static_cast<uint16_t>(gain * 1.5);
    const uint32_t step = k ? 204700 / k : 0xFFFF;
    BulkList list = List();
    list.B(0xEC52, index).B(0xEC43, step >= 2048 ? 0 : 2048 - step);
    return SendBulk(*this, list);
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return SonyBulkBoardBase::GetFpgaVersion(version); }  // 146

  // 156: the rectangle (all zero: the whole readout), its left edge as it is.
  HRESULT WriteRoi(const RECT* rect) override {
    RECT r = rect ? *rect : RECT{};
    if (!r.left && !r.top && !r.right && !r.bottom)
      r = {0, 0, static_cast<int32_t>(FullWidth()), static_cast<int32_t>(FullHeight())};
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top));
    return Bandwidth(Pl().bandwidth, true, false);
  }

  // The frame memory first; the sensor reads the window's lines, the board
  // crops its columns.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    DdrFrame(w, h);
    winW_ = w;
    winH_ = h;
    const WindowRule& k = kWindows[std::min<uint8_t>(Resolution(), 2)];
    const uint16_t first = static_cast<uint16_t>((y + k.lineOffset) * k.lineScale);
    const uint16_t lines = static_cast<uint16_t>(h + k.extraLines);
    BulkList list = List();
    list.Bridge(0x001C, first & 0xFF).Bridge(0x001D, (first >> 8) & 0x0F);
    list.Bridge(0x001E, lines & 0xFF).Bridge(0x001F, (lines >> 8) & 0x0F);
    list.B(0x0800, w / 4).B(0x0900, h).B(0x0A00, static_cast<uint16_t>(x + k.columnOffset) / 4).B(0x0B00, k.cropRow);
    return SendBulk(*this, list);
  }

  // The depth flag, the readout program and window, the sensor woken, then
  // the board's processor.
  HRESULT SensorInit(uint32_t) override {  // ICam 194
    HRESULT hr = bWriteReg(0x0200, HighBitDepth() ? 1 : 0);
    if (hr < 0) return hr;
    WriteModeTable();
    WriteSensor(0x0000, 0x00);
    host::SleepMs(1);
    WriteSensor(0x0001, 0x00);
    host::SleepMs(20);
    if ((hr = SendBulk(*this, kWake, std::size(kWake))) < 0) return hr;
    host::SleepMs(20);
    WriteSensor(0x0002, 0x01);
    return IspSetup(4, 1);
  }

  HRESULT Standby() override {  // ICam 195
    bWriteRegTable(kStop, static_cast<uint16_t>(std::size(kStop)));
    return S_OK;
  }

  // The readout of the still (or of the preview again) with the gate closed
  // and the sensor in standby; a still runs at the fastest rate of its
  // readout.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {  // ICam 196
    Pl().resolution = still_.Target(Resolution(), res, entering);
    bWriteReg(0x0100, 0);
    WriteSensor(0x0000, 0x01);
    DdrFlush();
    WriteModeTable();
    WriteSensor(0x0000, 0x00);
    Bandwidth(Pl().bandwidth, true, entering != 0);
    return bWriteReg(0x0100, 0xFFFF);
  }

 private:
  static void Words(BulkList& list, uint16_t high, uint16_t low, uint32_t v) {
    list.B(high, v >> 16).B(low, v & 0xFFFF);
  }

  // Gain in percent as the sensor's code: 2047 - 204700 / gain, none at or
  // below unity.
  static uint16_t GainCode(uint16_t gain) { return gain <= 100 ? 0 : static_cast<uint16_t>(2047 - 204700 / gain); }

  // Frames per trigger on the board, kept, and the exposure sent again.
  HRESULT BurstCount(uint16_t count) {
    if (!count) return E_INVALIDARG;
    const HRESULT hr = bWriteReg(0xEC03, count);
    if (hr < 0) return hr;
    Io().reg03 = count;
    LOG_DEBUG("%s", "CallExpoProcTime");
    return Pl().ExpoProcTime(true);
  }

  // The frame memory's slots for a w x h frame and the packets of one.
  HRESULT DdrFrame(uint32_t w, uint32_t h) {
    const bool high = HighBitDepth();
    const uint32_t pixels = w * h, bytes = (high ? pixels * 2 : pixels) + 4096;
    slots_ = static_cast<uint16_t>(512000000u / bytes - 1);
    const uint32_t all = slots_ * bytes;
    BulkList memory = List();
    memory.B(0xB600, Pl().realtime ? 0 : slots_).B(0xB800, bytes & 0xFFF8).B(0xBA00, bytes >> 16);
    memory.B(0xBC00, all & 0xFFFF).B(0xBE00, all >> 16);
    SendBulk(*this, memory);
    const uint32_t unit = high ? 512 : 1024, tail = pixels + unit / 16;
    BulkList packets = List();
    packets.B(0x5A00, (tail % unit) / (unit / 64)).B(0x5C00, (tail / unit) & 0xFFFF).B(0x5E00, (tail / unit) >> 16);
    return SendBulk(*this, packets);
  }

  HRESULT WriteSensor(uint8_t reg, uint8_t value) { return bWriteReg(0x1000, static_cast<uint16_t>(reg << 8 | value)); }

  // Lines of `micros` at the current line length, rounded (2^32 or more
  // counts as none).
  uint32_t Lines(uint32_t micros) const {
    const double n = line_ ? std::trunc(micros * kClockMHz / line_ + 0.5) : 0;
    return n >= 4294967296.0 ? 0 : static_cast<uint32_t>(n);
  }

  // The frame the precise rate asks for; for the live exposure at least the
  // shortest frame and even.
  uint32_t Frame(uint32_t rate, bool live) const {
    const uint64_t clocks = uint64_t{rate} * line_;
    uint32_t frame = clocks ? static_cast<uint32_t>(kFrameClock10 / clocks) : 0;
    if (!live) return frame;
    frame = std::max(frame, minFrame_);
    return frame + (frame & 1u);
  }

  void WriteModeTable() {
    const uint8_t res = Resolution();
    bWriteReg(0x0400, res == 1 || res == 2 ? res : 0);
    if (res == 1)
      SendBulk(*this, kReadout<0x03>, std::size(kReadout<0x03>));
    else if (res == 2)
      SendBulk(*this, kReadout<0x05>, std::size(kReadout<0x05>));
    else
      SendBulk(*this, kReadout<0x0E>, std::size(kReadout<0x0E>));
    SetWindow(static_cast<uint16_t>(FullWidth()), static_cast<uint16_t>(FullHeight()), 0, 0);
  }

  // The shortest frame of the window, the frame memory, the line length at
  // `percent` and the board's pacing; with `apply` the precise rate again
  // (with `fastest` the highest of the new timing, the stored rate kept).
  HRESULT Bandwidth(uint32_t percent, bool apply, bool fastest) {
    const bool high = HighBitDepth(), fast = FastLink();
    minFrame_ = winH_ + 180;
    DdrFrame(winW_, winH_);
    baseLine_ = kBaseLine[fast][std::min<uint8_t>(Resolution(), 2)][high];
    line_ = LineAtBandwidth(baseLine_, percent);
    bWriteReg(0x0700, static_cast<uint16_t>(line_));
    bWriteReg(0x1A00, fast ? (high ? 3000 : 1996) : (high ? 24000 : 6000));
    if (!apply) return S_OK;
    const uint32_t rate = Pl().preciseRate;
    if (!fastest) {
      Pl().SetPrecise(rate);
      return S_OK;
    }
    Pl().SetPrecise(GetMaxFrameRate());
    Pl().preciseRate = rate;
    return S_OK;
  }
};

}  // namespace

ICam* CreateMtr3cmos20890kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Mtr3cmos20890kpa>>(path, std::move(cfg), model);
}

}  // namespace vantrel
