// The window hook of the bridge-chip cameras that wait for their sensor's
// identifier there as at start-up: a sensor that never answers (its
// identifier's reads fail until 2 s have passed) ends the hook with the
// stream started again, so that frames resume, and nothing of the sensor's
// lists is sent. The reads of register 0x0000 fail with the stopped-stream
// query of index 0 too; each failed transfer is tried twice.
#include "support/shutter_frame_rows.h"

namespace vantrel::test::cases {
namespace bridge_window_hook_writes_test {

using namespace shutterframe;  // NOLINT: the shared rows

struct SilentSensor {
  uint16_t pid;
  int64_t res;
  uint16_t chipRegister;
  int64_t rect[4];
};

Camera Hook(const SilentSensor& m) {
  return {m.pid,
          Started(m.res),
          {{"window",
            {FailWrites(m.chipRegister, 400), WriteRoi(m.rect[0], m.rect[1], m.rect[2], m.rect[3])},
            {{'Q', m.chipRegister, 0}, {'I', 0, 3}},
            Match::Ending}},
          Reader::Legacy2630};
}

const bool kCases = AddCases({{"BridgeWindowHook",
                               "SilentSensorResumesTheStream",
                               {
                                   Hook({0x120F, 2, 0x0000, {96, 52, 416, 372}}),  // E3CMOS05040KPB, 4 x 4
                                   Hook({0x1375, 1, 0x0000, {96, 52, 576, 424}}),  // its second sensor, 2 x 2
                                   Hook({0x123B, 2, 0x3000, {96, 52, 416, 372}}),  // E3CMOS10070KPA, 4 x 4
                                   Hook({0x1377, 2, 0x0017, {96, 52, 416, 372}}),  // E3CMOS10070KPA_R2, 4 x 4
                                   Hook({0x1379, 1, 0x0017, {96, 52, 576, 424}}),  // E3CMOS11670KPA, 2 x 2
                               }}});

}  // namespace bridge_window_hook_writes_test
}  // namespace vantrel::test::cases
