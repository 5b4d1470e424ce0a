// Opening a camera from a host's text: an enumeration identifier, optionally
// preceded by a preset character ("$" or "@") and followed by ";key=value"
// open parameters. The identifier's form picks the transport that opens it.
#pragma once

#include <cstdint>
#include <string>

#include "nerilux.h"

namespace vantrel {

struct ICam;

// The identifier and the parameter text of an open text.
struct OpenText {
  std::u16string id;
  std::u16string params;
};

// Splits an open text: a leading "$" or "@" chooses the RGB white-balance
// parameters (auto-exposure off or on); without a preset and without ";" the
// parameters are "wb=temptint;ae=true". Everything from the first ";" on is
// appended to the parameters, its ";" included.
OpenText ParseOpenString(const char16_t* text);

// True for the network forms: "~", "ip:" or "mac:" at the start.
bool IsNetworkId(const char16_t* id);

// The camera of a serial-number, stored-name, network, PCIe or GenTL
// identifier; null for an identifier that no such transport accepts, a plain
// USB path included.
ICam* ResolveSpecialId(const char16_t* id, const char16_t* params);

// Opens an open text (identifier with its preset and parameters); null when
// nothing opens.
ICam* OpenInternal(const char16_t* text);

// Opens the first enumerated device; preset is '$', '@' or 0 for none.
ICam* OpenHelper(uint16_t preset);

// The identifier alone: one leading "!", "@", "$" or "%" removed and
// everything from the first ";" on cut off; empty for a null text.
std::u16string BareCameraId(const char16_t* text);

}  // namespace vantrel
