// SCMOS12500KPA: a colour 3536 x 3536 Sony sensor (bulk target 0x0134) on a
// board that times lines (B 0x0700, clocks of 50 MHz) and frames, with three
// conversion-gain modes: LCG and HCG on the linear register set, HDR on its
// own with the frame twice as long. Its common program is known only in
// part: the camera runs against the simulator only.
#include <cstdint>

#include "base/trace.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/board_temperature.h"
#include "models/common/sony_bridge.h"
#include "models/group02/factories.h"
#include "models/sonycmos/sony_bulk.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

constexpr uint16_t kTarget = 0x0134;
constexpr uint32_t kFullSize = 3536;
constexpr SonyBulkSensor kSensor = {kTarget, 320, 32, false, true, true, 500, kFullSize, 1};
constexpr uint32_t kClockMHz = 50;

// Board registers of this model.
namespace reg {
constexpr uint16_t kFrames = 0x0100;      // 0 halts, 0xFFFF runs, n delivers n frames
constexpr uint16_t kResolution = 0x0400;
constexpr uint16_t kLineTime = 0x0700;
constexpr uint16_t kCgMode = 0x0C00;      // 2 in HDR, else 0
constexpr uint16_t kTemperature = 0x1F09;
}  // namespace reg

// 127 records from 0x304E to 0x4E3C, of which the first three and the last
// are known.
constexpr BulkRecord kCommonProgram[] = {
    {kTarget, 0x304E, 0x04}, {kTarget, 0x3050, 0x08}, {kTarget, 0x3148, 0x00}, BulkUnknown(123),
    {kTarget, 0x4E3C, 0x07}};

// The conversion-gain register sets: {register, HDR value, linear value};
// the linear set leaves out the rows marked kNone.
constexpr uint16_t kNone = 0xFFFF;
constexpr uint16_t kCgRows[][3] = {
    {0x3030, 0x02, kNone}, {0x301A, 0x08, 0x00}, {0x304C, 0x3E, 0x00}, {0x304D, 0x00, 0x00},
    {0x304E, 0x04, kNone}, {0x3A76, 0x4F, 0xB5}, {0x3A77, 0x01, 0x00}, {0x3C44, 0x05, 0x06},
    {0x4498, 0x50, 0x4C}, {0x449A, 0x4D, 0x4B}, {0x449C, 0x4D, 0x4B}, {0x449E, 0x48, 0x49},
    {0x44A8, 0x4D, 0x4B}, {0x44AA, 0x4D, 0x4B}, {0x44AC, 0x4D, 0x4B}, {0x44AE, 0x48, 0x46},
    {0x44B0, 0x3C, 0x33}, {0x44B8, 0x47, 0x42}, {0x44BA, 0x47, 0x42}, {0x44BC, 0x47, 0x42},
    {0x44BE, 0x3D, 0x42}, {0x44C0, 0x3D, 0x33}, {0x4569, 0x00, 0x01}, {0x456A, 0x00, 0x01},
    {0x456B, 0x04, 0x06}, {0x456C, 0x04, 0x06}, {0x456D, 0x04, 0x06}, {0x456E, 0x04, 0x06},
    {0x456F, 0x04, 0x06}, {0x4570, 0x04, 0x06}};

// Line time by speed level (0 to 2; any other level 500): on a faster link
// 8-bit and high-bit-depth values, on USB 2.0 one value doubled at high bit
// depth.
struct LineTimes {
  uint16_t fastHigh, fast8, slow;
};
constexpr LineTimes kLineTimes[] = {{2720, 1360, 27200}, {1808, 904, 18080}, {900, 450, 9000}};
constexpr uint16_t kOtherLineTime = 500;

// The exposure rule of this sensor, a pure function of line time T, window
// height H and HDR: lines L = (t x 50 + T / 2) / T (at least 2; 0 when T is
// 0 or L needs more than 32 bits); frame F = H + 404 (2H + 808 in HDR).
struct Scmos12500Shutter {
  uint32_t frameLines, shutter;
};
Scmos12500Shutter ShutterOf(uint32_t micros, uint32_t lineTime, uint32_t height, bool hdr) {
  uint32_t lines = LinesHalfUp(micros, kClockMHz, static_cast<int32_t>(lineTime));
  if (lines < 2) lines = 2;
  const uint32_t frame = hdr ? 2 * height + 808 : height + 404;
  if (lines < frame - 8) return {frame, static_cast<uint16_t>(frame - lines)};
  if (lines < 0xFFFFFFF9u) return {lines + 8, 16};
  return {frame, hdr ? 16u : 8u};
}

