// The steps some frame grabbers need beside the camera's own description:
// the grabber's register map, the CoaXPress link speed, and the Camera Link
// interfaces switched to GenCP. Each reaches the producer through its ports.
#pragma once

#include <memory>
#include <string>

#include "gentl/producer.h"

namespace vantrel::gentl {

class TLXml;
class TLCamXml;

// The register map of the frame grabber's local device, read through the
// device handle, for the producers whose grabbers take part in settings
// (Active Silicon, ITK and Camera Link kinds); null for the others, or when
// the device has no description the map can be built from.
std::shared_ptr<TLXml> GrabberMap(const CtiApi& api, DEV_HANDLE device, const Quirks& quirks,
                                  const std::string& folder);

// A CoaXPress camera found at one lane of CXP-3 is switched to one lane of
// CXP-12 through the device handle; any other setting is left alone.
void CxpLinkSpeed(const TLCamXml& camera, const CtiApi& api, DEV_HANDLE device);

// A Camera Link interface is switched to the GenCP link configuration when
// its description offers it; the outcome is only traced.
void LinkConfigToGenCp(const CtiApi& api, IF_HANDLE iface, const std::string& folder);

}  // namespace vantrel::gentl
