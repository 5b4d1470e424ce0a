// ATR3CMOS00390KMB's camera. A class of its own on CSonyCmos: its board is
// the first cooled board of the short-wave-infrared cameras (the logic's
// 50 MHz line count with a 32-bit frame in 0xAE00/0xAC00, the frame memory
// of 0xB600 on, the gate 0x0A00, the TEC and fan behind the power switch
// 0x4000), which no description holds yet, carrying the 720 x 540 sensor of
// chip 0x287A with its own programs, held by sensor register 0x0208, its
// columns counted from the right edge.
#include "models/group19/atr3cmos00390kmb.h"

#include <cmath>
#include <cstdint>

#include "device/caps.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/boards/io_board.h"
#include "models/boards/swir_sony_board.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/board_filters.h"
#include "models/sonycmos/powered_cooling.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/board_checks.h"
#include "usb/impl_usb.h"
#include "usb/pl_usb.h"
#include "usb/venreq.h"

namespace vantrel::group19::atr3cmos00390kmb {
namespace {

constexpr uint64_t kFastLink = modelflag::kUsb3 | 0x0C00000000000000ull;

// Board registers.
constexpr uint16_t kSampleWidth = sonyboard::kHighBitDepth, kGate = ioboard::kGate, kLine = swirsony::cooled::kLine;
constexpr uint16_t kFrameHigh = swirsony::cooled::kFrameHigh, kFrameLow = swirsony::cooled::kFrameLow;
constexpr uint16_t kCropWidth = ioboard::kCropWidth, kCropHeight = ioboard::kCropHeight, kCropLeft = ioboard::kCropLeft,
                   kCropTop = ioboard::kCropTop;
constexpr uint16_t kMemoryHold = ioboard::kFlushStrobe, kStream = ioboard::kStream;
constexpr uint16_t kSlots = ioboard::kSlots, kSlotBytes = ioboard::kSlotBytesLow,
                   kSlotBytesHigh = ioboard::kSlotBytesHigh, kMemoryLow = ioboard::kMemoryBytesLow,
                   kMemoryHigh = ioboard::kMemoryBytesHigh;
constexpr uint16_t kPacketRest = ioboard::kPacketTail, kPackets = ioboard::kPackets,
                   kPacketsHigh = ioboard::kPacketsHigh;
constexpr uint16_t kTarget = swirsony::cooled::kTecTarget, kTemperature = swirsony::cooled::kTemperatureEcho,
                   kTecVoltage = swirsony::cooled::kTecVoltage;
constexpr uint16_t kSharpen = swirsony::cooled::kSharpen, kSharpenSecond = swirsony::cooled::kSharpenSecond;
constexpr uint16_t kFanOn = swirsony::cooled::kFanOn, kFanOff = swirsony::cooled::kFanOff;
// The TEC block behind the power switch 0x4000: fan, drive and limit 50
// set up before it is powered. A failing set-up write is reported and
// leaves the block unpowered: the camera must not tell a cooler that never
// started as switched on.
namespace cooled = swirsony::cooled;
constexpr poweredcooling::TecBlock kTec = {
    cooled::kPower, kFanOn, cooled::kTecSetUp, cooled::kTecLimit, cooled::kTecLimitValue, cooled::kTecOff,
    true,           kFanOff};

constexpr uint16_t kWidth = 720, kHeight = 540;
constexpr uint32_t kFrameBeyondWindow = 46, kShutterLines = 15, kLongFromBeyondWindow = 31;
constexpr double kLineMHz = 50.0;
constexpr double kTickMHz = 74.25;

// A sensor register through the bridge.
constexpr RegRow Sen(uint16_t s, uint8_t d) {
  return Page(static_cast<uint8_t>(s >> 8), static_cast<uint8_t>(s & 0xFF), d);
}
constexpr RegRow kHold = Sen(0x0208, 1), kRelease = Sen(0x0208, 0);

// clang-format off
constexpr RegRow kClock[] = {Sen(0x0289, 0xB0), Sen(0x028A, 0x0F), Sen(0x028B, 0xB0), Sen(0x028C, 0x0C), Pause(10)};
constexpr RegRow kClosing[] = {
    Sen(0x020D, 0x28), Sen(0x020E, 0x02), Sen(0x0210, 0x4A), Sen(0x0211, 0x02), Sen(0x02AF, 0x0D), Sen(0x041A, 0x00),
    Sen(0x0205, 0x21), Sen(0x021B, 0x00), Sen(0x021C, 0x30), Sen(0x0222, 0xF0), Sen(0x0236, 0xF0), Sen(0x0412, 0x08),
    Sen(0x0454, 0x00), Sen(0x0455, 0x00), Sen(0x0500, 0x03), Sen(0x020A, 0x00), Sen(0x0200, 0x00), Pause(30),
    {kStream, 1}};
// clang-format on

// The sample width's three sensor rows: 12 bits or 8.
constexpr RegRow kWide[] = {Sen(0x020C, 0x01), Sen(0x0216, 0x01), Sen(0x0382, 0x04)};
constexpr RegRow kNarrow[] = {Sen(0x020C, 0x02), Sen(0x0216, 0x02), Sen(0x0382, 0x01)};

// The line by level: USB 2.0 (doubled at 12 bits), USB 3 at 12 bits, at 8.
constexpr uint16_t kSlowLines[] = {2060, 1546, 1030};
constexpr uint16_t kFastWideLines[] = {532, 400, 266};
constexpr uint16_t kFastLines[] = {320, 240, 160};

// The 1-D and 5 x 5 denoise tables' registers, in the order of the
// entries boardfilters names.
constexpr uint16_t kDenoise1d[] = {0x6000, 0x6200, 0x6400, 0x6600, 0x6800, 0x6A00, 0x6C00, 0x6E00,
                                   0x7000, 0xC200, 0xC400, 0xC600, 0xC800, 0xCA00, 0xCC00, 0xCE00,
                                   0x7200, 0x7400, 0xD400, 0xD600, 0xD800, 0xDA00};
constexpr uint16_t kDenoise2d[] = {0xDC00, 0xDE00, 0x7600, 0xF200, 0xF400, 0xF600};
constexpr uint16_t kDenoiseControl = swirsony::kDenoiseEnable;

// Chip 0x287A in 0xFFFF, read after 100 ms each time, then the version
// byte and the FPGA version in 0xFEFF.
constexpr BoardChipCheck OpenCheck() {
  BoardChipCheck c{0xFFFF, 0x287A, 100, 0, true, 0xFEFF};
  c.boardVersionAfter = true;
  return c;
}
constexpr BoardChipCheck kOpen = OpenCheck();

// The frame's trailer (68 bytes) counts the sensor's 74.25 MHz.
constexpr UsbModelConsts Consts() {
  UsbModelConsts c;
  c.trailerBytes = 68;
  c.tickMHz = kTickMHz;
  c.ispStages = ispstage::kWb | ispstage::kMatrix;
  return c;
}

class Camera : public CSonyCmos, public PlUsb<Camera> {
 public:
  static constexpr UsbModelConsts kUsb = Consts();

