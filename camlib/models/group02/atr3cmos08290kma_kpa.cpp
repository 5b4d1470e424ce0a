// ATR3CMOS08290KMA and ATR3CMOS08290KPA: a cooled 3840 x 2160 Sony sensor
// (bulk target 0x0134; monochrome, or colour on the KPA), read in full or
// 2 x 2 binned, with three conversion-gain modes (HDR with the board's
// combination), a TEC, fan, heater and tail light, and a GPS unit that some
// boards carry: with it every frame ends in the long trailer. The two differ
// in their line times and exposure clock, one start-up value, where they
// read their temperature and whether a linear conversion gain sets the black
// level again. Their common program is known only in part (on the KPA only
// its length): the cameras run against the simulator only.
// A class of its own: cooling, the GPS trailer, the tail light and a line
// length held in the sensor are bodies the conversion-gain camera lacks; its
// two models already differ only in data.
#include <cstdint>
#include <iterator>

#include "base/trace.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/board_cooling.h"
#include "models/common/board_temperature.h"
#include "models/common/sensor_rules.h"
#include "models/common/sony_bridge.h"
#include "models/group02/factories.h"
#include "models/sonycmos/sony_bulk.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

constexpr uint16_t kTarget = 0x0134;
constexpr SonyBulkSensor kSensor = {kTarget, 304, 32, false, true, true, 1000, 2280, 1};
constexpr BoardChipCheck kOpen = {0xFF00, 0x585C, 100, 0, false, 0xFEFF, false};
constexpr uint16_t kTailLightVersion = 0x420;  // FPGA versions from this one have a tail light
constexpr uint16_t kFullClockVersion = 0x428;  // ... and from this one the sensor runs at 50 MHz
constexpr uint16_t kGpsAbsent = 0x9999;
constexpr uint16_t kGpsTrailerBytes = 132;
constexpr uint16_t kThermometer = 0x1F09;

constexpr UsbModelConsts Consts() {
  UsbModelConsts c = SonyBulkConsts(0x585C, 100.0);
  c.ispStages = 0;
  return c;
}

constexpr BulkRecord S(uint16_t reg, uint16_t value) { return {kTarget, reg, value}; }

// The readout programs after their board record B 0x0400 = mode.
constexpr BulkRecord kModes[2][19] = {
    {S(0x3018, 0x14), S(0x301B, 0x00), S(0x3022, 0x02), S(0x3023, 0x01), S(0x3040, 0x03), S(0x30A4, 0xA0),
     S(0x30A6, 0x0F), S(0x30D5, 0x04), S(0x3930, 0x0C), S(0x3931, 0x01), S(0x3A4C, 0x39), S(0x3A4D, 0x01),
     S(0x3A4E, 0x14), S(0x3A50, 0x48), S(0x3A51, 0x01), S(0x3E10, 0x10), S(0x4231, 0x08), S(0x493C, 0x23),
     S(0x4940, 0x23)},
    {S(0x3018, 0x14), S(0x301B, 0x01), S(0x3022, 0x00), S(0x3023, 0x01), S(0x3040, 0x03), S(0x30A4, 0xA0),
     S(0x30A6, 0x0F), S(0x30D5, 0x02), S(0x3930, 0x66), S(0x3931, 0x00), S(0x3A4C, 0x39), S(0x3A4D, 0x01),
     S(0x3A50, 0x48), S(0x3A51, 0x01), S(0x3E10, 0x10), S(0x4231, 0x18), S(0x493C, 0x23), S(0x4940, 0x23)}};
constexpr size_t kModeRows[2] = {19, 18};

// 217 records from 0x3460 to 0x5226: on the KMA the first three and the
// last are known, on the KPA none.
constexpr BulkRecord kKmaProgram[] = {S(0x3460, 0x21), S(0x3478, 0xA1), S(0x347C, 0x01), BulkUnknown(213),
                                      S(0x5226, 0x82)};
constexpr BulkRecord kKpaProgram[] = {BulkUnknown(217)};

