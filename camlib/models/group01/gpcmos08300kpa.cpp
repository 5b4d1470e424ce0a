// GPCMOS08300KPA (colour) and GPCMOS08300KMA (mono), the same code: a
// 3840 x 2160 Sony sensor (bulk target 0x0134), also binned to 1920 x 1080,
// with three conversion-gain modes: LCG and HCG on the linear register set,
// HDR on its own. The board times lines (B 0x0700, clocks of 50.4 MHz) and
// frames. The main start-up program is known only in part: both cameras run
// against the simulator only.
#include "base/trace.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/group01/factories.h"
#include "models/sonycmos/sony_bulk.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

constexpr uint16_t kTarget = 0x0134;
constexpr SonyBulkSensor kSensor = {kTarget, 304, 32, true, true, true, 1000, 2160, 10};
constexpr double kTicksPerMicro = 50.4;
constexpr uint8_t kLcg = 0, kHcg = 1;

// 322 records, of which the first and last four are known.
constexpr BulkRecord kMainProgram[] = {
    {kTarget, 0x3460, 0x22}, {kTarget, 0x3A02, 0x7A}, {kTarget, 0x3A10, 0xEC}, {kTarget, 0x3A12, 0x71},
    BulkUnknown(314),        {kTarget, 0x47C0, 0x32}, {kTarget, 0x47C1, 0x01}, {kTarget, 0x47C2, 0x3E},
    {kTarget, 0x47C3, 0x01}};

constexpr uint16_t kPairs[] = {0x44A4, 0x44A6, 0x44A8, 0x44AA, 0x44B4, 0x44B6, 0x44B8, 0x44BA, 0x44C4, 0x44C6, 0x44C8};

// The registers the linear and HDR sets share from 0x3A64 on, with the
// set's values; `skip454C` leaves out register 0x454C (the mode programs).
struct SetValues {
  uint16_t r3A64, r3C37, r3CF2, r3CF3, r3CF4, r3EB4, r3EB5, r3EB6, r3EB7, r3F24, r3F4C;
  uint16_t r4420, r4421, r4422, r4423, pair, r453D, run453F, r4549, run454B;
};
void AddSet(BulkList& l, const SetValues& v, bool skip454C) {
  l.S(0x3A64, v.r3A64).S(0x3C37, v.r3C37).S(0x3CF2, v.r3CF2).S(0x3CF3, v.r3CF3).S(0x3CF4, v.r3CF4);
  l.S(0x3EB4, v.r3EB4).S(0x3EB5, v.r3EB5).S(0x3EB6, v.r3EB6).S(0x3EB7, v.r3EB7).S(0x3F24, v.r3F24);
  l.S(0x3F4C, v.r3F4C).S(0x4420, v.r4420).S(0x4421, v.r4421).S(0x4422, v.r4422).S(0x4423, v.r4423);
  for (uint16_t r : kPairs) l.S(r, v.pair);
  l.S(0x453D, v.r453D).S(0x453E, v.r453D);
  for (uint16_t r = 0x453F; r <= 0x4544; ++r) l.S(r, v.run453F);
  l.S(0x4549, v.r4549).S(0x454A, v.r4549);
  for (uint16_t r = 0x454B; r <= 0x4550; ++r)
    if (!(skip454C && r == 0x454C)) l.S(r, v.run454B);
}
constexpr SetValues kLinear = {0x00, 0x10, 0xFF, 0x03, 0x00, 0x0B, 0x02, 0x4D, 0x42, 0x10,
                               0x00, 0x0B, 0x02, 0x4D, 0x0A, 0x2C, 0x1B, 0x15, 0x01, 0x06};

