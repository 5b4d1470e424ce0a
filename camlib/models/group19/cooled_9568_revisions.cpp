// The family camera of the cooled 9568 x 6380 cameras on the two revisions
// of their chip-0x1291 board without I/O lines (Cooled9568RevisionDesc,
// cooled_9568_revisions_desc.h), compiled once. A class of its own: no
// family camera keeps a frame VMAX of the window's height and 60 lines
// with the shutter in single lines (binned 2, and the full readout with
// low noise) or pairs, a frame time 21,600,000 ticks short of the frame, a
// full-resolution line scaled by the window's width above floors by low
// noise and sample width, or a single trigger that takes one of three paths
// by the exposure. The two revisions differ in their registers, in how
// lists travel (pair lists, record lists), in the speed's line, the packet
// layout or frame memory, the open, the start and the cooling; these are
// the branches on `later`.
#include <algorithm>

#include "device/caps.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/cooled_9568_first_board.h"
#include "models/common/first_cooled_board.h"
#include "models/common/memory_hold_board.h"
#include "models/common/sensor_9568.h"
#include "models/core/packet_layout.h"
#include "models/core/sensor_rules.h"
#include "models/group19/cooled_9568_revisions_desc.h"
#include "models/sonycmos/board_cooling.h"
#include "models/sonycmos/powered_cooling.h"
#include "models/sonycmos/sony_board.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

using sensor9568::Sen;
namespace sensor = sensor9568::sensor;

// The board registers whose place the revisions change.
struct Registers {
  uint16_t gate;                        // 0 stops, n frames, 0xFFFF free running
  uint16_t frameHigh, frameLow;         // VMAX
  uint16_t timeTop, timeHigh, timeLow;  // the frame time, bits 32-47, 16-31, 0-15
  uint16_t line;                        // the line length
  uint16_t cropWidth, cropHeight, cropLeft, cropCode;
  uint16_t sampleWidth;   // 0x2000 at high bit depth, 0x0400 at 8 bits
  uint16_t sampleMode;    // the full readout's: 3 at high bit depth, 1 at 8 bits
  uint16_t longExposure;  // 1 while a long exposure is served
  uint16_t startCode;     // 0x9E at start-up
};
constexpr Registers kFirst = {0x0A00, 0x4000, 0x5000, 0x4400, 0x4500, 0x4600, 0x8000, 0xA200,
                              0xA400, 0xA600, 0xA800, 0x1D00, 0x0300, 0xB600, 0xBF00};
constexpr Registers kLater = {0x0100, 0x0500, 0x0600, 0x1F05, 0x1F06, 0x1F07, 0x0700, 0x0800,
                              0x0900, 0x0A00, 0x0B00, 0x1A00, 0x1F02, 0x1F03, 0x1F04};
constexpr uint16_t kHighBitDepth = sonyboard::kHighBitDepth;
constexpr uint16_t kReadoutFirst = 0x2000;  // the first revision's readout: the resolution
constexpr uint16_t kReadoutLater = 0x0400;  // the later's
constexpr uint16_t kTimingUnit = 0x1F08;    // the later revision's, on before the sensor starts
constexpr uint16_t kStart = 0xEE00;
constexpr uint16_t kFlushStrobe = ioboard::kFlushStrobe;
constexpr uint16_t kFirmware = 0xFE00;
// The later revision's frame memory (its packet registers are the first's).
constexpr uint16_t kSlots = ioboard::kSlots, kSlotBytesLow = ioboard::kSlotBytesLow,
                   kSlotBytesHigh = ioboard::kSlotBytesHigh;
constexpr uint16_t kMemoryLow = 0xBC00, kMemoryHigh = 0xBE00;
constexpr uint16_t kPacketTail = ioboard::kPacketTail, kPacketsLow = 0x5C00, kPacketsHigh = ioboard::kPacketsHigh;

// The sensor's trigger state and the range of its gain.
constexpr uint16_t kDrive = sensor9568::sensor::kDrive, kTriggerMode = sensor9568::sensor::kTriggerMode;
constexpr uint16_t kGainRange = 0x002D, kGainRangeB = 0x004D;
constexpr uint16_t kCropOn = sensor9568::sensor::kCropOn, kCropOnB = sensor9568::sensor::kCropOnB;
constexpr uint16_t kColumn = sensor9568::sensor::kColumn, kColumns = sensor9568::sensor::kColumns;

