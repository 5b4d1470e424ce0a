#include "models/sensor/ccd_afe_sensor.h"

#include <algorithm>
#include <cstdint>

#include "host/clock.h"
#include "models/ccd/still_lead.h"
#include "usb/reg_table.h"

namespace vantrel {
namespace {

constexpr uint16_t kPause = static_cast<uint16_t>(kPauseRegister);

// The one-mode sensor: its timing (the description's, or the speed index's
// where the description has speeds) and the rows written from it.
class CcdAfeSensor : public Sensor {
 public:
  CcdAfeSensor(const CcdSensor& s, CcdBoard& board) : s_(s), board_(board), timing_(s.timing) {}

  // Every row goes out through the board's two channels as it is computed.
  SensorRows ExposureRows(uint32_t, const SensorState&) override { return {}; }
  SensorRows GainRows(uint16_t, const SensorState&) override { return {}; }
  SensorRows SpeedRows(uint16_t, const SensorState&) override { return {}; }

  bool WriteExposure(Board&, uint32_t micros, const SensorState& st, HRESULT* hr) override {  // 13
    *hr = Expose(micros, st);
    return true;
  }
  bool WriteGain(Board&, uint16_t gain, const SensorState&, HRESULT* hr) override {  // 14
    *hr = Gain(gain);
    return true;
  }
  // Without speeds the index changes nothing on the device.
  bool WriteSpeed(Board&, uint16_t, const SensorState&, HRESULT* hr) override {  // 16
    *hr = E_NOTIMPL;
    return true;
  }
  // The speed index programs the line timing of the models that have one.
  bool ProgramSpeed(Board&, uint16_t level, bool force, const SensorState& st, HRESULT* hr) override {
    if (!s_.speeds) return false;
    *hr = ProgramAt(level, force, st);
    return true;
  }
  // The width lengthens the line: the speed's timing again.
  bool SwitchDepth(Board&, const SensorState& st) override {  // 20
    if (!s_.speeds) return true;
    ProgramAt(st.speed, true, st);
    board_.FifoReset();
    host::SleepMs(30);
    return true;
  }

  bool Start(Board&, uint32_t, const SensorState& st, HRESULT* hr) override {  // ICam 194
    *hr = BringUp(st);
    return true;
  }
  HRESULT StartBeforeSpeed(Board&, uint32_t, const SensorState&) override { return S_OK; }
  HRESULT StartAfterSpeed(Board&, uint32_t, const SensorState&) override { return S_OK; }
  HRESULT Stop(Board&) override {  // ICam 195
    if (s_.trigger != CcdTrigger::kNone) board_.Trigger(0);
    // In the board's form (the five-byte form on every board that has no other).
    return board_.WriteAfe(ccdreg::kAfeMode, ccdreg::kAfeStandby);
  }

 protected:
  CameraSide& Camera() { return board_.Camera(); }

  virtual HRESULT Expose(uint32_t micros, const SensorState& st) {
    if (s_.exposure == CcdExposure::kSplit)
      return WriteSplit(CcdSplitOf(s_, s_.split[board_.FiveByteForm() ? 1 : 0], micros, st.speed));
    return ExposeFrame(micros, timing_, st.speed);
  }

  HRESULT Gain(uint16_t gain) {
    const uint16_t code = CcdGainCode(gain, s_.gainOutOfRange, s_.gainK);
    return board_.FiveByteForm() ? board_.WriteAfeFiveByte(ccdreg::kAfeGain, code)
                                 : board_.WriteAfe(ccdreg::kAfeGainStandard, code);
  }

  // The choices of the front-end programs at speed index `speed`.
  AfeChoices FrontEndChoices(uint16_t speed) const {
    AfeChoices choices = s_.afeRows;
    if (s_.speedRowZeroAt >= 0) {
      const bool fast = speed == s_.speedRowZeroAt;
      choices.speedRow = fast ? 0 : 1;
      choices.fastSpeed = fast ? 1 : 0;
    }
    return choices;
  }

  // `program` written row by row in the board's form; the first failure
  // ends it.
  HRESULT WriteFrontEnd(const AfeProgram& program, const AfeChoices& choices) {
    for (const AfeRow& row : ExpandAfe(program, timing_, choices)) {
      if (row.reg == kAfePause) {
        host::SleepMs(row.value);
        continue;
      }
      const HRESULT hr = board_.WriteAfe(row.reg, row.value);
      if (hr < 0) return hr;
    }
    return 0;
  }

