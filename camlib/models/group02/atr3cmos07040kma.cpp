// ATR3CMOS07040KMA: a cooled monochrome 3200 x 2200 sensor reached through
// the board's bridge registers (0x1000 + page) in bulk lists, read in full
// or as a 1600 x 1100 crop, with a board that times lines (B 0x0700, clocks
// of 50 MHz), a TEC, fan, heater and tail light. Its start-up program is
// known only in part: the camera runs against the simulator only.
// A class of its own on the cooled bulk-list board's description: its
// sensor is reached only through the bridge, with its own shutter, gain and
// black-level registers and a crop readout whose frame is fixed; it shares no
// list form with the conversion-gain sensors the family camera reads, and no
// other model has its sensor, so a description of it would be rules of one.
#include <cstdint>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/board_cooling.h"
#include "models/common/sensor_rules.h"
#include "models/common/sony_bridge.h"
#include "models/group02/atr3cmos07040kma.h"
#include "models/group02/factories.h"
#include "models/sonycmos/sony_bulk.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

constexpr uint32_t kFullWidth = 3200, kFullHeight = 2200;
constexpr SonyBulkSensor kSensor = {0, 64, 64, true, false, true, 2000, kFullHeight, 1};
constexpr uint32_t kClockMHz = 50;

// The open: chip 0x428A, a 30 ms pause after each miss, then the FPGA
// version; from FPGA version 0x420 on a tail light; the cooling in bulk lists.
constexpr CooledBulkBoard kBoard = {atr3cmos07040kma::kOpen, 100.41, false, true, 0x420, false, 0, 0};

// The sensor's registers this camera writes by name.
constexpr uint16_t kHold = 0x0234;        // 1 holds the registers written until 0
constexpr uint16_t kWindowMode = 0x0304;  // 3: the window of 0x0320 on; 0 (and 0x0305 = 0): the crop
constexpr uint16_t kWindow = 0x0320;      // column, row, width, height: two bytes each, low first
constexpr uint16_t kShutter = 0x0440;     // three bytes, low first
constexpr uint16_t kHighGain = 0x0710;    // 1: the high conversion gain
constexpr uint16_t kGain = 0x0714;        // two bytes, low first
constexpr uint16_t kBlackLow = 0x07C0, kBlackHigh = 0x07C1;

// 153 records, of which the first four and the last are known.
constexpr BulkRecord kInitProgram[] = {BridgeRecord(0x0400, 0x05), BridgeRecord(0x1703, 0x0F),
                                       BridgeRecord(0x0205, 0x55), BridgeRecord(0x1106, 0xF1),
                                       BulkUnknown(148),           BridgeRecord(0x13F8, 0xFB)};
constexpr BulkRecord kClockProgram[] = {BridgeRecord(0x0420, 0x50), BridgeRecord(0x0421, 0x16),
                                        BridgeRecord(0x0424, 0x50), BridgeRecord(0x0425, 0x16), BulkPause(10)};
constexpr BulkRecord kLevelProgram[] = {BridgeRecord(0x02DC, 0), BridgeRecord(0x0702, 0x09), BridgeRecord(0x063C, 0xF0),
                                        BridgeRecord(0x0404, 0), BridgeRecord(0x0644, 1),    BridgeRecord(0x0645, 1),
                                        BridgeRecord(0x0600, 0), BridgeRecord(0x0426, 0x93), BridgeRecord(0x07C0, 0),
                                        BridgeRecord(0x07C1, 0)};
constexpr BulkRecord kWakeProgram[] = {BridgeRecord(0x0720, 0x1F), BridgeRecord(0x0740, 0), BridgeRecord(0x0798, 0x3F),
                                       BridgeRecord(0x0200, 0), BulkPause(10)};
// The readout of the full frame and of the crop, held by 0x0234.
constexpr BulkRecord kModes[2][5] = {{BridgeRecord(0x0234, 1), BridgeRecord(0x023C, 0x00), BridgeRecord(0x02E2, 0x0C),
                                      BridgeRecord(0x02E3, 0x08), BridgeRecord(0x0234, 0)},
                                     {BridgeRecord(0x0234, 1), BridgeRecord(0x023C, 0x11), BridgeRecord(0x02E2, 0x0E),
                                      BridgeRecord(0x02E3, 0x0A), BridgeRecord(0x0234, 0)}};

// Line time by speed 0 to 2: {full fast, full USB 2.0, crop fast, crop USB
// 2.0}; 2000 otherwise; doubled at high bit depth.
constexpr uint16_t kLineTimes[3][4] = {{880, 3096, 660, 1560}, {660, 2160, 500, 1080}, {440, 1548, 330, 780}};
constexpr uint16_t kOtherLineTime = 2000;

