// GPCMOS02000KPB: a colour 1920 x 1080 Sony sensor (bulk target 0x0134),
// also binned to 960 x 540, with three conversion-gain modes: LCG and HCG
// on the linear register set, HDR on its own, the frame twice as long. The
// board times lines (B 0x0700, clocks of 24 MHz) and frames. Its common
// program is known only in part: the camera runs against the simulator only.
#include "base/trace.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/group01/factories.h"
#include "models/sonycmos/sony_bulk.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

// Drives the camera by turning exposure, speed, gain mode and window into register writes, to the
// board directly and to the sensor through bulk lists. SensorInit loads the common program and
// mode registers, then wakes the sensor; the setters after it change one aspect each. SetSpeed
// stores the line length in line_, and SetExpoTime divides by it to get a count of lines, so a
// count computed before a speed change stands for another time after it. Depth, binning and the
// HDR mode are read afresh in each setter, not cached here.
constexpr uint16_t kTarget = 0x0134;
constexpr SonyBulkSensor kSensor = {kTarget, 320, 32, false, true, true, 500, 1130, 10};
constexpr uint64_t kTicksPerMicro = 24;

// 87 records, of which the first and last four are known.
constexpr BulkRecord kCommonProgram[] = {
    {kTarget, 0x3444, 0xAC}, {kTarget, 0x3492, 0x08}, {kTarget, 0x3B00, 0x39}, {kTarget, 0x3B23, 0x2D},
    BulkUnknown(79),         {kTarget, 0x4546, 0x03}, {kTarget, 0x4547, 0x03}, {kTarget, 0x4548, 0x03},
    {kTarget, 0x4549, 0x03}};

