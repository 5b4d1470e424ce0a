// Admission of a discovered GigE camera: the checks that refuse a
// self-description the library cannot serve, the repairs of the few it can,
// and the catalogue record every camera of the same model shares.
#pragma once

#include <cstdint>
#include <string>

#include "gige/desc.h"

namespace vantrel {
struct CamModel;
}

namespace vantrel::gige {

// Validates and repairs `desc` in place; true when the camera may be used.
// The one refusal is traced with its reason.
bool fix_camera(GDesc& desc, uint32_t senderAddr, uint32_t ifindex);
bool check_text(const std::string& text);
// No two entries of one type, no two value ranges overlapping.
bool check_frameinfo(const GDesc& desc);

// The catalogue record of the camera's model: the slot whose internal name is
// the model text, or a new slot built from the record. Null when the
// catalogue has no free slot (the camera is then refused).
const CamModel* gige_model(const GDesc& desc);

}  // namespace vantrel::gige