constexpr BulkRecord kLinearTable[] = {S(0x301A, 0x00), S(0x3069, 0x00), S(0x306A, 0x00), S(0x3074, 0x64),
                                       S(0x3081, 0x00), S(0x3930, 0x0C), S(0x3931, 0x01), S(0x3A4C, 0x39),
                                       S(0x3A4D, 0x01), S(0x3A50, 0x48), S(0x3A51, 0x01), S(0x3E10, 0x10),
                                       S(0x4231, 0x08), S(0x4940, 0x23)};
constexpr BulkRecord kHdrTable[] = {
    S(0x301A, 0x10), S(0x301C, 0x00), S(0x3024, 0x00), S(0x3069, 0x02), S(0x306A, 0x00), S(0x3074, 0x63),
    S(0x3081, 0x00), S(0x36EF, 0x00), S(0x3930, 0xE6), S(0x3931, 0x00), S(0x3A4C, 0x61), S(0x3A4D, 0x02),
    S(0x3A50, 0x70), S(0x3A51, 0x02), S(0x3E10, 0x17), S(0x4231, 0x08), S(0x4940, 0x41), S(0x36D0, 0x00),
    S(0x36D1, 0x08), S(0x36D4, 0x00), S(0x36D5, 0x07), S(0x36E2, 0x05), S(0x493C, 0x41), S(0x4940, 0x41),
    S(0x308C, 0x04), S(0x308D, 0x02), S(0x3931, 0x00), S(0x30DC, 0x0A), S(0x30DD, 0x00)};

struct Variant {
  // Line time base by speed 0 to 2: {full at high depth, full at 8 bits,
  // binned}; `otherLine` beyond; nine times as long on USB 2.0.
  uint16_t lineBases[3][3];
  uint16_t otherLine;
  double clockMHz;  // ticks of the line time per microsecond; 0: by FPGA version
  uint16_t startValue;  // sensor 0x3015 at the start-up
  const BulkRecord* program;
  size_t programRows;
  bool thermometer;       // the temperature from board 0x1F09, not the cooler's
  bool linearBlackLevel;  // a linear conversion gain sets the black level again
};
constexpr Variant kKma = {{{1800, 900, 800}, {1400, 700, 600}, {1020, 510, 350}}, 500, 0, 3, kKmaProgram,
                          std::size(kKmaProgram), false, true};
constexpr Variant kKpa = {{{1270, 635, 540}, {870, 435, 340}, {470, 235, 140}}, 235, 24, 2, kKpaProgram,
                          std::size(kKpaProgram), true, false};

class Atr3cmos08290 : public SonyBulkBoard<Atr3cmos08290> {
 public:
  static constexpr UsbModelConsts kUsb = Consts();

  Atr3cmos08290(const Variant& variant, const CamModel* model, Implcfg* cfg, const char16_t* path)
      : SonyBulkBoard(kSensor, model, cfg, path), v_(variant) {}

  HRESULT OpenUSB() override { return OpenWithChipCheck(*this, kOpen); }  // PlBase 1

