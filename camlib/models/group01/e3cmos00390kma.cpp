// E3CMOS00390KMA and E3CMOS00390KPA: a 720 x 540 sensor on a 74 MHz clock
// behind the board's bridge registers. Sensor register 0x08 of page 2
// brackets a group of sensor writes (1 before, 0 after); the shutter lies in
// page 2 registers 0x8D to 0x8F (20 bits), the gain in page 4 registers 0x04
// and 0x05. Each frame is followed by 4 bytes that are not interpreted.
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

constexpr uint32_t kClockMHz = 74;
constexpr uint32_t kFrameMargin = 46;  // frame length = window height + 46
constexpr ShutterRule kShutter = {15, 0, 15, 15};

// Line length by speed: {link, 8-bit}, {link, high}, {no link, 8-bit}, {no link, high}.
constexpr uint16_t kLines[3][4] = {{984, 1584, 3144, 6288}, {492, 792, 2100, 4200}, {246, 396, 1572, 3144}};
constexpr uint16_t kLineOther = 246;

constexpr RegRow kClock[] = {Page(2, 0x89, 0x80), Page(2, 0x8A, 0x0F), Page(2, 0x8B, 0x80), Page(2, 0x8C, 0x0C)};
constexpr RegRow kLevels[] = {
    Page(2, 0x1B, 0x00), Page(2, 0x1C, 0x30), Page(4, 0x54, 0x00), Page(4, 0x55, 0x00),
    Page(2, 0x22, 0xF0), Page(4, 0x12, 0x09), Page(2, 0x36, 0xF0), Page(5, 0x00, 0x03),
};
constexpr RegRow kStandbyOff[] = {Page(2, 0x00, 0x00), Pause(25)};
constexpr RegRow kStandby[] = {Page(2, 0x00, 0x01)};

constexpr SonyBoardSensor kSensor = [] {
  SonyBoardSensor s;
  s.open = {0xFFFF, 0x287A, 100, 0, false, 0, false};
  s.initialLine = 246;
  return s;
}();

// The data width rows, with h = 1 at high bit depth and c = 1 (high) or 2.
RowList<8> WidthRows(bool high, bool full) {
  const uint8_t c = high ? 1 : 2;
  RowList<8> rows(Page(2, 0x0C, c));
  if (full) rows.Add(Page(2, 0x0D, 0x28)), rows.Add(Page(2, 0x10, 0x4A)), rows.Add(Page(2, 0x11, 0x02));
  rows.Add(Page(2, 0x16, c));
  if (full) rows.Add(Page(2, 0xAF, 0x0D));
  rows.Add(Page(3, 0x82, high ? 0x04 : 0x01));
  if (full) rows.Add(Page(4, 0x1A, 0x00));
  return rows;
}

