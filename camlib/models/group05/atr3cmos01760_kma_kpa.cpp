// ATR3CMOS01760KMA and ATR3CMOS01760KPA on the first cooled board revision.
// A class of its own on the first-generation Sony board: its exposure also
// writes the board's exposure length, every window change rewrites the
// board's packet layout between flush strobes and re-applies line and
// exposure, and its cooling is the first revision's; no description of the
// family camera holds these, and the two models differ only in the
// constants of their description (atr3cmos01760_kma_kpa.h).
#include <cstdint>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/first_cooled_board.h"
#include "models/common/sensor_rules.h"
#include "models/common/sony_bridge.h"
#include "models/group05/atr3cmos01760_kma_kpa.h"
#include "models/sonycmos/sony_board.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

namespace d = group05::atr3cmos01760;
namespace sen = d::sensor;
namespace fc = firstcooled;

constexpr uint16_t kFullWidth = 1600, kFullHeight = 1100;
constexpr SonyBoardSensor kBoardSensor = {d::kOpen, 0, 68, 2000};

constexpr UsbModelConsts Consts() {
  UsbModelConsts c;
  c.chipId = d::kOpen.id;
  c.trailerBytes = 68;
  c.ispStages = ispstage::kWb | ispstage::kMatrix;
  c.tickMHz = d::kTickMHz;
  c.legacyStart = true;
  return c;
}

// 8-pixel columns, 4-pixel rows, at least 64 x 64 of the 1600 x 1100 frame.
constexpr RoiRule kRoi = {8, 4, kAllResolutions, kFullWidth, kFullHeight, 64, 64, false};

// The largest frame length the board takes.
constexpr uint32_t kLongestFrame = 0xFFFFFFF3u;

class Atr3cmos01760 : public SonyBoard<Atr3cmos01760> {
 public:
  static constexpr UsbModelConsts kUsb = Consts();

  Atr3cmos01760(const CamModel* model, Implcfg* cfg, const char16_t* path, const d::Model1760& m)
      : SonyBoard(kBoardSensor, model, cfg, path), m_(m) {}