  Camera(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : CSonyCmos(nullptr, 1, model, cfg, path, 4, 0), PlUsb<Camera>(model, cfg) {}

  uint32_t GetCaps() override {  // 3
    return BoardCapsOf(*this, {devcap::kHwUsm | devcap::kDenoise, 0, 0, true});
  }

  // L = t x 50 / (line + 4), rounded; a count beyond 32 bits as 0, then at
  // least 1. Below the window's rows + 31 the frame stays the window's +
  // 46 and the shutter takes the rest; from there the frame follows.
  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const double exact = std::trunc(time * kLineMHz / (lineLength_ + 4) + 0.5);
    uint32_t lines = exact > 4294967295.0 ? 0 : static_cast<uint32_t>(exact);
    if (lines == 0) lines = 1;
    uint32_t frame = windowHeight_ + kFrameBeyondWindow, shutter = kShutterLines;
    if (lines < windowHeight_ + kLongFromBeyondWindow)
      shutter = frame - lines;
    else
      frame = lines >= 0xFFFFFFF0u ? 0xFFFFFFFFu : lines + kShutterLines;
    const RowList<7> rows(kHold, Sen(0x028D, shutter & 0xFF), Sen(0x028E, shutter >> 8 & 0xFF),
                          Sen(0x028F, shutter >> 16 & 0x0F), RegRow{kFrameHigh, static_cast<uint16_t>(frame >> 16)},
                          RegRow{kFrameLow, static_cast<uint16_t>(frame & 0xFFFF)}, kRelease);
    return SendPairRows(*this, rows);
  }

