// E3CMOS06300KMA and E3CMOS06300KPA: a 3072 x 2048 sensor (and its
// 1536 x 1024 bin) reached over the board's I2C master, the chip identifier
// checked by the start-up after a hardware reset. The two models differ in
// the clock of their binned exposure, their line lengths on fast links and
// one readout register. Their common table and sensor program are known only
// in part, so they run against the simulator only.
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/sensor_rules.h"
#include "models/group01/factories.h"
#include "models/sonycmos/sony_board.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

using T = ProgramTarget;
using E = ProgramEnd;

constexpr double kFullClockMHz = 31.169;
constexpr ShutterRule kShutter = {7, 0, 8, 8};
constexpr uint16_t kHold = 0x3007;

// The common table (also the stop's): its first and last rows known, the
// 33 between them (registers 0x30AD to 0x33B5) not.
constexpr RegRow kCommon[] = {
    {0x3009, 0x01}, Pause(20), {0x3011, 0x00}, {0x301B, 0x00}, {0x3037, 0x08}, {0x3038, 0x00}, {0x3039, 0x00},
    Unknown(33), {0x33B9, 0x00}, Pause(5),
};
// The sensor program: 42 rows between its first four and its last not known
// (registers 0x33C1 to 0x33C5, 0x311C to 0x3140, 0x3220 to 0x3227, 0x32A9 to
// 0x32B4 and 0x33D6 to 0x33D9).
constexpr RegRow kSensorProgram[] = {
    {0x310C, 0x01}, {0x33BE, 0x21}, {0x33BF, 0x21}, {0x33C0, 0x2C}, Unknown(42), {0x33DA, 0x06}, Pause(5),
};
constexpr RegRow kRun[] = {{kHold, 0x00}, {0x305E, 0x00}, {0x3000, 0x06}, Pause(3), {0x3000, 0x00}, Pause(25)};

struct Variant {
  double binnedClockMHz;
  uint16_t linkFull[3][2];  // line at r = 0 on a fast link by speed: 8-bit, high
  bool oneTable;            // the readout's eleven writes in one table (0x3101 following r)
};
constexpr Variant kKma = {15.5845, {{900, 1200}, {600, 900}, {480, 700}}, false};
constexpr Variant kKpa = {7.792, {{1800, 2400}, {1200, 1800}, {940, 1400}}, true};

constexpr uint16_t kNoLink[3][2] = {{6000, 960}, {4000, 640}, {3000, 480}};  // r = 0, r > 0
constexpr uint16_t kLinkBinned[3] = {480, 320, 240};
constexpr uint16_t kLineOther = 900;

constexpr SonyBoardSensor kSensor = [] {
  SonyBoardSensor s;
  s.gatePauseMs = 10;
  s.initialLine = 3360;
  return s;
}();
constexpr BoardChipCheck kChip = {0x3037, 0x07, 0, 30, false, 0, true};

template <const Variant& kVariant>
class E3cmos06300 : public SonyBoard<E3cmos06300<kVariant>> {
  using Base = SonyBoard<E3cmos06300<kVariant>>;

 public:
  static constexpr UsbModelConsts kUsb = SonyBoardConsts(4);

