// GPCMOS02000KPA (colour) and GPCMOS02000KMA (mono): one 1920 x 1080 sensor
// with byte-wide registers behind the board's I2C master (bulk target
// 0x0160), at 1920 x 1080 or binned 2 x 2 to 960 x 540. The board crops the
// columns, times the frames in ticks of 27 MHz and keeps frames in its
// memory. The mono sensor runs a faster clock and a longer frame margin for
// 8-bit video at full resolution. The sensors' mode programs are known only
// in their first and last rows: both cameras run against the simulator only.
// A class of its own: the line stretches with the exposure and the frame is
// timed in 27 MHz ticks, a frame rule no other model of the family has.
#include <cmath>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/group01/factories.h"
#include "models/sonycmos/sony_bulk.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

constexpr uint16_t kTarget = 0x0160;
constexpr SonyBulkSensor kSensor = {kTarget, 256, 32, false, false, false, 500, 0, 10};

// A mode program: its known first and last rows around `unknown` rows that
// are not known here.
struct ModeProgram {
  BulkRecord rows[9];
};
constexpr ModeProgram Mode(uint16_t total) {
  return {{{kTarget, 0x0103, 1}, {kTarget, 0x0100, 0}, {kTarget, 0x36E9, 0x80}, {kTarget, 0x36F9, 0x80},
           BulkUnknown(static_cast<uint16_t>(total - 8)), {kTarget, 0x4826, 0x00}, {kTarget, 0x4827, 0x42},
           {kTarget, 0x4818, 0x00}, {kTarget, 0x4819, 0x80}}};
}
// By camera: resolution 0 (the mono camera's 8-bit video form first), then resolution 1.
constexpr ModeProgram kKpaFull = Mode(293), kKpaBinned = Mode(290);
constexpr ModeProgram kKmaFullFast = Mode(337), kKmaFull = Mode(293), kKmaBinned = Mode(290);

constexpr uint8_t kCoarseGain[] = {0x03, 0x07, 0x23, 0x27, 0x2F, 0x3F};

