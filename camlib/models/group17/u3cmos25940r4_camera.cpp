// U3CMOS25940KPA of the fourth board revision (u3cmos25940kpar4.h): the
// 6224 x 4168 colour sensor (models/common/sensor_6224.h) on the board of
// chip 0x1291 that takes every list as records for the sensor's bridge,
// gates the stream with its frame counter 0x0100, keeps the frame length,
// line and window in its own registers and sizes its frame memory for the
// window. The sensor's programme and shutter are those of U3CMOS25940KPA;
// this board adds the low-noise readout, the sequencer and the second
// trigger flag. Its start-up stops at the first failing request.
#include <algorithm>

#include "base/hresult.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/board_1291_6224.h"
#include "models/common/sensor_6224.h"
#include "models/group17/factories.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

using sensor6224::Sen;
namespace reg = board1291::reg;

// The board's start register (2 runs the sensor's timing).
constexpr uint16_t kBoardStart = 0x1F08;
constexpr uint16_t kSensorShutter = 0x0018;
constexpr uint16_t kIspBayer = 1, kIspDemosaic = 1;

class U3cmos25940r4 : public Board1291Sensor6224<U3cmos25940r4> {
  using Base = Board1291Sensor6224<U3cmos25940r4>;

 public:
  // Windows of 16 columns and 4 rows, at least 128 x 32; the board's open.
  static constexpr Board1291Desc kBoard =
      sensor6224::BoardDescOf({16, 4, kAllResolutions, 0, 0, 128, 32, false}, nullptr);

  U3cmos25940r4(const CamModel* model, Implcfg* cfg, const char16_t* path) : Base(kBoard, model, cfg, path) {}

  // The shutter in the sensor (single lines binned 2 and, with low noise,
  // at full resolution; pairs otherwise), the frame, the exposure and the
  // lines before it on the board, and the shortest frame's clocks: one list.
  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const uint32_t precise = Pl().preciseRate.load();
    const uint32_t vmax = sensor6224::FrameLines(line_, precise, minFrame_);
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", vmax, precise, line_);
    const bool pairs = !SingleLines();
    const sensor6224::Shutter s = sensor6224::ShutterOf(sensor6224::ExposureLinesOf(micros, line_), vmax, line_, pairs);
    const uint32_t before = board1291::Clocks32(uint64_t{pairs ? 2u : 1u} * s.shs * line_);
    const uint32_t readout = board1291::Clocks32(uint64_t{line_} * minFrame_);
    BulkList list = List();
    list.Bridge(kSensorShutter, s.shs & 0xFF).Bridge(kSensorShutter + 1, (s.shs >> 8) & 0x7F);
    list.B(reg::kFrameLengthHigh, s.vmax >> 16).B(reg::kFrameLengthLow, s.vmax & 0xFFFF);
    list.B(ioboard::kExposureHigh, s.exposureClocks >> 16).B(ioboard::kExposureLow, s.exposureClocks & 0xFFFF);
    list.B(ioboard::kShutterHigh, before >> 16).B(ioboard::kShutterLow, before & 0xFFFF);
    list.B(ioboard::kFramePeriodHigh, 0).B(ioboard::kFramePeriodHighLater, readout >> 16);
    list.B(ioboard::kFramePeriodLow, readout & 0xFFFF);
    return SendBulk(*this, list);
  }

  // The code in both halves, its range with the pipeline's conversion gain
  // and its readout setting, one list.
  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    return SendBulkRows(*this, sensor6224::GainRows(GainCodeOf(gain), Pl().GetCG() != 0));
  }

  // The sequencer, the reload, the mixed trigger and the rest of the I/O
  // set, with the common bits of catalogue and board version.
  uint32_t GetCaps() override { return boardio::Caps(*this, 0x30000007); }  // 3

  // Mode 0 has a programme by sample width; the register, the frame memory,
  // the line. Results not looked at.
  void SetHighBitDepth(bool) override {  // 20
    if (Resolution() == 0) WriteModeTable();
    bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0);
    SetDdrFrame(static_cast<uint16_t>(winW_), static_cast<uint16_t>(winH_));
    Bandwidth(Pl().bandwidth, true, false);
  }

  // A re-arm lets the held stream go whatever failed and returns the first
  // failure; a burst's failed software pulse is the count's result.
  HRESULT Trigger(uint16_t count) override {  // 23
    return boardio::Trigger(*this, Io(), count, boardio::kFrameCounter, true, false, true);
  }

  // Mode 2 aligns top and bottom to 2 rows instead of 4.
  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    RoiRule rule = kBoard.roi;
    if (Resolution() == 2) rule.alignY = 2;
    NormalizeRoiRule(rect, rule, Resolution(), FullWidth(), FullHeight());
    return S_OK;
  }

  // The firmware's version word read at open.
  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // The board's start, 100 ms, the sensor's start rows in one list, the
  // sample width, the readout programme and its window, 10 ms, the board's
  // ISP. The first failing request ends it and is the result.
  HRESULT SensorInit(uint32_t) override {  // ICam 194
    HRESULT hr = bWriteReg(kBoardStart, 2);
    if (hr < 0) return hr;
    host::SleepMs(100);
    if ((hr = SendBulkRows(*this, sensor6224::kStartRows)) < 0 ||
        (hr = bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0)) < 0)
      return hr;
    WriteModeTable();
    host::SleepMs(10);
    return IspSetup(kIspBayer, kIspDemosaic);
  }

  // ICam 195: the stream gate closed, the sensor in standby.
  HRESULT Standby() override { return CloseGateAndHalt(); }

  // ICam 196: the new mode programmed with the gate closed, the sensor in
  // standby and the memory flushed; the gate opened again whatever failed
  // before it, the first failure the result.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    Pl().resolution = static_cast<uint8_t>(res);
    FirstFailure first(bWriteReg(boardio::kFrameCounter, 0));
    first.Keep(bWriteReg(reg::kSensorPage0, board1291::kSensorHalt));
    first.Keep(DdrFlush());
    WriteModeTable();
    first.Keep(bWriteReg(reg::kSensorPage0, board1291::kSensorRun));
    Bandwidth(Pl().bandwidth, true, entering != 0);
    first.Keep(bWriteReg(boardio::kFrameCounter, 0xFFFF));
    return first.Result();
  }
};

}  // namespace

ICam* CreateU3cmos25940kpar4(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<U3cmos25940r4>>(path, std::move(cfg), model);
}

}  // namespace vantrel
