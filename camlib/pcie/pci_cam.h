// The camera record of a PCIe board that answered a probe: its description
// read from device memory (the manifest's first file, zipped), the catalogue
// model made from it, and its entry of the device list.
#pragma once

#include <memory>
#include <string>

#include "gentl/camera_model.h"
#include "nerilux.h"
#include "pcie/pci_base.h"

namespace vantrel::pcie {

constexpr uint32_t kManifestRegister = 0x1D0;
constexpr uint32_t kPortTimeoutMs = 50;
constexpr uint32_t kPieceTimeoutMs = 250;
constexpr uint32_t kPieceBytes = 1024;
constexpr uint64_t kMaxDescriptionFile = 0xFFFFF;

class PciCam {
 public:
  explicit PciCam(std::shared_ptr<PciBase> device);
  ~PciCam();
  PciCam(const PciCam&) = delete;
  PciCam& operator=(const PciCam&) = delete;

  const CamModel* model() const { return model_; }
  const NxCamDevice& record() const { return record_; }
  // False when "|" and the identifier do not fit the record's identifier
  // with its terminator: such a camera is not listed.
  bool listable() const { return listable_; }
  const std::shared_ptr<PciBase>& device() const { return device_; }
  const std::shared_ptr<gentl::TLCamXml>& description() const { return description_; }

  // The zipped description's text, empty when any step fails.
  static std::string readxml(PciBase& device);

 private:
  std::shared_ptr<PciBase> device_;
  std::shared_ptr<gentl::TLCamXml> description_;
  const CamModel* model_ = nullptr;
  NxCamDevice record_{};
  bool listable_ = false;
};

}  // namespace vantrel::pcie