class Gpcmos02000 : public SonyBulkBoard<Gpcmos02000> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(0x2210, 100.0);

  Gpcmos02000(bool mono, const CamModel* model, Implcfg* cfg, const char16_t* path)
      : SonyBulkBoard(kSensor, model, cfg, path), mono_(mono) {}

  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    expo_ = micros;
    const double k = Clock();
    const uint32_t vmin = winH_ + Margin();
    const uint16_t d = static_cast<uint16_t>(0xFFFB - vmin);
    const uint32_t e = RoundHalfUp(d * 1e6 / k), l = RoundHalfUp(double(line_) * d * 1e6 / k);
    uint32_t line = line_;
    if (micros > l && e) line = line_ + (micros - l) / e + 1;
    line += line & 1;
    uint32_t tl = mono_ ? static_cast<uint32_t>((line * 1e6 + k / 2) / k)
                        : static_cast<uint32_t>((line + 72) * 1e6 / k);
    if (!tl) tl = 1;
    const uint32_t n = micros / tl;
    const uint32_t v = std::min<uint32_t>(std::max(vmin, n), 0xFFFB), h = std::min<uint32_t>(line, 0x1FFFF);
    const uint64_t t = uint64_t{line} * (v + 4) * 27000000ull / static_cast<uint64_t>(k);
    if (triggerMode) bWriteSonyI2C(0x0100, 0);
    BulkList list = List();
    list.S(0x320C, (h >> 9) & 0xFF).S(0x320D, (h >> 1) & 0xFF).S(0x322E, (v >> 8) & 0xFF).S(0x322F, v & 0xFF);
    list.S(0x3230, 0).S(0x3231, 4).S(0x320E, ((v + 4) >> 8) & 0xFF).S(0x320F, (v + 4) & 0xFF);
    list.S(0x3E00, (n >> 12) & 0x0F).S(0x3E01, (n >> 4) & 0xFF).S(0x3E02, (n & 0x0F) << 4);
    list.B(0x0700, (t >> 32) & 0xFFFF).B(0x0500, (t >> 16) & 0xFFFF).B(0x0600, t & 0xFFFF).S(0x0100, 1);
    return SendBulk(*this, list);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t b = static_cast<uint16_t>((int32_t{gain} - 100) / 40);
    const uint16_t stage = std::min<uint16_t>(b / 63, 5);
    bWriteSonyI2C(0x3E08, kCoarseGain[stage]);
    return bWriteSonyI2C(0x3E09, 0x40 + b % 63);
  }

  // The line of the speed from the stored, unstretched length: setting a
  // speed again never multiplies what an earlier call stretched.
  HRESULT SetSpeed(uint16_t speed) override {  // 16
    const uint32_t exposure = Pl().lastExpoTime ? Pl().lastExpoTime.load() : expo_;
    SetDdrFrame(winW_, winH_);
    const uint32_t base = Base();
    if (speed <= 2) lineBase_ = base << (2 - speed);
    line_ = FastLink() ? lineBase_ : lineBase_ * kSensor.usb2LineFactor;
    return SetExpoTime(exposure);
  }
  using PlBase::SetSpeed;

  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    const uint16_t v = HighBitDepth() ? level : static_cast<uint16_t>(level << 4);
    bWriteSonyI2C(0x3908, v & 0xFF);
    return bWriteSonyI2C(0x3907, (v >> 8) & (mono_ ? 0x03 : 0xFF));
  }

  void SetHighBitDepth(bool) override { SetTriggerMode(); }  // 20

  // The whole sensor start-up, run again for a trigger-mode or depth switch.
  void SetTriggerMode() override {  // 22
    bLegacyInit(0);
    bWriteReg(0x0100, 0);
    host::SleepMs(10);
    bWriteReg(0x0200, HighBitDepth() ? 1 : 0);
    if (bWriteReg(0x0100, 0) >= 0 && WriteModeTable() >= 0) {
      SetWindow(static_cast<uint16_t>(winW_), static_cast<uint16_t>(winH_), static_cast<uint16_t>(winX_),
                static_cast<uint16_t>(winY_));
      if (triggerMode) {
        bWriteReg(0xEE00, 1);
        DdrFlush();
        bWriteReg(0xEC00, 1);
      } else {
        bWriteReg(0xEC00, 0);
        bWriteReg(0xEE00, 1);
        DdrFlush();
        bWriteReg(0x0100, 0xFFFF);
      }
    }
    DdrFlush();
    host::SleepMs(50);
    bLegacyInit(3);
    host::SleepMs(10);
  }

  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    StoreWindow(w, h, x, y);
    bWriteSonyI2C(0x0100, 0);
    const bool binned = Resolution() != 0;
    const uint32_t y0 = binned ? 2u * y : y, y1 = binned ? 2u * (y + h) + 7 : y + h + 7u;
    BulkList list = List();
    list.S(0x3202, (y0 >> 8) & 0xFF).S(0x3203, y0 & 0xFF).S(0x3206, (y1 >> 8) & 0xFF).S(0x3207, y1 & 0xFF);
    list.S(0x3208, binned ? 0x03 : 0x07).S(0x3209, binned ? 0xC0 : 0x80).S(0x320A, h >> 8).S(0x320B, h & 0xFF);
    list.S(0x3210, 0).S(0x3211, 1).S(0x3212, 0).S(0x3213, 3);
    list.B(0x0800, w / 4).B(0x0900, h).B(0x0A00, x / 4).B(0x0B00, 0);
    SendBulk(*this, list);
    return ReapplySpeed();
  }

  HRESULT SensorInit(uint32_t) override {  // ICam 194, after the pipeline's first step
    SetWindow(static_cast<uint16_t>(FullWidth()), static_cast<uint16_t>(FullHeight()), 0, 0);
    SetTriggerMode();
    return bWriteReg(0xEE00, 1);
  }

 private:
  static uint32_t RoundHalfUp(double v) { return v + 0.5 >= 4294967296.0 ? 0 : static_cast<uint32_t>(v + 0.5); }
  // The mono sensor's fast form: 8-bit video at full resolution.
  bool FastForm() { return mono_ && Resolution() == 0 && !HighBitDepth() && !triggerMode; }
  double Clock() {
    if (!mono_) return 144000000.0;
    return FastForm() ? 378400000.0 : 229333333.0;
  }
  uint32_t Margin() {
    if (Resolution() != 0) return 20;
    return FastForm() ? 116 : 26;
  }
  uint32_t Base() {
    if (Resolution() != 0) return 2200;
    return FastForm() ? 2100 : 2222;
  }
  HRESULT WriteModeTable() {
    const uint8_t res = Resolution();
    bWriteReg(0x0400, res);
    const ModeProgram& p = res != 0 ? (mono_ ? kKmaBinned : kKpaBinned)
                                    : (mono_ ? (FastForm() ? kKmaFullFast : kKmaFull) : kKpaFull);
    const HRESULT hr = SendBulk(*this, p.rows, 9);
    if (hr < 0) return hr;
    bWriteSonyI2C(0x3222, triggerMode ? 2 : 0);
    return bWriteSonyI2C(0x0100, 1);
  }

  bool mono_;
  uint32_t lineBase_ = 500;
  uint32_t expo_ = 0;
};

class Gpcmos02000kpa : public Gpcmos02000 {
 public:
  Gpcmos02000kpa(const CamModel* model, Implcfg* cfg, const char16_t* path) : Gpcmos02000(false, model, cfg, path) {}
};
class Gpcmos02000kma : public Gpcmos02000 {
 public:
  Gpcmos02000kma(const CamModel* model, Implcfg* cfg, const char16_t* path) : Gpcmos02000(true, model, cfg, path) {}
};

}  // namespace

ICam* CreateGpcmos02000kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Gpcmos02000kpa>>(path, std::move(cfg), model);
}
ICam* CreateGpcmos02000kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Gpcmos02000kma>>(path, std::move(cfg), model);
}

}  // namespace vantrel
