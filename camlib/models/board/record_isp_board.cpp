#include "models/board/record_isp_board.h"

#include "device/frame_trailer.h"
#include "models/boards/record_isp_map.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "models/sonycmos/sony_usb3_pattern.h"

namespace vantrel {
namespace {

// Catalogue bits 6, 58 and 59: a registration on a link faster than USB 2.0.
constexpr uint64_t kLinkBits = 0x0C00000000000040ull;

// The record-bus ISP board, one implementation: the open's chip poll and
// version word, the transport's trigger, and the real-time and width
// switches in its own registers; no cooling, no frame memory.
class IspBoard : public ShortTrailerBoard {
 public:
  IspBoard(CUsb& usb, const RecordIspBoardForm& form)
      : ShortTrailerBoard(usb), usb_(static_cast<CSonyCmos&>(usb)), trailer_{form.trailerBytes, 20, 12, false} {
    open_ = ChipOpen(recordispboard::kChipId, form.chipId, IdRhythm::kWaitFirst, OpenFollowUp::kFeatureAndVersion);
    open_.fpgaVersionRegister = recordispboard::kVersionWord;
    consts_.trailerBytes = form.trailerBytes;
    consts_.tickMHz = form.tickMHz;
    consts_.trailerForm = &trailer_;
    // The processor's white balance and colour matrix on.
    consts_.ispStages = ispstage::kWb | ispstage::kMatrix;
  }

  // The chip polled every 100 ms, the version byte, then the board's
  // version word, whose read is the open's result.
  HRESULT Open() override { return OpenWithChipCheck(usb_, open_); }
  const UsbModelConsts& Consts() const override { return consts_; }
  bool Usb3(uint64_t flags) const override { return (flags & kLinkBits) != 0; }

  // No gate of its own: the transport's trigger.
  HRESULT Trigger(uint16_t count) override { return usb_.CSonyCmos::Trigger(count); }
  void SwitchTrigger(uint8_t) override { usb_.CSonyCmos::SetTriggerMode(); }
  HRESULT SetHighBitDepth(bool high) override { return usb_.bWriteReg(recordispboard::kSampleWidth, high ? 1 : 0); }
  HRESULT SetRealtime(bool on) override { return usb_.bWriteReg(recordispboard::kRealtime, on ? 1 : 0); }
  // The sensor keeps the window rules.
  void NormalizeRoi(RECT*, uint64_t) override {}
  // The word the open kept; a host without a place for it is answered
  // all the same.
  HRESULT GetFpgaVersion(uint16_t* version) override {
    if (version) *version = usb_.fpgaVersion;
    return S_OK;
  }
  // No thermometer, cooler, cooler voltage or fan on the board.
  HRESULT GetTemperature(int16_t*) override { return E_NOTIMPL; }
  HRESULT SetTEC(int32_t) override { return E_NOTIMPL; }
  HRESULT SetTECTarget(int32_t) override { return E_NOTIMPL; }
  HRESULT SetFan(int32_t) override { return E_NOTIMPL; }
  HRESULT GetTecVoltage(uint32_t*) override { return E_NOTIMPL; }

  void Attach(CameraSide& camera) override { camera_ = &camera; }
  CSonyCmos& Cam() override { return usb_; }
  CameraSide& Camera() override { return *camera_; }

 private:
  CSonyCmos& usb_;
  const TrailerForm trailer_;
  BoardChipCheck open_{};
  UsbModelConsts consts_;
  CameraSide* camera_ = nullptr;
};

}  // namespace

std::unique_ptr<ShortTrailerBoard> NewRecordIspBoard(CUsb& usb, const RecordIspBoardForm& form) {
  return std::make_unique<IspBoard>(usb, form);
}

}  // namespace vantrel
