// E3CMOS02300KMA and E3CMOS02300KPB: a 1920 x 1200 sensor on a 49.7 MHz
// clock behind the bridge registers. Sensor register 0x0C of page 2 brackets
// a group (1 before, 0 after); the shutter lies in page 2 registers 0x9A and
// 0x9B (12 bits). The board frames each picture with a 4-byte marker before
// and after it while its version byte is 1 or more. The two models differ in
// the order of two start-up writes, the crop's top and whether the final gate
// writes may fail the start-up.
#include <cstring>

#include "base/trace.h"
#include "device/front_buffer.h"
#include "device/pl_base.h"
#include "device/frame_trailer.h"
#include "host/clock.h"
#include "models/common/sensor_rules.h"
#include "models/group01/factories.h"
#include "models/sonycmos/sony_board.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

using T = ProgramTarget;
using E = ProgramEnd;

constexpr double kClockMHz = 49.7;
constexpr uint32_t kFrameMargin = 60;  // frame length = window height + 60
constexpr ShutterRule kShutter = {10, 0, 10, 10};
constexpr uint16_t kFullWidth = 1920, kFullHeight = 1200;
constexpr uint32_t kMarkerBytes = 4;

struct Variant {
  RegRow first[8];   // start-up group 1
  uint16_t cropTop;  // board register 0xA800
  bool gateStops;    // a failing final gate write ends the start-up
};
constexpr Variant kKma = {{Pause(30), Page(2, 0x00, 0x01), Page(2, 0x92, 0x20), Page(2, 0x93, 0x00),
                           Page(2, 0x94, 0x20), Page(2, 0x21, 0x00), Page(2, 0x95, 0x00), Pause(5)},
                          0x0013, false};
constexpr Variant kKpb = {{Pause(30), Page(2, 0x00, 0x01), Page(2, 0x92, 0x20), Page(2, 0x93, 0x00),
                           Page(2, 0x94, 0x20), Page(2, 0x95, 0x00), Page(2, 0x21, 0x00), Pause(5)},
                          0x0014, true};

constexpr RegRow kSetup[] = {
    Page(2, 0x2E, 0x00), Page(2, 0x14, 0x01), Page(2, 0x1D, 0x01), Page(2, 0x1E, 0x02), Page(2, 0x28, 0x30),
    Page(2, 0x05, 0x00), Page(2, 0x1C, 0x11), Page(2, 0x1F, 0x00), Page(2, 0xBC, 0x10), Page(2, 0xBE, 0x45),
    Page(2, 0xBF, 0x20), Page(2, 0xC0, 0x02), Page(2, 0xC2, 0x0A), Page(2, 0xD7, 0x00), Page(4, 0x12, 0x20),
    Page(4, 0x13, 0x20), Page(4, 0x1A, 0x08), Page(5, 0x67, 0x04), Page(5, 0x68, 0x11), Page(5, 0x6C, 0x05),
    Page(5, 0x73, 0x2C), Page(5, 0x75, 0x15), Page(5, 0x8F, 0x7C), Page(7, 0xB7, 0x04), Page(7, 0xC5, 0x85),
    Page(7, 0xD5, 0x5A), Page(8, 0x25, 0x10), Page(8, 0x2B, 0xE0), Page(8, 0x2C, 0x0A), Page(8, 0x30, 0xAF),
    Page(8, 0x31, 0x10),
};
constexpr RegRow kTiming[] = {
    {sonyreg::kFrameLengthHigh, 0x0000}, {sonyreg::kFrameLengthLow, 0x08E6}, Page(2, 0x15, 0x00),
    Page(2, 0x1F, 0x00),                 Page(2, 0xA0, 0xA4),                Page(2, 0xA5, 0x08),
};
constexpr RegRow kLevelsAndRun[] = {Page(4, 0x58, 0x00), Page(4, 0x59, 0x00), Page(2, 0x00, 0x00), Pause(25)};
constexpr RegRow kStandby[] = {Page(2, 0x00, 0x01), {sonyreg::kFan, 0}};

// Line length by speed: {link, 8-bit}, {link, high}; without link bits a
// number of the window's width in fifths.
constexpr uint16_t kLinkLines[3][2] = {{640, 1120}, {480, 840}, {320, 560}};
constexpr uint16_t kWidthFifths[3] = {16, 12, 8};
constexpr uint16_t kLineOther = 2400;

constexpr SonyBoardSensor kSensor = [] {
  SonyBoardSensor s;
  s.open = {0xFFFF, 0x230B, 0, 30, true, 0, false};
  s.initialLine = 640;
  return s;
}();

template <const Variant& kVariant>
class E3cmos02300 : public SonyBoard<E3cmos02300<kVariant>> {
  using Base = SonyBoard<E3cmos02300<kVariant>>;

 public:
  static constexpr UsbModelConsts kUsb = SonyBoardConsts(kMarkerBytes);

