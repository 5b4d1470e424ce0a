/*
 * Drives the 4096 x 3288 sensor with one class for both board variants: the open stores the
 * variant in usbWord, and the clocks, lines, mode rows and frame read branch on it from then on.
 * SetSpeed leaves the line length it wrote in lineLength_ and WriteExpoLines divides by it, so an
 * exposure matches the sensor only once the speed's line is in place. Lines and mode rows follow
 * Pl().resolution and, where binning matters, Pl().skip, so both are stored before the registers
 * are written.
 */
#include "models/cmos/sensor_4096_two_board_camera.h"

#include <algorithm>

#include "base/trace.h"
#include "models/cmos/sensor_2048_8bit.h"
#include "models/cmos/still_speed.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace twoboard4096 {
namespace {

class TwoBoard4096Camera : public Sensor4096Camera<TwoBoard4096Camera> {
  using Base = Sensor4096Camera<TwoBoard4096Camera>;
  using Base::lineLength_, Base::Pl;

 public:
  TwoBoard4096Camera(const CamModel* model, Implcfg* cfg, const char16_t* path, const TwoBoard4096& sensor)
      : Base(model, cfg, path), d_(sensor) {}

  // The open, then the board's variant.
  HRESULT OpenUSB() override {
    const HRESULT hr = this->bOpenUSB(true, true);
    if (hr < 0) return hr;
    this->usbWord = this->bVenReq2E() ? 1 : 0;
    return S_OK;
  }

  HRESULT SetExpoTime(uint32_t time) override { return WriteExpoLines(time, Pl().speed); }  // 13

  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    const uint32_t res = Pl().resolution;
    if (Variant()) {
      uint32_t line = level <= 5 && res <= 2 ? d_.variantLines[level][res] : kStartLine;
      // Speed 0 at resolution 1 of the first board gives 4200, doubled to 8400 while the skip mode
      // is 0. The kStartLine fallback is doubled by the same test.
      if (res != 0 && Pl().skip == 0) line *= 2;
      this->bWriteSensor(kLineLength, static_cast<uint16_t>(line));
      host::SleepMs(20);
      lineLength_ = line;
      return S_OK;
    }
    const twoboard4096::PlainSpeed& s = level <= 5 ? d_.plainSpeeds[level] : d_.plainOther;
    const uint16_t line = res <= 2 ? s.lines[res] : kStartLine;
    // The multiplier of plainOther, not that of the chosen speed, marks the clock as fixed for the
    // whole description.
    if (d_.plainOther.multiplier == 0) {
      const RegRow rows[] = {
          {kStream, 0}, {kLineLength, line}, vantrel::Pause(20), {kStream, kStreamOn}, vantrel::Pause(30)};
      RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
      lineLength_ = line;
      return S_OK;
    }
    const uint16_t multiplier = res <= 2 ? s.multiplier : d_.plainOther.multiplier;
    const RegRow rows[] = {
        {kStream, 0}, {kMultiplier, multiplier}, {kLineLength, line}, vantrel::Pause(30), {kStream, kStreamOn}};
    const HRESULT hr = RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
    if (hr < 0) return hr;
    // Reached only when the program succeeded: after a failure lineLength_ keeps the previous
    // line, and exposures go on being counted in it.
    lineLength_ = line;
    return S_OK;
  }

  // The mode at once, the speed's line for it, the stream again and the
  // exposure.
  HRESULT SetBinSkipMode(int32_t) override {  // 31
    this->bWriteSensor(kStream, 0);
    host::SleepMs(10);
    // The argument goes unread: this call and the variant's SetSpeed take the mode from Pl().skip,
    // which must already hold the new value.
    WriteModeTable();
    Pl().SetSpeed(Pl().speed, true);
    this->bWriteSensor(kStream, kStreamOn);
    host::SleepMs(10);
    // Last, because the variant's line may just have doubled or halved, and the same time then
    // needs another count of lines.
    return Pl().CallExpoProcTime();
  }

