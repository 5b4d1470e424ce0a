// MTR3CMOS08290KMB and MTR3CMOS08290KPC: the monochrome and the colour
// camera of the 2.9 um 3840 x 2160 sensor (chip 0x585A, binned 2 x 2 to
// 1920 x 1080) on the 24 MHz I/O-line board, with precise frame rate, line
// times from the bandwidth, burst trigger, exposure sequencer, conversion
// gain and black level. Their board tells its frame memory the packets
// per row up to firmware 1025 and per frame after; the temperature comes
// from the family's board thermometer before firmware 1024 and from the
// board's own after. The colour camera sets up the on-board processor at
// every start; the monochrome one keeps its bit range in the board and,
// from firmware 1029, reports that it does. Their sensor's analogue set is
// known only in part: the cameras run against the simulator only.
#include <iterator>

#include "models/common/board_temperature.h"
#include "models/group03/board_3840_24.h"
#include "models/group03/factories.h"

namespace vantrel {
namespace {

using board3840at24::S;

// The analogue set: 216 records from 0x3460 to 0x5226 in ascending order;
// the 207 between these are not known here.
constexpr BulkRecord kAnalogueSet[] = {S(0x3460, 0x21), S(0x3478, 0xA1), S(0x347C, 0x01), S(0x3480, 0x01),
                                       S(0x3A52, 0x14), BulkUnknown(207), S(0x5220, 0x9B), S(0x5222, 0x91),
                                       S(0x5224, 0x87), S(0x5226, 0x82)};

// Firmware versions from which the board takes the frame's packet count,
// has its own thermometer and keeps a bit range.
constexpr uint16_t kFramePacketsVersion = 1026;
constexpr uint16_t kThermometerVersion = 1024;
constexpr uint16_t kBitRangeVersion = 1029;
constexpr uint16_t kThermometer = 0x1F09;
constexpr uint32_t kBitRangeCap = 0x08000000;

template <bool kColour>
class Mtr3cmos08290 : public Board3840At24<Mtr3cmos08290<kColour>> {
  using Base = Board3840At24<Mtr3cmos08290<kColour>>;

 public:
  static constexpr board3840at24::Crop kCrop = {21, 11};

  Mtr3cmos08290(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : Base(board3840at24::kSensor, 2250, 240, model, cfg, path) {
    this->winW_ = board3840at24::kFullWidth;
  }

  uint32_t GetCaps() override {  // 3
    const bool bitRange = !kColour && this->fpgaVersion >= kBitRangeVersion;
    return Base::GetCaps() | (bitRange ? kBitRangeCap : 0u);
  }

  HRESULT GetTemperature(int16_t* temperature) override {  // 38
    if (this->fpgaVersion < kThermometerVersion) return ReadFamilyBoardTemperature(*this, temperature);
    return ReadBoardThermometer(*this, kThermometer, temperature);
  }

  HRESULT SetBitRange(uint32_t value) override {  // 104
    if (kColour) return Cam::SetBitRange(value);
    return this->bWriteReg(0x5900, static_cast<uint16_t>(value & 0xFF));
  }

  HRESULT SensorInit(uint32_t) override {  // ICam 194
    return this->StartUp(kAnalogueSet, std::size(kAnalogueSet), kColour);
  }

  // A still is taken at the preview's resolution as it streams.
  HRESULT StillSwitch(uint32_t, int32_t, int32_t) override { return S_OK; }  // ICam 196

 protected:
  void WriteFrameMemory() override {
    if (this->fpgaVersion < kFramePacketsVersion)
      this->WriteRowPackets();
    else
      this->SetDdrFrameSplit(this->winW_, this->winH_);
  }
};

}  // namespace

ICam* CreateMtr3cmos08290kmb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Mtr3cmos08290<false>>>(path, std::move(cfg), model);
}

ICam* CreateMtr3cmos08290kpc(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Mtr3cmos08290<true>>>(path, std::move(cfg), model);
}

}  // namespace vantrel
