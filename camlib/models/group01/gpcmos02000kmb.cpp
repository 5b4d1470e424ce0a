// GPCMOS02000KMB: a mono 1920 x 1080 Sony sensor (bulk target 0x0134) on the
// later board, which times lines (B 0x0700, clocks of 37.125 MHz) and frames
// (B 0x0500/0x0600); the sensor takes shutter, gain, black level, window and
// depth. Its main start-up program is known only in part: the camera runs
// against the simulator only.
// A class of its own: the only model on this sensor (shutter from 0x3020, a
// capped one-register gain, depth rows); its rules would be a set for one
// model.
#include <cmath>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/group01/factories.h"
#include "models/group01/gpcmos02000kmb.h"
#include "models/sonycmos/sony_bulk.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

using namespace group01::gpcmos02000kmb;

constexpr SonyBulkSensor kSensor = {kTarget, 320, 120, false, true, true, 500, 1080, 9};
constexpr uint16_t kGainLimit = 238;

template <size_t N>
HRESULT Send(CSonyCmos& cam, const BulkRecord (&records)[N]) {
  return SendBulk(cam, records, N);
}

class Gpcmos02000kmb : public SonyBulkBoard<Gpcmos02000kmb> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(0x462C, 180.0);

  Gpcmos02000kmb(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : SonyBulkBoard(kSensor, model, cfg, path) {}

  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const uint32_t n = ExposureLines(micros, kClockMHz, 1);
    uint32_t shs = 7, vmax = n >= 0xFFFFFFF7u ? 0xFFFFFFFFu : n + 8;
    if (n < winH_ + 83) {
      shs = winH_ + 89 - n;
      vmax = winH_ + 90;
    }
    BulkList list = List();
    list.S(reg::kHold, 1).S(reg::kShutter, shs & 0xFF).S(reg::kShutter + 1, (shs >> 8) & 0xFF);
    list.S(reg::kShutter + 2, (shs >> 16) & 0x0F);
    list.S(reg::kHold, 0).B(bulkreg::kFrameLengthHigh, vmax >> 16).B(bulkreg::kFrameLengthLow, vmax & 0xFFFF);
    return SendBulk(*this, list);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const double code = std::log10(gain * 0.01) * 66.666666666666667;
    uint16_t c = code <= 0 ? 0 : static_cast<uint16_t>(code);
    if (c > kGainLimit) c = kGainLimit;
    return bWriteSonyI2C(reg::kGain, c & 0xFF);
  }

  HRESULT SetSpeed(uint16_t speed) override {  // 16
    SetDdrFrame(winW_, winH_);
    const bool hb = HighBitDepth();
    const uint32_t line = speed == 0 ? (hb ? 2000 : 1120) : speed == 1 ? (hb ? 1000 : 560) : (hb ? 500 : 233);
    return WriteLineLength(line);
  }
  using PlBase::SetSpeed;

  HRESULT SetCG(int32_t mode) override { return bWriteSonyI2C(reg::kConversionGain, mode ? 0x10 : 0); }  // 36

  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    const uint16_t v = HighBitDepth() ? level : static_cast<uint16_t>(level << 2);
    BulkList list = List();
    list.S(reg::kHold, 1).S(reg::kBlackLevel, v & 0xFF).S(reg::kBlackLevel + 1, (v >> 8) & 0x01).S(reg::kHold, 0);
    return SendBulk(*this, list);
  }

  void SetHighBitDepth(bool) override {  // 20
    const uint32_t hb = HighBitDepth() ? 1 : 0;
    bWriteReg(bulkreg::kHighBitDepth, static_cast<uint16_t>(hb));
    SendBulk(*this, DepthRows(List(), hb));
    PlBase& pl = Pl();
    pl.CallExpoProcGain();
    pl.ExpoProcTime(true);
    ReapplySpeed();
  }

  void SetTriggerMode() override { SwitchGate(); }  // 22

  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    winW_ = w;
    winH_ = h;
    BulkList list = List();
    constexpr uint16_t c = reg::kWindowColumns, r = reg::kWindowRows;
    list.S(c, x & 0xFF).S(c + 1, (x >> 8) & 0x07).S(c + 2, (w + 20) & 0xFF).S(c + 3, ((w + 20) >> 8) & 0x07);
    list.S(r, y & 0xFF).S(r + 1, (y >> 8) & 0x07).S(r + 2, (h + 16) & 0xFF).S(r + 3, ((h + 16) >> 8) & 0x07);
    list.B(bulkreg::kCropWidth, w / 4).B(bulkreg::kCropHeight, h).B(bulkreg::kCropLeft, 1).B(bulkreg::kCropTop, 11);
    SendBulk(*this, list);
    return ReapplySpeed();
  }

  HRESULT SensorInit(uint32_t) override {  // ICam 194, after the pipeline's first step
    bWriteReg(bulkreg::kFrameCounter, 0);
    bWriteSonyI2C(reg::kReset, 1);
    host::SleepMs(10);
    bWriteSonyI2C(reg::kStandby, 1);
    const HRESULT hr = bWriteReg(bulkreg::kHighBitDepth, HighBitDepth() ? 1 : 0);
    if (hr < 0) return hr;
    Send(*this, kProgramA);
    Send(*this, kProgramB);
    WriteDepthTable();
    Send(*this, kProgramC);
    return EndStartUp();
  }

 private:
  static BulkList DepthRows(BulkList list, uint32_t hb) {
    using namespace reg;  // NOLINT: the sample width's rows
    list.S(kDepthSwitchA, hb).S(kDepthSwitchB, hb).S(kDepthWordA, hb ? 0x00 : 0x1D).S(kDepthWordB, hb ? 0x00 : 0x12);
    list.S(kDepthWordC, hb ? 0x0E : 0x37).S(kDepthWordD, hb ? 0x0C : 0x0A).S(kDepthWordE, hb ? 0x0C : 0x0A);
    return list;
  }

  void WriteDepthTable() {
    const uint32_t hb = HighBitDepth() ? 1 : 0;
    BulkList list = List();
    using namespace reg;  // NOLINT: the depth table's rows
    list.B(bulkreg::kReadout, 0).S(kDepthFixedA, 0x0A).S(kDepthSwitchA, hb).S(kDepthFixedB, 0x40);
    list.S(kDepthFixedC, 0x00).S(kDepthSwitchB, hb).S(kDepthWordA, hb ? 0x00 : 0x1D);
    list.S(kDepthWordB, hb ? 0x00 : 0x12).S(kDepthWordC, hb ? 0x0E : 0x37);
    list.S(kDepthFixedD, 0x00).S(kDepthFixedE, 0x03).S(kDepthFixedF, 0x03);
    list.S(kDepthWordD, hb ? 0x0C : 0x0A).S(kDepthWordE, hb ? 0x0C : 0x0A);
    list.S(kDepthFixedG, 0x9C).S(kDepthFixedH, 0x07).S(kDepthFixedI, 0x0A).S(kDepthFixedJ, 0x49).S(kDepthFixedK, 0x04);
    SendBulk(*this, list);
    SetWindow(1920, 1080, 0, 0);
  }
};

}  // namespace

ICam* CreateGpcmos02000kmb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Gpcmos02000kmb>>(path, std::move(cfg), model);
}

}  // namespace vantrel
