// The CCD-board models: a CCD behind an analogue front end (AFE) with its own
// timing generator and a board FPGA that counts lines and frames and gates
// the stream. A model is first a constexpr CcdSensor; CcdBoard implements
// exposure, gain, speed, bit depth, trigger, start-up, stop and the frame
// read from it, so most models are their description alone.
#pragma once

#include <cstdint>

#include "models/ccd/ccd.h"
#include "models/ccd/ccd_afe.h"
#include "usb/pl_usb.h"

namespace vantrel {

// FPGA registers of the CCD boards.
namespace ccdreg {
constexpr uint16_t kFrameLow = 0x0000, kFrameHigh = 0x0001;
constexpr uint16_t kBlank = 0x0002, kLine = 0x0003, kVBlank = 0x0004, kShortest = 0x0005;
constexpr uint16_t kBlank2 = 0x0006, kLine2 = 0x0007;
constexpr uint16_t kRun = 0x0008;
constexpr uint16_t kStrobe = 0x0009;  // 1, 10 ms, 0 after a timing change
constexpr uint16_t kGate = 0x000A;    // frames let through: 0 none, 0xFFFF without end
constexpr uint16_t kHighBitDepth = 0x000C;
// AFE registers the operations write after the start-up.
constexpr uint16_t kAfeMode = 0x000, kAfeGain = 0x005, kAfeSweep = 0x064, kAfeTail = 0x068;
constexpr uint32_t kAfeStandby = 3;
constexpr uint16_t kGateOpen = 0xFFFF;
}  // namespace ccdreg

// How the exposure time becomes lines.
enum class CcdExposure : uint8_t {
  kLineTime,    // n = t / (LL / f)
  kClockCount,  // n = t x f / LL
  kClocks,      // resolved to single clocks: whole lines and the last line's tail
};

// The frame gate and the trigger behind it.
enum class CcdTrigger : uint8_t {
  kNone,        // no gate: the family's E_NOTIMPL
  kGate,        // gate closed, 10 ms, gate = n
  kGateOrHold,  // the same, but a count of 0 only closes it
};

// How the start-up programs the sensor.
enum class CcdStart : uint8_t {
  kFixed,  // one fixed timing: the program stops at a failure, which ends the start-up
  kSpeed,  // the timing of the speed index: SetSpeed programs it, failures go unreported
};

// How a frame arrives.
enum class CcdFrame : uint8_t {
  kPerSample,  // width x height samples of the frame's format
  kFixed,      // frameBytes (twice that with more than 8 bits) whatever the resolution
  kTwoField,   // blocks of whole lines, odd rows first, reassembled by the block handler
};

struct CcdSensor {
  const AfeProgram* afe = nullptr;
  AfeChoices afeRows{};                  // rows the model sends in place of the program's
  CcdTiming timing{};                    // at construction
  const CcdSpeedTiming* speeds = nullptr;  // null: the timing never changes
  // Row 0x030 of a fixed program: 0 at speed index `speedRowZeroAt`, 1 at
  // every other; -1 sends the program's own value.
  int8_t speedRowZeroAt = -1;
  double slowClockMHz = 0;  // the exposure clock at speed index 0
  double fastClockMHz = 0;  // at every other index
  CcdExposure exposure = CcdExposure::kLineTime;
  uint32_t exposureOffset = 0;  // kClocks: clocks taken off the exposure
  uint32_t shortestTail = 0;    // kClocks: a shorter last-line tail ...
  uint32_t tailReplacement = 0;  // ... is replaced by this one
  uint16_t gainOutOfRange = 0;
  CcdTrigger trigger = CcdTrigger::kNone;
  uint16_t gate = ccdreg::kGate;
  uint16_t runMode = 1;  // FPGA run mode after the program
  CcdStart start = CcdStart::kFixed;
  bool unchangedSpeedIsNoop = false;  // an unforced SetSpeed of the stored index writes nothing
  CcdFrame frame = CcdFrame::kPerSample;
  uint32_t frameBytes = 0;  // kFixed and kTwoField: the frame's bytes at 8 bits per sample
  uint16_t lineBytes = 0;   // kTwoField: a line's bytes at 8 bits per sample
  uint16_t linesPerField = 0;
  bool blocksFromWindow = false;  // kTwoField: the block count from width x height, not frameBytes
};

// The interlaced 748-column sensor read as two fields of `linesPerField`
// lines, on its fixed timing at 14 or 28 MHz.
constexpr CcdSensor TwoFieldSensor(CcdTiming timing, uint16_t linesPerField) {
  CcdSensor s;
  s.afe = &kAfeTwoField;
  s.timing = timing;
  s.speedRowZeroAt = 1;
  s.slowClockMHz = 14.0;
  s.fastClockMHz = 28.0;
  s.exposure = CcdExposure::kClockCount;
  s.gainOutOfRange = 273;
  s.trigger = CcdTrigger::kGate;
  s.runMode = 2;
  s.frame = CcdFrame::kTwoField;
  s.lineBytes = 748;
  s.frameBytes = 748u * 2 * linesPerField;
  s.linesPerField = linesPerField;
  return s;
}

// The gain code of the CCD front end for `percent` (100 % is 4.95 times):
// the decibels above 6 in steps of 1/28.5 dB, or `outOfRange` outside
// 100 % to 500 %.
uint16_t CcdGainCode(uint16_t percent, uint16_t outOfRange);

// A frame's exposure on the board: the frame length in lines and the sweep.
struct CcdShutter {
  uint32_t lines;       // exposure lines n
  uint32_t frame;       // frame length N
  uint32_t tail;        // kClocks: the last line's clocks outside the exposure
};
CcdShutter CcdExposureOf(const CcdSensor& s, const CcdTiming& t, uint32_t micros, uint16_t speed);

// The block size of a two-field model: whole lines of `lineBytes`, at least one.
uint32_t WholeLineBlockSize(uint32_t blockSize, uint32_t lineBytes);

// Where a two-field frame's lines go: odd rows first, then the even ones.
struct FieldState {
  uint32_t parity = 1;
  uint32_t line = 0;
  uint8_t wide = 0;  // two bytes per sample
};

class CcdBoardBase : public CCcd {
 public:
  HRESULT SetExpoTime(uint32_t time) override;             // 13
  HRESULT SetExpoGain(uint16_t gain) override;             // 14
  void SetHighBitDepth(bool high) override;                // 20
  void SetTriggerMode() override;                          // 22
  HRESULT Trigger(uint16_t count) override;                // 23
  HRESULT NormalizeRoi(RECT* rect) override;              // 25
  HRESULT SetRealtime(bool) override { return S_OK; }      // 50
  bool OnGrabPacket(GrabPlan& plan, uint32_t slot, void* context) override;  // 148