  // The gain in 0.1 dB, nine bits, held.
  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const auto code = static_cast<int32_t>(std::trunc(200.0 * std::log10(gain / 100.0)));
    const RowList<4> rows(kHold, Sen(0x0404, code & 0xFF), Sen(0x0405, code >> 8 & 1), kRelease);
    return SendPairRows(*this, rows);
  }

  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    SetDdrFrame(windowWidth_, windowHeight_);
    const uint16_t l = level < 2 ? level : 2;
    const bool wide = Pl().IsHighBitDepth();
    uint32_t line = kSlowLines[l] * (wide ? 2u : 1u);
    if (Cam::model && (Cam::model->flag & kFastLink)) line = wide ? kFastWideLines[l] : kFastLines[l];
    lineLength_ = line;
    return bWriteReg(kLine, static_cast<uint16_t>(line));
  }

  // The width's rows between the memory's hold and release, then the
  // line and memory of the new width.
  void SetHighBitDepth(bool high) override {  // 20
    const RowList<7> rows(RegRow{kMemoryHold, 1}, Sen(0x0200, 0x01), high ? kWide[0] : kNarrow[0],
                          high ? kWide[1] : kNarrow[1], high ? kWide[2] : kNarrow[2],
                          RegRow{kSampleWidth, static_cast<uint16_t>(high ? 1 : 0)}, Sen(0x0200, 0x00));
    SendPairRows(*this, rows);
    ReapplySpeed();
    host::SleepMs(1);
    bWriteReg(kMemoryHold, 0);
  }

  void SetTriggerMode() override {  // 22
    bLegacyInit(0);
    Trigger(triggerMode ? 0 : 0xFFFF);
    DdrFlush();
    bLegacyInit(3);
    host::SleepMs(10);
  }

  HRESULT Trigger(uint16_t count) override {  // 23
    if (count == 0xFFFF) return bWriteReg(kGate, 0xFFFF);
    HRESULT hr = S_OK;
    if (count != 0) return (hr = bWriteReg(kGate, 0)) < 0 ? hr : bWriteReg(kGate, count);
    if ((hr = bLegacyInit(0)) < 0) return hr;
    host::SleepMs(10);
    if ((hr = bWriteReg(kGate, 0)) < 0 || (hr = DdrFlush()) < 0 || (hr = bLegacyInit(3)) < 0) return hr;
    host::SleepMs(10);
    return S_OK;
  }