class E3cmos00390 : public SonyBoard<E3cmos00390> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBoardConsts(4);

  E3cmos00390(const CamModel* model, Implcfg* cfg, const char16_t* path) : SonyBoard(kSensor, model, cfg, path) {}

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    uint32_t n = LinesHalfUp(time, kClockMHz, lineLength_);
    const FrameShutter fs = ApplyShutterRule(n ? n : 1, windowHeight_ + kFrameMargin, kShutter);
    const RowList<7> rows(Page(2, 0x08, 1), Page(2, 0x8D, fs.shutter & 0xFF), Page(2, 0x8E, (fs.shutter >> 8) & 0xFF),
                          Page(2, 0x8F, (fs.shutter >> 16) & 0x0F),
                          RegRow{sonyreg::kFrameLengthHigh, static_cast<uint16_t>(fs.frameLength >> 16)},
                          RegRow{sonyreg::kFrameLengthLow, static_cast<uint16_t>(fs.frameLength)}, Page(2, 0x08, 0));
    return Run(Program(T::kBoard, E::kStops, rows));
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t c = GainCode(gain, kGainSteps01dB);
    const RowList<4> rows(Page(2, 0x08, 1), Page(4, 0x04, c & 0xFF), Page(4, 0x05, (c >> 8) & 0x01), Page(2, 0x08, 0));
    return Run(Program(T::kBoard, E::kStops, rows));
  }

  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    const int column = (Link() ? 0 : 2) + (HighBitDepth() ? 1 : 0);
    lineLength_ = level < 3 ? kLines[level][column] : kLineOther;
    return bWriteReg(sonyreg::kLineLength, static_cast<uint16_t>(lineLength_));
  }

  void SetHighBitDepth(bool) override {  // 20
    const bool high = HighBitDepth();
    bLegacyInit(0);
    RowList<10> rows(Page(2, 0x08, 1), RegRow{sonyreg::kHighBitDepth, static_cast<uint16_t>(high ? 1 : 0)});
    for (const RegRow& r : WidthRows(high, false)) rows.Add(r);
    rows.Add(Page(2, 0x0C, high ? 1 : 2));
    rows.Add(Page(2, 0x16, high ? 1 : 2));
    rows.Add(Page(2, 0x08, 0));
    Run(Program(T::kBoard, E::kStops, rows));
    ReapplySpeed();
    bFifoReset();
    bLegacyInit(3);
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    static constexpr RoiRule kRoi = {4, 4, kAllResolutions, 0, 0, 260, 32, false};
    NormalizeRoiRule(rect, kRoi, Resolution(), RowWidth(), RowHeight());
    return S_OK;
  }

  HRESULT SetBlackLevel(uint16_t v) override {  // 37
    const RowList<4> rows(Page(2, 0x08, 1), Page(4, 0x54, v & 0xFF), Page(4, 0x55, (v >> 8) & 0x0F), Page(2, 0x08, 0));
    return Run(Program(T::kBoard, E::kStops, rows));
  }

  HRESULT GetTemperature(int16_t* temperature) override {  // 38
    static constexpr uint16_t kRegs[6] = {0x1002, 0x1D01, 0x1002, 0x1D00, 0x321E, 0x321F};
    return ReadSensorTemp(temperature, kRegs);
  }


  HRESULT SensorInit(uint32_t) override {
    host::SleepMs(100);
    const bool high = HighBitDepth();
    HRESULT hr = bWriteReg(sonyreg::kHighBitDepth, high ? 1 : 0);
    if (hr < 0 || (hr = Run(Program(T::kBoard, E::kStops, kClock))) < 0) return hr;
    Run(Program(T::kBoard, E::kStops, WidthRows(high, true)));
    const RowList<3> width(Page(2, 0x05, 0x21), Page(2, 0x0C, high ? 1 : 2), Page(2, 0x16, high ? 1 : 2));
    Run(Program(T::kBoard, E::kEach, width));
    if ((hr = Run(Program(T::kBoard, E::kStops, kLevels))) < 0) return hr;
    SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
    Run(Program(T::kBoard, E::kEach, kStandbyOff));
    if (!triggerMode) Gate(0xFFFF);
    return S_OK;
  }

  HRESULT Standby() override {
    Gate(0);
    return Run(Program(T::kBoard, E::kStops, kStandby));
  }

 private:
  // The sensor window is 16 columns and 8 rows larger than the picture; the
  // board takes w / 4 units of 4 pixels and h rows.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    windowHeight_ = h;
    const uint16_t sw = static_cast<uint16_t>(w + 16), sh = static_cast<uint16_t>(h + 8);
    const RowList<12> rows(Page(5, 0x10, x & 0xFF), Page(5, 0x11, (x >> 8) & 0x1F), Page(5, 0x12, y & 0xFF),
                           Page(5, 0x13, (y >> 8) & 0x0F), Page(5, 0x14, sw & 0xFF), Page(5, 0x15, (sw >> 8) & 0x1F),
                           Page(5, 0x16, sh & 0xFF), Page(5, 0x17, (sh >> 8) & 0x0F),
                           RegRow{0xA200, static_cast<uint16_t>(w / 4)}, RegRow{0xA400, h}, RegRow{0xA600, 2},
                           RegRow{0xA800, 12});
    Run(Program(T::kBoard, E::kQuiet, rows));
    return ReapplySpeed();
  }

  uint16_t windowHeight_ = 540;
};

}  // namespace

ICam* CreateE3cmos00390(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<E3cmos00390>>(path, std::move(cfg), model);
}

}  // namespace vantrel