class Scmos12500kpa : public SonyBulkBoard<Scmos12500kpa> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(0x676C, 180.0);

  Scmos12500kpa(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : SonyBulkBoard(kSensor, model, cfg, path) {}

  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const Scmos12500Shutter s = ShutterOf(micros, line_, winH_, Hdr());
    return WriteCgShutter(s.shutter, s.frameLines);
  }

  HRESULT SetExpoGain(uint16_t gain) override { return WriteCgGain(gain); }  // 14

  HRESULT SetSpeed(uint16_t level) override {  // 16
    SetDdrFrame(winW_, winH_);
    const bool hb = HighBitDepth();
    if (level < 3) {
      const LineTimes& t = kLineTimes[level];
      line_ = FastLink() ? (hb ? t.fastHigh : t.fast8) : t.slow * (hb ? 2u : 1u);
    } else {
      line_ = FastLink() || !hb ? kOtherLineTime : 2u * kOtherLineTime;
    }
    return bWriteReg(reg::kLineTime, static_cast<uint16_t>(line_));
  }
  using PlBase::SetSpeed;

  void SetHighBitDepth(bool) override {  // 20
    bWriteReg(0x0200, HighBitDepth() ? 1 : 0);
    ReapplySpeed();
  }

  void SetTriggerMode() override { SwitchGate(); }  // 22

  HRESULT Trigger(uint16_t count) override {  // 23
    bWriteReg(reg::kFrames, 0);
    return bWriteReg(reg::kFrames, count);
  }

  HRESULT SetCG(int32_t mode) override {  // 36
    const uint8_t m = static_cast<uint8_t>(mode);
    WriteCgTable(m > 1);
    LOG_DEBUG("%s", "CallExpoProcTime");
    Pl().ExpoProcTime(true);
    bWriteReg(reg::kCgMode, m > 1 ? 2 : 0);
    if (m <= 1) bWriteSonyI2C(0x3030, m);
    Pl().ApplyBlackLevel();
    return Pl().CallExpoProcGain();
  }

  HRESULT SetBlackLevel(uint16_t v) override { return WriteBoardBlackLevel(v); }  // 37

  HRESULT GetTemperature(int16_t* temperature) override {  // 38
    return ReadBoardRegisterTemperature(*this, reg::kTemperature, temperature);
  }

  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    return SendCgWindow(x, w + 48u, y, h + 48u, w, h, 4, 0x22);
  }

  HRESULT SensorInit(uint32_t) override {  // ICam 194, after the pipeline's first step
    const HRESULT hr = BeginStartUp();
    if (hr < 0) return hr;
    bWriteSonyI2C(0x3014, 4);
    bWriteSonyI2C(0x3015, 3);
    SendCommonProgram();
    BulkList mode = List();
    mode.B(reg::kResolution, Resolution()).S(0x3018, 4).S(0x301B, 0).S(0x3022, 1).S(0x3023, 1).S(0x3040, 3);
    mode.S(0x30A6, 0x0F);
    SendBulk(*this, mode);
    SetWindow(static_cast<uint16_t>(FullWidth()), static_cast<uint16_t>(FullHeight()), 0, 0);
    SendCommonProgram();
    BulkList wake = List();
    wake.S(0x3000, 1).S(0x3020, 0).S(0x3021, 0).S(0x3000, 0).B(reg::kCgMode, 0);
    SendBulk(*this, wake);
    host::SleepMs(10);
    return EndStartUp();
  }

 private:
  void SendCommonProgram() { SendBulk(*this, kCommonProgram, sizeof kCommonProgram / sizeof kCommonProgram[0]); }
  void WriteCgTable(bool hdr) {
    BulkList list = List();
    for (const auto& row : kCgRows)
      if (hdr || row[2] != kNone) list.S(row[0], hdr ? row[1] : row[2]);
    SendBulk(*this, list);
  }
};

}  // namespace

ICam* CreateScmos12500kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Scmos12500kpa>>(path, std::move(cfg), model);
}

}  // namespace vantrel