  // Rows to even numbers, columns to multiples of 8, outwards; then the
  // whole frame for an empty rectangle and at least 128 x 32 within it.
  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    if (!rect) return S_OK;
    RECT& r = *rect;
    r.top &= ~1;
    r.bottom = (r.bottom + 1) & ~1;
    r.left &= ~7;
    r.right = (r.right + 7) & ~7;
    if (!r.left && !r.right && !r.top && !r.bottom) {
      r = {0, 0, kWidth, kHeight};
      return S_OK;
    }
    WidenRoiToLeast(r, kWidth, kHeight);
    return S_OK;
  }

  HRESULT SetTEC(int32_t on) override { return poweredcooling::SetTec(*this, on != 0, kTec); }  // 33

  // Tenths of a degree as 16-bit two's complement, 20 ms after the call.
  HRESULT SetTECTarget(int32_t target) override {  // 34
    host::SleepMs(20);
    const float tenths = static_cast<float>(target) * 0.1f * 10.0f;
    const auto word = static_cast<uint16_t>(static_cast<int32_t>(tenths < 0 ? tenths + 65536.0f : tenths));
    return bWriteReg(kTarget, word);
  }

  // The power-down's own 20 ms stand for the fan's.
  HRESULT SetFan(int32_t level) override {  // 35
    if (level == 0) return PowerDown();
    host::SleepMs(20);
    return bWriteReg(kFanOn, 0);
  }

  // 12 bits either way, then in quarters, high part first.
  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    const uint16_t v = static_cast<uint16_t>(static_cast<uint16_t>(Pl().IsHighBitDepth() ? level : level << 4) >> 2);
    WriteSingly(Sen(0x0455, v >> 8 & 0x0F));
    return WriteSingly(Sen(0x0454, v & 0xFF));
  }

  // The reading latched while the block is unpowered, then read; E_FAIL
  // when a step fails.
  HRESULT GetTemperature(int16_t* temperature) override {  // 38
    if (powerSwitch == 0) {
      if (bWriteReg(kTemperature, 0) < 0) return E_FAIL;
      host::SleepMs(1);
      if (bWriteReg(kTemperature, 0) < 0) return E_FAIL;
      host::SleepMs(1);
    }
    uint16_t raw = 0;
    if (bReadReg(kTemperature, &raw) < 0) return E_FAIL;
    const float degrees = static_cast<float>(static_cast<int16_t>(raw)) * 0.1f;
    if (temperature) *temperature = static_cast<int16_t>(degrees * 10.0f);
    return S_OK;
  }

  HRESULT DdrFlush() override {  // 49
    HRESULT hr = bWriteReg(kMemoryHold, 1);
    if (hr < 0) return hr;
    host::SleepMs(1);
    if ((hr = bFifoReset()) < 0) return hr;
    host::SleepMs(30);
    if ((hr = bWriteReg(kMemoryHold, 0)) < 0) return hr;
    host::SleepMs(1);
    return S_OK;
  }

  HRESULT SetRealtime(bool on) override { return bWriteReg(kSlots, on ? 0 : slots_); }  // 50

  HRESULT SetSharpen(int32_t value) override {  // 55
    const auto v = static_cast<uint16_t>(value / 3);
    return SendPairRows(*this, RowList<2>(RegRow{kSharpen, v}, RegRow{kSharpenSecond, v}));
  }

  HRESULT SetDenoise(int32_t value) override {  // 56
    int16_t w[64] = {}, k[25] = {};
    const int control = CalcDenoiseTable(static_cast<uint8_t>(value), w, k);
    RowList<boardfilters::kTableRows + 1> rows;
    for (const RegRow& r : boardfilters::DenoiseRowsAt(kDenoise1d, kDenoise2d, w, k)) rows.Add(r);
    rows.Add(RegRow{kDenoiseControl, static_cast<uint16_t>(control)});
    return SendPairRows(*this, rows);
  }

  HRESULT GetTecVoltage(uint32_t* voltage) override {  // 83
    return poweredcooling::ReadTecVoltage(*this, voltage, kTecVoltage);
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // Columns from the right edge: the sensor starts at 720 - right.
  HRESULT WriteRoi(const RECT* rect) override {  // 156
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, kWidth, kHeight);
    return SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
                     static_cast<uint16_t>(kWidth - r.right), static_cast<uint16_t>(r.top));
  }

  HRESULT OpenUSB() override { return OpenWithChipCheck(*this, kOpen); }

  // Failures of the window and the free run are not looked at.
  HRESULT SensorInit(uint32_t) override {
    const bool wide = Pl().IsHighBitDepth();
    HRESULT hr = bWriteReg(kSampleWidth, wide ? 1 : 0);
    if (hr < 0 || (hr = WriteSingly(Sen(0x0200, 0x01))) < 0) return hr;
    if ((hr = WriteSingly(kClock)) < 0) return hr;
    SetWindow(kWidth, kHeight, 0, 0);
    if ((hr = WriteSingly(wide ? kWide : kNarrow)) < 0 || (hr = WriteSingly(kClosing)) < 0) return hr;
    if ((hr = DdrFlush()) < 0) return hr;
    if (!triggerMode) Trigger(0xFFFF);
    return S_OK;
  }

  // The gate closed, then the power-down (its first 20 ms the stop's).
  HRESULT Standby() override {
    bWriteReg(kGate, 0);
    PowerDown();
    return S_OK;
  }

 private:
  PlBase& Pl() { return *this; }
  HRESULT ReapplySpeed() { return Pl().SetSpeed(Pl().speed, true); }

  template <size_t N>
  HRESULT WriteSingly(const RegRow (&rows)[N]) {
    return RunProgramWith({ProgramTarget::kBoard, ProgramEnd::kStops, rows, static_cast<uint16_t>(N)},
                          [this](ProgramTarget, uint16_t reg, uint16_t value) { return bWriteReg(reg, value); });
  }
  HRESULT WriteSingly(const RegRow& row) { return bWriteReg(row.reg, row.value); }

  // 20 ms, the block unpowered, then the fan and the TEC off, 20 ms
  // before each.
  HRESULT PowerDown() { return poweredcooling::PowerDown(*this, kTec); }

  // The sensor's window and the board's crop in one list, then the line
  // and memory of the new window with the exposure, and the flush.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
    windowWidth_ = w;
    windowHeight_ = h;
    const uint32_t cw = w + 16u, ch = h + 8u;
    const RowList<12> rows(Sen(0x0510, x & 0xFF), Sen(0x0511, x >> 8 & 0x1F), Sen(0x0512, y & 0xFF),
                           Sen(0x0513, y >> 8 & 0x0F), Sen(0x0514, cw & 0xFF), Sen(0x0515, cw >> 8 & 0x1F),
                           Sen(0x0516, ch & 0xFF), Sen(0x0517, ch >> 8 & 0x0F),
                           RegRow{kCropWidth, static_cast<uint16_t>(w >> 2)}, RegRow{kCropHeight, h},
                           RegRow{kCropLeft, 2}, RegRow{kCropTop, 10});
    SendPairRows(*this, rows);
    ReapplySpeed();
    return DdrFlush();
  }

  // The slots of w x h frames with the memory's 4104 bytes each, as one
  // list, then the packets of the frame and its 64 bytes; not checked.
  void SetDdrFrame(uint32_t w, uint32_t h) {
    const uint32_t pixels = w * h * (Pl().IsHighBitDepth() ? 2u : 1u);
    const uint32_t bytes = pixels + 4104;
    slots_ = FrameSlotsOf(bytes);
    const uint32_t total = uint32_t{slots_} * bytes;
    const RowList<5> memory(RegRow{kSlots, static_cast<uint16_t>(Pl().realtime ? 0 : slots_)},
                            RegRow{kSlotBytes, static_cast<uint16_t>(bytes & 0xFFF8)},
                            RegRow{kSlotBytesHigh, static_cast<uint16_t>(bytes >> 16)},
                            RegRow{kMemoryLow, static_cast<uint16_t>(total & 0xFFFF)},
                            RegRow{kMemoryHigh, static_cast<uint16_t>(total >> 16)});
    SendPairRows(*this, memory);
    const uint32_t t = pixels + 64;
    bWriteReg(kPacketRest, static_cast<uint16_t>(t >> 3 & 0x3F));
    bWriteReg(kPackets, static_cast<uint16_t>(t >> 9 & 0xFFFF));
    bWriteReg(kPacketsHigh, static_cast<uint16_t>(t >> 25));
  }

  uint32_t lineLength_ = 160;
  uint32_t windowWidth_ = kWidth, windowHeight_ = kHeight;
  uint16_t slots_ = 0;
};

}  // namespace

ICam* NewAtr3cmos00390kmb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group19::atr3cmos00390kmb