  // The split exposure in the board's form: the frames (unchecked), then the
  // shutter line, whose result is returned.
  HRESULT WriteSplit(const CcdSplitShutter& s) {
    const bool fiveByte = board_.FiveByteForm();
    if (s.withFrames && fiveByte) board_.WriteAfeFiveByte(ccdreg::kAfeFrames, s.frames + ccdreg::kAfeFramesOffset);
    if (s.withFrames && !fiveByte) board_.WriteAfe(ccdreg::kAfeFramesStandard, s.frames);
    return board_.WriteAfe(fiveByte ? ccdreg::kAfeSweep : ccdreg::kAfeShutterStandard, s.shutter << 12);
  }

  // The exposure's frame on the FPGA timing `t`: the sweep, then the frame
  // length (whose result is returned).
  HRESULT ExposeFrame(uint32_t time, const CcdTiming& t, uint16_t speed) {
    if (s_.exposureMax) time = std::clamp(time, s_.exposureMin, s_.exposureMax);
    const CcdShutter s = CcdExposureOf(s_, t, time, speed);
    board_.WriteAfeFiveByte(ccdreg::kAfeSweep, (s.frame - s.lines) << 12);
    if (s_.exposure == CcdExposure::kClocks) board_.WriteAfeFiveByte(ccdreg::kAfeTail, s.tail * 8193 - 18);
    // clang-format off
    const uint16_t table[] = {ccdreg::kFrameLow, static_cast<uint16_t>(s.frame & 0xFFFF),
                              ccdreg::kFrameHigh, static_cast<uint16_t>(s.frame >> 16),
                              ccdreg::kStrobe, 1, kPause, 10, ccdreg::kStrobe, 0};
    // clang-format on
    return board_.WriteFpgaTable(table, sizeof table / sizeof table[0]);
  }

  // The front end's program `afe` for the FPGA timing `t`, then the FPGA's
  // timing table with the run mode last.
  HRESULT ProgramTimed(const AfeProgram& afe, const CcdTiming& t, uint16_t speed) {
    // Some boards take the program whether or not the readout stopped.
    HRESULT hr = board_.Write(ccdreg::kRun, 0);
    if (hr < 0 && s_.stopWriteEnds) return hr;
    const AfeChoices choices = FrontEndChoices(speed);
    const bool fixed = s_.start == CcdStart::kFixed;
    for (const AfeRow& row : ExpandAfe(afe, t, choices)) {
      if (row.reg == kAfePause) {
        host::SleepMs(row.value);
        continue;
      }
      if ((hr = board_.WriteAfeFiveByte(row.reg, row.value)) < 0) return fixed ? hr : 0;
    }
    const auto u16 = [](uint32_t v) { return static_cast<uint16_t>(v); };
    // clang-format off
    const uint16_t timing[] = {ccdreg::kFrameLow, u16(t.fl), ccdreg::kFrameHigh, 0, ccdreg::kBlank, u16(t.hb),
                               ccdreg::kLine, u16(t.ll), ccdreg::kVBlank, u16(t.vb), ccdreg::kShortest, u16(t.fl),
                               ccdreg::kBlank2, u16(t.hb), ccdreg::kLine2, u16(t.ll), ccdreg::kStrobe, 1,
                               kPause, 10, ccdreg::kStrobe, 0};
    // clang-format on
    if ((hr = board_.WriteFpgaTable(timing, sizeof timing / sizeof timing[0])) < 0) return fixed ? hr : 0;
    if (!fixed && (hr = board_.Write(ccdreg::kHighBitDepth, Camera().HighBitDepth() ? 1 : 0)) < 0) return 0;
    hr = board_.Write(ccdreg::kRun, s_.runMode);
    return fixed ? std::min<HRESULT>(hr, 0) : 0;
  }

  // The rest of a start-up after its program: the legacy step's result.
  HRESULT Settle() {
    host::SleepMs(50);
    return board_.LegacyStep(3);
  }

  const CcdSensor& s_;
  CcdBoard& board_;

