// ATR3CMOS08290KMB: the cooled monochrome camera of the 2.9 um 3840 x 2160
// sensor (chip 0x585A, binned 2 x 2 to 1920 x 1080) on the 24 MHz I/O-line
// board: a TEC with its target, a fan and a four-level heater beside the
// board's burst trigger, exposure sequencer, precise frame rate, line
// times from the bandwidth and conversion gain. Unlike its uncooled
// siblings it opens without the OEM identifier, tells its frame memory the
// packets per row, gives the board a fixed frame period of 2175 lines,
// switches the sample width without holding the stream, and takes stills
// by reprogramming the readout. Its sensor's analogue set is known only in
// part: the camera runs against the simulator only.
// A class of its own: its cooling, open, start-up, still switch and frame
// period are bodies no other camera of the board shares.
#include <iterator>

#include "host/clock.h"
#include "models/common/board_cooling.h"
#include "models/group03/board_3840_24.h"
#include "models/group03/factories.h"

namespace vantrel {
namespace {

using board3840at24::S;
namespace reg = board3840at24::reg;
namespace sen = board3840at24::sensor;

// The analogue set: 216 records, one to each register from 0x3460 to
// 0x5226 in ascending order; the 208 between these are not known here.
constexpr BulkRecord kAnalogueSet[] = {S(0x3460, 0x21), S(0x3478, 0xA1), S(0x347C, 0x01), S(0x3480, 0x01),
                                       BulkUnknown(208),  S(0x5220, 0x9B), S(0x5222, 0x91), S(0x5224, 0x87),
                                       S(0x5226, 0x82)};

// The board's frame period in lines of the current line length.
constexpr uint64_t kFramePeriodLines = 2175;

constexpr Board3840At24Desc kCamera = {{19, 9}, kAnalogueSet, std::size(kAnalogueSet), false, false};

class Atr3cmos08290kmb : public Board3840At24<Atr3cmos08290kmb> {
 public:
  // The chip polled every 100 ms, then the board's version byte and its
  // firmware version word.
  static constexpr BoardChipCheck kOpen = {0xFF00, kChipId, 100, 0, true, reg::kFpgaVersion, false, true};

  Atr3cmos08290kmb(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : Board3840At24(kCamera, model, cfg, path) {}

  HRESULT OpenUSB() override { return OpenWithChipCheck(*this, kOpen); }  // PlBase 1

  // The depth flag, then the line time for it.
  void SetHighBitDepth(bool) override {  // 20
    bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0);
    SetBandwidth(Pl().bandwidth, true);
  }

  HRESULT SetHeat(uint16_t level) override {  // 32
    if (level == 0) {
      bWriteReg(reg::kHeater, 0);
      return S_OK;
    }
    return cooling_.SetHeat(*this, level);
  }
  HRESULT SetTEC(int32_t on) override { return cooling_.SetTec(*this, on != 0); }  // 33
  // The board takes a new target only after a double settling pause.
  HRESULT SetTECTarget(int32_t target) override {  // 34
    host::SleepMs(20);
    return cooling_.SetTecTarget(*this, target);
  }
  HRESULT SetFan(int32_t level) override { return cooling_.SetFan(*this, level); }  // 35
  HRESULT GetTemperature(int16_t* t) override { return cooling_.Temperature(*this, t); }  // 38

  // The sensor programmed in standby with the board quiet; then running,
  // the frame counter free and the stream on.
  HRESULT SensorInit(uint32_t) override {  // ICam 194
    const uint16_t quiet[] = {kPauseRegister, 10, reg::kReadoutMode, 0, boardio::kFrameCounter, 0,
                              ioboard::kHighBitDepth, uint16_t{HighBitDepth()}, kPauseRegister, 10};
    HRESULT hr = bWriteRegTable(quiet, static_cast<uint16_t>(std::size(quiet)));
    if (hr < 0 || (hr = bWriteSonyI2C(sen::kStandby, 1)) < 0 ||
        (hr = SendBulk(*this, board3840at24::kClockRows, std::size(board3840at24::kClockRows))) < 0)
      return hr;
    WriteModeTable();
    static constexpr BulkRecord kRunning[] = {S(0x3020, 0x01), S(0x30DC, 0x0F), S(0x30DD, 0x00), S(0x3000, 0x00)};
    if ((hr = SendBulk(*this, kAnalogueSet, std::size(kAnalogueSet))) < 0 ||
        (hr = SendBulk(*this, kRunning, std::size(kRunning))) < 0)
      return hr;
    host::SleepMs(20);
    if ((hr = bWriteSonyI2C(sen::kMasterStart, 1)) < 0) return hr;
    bWriteReg(boardio::kFrameCounter, 0xFFFF);
    return bWriteReg(ioboard::kStream, 1);
  }

  // The readout of the still's resolution on the way in, the preview's on
  // the way out, programmed with the frame counter stopped and the sensor in
  // standby, exposure and gain sent again.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {  // ICam 196
    Pl().resolution = still_.Target(Resolution(), res, entering);
    bWriteReg(boardio::kFrameCounter, 0);
    bWriteSonyI2C(sen::kStandby, 1);
    WriteModeTable();
    SetBandwidth(Pl().bandwidth, false);
    Pl().CallExpoProcBoth();
    bWriteSonyI2C(sen::kStandby, 0);
    host::SleepMs(50);
    return bWriteReg(boardio::kFrameCounter, 0xFFFF);
  }

 protected:
  // The readout's records and the readout index in one list.
  void WriteModeTable() override {
    BulkList list = ModeRows();
    list.B(reg::kReadoutMode, Binned() ? 1 : 0);
    SendBulk(*this, list);
    FullWindow();
  }

  void WriteFrameMemory() override { WriteRowPackets(); }

  uint64_t FramePeriod(const boardio::Timing&) override { return line_ * kFramePeriodLines; }

 private:
  BoardCooling cooling_;
};

}  // namespace

ICam* CreateAtr3cmos08290kmb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Atr3cmos08290kmb>>(path, std::move(cfg), model);
}

}  // namespace vantrel