constexpr uint32_t kInitialLine = 1200;
constexpr double kTickMHz = 180.0;  // the trailer's tick counter
// Above this a single frame of the first revision leaves the ordinary
// trigger path (the later revision's threshold).
constexpr uint32_t kShortTriggerUs = 150000, kShortTriggerLaterUs = 200000;
constexpr uint16_t kWidth = sensor9568::kWidth;
constexpr uint32_t kFullLead = 32;  // ticks the full readout's line adds to its scaled base

// The open: the chip in 0xFFFF, 100 ms before each read and 30 ms after a
// miss; the first revision then sets its readout index 1 and waits 100 ms,
// the later reads its firmware version word.
constexpr BoardChipCheck kLaterOpen = {0xFFFF, sensor9568::kChipId, 100, 30, false, kFirmware, false, false};
constexpr SonyBoardSensor kFirstBoard = first9568board::BoardSensor(kInitialLine);
constexpr SonyBoardSensor kLaterBoard = {kLaterOpen, 0, 68, kInitialLine};

constexpr UsbModelConsts Consts() {
  UsbModelConsts c = SonyBoardConsts(68);
  c.tickMHz = kTickMHz;
  return c;
}

// The readout programs: binned 2 and 3 of 163 rows, the full readouts of
// 158 by sample width and low noise, each with its readout code second and
// 0x0A96 = 1 last. The rest (pages 0x00 to 0x07 and 0x0A; among them the
// binned programs' 0x0006 = 0x1D / 0x27 and 0x0016 = 2 / 3 and their
// cleared crop 0x00A5, 0x00A6, 0x0187, 0x018C, 0x018D, and the 71 rows the
// full readout's sample widths differ in) is not known in its places and
// never sent.
template <uint8_t kCode>
inline constexpr RegRow kBinnedRows[] = {Unknown(1), Sen(0x0001, kCode), Unknown(160), Sen(0x0A96, 0x01)};
template <uint8_t kCode>
inline constexpr RegRow kFullRows[] = {Unknown(1), Sen(0x0001, kCode), Unknown(155), Sen(0x0A96, 0x01)};
static_assert(ProgramRows(kBinnedRows<0x85>) == 163 && ProgramRows(kFullRows<0x80>) == 158, "the programs' rows");
constexpr RowTable ProgramOf(uint8_t res, bool high, bool lowNoise) {
  if (res == 1) return Rows(kBinnedRows<0x85>);
  if (res == 2) return Rows(kBinnedRows<0x89>);
  if (high) return lowNoise ? Rows(kFullRows<0x01>) : Rows(kFullRows<0x00>);
  return lowNoise ? Rows(kFullRows<0x81>) : Rows(kFullRows<0x80>);
}

// The line's base by link [USB 3], speed (0, 1, 2 and above), resolution
// and sample width {8 bits, high bit depth, high with low noise}; the later
// revision takes the speed-2 row and divides it by the speed.
struct LineBase {
  uint16_t narrow, wide, wideLowNoise;
};
inline constexpr LineBase kLines[2][3][3] = {{{{29500, 59000, 59000}, {9600, 19200, 19200}, {6250, 12500, 12500}},
                                              {{19000, 38000, 38000}, {6400, 12800, 12800}, {4150, 8300, 8300}},
                                              {{14400, 28800, 28800}, {4712, 9424, 9424}, {2952, 5904, 5904}}},
                                             {{{3600, 7200, 12000}, {2400, 4800, 4800}, {1200, 2200, 2200}},
                                              {{2400, 4800, 9000}, {1700, 3400, 3400}, {800, 1600, 1600}},
                                              {{1800, 3600, 5800}, {1180, 2360, 2360}, {600, 1100, 1100}}}};

// The start's rows: the first revision's after 100 ms, the later's behind
// its timing unit (with 0x009E where the first writes 0x019E).
constexpr RegRow kFirstStart[] = {vantrel::Pause(100), Sen(0x0040, 0x00), Sen(0x0041, 0x00), Sen(0x0042, 0x00),
                                  Sen(0x0043, 0x00),   Sen(0x019E, 0x01), Sen(0x0000, 0x04), Sen(0x0002, 0x10),
                                  Sen(0x0005, 0x01),   Sen(0x004F, 0x08), Sen(0x0113, 0x00), {kFirst.startCode, 0x9E}};