  E3cmos06300(const CamModel* model, Implcfg* cfg, const char16_t* path) : Base(kSensor, model, cfg, path) {}

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const uint8_t r = this->Resolution();
    uint64_t n = ExposureLines(time, r ? kVariant.binnedClockMHz : kFullClockMHz, this->lineLength_);
    if (r == 1) n = n * 2 > 0xFFFFFFFFu ? 0xFFFFFFFFu : n * 2;  // doubled, kept within 32 bits
    const FrameShutter fs = ApplyShutterRule(static_cast<uint32_t>(n ? n : 1), r == 1 ? 2520 : 2145, kShutter);
    this->bWriteSonyI2C(kHold, 1);
    this->bWriteReg(sonyreg::kFrameLengthHigh, static_cast<uint16_t>(fs.frameLength >> 16));
    this->bWriteReg(sonyreg::kFrameLengthLow, static_cast<uint16_t>(fs.frameLength));
    const RowList<4> rows(Wide(0x3034, fs.shutter, 3, 0x01), RegRow{kHold, 0});
    return this->Run(Program(T::kSensor, E::kStops, rows));
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t c = OffsetGainCode(gain);
    const RowList<4> rows(RegRow{kHold, 1}, RegRow{0x301F, static_cast<uint16_t>(c & 0xFF)},
                          RegRow{0x3020, static_cast<uint16_t>((c >> 8) & 0x01)}, RegRow{kHold, 0});
    return this->Run(Program(T::kSensor, E::kStops, rows));
  }

  // Without link bits the lines double at high bit depth; with them the full
  // resolution has its own high-bit-depth lengths.
  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    const bool high = this->HighBitDepth(), link = this->Link(), full = this->Resolution() == 0;
    uint32_t line = kLineOther;
    if (level < 3 && link)
      line = full ? kVariant.linkFull[level][high ? 1 : 0] : kLinkBinned[level];
    else if (level < 3)
      line = kNoLink[level][full ? 0 : 1];
    if (!link && high) line *= 2;
    this->lineLength_ = static_cast<int32_t>(line);
    return this->bWriteReg(sonyreg::kLineLength, static_cast<uint16_t>(line));
  }

  void SetHighBitDepth(bool high) override {  // 20
    this->bWriteReg(sonyreg::kHighBitDepth, high ? 1 : 0);
    this->ReapplySpeed();
  }

  HRESULT SensorInit(uint32_t) override {
    HRESULT hr = this->ResetHW();
    if (hr < 0) return hr;
    host::SleepMs(30);
    if ((hr = ChipCheck(*this, kChip, "InitSensor", false)) < 0) return hr;
    if ((hr = WriteCommonTable()) < 0) return hr;
    if ((hr = this->Run(Program(T::kSensor, E::kStops, kSensorProgram))) < 0) return hr;
    const uint8_t r = this->Resolution();
    this->bWriteSonyI2C(kHold, 1);
    if (r < 2) {
      this->bWriteReg(sonyreg::kBinMode, r);
      host::SleepMs(10);
    }
    this->bWriteReg(sonyreg::kHighBitDepth, this->HighBitDepth() ? 1 : 0);
    if ((hr = WriteReadout(r != 0)) < 0) return hr;
    this->ReapplySpeed();
    if ((hr = this->Run(Program(T::kSensor, E::kStops, kRun))) < 0) return hr;
    SetExpoTime(10000);
    this->RunInGate(false);
    return S_OK;
  }

  HRESULT Standby() override {
    this->Gate(0);
    return WriteCommonTable();
  }

 private:
  HRESULT WriteCommonTable() { return this->Run(Program(T::kSensor, E::kStops, kCommon)); }

  // The readout mode: one table, then (KMA) five single writes.
  HRESULT WriteReadout(bool binned) {
    const RowList<11> rows(RegRow{0x3004, 0x01}, RegRow{0x300D, static_cast<uint16_t>(binned ? 0x05 : 0x02)},
                           RegRow{0x3059, 0x12}, RegRow{0x300E, static_cast<uint16_t>(binned ? 0x23 : 0x00)},
                           RegRow{0x300F, 0x02}, RegRow{0x3010, static_cast<uint16_t>(binned ? 0x01 : 0x00)},
                           RegRow{0x3066, 0x06},
                           RegRow{0x3101, static_cast<uint16_t>(kVariant.oneTable && binned ? 0x31 : 0x30)},
                           RegRow{0x301B, 0x1E}, RegRow{0x3015, 0x00}, RegRow{0x3016, 0x00});
    if (kVariant.oneTable) return this->Run(Program(T::kSensor, E::kStops, rows));
    const HRESULT hr = this->Run({T::kSensor, E::kStops, rows.data(), 6});
    return hr < 0 ? hr : this->Run({T::kSensor, E::kStops, rows.data() + 6, 5});
  }
};

}  // namespace

ICam* CreateE3cmos06300kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<E3cmos06300<kKma>>>(path, std::move(cfg), model);
}

ICam* CreateE3cmos06300kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<E3cmos06300<kKpa>>>(path, std::move(cfg), model);
}

}  // namespace vantrel
