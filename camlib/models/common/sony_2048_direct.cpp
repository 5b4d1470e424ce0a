// The 2048 x 1536 Sony sensor's shared rules, and the camera of the models
// that program it in place. The in-place camera is a class on SonyBoard<>:
// the sensor's registers are reached one to one (no bridge page, no I2C
// master), it times its own frame with a line cache of its own, and its
// start-up and still switch are short fixed programs around a per-resolution
// readout mode, none of which the Sony board descriptions hold.
#include "models/common/sony_2048_direct.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "device/front_buffer.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/default_lut.h"
#include "models/common/exposure_by_resolution.h"
#include "models/sonycmos/sony_board.h"
#include "usb/impl_usb.h"

namespace vantrel::sony2048 {
namespace {

// The line a long exposure takes for itself, and the frame's bounds.
constexpr uint32_t kLongLine = 4095, kLongestFrame = 0x1FFFF;
constexpr uint32_t kShortestFrame = 1608;
constexpr double kOffsetClocks = 1424;
constexpr uint32_t kLines[] = {3732, 2986, 2488};

// Codes of i x 0.3 dB below unity, round(1024 x (1 - 10^(-0.015 i))).
// clang-format off
constexpr uint16_t kGainCodes[81] = {
    0,   35,  68,  101, 132, 162, 192, 220, 247, 274, 299, 324, 347, 370, 393, 414, 435, 455, 474, 493, 511,
    528, 545, 561, 577, 592, 607, 621, 635, 648, 661, 673, 685, 696, 708, 718, 729, 739, 748, 758, 767,
    776, 784, 792, 800, 808, 815, 822, 829, 836, 842, 848, 854, 860, 865, 871, 876, 881, 886, 891, 895,
    899, 904, 908, 912, 916, 919, 923, 926, 930, 933, 936, 939, 942, 945, 947, 950, 952, 955, 957, 959};
// clang-format on
// The last index whose coarse stage still fits bits 10-15.
constexpr int32_t kTopIndex = 143;

}  // namespace

// clang-format off
const uint8_t kInPlaceLut[256] = {
    0, 0, 1, 1, 2, 2, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 31, 32, 33, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 51, 52, 53, 54, 56, 57, 58, 59, 60, 61, 62, 63, 64, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 129, 130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 143, 144, 145, 146, 147, 148, 149, 150, 150, 151, 152, 153, 154, 155, 156, 157, 158, 158, 159, 160, 161, 162, 163, 164, 165, 165, 166, 167, 168, 169, 170, 171, 172, 173, 173, 174, 175, 176, 177, 178, 179, 180, 181, 182, 183, 184, 185, 186, 187, 188, 189, 190, 191, 192, 193, 194, 195, 196, 197, 198, 199, 200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213, 214, 215, 216, 217, 218, 219, 220, 221, 222, 223, 224, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234, 235, 236, 237, 238, 239, 240, 241, 242, 243, 244, 245, 246, 247, 248, 249, 250, 251, 252, 253, 254, 255};
// clang-format on

uint16_t GainCode(uint16_t percent) {
  const int32_t x = 13 * int32_t{percent} / 10;
  const int32_t i = std::clamp<int32_t>((x - 100) / 3, 0, kTopIndex);
  if (i < static_cast<int32_t>(std::size(kGainCodes))) return kGainCodes[i];
  return static_cast<uint16_t>(i * 1024 - 15425);
}

uint32_t SpeedLine(uint16_t level) { return kLines[std::min<size_t>(level, std::size(kLines) - 1)]; }

HRESULT Write(CSonyCmos& cam, uint16_t reg, uint32_t value) {
  return cam.bWriteSensorDirect(reg, static_cast<uint16_t>(value));
}

HRESULT WriteLine(CSonyCmos& cam, uint32_t line) {
  Write(cam, kLineLow, line & 0xFF);
  return Write(cam, kLineHigh, (line >> 8) & 0xFF);
}

HRESULT WriteGain(CSonyCmos& cam, uint16_t percent) {
  const uint16_t code = GainCode(percent);
  Write(cam, kGainLow, code & 0xFF);
  Write(cam, kGainHigh, (code >> 8) & 3);
  return Write(cam, kGainCoarse, code >> 10);
}

HRESULT WriteExposure(CSonyCmos& cam, uint32_t clocks, uint32_t line, uint32_t* cache) {
  uint32_t lines = line ? clocks / line : 0;
  if (lines > kLongestFrame) {
    line = kLongLine;
    lines = clocks / line;
  }
  if (cache && line != *cache) {
    WriteLine(cam, line);
    *cache = line;
  }
  const uint32_t frame = lines < kShortestFrame ? kShortestFrame : std::min(lines, kLongestFrame);
  const uint32_t shutter = lines < kShortestFrame ? kShortestFrame - lines : 0;
  Write(cam, kFrameLow, frame & 0xFF);
  Write(cam, kFrameMiddle, (frame >> 8) & 0xFF);
  Write(cam, kFrameTop, (frame >> 16) & 1);
  Write(cam, kShutterLow, shutter & 0xFF);
  return Write(cam, kShutterHigh, (shutter >> 8) & 0xFF);
}

int ReadFrameBytes(CUsb& usb, FrontBuffer* frame, uint64_t bytes, uint32_t timeoutMs, Event* abort) {
  if (!frame || !frame->data || !frame->buffer || frame->data < frame->buffer) return -1;
  frame->trailerBytes = 0;
  const size_t room = frame->size - std::min<size_t>(frame->size, static_cast<size_t>(frame->data - frame->buffer));
  if (bytes == 0 || bytes > room) return -1;
  return usb.UsbGrabFrame(frame->data, abort, static_cast<uint32_t>(bytes), timeoutMs, 0, nullptr);
}

namespace {

class InPlaceCamera : public SonyBoard<InPlaceCamera> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBoardConsts(0);

  InPlaceCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const InPlaceSensor& sensor)
      : SonyBoard(sensor.board, model, cfg, path), sensor_(sensor) {
    for (uint8_t r = 0; r < sensor.resolutions && r < std::size(ranges_); ++r) {
      ranges_[r][0] = sensor.exposure[r].min;
      ranges_[r][1] = sensor.exposure[r].max;
      ranges_[r][2] = sensor.exposure[r].def;
    }
    Pl().UseExposureByResolution(ranges_, std::min<uint8_t>(sensor.resolutions, std::size(ranges_)));
    InstallDefaultLut(Pl(), sensor.defaultLut);
  }

  // The resolution's clocks after 1424, counted bin x bin times; the
  // shared exposure rule on the current line.
  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const ResolutionClock& clock = sensor_.clocks[std::min<uint32_t>(Resolution(), sensor_.resolutions - 1u)];
    const double mhz = Link() ? clock.fastMHz : clock.slowMHz;
    auto clocks = static_cast<uint32_t>(static_cast<uint64_t>(std::trunc(time * mhz + kOffsetClocks)));
    clocks *= clock.bin * clock.bin;
    return WriteExposure(*this, clocks, static_cast<uint32_t>(lineLength_), &lineCache_);
  }

  HRESULT SetExpoGain(uint16_t gain) override { return WriteGain(*this, gain); }  // 14

  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    const uint32_t line = SpeedLine(level);
    lineLength_ = static_cast<int32_t>(line);
    lineCache_ = line;
    return WriteLine(*this, line);
  }

  // The family's trigger: this board has no gate of its own.
  void SetTriggerMode() override { CSonyCmos::SetTriggerMode(); }                 // 22
  HRESULT Trigger(uint16_t count) override { return CSonyCmos::Trigger(count); }  // 23

  // 0x2D first (a failure ends it), the first rows, the readout, the speed
  // with its exposure, the last rows, not looked at; streaming, 200 ms, and
  // 0x2D again, the result.
  HRESULT SensorInit(uint32_t) override {
    HRESULT hr = Write(*this, kRestartRegister, 0);
    if (hr < 0) return hr;
    Write(*this, 0x01, 0);
    Write(*this, 0x03, 0);
    Write(*this, 0x25, sensor_.r25);
    WriteModeTable();
    ReapplySpeed();
    Write(*this, 0x26, 0);
    Write(*this, 0x28, 0);
    Write(*this, 0x29, 0xC1);
    Write(*this, 0x1F, 0);
    Write(*this, kRun, 0x44);
    host::SleepMs(200);
    return Write(*this, kRestartRegister, 0);
  }

  // The shutter's high byte at 1: the next start-up programs all again.
  HRESULT Standby() override { return Write(*this, kShutterHigh, 1); }

  // Into a still the time in force scaled by the modes' bins on the first
  // line, back the speed again; then the new resolution's readout.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    const uint32_t from = Resolution();
    const uint32_t to = StillTarget(res, entering);
    Pl().resolution = static_cast<uint8_t>(to);
    host::SleepMs(10);
    if (entering) {
      const uint32_t time = Pl().CurExpoTime();
      lineLength_ = static_cast<int32_t>(kFirstLine);
      lineCache_ = kFirstLine;
      const uint32_t scaled = (from + 1) * (from + 1) * time / ((to + 1) * (to + 1));
      WriteLine(*this, kFirstLine);
      host::SleepMs(5);
      SetExpoTime(scaled);
    } else {
      ReapplySpeed();
    }
    WriteModeTable();
    host::SleepMs(5);
    return S_OK;
  }

  // width x height bytes whatever the format; a still keeps the second
  // frame. The wait follows the streaming resolution's longest exposure.
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    return ReadStillSecond(frame, [&] { return ReadOne(frame, width, height, abort); });
  }

 private:
  // The board's readout mode, 10 ms, the sensor's two mode rows.
  void WriteModeTable() {
    const uint8_t res = Resolution();
    if (res >= sensor_.resolutions) return;
    const ResolutionMode& mode = sensor_.modes[res];
    bWriteReg2000(0, mode.board);
    host::SleepMs(10);
    Write(*this, 0x02, mode.r02);
    Write(*this, 0x04, Link() ? mode.r04 : mode.r04Usb2);
  }

  int ReadOne(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) {
    const uint32_t timeout = UsbFrameTimeoutMs(*this, ExposureMaxOf(Pl(), sensor_.exposure, sensor_.resolutions));
    return ReadFrameBytes(*this, frame, uint64_t{width} * height, timeout, abort);
  }

  const InPlaceSensor& sensor_;
  uint32_t ranges_[3][3] = {};
  uint32_t lineCache_ = kFirstLine;
};

}  // namespace

ICam* NewInPlaceCamera(const InPlaceSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                       const CamModel* model) {
  return MakeUsbCamera<ImplUsb<InPlaceCamera>>(path, std::move(cfg), model, sensor);
}

}  // namespace vantrel::sony2048
