// GenTL devices as cameras of the library: the device map's entries, the
// device step that describes a new device, the description fetched through
// the device's port, enumeration and look-up, and the port-access callables
// through which every register read and write reaches a producer.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gentl/genicam_zip.h"
#include "gentl/gentl_api.h"
#include "gentl/producer.h"
#include "host/types.h"
#include "nerilux.h"

namespace vantrel {
struct CamModel;
}

namespace vantrel::gentl {

class TLCamXml;  // the camera's register map, read from its description
class TLXml;     // a frame grabber's own register map

// One register access through a producer's port: (address, buffer, in/out
// size in bytes) → HRESULT. The binding (producer, handle, address offset)
// is data; every access is GCReadPort or GCWritePort on it.
struct PortBinding {
  const CtiApi* api = nullptr;
  PORT_HANDLE handle = nullptr;
  uint64_t offset = 0;  // added to every address (the data-block writes)
};
struct CtiReadPort {
  PortBinding to;
  HRESULT operator()(uint64_t address, void* buffer, uint64_t* size) const;
};
struct CtiWritePort {
  PortBinding to;
  HRESULT operator()(uint64_t address, const void* buffer, uint64_t* size) const;
};

// A device's description: where the port said it lies, and its text (the
// XML, unzipped). An empty text means the device could not be described.
struct CtiDescription {
  std::string url;
  std::string text;
};

// Reads the description a port names. `producerFolder` bounds "file:" URLs:
// only a file in that folder is read. With the dump flag, a "local:"
// description is also written under its own name beside the library.
CtiDescription getxml(const CtiApi& api, PORT_HANDLE port, const std::string& producerFolder);
// A whole file of at most the description cap; empty on any failure.
void read_file(const std::string& path, std::string& text);
// The path of a file the URL names, when it lies in `folder`; "" otherwise.
std::string FileInFolder(const std::string& urlPath, const std::string& folder);

// What the register-map reader makes of a description: the camera map and
// the catalogue record of the camera's model (found or added).
struct CtiCamMap {
  HRESULT status = E_FAIL;
  std::shared_ptr<TLCamXml> map;
  const CamModel* model = nullptr;
};
using CamMapBuilder = std::function<CtiCamMap(const CtiDescription&, const CtiReadPort&)>;
// Installs the reader (the library's own, DescribeCamera, until then);
// without one no device is described.
void SetCamMapBuilder(CamMapBuilder builder);

// A device-map entry; alone it marks a device seen but not described.
class CtiCamBase {
 public:
  CtiCamBase(std::string id, std::shared_ptr<CtiInterface> iface);
  virtual ~CtiCamBase();
  const std::string& id() const { return id_; }
  const std::shared_ptr<CtiInterface>& iface() const { return iface_; }
  std::atomic<uint32_t> generation{0};

 private:
  const std::string id_;
  const std::shared_ptr<CtiInterface> iface_;
};

// A described device; shared by the device map and the open camera.
class CtiCam : public CtiCamBase {
 public:
  CtiCam(const std::shared_ptr<CtiModule>& module, std::shared_ptr<CtiInterface> iface, std::string id,
         CtiDescription description, CtiCamMap camera, std::shared_ptr<TLXml> grabber);
  ~CtiCam() override;

  std::shared_ptr<CtiModule> module() const { return module_.lock(); }
  const CtiDescription& description() const { return description_; }
  const std::shared_ptr<TLCamXml>& map() const { return camera_.map; }
  const std::shared_ptr<TLXml>& grabber() const { return grabber_; }
  const CamModel* model() const { return camera_.model; }
  const NxCamDevice& device() const { return device_; }
  // The producer's own identifier of the device (after the second '^').
  std::string deviceId() const;

 private:
  const std::weak_ptr<CtiModule> module_;
  const CtiDescription description_;
  const CtiCamMap camera_;
  const std::shared_ptr<TLXml> grabber_;
  NxCamDevice device_{};
};

// "^<producer index>^<device identifier>".
std::string CameraId(uint32_t producer, const std::string& deviceId);
// The producer index of a camera identifier; false when it has none.
bool ProducerOf(const std::string& cameraId, uint32_t& index);

// The cameras of every producer of the manager, in producer and identifier order.
void cticam_enum(std::vector<NxCamDevice>& list);
std::shared_ptr<CtiCam> cticam_lookup(const std::string& cameraId);

}  // namespace vantrel::gentl
