// The event codes the library raises. The public ones are the host's
// (NX_EVENT_* of nerilux.h); these are the library's names for them, plus
// the private code that never leaves the library.
#pragma once

#include <cstdint>

#include "base/hresult.h"
#include "nerilux.h"

namespace vantrel::evt {

constexpr uint32_t kExpo = NX_EVENT_EXPOSURE;               // automatic exposure changed the exposure
constexpr uint32_t kTempTint = NX_EVENT_TEMPTINT;           // white-balance one-push done (temperature, tint)
constexpr uint32_t kChrome = NX_EVENT_CHROME;               // chrome notification
constexpr uint32_t kImage = NX_EVENT_IMAGE;                 // a live frame is ready for a pull
constexpr uint32_t kStillImage = NX_EVENT_STILLIMAGE;       // a still is ready for a pull
constexpr uint32_t kWhiteBalance = NX_EVENT_WBGAIN;         // white-balance one-push done (gains)
constexpr uint32_t kBlackBalance = NX_EVENT_BLACK;          // black-balance one-push done
constexpr uint32_t kFfc = NX_EVENT_FFC;                     // flat-field correction done
constexpr uint32_t kDfc = NX_EVENT_DFC;                     // dark-field correction done
constexpr uint32_t kRoiChanged = NX_EVENT_ROI;              // region of interest changed
constexpr uint32_t kLevelRange = NX_EVENT_LEVELRANGE;       // level range taken from a frame
constexpr uint32_t kAeStable = NX_EVENT_AUTOEXPO_CONV;      // automatic exposure reached the stable band
constexpr uint32_t kAeGaveUp = NX_EVENT_AUTOEXPO_CONVFAIL;  // one-shot automatic exposure ended without it
constexpr uint32_t kFpnc = NX_EVENT_FPNC;                   // fixed-pattern-noise correction done
constexpr uint32_t kError = NX_EVENT_ERROR;                 // streaming ended on an error
constexpr uint32_t kDisconnected = NX_EVENT_DISCONNECTED;   // device removed
constexpr uint32_t kNoFrameTimeout = NX_EVENT_NOFRAMETIMEOUT;
constexpr uint32_t kFocusPos = NX_EVENT_FOCUSPOS;  // focus position changed
constexpr uint32_t kNoPacket = NX_EVENT_NOPACKETTIMEOUT;
// Hardware events; their codes are also the types of the device's event ports.
constexpr uint32_t kExpoStart = NX_EVENT_EXPO_START;
constexpr uint32_t kExpoStop = NX_EVENT_EXPO_STOP;
constexpr uint32_t kTriggerAllow = NX_EVENT_TRIGGER_ALLOW;
constexpr uint32_t kHwEvent238 = NX_EVENT_HWEVENT_238;
constexpr uint32_t kTriggerIn = NX_EVENT_TRIGGER_IN;
constexpr uint32_t kFactory = NX_EVENT_FACTORY;  // settings restored to their defaults
// Codes above this stay inside the library.
constexpr uint32_t kLastPublic = NX_EVENT_LAST_PUBLIC;
// Private: the device stopped functioning (never posted as a window message).
constexpr uint32_t kDeviceFailed = static_cast<uint32_t>(E_DEVICE_GONE);
static_assert(kDeviceFailed > kLastPublic, "the device failure stays private");

}  // namespace vantrel::evt