class Gpcmos02000kpb : public SonyBulkBoard<Gpcmos02000kpb> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(0x662C, 180.0);

  Gpcmos02000kpb(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : SonyBulkBoard(kSensor, model, cfg, path) {}

  // Rounds the time to whole lines and places the shutter in the frame. With 300-tick lines, 10000
  // us gives 240150 / 300 = 800 lines; at 1080 rows v0 is 1170, so shr is 370 and the frame keeps
  // its length. 20000 us gives 1600 lines, and the frame grows to 1608.
  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const uint64_t lines = line_ ? (uint64_t{micros} * kTicksPerMicro + line_ / 2) / line_ : 0;
    // A zero line_ or a count beyond 32 bits ends up as the minimum of 2 lines.
    uint32_t n = lines > 0xFFFFFFFFull ? 0 : static_cast<uint32_t>(lines);
    if (n < 2) n = 2;
    const bool hdr = Hdr();
    // Binning and HDR each double the frame: 540 binned rows give 630 << 1 = 1260 lines, or 2520
    // in HDR.
    const uint32_t v0 = (winH_ + 90) << ((Resolution() != 0 ? 1 : 0) + (hdr ? 1 : 0));
    uint32_t shr, vmax;
    if (n < v0 - 8) {
      shr = v0 - n;
      // The bound on n above keeps n + 8 from wrapping 32 bits.
      vmax = v0;
    } else if (n < 0xFFFFFFF7u) {
      vmax = n + 8;
      shr = 16;
    } else {
      vmax = v0;
      shr = hdr ? 8 : 4;
    }
    return WriteCgShutter(shr, vmax);
  }

  HRESULT SetExpoGain(uint16_t gain) override { return WriteCgGain(gain); }  // 14

  HRESULT SetSpeed(uint16_t speed) override {  // 16
    SetDdrFrame(winW_, winH_);
    const bool hb = HighBitDepth(), binned = Resolution() != 0;
    uint32_t line = 500;
    // Rows go by speed, columns by binning; a speed above 2 keeps 500.
    if (speed <= 2) {
      static constexpr uint32_t kDeep[3][2] = {{1200, 1120}, {600, 540}, {300, 280}};
      static constexpr uint32_t kEight[3] = {820, 410, 205};
      static constexpr uint32_t kSlow[3][2] = {{12000, 11200}, {6000, 5600}, {3000, 2800}};
      if (!FastLink())
        line = kSlow[speed][binned ? 1 : 0];
      else
        line = hb ? kDeep[speed][binned ? 1 : 0] : kEight[speed];
    }
    // The slow link's lengths are the table's own, doubled for deep samples.
    line_ = FastLink() ? line : line * (hb ? 2 : 1);
    // The longest length, 12000 doubled to 24000, still fits the 16-bit register.
    return bWriteReg(0x0700, static_cast<uint16_t>(line_));
  }
  using PlBase::SetSpeed;

  // Modes 0 and 1 share the linear table, which leaves 0x3030 alone, so the mode is written there
  // afterwards. Any other value, negative ones included, selects HDR, whose table sets 0x3030
  // itself.
  HRESULT SetCG(int32_t mode) override {  // 36
    LOG_DEBUG("%s", "CallExpoProcTime");
    Pl().ExpoProcTime(true);
    if (mode == 0 || mode == 1) {
      WriteLinearTable();
      bWriteReg(0x0C00, 0);
      bWriteSonyI2C(0x3030, static_cast<uint16_t>(mode));
    } else {
      WriteHdrTable();
      bWriteReg(0x0C00, 2);
    }
    return ReapplyGain();
  }

  HRESULT SetBlackLevel(uint16_t level) override { return WriteCgBlackLevel(level, 0); }  // 37

  // Ignores its argument and reads the stored depth. The speed is reapplied because line lengths
  // differ by depth.
  void SetHighBitDepth(bool) override {  // 20
    bWriteReg(0x0200, HighBitDepth() ? 1 : 0);
    ReapplySpeed();
  }

  void SetTriggerMode() override { SwitchGate(); }  // 22

  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    // Binned, the board cuts the window out of the sensor's whole picture.
    if (Resolution() == 0) return SendCgWindow(x, w + 16u, y, h + 16u, w, h, 0, 20);
    return SendCgWindow(x, w + 16u, y, h + 16u, w, h, x / 4u, y + 10u);
  }

  HRESULT SensorInit(uint32_t) override {  // ICam 194, after the pipeline's first step
    const HRESULT hr = BeginStartUp();
    if (hr < 0) return hr;
    bWriteSonyI2C(0x3014, 4);
    bWriteSonyI2C(0x3015, 4);
    // The count is of array entries, 9, as the 79-record gap is a single entry.
    SendBulk(*this, kCommonProgram, sizeof kCommonProgram / sizeof kCommonProgram[0]);
    WriteModeRegs();
    BulkList wake = List();
    // The writes to 0x3020 and 0x3021 must stay between setting and clearing 0x3000; list order is
    // what ensures it.
    wake.S(0x3000, 1).S(0x3020, 0).S(0x3021, 0).S(0x3000, 0).B(0x0C00, 0);
    SendBulk(*this, wake);
    host::SleepMs(10);
    return EndStartUp();
  }

 private:
  uint32_t Hb() { return HighBitDepth() ? 1 : 0; }
  // 0x301A, 0x3081, 0x3460 and 0x3C40 differ from WriteHdrTable's values, so both tables must
  // write them for a switch to work either way.
  void WriteLinearTable() {
    const uint32_t hb = Hb();
    BulkList l = List();
    l.S(0x301A, 0x00).S(0x3022, hb).S(0x3023, hb).S(0x3081, 0x00).S(0x30A4, 0xA0).S(0x30A6, 0x0F).S(0x3460, 0x21);
    l.S(0x3492, 0x08).S(0x3A50, hb ? 0xFF : 0x62).S(0x3A51, hb ? 0x03 : 0x01).S(0x3A52, hb ? 0x00 : 0x19);
    l.S(0x3B00, 0x39).S(0x3B23, 0x2D).S(0x3B45, 0x04).S(0x3C0A, 0x1F).S(0x3C0B, 0x1E).S(0x3C38, 0x21).S(0x3C40, 0x06);
    SendBulk(*this, l);
  }
  void WriteHdrTable() {
    const uint32_t hb = Hb();
    BulkList l = List();
    l.S(0x30DC, 0x00).S(0x30DD, 0x00).S(0x3030, 0x02).S(0x301A, 0x08).S(0x3022, hb).S(0x3023, hb).S(0x3081, 0x02);
    l.S(0x30A4, 0xA0).S(0x30A6, 0x0F).S(0x3460, 0x22).S(0x3492, 0x08).S(0x3A50, hb ? 0x56 : 0x62).S(0x3A51, 0x02);
    l.S(0x3A52, hb ? 0x00 : 0x19).S(0x3B00, 0x39).S(0x3B23, 0x2D).S(0x3B45, 0x04).S(0x3C0A, 0x1F).S(0x3C0B, 0x1E);
    l.S(0x3C38, 0x21).S(0x3C40, 0x05);
    SendBulk(*this, l);
  }
  void WriteModeRegs() {
    const uint32_t hb = Hb();
    const bool binned = Resolution() != 0;
    BulkList l = List();
    l.B(0x0400, binned ? 1 : 0).S(0x3018, binned ? 0x00 : 0x04).S(0x301B, binned ? 0x01 : 0x00).S(0x3022, hb);
    l.S(0x3023, hb).S(0x3040, 0x03).S(0x30A4, binned ? 0x0A : 0xA0).S(0x30A6, 0x0F).S(0x3A50, hb ? 0xFF : 0x62);
    l.S(0x3A51, hb ? 0x03 : 0x01).S(0x3A52, hb ? 0x00 : 0x19);
    if (!binned) l.S(0x30CC, 0x00).S(0x30CD, 0x00);
    SendBulk(*this, l);
    // Start-up returns to the whole picture, whatever window was set before.
    SetWindow(static_cast<uint16_t>(FullWidth()), static_cast<uint16_t>(FullHeight()), 0, 0);
    SendBulk(*this, kCommonProgram, sizeof kCommonProgram / sizeof kCommonProgram[0]);
  }
};

}  // namespace

ICam* CreateGpcmos02000kpb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Gpcmos02000kpb>>(path, std::move(cfg), model);
}

}  // namespace vantrel