  // PlBase 3: with a GPS unit the frame ends in the long trailer.
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    UsbModelConsts c = kUsb;
    if (gps_) c.trailerBytes = kGpsTrailerBytes;
    return UsbReadFrame(*this, *this, c, frame, width, height, abort);
  }

  uint32_t GetCaps() override {  // 3
    return BoardCapsOf(*this, {devcap::kHdrKb | devcap::kReload, devcap::kTailLight, kTailLightVersion});
  }

  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const uint32_t lines = ExposureLines(micros, ClockMHz(), 1);
    const bool hdr = Hdr(), binned = Resolution() != 0;
    uint32_t frame = binned ? 2 * winH_ + 240 : winH_ + 120;
    if (hdr) frame *= 2;
    uint32_t shutter = hdr ? 16 : 6;
    if (lines < frame - 6)
      shutter = frame - lines;
    else
      frame = lines >= 0xFFFFFFF9u ? 0xFFFFFFFFu : lines + 6;
    BulkList list = List();
    list.B(bulkreg::kFrameLengthHigh, frame >> 16).B(bulkreg::kFrameLengthLow, frame & 0xFFFF).S(0x3001, 1)
        .S(0x3050, shutter & 0xFF);
    list.S(0x3051, (shutter >> 8) & 0xFF).S(0x3052, (shutter >> 16) & 0x0F).S(0x3001, 0);
    return SendBulk(*this, list);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    // In HCG the gain counts 1.67 times, kept within 16 bits.
    const double hcg = gain * 1.67;
    const uint16_t g = ConversionGainMode() == 1 ? static_cast<uint16_t>(hcg > 0xFFFF ? 0xFFFF : hcg) : gain;
    const uint16_t code = GainCode(g, kGainSteps03dB);
    BulkList list = List();
    list.S(0x3001, 1).S(0x306C, code & 0xFF).S(0x306D, (code >> 8) & 7).S(0x3001, 0);
    return SendBulk(*this, list);
  }

  HRESULT SetSpeed(uint16_t level) override {  // 16
    SetDdrFrame(winW_, winH_, gps_ ? 4 : 0);
    const uint32_t column = Resolution() != 0 ? 2 : HighBitDepth() ? 0 : 1;
    const uint32_t base = level < 3 ? v_.lineBases[level][column] : v_.otherLine;
    line_ = static_cast<uint16_t>(FastLink() ? base : 9 * base);
    bWriteSonyI2C(0x3001, 1);
    bWriteSonyI2C(0x302C, line_ & 0xFF);
    bWriteSonyI2C(0x302D, (line_ >> 8) & 0xFF);
    bWriteReg(bulkreg::kLineLength, static_cast<uint16_t>(line_));
    return bWriteSonyI2C(0x3001, 0);
  }
  using PlBase::SetSpeed;

  void SetHighBitDepth(bool) override {  // 20
    bWriteReg(bulkreg::kHighBitDepth, HighBitDepth() ? 1 : 0);
    ReapplySpeed();
  }

  void SetTriggerMode() override {  // 22
    Trigger(triggerMode ? 0 : 0xFFFF);
    host::SleepMs(20);
    DdrFlush();
    bFifoReset();
    host::SleepMs(30);
  }

  HRESULT SetLEDState(uint16_t, uint16_t state, uint16_t) override { return WriteLight(state); }  // 26

  HRESULT SetHeat(uint16_t level) override { return cooling_.SetHeat(*this, level); }   // 32
  HRESULT SetTEC(int32_t on) override { return cooling_.SetTec(*this, on != 0); }      // 33
  HRESULT SetTECTarget(int32_t t) override { return cooling_.SetTecTarget(*this, t); }  // 34
  HRESULT SetFan(int32_t level) override { return cooling_.SetFan(*this, level); }      // 35

  HRESULT SetCG(int32_t mode) override {  // 36
    const uint8_t m = static_cast<uint8_t>(mode);
    if (m <= 1)
      SendBulk(*this, kLinearTable, sizeof kLinearTable / sizeof kLinearTable[0]);
    else
      SendBulk(*this, kHdrTable, sizeof kHdrTable / sizeof kHdrTable[0]);
    LOG_DEBUG("%s", "CallExpoProcTime");
    Pl().ExpoProcTime(true);
    bWriteReg(bulkreg::kGainMode, m <= 1 ? 0 : 2);
    if (m <= 1)
      bWriteSonyI2C(0x3030, m);
    else
      bWriteSonyI2C(0x3081, 2);
    if (m > 1 || v_.linearBlackLevel) Pl().ApplyBlackLevel();
    return Pl().CallExpoProcGain();
  }

  HRESULT SetBlackLevel(uint16_t v) override { return WriteBoardBlackLevel(v); }            // 37
  HRESULT GetTemperature(int16_t* t) override {  // 38
    return v_.thermometer ? ReadBoardThermometer(*this, kThermometer, t) : cooling_.Temperature(*this, t);
  }

  HRESULT GetTecVoltage(uint32_t* voltage) override {  // 83
    if (!voltage) return E_POINTER;
    *voltage = bReadRegLatched(0x4600);
    return S_OK;
  }

  HRESULT SetHdrKb(uint32_t k, uint32_t b) override {  // 98
    bWriteReg(bulkreg::kHdrFactor, static_cast<uint16_t>(k * 1.28));
    return bWriteReg(bulkreg::kHdrOffset, static_cast<uint16_t>(b));
  }

  HRESULT SetTailLight(int32_t on) override { return WriteLight(static_cast<uint16_t>(on)); }  // 121

  // 131: the line time in nanoseconds.
  uint32_t DeviceQuery() override { return static_cast<uint32_t>(line_ * 1000.0 / ClockMHz()); }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  HRESULT WriteRoi(const RECT* rect) override {  // 156
    SonyBulkBoardBase::WriteRoi(rect);
    return ReapplySpeed();
  }

  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    // Binned, the sensor window is still given in unbinned pixels.
    if (Resolution() == 0) return SendCgWindow(x, w + 48u, y, h + 48u, w, h, 0x0B, 0x1E);
    return SendCgWindow(2u * x, 2u * w + 48, 2u * y, 2u * h + 48, w, h, 2, 0x10);
  }

  HRESULT SensorInit(uint32_t) override {  // ICam 194, after the pipeline's first step
    uint16_t g = 0;
    if (bReadReg(0x6F00, &g) < 0 || g == kGpsAbsent) g = 0;
    gps_ = g;
    LOG_DEBUG("%s: gps = %hu", "InitSensor", gps_);
    HRESULT hr = BeginStartUp();
    if (hr < 0) return hr;
    bWriteSonyI2C(0x3014, 4);
    if ((hr = bWriteSonyI2C(0x3015, v_.startValue)) < 0) return hr;
    WriteModeTable();
    bWriteSonyI2C(0x3000, 0);
    host::SleepMs(10);
    if (!triggerMode) bWriteReg(bulkreg::kFrameCounter, 0xFFFF);
    bWriteReg(bulkreg::kHdrFactor, 0x800);
    bWriteReg(bulkreg::kHdrOffset, 0x18);
    bWriteReg(0x1F0E, 0xFF0);
    return bWriteReg(bulkreg::kStream, 1);
  }

 private:
  double ClockMHz() const {
    if (v_.clockMHz) return v_.clockMHz;
    return fpgaVersion >= kFullClockVersion ? 50.0 : 50.3226;
  }

  HRESULT WriteLight(uint16_t state) {
    if (state == 2) return E_NOTIMPL;
    return bWriteReg(0x2000, state == 1 ? 1 : 0);
  }

  void WriteModeTable() {
    const uint8_t mode = Resolution() != 0 ? 1 : 0;
    std::vector<BulkRecord> list{Board(bulkreg::kReadout, Resolution())};
    list.insert(list.end(), kModes[mode], kModes[mode] + kModeRows[mode]);
    SendBulk(*this, list.data(), list.size());
    SetWindow(static_cast<uint16_t>(FullWidth()), static_cast<uint16_t>(FullHeight()), 0, 0);
    SendBulk(*this, v_.program, v_.programRows);
  }

  const Variant& v_;
  BoardCooling cooling_;
  uint16_t gps_ = 0;  // the GPS unit's word at the last start; 0 without one
};

// The camera of one variant.
template <const Variant& kVariant>
class Atr3cmos08290Of : public Atr3cmos08290 {
 public:
  Atr3cmos08290Of(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : Atr3cmos08290(kVariant, model, cfg, path) {}
};

}  // namespace

ICam* CreateAtr3cmos08290kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Atr3cmos08290Of<kKma>>>(path, std::move(cfg), model);
}

ICam* CreateAtr3cmos08290kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Atr3cmos08290Of<kKpa>>>(path, std::move(cfg), model);
}

}  // namespace vantrel