  E3cmos02300(const CamModel* model, Implcfg* cfg, const char16_t* path) : Base(kSensor, model, cfg, path) {
    this->boardVersion = 1;  // frames carry markers until the board says otherwise
  }

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const uint32_t n = ExposureLines(time, kClockMHz, this->lineLength_);
    const FrameShutter fs = ApplyShutterRule(n ? n : 1, windowHeight_ + kFrameMargin, kShutter);
    const RowList<6> rows(Page(2, 0x0C, 1), Page(2, 0x9A, fs.shutter & 0xFF), Page(2, 0x9B, (fs.shutter >> 8) & 0x0F),
                          RegRow{sonyreg::kFrameLengthHigh, static_cast<uint16_t>(fs.frameLength >> 16)},
                          RegRow{sonyreg::kFrameLengthLow, static_cast<uint16_t>(fs.frameLength)}, Page(2, 0x0C, 0));
    return this->Run(Program(T::kBoard, E::kStops, rows));
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t c = GainCode(gain, kGainSteps01dB);
    const RowList<4> rows(Page(2, 0x0C, 1), Page(4, 0x04, c & 0xFF), Page(4, 0x05, (c >> 8) & 0x01), Page(2, 0x0C, 0));
    return this->Run(Program(T::kBoard, E::kStops, rows));
  }

  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    const bool high = this->HighBitDepth();
    uint32_t line = kLineOther;
    if (level < 3 && this->Link())
      line = kLinkLines[level][high ? 1 : 0];
    else if (level < 3)
      line = (uint32_t{kWidthFifths[level]} * (high ? 2 : 1) * windowWidth_ / 5) & 0xFFF8;
    this->lineLength_ = static_cast<int32_t>(line & 0xFFFF);
    return this->bWriteReg(sonyreg::kLineLength, static_cast<uint16_t>(line));
  }

  void SetHighBitDepth(bool high) override {  // 20
    this->bWriteReg(sonyreg::kHighBitDepth, high ? 1 : 0);
    this->ReapplySpeed();
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    if (!rect) return S_OK;
    rect->top -= rect->top & 1;
    rect->bottom += rect->bottom & 1;
    static constexpr RoiRule kRoi = {8, 1, kAllResolutions, kFullWidth, kFullHeight, 208, 64, false};
    NormalizeRoiRule(rect, kRoi, this->Resolution(), kFullWidth, kFullHeight);
    return S_OK;
  }


  HRESULT SensorInit(uint32_t) override {
    HRESULT hr = this->Run(Program(T::kBoard, E::kStops, kVariant.first));
    if (hr < 0) return hr;
    this->bWriteReg(sonyreg::kHighBitDepth, this->HighBitDepth() ? 1 : 0);
    if ((hr = this->Run(Program(T::kBoard, E::kStops, kSetup))) < 0) return hr;
    this->Run(Program(T::kBoard, E::kQuiet, kTiming));
    SetWindow(kFullWidth, kFullHeight, 0, 0);
    this->ReapplySpeed();
    if ((hr = this->Run(Program(T::kBoard, E::kStops, kLevelsAndRun))) < 0) return hr;
    SetExpoTime(10000);
    return this->RunInGate(kVariant.gateStops);
  }

  HRESULT Standby() override {
    this->Gate(0);
    return this->Run(Program(T::kBoard, E::kStops, kStandby));
  }

  // The frame between its two markers: a frame whose markers differ is not
  // delivered, and the grab loop goes on to the next one.
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    const bool marked = this->boardVersion >= 1;
    if (!frame || !frame->buffer) return -1;
    frame->data = frame->buffer;
    frame->trailerBytes = marked ? 2 * kMarkerBytes : kMarkerBytes;
    const uint32_t bytes = CalcFrameBytes(*frame, width, height);
    if (bytes < frame->trailerBytes || bytes > frame->size) return -1;
    const int r = this->UsbGrabFrame(frame->buffer, abort, bytes, UsbFrameTimeoutMs(*this, this->Pl().expoMax), 0,
                                     nullptr);
    if (r != 1 || !marked) return r;
    if (std::memcmp(frame->buffer, frame->buffer + bytes - kMarkerBytes, kMarkerBytes) != 0) {
      LOG_ERROR("%s: marker mismatch", "ReadFrame");
      return 0;
    }
    frame->data = frame->buffer + kMarkerBytes;
    return 1;
  }

 private:
  // The sensor reads h + 16 rows from row y at full width; the board takes
  // w pixels of each from column x + 8, and h rows.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    const uint16_t rows16 = static_cast<uint16_t>(h + 16);
    const RowList<9> rows(Page(3, 0x00, 0x02), Page(3, 0x03, y & 0xFF), Page(3, 0x04, y >> 8),
                          Page(3, 0x07, rows16 & 0xFF), Page(3, 0x08, rows16 >> 8), RegRow{0xA200, w},
                          RegRow{0xA400, h}, RegRow{0xA600, static_cast<uint16_t>(x + 8)},
                          RegRow{0xA800, kVariant.cropTop});
    this->Run(Program(T::kBoard, E::kQuiet, rows));
    windowWidth_ = w;
    windowHeight_ = h;
    return this->ReapplySpeed();
  }

  uint16_t windowWidth_ = kFullWidth, windowHeight_ = kFullHeight;
};

}  // namespace

ICam* CreateE3cmos02300kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<E3cmos02300<kKma>>>(path, std::move(cfg), model);
}

ICam* CreateE3cmos02300kpb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<E3cmos02300<kKpb>>>(path, std::move(cfg), model);
}

}  // namespace vantrel
