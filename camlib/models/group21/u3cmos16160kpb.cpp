// U3CMOS16160KPB's camera. A class of its own on SonyBoard<>: the 4632 x
// 3488 sensor of U3CMOS16160KPA (its shutter in 0x63/0x64, gain in 0x61, the
// same two start lists) on a board of two generations that the version
// word read at open tells apart: the later one (0x0500 to 0x0FFF) counts
// lines at 54 MHz, holds the resolution's window and sends 52 bytes after
// each frame; the earlier one counts at 53.539 MHz, is programmed in a
// longer start of its own, opens its gate with 1 and sends 4 bytes. Its line
// lengths, its still's exposure carried over by the resolutions' scale and
// its start differ from U3CMOS16160KPA's; no description holds them.
#include "models/group21/u3cmos16160kpb.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/sensor_4632x3488.h"
#include "models/sonycmos/sensor_1200_rules.h"
#include "models/sonycmos/sony_board.h"
#include "models/sonycmos/uncooled_4640.h"
#include "usb/impl_usb.h"

namespace vantrel::group21::u3cmos16160kpb {
namespace {

using namespace sensor1200;  // NOLINT: the board's registers

constexpr int32_t kStartLine = 7440;
// Chip 0x1200 in 0xFFFF, read at once and 30 ms after each miss, for 2 s;
// then the version word in 0xFEFF, whose read's result is the open's.
constexpr BoardChipCheck kOpen = {kChipRegister, kChipId, 0, 30, false, kVersionRegister, false, false, 2000};
constexpr SonyBoardSensor kBoard = {kOpen, 0, 52, kStartLine};

using namespace sensor4632;  // NOLINT: the sensor's registers and lists

// The later boards' version words.
constexpr uint16_t kLaterFrom = 0x0500, kLaterTo = 0x0FFF;
// Clocks a microsecond on the later and the earlier board.
constexpr double kClocksLater = 54.0, kClocksEarlier = 53.539;
// The longest frame.
constexpr uint64_t kMostLines = 0x1FFFF - 10;
// Line lengths by [USB 3][speed][resolution]; other speeds 7440.
constexpr uint16_t kLines[2][3][3] = {{{24860, 5900, 4400}, {12430, 3950, 3600}, {7440, 2970, 2930}},
                                      {{7440, 2376, 2936}, {3720, 1900, 2200}, {2480, 1548, 1638}}};
constexpr uint16_t kLineBeyond = 7440;
// The later board's window by resolution: its left and top.
constexpr uint16_t kWindowLeft[3] = {16, 8, 6}, kWindowTop[3] = {86, 50, 36};

uint8_t Index(uint8_t res) { return res < 3 ? res : 2; }

class Camera : public SonyBoard<Camera> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBoardConsts(52);
  static constexpr UsbModelConsts kUsbEarlier = SonyBoardConsts(4);

  Camera(const CamModel* model, Implcfg* cfg, const char16_t* path) : SonyBoard(kBoard, model, cfg, path) {}

  // PlBase 3: a still grab keeps the second frame; the trailer is the
  // board generation's.
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    return UsbReadFrameStillSecond(*this, *this, Later() ? kUsb : kUsbEarlier, frame, width, height, abort);
  }

