// ATR3CMOS07040KMA: a cooled monochrome 3200 x 2200 sensor reached through
// the board's bridge registers (0x1000 + page) in bulk lists, read in full
// or as a 1600 x 1100 crop, with a board that times lines (B 0x0700, clocks
// of 50 MHz), a TEC, fan, heater and tail light. Its start-up program is
// known only in part: the camera runs against the simulator only.
// A class of its own: a bridge-only cooled sensor with a crop readout; no
// other model of the family shares its rules.
#include <cstdint>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/board_cooling.h"
#include "models/common/sensor_rules.h"
#include "models/common/sony_bridge.h"
#include "models/group02/factories.h"
#include "models/sonycmos/sony_bulk.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

constexpr uint32_t kFullWidth = 3200, kFullHeight = 2200;
constexpr SonyBulkSensor kSensor = {0, 64, 64, true, false, true, 2000, kFullHeight, 1};
constexpr uint32_t kClockMHz = 50;
constexpr uint16_t kTailLightVersion = 0x420;  // FPGA versions from this one have a tail light

// The open: chip 0x428A, a 30 ms pause after each miss, then the FPGA version.
constexpr BoardChipCheck kOpen = {0xFF00, 0x428A, 100, 30, false, 0xFEFF, false};

constexpr UsbModelConsts Consts() {
  UsbModelConsts c = SonyBulkConsts(0x428A, 100.41);
  c.ispStages = 0;
  return c;
}

// A bridged sensor register as a board record.
constexpr BulkRecord Bridged(uint16_t reg, uint8_t value) {
  return Board(static_cast<uint16_t>(0x1000 | reg >> 8), static_cast<uint16_t>((reg & 0xFF) << 8 | value));
}

// 153 records, of which the first four and the last are known.
constexpr BulkRecord kInitProgram[] = {Bridged(0x0400, 0x05), Bridged(0x1703, 0x0F), Bridged(0x0205, 0x55),
                                       Bridged(0x1106, 0xF1), BulkUnknown(148),      Bridged(0x13F8, 0xFB)};
constexpr BulkRecord kClockProgram[] = {Bridged(0x0420, 0x50), Bridged(0x0421, 0x16), Bridged(0x0424, 0x50),
                                        Bridged(0x0425, 0x16), BulkPause(10)};
constexpr BulkRecord kLevelProgram[] = {Bridged(0x02DC, 0), Bridged(0x0702, 0x09), Bridged(0x063C, 0xF0),
                                        Bridged(0x0404, 0), Bridged(0x0644, 1),    Bridged(0x0645, 1),
                                        Bridged(0x0600, 0), Bridged(0x0426, 0x93), Bridged(0x07C0, 0),
                                        Bridged(0x07C1, 0)};
constexpr BulkRecord kWakeProgram[] = {Bridged(0x0720, 0x1F), Bridged(0x0740, 0), Bridged(0x0798, 0x3F),
                                       Bridged(0x0200, 0), BulkPause(10)};
// The readout of the full frame and of the crop, held by 0x0234.
constexpr BulkRecord kModes[2][5] = {
    {Bridged(0x0234, 1), Bridged(0x023C, 0x00), Bridged(0x02E2, 0x0C), Bridged(0x02E3, 0x08), Bridged(0x0234, 0)},
    {Bridged(0x0234, 1), Bridged(0x023C, 0x11), Bridged(0x02E2, 0x0E), Bridged(0x02E3, 0x0A), Bridged(0x0234, 0)}};

// Line time by speed 0 to 2: {full fast, full USB 2.0, crop fast, crop USB
// 2.0}; 2000 otherwise; doubled at high bit depth.
constexpr uint16_t kLineTimes[3][4] = {{880, 3096, 660, 1560}, {660, 2160, 500, 1080}, {440, 1548, 330, 780}};
constexpr uint16_t kOtherLineTime = 2000;

// The window rules: 16-pixel edges; the full readout also at least 64 x 64.
constexpr RoiRule kRoi = {16, 16, 0x1, kFullWidth, kFullHeight, 64, 64, false};

class Atr3cmos07040kma : public SonyBulkBoard<Atr3cmos07040kma> {
 public:
  static constexpr UsbModelConsts kUsb = Consts();

