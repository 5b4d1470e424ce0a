// The camera object of a PCIe camera: its device part reads and writes the
// named features of the camera's description (gentl/feature_ops) through the
// board's register file, claims the board with the device semaphore, and
// streams with the PCIe stream engine. The camera has one register map, so
// no write is mirrored.
#pragma once

#include <memory>

#include "gentl/feature_device.h"
#include "pcie/pci_cam.h"
#include "pcie/pci_eng.h"

namespace vantrel {
struct ICam;
class FrontBufferImpl;
class PlBase;
}  // namespace vantrel

namespace vantrel::pcie {

// How long an open waits for a board that another camera object holds.
constexpr uint32_t kClaimTimeoutMs = 3000;
// The stream file's control code that drops what the board still holds.
constexpr uint32_t kStreamFlushCode = 0x220024;
constexpr HRESULT kErrBusy = static_cast<HRESULT>(0x800700AAu);  // ERROR_BUSY

// The device part. As with the other transports, the pipeline side sits
// beside it in the camera object, so the two parts' operations of the same
// name stay apart; Bind gives the device what it reads of the other parts.
class PciImpl : public gentl::FeatureDevice {
 public:
  PciImpl(std::shared_ptr<PciCam> record, const CamModel* model, Implcfg* cfg);
  ~PciImpl();

  const gentl::FeatureOps& ops() const { return ops_; }
  bool streaming() const { return engine_ != nullptr; }

  uint32_t GetCaps() override;
  HRESULT Acquire() override;
  uint32_t GetCameraType() override;  // the first-open hook
  void Release() override;
  HRESULT StartEngine(FrontBuffer* table, uint32_t count) override;
  void SetHighBitDepth(bool high) override;
  void SetPixelFormat(uint8_t format) override;
  HRESULT DdrFlush() override;
  HRESULT GetNamedInfo(const char* name, void* out, int32_t arg) override;
  HRESULT SetBinning(bool set) override;

  // Takes the stream engine out of the object and drops it (the board stops).
  void StopStream();

 protected:
  // The camera has its description from discovery on: the operations are
  // there whether or not the board is claimed.
  const gentl::FeatureOps* Features() const override { return &ops_; }
  const gentl::TLCamXml* Map() const override { return ops_.camera(); }

 private:
  HRESULT ApplyPixelFormat();
  FrontBuffer* NextBuffer(FrontBuffer* given);
  void FrameDone(FrontBuffer* b, uint32_t bytes);
  // The bytes a whole frame fills in the buffer, as the pipeline reads them.
  uint32_t FrameBytes(const FrontBuffer& b) const;

  std::shared_ptr<PciCam> record_;
  gentl::FeatureOps ops_;
  std::shared_ptr<PciEng> engine_;
  PciEng::BufferProvider provider_;
  PciEng::FrameDone done_;
  bool claimed_ = false;
};

// The factory of the open path for "|", "sn:" and "name:" identifiers: a
// handle, or null when no PCIe camera with a model answers to the identifier.
ICam* new_pcicam(const char16_t* id, const char16_t* params);

}  // namespace vantrel::pcie