  HRESULT SetExpoTime(uint32_t micros) override { return WriteExposure(micros); }  // 13

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    return bWriteSensor16(kSensorGain, GainWord(gain));
  }

  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    const uint16_t line = level < 3 ? kLines[Link()][level][Index(Resolution())] : kLineBeyond;
    lineLength_ = uncooled4640::OnLink(line, Link(), HighBitDepth());
    return bWriteReg(kLineLengthFirst, static_cast<uint16_t>(lineLength_));
  }

  void SetHighBitDepth(bool high) override {  // 20
    bWriteReg(kHighBitDepth, high ? 1 : 0);
    ReapplySpeed();
  }

  // The family's trigger: the gate belongs to the start and the still.
  void SetTriggerMode() override { CSonyCmos::SetTriggerMode(); }                 // 22
  HRESULT Trigger(uint16_t count) override { return CSonyCmos::Trigger(count); }  // 23

  // A region is cut from the resolution's whole frame on the host: the
  // board's window follows the resolution alone.
  HRESULT WriteRoi(const RECT*) override { return S_OK; }  // 156

  // 146: the version word read at open.
  HRESULT GetFpgaVersion(uint16_t* version) override {
    if (!version) return E_POINTER;
    *version = fpgaVersion;
    return S_OK;
  }

  // ICam 194: the later board after 100 ms in the resolution's program, the
  // earlier one in its longer start; a failed program or board list ends
  // it, the gate's opening is its result.
  HRESULT SensorInit(uint32_t) override {
    if (!Later()) return StartEarlier();
    host::SleepMs(100);
    const HRESULT hr = WriteModeTable();
    if (hr < 0) return hr;
    bWriteReg(kSensorMode, 1);
    host::SleepMs(20);
    bWriteReg(kHighBitDepth, HighBitDepth() ? 1 : 0);
    bWriteSensor16(kBlackClamp, 0);
    WriteBoardMode();
    return bWriteReg(kGate, 0xFFFF);
  }

  HRESULT Standby() override {  // ICam 195
    bWriteReg(kGate, 0);
    return bWriteSensor16(kSensorStandby, 0);
  }

  // ICam 196: the gate shut around the new resolution's programs; entering
  // a still the exposure goes over in the new resolution's scale, leaving
  // it the speed is forced as it is.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    const uint32_t micros = Pl().CurExpoTime();
    const uint32_t before = kScale[Index(Resolution())];
    const uint8_t target = StillTarget(res, entering);
    const uint32_t carried = micros * before / kScale[Index(target)];
    Pl().resolution = target;
    bWriteReg(kGate, 0);
    WriteModeTable();
    WriteBoardMode();
    if (entering) {
      SetSpeed(Pl().speed);
      host::SleepMs(5);
      WriteExposure(carried);
    } else {
      ReapplySpeed();
    }
    bWriteReg(kGate, Later() ? 0xFFFF : 1);
    host::SleepMs(100);
    return S_OK;
  }

 private:
  bool Later() const { return fpgaVersion >= kLaterFrom && fpgaVersion <= kLaterTo; }

  // trunc(c t / L + 0.5) lines, at least one, on the frame base of the
  // resolution; a frame of at most 0x1FFFF lines.
  HRESULT WriteExposure(uint32_t micros) {
    const double c = Later() ? kClocksLater : kClocksEarlier;
    uint64_t lines = uncooled4640::LinesOf(micros, c, static_cast<uint32_t>(lineLength_));
    if (lines > 0xFFFFFFFFull) lines = 0;
    lines = std::min(std::max<uint64_t>(lines, 1), kMostLines);
    return WriteShutter(*this, lines, kFrameBase[Index(Resolution())], kFrameLowFirst, kSensorShutterHigh,
                        kSensorShutter);
  }

  // The first list (its failure ends it), the resolution's readout rows,
  // the second list, whose result is returned.
  HRESULT WriteModeTable() { return WriteLists(*this, Resolution()); }

  // The resolution's bin mode and readout; on the later board 10 ms, its
  // window and the speed forced; then 10 ms.
  void WriteBoardMode() {
    const uint8_t res = Resolution();
    if (res < 3) {
      bWriteReg(kBinMode, res);
      bWriteReg(kSensorMode, static_cast<uint16_t>(res + 2));
    }
    if (Later()) {
      host::SleepMs(10);
      if (res < 3) {
        bWriteReg(kWinWidth, static_cast<uint16_t>(RowWidth() >> 2));
        bWriteReg(kWinHeight, static_cast<uint16_t>(RowHeight()));
        bWriteReg(kWinLeft, kWindowLeft[res]);
        bWriteReg(kWinTop, kWindowTop[res]);
      }
      ReapplySpeed();
    }
    host::SleepMs(10);
  }

  // The earlier board: the sensor's lists around the whole readout's rows
  // and the board's list (each failure ends it), the resolution's program
  // (likewise), the clamp, the board's mode, the speed forced, the gate at
  // 1, the result.
  HRESULT StartEarlier() {
    HRESULT hr = WriteList(*this, kFirstList);
    if (hr < 0) return hr;
    if ((hr = bWriteSensor16(kReadout, kReadoutWhole[0])) < 0) return hr;
    if ((hr = bWriteSensor16(kTiming, kReadoutWhole[1])) < 0) return hr;
    if ((hr = WriteList(*this, kSecondList)) < 0) return hr;
    const uint16_t board[] = {kSensorMode,    1,  kPauseRegister, 20,
                              kBinMode,       0,  kSensorMode,    2,
                              kPauseRegister, 20, kHighBitDepth,  HighBitDepth() ? uint16_t{1} : uint16_t{0},
                              kGate,          1,  kPauseRegister, 20,
                              kGate,          0,  kPauseRegister, 20};
    if ((hr = bWriteRegTable(board, static_cast<uint16_t>(std::size(board)))) < 0) return hr;
    if ((hr = WriteModeTable()) < 0) return hr;
    bWriteSensor16(kBlackClamp, 0);
    WriteBoardMode();
    ReapplySpeed();
    return bWriteReg(kGate, 1);
  }
};

}  // namespace

ICam* NewU3cmos16160kpb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group21::u3cmos16160kpb
