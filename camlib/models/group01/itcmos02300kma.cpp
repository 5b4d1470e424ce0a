// ITCMOS02300KMA: the 1920 x 1200 monochrome sensor of the I/O-line board
// with its lines counted on the 50 MHz I/O clock, nine resolutions from the
// sensor's own reduction by 1, 2 or 4 in each direction (binned or
// skipped), up to four regions read out at once and a black level. The
// board is told the window in sensor pixels; the sensor reduces it.
#include <iterator>

#include "device/pl_base.h"
#include "device/roi_list.h"
#include "host/clock.h"
#include "models/common/packet_layout.h"
#include "models/group01/factories.h"
#include "models/group01/io_board_1920.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

constexpr double kClockMHz = 50.0;
constexpr uint32_t kFrameMargin = 54;          // frame lines beyond the window's at full resolution
constexpr uint32_t kReducedFrameLines = 1254;  // the shortest frame at a reduced resolution
constexpr uint16_t kReduction = 0x0800, kReduced = 0x0600;

constexpr SonyIoSensor kSensor = [] {
  SonyIoSensor s;
  s.open = {0xFFFF, 0x174A, 100, 0, false, ioboard::kFpgaVersion, false};
  s.bracket = 0x0C;
  s.roi = {16, 4, kAllResolutions, 0, 0, 256, 32, false};
  s.switchFromVideoOnly = true;
  return s;
}();

// The reduction code of each resolution: bits 0-1 the horizontal factor's
// log2, bits 2-3 the vertical one's, bit 4 binning (cleared for skipping).
constexpr uint16_t kReductionCodes[] = {0, 17, 18, 20, 21, 22, 24, 25, 26};

constexpr RegRow kSetup[] = {
    Page(2, 0x05, 0x00), Page(2, 0x13, 0x00), Page(2, 0x16, 0x02), Page(2, 0x21, 0x00), Page(2, 0x28, 0x30),
    Page(2, 0x2E, 0x00), Page(2, 0x7E, 0x08), Page(2, 0xA9, 0x0C), Page(2, 0xBE, 0x45), Page(2, 0xC2, 0xA0),
    Page(2, 0xD7, 0x00), Page(4, 0x25, 0x34), Page(4, 0x26, 0xF3), Page(5, 0x67, 0x04), Page(5, 0x6C, 0x05),
    Page(5, 0x73, 0x0C), Page(5, 0x8F, 0x7C), Page(7, 0xB7, 0x04), Page(7, 0xC5, 0x85), Page(7, 0xD5, 0x5A),
    Page(8, 0x25, 0x10), Page(8, 0x2B, 0xE0), Page(8, 0x2C, 0x0A), Page(8, 0x30, 0xAF), Page(8, 0x31, 0x10),
};
constexpr RegRow kRun[] = {Page(2, 0x00, 0x00), Pause(10), {ioboard::kGate, 0xFFFF}};

// The sensor's sample-width registers for 12 (d = 1) or 8 bits.
RowList<12> SampleWidthRows(bool d) {
  return RowList<12>(Page(2, 0x14, d), Page(2, 0x1C, 0x10 + d), Page(2, 0xBC, d ? 0x10 : 0x30),
                     Page(2, 0xBF, d ? 0x20 : 0x40), Page(2, 0xC0, 0x01 + d), Page(2, 0xC6, 0x01 + 2 * d),
                     Page(2, 0xD2, d ? 0x0F : 0x05), Page(4, 0x12, d ? 0x20 : 0x40), Page(4, 0x13, d ? 0x20 : 0x40),
                     Page(4, 0x1A, d ? 0x08 : 0x0F), Page(5, 0x68, d ? 0x11 : 0x22), Page(5, 0x75, 0x0B + 4 * d));
}

// A class of its own: its nine reductions, four regions read at once, black
// level and 50 MHz line count are no rule the board's description holds.
class Itcmos02300kma : public Io1920Board<Itcmos02300kma> {
 public:
  static constexpr UsbModelConsts kUsb = [] {
    UsbModelConsts c = SonyIoBoardConsts();
    c.tickMHz = 103.33;
    return c;
  }();
  static constexpr double kIoClockScale = kClockMHz;

