// MTR3CMOS25940KMB: the monochrome 6224 x 4168 sensor (chip 0x1291) of
// MTR3CMOS25940KMA, read in full, binned 2 (3104 x 2084) or 3 (2064 x
// 1386), on MTR3CMOS20210KPB's I/O-line board: frame timing, frame memory,
// trigger gate, burst counts and sequencer on the board at 72 MHz. At full
// resolution the sensor cuts the window itself and offers a low-noise
// readout, which counts the shutter in single lines (pairs otherwise) and
// takes a longer line at high bit depth. Boards from firmware 1065 on keep
// the frame length themselves, and in trigger mode with one frame per
// trigger the exposure too. Its readout programs are known only in part:
// the camera runs against the simulator only.
// A class of its own on the 6224 sensor's board base (board_1291_6224.h):
// what the sensor's cameras send alike is that base; this one's exposure
// (the board keeping the frame length from firmware 1065, the exposure too
// in single-frame triggering), its I/O-line trigger and its start-up are
// rules of its board alone, which no description of the base carries.
#include "models/common/board_1291_6224.h"
#include "models/common/sensor_6224.h"
#include "models/group03/factories.h"
#include "usb/board_registers.h"

namespace vantrel {
namespace {

using sensor6224::Sen;

namespace reg = board1291::reg;

// The board keeps the frame length from this firmware on.
constexpr uint16_t kBoardFrameFirmware = 1065;
// The board's own frame length (two words) on those boards, its timing
// unit's switch.
constexpr uint16_t kOwnFrameHigh = 0x1F0A, kOwnFrameLow = 0x1F0B, kTimingUnit = 0x1F08;
// The sensor's shutter (15 bits, low byte first), and the window of the
// full readout: its cropping switch, its column start in sixteens (9 bits)
// and its columns (15 bits).
constexpr uint16_t kSensorShutter = 0x0018;

// The windows: left and right to 16 columns, at least 128 x 32; top and
// bottom to 2 lines at full resolution, to 4 binned.
constexpr RoiRule kFullRoi = {16, 2, kAllResolutions, 0, 0, 128, 32, false};
constexpr RoiRule kBinnedRoi = {16, 4, kAllResolutions, 0, 0, 128, 32, false};

// The open: the chip as on its board, the version word from 0xFE00 too.
constexpr BoardChipCheck kOpen = {
    boardreg::kChipId, sensor6224::kChipId, 100, 0, true, boardreg::kFpgaVersion, false, true};

// A class of its own: its low-noise readout, firmware-dependent frame keeping, trigger-mode width switch with a
// thrown-away frame and range-coded sequencer gain are bodies no other model on the board shares.
class Mtr3cmos25940kmb : public Board1291Sensor6224<Mtr3cmos25940kmb> {
  using Base = Board1291Sensor6224<Mtr3cmos25940kmb>;

 public:
  static constexpr Board1291Desc kBoard = sensor6224::BoardDescOf(kFullRoi, &kOpen);

  Mtr3cmos25940kmb(const CamModel* model, Implcfg* cfg, const char16_t* path) : Base(kBoard, model, cfg, path) {}

