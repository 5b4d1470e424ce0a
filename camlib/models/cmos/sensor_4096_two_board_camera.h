// The cameras of the 4096 x 3288 sensor whose board comes in two variants,
// told apart at the open (request 0x2E): the variant chooses the sensor's
// clock programs, the clock lines are counted in, the mode programs and the
// frame read; the speed sets the line length by the resolution and the
// bin/skip mode, and a bin/skip change rewrites the mode at once. A camera
// is a description: the variant's lines, the other board's clock rows,
// speeds (a clock multiplier each, or a fixed clock whose speed writes the
// line alone) and clocks a microsecond, whether a failed clock program ends
// the start, how a still ends, and whether the exposure's lines are
// truncated or rounded.
#pragma once

#include <algorithm>
#include <cstdint>

#include "base/trace.h"
#include "models/cmos/sensor_2048_8bit.h"
#include "models/cmos/sensor_4096_camera.h"
#include "models/cmos/still_speed.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace twoboard4096 {

// The other board's speed: its clock multiplier (0: the clock is fixed) and
// its line length by resolution.
struct PlainSpeed {
  uint16_t multiplier;
  uint16_t lines[3];
};

}  // namespace twoboard4096

struct TwoBoard4096 {
  // The variant's line length by speed 0 to 5 and resolution (doubled at
  // the binned resolutions while the bin/skip mode is 0).
  const uint32_t (*variantLines)[3];
  // The other board's speeds 0 to 5, and past them. On a fixed clock the
  // speed writes the line alone with the stream off around it (20 ms and
  // 30 ms after), its failures not looked at; else the multiplier and the
  // line with the stream off, a failure returned.
  const twoboard4096::PlainSpeed* plainSpeeds;
  twoboard4096::PlainSpeed plainOther;
  // The other board's clocks a microsecond by speed 0 to 5, and its clock
  // rows at the start.
  const uint32_t* plainClocks;
  RowTable plainClock;
  // A failed clock program ends the start (and 5 ms follow it); otherwise
  // its result is not looked at.
  bool clockEndsStart;
  // A still ends with the restart word (else with the stream on).
  bool stillRestarts;
  // The exposure's lines truncated (else rounded to the nearest).
  bool truncatedLines;
};

namespace twoboard4096 {

using namespace sensor4096;

// The other board's rows.
inline constexpr RegRow kPlainAnalogue[] = {{0x30E8, 0x8000}, {0x0112, 0x0C0C}, {kRestart, 0x0010}, {0x3064, 0x0805},
                                            {0x301E, 0x00A8}, {0x31AE, 0x0301}, {0x3176, 0x4000}};
inline constexpr uint16_t kPlainRestart = 0x10DE;

// Clocks a microsecond the variant's lines are counted in, at every speed,
// and its clock multiplier.
inline constexpr uint32_t kVariantClock = 36;
inline constexpr uint16_t kVariantMultiplier = 48;

// The first board's tables (UCMOS13500KPA's and UCMOS13500KPB's): the
// variant's lines; the other board's clock rows, speeds with their clock
// multipliers, and clocks a microsecond by speed.
inline constexpr uint32_t kVariantLines[6][3] = {{6600, 4200, 3000}, {5700, 3600, 2700}, {5400, 3300, 2400},
                                                 {5100, 3000, 2100}, {4800, 2700, 1800}, {4500, 2400, 1500}};
inline constexpr RegRow kPlainClock[] = {{0x0300, 8}, {0x0302, 1}, {0x0308, 8},
                                         {0x030A, 2}, {0x0304, 4}, {kMultiplier, 128}};
inline constexpr PlainSpeed kPlainSpeeds[6] = {{80, {13000, 6000, 3500}},  {112, {13000, 6000, 3500}},
                                               {112, {11000, 5500, 3000}}, {128, {13000, 6000, 3500}},
                                               {128, {11000, 5500, 3000}}, {128, {10500, 5300, 2800}}};
inline constexpr PlainSpeed kPlainOther = {128, {4500, 4500, 4500}};
inline constexpr uint32_t kPlainClocks[6] = {60, 84, 84, 96, 96, 96};

// The modes by resolution: the columns' end past the start, the rows' end,
// the output (the variant's 4 columns wider) and the read mode's factor.
inline constexpr uint16_t kColumnSpan[3] = {4095, 4093, 4089}, kRowEnd[3] = {3319, 3317, 3313};
inline constexpr uint16_t kWidth[3] = {4096, 2048, 1024}, kHeight[3] = {3288, 1644, 822}, kFrame[3] = {3434, 1800, 980};
inline constexpr uint16_t kReadFactor[3] = {1, 3, 7};

template <const TwoBoard4096& D>
class TwoBoard4096Camera : public Sensor4096Camera<TwoBoard4096Camera<D>> {
  using Base = Sensor4096Camera<TwoBoard4096Camera<D>>;
  using Base::lineLength_, Base::Pl;