  const CcdTiming& Timing() const { return timing_; }

 protected:
  CcdBoardBase(const CcdSensor& sensor, const CamModel* model, Implcfg* cfg, const char16_t* path);

  virtual PlBase& Pl() = 0;

  HRESULT OpenBoard();
  HRESULT BringUp();
  HRESULT StopSensor();
  HRESULT ProgramSpeed(uint16_t speed, bool force);
  int ReadCcdFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort);

 private:
  HRESULT WriteFpga(uint16_t reg, uint16_t value) { return bWriteFPGA(reg, value); }
  HRESULT RunFpga(const uint16_t* pairs, uint16_t count, bool stops);
  HRESULT InitSensor();
  HRESULT FrameLength(uint32_t lines);

  const CcdSensor& sensor_;
  CcdTiming timing_;
};

template <class CModel>
class CcdBoard : public CcdBoardBase, public PlUsb<CModel> {
 public:
  HRESULT OpenUSB() override { return OpenBoard(); }
  HRESULT SensorInit(uint32_t) override { return BringUp(); }
  HRESULT Standby() override { return StopSensor(); }
  // The speed index programs the line timing of the models that have one.
  HRESULT SetSpeed(uint16_t level, bool force) override {
    if (!speedProgrammed_) return PlBase::SetSpeed(level, force);
    return ProgramSpeed(level, force);
  }
  using CcdBoardBase::SetSpeed;
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    return ReadCcdFrame(frame, width, height, abort);
  }

 protected:
  CcdBoard(const CcdSensor& sensor, const CamModel* model, Implcfg* cfg, const char16_t* path)
      : CcdBoardBase(sensor, model, cfg, path), PlUsb<CModel>(model, cfg), speedProgrammed_(sensor.speeds) {}
  PlBase& Pl() override { return *this; }

 private:
  bool speedProgrammed_;
};

// A model that is its description alone.
template <const CcdSensor& kSensor>
class CcdModel : public CcdBoard<CcdModel<kSensor>> {
 public:
  static constexpr UsbModelConsts kUsb = [] {
    UsbModelConsts c;
    c.trailerBytes = 0;
    c.ispStages = ispstage::kWb | ispstage::kMatrix;
    c.legacyStart = true;
    return c;
  }();
  CcdModel(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : CcdBoard<CcdModel>(kSensor, model, cfg, path) {}
};

}  // namespace vantrel
