// SCMOS09050KPA: a colour 3008 x 3008 sensor reached only through the
// board's bridge registers (0x1000 + page) in bulk lists, read in full or
// binned 2 x 2 and 3 x 3 in the sensor, with a low-noise readout and a
// high-full-well setting; the board times lines (B 0x0700, clocks of 72 MHz)
// and frames and keeps them in its memory. Its readout programs are known
// only in part: the camera runs against the simulator only.
// A class of its own: a bridge-only sensor with a reciprocal gain code, a
// long-exposure timer trigger and its own packet layout, none shared by
// another model of the family.
#include <cstdint>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/register_program.h"
#include "models/common/sensor_rules.h"
#include "models/common/sony_bridge.h"
#include "models/group02/factories.h"
#include "models/group02/scmos09050kpa.h"
#include "models/sonycmos/sony_bulk.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

constexpr uint32_t kFullSize = 3008;
constexpr SonyBulkSensor kSensor = {0, 96, 24, false, false, true, 1000, kFullSize, 1};
constexpr uint32_t kClockMHz = 72;
constexpr uint16_t kTailLightVersion = 0x420;  // FPGA versions from this one have a tail light
// The frame period the board's long-exposure timer leaves out: 0.3 s of the
// sensor clock.
constexpr uint64_t kLongTimerOffset = 21600000;
constexpr uint32_t kLongSingleExposureUs = 5000000;

namespace m = group02::scmos09050kpa;
namespace sr = m::sensor;
namespace br = m::board;
using m::ModeProgram;

// Line time by speed 0, 1, 2 and above. Fast link, full resolution by [high
// bit depth][low noise]; fast link binned by mode; USB 2.0 by [mode][high bit
// depth].
constexpr uint16_t kFastFull[2][2][3] = {{{1180, 790, 590}, {1720, 1152, 860}},
                                         {{2360, 1580, 1180}, {3560, 2384, 1780}}};
constexpr uint16_t kFastBinned[2][3] = {{1500, 1004, 750}, {740, 496, 370}};
constexpr uint16_t kSlow[3][2][3] = {{{14160, 9480, 7080}, {28320, 18960, 14160}},
                                     {{7080, 4740, 3540}, {14160, 9480, 7080}},
                                     {{4440, 2972, 2220}, {8880, 5944, 4440}}};

constexpr RoiRule kRoi = {16, 12, kAllResolutions, 0, 0, 96, 24, false};

constexpr RegProgram kWake = Program(ProgramTarget::kBoard, ProgramEnd::kEach, m::kWakeRows);

