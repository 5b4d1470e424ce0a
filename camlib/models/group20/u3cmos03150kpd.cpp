// U3CMOS03150KPD's camera. A class of its own on SonyBoard<>: its sensor's
// 8-bit registers sit one to one behind board registers 0x1000 + r, the
// sensor times the frame itself (its line in 0x07/0x08 rewritten only when
// it changes, a long exposure on a stretched line of its own), every change
// of resolution or sample width resets the board and programs the sensor
// anew before restarting it, and its gain is a table of 0.3 dB codes with a
// coarse stage beyond it. No description of the Sony boards holds these.
#include "models/group20/u3cmos03150kpd.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "device/front_buffer.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/exposure_by_resolution.h"
#include "models/sonycmos/sony_board.h"
#include "usb/impl_usb.h"

namespace vantrel::group20::u3cmos03150kpd {
namespace {

// The sensor's registers.
constexpr uint16_t kRun = 0x00;  // 0x44 streaming, 0x45 standby
constexpr uint16_t kGainLow = 0x05, kGainHigh = 0x06, kGainCoarse = 0x61;
constexpr uint16_t kLineLow = 0x07, kLineHigh = 0x08;
constexpr uint16_t kFrameLow = 0x09, kFrameMiddle = 0x0A, kFrameTop = 0x0B;
constexpr uint16_t kShutterLow = 0x0C, kShutterHigh = 0x0D;
constexpr uint16_t kRestartRegister = 0x2D;

constexpr uint32_t kFirstLine = 3732;
// The line a long exposure takes for itself, and the longest frame.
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

// The gain's code: the table up to index 80, beyond it the last code with
// the index's rest in bits 10-15. A gain below 77 % would index before the
// table; it takes its first code.
uint16_t GainCodeOf(uint16_t percent) {
  const int32_t x = 13 * int32_t{percent} / 10;
  const int32_t i = std::max<int32_t>((x - 100) / 3, 0);
  if (i < static_cast<int32_t>(std::size(kGainCodes))) return kGainCodes[i];
  return static_cast<uint16_t>(i * 1024 - 15425);
}

// The resolutions' exposure ranges as the pipeline side takes them.
constexpr uint32_t kRanges[2][3] = {
    {kExposureByResolution[0].min, kExposureByResolution[0].max, kExposureByResolution[0].def},
    {kExposureByResolution[1].min, kExposureByResolution[1].max, kExposureByResolution[1].def}};

constexpr SonyBoardSensor kBoard = {{}, 0, 0, static_cast<int32_t>(kFirstLine)};

class Camera : public SonyBoard<Camera> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBoardConsts(0);

  Camera(const CamModel* model, Implcfg* cfg, const char16_t* path) : SonyBoard(kBoard, model, cfg, path) {
    Pl().UseExposureByResolution(kRanges, static_cast<uint8_t>(std::size(kRanges)));
  }