 public:
  TwoBoard4096Camera(const CamModel* model, Implcfg* cfg, const char16_t* path) : Base(model, cfg, path) {}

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
      uint32_t line = level <= 5 && res <= 2 ? D.variantLines[level][res] : kStartLine;
      if (res != 0 && Pl().skip == 0) line *= 2;
      this->bWriteSensor(kLineLength, static_cast<uint16_t>(line));
      host::SleepMs(20);
      lineLength_ = line;
      return S_OK;
    }
    const twoboard4096::PlainSpeed& s = level <= 5 ? D.plainSpeeds[level] : D.plainOther;
    const uint16_t line = res <= 2 ? s.lines[res] : kStartLine;
    if (D.plainOther.multiplier == 0) {
      const RegRow rows[] = {
          {kStream, 0}, {kLineLength, line}, vantrel::Pause(20), {kStream, kStreamOn}, vantrel::Pause(30)};
      RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
      lineLength_ = line;
      return S_OK;
    }
    const uint16_t multiplier = res <= 2 ? s.multiplier : D.plainOther.multiplier;
    const RegRow rows[] = {
        {kStream, 0}, {kMultiplier, multiplier}, {kLineLength, line}, vantrel::Pause(30), {kStream, kStreamOn}};
    const HRESULT hr = RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
    if (hr < 0) return hr;
    lineLength_ = line;
    return S_OK;
  }

  // The mode at once, the speed's line for it, the stream again and the
  // exposure.
  HRESULT SetBinSkipMode(int32_t) override {  // 31
    this->bWriteSensor(kStream, 0);
    host::SleepMs(10);
    WriteModeTable();
    Pl().SetSpeed(Pl().speed, true);
    this->bWriteSensor(kStream, kStreamOn);
    host::SleepMs(10);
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
      if (hr >= 0 || !D.clockEndsStart) hr = this->bWriteSensor(kMultiplier, kVariantMultiplier);
    } else {
      hr = RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, D.plainClock));
    }
    if (D.clockEndsStart) {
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
    Pl().resolution = still_.Target(Pl().resolution, res, entering);
    host::SleepMs(10);
    // The camera's samples are 8 bits wide: only the 8-bit pipeline's
    // exposure is written.
    StillSpeed(
        Pl(), entering, [&] { SetSpeed(0); }, [&](uint32_t time) { WriteExpoLines(time, 0); });
    WriteModeTable();
    host::SleepMs(100);
    if (D.stillRestarts) {
      this->bWriteSensor(kRestart, RestartWord());
    } else {
      this->bWriteSensor(kStream, kStreamOn);
    }
    host::SleepMs(100);
    return S_OK;
  }

 private:
  bool Variant() const { return this->usbWord != 0; }
  uint16_t RestartWord() const { return Variant() ? kVariantRestart : kPlainRestart; }

  StillReturn still_;

  HRESULT WriteExpoLines(uint32_t time, uint32_t speed) {
    const uint32_t clock = Variant() ? kVariantClock : D.plainClocks[std::min<uint32_t>(speed, 5)];
    return this->bWriteSensor(
        kLines, D.truncatedLines ? HeldTruncatedLines(time, clock, lineLength_) : HeldLines(time, clock, lineLength_));
  }

  // The mode of the resolution and the bin/skip mode on the board's
  // variant; the last program's result.
  HRESULT WriteModeTable() {
    const uint32_t res = std::min<uint32_t>(Pl().resolution, 2);
    const bool variant = Variant(), binned = res != 0 && Pl().skip == 0;
    const uint16_t start = variant ? 286 : 288, extra = variant ? 4 : 0;
    const Corners corners = {start, static_cast<uint16_t>(start + kColumnSpan[res] + extra), 32, kRowEnd[res]};
    const Output output = {static_cast<uint16_t>(kWidth[res] + extra), kHeight[res], kFrame[res]};
    const uint16_t read = static_cast<uint16_t>(kReadFactor[res] * 65u);
    if (variant) {
      this->bVenReq2F(0, static_cast<uint16_t>(res));
      const RegRow mode[] = {{kReadMode, static_cast<uint16_t>(read + (binned ? 0x0400 : 0) + 0x0200)}};
      return this->WriteMode(corners, mode, 1, output, false);
    }
    const RegRow mode[] = {{kReadMode, static_cast<uint16_t>(read + (binned ? 0x0800 : 0))},
                           {kRowMode, binned ? uint16_t{0x0212} : uint16_t{0x0111}}};
    return this->WriteMode(corners, mode, 2, output, false);
  }
};

}  // namespace twoboard4096

using twoboard4096::TwoBoard4096Camera;

}  // namespace vantrel
