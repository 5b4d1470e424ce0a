// The cameras of the first-revision board of the 2048 x 2046 sensor
// (first_revision_board_desc.h): the generic USB camera holding the
// first-generation Sony board (its chip check, frames read with their 20
// bytes, denoise word, real-time switch, version word and frame-memory
// flush) and the sensor of this file: the sensor's identifier awaited and
// the link trained at every start, the window and the packets of the
// stored window, exposure in lines with the board's blanking, the sensor's
// gain words by the model's code. No I/O lines, no commit register.
// Compiled once; a model is its description.
#include <cstdint>
#include <iterator>
#include <memory>

#include "base/trace.h"
#include "device/caps.h"
#include "host/clock.h"
#include "models/board/sony_first_board.h"
#include "models/common/board_training.h"
#include "models/common/board_version_read.h"
#include "models/common/first_revision_board_desc.h"
#include "models/common/memory_hold_board.h"
#include "models/common/usb_camera.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/board_filters.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/board_checks.h"

namespace vantrel {
namespace {

namespace fr = firstrevision;
namespace tb = trainedboard;

constexpr uint8_t kHdr = 2;

constexpr RegRow Row(uint16_t reg, uint32_t value) { return {reg, static_cast<uint16_t>(value & 0xFFFF)}; }

// The denoise tables' registers: the second revision's, the first weight
// at 0xB000.
struct DenoiseRegs {
  uint16_t r[std::size(memoryhold::kDenoise1d)];
};
constexpr DenoiseRegs kDenoise1d = [] {
  DenoiseRegs d{};
  for (size_t i = 0; i < std::size(d.r); ++i) d.r[i] = memoryhold::kDenoise1d[i];
  d.r[0] = fr::kDenoiseFirst;
  return d;
}();

// The board's services the description names: its chip check at the open
// (and there the version word, where the model reads it), the frames' 20
// bytes, denoise from version 768 on the boards that read their version at
// open, the real-time switch, the version word and the frame memory's
// flush of the board's switch or of its memory hold.
SonyBoardSensor BoardOf(const FirstRevisionBoardDesc& d) {
  SonyBoardSensor b;
  b.open = fr::Open(d.versionAtOpen);
  return b;
}
constexpr devcap::CapsRule kDenoiseCaps = {0, devcap::kDenoise, fr::kDenoiseFrom};
constexpr devcap::CapsRule kNoCaps = {0, 0, fr::kDenoiseFrom};

SonyFirstBoardForm FormOf(const FirstRevisionBoardDesc& d) {
  SonyFirstBoardForm form;
  form.trailerBytes = fr::kTailBytes;
  form.trailerUnread = true;
  form.caps = d.versionAtOpen ? &kDenoiseCaps : &kNoCaps;
  form.storedVersion = d.versionAtOpen != 0;
  form.versionRegister = kBoardVersionRegister;
  form.realtimeRegister = d.streamSwitch ? fr::kRealtime : fr::kHeldRealtime;
  if (d.streamSwitch) {
    form.flushStop = fr::kStream;
  } else {
    form.memoryHold = memoryhold::kMemoryHold;
    form.memoryHoldLevel = 0;
  }
  return form;
}

SonyFirstBoard& First(Board& board) { return static_cast<SonyFirstBoard&>(board); }
uint8_t Res(const SensorState& s) { return static_cast<uint8_t>(s.resolution); }

// The sensor behind the board: its registers are the board's (the gain
// words in the sensor's page of them), so every setting is board writes;
// no sensor description takes the training at every start, the blanking
// kept from the speed for the exposure, or the window a region writes
// again with exposure and gain.
class FirstRevisionSensor : public Sensor {
 public:
  explicit FirstRevisionSensor(const FirstRevisionBoardDesc& d) : d_(d) {}

  // Written here, a row at a time.
  SensorRows ExposureRows(uint32_t, const SensorState&) override { return {}; }
  SensorRows GainRows(uint16_t, const SensorState&) override { return {}; }
  SensorRows SpeedRows(uint16_t, const SensorState&) override { return {}; }

  bool WriteExposure(Board& board, uint32_t time, const SensorState&, HRESULT* hr) override {
    const uint32_t n = fr::ExposureLines(time, d_.lines);
    if (d_.blankingWithExposure) {
      const RowList<3> rows(Row(fr::kBlanking, fr::BlankingBeside(n, blanking_)), Row(fr::kLinesHigh, n >> 16),
                            Row(fr::kLinesLow, n));
      *hr = Run(board, Program(ProgramTarget::kBoard, ProgramEnd::kStops, rows));
      return true;
    }
    board.Write(fr::kLinesHigh, static_cast<uint16_t>(n >> 16));
    *hr = board.Write(fr::kLinesLow, static_cast<uint16_t>(n & 0xFFFF));
    return true;
  }