constexpr RegRow kLaterStart[] = {vantrel::Pause(50), {kTimingUnit, 1},        vantrel::Pause(50), Sen(0x0040, 0x00),
                                  Sen(0x0041, 0x00),  Sen(0x0042, 0x00),       Sen(0x0043, 0x00),  Sen(0x009E, 0x01),
                                  Sen(0x0000, 0x04),  Sen(0x0002, 0x10),       Sen(0x0005, 0x01),  Sen(0x004F, 0x08),
                                  Sen(0x0113, 0x00),  {kLater.startCode, 0x9E}};

// The first revision's cooling: the TEC block behind 0x4700 with its fan
// at 0xB100 (a failing set-up write is returned and leaves it unpowered).
using first9568board::kTec;

// A class, not a model: the family camera that runs every
// Cooled9568RevisionDesc description.
class Cooled9568RevisionCamera : public SonyBoard<Cooled9568RevisionCamera> {
  using Base = SonyBoard<Cooled9568RevisionCamera>;

 public:
  static constexpr UsbModelConsts kUsb = Consts();

  Cooled9568RevisionCamera(const CamModel* model, Implcfg* cfg, const char16_t* path,
                           const Cooled9568RevisionDesc& desc)
      : Base(desc.later ? kLaterBoard : kFirstBoard, model, cfg, path),
        d_(desc),
        r_(desc.later ? kLater : kFirst),
        cooling_(BoardCooling::Writes::kPaced, true) {
    line_ = kInitialLine;
  }

  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {  // PlBase 3
    return UsbReadFrame(*this, *this, kUsb, frame, width, height, abort);
  }
  void IspEnable() override { UsbIspEnable(*this, kUsb); }  // PlBase 4

  // 1 on the first revision; the tail light's bit from firmware 1056 on the
  // later; with both the device's defect correction and black level.
  uint32_t GetCaps() override {  // 3
    return d_.later ? BoardCapsOf(*this, {0, devcap::kTailLight, 1056, true})
                    : BoardCapsOf(*this, {devcap::kReload, 0, 0, true});
  }