  Atr3cmos07040kma(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : SonyBulkBoard(kSensor, model, cfg, path), cooling_(BoardCooling::Writes::kBulk) {}

  HRESULT OpenUSB() override { return OpenWithChipCheck(*this, kOpen); }  // PlBase 1

  uint32_t GetCaps() override {  // 3
    return BoardCapsOf(*this, {0, devcap::kTailLight, kTailLightVersion});
  }

  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    // The sensor adds 5 us; an exposure below that is one line.
    uint32_t lines = micros < 5 ? 1 : LinesHalfUp(micros - 5, kClockMHz, static_cast<int32_t>(line_));
    if (lines == 0) lines = 1;
    const bool full = Resolution() == 0;
    const uint32_t extra = full ? 12 : 14, frameBase = full ? frameBase_ + 56u : 1156u;
    uint32_t frame = frameBase, shutter = extra;
    if (lines < frameBase - extra)
      shutter = frameBase - lines;
    else
      frame = lines >= 0xFFFFFFFFu - extra ? 0xFFFFFFFFu - extra : lines + extra;
    BulkList list = List();
    list.Bridge(0x0234, 1).Bridge(0x0440, shutter & 0xFF).Bridge(0x0441, (shutter >> 8) & 0xFF);
    list.Bridge(0x0442, (shutter >> 16) & 0xFF).Bridge(0x0234, 0).B(bulkreg::kFrameLengthHigh, frame >> 16)
        .B(bulkreg::kFrameLengthLow, frame & 0xFFFF);
    return SendBulk(*this, list);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t code = GainCode(gain, kGainSteps01dB);
    BulkList list = List();
    list.Bridge(0x0234, 1).Bridge(0x0714, code & 0xFF).Bridge(0x0715, (code >> 8) & 1).Bridge(0x0234, 0);
    return SendBulk(*this, list);
  }

  HRESULT SetSpeed(uint16_t level) override {  // 16
    WriteDdrFrame();
    const uint8_t mode = Resolution();
    const uint32_t t = level < 3 && mode < 2 ? kLineTimes[level][mode * 2 + (FastLink() ? 0 : 1)] : kOtherLineTime;
    line_ = HighBitDepth() ? 2 * t : t;
    bWriteReg(bulkreg::kLineLength, static_cast<uint16_t>(line_));
    return SetExpoTime(Pl().CurExpoTime());
  }
  using PlBase::SetSpeed;

  void SetHighBitDepth(bool) override {  // 20
    bWriteReg(bulkreg::kHighBitDepth, HighBitDepth() ? 1 : 0);
    ReapplySpeed();
    if (!triggerMode) bWriteReg(bulkreg::kFrameCounter, 0xFFFF);
  }

  void SetTriggerMode() override {  // 22
    Trigger(triggerMode ? 0 : 0xFFFF);
    host::SleepMs(20);
    bWriteReg(bulkreg::kFlushStrobe, 1);
    host::SleepMs(1);
    bFifoReset();
    host::SleepMs(30);
    bWriteReg(bulkreg::kFlushStrobe, 0);
    host::SleepMs(1);
    bFifoReset();
    host::SleepMs(30);
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    if (rect) NormalizeRoiRule(rect, kRoi, Resolution(), FullWidth(), FullHeight());
    return S_OK;
  }

  HRESULT SetLEDState(uint16_t, uint16_t state, uint16_t) override { return WriteTailLight(state); }  // 26

  HRESULT SetHeat(uint16_t level) override {  // 32
    const HRESULT hr = cooling_.SetHeat(*this, level);
    return level == 0 ? S_OK : hr;
  }
  HRESULT SetTEC(int32_t on) override { return cooling_.SetTec(*this, on != 0); }       // 33
  HRESULT SetTECTarget(int32_t t) override { return cooling_.SetTecTarget(*this, t); }  // 34
  HRESULT SetFan(int32_t level) override { return cooling_.SetFan(*this, level); }      // 35

  HRESULT SetCG(int32_t mode) override {  // 36
    bWriteReg(0x1007, mode ? 0x1001 : 0x1000);  // sensor 0x0710
    return Pl().CallExpoProcGain();
  }

  HRESULT SetBlackLevel(uint16_t v) override {  // 37
    const uint16_t k = HighBitDepth() ? v : static_cast<uint16_t>(v << 4);
    bWriteReg(0x1007, static_cast<uint16_t>(0xC000 | (k & 0xFF)));      // sensor 0x07C0
    return bWriteReg(0x1007, static_cast<uint16_t>(0xC100 | ((k >> 8) & 0x0F)));  // sensor 0x07C1
  }

