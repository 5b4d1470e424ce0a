// CtiDevice: the device part of a GenTL camera's object. Every setting is a
// named feature of the camera's register description (FeatureOps, bound to
// the remote port once the device is open); the claim, the exclusive open and
// the stream are the session's (CtiSession). Frames the producer filled in
// the camera object's own front buffers go straight to its filled list; the
// buffers cycle back to the producer when the pipeline returns them.
#pragma once

#include <cstdint>
#include <memory>

#include "gentl/acquisition_session.h"
#include "gentl/feature_device.h"

namespace vantrel::gentl {

class CtiDevice : public FeatureDevice {
 public:
  CtiDevice(const CamModel* model, Implcfg* cfg, std::shared_ptr<CtiCam> cam,
            uint32_t claimWaitMs = CtiSession::kClaimWaitMs);
  ~CtiDevice();

  const CtiSession& session() const { return session_; }
  // The feature operations while the device is open; null otherwise.
  const FeatureOps* ops() const { return ops_.get(); }

  uint32_t GetCaps() override;
  HRESULT Acquire() override;
  uint32_t GetCameraType() override;  // the first-open step: the stored settings
  void Release() override;
  HRESULT StartEngine(FrontBuffer* table, uint32_t count) override;
  HRESULT AnnounceBuffers(FrontBuffer* buffers, uint32_t count) override;
  void SetHighBitDepth(bool high) override;
  void SetPixelFormat(uint8_t format) override;
  HRESULT DdrFlush() override;
  HRESULT GetNamedInfo(const char* name, void* out, int32_t arg) override;
  HRESULT SetBinning(bool updateGrabberSize) override;

 protected:
  // Stops the stream and closes the device; the object's destruction runs it.
  void Shut();
  const FeatureOps* Features() const override { return ops_.get(); }
  const TLCamXml* Map() const override;

 private:
  // One frame the producer filled, on the engine's thread.
  void onframe(FrontBuffer* record);
  HRESULT ApplyPixelFormat();

  std::shared_ptr<CtiCam> cam_;
  CtiSession session_;
  std::unique_ptr<FeatureOps> ops_;
};

}  // namespace vantrel::gentl
