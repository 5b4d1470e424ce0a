// The camera of U3CMOS03150KPE's 2048 x 1534 CMOS sensor (in
// u3cmos03150kpe_camera.cpp), which a model of a later group runs too.
#pragma once

#include <memory>

#include "base/implcfg.h"

namespace vantrel {
struct ICam;
struct CamModel;
}  // namespace vantrel

namespace vantrel::u3cmos03150kpe_camera {

ICam* NewU3cmos03150kpe(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

}  // namespace vantrel::u3cmos03150kpe_camera