 private:
  // The program of the board's front-end form alone, or the program for
  // the current timing and the board's timing table.
  HRESULT InitSensor(uint16_t speed) {
    if (s_.fpgaTiming) return ProgramTimed(*s_.afe, timing_, speed);
    const AfeProgram* program = board_.FiveByteForm() ? s_.afe : s_.afeStandard;
    if (!program) return E_NOTIMPL;
    return WriteFrontEnd(*program, FrontEndChoices(speed));
  }

  HRESULT ProgramAt(uint16_t speed, bool force, const SensorState& st) {
    if (s_.unchangedSpeedIsNoop && !force && speed == st.speed) return S_FALSE;
    CameraSide& camera = Camera();
    camera.StoreSpeed(speed);
    timing_ = TimingAt(*s_.speeds, timing_, speed, camera.HighBitDepth());
    board_.Trigger(0);
    host::SleepMs(5);
    InitSensor(speed);
    camera.ResendExposure();
    if (!st.triggerMode) board_.Trigger(ccdreg::kGateOpen);
    return 0;
  }

  HRESULT BringUp(const SensorState& st) {
    if (s_.speeds) {
      ProgramAt(st.speed, true, st);
    } else {
      const HRESULT hr = InitSensor(st.speed);
      if (hr < 0) return hr;
      if (s_.trigger != CcdTrigger::kNone && !st.triggerMode) board_.Trigger(ccdreg::kGateOpen);
    }
    return Settle();
  }

  CcdTiming timing_;
};

// A board whose front end holds the whole timing, with two sensor modes
// (the full frame at resolution index 0, a smaller mode at 1): the mode of
// the resolution index in its start-up and exposure, and a still switch
// that reprograms the other mode.
class CcdModesSensorImpl final : public CcdAfeSensor {
 public:
  CcdModesSensorImpl(const CcdModesSensor& modes, CcdBoard& board) : CcdAfeSensor(modes.board, board), modes_(modes) {}

  // The program of the resolution the start asked for, the full frame with
  // its table's own exposure and gain.
  bool Start(Board&, uint32_t, const SensorState& st, HRESULT* hr) override {  // ICam 194
    *hr = WriteMode(st.resolution ? 1 : 0, FrontEndChoices(st.speed));
    if (*hr >= 0) *hr = Settle();
    return true;
  }

  // ICam 196: the mode of the index alone, the camera's index kept. The
  // camera object names the still's index on the way out too, so the way
  // back is the mode of the index the camera streams. The full frame takes
  // the current exposure and the gain the device last got (no pipeline's
  // own value, which may not exist); the smaller mode sends both again.
  // Only the legacy step's result counts.
  bool StillBegins(Board&, bool entering, const SensorState& st) override {
    index_ = entering ? st.stillResolution & 0xFF : st.resolution;
    return true;
  }
  StillResolution StillTakes() const override { return StillResolution::kKept; }
  HRESULT StillSteps(Board&, const SensorState& st) override {
    CameraSide& camera = Camera();
    if (index_ != 0) {
      WriteMode(1, FrontEndChoices(st.speed));
      camera.ResendExposure();
    } else {
      const CcdSplitShutter s = ExposureIn(0, camera.ExposureTime(), st.speed);
      AfeChoices choices = FrontEndChoices(st.speed);
      choices.frames = s.frames;
      choices.shutter = s.shutter;
      choices.gainCode = CcdGainCode(camera.LastGain(), s_.gainOutOfRange, s_.gainK);
      WriteMode(0, choices);
      host::SleepMs(10);
    }
    return Settle();
  }

 private:
  // The frames and shutter line of the mode of the index the camera holds
  // (a still's switch leaves that index alone).
  HRESULT Expose(uint32_t micros, const SensorState& st) override {  // 13
    return WriteSplit(ExposureIn(st.resolution ? 1 : 0, micros, st.speed));
  }

  CcdSplitShutter ExposureIn(uint32_t mode, uint32_t micros, uint16_t speed) {
    return CcdModeExposureOf(modes_, modes_.modes[mode], board_.FiveByteForm(), micros, speed);
  }
  HRESULT WriteMode(uint32_t mode, const AfeChoices& choices) {
    const CcdMode& m = modes_.modes[mode];
    const AfeProgram* program = board_.FiveByteForm() ? m.afe : m.afeStandard;
    return program ? WriteFrontEnd(*program, choices) : E_NOTIMPL;
  }