  // The shutter and frame length of the window, the frame time; one list.
  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const Timing e = TimingOf(time);
    const uint64_t m = uint64_t{line_} * e.vmax - sensor9568::kPeriodOffsetTicks;
    const RowList<7> rows(Sen(sensor::kShutter, e.shs & 0xFF), Sen(sensor::kShutter + 1, (e.shs >> 8) & 0x7F),
                          Word(r_.frameHigh, e.vmax >> 16), Word(r_.frameLow, e.vmax), Word(r_.timeTop, m >> 32),
                          Word(r_.timeHigh, m >> 16), Word(r_.timeLow, m));
    return SendList(rows.data(), rows.size());
  }

  // The code in both gain pairs, then its range.
  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t code = sensor9568::GainCode(gain);
    const bool high = code >= 3580, mid = code >= 2043;
    RowList<6> rows;
    for (const RegRow& row : sensor9568::GainRows(gain)) rows.Add(row);
    rows.Add(Sen(kGainRange, high ? 0x10 : 0x00));
    rows.Add(Sen(kGainRangeB, high ? 0x04 : mid ? 0x02 : 0x00));
    return SendList(rows.data(), rows.size());
  }

  // The packets or frame memory of the window, the line of the speed, the
  // sample width's code (its result).
  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t speed) override {  // 16
    const bool high = HighBitDepth();
    if (d_.later)
      WriteFrameMemory(winW_, winH_);
    else
      WritePacketLayout(winW_, winH_, high);
    uint32_t line = LineBaseOf(d_.later ? 2 : speed);
    if (d_.later) line = line * 10 / (uint32_t{speed} + 1);
    line_ = line;
    bWriteReg(r_.line, static_cast<uint16_t>(line_));
    return bWriteReg(r_.sampleWidth, high ? 0x2000 : 0x0400);
  }

  // The later revision's video: the gate free unless in a trigger mode,
  // then the start flag.
  HRESULT StartStep() override {  // 19
    if (!d_.later) return Base::StartStep();
    if (!triggerMode) {
      const HRESULT hr = bWriteReg(r_.gate, 0xFFFF);
      if (hr < 0) return hr;
    }
    return bWriteReg(kStart, 1);
  }

  // At full resolution the program for the new width first; the flag, the
  // window (the later revision's from the camera's rectangle) and its
  // packets, the speed again.
  void SetHighBitDepth(bool) override {  // 20
    if (Resolution() == 0) WriteModeTable();
    const bool high = HighBitDepth();
    bWriteReg(kHighBitDepth, high ? 1 : 0);
    if (d_.later) {
      const RECT rect = {roiDevice[0], roiDevice[1], roiDevice[2], roiDevice[3]};
      WriteRoi(&rect);
      WriteFrameMemory(winW_, winH_);
    } else {
      WritePacketLayout(winW_, winH_, high);
    }
    ReapplySpeed();
  }

  HRESULT Trigger(uint16_t n) override {  // 23
    const uint32_t e = Pl().CurExpoTime();
    const uint32_t shortest = d_.later ? kShortTriggerLaterUs : kShortTriggerUs;
    if (n == 1 && e > sensor9568::kLongExposureUs) return LongTrigger();
    if (n == 1 && e > shortest) return MiddleTrigger();
    const RegRow rows[] = {{r_.longExposure, 0},
                           Sen(kDrive, sensor9568::kDriveNormal),
                           Sen(kTriggerMode, sensor9568::kTriggerNormal),
                           {r_.gate, 0},
                           vantrel::Pause(1)};
    HRESULT hr = WriteSingly(rows);
    if (hr < 0) return hr;
    DdrFlush();
    host::SleepMs(10);
    return bWriteReg(r_.gate, n);
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    if (rect) NormalizeRoiRule(rect, kRoi, Resolution(), RowWidth(), RowHeight());
    return S_OK;
  }

  // The later revision's status light.
  HRESULT SetLEDState(uint16_t, uint16_t state, uint16_t) override {  // 26
    return d_.later ? WriteStatusLight(*this, state) : E_NOTIMPL;
  }

  // A failing switch-off is reported: the heater may still be running.
  HRESULT SetHeat(uint16_t level) override {  // 32
    if (!d_.later) return first9568board::SetHeat(*this, level);
    const uint16_t levels[4] = {350, 250, 150, d_.heaterLevel4};
    return cooling_.SetHeat(*this, level, levels);
  }
  HRESULT SetTEC(int32_t on) override {  // 33
    return d_.later ? cooling_.SetTec(*this, on != 0) : poweredcooling::SetTec(*this, on != 0, kTec);
  }
  HRESULT SetTECTarget(int32_t target) override {  // 34
    return d_.later ? cooling_.SetTecTarget(*this, target) : first9568board::SetTecTarget(*this, target);
  }
  HRESULT SetFan(int32_t level) override {  // 35
    return d_.later ? cooling_.SetFan(*this, level, 10) : firstcooled::SetFan(*this, level, kTec);
  }

  HRESULT SetCG(int32_t on) override {  // 36
    const RegRow row = Sen(sensor::kConversionGain, on ? sensor9568::kHighCg : sensor9568::kLowCg);
    return bWriteReg(row.reg, row.value);
  }

  // Both copies: at high bit depth the level's bytes, at 8 bits 0x80 and
  // its low byte.
  HRESULT SetBlackLevel(uint16_t v) override {  // 37
    const bool high = HighBitDepth();
    const uint8_t lo = high ? v & 0xFF : 0x80, hi = high ? v >> 8 : v & 0xFF;
    const RegRow rows[] = {Sen(sensor::kBlackLevel, lo), Sen(sensor::kBlackLevel + 1, hi),
                           Sen(sensor::kBlackLevelB, lo), Sen(sensor::kBlackLevelB + 1, hi)};
    return SendList(rows, 4);
  }

  // The converter woken while the TEC is unpowered; the first revision
  // keeps it in 0x8800.
  HRESULT GetTemperature(int16_t* tenths) override {  // 38
    if (d_.later) return cooling_.Temperature(*this, tenths);
    return first9568board::Temperature(*this, tenths);
  }

  // Full resolution only: its program for the state, the stored window,
  // the speed again.
  HRESULT SetLowNoise(int32_t) override {  // 39
    if (Resolution() != 0) return S_OK;
    SendProgram();
    SetWindow(winW_, winH_, winX_, winY_);
    ReapplySpeed();
    return S_OK;
  }

  // The strobe up around a FIFO reset, the first failure returned.
  HRESULT DdrFlush() override { return memoryhold::FlushThrough(*this, kFlushStrobe); }  // 49

  // The later revision's frame memory: no frame count in real time, the
  // window's count again after it.
  HRESULT SetRealtime(bool on) override {  // 50
    if (!d_.later) return E_NOTIMPL;
    return bWriteReg(kSlots, on ? 0 : slots_);
  }

  HRESULT GetTecVoltage(uint32_t* voltage) override {  // 83
    return d_.later ? poweredcooling::ReadTecVoltage(*this, voltage) : Base::GetTecVoltage(voltage);
  }

  HRESULT SetTailLight(int32_t on) override {  // 121
    if (!d_.later) return Base::SetTailLight(on);
    if (fpgaVersion < 1056) return E_NOTIMPL;
    return WriteStatusLight(*this, static_cast<uint16_t>(on));
  }

  HRESULT GetFpgaVersion(uint16_t* version) override {  // 146
    return d_.later ? GetStoredFpgaVersion(*this, version) : Base::GetFpgaVersion(version);
  }

  // The window's rows by resolution (the first revision's as single
  // writes, the later's as one list), then the speed again.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    winW_ = w;
    winH_ = h;
    winX_ = x;
    winY_ = y;
    const uint8_t res = Resolution();
    const uint32_t first = sensor9568::StartRow(res > 2 ? 0 : res, y), rows = h + sensor9568::kRowPad;
    RowList<14> list;
    if (res == 1 || res == 2) {
      list.Add(Sen(kCropOn, 0x00));
      list.Add(Sen(kCropOnB, 0x00));
    } else {
      for (const RegRow& row :
           {Sen(kCropOn, 0x01), Sen(kCropOnB, 0x04), Sen(kColumn, (x >> 4) & 0xFF), Sen(kColumn + 1, (x >> 12) & 0x03),
            Sen(kColumns, (w + 40) & 0xFF), Sen(kColumns + 1, ((w + 40) >> 8) & 0x7F)})
        list.Add(row);
    }
    const uint16_t offset = res == 1 ? (x + 12) >> 2 : res == 2 ? (x + 8) >> 2 : 6;
    const uint16_t code = res == 1 ? 29 : res == 2 ? 25 : Pl().GetLowNoise() ? 45 : 47;
    for (const RegRow& row : {Sen(sensor::kFirstRow, first & 0xFF), Sen(sensor::kFirstRow + 1, (first >> 8) & 0x3F),
                              Sen(sensor::kRows, rows & 0xFF), Sen(sensor::kRows + 1, (rows >> 8) & 0x3F),
                              RegRow{r_.cropWidth, static_cast<uint16_t>(w >> 2)}, RegRow{r_.cropHeight, h},
                              RegRow{r_.cropLeft, offset}, RegRow{r_.cropCode, code}})
      list.Add(row);
    const HRESULT hr = d_.later ? SendBulkRows(*this, list) : WriteSingly(list.data(), list.size());
    if (hr < 0) return hr;
    return ReapplySpeed();
  }

  // The first revision's readout program at start, the sensor's gate
  // opened at once in video; the later's gate waits for the start step.
  HRESULT SensorInit(uint32_t) override {  // ICam 194
    HRESULT hr = d_.later ? SendBulkRows(*this, kLaterStart) : WriteSingly(kFirstStart);
    if (hr < 0 || (hr = bWriteReg(kHighBitDepth, HighBitDepth() ? 1 : 0)) < 0) return hr;
    WriteModeTable();
    host::SleepMs(10);
    if (d_.later) return S_OK;
    if (!triggerMode && (hr = bWriteReg(r_.gate, 0xFFFF)) < 0) return hr;
    return bWriteReg(kStart, 1);
  }

  // ICam 195: the gate shut, the sensor in standby; the first revision
  // then powers its TEC block down. Nothing is reported.
  HRESULT Standby() override {
    if (bWriteReg(r_.gate, 0) < 0) return S_OK;
    const RegRow standby = Sen(sensor::kStandby, 0x01);
    if (bWriteReg(standby.reg, standby.value) >= 0 && !d_.later) first9568board::PowerDown(*this);
    return S_OK;
  }

 private:
  struct Timing {
    uint32_t shs, vmax;
  };

  // The windows these cameras take: left and right to 16 columns, top and
  // bottom to 4 rows, at least 96 x 32.
  static constexpr RoiRule kRoi = {16, 4, kAllResolutions, 0, 0, 96, 32, false};

  static constexpr RegRow Word(uint16_t reg, uint64_t value) { return {reg, static_cast<uint16_t>(value & 0xFFFF)}; }

  // Lines rounded to the nearest at 72 ticks a microsecond; VMAX the
  // window's height and 60. Binned 2, and the full readout with low noise,
  // count the shutter in single lines (at least 1, below VMAX - 1), the
  // others in pairs (at least 2, below VMAX - 2); a longer exposure
  // stretches the frame with the shortest shutter, 1.
  Timing TimingOf(uint32_t time) {
    const uint8_t res = Resolution();
    const bool single = res == 1 || (res == 0 && Pl().GetLowNoise());
    const uint32_t least = single ? 1 : 2;
    uint32_t lines = std::max(LinesHalfUp(time, 72, static_cast<int32_t>(line_)), least);
    const uint32_t vmax = winH_ + sensor9568::kFrameMargin;
    if (lines < vmax - least) return {single ? vmax - lines : (vmax - lines) >> 1, vmax};
    return {1, lines >= 0xFFFFFFFDu ? 0xFFFFFFFDu : lines + least};
  }

  // The line's base of the state; at full resolution scaled to the
  // window's width and held above the floor.
  uint32_t LineBaseOf(uint16_t speed) {
    const uint8_t res = Resolution();
    const bool high = HighBitDepth(), lowNoise = Pl().GetLowNoise();
    const LineBase& b = kLines[Link() ? 1 : 0][std::min<uint16_t>(speed, 2)][std::min<uint8_t>(res, 2)];
    const uint32_t base = !high ? b.narrow : lowNoise ? b.wideLowNoise : b.wide;
    if (res != 0) return base;
    const auto scaled = static_cast<uint32_t>(kFullLead + double(winW_) * base / kWidth);
    return std::max(scaled, sensor9568::kFullLineFloor[lowNoise ? 1 : 0][high ? 1 : 0]);
  }

  // The first revision's packets by row: 1024-pixel packets and 16-pixel
  // units at 8 bits, 512 and 8 at high bit depth, a row's rest one packet
  // more.
  void WritePacketLayout(uint32_t w, uint32_t h, bool high) {
    const PacketLayout p = LayoutOf(high ? PacketRule::kRowHalfKiloPackets : PacketRule::kRowPackets, w, h, 1);
    WritePackets(*this, p.tail, p.packets);
  }

  // The later revision's frame memory of the window, its packets in the
  // same list: frames of the window's bytes and 4096 more, as many as the
  // memory holds less one; the frame's 1024-byte packets and the 16-byte
  // units past them, 64 bytes more.
  void WriteFrameMemory(uint32_t w, uint32_t h) {
    const bool high = HighBitDepth();
    const uint32_t bytes = w * h * (high ? 2 : 1) + 4096;
    slots_ = FrameSlotsOf(bytes);
    const uint32_t all = uint32_t{slots_} * bytes;
    const PacketLayout p = LayoutOf(PacketRule::kKiloPacketsAndRest, w, h, high ? 2 : 1);
    const RegRow rows[] = {{kSlots, static_cast<uint16_t>(Pl().realtime ? 0 : slots_)},
                           Word(kSlotBytesLow, bytes & 0xFFF8),
                           Word(kSlotBytesHigh, bytes >> 16),
                           Word(kMemoryLow, all),
                           Word(kMemoryHigh, all >> 16),
                           {kPacketTail, p.tail},
                           Word(kPacketsLow, p.packets),
                           Word(kPacketsHigh, p.packets >> 16)};
    SendBulkRows(*this, rows);
  }

  // The readout: its index, the full one's sample mode, its program (whose
  // result is not looked at), then the resolution's whole window.
  void WriteModeTable() {
    const uint8_t res = Resolution();
    const bool full = res != 1 && res != 2;
    bWriteReg(d_.later ? kReadoutLater : kReadoutFirst, d_.later || !full ? res : 0);
    if (full) bWriteReg(r_.sampleMode, HighBitDepth() ? 3 : 1);
    SendProgram();
    SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
  }
  void SendProgram() {
    const RowTable p = ProgramOf(Resolution(), HighBitDepth(), Pl().GetLowNoise());
    SendList(p.rows, p.count);
  }

  // The middle path of a single frame: the sensor's trigger state, the gate
  // opened for one frame between closings, the flush, the frame.
  HRESULT MiddleTrigger() {
    const RegRow rows[] = {Sen(kTriggerMode, sensor9568::kTriggerNormal),
                           Sen(sensor::kStandby, 0x00),
                           {r_.longExposure, 0},
                           Sen(kDrive, sensor9568::kDriveNormal),
                           {r_.gate, 0},
                           {r_.gate, 1},
                           Sen(kDrive, sensor9568::kDriveNormal),
                           {r_.gate, 0},
                           vantrel::Pause(1)};
    HRESULT hr = WriteSingly(rows);
    if (hr < 0 || (hr = DdrFlush()) < 0) return hr;
    host::SleepMs(10);
    return bWriteReg(r_.gate, 1);
  }

  // A single frame past 5 s: the sensor into its long-exposure state, the
  // flush, the frame released with the control on, the sensor's long
  // trigger. The first revision writes the entry row by row and does not
  // look at the flush; the later sends both parts as record lists.
  HRESULT LongTrigger() {
    const RegRow in[] = {{r_.longExposure, 0},
                         Sen(kTriggerMode, sensor9568::kTriggerNormal),
                         Sen(sensor::kStandby, 0x00),
                         Sen(kDrive, sensor9568::kDriveNormal),
                         {r_.gate, 0},
                         {r_.gate, 1},
                         vantrel::Pause(10),
                         {r_.gate, 0},
                         Sen(kDrive, sensor9568::kDriveLong)};
    if (d_.later) {
      static constexpr RegRow kRun[] = {{kLater.longExposure, 1},
                                        vantrel::Pause(10),
                                        {kLater.gate, 1},
                                        vantrel::Pause(5),
                                        Sen(kTriggerMode, sensor9568::kTriggerLong),
                                        vantrel::Pause(100),
                                        {kLater.longExposure, 1}};
      HRESULT hr = SendBulkRows(*this, in);
      if (hr < 0 || (hr = DdrFlush()) < 0) return hr;
      return SendBulkRows(*this, kRun);
    }
    HRESULT hr = WriteSingly(in);
    if (hr < 0) return hr;
    DdrFlush();
    host::SleepMs(10);
    static constexpr RegRow kRelease[] = {{kFirst.longExposure, 1}, {kFirst.gate, 1}};
    if ((hr = SendPairRows(*this, kRelease)) < 0) return hr;
    static constexpr RegRow kFire[] = {
        vantrel::Pause(5), Sen(kTriggerMode, sensor9568::kTriggerLong), vantrel::Pause(100), {kFirst.longExposure, 1}};
    if ((hr = WriteSingly(kFire)) < 0) return hr;
    return S_OK;
  }

  // Rows as single writes, a pause a wait on the host; the first failure
  // ends them.
  HRESULT WriteSingly(const RegRow* rows, uint16_t count) {
    return Run({ProgramTarget::kBoard, ProgramEnd::kStops, rows, count});
  }
  template <size_t N>
  HRESULT WriteSingly(const RegRow (&rows)[N]) {
    return WriteSingly(rows, static_cast<uint16_t>(N));
  }
  // A list of writes as the revision sends it: a pair list, a record list.
  HRESULT SendList(const RegRow* rows, uint16_t count) {
    return d_.later ? SendBulkRows(*this, rows, count) : SendPairRows(*this, rows, count);
  }

  const Cooled9568RevisionDesc& d_;
  const Registers& r_;
  BoardCooling cooling_;  // the later revision's
  uint32_t line_;
  uint16_t winW_ = kWidth, winH_ = sensor9568::kHeight, winX_ = 0, winY_ = 0;
  uint16_t slots_ = 0;  // the later revision's frame count for the window
};

}  // namespace

ICam* NewCooled9568RevisionCamera(const Cooled9568RevisionDesc& desc, const char16_t* path,
                                  std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Cooled9568RevisionCamera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
