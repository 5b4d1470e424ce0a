// SCMOS02070KMA: a monochrome 1920 x 1080 Sony sensor (bulk target 0x0134)
// read in full or binned 2 x 2, with samples up to 16 bits and three
// conversion-gain modes: LCG and HCG on the linear register set, HDR on its
// own with the frame twice as long. The board times lines (B 0x0700, clocks
// of 24 MHz) and frames. Its fixed sensor program is known only by its
// register range: the camera runs against the simulator only.
#include <cstdint>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/sony_bridge.h"
#include "models/group02/factories.h"
#include "models/sonycmos/sony_bulk.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

constexpr uint16_t kTarget = 0x0134;
constexpr SonyBulkSensor kSensor = {kTarget, 320, 32, false, true, true, 500, 1130, 1};
constexpr uint32_t kClockMHz = 24;

// 87 records on registers 0x3444 to 0x4549, none of whose values is known.
constexpr BulkRecord kFixedProgram[] = {BulkUnknown(87)};

// Line time by speed 0, 1, 2 and above (at 8 bits the same in both modes).
constexpr CgLineTimes kLineTimes = {
    {{{1200, 820}, {600, 410}, {300, 205}, {500, 500}}, {{1120, 820}, {540, 410}, {280, 205}, {500, 500}}},
    {{12000, 6000, 3000, 500}, {11200, 5600, 2800, 500}}};

class Scmos02070kma : public SonyBulkBoard<Scmos02070kma> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(0x662C, 180.0);

  Scmos02070kma(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : SonyBulkBoard(kSensor, model, cfg, path) {}

  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    uint32_t lines = LinesHalfUp(micros, kClockMHz, static_cast<int32_t>(line_));
    if (lines < 2) lines = 2;
    uint32_t frame = Resolution() == 0 ? winH_ + 90 : 2 * winH_ + 180;
    if (Hdr()) frame *= 2;
    return WriteCgLines(lines, frame, 16);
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
    const uint32_t hb = HighBitDepth() ? 1 : 0;
    BulkList linear = List();
    linear.S(0x301A, 0x00).S(0x3022, hb).S(0x3023, hb).S(0x3081, 0x00).S(0x30A4, 0xA0).S(0x30A6, 0x0F);
    linear.S(0x3460, 0x21).S(0x3492, 0x08).S(0x3A50, hb ? 0xFF : 0x62).S(0x3A51, 2 * hb + 1);
    linear.S(0x3A52, hb ? 0x00 : 0x19);
    BulkList hdr = List();
    hdr.S(0x30DC, 0x00).S(0x30DD, 0x00).S(0x3030, 0x02).S(0x301A, 0x08).S(0x3022, hb).S(0x3023, hb);
    hdr.S(0x3081, 0x02).S(0x30A4, 0xA0).S(0x30A6, 0x0F).S(0x3460, 0x22).S(0x3492, 0x08);
    hdr.S(0x3A50, hb ? 0x56 : 0x62).S(0x3A51, 0x02).S(0x3A52, hb ? 0x00 : 0x19);
    return SwitchCg(mode, CommonTail(linear, 0x06), CommonTail(hdr, 0x05));
  }

  HRESULT SetBlackLevel(uint16_t level) override { return WriteCgBlackLevel(level, 0); }  // 37

  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    const bool binned = Resolution() != 0;
    return SendCgWindow(x, w + 16u, y, h + 16u, w, h, binned ? x >> 2 : 0u, binned ? y + 10u : 20u);
  }

  HRESULT SensorInit(uint32_t) override {  // ICam 194, after the pipeline's first step
    const HRESULT hr = BeginStartUp();
    if (hr < 0) return hr;
    bWriteSonyI2C(0x3014, 4);
    bWriteSonyI2C(0x3015, 4);
    SendFixedProgram();
    WriteModeTable();
    BulkList wake = List();
    wake.S(0x3000, 1).S(0x3020, 0x00).S(0x3021, 0x00).S(0x3000, 0).B(0x0C00, 0);
    SendBulk(*this, wake);
    host::SleepMs(10);
    return EndStartUp();
  }

 private:
  // The rows both conversion-gain sets end with; 0x3C40 differs.
  static const BulkList& CommonTail(BulkList& list, uint8_t r3C40) {
    list.S(0x3B00, 0x39).S(0x3B23, 0x2D).S(0x3B45, 0x04).S(0x3C0A, 0x1F).S(0x3C0B, 0x1E).S(0x3C38, 0x21);
    return list.S(0x3C40, r3C40);
  }

  void SendFixedProgram() { SendBulk(*this, kFixedProgram, sizeof kFixedProgram / sizeof kFixedProgram[0]); }

  void WriteModeTable() {
    const uint8_t mode = Resolution() == 0 ? 0 : 1;
    const uint32_t hb = HighBitDepth() ? 1 : 0;
    BulkList list = List();
    list.B(0x0400, mode).S(0x3018, mode ? 0x00 : 0x04).S(0x301B, mode ? 0x01 : 0x00).S(0x3022, hb).S(0x3023, hb);
    list.S(0x3040, 0x03).S(0x30A4, mode ? 0x0A : 0xA0).S(0x30A6, 0x0F).S(0x3A50, hb ? 0xFF : 0x62);
    list.S(0x3A51, 2 * hb + 1).S(0x3A52, hb ? 0x00 : 0x19);
    if (mode == 0) list.S(0x30CC, 0x00).S(0x30CD, 0x00);
    SendBulk(*this, list);
    SetWindow(static_cast<uint16_t>(FullWidth()), static_cast<uint16_t>(FullHeight()), 0, 0);
    SendFixedProgram();
  }
};

}  // namespace

ICam* CreateScmos02070kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Scmos02070kma>>(path, std::move(cfg), model);
}

}  // namespace vantrel
