// SCMOS04090KPA: a colour 2688 x 1520 Sony sensor (bulk target 0x0134) read
// in full or binned 2 x 2, with samples up to 16 bits and three
// conversion-gain modes, built like SCMOS02070KMA: the board times lines
// (B 0x0700, clocks of 74.25 MHz) and frames and keeps a thermometer. HDR
// K and B reach the sensor's 0x304C and the board. Its fixed sensor program
// is known only by its first record: the camera runs against the simulator
// only.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/board_temperature.h"
#include "models/group02/factories.h"
#include "models/sonycmos/sony_bulk.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

constexpr uint16_t kTarget = 0x0134;
constexpr SonyBulkSensor kSensor = {kTarget, 320, 32, false, true, true, 1000, 1560, 1};
constexpr double kClockMHz = 74.25;
constexpr uint16_t kThermometer = 0x1F09;
constexpr uint16_t kHdrRegister = 0x304C;

constexpr BulkRecord S(uint16_t reg, uint16_t value) { return {kTarget, reg, value}; }

// 128 records on registers 0x304C to 0x4E33; only the first is known.
constexpr BulkRecord kFixedProgram[] = {S(kHdrRegister, 0x43), BulkUnknown(127)};

// The conversion-gain programs: LCG and HCG share one, HDR has its own.
constexpr BulkRecord kLinearProgram[] = {
    S(0x301A, 0x00), S(0x30DC, 0x00), S(0x30DD, 0x40), S(0x3460, 0x21), S(0x3C00, 0x0C),
    S(0x3C01, 0x0C), S(0x3C08, 0x1E), S(0x3C09, 0x1D), S(0x3C0A, 0x1D), S(0x3C0B, 0x1D),
    S(0x3C0C, 0x1D), S(0x3C0D, 0x1D), S(0x3C0E, 0x1C), S(0x3C0F, 0x1B), S(0x3C44, 0x06)};
constexpr BulkRecord kHdrProgram[] = {
    S(0x301A, 0x08), S(0x3030, 0x02), S(0x30DC, 0x80), S(0x30DD, 0x40), S(0x3460, 0x22), S(0x3C00, 0x09),
    S(0x3C01, 0x09), S(0x3C08, 0x00), S(0x3C09, 0x00), S(0x3C0A, 0x00), S(0x3C0B, 0x00), S(0x3C0C, 0x00),
    S(0x3C0D, 0x00), S(0x3C0E, 0x1F), S(0x3C0F, 0x1E), S(0x3C44, 0x05)};
static_assert(std::size(kLinearProgram) == 15 && std::size(kHdrProgram) == 16, "the programs' lengths");

// Line time by speed 0, 1, 2 and above.
constexpr CgLineTimes kLineTimes = {
    {{{1640, 820}, {1400, 700}, {1040, 520}, {1000, 1000}}, {{1500, 750}, {1200, 600}, {750, 375}, {1000, 1000}}},
    {{16400, 14000, 10400, 1000}, {15000, 12000, 7500, 1000}}};

