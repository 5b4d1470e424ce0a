// The camera of the 24 MHz board of the 3840 x 2160 sensor, compiled once:
// the board's shared bodies with the forms of its later revision.
#include "models/common/board_3840_24.h"

#include "models/sonycmos/board_temperature.h"

namespace vantrel {
namespace {

// Firmware versions from which the later revision takes the frame's packet
// count, has its own thermometer and keeps a bit range.
constexpr uint16_t kFramePacketsVersion = 1026;
constexpr uint16_t kThermometerVersion = 1024;
constexpr uint16_t kBitRangeVersion = 1029;
using board3840at24::reg::kBitRange;
using board3840at24::reg::kThermometer;

class Board3840At24Camera : public Board3840At24<Board3840At24Camera> {
  using Base = Board3840At24<Board3840At24Camera>;

 public:
  Board3840At24Camera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Board3840At24Desc& desc)
      : Base(desc, model, cfg, path) {}

  uint32_t GetCaps() override {  // 3
    return Base::GetCaps() | (KeepsBitRange() && fpgaVersion >= kBitRangeVersion ? devcap::kBitRange : 0u);
  }

  HRESULT GetTemperature(int16_t* temperature) override {  // 38
    if (!desc_.firmwareForms && !desc_.records) return SonyBulkBoardBase::GetTemperature(temperature);
    if (fpgaVersion < kThermometerVersion) return ReadFamilyBoardTemperature(*this, temperature);
    return ReadBoardThermometer(*this, kThermometer, temperature);
  }

  HRESULT SetBitRange(uint32_t value) override {  // 104
    if (!KeepsBitRange()) return SonyBulkBoardBase::SetBitRange(value);
    return bWriteReg(kBitRange, static_cast<uint16_t>(value & 0xFF));
  }

  HRESULT SensorInit(uint32_t) override {  // ICam 194
    return StartUp(desc_.analogue, desc_.analogueCount, desc_.colour);
  }

  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t raw) override {  // ICam 196
    return desc_.firmwareForms ? S_OK : Base::StillSwitch(res, entering, raw);
  }

  WordList GetWordList() override {  // 64
    static constexpr uint16_t kWords[] = {0, 2};
    return desc_.records && desc_.records->wordCount ? WordList{kWords, desc_.records->wordCount} : Base::GetWordList();
  }

 protected:
  void WriteFrameMemory() override {
    if (desc_.records) {
      SetDdrFrameSplit(winW_, winH_);
      return;
    }
    if (!desc_.firmwareForms) return Base::WriteFrameMemory();
    if (fpgaVersion < kFramePacketsVersion)
      WriteRowPackets();
    else
      SetDdrFrameSplit(winW_, winH_);
  }

 private:
  bool KeepsBitRange() const { return desc_.firmwareForms && !desc_.colour; }
};

}  // namespace

ICam* NewBoard3840At24Camera(const Board3840At24Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                             const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Board3840At24Camera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