  // Lines of the resolution's clock after 1424 clocks, binned four times as
  // many; a line count past the longest frame takes the long line for this
  // exposure alone. The frame is at least 1608 lines, the shutter the rest.
  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const auto clocks = static_cast<uint64_t>(std::trunc(time * ClockMHz() + kOffsetClocks));
    auto e = static_cast<uint32_t>(clocks);
    if (Resolution() == 1) e *= 4;
    uint32_t line = static_cast<uint32_t>(lineLength_);
    uint32_t lines = line ? e / line : 0;
    if (lines > kLongestFrame) {
      line = kLongLine;
      lines = e / line;
    }
    if (line != lineCache_) {
      WriteLine(line);
      lineCache_ = line;
    }
    const uint32_t frame = lines < kShortestFrame ? kShortestFrame : std::min(lines, kLongestFrame);
    const uint32_t shutter = lines < kShortestFrame ? kShortestFrame - lines : 0;
    Sensor(kFrameLow, frame & 0xFF);
    Sensor(kFrameMiddle, (frame >> 8) & 0xFF);
    Sensor(kFrameTop, (frame >> 16) & 1);
    Sensor(kShutterLow, shutter & 0xFF);
    return Sensor(kShutterHigh, (shutter >> 8) & 0xFF);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t code = GainCodeOf(gain);
    Sensor(kGainLow, code & 0xFF);
    Sensor(kGainHigh, (code >> 8) & 3);
    return Sensor(kGainCoarse, code >> 10);
  }

  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    const uint32_t line = kLines[std::min<size_t>(level, std::size(kLines) - 1)];
    lineLength_ = static_cast<int32_t>(line);
    lineCache_ = line;
    return WriteLine(line);
  }

  // The new depth is already the pixel format's: the sensor programmed
  // again for it, the speed, the restart.
  void SetHighBitDepth(bool) override {  // 20
    ConfigureSensor();
    ReapplySpeed();
    RestartSensor();
  }

  // The family's trigger: this board has no gate of its own.
  void SetTriggerMode() override { CSonyCmos::SetTriggerMode(); }                 // 22
  HRESULT Trigger(uint16_t count) override { return CSonyCmos::Trigger(count); }  // 23

  // The first reset and the restart register end it on a failure; the
  // programs between are not looked at; the last restart's write is its
  // result.
  HRESULT SensorInit(uint32_t) override {
    HRESULT hr = ResetHW();
    if (hr < 0) return hr;
    host::SleepMs(20);
    if ((hr = Sensor(kRestartRegister, 0)) < 0) return hr;
    FirstRows();
    WriteModeTable();
    ReapplySpeed();
    LastRows();
    ConfigureSensor();
    ReapplySpeed();
    RestartSensor();
    Sensor(kRun, 0x44);
    host::SleepMs(200);
    return Sensor(kRestartRegister, 0);
  }

  HRESULT Standby() override { return Sensor(kRun, 0x45); }

  // The sensor programmed for the new resolution; into a still the time in
  // force scaled by the modes' bins on the first line, back the speed again;
  // then the restart.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    const uint32_t from = Resolution();
    const uint32_t to = StillTarget(res, entering);
    Pl().resolution = static_cast<uint8_t>(to);
    ConfigureSensor();
    if (entering) {
      const uint32_t time = Pl().CurExpoTime();
      lineLength_ = static_cast<int32_t>(kFirstLine);
      lineCache_ = kFirstLine;
      const uint32_t scaled = (from + 1) * (from + 1) * time / ((to + 1) * (to + 1));
      WriteLine(kFirstLine);
      host::SleepMs(5);
      SetExpoTime(scaled);
    } else {
      ReapplySpeed();
    }
    RestartSensor();
    return S_OK;
  }

  // A frame of width x height samples (two bytes each past 8 bits), nothing
  // behind it; a still keeps the second frame. The wait follows the
  // streaming resolution's longest exposure.
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    const bool still = frame && (frame->info.flag & kInfoStreamStill);
    const int first = ReadOne(frame, width, height, abort);
    if (!still || first <= 0) return first;
    return ReadOne(frame, width, height, abort);
  }

 private:
  HRESULT Sensor(uint16_t reg, uint32_t value) { return bWriteSensorDirect(reg, static_cast<uint16_t>(value)); }

  HRESULT WriteLine(uint32_t line) {
    Sensor(kLineLow, line & 0xFF);
    return Sensor(kLineHigh, (line >> 8) & 0xFF);
  }

  // The clock of the exposure's lines: the fast link's by depth at the
  // full resolution, else the slow one.
  double ClockMHz() {
    if (Resolution() != 0 || !Link()) return 28.236;
    return HighBitDepth() ? 53.334 : 112.944;
  }

  void FirstRows() {
    Sensor(0x01, 0);
    Sensor(0x03, 0);
    Sensor(0x25, 0x42);
  }
  void LastRows() {
    Sensor(0x26, 0);
    Sensor(0x28, 0);
    Sensor(0x29, 0xC1);
    Sensor(0x1F, 0);
  }

  // The board reset and the sensor's program for the resolution and depth;
  // nothing is looked at.
  void ConfigureSensor() {
    ResetHW();
    host::SleepMs(30);
    Sensor(kRestartRegister, 0);
    FirstRows();
    bSetHighBitDepth(0, HighBitDepth() ? 1 : 0);
    WriteModeTable();
    LastRows();
  }

  // The board's readout mode, 10 ms, the sensor's mode rows.
  void WriteModeTable() {
    const uint8_t res = Resolution();
    const uint16_t hb = HighBitDepth() ? 1 : 0;
    if (res > 1) return;
    if (res == 1) {
      bWriteReg2000(0, 1);
    } else {
      bWriteReg2000(0, Link() ? static_cast<uint16_t>(16 * hb) : 0);
    }
    host::SleepMs(10);
    Sensor(0x02, res == 1 ? 0x12 : 0);
    Sensor(0x04, res == 1 ? 0x09 : (!Link() || hb) ? 0x12 : 0x09);
    Sensor(0x03, res == 1 ? 0 : 8 * hb);
    Sensor(0x25, res == 1 ? 0x42 : 0x42 + hb);
  }

  // The gain again, then the sensor streaming.
  void RestartSensor() {
    Pl().CallExpoProcGain();
    host::SleepMs(30);
    Sensor(kRun, 0x44);
    host::SleepMs(120);
    Sensor(kRestartRegister, 0);
    host::SleepMs(60);
  }

  int ReadOne(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) {
    if (!frame || !frame->data || !frame->buffer || frame->data < frame->buffer) return -1;
    frame->trailerBytes = 0;
    const uint64_t bytes = uint64_t{width} * height * (SampleBits(frame->pixelFormat) > 8 ? 2 : 1);
    const size_t room = frame->size - std::min<size_t>(frame->size, static_cast<size_t>(frame->data - frame->buffer));
    if (bytes == 0 || bytes > room) return -1;
    const uint32_t timeout = UsbFrameTimeoutMs(*this, ExposureMaxOf(Pl(), kExposureByResolution));
    return UsbGrabFrame(frame->data, abort, static_cast<uint32_t>(bytes), timeout, 0, nullptr);
  }

  uint32_t lineCache_ = kFirstLine;
};

}  // namespace

ICam* NewU3cmos03150kpd(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group20::u3cmos03150kpd