class Scmos09050kpa : public SonyBulkBoard<Scmos09050kpa> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(m::kOpen.id, 180.0);

  Scmos09050kpa(const CamModel* model, Implcfg* cfg, const char16_t* path) : SonyBulkBoard(kSensor, model, cfg, path) {}

  HRESULT OpenUSB() override { return OpenWithChipCheck(*this, m::kOpen); }  // PlBase 1

  uint32_t GetCaps() override {  // 3
    return BoardCapsOf(*this, {0, devcap::kTailLight, kTailLightVersion});
  }

  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    uint32_t lines = LinesHalfUp(micros, kClockMHz, static_cast<int32_t>(line_));
    if (lines == 0) lines = 1;
    const uint32_t v0 = winH_ + 48;
    const uint8_t mode = Resolution();
    uint32_t frame = v0, shutter = 3;
    if (lines < v0 - 3) {
      shutter = v0 - lines;
      if ((mode == 0 && !Pl().GetLowNoise()) || mode == 2) shutter >>= 1;
    } else {
      frame = lines > 0xFFFFFFFFu - 3 ? 0xFFFFFFFFu : lines + 3;  // wide enough for the longest exposure
    }
    // The board's long-exposure timer: the frame period less 0.3 s, wrapping
    // for shorter frames as the board expects.
    const uint64_t timer = uint64_t{line_} * frame - kLongTimerOffset;
    BulkList list = List();
    list.Bridge(sr::kShutterLow, shutter & 0xFF).Bridge(sr::kShutterHigh, (shutter >> 8) & 0x7F);
    list.B(bulkreg::kFrameLengthHigh, frame >> 16).B(bulkreg::kFrameLengthLow, frame & 0xFFFF);
    list.B(br::kLongTimerTop, (timer >> 32) & 0xFFFF).B(br::kLongTimerHigh, (timer >> 16) & 0xFFFF);
    list.B(br::kLongTimerLow, timer & 0xFFFF);
    return SendBulk(*this, list);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t code = static_cast<uint16_t>(4095 - 409500u / (gain ? gain : 1u));
    BulkList list = List();
    list.Bridge(sr::kGainLow, code & 0xFF).Bridge(sr::kGainHigh, (code >> 8) & 0x0F);
    return SendBulk(*this, list);
  }

  HRESULT SetSpeed(uint16_t level) override {  // 16
    WriteDdrFrame(winW_, winH_);
    const unsigned s = level < 2 ? level : 2;
    const uint8_t mode = Resolution() < 3 ? Resolution() : 0;
    const unsigned hb = HighBitDepth() ? 1 : 0, ln = Pl().GetLowNoise() ? 1 : 0;
    if (!FastLink())
      line_ = kSlow[mode][hb][s];
    else
      line_ = mode == 0 ? kFastFull[hb][ln][s] : kFastBinned[mode - 1][s];
    return bWriteReg(bulkreg::kLineLength, static_cast<uint16_t>(line_));
  }
  using PlBase::SetSpeed;

  void SetHighBitDepth(bool) override {  // 20
    if (Resolution() == 0) WriteModeTable();
    bWriteReg(bulkreg::kHighBitDepth, HighBitDepth() ? 1 : 0);
    WriteDdrFrame(winW_, winH_);
    ReapplySpeed();
  }

  void SetTriggerMode() override {  // 22
    Trigger(triggerMode ? 0 : 0xFFFF);
    host::SleepMs(20);
    bFifoReset();
    host::SleepMs(30);
  }

  // A single exposure longer than 5 s runs on the board's long-exposure
  // timer; any other count re-arms the frame counter. Each path stops at
  // its first failed write.
  HRESULT Trigger(uint16_t count) override {  // 23
    const bool longSingle = count == 1 && Pl().CurExpoTime() > kLongSingleExposureUs;
    const RegRow arm[] = {m::kRearmPause, m::kArmRows[0], m::kArmRows[1], {bulkreg::kFrameCounter, count}};
    HRESULT hr;
    if ((hr = longSingle ? WriteRows(m::kLongTriggerOpen) : WriteRows(m::kTriggerOpen)) < 0 || (hr = DdrFlush()) < 0 ||
        (hr = longSingle ? WriteRows(m::kLongTriggerRun) : WriteRows(arm)) < 0)
      return hr;
    return S_OK;
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiRule(rect, kRoi, Resolution(), FullWidth(), FullHeight());
    return S_OK;
  }

  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    const uint16_t v = HighBitDepth() ? level : static_cast<uint16_t>((level << 6) + 0x20);
    BulkList list = List();
    list.Bridge(sr::kBlackLevelLow, v & 0xFF).Bridge(sr::kBlackLevelHigh, (v >> 8) & 0x3F);
    list.Bridge(sr::kBlackLevel2Low, v & 0xFF).Bridge(sr::kBlackLevel2High, (v >> 8) & 0x3F);
    return SendBulk(*this, list);
  }

  // Only the full-resolution readout has a low-noise form.
  HRESULT SetLowNoise(int32_t) override {  // 39
    if (Resolution() != 0) return S_OK;
    SendFullProgram();
    bWriteReg(bulkreg::kCropTop, Pl().GetLowNoise() ? 17 : 19);
    ReapplySpeed();
    return S_OK;
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    WriteDdrFrame(w, h);
    StoreWindow(w, h, x, y);
    BulkList list = List();
    const uint8_t mode = Resolution();
    if (mode == 0) {
      list.Bridge(sr::kWindowLead, 0x01).Bridge(sr::kColumnWindow, 0x01).Bridge(sr::kColumnMode, 0x04);
      list.Bridge(sr::kLeftLow, (x >> 4) & 0xFF).Bridge(sr::kLeftHigh, (x >> 12) & 1);
      list.Bridge(sr::kColumnsLow, (w + 40) & 0xFF).Bridge(sr::kColumnsHigh, ((w + 40) >> 8) & 0x7F);
      list.Bridge(sr::kTopLow, (y + 15) & 0xFF).Bridge(sr::kTopHigh, ((y + 15) >> 8) & 0x3F);
      list.Bridge(sr::kRowsLow, (h + 11) & 0xFF).Bridge(sr::kRowsHigh, ((h + 11) >> 8) & 0x3F);
      list.B(bulkreg::kCropWidth, w / 4)
          .B(bulkreg::kCropHeight, h)
          .B(bulkreg::kCropLeft, 0)
          .B(bulkreg::kCropTop, Pl().GetLowNoise() ? 17 : 19);
    } else {
      const uint32_t row = (mode == 1 ? 2u : 3u) * y + 15, height = h + (mode == 1 ? 11u : 25u);
      list.Bridge(sr::kWindowLead, 0x01).Bridge(sr::kColumnWindow, 0x00).Bridge(sr::kColumnMode, 0x00);
      list.Bridge(sr::kTopLow, row & 0xFF).Bridge(sr::kTopHigh, (row >> 8) & 0x3F);
      list.Bridge(sr::kRowsLow, height & 0xFF).Bridge(sr::kRowsHigh, (height >> 8) & 0x3F);
      list.B(bulkreg::kCropWidth, w / 4)
          .B(bulkreg::kCropHeight, h)
          .B(bulkreg::kCropLeft, (x + 4) / 4)
          .B(bulkreg::kCropTop, mode == 1 ? 11 : 13);
    }
    SendBulk(*this, list);
    return ReapplySpeed();
  }

  HRESULT SensorInit(uint32_t) override {  // ICam 194, after the pipeline's first step
    RunProgramWith(kWake, [this](ProgramTarget, uint16_t reg, uint16_t value) { return bWriteReg(reg, value); });
    HRESULT hr = SendBulk(*this, m::kStartProgram, sizeof m::kStartProgram / sizeof m::kStartProgram[0]);
    if (hr < 0 || (hr = bWriteReg(bulkreg::kHighBitDepth, HighBitDepth() ? 1 : 0)) < 0) return hr;
    WriteBridged(sr::kHighFullwell, Pl().highFullwell ? sr::kHighFullwellOn : 0x00);  // taken at each start only
    WriteModeTable();
    for (const auto& row : m::kAfterModeRows) WriteBridged(row[0], static_cast<uint8_t>(row[1]));
    host::SleepMs(10);
    if (!triggerMode) bWriteReg(bulkreg::kFrameCounter, 0xFFFF);
    return bWriteReg(bulkreg::kStream, 1);
  }

  // The sensor in standby, then the fan off (slot 35; this camera has none,
  // so its answer does not count).
  HRESULT Standby() override {  // ICam 195
    bWriteReg(bulkreg::kFrameCounter, 0);
    const HRESULT hr = WriteBridged(sr::kStandby, 0x01);
    static_cast<Cam*>(this)->SetFan(0);
    return hr;
  }

 private:
  HRESULT WriteBridged(uint16_t reg, uint8_t value) {
    const BulkRecord r = BridgeRecord(reg, value);
    return bWriteReg(r.reg, r.value);
  }

  template <size_t N>
  HRESULT WriteRows(const RegRow (&rows)[N]) {
    return RunProgramWith(Program(ProgramTarget::kBoard, ProgramEnd::kStops, rows),
                          [this](ProgramTarget, uint16_t reg, uint16_t value) { return bWriteReg(reg, value); });
  }

  void Send(const ModeProgram& p) { SendBulk(*this, p.rows, sizeof p.rows / sizeof p.rows[0]); }
  void SendFullProgram() { Send(m::kFull[HighBitDepth() ? 1 : 0][Pl().GetLowNoise() ? 1 : 0]); }

  void WriteModeTable() {
    const uint8_t mode = Resolution();
    bWriteReg(bulkreg::kReadout, mode);
    if (mode == 0) {
      WriteBridged(sr::kReadoutSelector, 0x00);
      SendFullProgram();
    } else {
      Send(mode == 1 ? m::kBinned2 : m::kBinned3);
    }
    SetWindow(static_cast<uint16_t>(FullWidth()), static_cast<uint16_t>(FullHeight()), 0, 0);
  }

  // The frame memory for a w x h window, with this board's packet layout:
  // 512-byte packets at high bit depth, 1024-byte ones otherwise.
  void WriteDdrFrame(uint32_t w, uint32_t h) {
    const bool hb = HighBitDepth();
    const DdrLayout d = DdrLayoutOf(w, h, hb);
    slots_ = d.slots;
    const uint32_t pixels = w * h, all = uint32_t{d.slots} * d.slotBytes;
    const uint32_t packet = hb ? 512 : 1024, tail = hb ? pixels + 32 : pixels + 64;
    BulkList list = List();
    list.B(bulkreg::kSlots, Pl().realtime ? 0 : d.slots)
        .B(bulkreg::kSlotBytesLow, d.slotBytes & 0xFFF8)
        .B(bulkreg::kSlotBytesHigh, d.slotBytes >> 16);
    list.B(bulkreg::kMemoryBytesLow, all & 0xFFFF).B(bulkreg::kMemoryBytesHigh, all >> 16);
    const uint32_t packets = tail / packet;
    list.B(bulkreg::kPacketWords, (tail % packet) / (hb ? 8 : 16))
        .B(bulkreg::kPacketBlocksLow, packets & 0xFFFF)
        .B(bulkreg::kPacketBlocksHigh, packets >> 16);
    SendBulk(*this, list);
  }
};

}  // namespace

ICam* CreateScmos09050kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Scmos09050kpa>>(path, std::move(cfg), model);
}

}  // namespace vantrel