  // A still on the variant board is the second frame read.
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    if (Variant()) return UsbReadFrameStillSecond(*this, *this, Base::kUsb, frame, width, height, abort);
    return UsbReadFrame(*this, *this, Base::kUsb, frame, width, height, abort);
  }

  HRESULT InitSensor() {
    HRESULT hr = this->IdentifyAndReset();
    if (hr < 0) return hr;
    const RegProgram start = Variant() ? Program(ProgramTarget::kSensor, ProgramEnd::kStops, kVariantAnalogue)
                                       : Program(ProgramTarget::kSensor, ProgramEnd::kStops, kPlainAnalogue);
    if ((hr = RunProgram(*this, start)) < 0) return hr;
    if ((hr = this->bWriteSensor(kStream, 0)) < 0) return hr;
    this->bWriteSensor(kHold, 0x0100);
    host::SleepMs(10);
    if (Variant()) {
      hr = RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, kVariantDividers));
      // Where clockEndsStart is set, a failed divider program skips this write, so its error stays
      // in hr for the check below; otherwise the multiplier goes out regardless.
      if (hr >= 0 || !d_.clockEndsStart) hr = this->bWriteSensor(kMultiplier, kVariantMultiplier);
    } else {
      hr = RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, d_.plainClock));
    }
    if (d_.clockEndsStart) {
      if (hr < 0) return hr;
      host::SleepMs(5);
    }
    this->bWriteSensor(kHold, 0);
    host::SleepMs(20);
    WriteModeTable();
    this->bWriteSensor(kRestart, RestartWord());
    host::SleepMs(30);
    return S_OK;
  }

  // Entering: speed 0's line and the exposure at it; leaving (the camera
  // object names the still's resolution again) back at the preview's: the
  // speed again with its exposure. Then the mode of the resolution and the
  // restart word or the stream.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    // Changed first, since SetSpeed and WriteModeTable below choose their values by it.
    Pl().resolution = still_.Target(Pl().resolution, res, entering);
    host::SleepMs(10);
    // The camera's samples are 8 bits wide: only the 8-bit pipeline's
    // exposure is written.
    StillSpeed(
        Pl(), entering, [&] { SetSpeed(0); }, [&](uint32_t time) { WriteExpoLines(time, 0); });
    WriteModeTable();
    host::SleepMs(100);
    if (d_.stillRestarts) {
      this->bWriteSensor(kRestart, RestartWord());
    } else {
      this->bWriteSensor(kStream, kStreamOn);
    }
    host::SleepMs(100);
    return S_OK;
  }

 private:
  // Held by reference, so the description must outlive the camera; one named as a template
  // argument of TwoBoard4096Factory does.
  const TwoBoard4096& d_;
  bool Variant() const { return this->usbWord != 0; }
  uint16_t RestartWord() const { return Variant() ? kVariantRestart : kPlainRestart; }

  StillReturn still_;

  HRESULT WriteExpoLines(uint32_t time, uint32_t speed) {
    // Plain speeds past 5 count with speed 5's clock, which keeps the index inside the table of
    // six.
    const uint32_t clock = Variant() ? kVariantClock : d_.plainClocks[std::min<uint32_t>(speed, 5)];
    return this->bWriteSensor(
        kLines, d_.truncatedLines ? HeldTruncatedLines(time, clock, lineLength_) : HeldLines(time, clock, lineLength_));
  }

  // The mode of the resolution and the bin/skip mode on the board's
  // variant; the last program's result.
  HRESULT WriteModeTable() {
    // A resolution past 2 takes the last mode here, while SetSpeed gives it kStartLine.
    const uint32_t res = std::min<uint32_t>(Pl().resolution, 2);
    const bool variant = Variant(), binned = res != 0 && Pl().skip == 0;
    const uint16_t start = variant ? 286 : 288, extra = variant ? 4 : 0;
    // Both ends are inclusive: the plain board at resolution 0 spans columns 288 to 4383, which is
    // 4096, and rows 32 to 3319, which is 3288.
    const Corners corners = {start, static_cast<uint16_t>(start + kColumnSpan[res] + extra), 32, kRowEnd[res]};
    const Output output = {static_cast<uint16_t>(kWidth[res] + extra), kHeight[res], kFrame[res]};
    // 65 is 0x41, so the factor lands both at bit 0 and at bit 6: 3 gives 0x00C3 and 7 gives
    // 0x01C7. Binned at resolution 1, the variant then writes 0x06C3 and the plain board 0x08C3.
    const uint16_t read = static_cast<uint16_t>(kReadFactor[res] * 65u);
    if (variant) {
      this->bVenReq2F(0, static_cast<uint16_t>(res));
      const RegRow mode[] = {{kReadMode, static_cast<uint16_t>(read + (binned ? 0x0400 : 0) + 0x0200)}};
      // The 1 is the number of rows in `mode` and must change with it; the plain board passes 2.
      return this->WriteMode(corners, mode, 1, output, false);
    }
    const RegRow mode[] = {{kReadMode, static_cast<uint16_t>(read + (binned ? 0x0800 : 0))},
                           {kRowMode, binned ? uint16_t{0x0212} : uint16_t{0x0111}}};
    return this->WriteMode(corners, mode, 2, output, false);
  }
};

}  // namespace
}  // namespace twoboard4096

ICam* NewTwoBoard4096Camera(const TwoBoard4096& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                            const CamModel* model) {
  return MakeUsbCamera<ImplUsb<twoboard4096::TwoBoard4096Camera>>(path, std::move(cfg), model, sensor);
}

}  // namespace vantrel