  const CcdModesSensor& modes_;
  uint32_t index_ = 0;  // the mode the still switch under way programs
};

// A still's exposure and gain at most: longer products of the two keep
// this time and take the rest as gain.
constexpr uint32_t kLongestStillUs = 60000000;
constexpr uint16_t kUnitGain = 100;

// A second-revision board with two sensor modes whose FPGA times the frames
// (the full frame at resolution index 0, the 816 x 680 mode at 1): the mode
// of the resolution index in its start-up and exposure, a still switch that
// programs the still's mode and trades its gain for exposure time, and a
// lead before each still.
class CcdTimedModesSensorImpl final : public CcdAfeSensor {
 public:
  CcdTimedModesSensorImpl(const CcdTimedModesSensor& modes, CcdBoard& board)
      : CcdAfeSensor(modes.board, board), modes_(modes) {}

  // The board exposes a still on its own: the still waits this long first.
  uint32_t StillLeadMs(uint16_t speed) const override { return StillLeadFor(speed); }

  bool Start(Board&, uint32_t, const SensorState& st, HRESULT* hr) override {  // ICam 194
    *hr = Program(st.resolution, st.speed);
    if (*hr >= 0) *hr = Settle();
    return true;
  }

  // ICam 196. Into a still: its mode's program, then the current exposure
  // and gain traded into the still's mode (gain 100 % while the product of
  // the two fits the longest still, else the longest still and the rest as
  // gain). Back: the streamed index's program and its exposure and gain
  // again (the camera object may name the still's index on the way back, so
  // the way back takes the index the camera holds). Only the legacy step's
  // result counts.
  bool StillBegins(Board&, bool entering, const SensorState& st) override {
    entering_ = entering;
    index_ = entering ? st.stillResolution & 0xFF : st.resolution;
    return true;
  }
  StillResolution StillTakes() const override { return StillResolution::kKept; }
  HRESULT StillSteps(Board&, const SensorState& st) override {
    CameraSide& camera = Camera();
    Program(index_, st.speed);
    if (entering_) {
      // The gain the device last got: a pipeline's own may not exist.
      const uint64_t product = uint64_t{camera.ExposureTime()} * camera.LastGain();
      const bool longest = product > uint64_t{kLongestStillUs} * kUnitGain;
      const uint32_t time = longest ? kLongestStillUs : static_cast<uint32_t>(product / kUnitGain);
      const uint16_t gain = longest ? static_cast<uint16_t>(product / kLongestStillUs) : kUnitGain;
      ExposeFrame(time, Mode(index_).timing, st.speed);
      Gain(gain);
    } else {
      camera.ResendExposure();
    }
    return Settle();
  }

 private:
  // The frame of the mode of the index the camera holds (a still's switch
  // leaves that index alone).
  HRESULT Expose(uint32_t micros, const SensorState& st) override {  // 13
    return ExposeFrame(micros, Mode(st.resolution).timing, st.speed);
  }

  const CcdTimedMode& Mode(uint32_t index) const { return modes_.modes[index ? 1 : 0]; }
  HRESULT Program(uint32_t index, uint16_t speed) {
    const CcdTimedMode& m = Mode(index);
    return m.read.afe ? ProgramTimed(*m.read.afe, m.timing, speed) : E_NOTIMPL;
  }

  const CcdTimedModesSensor& modes_;
  uint32_t index_ = 0;
  bool entering_ = false;
};

}  // namespace

std::unique_ptr<Sensor> NewCcdAfeSensor(const CcdSensor& desc, CcdBoard& board) {
  return std::make_unique<CcdAfeSensor>(desc, board);
}
std::unique_ptr<Sensor> NewCcdModesSensor(const CcdModesSensor& desc, CcdBoard& board) {
  return std::make_unique<CcdModesSensorImpl>(desc, board);
}
std::unique_ptr<Sensor> NewCcdTimedModesSensor(const CcdTimedModesSensor& desc, CcdBoard& board) {
  return std::make_unique<CcdTimedModesSensorImpl>(desc, board);
}

}  // namespace vantrel