class Gpcmos08300 : public SonyBulkBoard<Gpcmos08300> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(0x678C, 180.0);

  Gpcmos08300(const CamModel* model, Implcfg* cfg, const char16_t* path) : SonyBulkBoard(kSensor, model, cfg, path) {}

  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const uint32_t n = ExposureLines(micros, kTicksPerMicro, 1);
    uint32_t v0;
    if (Hdr())
      v0 = 2 * winH_ + 180;
    else if (Resolution() == 0)
      v0 = winH_ + (triggerMode ? 100 : 28);
    else
      v0 = 2 * winH_ + (triggerMode ? 200 : 180);
    uint32_t shr = 6, vmax = n + 8;
    if (n < v0 - 8) {
      shr = v0 - n;
      vmax = v0;
    }
    return WriteCgShutter(shr, vmax);
  }

  HRESULT SetExpoGain(uint16_t gain) override { return WriteCgGain(gain); }  // 14

  HRESULT SetSpeed(uint16_t speed) override {  // 16
    SetDdrFrame(winW_, winH_);
    const bool hb = HighBitDepth(), hdr = Hdr();
    static constexpr uint32_t kFull[3][2] = {{1000, 2000}, {750, 1500}, {486, 1000}};
    static constexpr uint32_t kBinned[3][2] = {{640, 1320}, {480, 960}, {320, 660}};
    uint32_t line = 2000;
    if (speed <= 2) line = Resolution() == 0 ? kFull[speed][hb ? 1 : 0] : kBinned[speed][hdr ? 1 : 0];
    return WriteLineLength(line);
  }
  using PlBase::SetSpeed;

  HRESULT SetCG(int32_t mode) override {  // 36
    LOG_DEBUG("%s", "CallExpoProcTime");
    Pl().ExpoProcTime(true);
    DdrFlush();
    WriteMode(static_cast<uint8_t>(mode < 0 || mode > 2 ? 2 : mode));
    ReapplySpeed();
    return ReapplyGain();
  }

  HRESULT SetBlackLevel(uint16_t level) override { return WriteCgBlackLevel(level, 8); }  // 37

  void SetHighBitDepth(bool) override {  // 20
    bWriteReg(0x0200, HighBitDepth() ? 1 : 0);
    ReapplySpeed();
  }

  void SetTriggerMode() override {  // 22
    Trigger(triggerMode ? 0 : 0xFFFF);
    DdrFlush();
    host::SleepMs(20);
    bFifoReset();
    host::SleepMs(30);
    LOG_DEBUG("%s", "CallExpoProcTime");
    Pl().ExpoProcTime(true);
  }

  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    // Binned, the sensor counts twice the picture's coordinates.
    if (Resolution() != 0) return SendCgWindow(2u * x, 2u * w + 32, 2u * y, 2u * h + 32, w, h, 0, 18);
    return SendCgWindow(x, w + 4u, y, h + 4u, w, h, 0, 18);
  }

  // The restart writes the register set of the mode the library holds, so
  // that sensor, board and library agree on it (the mode program alone is
  // the linear set).
  HRESULT SensorInit(uint32_t) override {  // ICam 194, after the pipeline's first step
    const HRESULT hr = BeginStartUp();
    if (hr < 0) return hr;
    bWriteSonyI2C(0x3014, 0);
    bWriteSonyI2C(0x3015, 3);
    SendBulk(*this, kMainProgram, sizeof kMainProgram / sizeof kMainProgram[0]);
    WriteModeTable();
    BulkList wake = List();
    wake.S(0x3000, 1).S(0x3020, 0x00).S(0x3021, 0x00).S(0x3000, 0x00).B(0x1F0C, 0x16).B(0x1F0D, 0x20).B(0x1F0E, 0x400);
    SendBulk(*this, wake);
    WriteMode(ConversionGainMode());
    host::SleepMs(10);
    return EndStartUp();
  }

 private:
  // The register set of a mode and the board's mode register.
  void WriteMode(uint8_t mode) {
    if (mode == kLcg || mode == kHcg) {
      WriteLinearTable();
      bWriteReg(0x0C00, 0);
      bWriteSonyI2C(0x3030, mode);
    } else {
      WriteHdrTable();
      bWriteReg(0x0C00, 2);
    }
  }
  void WriteLinearTable() {
    BulkList l = List();
    l.S(0x301A, 0x00).S(0x306B, 0x00).S(0x3081, 0x00).S(0x355A, 0x64);
    AddSet(l, kLinear, false);
    SendBulk(*this, l);
  }
  void WriteHdrTable() {
    const bool r1 = Resolution() != 0;
    const SetValues hdr = {0x01, 0x30, 0x78, 0x00, static_cast<uint16_t>(r1 ? 0xA5 : 0xAA), 0x7B, 0x00,
                           static_cast<uint16_t>(r1 ? 0xA5 : 0xAA), 0x40, 0x17, 0x2D, 0xFF, 0x03, 0x00, 0x08,
                           0x37, 0x18, 0x11, 0x00, 0x04};
    BulkList l = List();
    l.S(0x301A, 0x08).S(0x306B, 0x04).S(0x3081, 0x03).S(0x3022, r1 ? 0x00 : 0x01).S(0x3023, 0x01).S(0x355A, 0x00);
    AddSet(l, hdr, false);
    SendBulk(*this, l);
  }
  void WriteModeTable() {
    const bool r1 = Resolution() != 0;
    BulkList l = List();
    l.B(0x0400, r1 ? 1 : 0).S(0x3018, 0x04).S(0x301A, 0x00).S(0x301B, r1 ? 0x01 : 0x00).S(0x3022, r1 ? 0x00 : 0x01);
    l.S(0x3023, 0x01).S(0x3040, 0x03).S(0x306B, 0x00).S(0x355A, 0x64);
    AddSet(l, kLinear, true);
    SendBulk(*this, l);
    SetWindow(static_cast<uint16_t>(FullWidth()), static_cast<uint16_t>(FullHeight()), 0, 0);
  }
};

}  // namespace

ICam* CreateGpcmos08300kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Gpcmos08300>>(path, std::move(cfg), model);
}

}  // namespace vantrel