  HRESULT GetTemperature(int16_t* t) override { return cooling_.Temperature(*this, t); }  // 38

  HRESULT DdrFlush() override {  // 49
    SonyBulkBoardBase::DdrFlush();
    return S_OK;
  }

  HRESULT SetRealtime(bool on) override { return bWriteReg(0xB000, on ? 1 : 0); }  // 50, the USB default

  HRESULT SetTailLight(int32_t on) override {  // 121
    return fpgaVersion < kTailLightVersion ? E_NOTIMPL : WriteTailLight(static_cast<uint16_t>(on));
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    StoreWindow(w, h, x, y);
    BulkList list = List();
    if (Resolution() == 0) {
      list.Bridge(0x0304, 3).Bridge(0x0320, x & 0xFF).Bridge(0x0321, (x >> 8) & 0x1F).Bridge(0x0322, y & 0xFF);
      list.Bridge(0x0323, (y >> 8) & 0x0F).Bridge(0x0324, (w + 16) & 0xFF).Bridge(0x0325, ((w + 16) >> 8) & 0x1F);
      list.Bridge(0x0326, (h + 8) & 0xFF).Bridge(0x0327, ((h + 8) >> 8) & 0x0F);
      list.B(bulkreg::kCropWidth, w / 4).B(bulkreg::kCropHeight, h).B(bulkreg::kCropLeft, 2).B(bulkreg::kCropTop, 0x10);
    } else if (Resolution() == 1) {
      list.Bridge(0x0304, 0).Bridge(0x0305, 0).B(bulkreg::kCropWidth, w / 4).B(bulkreg::kCropHeight, h)
          .B(bulkreg::kCropLeft, x / 4 + 1).B(bulkreg::kCropTop, y + 16);
    }
    SendBulk(*this, list);
    frameBase_ = h;
    ReapplySpeed();
    bWriteReg(bulkreg::kFlushStrobe, 1);
    WriteDdrFrame();
    return bWriteReg(bulkreg::kFlushStrobe, 0);
  }

  HRESULT SensorInit(uint32_t) override {  // ICam 194, after the pipeline's first step
    HRESULT hr = Send(kInitProgram);
    if (hr < 0 || (hr = Send(kClockProgram)) < 0) return hr;
    bWriteReg(bulkreg::kHighBitDepth, HighBitDepth() ? 1 : 0);
    if ((hr = Send(kLevelProgram)) < 0) return hr;
    bWriteReg(0x1007, static_cast<uint16_t>(0x1000 | ConversionGainMode()));  // sensor 0x0710
    WriteModeTable();
    if ((hr = Send(kWakeProgram)) < 0) return hr;
    bWriteReg(bulkreg::kReadout, Resolution());
    SetExpoTime(1000);
    if (!triggerMode && (hr = Trigger(0xFFFF)) < 0) return hr;
    host::SleepMs(10);
    return bWriteReg(bulkreg::kStream, 1);
  }

  HRESULT Standby() override { return bWriteReg(bulkreg::kFrameCounter, 0); }  // ICam 195

 private:
  template <size_t N>
  HRESULT Send(const BulkRecord (&records)[N]) {
    return SendBulk(*this, records, N);
  }

  HRESULT WriteTailLight(uint16_t state) {
    if (state == 2) return E_NOTIMPL;
    return bWriteReg(0x2000, state == 1 ? 1 : 0);
  }

  void WriteModeTable() {
    Send(kModes[Resolution() == 0 ? 0 : 1]);
    SetWindow(static_cast<uint16_t>(FullWidth()), static_cast<uint16_t>(FullHeight()), 0, 0);
    ReapplySpeed();
  }

  // The frame memory: its size in one bulk list, the packet words in single
  // writes.
  HRESULT WriteDdrFrame() { return SetDdrFrameSplit(winW_, winH_); }

  BoardCooling cooling_;
  uint32_t frameBase_ = kFullHeight;  // V: the window height the frame length starts from
};

}  // namespace

ICam* CreateAtr3cmos07040kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Atr3cmos07040kma>>(path, std::move(cfg), model);
}

}  // namespace vantrel