  Itcmos02300kma(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : Io1920Board<Itcmos02300kma>(kSensor, kClockMHz, 1302, model, cfg, path) {}

  // The sample width with the frame memory held; in trigger mode one frame
  // is released again at the new width.
  void SetHighBitDepth(bool) override {  // 20
    const bool d = HighBitDepth();
    bLegacyInit(0);
    bWriteReg(kFlushStrobe, 1);
    host::SleepMs(1);
    bFifoReset();
    host::SleepMs(1);
    RowList<15> rows(Page(2, 0x00, 1), RegRow{ioboard::kHighBitDepth, d});
    for (const RegRow& r : SampleWidthRows(d)) rows.Add(r);
    rows.Add(Page(2, 0x00, 0));
    SendPairRows(*this, rows);
    Bandwidth(Pl().bandwidth, true);
    bWriteReg(kFlushStrobe, 0);
    if (triggerMode) {
      Io().WriteTriggerSource(5);
      SetExpoTime(100);
      const RegRow release[] = {
          {0xEC03, 1}, {ioboard::kSoftwarePulse, 0}, {ioboard::kSoftwarePulse, 1}, {ioboard::kSoftwarePulse, 0}};
      WriteTable(release);
      Pl().CallExpoProcBoth();
      Io().SetTriggerSource(Io().triggerSource);
      Io().SetIoReg03(Io().reg03);
      host::SleepMs(5);
      DdrFlush();
    }
    bLegacyInit(3);
  }

  HRESULT SetRoiN(const RECT* rects, uint32_t count) override {  // 24
    RECT bounding{};
    return ValidateRoiN(&bounding, rects, count, 4, 4, 4, 4);
  }

  HRESULT SetBinSkipMode(int32_t) override {  // 31
    if (Resolution() != 0) {
      const RowList<2> rows(RegRow{kReduced, 1}, RegRow{kReduction, ReductionCode()});
      SendPairRows(*this, rows);
    }
    RewriteRoi();
    return S_OK;
  }

  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    return WriteTable(BlackLevelRows(level));
  }

  HRESULT SetBandwidth(uint32_t percent, bool apply) override { return Bandwidth(percent, apply); }  // 54

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // 155: the regions side by side, each with its own offset and size in
  // sensor pixels; the board reads out their enclosing window.
  HRESULT WriteRoiN(const RECT* rects, uint32_t count, const RECT* bounding) override {
    if (count == 0 || !rects || !bounding) {
      SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
    } else {
      SendPairRows(*this, RegionRows(rects, count, *bounding));
      width_ = static_cast<uint32_t>(bounding->right - bounding->left);
      height_ = static_cast<uint32_t>(bounding->bottom - bounding->top);
      SetDdrFrame(static_cast<uint16_t>(width_), static_cast<uint16_t>(height_));
      DdrFlush();
    }
    Bandwidth(Pl().bandwidth, true);
    return S_OK;
  }