  // Single writes; HDR keeps the words fixed. The last write's result.
  bool WriteGain(Board& board, uint16_t gain, const SensorState& s, HRESULT* hr) override {
    const bool hdr = s.conversionGain == kHdr;
    if (d_.gain == fr::GainForm::kCodeTable) {
      const uint8_t k = gaincodes::GainCode(gain);
      board.Write(fr::kTableGainHigh, hdr ? fr::kTableHdrHigh : fr::TableGainHighWord(k));
      *hr = board.Write(fr::kTableGainLow, hdr ? fr::kTableHdrLow : fr::TableGainLowWord(k));
      return true;
    }
    const uint16_t k = fr::FiveBitCode(gain);
    board.Write(fr::kFiveBitCode, hdr ? fr::kFiveBitHdrCode : tb::GainCodeWord(k));
    board.Write(fr::kFiveBitHigh, hdr ? fr::kFiveBitHdrHigh : tb::GainHighWord(k));
    *hr = board.Write(fr::kFiveBitLow, hdr ? fr::kFiveBitHdrLow : tb::GainLowWord(k));
    return true;
  }

  // The packets of the stored window, then the blanking of the level: kept
  // for the next exposure write, or written here.
  bool WriteSpeed(Board& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    const bool high = s.highBitDepth;
    const tb::Packets p = tb::RowPackets(winW_, winH_, high);
    board.Write(tb::kPacketTail, p.tail);
    board.Write(tb::kPackets, static_cast<uint16_t>(p.count & 0xFFFF));
    board.Write(tb::kPacketsHigh, static_cast<uint16_t>(p.count >> 16));
    const uint16_t value = fr::BlankingOf(*d_.blankings, s.usb3, Res(s), high, level);
    if (d_.blankingWithExposure) {
      blanking_ = value;
      *hr = S_OK;
      return true;
    }
    *hr = board.Write(fr::kBlanking, value);
    return true;
  }

  // The sample width asked for, the speed again; the boards with a readout
  // enable switch it with the frame memory held.
  bool SwitchDepth(Board& board, const SensorState& s) override {
    const uint16_t high = s.askedHighBitDepth ? 1 : 0;
    CameraSide& camera = First(board).Camera();
    if (d_.streamSwitch) {
      board.Write(fr::kHighBitDepth, high);
      camera.ReapplySpeed();
      return true;
    }
    board.Write(fr::kReadoutEnable, 0);
    host::SleepMs(1);
    board.Write(fr::kMemoryHold, 0);
    board.Write(fr::kHighBitDepth, high);
    camera.ReapplySpeed();
    host::SleepMs(1);
    board.Write(fr::kMemoryHold, 1);
    host::SleepMs(1);
    board.Write(fr::kReadoutEnable, 1);
    return true;
  }

  // The board's even rectangle where the model has no regions.
  bool NormalizeRoi(RECT* rect, const SensorState& s) override {
    if (!d_.regions) return false;
    NormalizeRoiRule(rect, fr::RoiOf(Res(s)), Res(s), s.rowWidth, s.rowHeight);
    return true;
  }

  bool WriteConversionGain(Board& board, int32_t mode, const SensorState&, HRESULT* hr) override {
    WriteCg(board, static_cast<uint16_t>(mode & 0xFF));
    *hr = First(board).Camera().GainAgain();
    return true;
  }

  bool WriteDenoise(Board& board, int32_t strength, HRESULT* hr) override {
    int16_t weights[64] = {}, kernel[25] = {};
    CalcDenoiseTable(static_cast<uint8_t>(strength), weights, kernel);
    const auto rows = boardfilters::DenoiseRowsAt(kDenoise1d.r, memoryhold::kDenoise2d, weights, kernel);
    *hr = First(board).BoardList(rows.data(), rows.size());
    return true;
  }

  // The rectangle (all zero: the whole frame of the resolution), then
  // exposure and gain again; nothing where the model has no regions.
  bool WriteWindow(Board& board, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    *hr = S_OK;
    if (!d_.regions) return true;
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    SetWindow(board, s, static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top));
    host::SleepMs(50);
    First(board).Camera().ResendExposure();
    return true;
  }