class Scmos04090kpa : public SonyBulkBoard<Scmos04090kpa> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(0x664C, 180.0);

  Scmos04090kpa(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : SonyBulkBoard(kSensor, model, cfg, path) {}

  uint32_t GetCaps() override { return SonyBulkBoardBase::GetCaps() | 0x4000u; }  // 3

  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const uint32_t lines = ExposureLines(micros, kClockMHz, 2);
    const bool binned = Resolution() != 0;
    uint32_t frame = binned ? 2 * winH_ + 70 : winH_ + 70;
    if (Hdr()) frame = binned ? 4 * winH_ + 160 : 2 * winH_ + 80;
    return WriteCgLines(lines, frame, Hdr() ? 16 : 8);
  }

  HRESULT SetExpoGain(uint16_t gain) override { return WriteCgGain(gain); }  // 14

  HRESULT SetSpeed(uint16_t level) override { return WriteCgSpeed(level, kLineTimes); }  // 16
  using PlBase::SetSpeed;

  void SetHighBitDepth(bool) override {  // 20
    bWriteReg(0x0200, HighBitDepth() ? 1 : 0);
    ReapplySpeed();
  }

  void SetTriggerMode() override { SwitchGate(); }  // 22

  HRESULT SetCG(int32_t mode) override {  // 36
    return SwitchCg(mode, Program(kLinearProgram), Program(kHdrProgram));
  }

  // In HDR the level is fixed whatever is asked.
  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    if (!Hdr()) return WriteCgBlackLevel(level, 0);
    bWriteSonyI2C(0x30DC, 0x80);
    return bWriteSonyI2C(0x30DD, 0x40);
  }

  HRESULT GetTemperature(int16_t* t) override { return ReadBoardThermometer(*this, kThermometer, t); }  // 38

  // K sets the sensor's HDR register and the board's combination factor;
  // a large K saturates the 8-bit register and the 16-bit factor instead of
  // wrapping round to a small value.
  HRESULT SetHdrKb(uint32_t k, uint32_t b) override {  // 98
    const double x = (static_cast<uint16_t>(k) - 1.0) * 0.5725714733911134 + 3400.0;
    bWriteSonyI2C(kHdrRegister, static_cast<uint16_t>(std::min(std::trunc(x * 0.01), 255.0)));
    bWriteReg(0x1F0C, static_cast<uint16_t>(std::min(std::trunc(9.0 * std::pow(10.0, x * 0.00015)), 65535.0)));
    return bWriteReg(0x1F0D, static_cast<uint16_t>(b));
  }

  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    if (Resolution() == 0) return SendCgWindow(x, w + 16u, y, h + 16u, w, h, 3, 22);
    return SendCgWindow(2u * x, 2u * (w + 16u), 2u * y, 2u * (h + 16u), w, h, 2, 10);
  }

  HRESULT SensorInit(uint32_t) override {  // ICam 194, after the pipeline's first step
    const HRESULT hr = BeginStartUp();
    if (hr < 0) return hr;
    bWriteSonyI2C(0x3014, 0);
    bWriteSonyI2C(0x3015, 3);
    SendFixedProgram();
    WriteModeTable();
    BulkList wake = List();
    wake.S(0x3000, 1).S(0x3020, 0x00).S(0x3021, 0x00).S(0x30DC, 0x00).S(0x30DD, 0x40).S(0x3000, 0).B(0x0C00, 0);
    SendBulk(*this, wake);
    SendBulk(*this, kLinearProgram, std::size(kLinearProgram));
    host::SleepMs(10);
    return EndStartUp();
  }

 private:
  template <size_t N>
  BulkList Program(const BulkRecord (&records)[N]) const {
    BulkList list = List();
    for (const BulkRecord& r : records) list.S(r.reg, r.value);
    return list;
  }
  void SendFixedProgram() { SendBulk(*this, kFixedProgram, std::size(kFixedProgram)); }

  void WriteModeTable() {
    const uint8_t mode = Resolution() == 0 ? 0 : 1;
    BulkList list = List();
    list.B(0x0400, mode).S(0x3015, 0x03).S(0x3018, 0x04).S(0x301B, mode).S(0x3022, mode ? 0x00 : 0x02);
    list.S(0x3023, 0x01).S(0x3040, 0x03).S(0x30A4, 0xA0).S(0x30A6, 0x0F).S(0x30CC, 0x00).S(0x30CD, 0x00);
    SendBulk(*this, list);
    SetWindow(static_cast<uint16_t>(FullWidth()), static_cast<uint16_t>(FullHeight()), 0, 0);
    SendFixedProgram();
  }
};

}  // namespace

ICam* CreateScmos04090kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Scmos04090kpa>>(path, std::move(cfg), model);
}

}  // namespace vantrel