  // The shutter in the sensor (or the board's frame length), then the frame
  // length, the exposure, its start and the readout on the board; only the
  // second list's result counts.
  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const uint32_t line = line_, precise = Pl().preciseRate.load();
    const uint32_t frame = sensor6224::FrameLines(line, precise, minFrame_);
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", frame, precise, line);
    const Exposure e = ExposureOf(board1291::Lines(micros, line, sensor6224::kLineMHz), frame);
    uint32_t start = e.start;
    BulkList first = List();
    if (fpgaVersion < kBoardFrameFirmware) {
      first.Bridge(kSensorShutter, e.s.shs & 0xFF).Bridge(kSensorShutter + 1, (e.s.shs >> 8) & 0x7F);
    } else if (triggerMode && Io().reg03 == 1) {
      // The board times the one frame of a trigger from the exposure's lines.
      const uint32_t lines = e.s.lines + 8;
      first.B(kOwnFrameHigh, lines >> 16).B(kOwnFrameLow, lines & 0xFFFF);
      first.Bridge(kSensorShutter, 0x01).Bridge(kSensorShutter + 1, 0x00);
      start = line;
    } else {
      first.B(kOwnFrameHigh, e.s.vmax >> 16).B(kOwnFrameLow, e.s.vmax & 0xFFFF);
      first.Bridge(kSensorShutter, e.s.shs & 0xFF).Bridge(kSensorShutter + 1, (e.s.shs >> 8) & 0x7F);
    }
    SendBulk(*this, first);
    const uint32_t readout = board1291::Clocks32(uint64_t{line} * (winH_ + sensor6224::kFrameMargin));
    BulkList list = List();
    list.B(reg::kFrameLengthHigh, e.s.vmax >> 16).B(reg::kFrameLengthLow, e.s.vmax & 0xFFFF);
    list.B(ioboard::kExposureHigh, e.s.exposureClocks >> 16).B(ioboard::kExposureLow, e.s.exposureClocks & 0xFFFF);
    list.B(ioboard::kShutterHigh, start >> 16).B(ioboard::kShutterLow, start & 0xFFFF);
    list.B(ioboard::kFramePeriodHigh, 0).B(ioboard::kFramePeriodHighLater, readout >> 16);
    list.B(ioboard::kFramePeriodLow, readout & 0xFFFF);
    return SendBulk(*this, list);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    return SendBulkRows(*this, sensor6224::GainRows(GainCodeOf(gain), ConversionGainMode() != 0));
  }

  // At full resolution the program for the new width first; in trigger
  // mode one frame is then taken by software at 100 us and thrown away, so
  // the next frame is of the new width.
  void SetHighBitDepth(bool) override {  // 20
    if (Resolution() == 0) WriteModeTable();
    bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0);
    SetDdrFrame(static_cast<uint16_t>(winW_), static_cast<uint16_t>(winH_));
    if (triggerMode) {
      Io().SetTriggerSource(5);
      SetExpoTime(100);
      BulkList pulse = List();
      pulse.B(ioboard::kTriggerCount, 1).B(ioboard::kSoftwarePulse, 0).B(ioboard::kSoftwarePulse, 1);
      pulse.B(ioboard::kSoftwarePulse, 0).B(ioboard::kTriggerCount, Io().reg03);
      SendBulk(*this, pulse);
      host::SleepMs(FastLink() ? 50 : 300);
      DdrFlush();
      Pl().CallExpoProcBoth();
    }
    Bandwidth(Pl().bandwidth, true, false);
  }

  // A burst's failed software pulse is the count's result.
  HRESULT Trigger(uint16_t count) override {  // 23
    return boardio::Trigger(*this, Io(), count, boardio::kFrameCounter, true);
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiRule(rect, Resolution() == 0 ? kFullRoi : kBinnedRoi, Resolution(), FullWidth(), FullHeight());
    return S_OK;
  }

  // The firmware's version word read at open.
  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // The board's timing unit, the sensor's start rows, the sample width,
  // then the readout program and its window.
  HRESULT SensorInit(uint32_t) override {  // ICam 194
    bWriteReg(kTimingUnit, 2);
    return StartWithRows(sensor6224::kStartRows);
  }

  // ICam 195: the stream gate closed, the sensor in standby.
  HRESULT Standby() override { return CloseGateAndHalt(); }

 private:
  // An exposure's shutter and the start of its exposure in line clocks:
  // single lines binned 2 and, with low noise, at full resolution; pairs
  // otherwise, whose start counts the lines left before halving.
  struct Exposure {
    sensor6224::Shutter s;
    uint32_t start;
  };
  Exposure ExposureOf(uint32_t lines, uint32_t frame) {
    const uint8_t res = Resolution();
    const uint64_t line = line_;
    if (res == 1 || (res == 0 && LowNoise())) {
      const sensor6224::Shutter s = sensor6224::ShutterOf(lines, frame, line_, false);
      return {s, board1291::Clocks32(line * s.shs)};
    }
    const sensor6224::Shutter s = sensor6224::ShutterOf(lines, frame, line_, true);
    const bool inFrame = frame > 2 && s.lines < frame - 2;
    return {s, inFrame ? board1291::Clocks32(line * (frame - s.lines)) : line_};
  }
};

}  // namespace

ICam* CreateMtr3cmos25940kmb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Mtr3cmos25940kmb>>(path, std::move(cfg), model);
}

}  // namespace vantrel