  // 156: the rectangle (all zero: the whole resolution), the sensor's
  // offset counted from the right edge.
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, RowWidth(), RowHeight());
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(RowWidth() - r.right), static_cast<uint16_t>(r.top));
    Bandwidth(Pl().bandwidth, true);
    return S_OK;
  }

  HRESULT SensorInit(uint32_t) override {
    const bool d = HighBitDepth();
    HRESULT hr = StandbySensor(0);
    if (hr < 0 || (hr = WriteTable(kClockSetup)) < 0) return hr;
    if ((hr = bWriteReg(ioboard::kHighBitDepth, d)) < 0) return hr;
    RowList<37> setup;
    for (const RegRow& r : SampleWidthRows(d)) setup.Add(r);
    for (const RegRow& r : kSetup) setup.Add(r);
    if ((hr = SendPairRows(*this, setup)) < 0) return hr;
    WriteModeTable();
    WriteTable(BlackLevelRows(Pl().blackLevel));
    return WriteTable(kRun);
  }

 protected:
  void AfterTriggerSwitch(bool restarting) override {
    if (restarting) {
      Pl().CallExpoProcBoth();
      host::SleepMs(1);
    }
    DdrFlush();
  }

  HRESULT SoftwarePulse() override {
    const RegRow pulse[] = {{ioboard::kSoftwarePulse, 0}, {ioboard::kSoftwarePulse, 1}, {ioboard::kSoftwarePulse, 0}};
    return WriteTable(pulse);
  }

 private:
  // Factors of the current resolution's reduction.
  uint32_t Fh() { return RowWidth() == 960 ? 2 : RowWidth() == 480 ? 4 : 1; }
  uint32_t Fv() { return RowHeight() == 600 ? 2 : RowHeight() == 300 ? 4 : 1; }
  uint16_t ReductionCode() {
    const uint8_t index = Resolution();
    const uint16_t a = index < std::size(kReductionCodes) ? kReductionCodes[index] : 0;
    return Pl().skip && a ? a - 16 : a;
  }

  RowList<4> BlackLevelRows(uint16_t level) {
    const uint16_t v = HighBitDepth() ? level : static_cast<uint16_t>(level << 2);
    return RowList<4>(Bracket(true), Page(4, 0x58, v & 0xFF), Page(4, 0x59, (v >> 8) & 1), Bracket(false));
  }

  HRESULT Bandwidth(uint32_t percent, bool apply) {
    const bool high = HighBitDepth();
    minFrame_ = Resolution() ? kReducedFrameLines : height_ + kFrameMargin;
    SetDdrFrame(static_cast<uint16_t>(width_), static_cast<uint16_t>(height_));
    baseLine_ = !Link() ? (high ? 5704 : 2852) : !high ? 242 : Resolution() ? 310 : 484;
    line_ = LineAtBandwidth(baseLine_, percent);
    bWriteReg(ioboard::kLineLength, static_cast<uint16_t>(line_));
    if (apply) Pl().SetPrecise(Pl().preciseRate);
    return S_OK;
  }

  // The reduction registers, then the whole window of the resolution.
  void WriteModeTable() {
    const bool reduced = Resolution() != 0;
    const RowList<7> rows(RegRow{0x2000, 0}, Page(2, 0x15, 0x00), Page(2, 0x1F, 0x00), Page(2, 0xA0, 0xA4),
                          Page(2, 0xA5, 0x08), RegRow{kReduced, reduced}, RegRow{kReduction, ReductionCode()});
    SendPairRows(*this, rows);
    SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
  }

  // The window in sensor pixels (the resolution's factors applied).
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
    width_ = w;
    height_ = h;
    const uint32_t fh = Fh(), fv = Fv();
    const uint32_t sx = x * fh, sy = y * fv, cw = w * fh + 16u, ch = h * fv + 8u;
    const RowList<13> rows(Page(3, 0x00, 0x03), Page(3, 0x01, sx & 0xFF), Page(3, 0x02, (sx >> 8) & 0x1F),
                           Page(3, 0x03, sy & 0xFF), Page(3, 0x04, (sy >> 8) & 0x0F), Page(3, 0x05, cw & 0xFF),
                           Page(3, 0x06, (cw >> 8) & 0x1F), Page(3, 0x07, ch & 0xFF), Page(3, 0x08, (ch >> 8) & 0x0F),
                           RegRow{ioboard::kCropWidth, static_cast<uint16_t>((w >> 2) * fh)},
                           RegRow{ioboard::kCropHeight, static_cast<uint16_t>(h * fv)}, RegRow{ioboard::kCropLeft, 2},
                           RegRow{ioboard::kCropTop, 10});
    SendPairRows(*this, rows);
    SetDdrFrame(w, h);
    Bandwidth(Pl().bandwidth, false);
    DdrFlush();
  }

  // The region list: each region's enable code (2 when all start at one
  // column, else 3), then per region its offset from the sensor's bottom,
  // its width (the last one 16 wider) and height on sensor page 3, and the
  // board's window of their enclosing rectangle.
  RowList<64> RegionRows(const RECT* rects, uint32_t count, const RECT& bounding) {
    const uint32_t n = count < 4 ? count : 4;
    bool sameLeft = n >= 2;
    for (uint32_t i = 1; i < n; ++i) sameLeft = sameLeft && rects[i].left == rects[0].left;
    const uint8_t k = sameLeft ? 2 : 3;
    RowList<64> rows(Bracket(true), Page(2, 0x00, 1), Page(2, 0x34, 1));
    for (uint32_t i = 0; i < 4; ++i) rows.Add(Page(3, static_cast<uint8_t>(9 * i), i < n ? k : 0));
    const uint32_t fh = Fh(), fv = Fv();
    for (uint32_t i = 0; i < n; ++i) {
      const RECT& r = rects[i];
      const uint32_t e = i + 1 == n ? 16 : 0;
      const uint32_t v[4] = {uint32_t(r.left) * fh, kFullHeight - uint32_t(r.bottom) * fv,
                             uint32_t(r.right - r.left) * fh + e, uint32_t(r.bottom - r.top) * fv};
      for (uint32_t j = 0; j < 4; ++j) {
        rows.Add(Page(3, static_cast<uint8_t>(9 * i + 1 + 2 * j), v[j] & 0xFF));
        rows.Add(Page(3, static_cast<uint8_t>(9 * i + 2 + 2 * j), (v[j] >> 8) & 0x07));
      }
      rows.Add(Page(2, 0x34, 0));
      rows.Add(Page(2, 0x00, 0));
    }
    const uint32_t bw = static_cast<uint32_t>(bounding.right - bounding.left);
    const uint32_t bh = static_cast<uint32_t>(bounding.bottom - bounding.top);
    rows.Add(RegRow{ioboard::kCropWidth, static_cast<uint16_t>(fh * (bw / 4))});
    rows.Add(RegRow{ioboard::kCropHeight, static_cast<uint16_t>(fv * bh)});
    rows.Add(RegRow{ioboard::kCropLeft, 2});
    rows.Add(RegRow{ioboard::kCropTop, 8});
    rows.Add(Bracket(false));
    return rows;
  }

  // The frame memory's slots for frames of w x h, and the frame's
  // sixteen-pixel units (eight at 16 bits) in 64s and the rest.
  HRESULT SetDdrFrame(uint16_t w, uint16_t h) {
    const bool high = HighBitDepth();
    const uint32_t pixels = uint32_t{w} * h;
    SendPairRows(*this, FrameMemory(pixels * (high ? 2 : 1) + 4096));
    const PacketLayout p = LayoutOf(PacketRule::kUnitsOf64, w, h, high ? 2 : 1);
    bWriteReg(ioboard::kPacketTail, p.tail);
    bWriteReg(ioboard::kPackets, static_cast<uint16_t>(p.packets & 0xFFFF));
    return bWriteReg(ioboard::kPacketsHigh, static_cast<uint16_t>(p.packets >> 16));
  }
};

}  // namespace

ICam* CreateItcmos02300kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Itcmos02300kma>>(path, std::move(cfg), model);
}

}  // namespace vantrel
