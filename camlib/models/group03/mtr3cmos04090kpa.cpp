// MTR3CMOS04090KPA: a colour 2688 x 1520 Sony sensor (chip 0x664A) with a
// high/low conversion-gain switch, read in full or binned 2 x 2 in the
// sensor, on the fourth I/O-line board. The sensor takes its own 16-bit
// register addresses (bulk target 0x0134, single writes over I2C); the
// board generates the frame timing from the line and frame lengths it is
// given and counts its I/O time in ticks of 74.25 MHz. Stills may switch
// the readout while streaming. The sensor's 138-record program is known
// only by its first and last rows: the camera runs against the simulator
// only.
#include <cstdint>
#include <iterator>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/board_timed_camera.h"
#include "models/common/sensor_rules.h"
#include "models/group03/factories.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

constexpr uint16_t kTarget = 0x0134;
constexpr SonyBulkSensor kSensor = {kTarget, 320, 32, false, true, false, 1000, 1520, 1};
// Lines and I/O ticks of 74.25 MHz; six lines of margin and the shutter of
// an exposure longer than the frame.
constexpr boardio::Clocks kClocks = {74.25, 742500000, 74.25, 6, 6};

// The open: chip 0x664A, then the version byte and the FPGA version word.
constexpr BoardChipCheck kOpen = {0xFF00, 0x664A, 100, 0, true, 0xFE00, false, true};

// The sensor's registers the bodies write by name: standby, its master
// start, the black level (low byte, then two bits).
constexpr uint16_t kStandby = sonyreg::kStandby, kMasterStart = 0x3002, kBlackLevel = 0x30DC;

// The readout's sensor rows: {register, full, binned}.
constexpr uint16_t kModeRows[][3] = {{0x3015, 3, 3},       {0x3018, 4, 4},       {0x301B, 0, 1},   {0x3022, 2, 0},
                                     {0x3023, 1, 1},       {0x3040, 3, 3},       {0x30A4, 0xA0, 0xA0},
                                     {0x30A6, 0x0F, 0x0F}, {0x30CC, 0, 0},       {0x30CD, 0, 0}};

constexpr BulkRecord kClock[] = {{kTarget, 0x3014, 0}, {kTarget, 0x3015, 3}, BulkPause(10)};
// 138 records; the 129 between these are not known here.
constexpr BulkRecord kProgram[] = {
    {kTarget, 0x304C, 0x43}, {kTarget, 0x3148, 0x00}, {kTarget, 0x3412, 0x01}, {kTarget, 0x3492, 0x08},
    {kTarget, 0x3930, 0x01}, BulkUnknown(129),        {kTarget, 0x3C0C, 0x1D}, {kTarget, 0x3C0D, 0x1D},
    {kTarget, 0x3C0E, 0x1C}, {kTarget, 0x3C0F, 0x1B}};
// The sensor operating with no offset and a black level of 0.
constexpr BulkRecord kOperate[] = {{kTarget, 0x3000, 1}, {kTarget, 0x3020, 0}, {kTarget, 0x3021, 0},
                                   {kTarget, 0x30DC, 0}, {kTarget, 0x30DD, 0}, {kTarget, 0x3000, 0},
                                   BulkPause(20)};

// A class of its own: the only board-timed model whose sensor takes single I2C writes and a conversion-gain
// window of its own; no other model shares its bandwidth, window and start-up bodies.
class Mtr3cmos04090kpa : public BoardTimedCamera<Mtr3cmos04090kpa> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(0x664A, 100.0);
  static constexpr double kIoClockScale = 74.25;

  Mtr3cmos04090kpa(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : BoardTimedCamera(kSensor, kClocks, kOpen, 2250, 500, model, cfg, path) {}

  HRESULT SetExpoGain(uint16_t gain) override { return WriteCgGain(gain); }  // 14

  // The line length follows the new sample width.
  void SetHighBitDepth(bool on) override {  // 20
    boardio::SwitchSampleWidth(*this, on, [this] { SetBandwidth(Pl().bandwidth, true); });
  }

  // 12 bits of level a sixteenth as fine at high bit depth.
  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    const uint16_t v = HighBitDepth() ? static_cast<uint16_t>(level >> 4) : level;
    bWriteSonyI2C(kBlackLevel, v & 0xFF);
    return bWriteSonyI2C(kBlackLevel + 1, (v >> 8) & 0x03);
  }

  HRESULT SetBandwidth(uint32_t percent, bool apply) override {  // 54
    const bool binned = Resolution() != 0, hb = HighBitDepth();
    const uint32_t base =
        FastLink() ? (binned ? (hb ? 750 : 375) : (hb ? 1040 : 520)) : (binned ? 7500 : 10400) * (hb ? 2 : 1);
    return ApplyBandwidth(binned ? 2 * winH_ + 180 : winH_ + 100, base, percent, apply);
  }

  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    return boardio::SetSequencerGainCode(*this, index, CgGainCode(gain));
  }

  // The sensor's window (in unbinned pixels, 48 larger each way) and the
  // board's crop of it, then the frame memory and the line length again.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    if (Resolution() != 0)
      WriteCgWindow(2u * x, 2u * w + 48, 2u * y, 2u * h + 48, w, h, 2, 10);
    else
      WriteCgWindow(x, w + 48u, y, h + 48u, w, h, 6, 22);
    SetDdrFrame(w, h);
    return SetBandwidth(Pl().bandwidth, true);
  }

  HRESULT SensorInit(uint32_t) override {  // ICam 194
    host::SleepMs(10);
    bWriteSonyI2C(kMasterStart, 1);
    bWriteSonyI2C(kStandby, 1);
    HRESULT hr = SendBulk(*this, kClock, std::size(kClock));
    if (hr < 0 || (hr = SendBulk(*this, kProgram, std::size(kProgram))) < 0) return hr;
    bWriteReg(bulkreg::kGainMode, 0);
    bWriteReg(bulkreg::kHighBitDepth, HighBitDepth() ? 1 : 0);
    WriteModeTable();
    if ((hr = SendBulk(*this, kOperate, std::size(kOperate))) < 0 || (hr = IspSetup(4, 2)) < 0) return hr;
    return bWriteReg(bulkreg::kStream, 1);
  }

  HRESULT Standby() override {  // ICam 195
    const HRESULT hr = bWriteSonyI2C(kStandby, 1);
    if (hr >= 0) host::SleepMs(20);
    return hr;
  }

  // The camera object names the still resolution on the way in and out.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {  // ICam 196
    return SwitchStill(res, entering, [this] { WriteModeTable(); });
  }

 private:
  // The readout of the current resolution, then its whole window.
  void WriteModeTable() {
    const bool binned = Resolution() != 0;
    bWriteReg(bulkreg::kReadout, binned ? 1 : 0);
    BulkList list = List();
    for (const auto& r : kModeRows) list.S(r[0], binned ? r[2] : r[1]);
    SendBulk(*this, list);
    SetWindow(static_cast<uint16_t>(FullWidth()), static_cast<uint16_t>(FullHeight()), 0, 0);
  }
};

}  // namespace

ICam* CreateMtr3cmos04090kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Mtr3cmos04090kpa>>(path, std::move(cfg), model);
}

}  // namespace vantrel
