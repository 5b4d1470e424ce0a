// UCMOS00920KPA's camera: the 4096 x 3288 sensor's camera with the variant
// board's programs and eight fixed windows, its line length by speed alone
// at 48 clocks a microsecond.
#include "models/group20/ucmos00920kpa.h"

#include <algorithm>

#include "models/cmos/sensor_4096_camera.h"
#include "models/core/plain_open.h"
#include "usb/impl_usb.h"

namespace vantrel::group20::ucmos00920kpa {
namespace {

using namespace sensor4096;

constexpr uint32_t kClock = 48;
// The line length at speed 0, 1 and any other.
constexpr uint16_t kLines0 = 1800, kLines1 = 1650;

// A fixed window: the board's mode (request 0x2F), the corners of a window
// of the resolution's w x h read `scale` rows and columns a pixel from
// (xStart, yStart), the ends scale w + xEnd and scale h + yEnd, the read
// mode's factor and the frame length.
struct Window {
  uint16_t mode, xStart, xEnd, yStart, yEnd, scale, readFactor, frame;
};
constexpr Window kWindows[] = {{0, 1664, 1667, 1284, 1283, 1, 1, 750}, {0, 1024, 1025, 924, 921, 2, 3, 750},
                               {1, 1754, 1757, 1244, 1243, 1, 1, 820}, {1, 1204, 1205, 844, 841, 2, 3, 820},
                               {1, 104, 101, 44, 37, 4, 7, 820},       {2, 1792, 1795, 1260, 1259, 1, 1, 800},
                               {2, 1280, 1281, 876, 873, 2, 3, 800},   {2, 256, 253, 108, 101, 4, 7, 800}};
constexpr RegRow kVariantPll = {kMultiplier, 64};

class Camera : public Sensor4096Camera<Camera> {
 public:
  Camera(const CamModel* model, Implcfg* cfg, const char16_t* path) : Sensor4096Camera(model, cfg, path) {}

  HRESULT OpenUSB() override { return LegacyStepsOpen(*this); }

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    return bWriteSensor(kLines, HeldLines(time, kClock, lineLength_));
  }

  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    const uint16_t line = level == 0 ? kLines0 : level == 1 ? kLines1 : static_cast<uint16_t>(kStartLine);
    const HRESULT hr = bWriteSensor(kLineLength, line);
    if (hr < 0) return hr;
    host::SleepMs(20);
    lineLength_ = line;
    return S_OK;
  }

  // The variant's analogue rows and clock in one program, then the window.
  HRESULT InitSensor() {
    HRESULT hr = IdentifyAndReset();
    if (hr < 0) return hr;
    RegRow rows[18] = {};
    uint32_t n = 0;
    for (const RegRow& row : kVariantAnalogue) rows[n++] = row;
    rows[n++] = {kStream, 0};
    rows[n++] = {kHold, 0x0100};
    rows[n++] = vantrel::Pause(10);
    for (const RegRow& row : kVariantDividers) rows[n++] = row;
    rows[n++] = kVariantPll;
    rows[n++] = {kHold, 0};
    rows[n++] = vantrel::Pause(20);
    if ((hr = RunProgram(*this,
                         RegProgram{ProgramTarget::kSensor, ProgramEnd::kStops, rows, static_cast<uint16_t>(n)})) < 0)
      return hr;
    WriteModeTable();
    bWriteSensor(kRestart, kVariantRestart);
    host::SleepMs(30);
    return S_OK;
  }

 private:
  HRESULT WriteModeTable() {
    const uint8_t res = static_cast<uint8_t>(std::min<uint32_t>(Pl().resolution, 7));
    const Window& k = kWindows[res];
    const ResolutionRow* row = ResolutionRowOf(Cam::model, res);
    const uint32_t w = row ? row->width : 0, h = row ? row->height : 0;
    bVenReq2F(0, k.mode);
    const Corners corners = {k.xStart, static_cast<uint16_t>(k.scale * w + k.xEnd), k.yStart,
                             static_cast<uint16_t>(k.scale * h + k.yEnd)};
    const RegRow read[] = {{kReadMode, static_cast<uint16_t>(k.readFactor * 65u + 0x0200)}};
    return WriteMode(corners, read, 1, Output{static_cast<uint16_t>(w + 4), static_cast<uint16_t>(h), k.frame}, true);
  }
};

}  // namespace

ICam* NewUcmos00920kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group20::ucmos00920kpa