// The window rules: 16-pixel edges; the full readout also at least 64 x 64.
constexpr RoiRule kRoi = {16, 16, 0x1, kFullWidth, kFullHeight, 64, 64, false};

class Atr3cmos07040kma : public SonyBulkBoard<Atr3cmos07040kma> {
 public:
  static constexpr UsbModelConsts kUsb = CooledBulkConsts(kBoard);

  Atr3cmos07040kma(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : SonyBulkBoard(kSensor, model, cfg, path), cooling_(BoardCooling::Writes::kBulk) {}

  HRESULT OpenUSB() override { return OpenWithChipCheck(*this, kBoard.open); }  // PlBase 1

  uint32_t GetCaps() override {  // 3
    return BoardCapsOf(*this, {0, devcap::kTailLight, kBoard.tailLightVersion});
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
    list.Bridge(kHold, 1).Bridge(kShutter, shutter & 0xFF).Bridge(kShutter + 1, (shutter >> 8) & 0xFF);
    list.Bridge(kShutter + 2, (shutter >> 16) & 0xFF)
        .Bridge(kHold, 0)
        .B(bulkreg::kFrameLengthHigh, frame >> 16)
        .B(bulkreg::kFrameLengthLow, frame & 0xFFFF);
    return SendBulk(*this, list);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t code = GainCode(gain, kGainSteps01dB);
    BulkList list = List();
    list.Bridge(kHold, 1).Bridge(kGain, code & 0xFF).Bridge(kGain + 1, (code >> 8) & 1).Bridge(kHold, 0);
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

  void SetTriggerMode() override { SwitchGateSettled(); }  // 22

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    if (rect) NormalizeRoiRule(rect, kRoi, Resolution(), FullWidth(), FullHeight());
    return S_OK;
  }

  HRESULT SetLEDState(uint16_t, uint16_t state, uint16_t) override { return WriteLight(state); }  // 26

  HRESULT SetHeat(uint16_t level) override {  // 32
    const HRESULT hr = cooling_.SetHeat(*this, level);
    return level == 0 ? S_OK : hr;
  }
  HRESULT SetTEC(int32_t on) override { return cooling_.SetTec(*this, on != 0); }       // 33
  HRESULT SetTECTarget(int32_t t) override { return cooling_.SetTecTarget(*this, t); }  // 34
  HRESULT SetFan(int32_t level) override { return cooling_.SetFan(*this, level); }      // 35

  HRESULT SetCG(int32_t mode) override {  // 36
    WriteBridged(kHighGain, mode ? 1 : 0);
    return Pl().CallExpoProcGain();
  }

  HRESULT SetBlackLevel(uint16_t v) override {  // 37
    const uint16_t k = HighBitDepth() ? v : static_cast<uint16_t>(v << 4);
    WriteBridged(kBlackLow, k & 0xFF);
    return WriteBridged(kBlackHigh, (k >> 8) & 0x0F);
  }

  HRESULT GetTemperature(int16_t* t) override { return cooling_.Temperature(*this, t); }  // 38

  HRESULT DdrFlush() override {  // 49
    SonyBulkBoardBase::DdrFlush();
    return S_OK;
  }

  HRESULT SetRealtime(bool on) override { return bWriteReg(bulkreg::kRealtime, on ? 1 : 0); }  // 50

  HRESULT SetTailLight(int32_t on) override {  // 121
    return fpgaVersion < kBoard.tailLightVersion ? E_NOTIMPL : WriteLight(static_cast<uint16_t>(on));
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    StoreWindow(w, h, x, y);
    BulkList list = List();
    if (Resolution() == 0) {
      list.Bridge(kWindowMode, 3).Bridge(kWindow, x & 0xFF).Bridge(kWindow + 1, (x >> 8) & 0x1F);
      list.Bridge(kWindow + 2, y & 0xFF).Bridge(kWindow + 3, (y >> 8) & 0x0F).Bridge(kWindow + 4, (w + 16) & 0xFF);
      list.Bridge(kWindow + 5, ((w + 16) >> 8) & 0x1F).Bridge(kWindow + 6, (h + 8) & 0xFF);
      list.Bridge(kWindow + 7, ((h + 8) >> 8) & 0x0F);
      list.B(bulkreg::kCropWidth, w / 4).B(bulkreg::kCropHeight, h).B(bulkreg::kCropLeft, 2).B(bulkreg::kCropTop, 0x10);
    } else if (Resolution() == 1) {
      list.Bridge(kWindowMode, 0)
          .Bridge(kWindowMode + 1, 0)
          .B(bulkreg::kCropWidth, w / 4)
          .B(bulkreg::kCropHeight, h)
          .B(bulkreg::kCropLeft, x / 4 + 1)
          .B(bulkreg::kCropTop, y + 16);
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
    WriteBridged(kHighGain, ConversionGainMode());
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
