// GPCMOS08300KPB: a colour 3840 x 2160 Sony sensor (bulk target 0x0134),
// also read binned to 1920 x 1080 in a fixed frame of 2250 lines, without
// conversion-gain modes. The board times lines (B 0x0700) and frames. Its
// main start-up program is known only in part: the camera runs against the
// simulator only.
#include <cmath>

#include "base/trace.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/group01/factories.h"
#include "models/sonycmos/sony_bulk.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

constexpr uint16_t kTarget = 0x0134;
constexpr SonyBulkSensor kSensor = {kTarget, 304, 32, true, true, true, 1000, 2250, 9};
constexpr double kTicksPerMicro = 24.0079;
constexpr uint32_t kBinnedFrame = 2250;

constexpr BulkRecord kProgramA[] = {
    {kTarget, 0x3008, 0x54}, {kTarget, 0x3009, 0x00}, {kTarget, 0x300A, 0x3B}, {kTarget, 0x300B, 0x00},
    {kTarget, 0x3033, 0x08}, {kTarget, 0x3115, 0x00}, {kTarget, 0x3116, 0x23}, {kTarget, 0x3118, 0xB4},
    {kTarget, 0x3119, 0x00}, {kTarget, 0x311A, 0xFC}, {kTarget, 0x311B, 0x00}, {kTarget, 0x311E, 0x23},
    {kTarget, 0x4004, 0x00}, {kTarget, 0x4005, 0x06}, {kTarget, 0x400C, 0x01}, {kTarget, 0x4074, 0x00}};
// 117 records, of which the first and last four are known.
constexpr BulkRecord kProgramB[] = {
    {kTarget, 0x32D4, 0x21}, {kTarget, 0x32EC, 0xA1}, {kTarget, 0x344C, 0x2B}, {kTarget, 0x344D, 0x01},
    BulkUnknown(109),        {kTarget, 0x4026, 0x97}, {kTarget, 0x4027, 0x00}, {kTarget, 0x4028, 0x4F},
    {kTarget, 0x4029, 0x00}};

class Gpcmos08300kpb : public SonyBulkBoard<Gpcmos08300kpb> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(0x715C, 180.0);

  Gpcmos08300kpb(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : SonyBulkBoard(kSensor, model, cfg, path) {}

  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const uint32_t n = ExposureLines(micros, kTicksPerMicro, 1);
    const uint32_t v0 = Resolution() == 0 ? winH_ + 90 : kBinnedFrame;
    uint32_t shr = 8, vmax = n >= 0xFFFFFFF7u ? 0xFFFFFFFFu : n + 4;
    if (n < v0 - 4) {
      shr = v0 - n;
      vmax = v0;
    }
    BulkList list = List();
    list.S(0x3001, 1).S(0x3050, shr & 0xFF).S(0x3051, shr >> 8).S(0x3052, 0).S(0x3001, 0);
    list.B(0x0500, vmax >> 16).B(0x0600, vmax & 0xFFFF);
    return SendBulk(*this, list);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const double code = std::log10(gain * 0.01) * 66.666666666666667;
    const uint32_t c = code <= 0 ? 0 : static_cast<uint32_t>(code);
    BulkList list = List();
    list.S(0x3001, 1).S(0x3090, c & 0xFF).S(0x3091, (c >> 8) & 0x01).S(0x3001, 0);
    return SendBulk(*this, list);
  }

  HRESULT SetSpeed(uint16_t speed) override {  // 16
    SetDdrFrame(winW_, winH_);
    const bool hb = HighBitDepth();
    static constexpr uint32_t kFull[3][2] = {{900, 1800}, {450, 900}, {235, 450}};
    static constexpr uint32_t kBinned[3] = {600, 300, 150};
    uint32_t line = 2000;
    if (speed <= 2) line = Resolution() == 0 ? kFull[speed][hb ? 1 : 0] : kBinned[speed];
    return WriteLineLength(line);
  }
  using PlBase::SetSpeed;

  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    const uint16_t t = HighBitDepth() ? level : static_cast<uint16_t>(level << 2);
    BulkList list = List();
    list.S(0x30E2, t & 0xFF).S(0x30E3, (t >> 8) & 0x01);
    return SendBulk(*this, list);
  }

  void SetHighBitDepth(bool) override {  // 20
    bWriteReg(0x0200, HighBitDepth() ? 1 : 0);
    LOG_DEBUG("%s", "CallExpoProcTime");
    Pl().ExpoProcTime(true);
    ReapplySpeed();
  }

  void SetTriggerMode() override { SwitchGate(); }  // 22

  // The window writer these sensors share: at resolution 0 the sensor's
  // window and the board's crop, binned only the crop.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    winW_ = w;
    winH_ = h;
    BulkList list = List();
    if (Resolution() != 0) {
      list.B(0x0800, w / 4).B(0x0900, h).B(0x0A00, (x + 4) / 4).B(0x0B00, y + 20);
    } else {
      const uint32_t w2 = w + 24u, y2 = 2u * y, h2 = 2u * h + 64;
      list.S(0x3040, x & 0xFF).S(0x3041, (x >> 8) & 0x1F).S(0x3042, w2 & 0xFF).S(0x3043, (w2 >> 8) & 0x1F);
      list.S(0x3044, y2 & 0xFF).S(0x3045, (y2 >> 8) & 0x1F).S(0x3046, h2 & 0xFF).S(0x3047, (h2 >> 8) & 0x1F);
      list.B(0x0800, w / 4).B(0x0900, h).B(0x0A00, 4).B(0x0B00, 0x2A);
    }
    SendBulk(*this, list);
    return ReapplySpeed();
  }

  HRESULT SensorInit(uint32_t) override {  // ICam 194, after the pipeline's first step
    host::SleepMs(50);
    HRESULT hr = BeginStartUp();
    if (hr < 0) return hr;
    BulkList start = List();
    start.S(0x3002, 0x01).S(0x3003, 0x01).S(0x3030, 0x00).B(0x0C00, 0x00);
    if ((hr = SendBulk(*this, start)) < 0) return hr;
    SendBulk(*this, kProgramA, sizeof kProgramA / sizeof kProgramA[0]);
    SendBulk(*this, kProgramB, sizeof kProgramB / sizeof kProgramB[0]);
    WriteModeRegs();
    bWriteSonyI2C(0x3000, 0);
    host::SleepMs(10);
    return EndStartUp();
  }

 private:
  void WriteModeRegs() {
    BulkList list = List();
    if (Resolution() == 0) {
      list.B(0x0400, 0).S(0x301C, 0x04).S(0x3020, 0x00).S(0x3021, 0x00).S(0x3022, 0x00).S(0x30D9, 0x06);
      list.S(0x30DA, 0x02).S(0x3031, 0x01).S(0x3032, 0x01).S(0x3701, 0x03).S(0x4001, 0x03);
    } else {
      list.B(0x0400, 1).S(0x301C, 0x00).S(0x3020, 0x00).S(0x3021, 0x00).S(0x3022, 0x01).S(0x3031, 0x00);
      list.S(0x3032, 0x01).S(0x3701, 0x03).S(0x4001, 0x03).S(0x30D9, 0x06).S(0x30DA, 0x02);
    }
    SendBulk(*this, list);
    SetWindow(static_cast<uint16_t>(FullWidth()), static_cast<uint16_t>(FullHeight()), 0, 0);
  }
};

}  // namespace

ICam* CreateGpcmos08300kpb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Gpcmos08300kpb>>(path, std::move(cfg), model);
}

}  // namespace vantrel