  // The sensor awaited, the board's start writes or the readout held, the
  // sensor's rows, the link trained, the resolution's window, readout and
  // conversion gain; the board run last.
  bool Start(Board& board, uint32_t res, const SensorState& s, HRESULT* hr) override {
    *hr = StartUp(board, res, s);
    return true;
  }
  // Unused: Start runs the whole start.
  HRESULT StartBeforeSpeed(Board&, uint32_t, const SensorState&) override { return S_OK; }
  HRESULT StartAfterSpeed(Board&, uint32_t, const SensorState&) override { return S_OK; }

  HRESULT Stop(Board& board) override {
    if (!d_.streamSwitch) return board.Write(fr::kGate, 0);
    board.Write(fr::kSensorStandby, 0);
    board.Write(fr::kGate, 0);
    return board.Write(fr::kStream, 0);
  }

 private:
  static HRESULT Run(Board& board, const RegProgram& p) {
    return RunProgramWith(p, [&board](ProgramTarget, uint16_t reg, uint16_t value) { return board.Write(reg, value); });
  }

  // From version 512 on the boards that read their version at open, the
  // conversion gain has its second register.
  bool SecondCg(Board& board) const { return d_.versionAtOpen && First(board).OpenVersion() >= fr::kSecondCgFrom; }
  void WriteCg(Board& board, uint16_t mode) {
    board.Write(fr::kCgMode, mode);
    if (SecondCg(board)) board.Write(fr::kCgModeSecond, mode);
  }

  HRESULT StartUp(Board& board, uint32_t res, const SensorState& s) {
    const uint16_t high = s.highBitDepth ? 1 : 0;
    HRESULT hr = AwaitSensor(board, high);
    if (hr < 0) return hr;
    if (d_.streamSwitch) {
      board.Write(fr::kStream, 0);
      board.Write(fr::kRealtime, 0);
      board.Write(fr::kSensorPower, 1);
    } else {
      board.Write(fr::kReadoutEnable, 0);
    }
    for (uint8_t i = 0; i < d_.startRowCount; ++i)
      if ((hr = board.Write(d_.startRows[i].reg, d_.startRows[i].value)) < 0) return hr;
    if ((hr = tb::TrainLink(First(board).Cam(), d_.training, d_.strobeIsBitDepth ? high : 1)) < 0) return hr;
    board.Write(fr::kTrainedDepth, high);
    SetWindow(board, s, static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0);
    board.Write(fr::kBinned, static_cast<uint16_t>(res));
    board.Write(fr::kReadout, 0);
    WriteCg(board, s.conversionGain);
    if (d_.streamSwitch) return board.Write(fr::kStream, 1);
    host::SleepMs(100);
    board.Write(fr::kReadoutEnable, 1);
    return board.Write(memoryhold::kIspMatrix, 0);
  }

  // A window of w x h from (x, y), every value doubled in the binned mode
  // and the frame 2 rows beyond; then the speed again.
  void SetWindow(Board& board, const SensorState& s, uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
    winW_ = w;
    winH_ = h;
    const uint32_t f = Res(s) ? 2 : 1;
    const RowList<6> rows(Row(fr::kCropTop, f * y), Row(fr::kCropHeight, f * h), Row(fr::kCropLeft, f * x),
                          Row(fr::kCropWidth, f * w), Row(fr::kRowStart, f * y), Row(fr::kFrameRows, f * h + 2));
    Run(board, Program(ProgramTarget::kBoard, ProgramEnd::kQuiet, rows));
    First(board).Camera().ReapplySpeed();
  }

  // 0x1201 in 0xFF40, the sample width written before every read.
  static HRESULT AwaitSensor(Board& board, uint16_t high) {
    uint16_t last = 0;
    CSonyCmos& cam = First(board).Cam();
    const auto read = [&board, &cam, high](uint16_t* value) {
      board.Write(fr::kHighBitDepth, high);
      cam.bReadReg(fr::kSensorChipRegister, value);
    };
    if (PollForId(fr::kSensorPoll, read, &last)) return S_OK;
    LOG_ERROR("%s: chipid timeout, chipid = 0x%04hx", "InitSensor", last);
    return kChipTimeout;
  }

  const FirstRevisionBoardDesc& d_;
  uint32_t blanking_ = 0;  // the blanking base of the last speed
  uint16_t winW_ = 2048, winH_ = 2046;
};

}  // namespace

ICam* NewFirstRevisionBoardCamera(const FirstRevisionBoardDesc& desc, const char16_t* path,
                                  std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewUsbCamera(path, std::move(cfg), model,
                      {[&desc](CUsb& usb) { return NewSonyFirstBoard(usb, BoardOf(desc), FormOf(desc)); },
                       [&desc] { return std::make_unique<FirstRevisionSensor>(desc); }});
}

}  // namespace vantrel