  uint32_t GetCaps() override { return BoardCapsOf(*this, {0, devcap::kReload, 0x102, true}); }  // 3

  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    // The sensor adds 5 us: the time after them, in 32 bits.
    const uint32_t t = micros - 5;
    uint32_t lines = lineLength_ ? LinesHalfUp(t, d::kClockMHz, lineLength_) : 1;
    if (lines == 0) lines = 1;
    uint32_t frame = frameBase_ + m_.frameExtra, shutter = 12;
    if (lines < frame - 12)
      shutter = frame - lines;
    else
      frame = lines >= kLongestFrame ? kLongestFrame : lines + 12;
    const uint32_t length = t * d::kClockMHz;
    const RegRow rows[] = {Sen(sen::kHold, 1),
                           Sen(sen::kShutter, shutter & 0xFF),
                           Sen(sen::kShutter + 1, (shutter >> 8) & 0xFF),
                           Sen(sen::kShutter + 2, (shutter >> 16) & 0xFF),
                           Sen(sen::kHold, 0),
                           {sonyreg::kFrameLengthHigh, static_cast<uint16_t>(frame >> 16)},
                           {sonyreg::kFrameLengthLow, static_cast<uint16_t>(frame & 0xFFFF)},
                           {d::reg::kExposureHigh, static_cast<uint16_t>(length >> 16)},
                           {d::reg::kExposureLow, static_cast<uint16_t>(length & 0xFFFF)}};
    return Write(rows);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t code = GainCode(gain, kGainSteps01dB);
    const RegRow rows[] = {Sen(sen::kHold, 1), Sen(sen::kGain, code & 0xFF), Sen(sen::kGain + 1, (code >> 8) & 1),
                           Sen(sen::kHold, 0)};
    return Write(rows);
  }

  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    const bool fast = Link();
    int32_t line = level < 3 ? m_.lines[level][fast ? 0 : 1] : d::kOtherLine;
    if (!fast && HighBitDepth()) line *= 2;
    lineLength_ = line;
    bWriteReg(sonyreg::kLineLength, static_cast<uint16_t>(line));
    return SetExpoTime(Pl().CurExpoTime());
  }

  void SetHighBitDepth(bool high) override {  // 20
    const RegRow stop[] = {{sonyreg::kGate, 0}, {d::reg::kFlushStrobe, 1}, vantrel::Pause(1)};
    Write(stop);
    bFifoReset();
    host::SleepMs(1);
    bWriteReg(sonyreg::kHighBitDepth, high ? 1 : 0);
    SetWindow(winW_, winH_, winX_, winY_);
    bWriteReg(d::reg::kFlushStrobe, 0);
    host::SleepMs(1);
    if (!triggerMode) bWriteReg(sonyreg::kGate, 0xFFFF);
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    if (rect) NormalizeRoiRule(rect, kRoi, Resolution(), kFullWidth, kFullHeight);
    return S_OK;
  }

  HRESULT SetTEC(int32_t on) override { return poweredcooling::SetTec(*this, on != 0, fc::kTec); }  // 33
  HRESULT SetTECTarget(int32_t t) override { return fc::SetTecTarget(*this, t); }                   // 34
  HRESULT SetFan(int32_t level) override { return fc::SetFan(*this, level); }                       // 35

  HRESULT SetCG(int32_t mode) override {  // 36
    bWriteReg(Sen(sen::kHighGain, mode ? 1 : 0));
    return Pl().CallExpoProcGain();
  }

  HRESULT SetBlackLevel(uint16_t v) override {  // 37
    const uint16_t level = HighBitDepth() ? v : static_cast<uint16_t>(v << 4);
    bWriteReg(Sen(sen::kBlackLow, level & 0xFF));
    return bWriteReg(Sen(sen::kBlackHigh, (level >> 8) & 0x0F));
  }

  HRESULT GetTemperature(int16_t* t) override { return fc::Temperature(*this, t); }  // 38

  HRESULT SetRealtime(bool on) override { return fc::SetRealtime(*this, on ? 1 : 0); }  // 50

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  HRESULT SensorInit(uint32_t) override {  // ICam 194, after the pipeline's first step
    HRESULT hr = Program(d::kSetUp);
    if (hr < 0 || (hr = Program(d::kClocks)) < 0) return hr;
    bWriteReg(sonyreg::kHighBitDepth, HighBitDepth() ? 1 : 0);
    if ((hr = Program(d::kLevels)) < 0) return hr;
    bWriteReg(Sen(sen::kHighGain, Pl().GetCG()));
    Program(d::kReadout);
    SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
    ReapplySpeed();
    if ((hr = Program(d::kWake)) < 0) return hr;
    SetExpoTime(1000);
    if (!triggerMode && (hr = Trigger(0xFFFF)) < 0) return hr;
    host::SleepMs(10);
    return bWriteReg(d::reg::kStart, 1);
  }

  HRESULT Standby() override {  // ICam 195
    bWriteReg(sonyreg::kGate, 0);
    return SetFan(0);
  }

 private:
  HRESULT bWriteReg(const RegRow& row) { return CUsb::bWriteReg(row.reg, row.value); }
  using CUsb::bWriteReg;

  template <size_t N>
  HRESULT Program(const RegRow (&rows)[N]) {
    return Run(vantrel::Program(ProgramTarget::kBoard, ProgramEnd::kStops, rows));
  }
  template <size_t N>
  HRESULT Write(const RegRow (&rows)[N]) {
    return Program(rows);
  }

  // The window, the speed (and so the exposure) again for its frame length,
  // and the board's packets of one line between the flush strobes.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    winW_ = w, winH_ = h, winX_ = x, winY_ = y;
    const uint16_t width = static_cast<uint16_t>(w + 16), height = static_cast<uint16_t>(h + 8);
    const RegRow rows[] = {Sen(sen::kWindowMode, 3),
                           Sen(sen::kWindow, x & 0xFF),
                           Sen(sen::kWindow + 1, (x >> 8) & 0x1F),
                           Sen(sen::kWindow + 2, y & 0xFF),
                           Sen(sen::kWindow + 3, (y >> 8) & 0x0F),
                           Sen(sen::kWindow + 4, width & 0xFF),
                           Sen(sen::kWindow + 5, (width >> 8) & 0x1F),
                           Sen(sen::kWindow + 6, height & 0xFF),
                           Sen(sen::kWindow + 7, (height >> 8) & 0x0F),
                           {sonyreg::kCropWidth, static_cast<uint16_t>(w >> 2)},
                           {sonyreg::kCropHeight, h},
                           {d::reg::kCropLeft, 2},
                           {d::reg::kCropTop, 0x23}};
    Write(rows);
    frameBase_ = h;
    ReapplySpeed();
    bWriteReg(d::reg::kFlushStrobe, 1);
    const bool wide = HighBitDepth();
    const uint32_t blocks = wide ? w >> 8 : w >> 9, rest = wide ? (w >> 2) & 0x3F : (w >> 3) & 0x3F;
    bWriteReg(d::reg::kPacketRow, static_cast<uint16_t>((rest << 8) + blocks));
    bWriteReg(d::reg::kPackets, static_cast<uint16_t>(h * (blocks + (rest ? 1 : 0))));
    return bWriteReg(d::reg::kFlushStrobe, 0);
  }

  const d::Model1760& m_;
  // The window starts as the whole frame: a bit-depth switch before the
  // first start writes it.
  uint16_t winW_ = kFullWidth, winH_ = kFullHeight, winX_ = 0, winY_ = 0;
  uint32_t frameBase_ = kFullHeight;  // the window height the frame length starts from
};

}  // namespace

ICam* CreateAtr3cmos01760kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Atr3cmos01760>>(path, std::move(cfg), model, d::kKma);
}

ICam* CreateAtr3cmos01760kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Atr3cmos01760>>(path, std::move(cfg), model, d::kKpa);
}

}  // namespace vantrel
