// ATR3CMOS08290KMB: the cooled monochrome camera of the 2.9 um 3840 x 2160
// sensor (chip 0x585A, binned 2 x 2 to 1920 x 1080) on the 24 MHz I/O-line
// board: a TEC with its target, a fan and a four-level heater beside the
// board's burst trigger, exposure sequencer, precise frame rate, line
// times from the bandwidth and conversion gain. Unlike its uncooled
// siblings it opens without the OEM identifier, tells its frame memory the
// packets per row, gives the board a fixed frame period of 2175 lines,
// switches the sample width without holding the stream, and takes stills
// by reprogramming the readout. Its sensor's analogue set is known only in
// part: the camera runs against the simulator only.
// The camera is its description on the generic USB camera: its open,
// start-up, still switch, frame period and cooling are the cooled board's
// (models/common/cooled_board_3840_24.h), which it shares with the later
// cooled cameras.
#include <iterator>

#include "models/common/cooled_board_3840_24.h"
#include "models/group03/factories.h"

namespace vantrel {
namespace {

using board3840at24::S;

// The analogue set: 216 records, one to each register from 0x3460 to
// 0x5226 in ascending order; the 208 between these are not known here.
constexpr BulkRecord kAnalogueSet[] = {S(0x3460, 0x21), S(0x3478, 0xA1),  S(0x347C, 0x01),
                                       S(0x3480, 0x01), BulkUnknown(208), S(0x5220, 0x9B),
                                       S(0x5222, 0x91), S(0x5224, 0x87),  S(0x5226, 0x82)};

constexpr Board3840At24Desc kCamera = {{19, 9}, kAnalogueSet, std::size(kAnalogueSet), false, false};

constexpr Cooled3840At24 kCooled = {kCamera,
                                    board3840at24::kModeRows,
                                    atr3cmos08290kmb::kRunningWithBlack,
                                    std::size(atr3cmos08290kmb::kRunningWithBlack),
                                    false,
                                    false};

}  // namespace

ICam* CreateAtr3cmos08290kmb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewCooled3840At24Camera(kCooled, path, std::move(cfg), model);
}

}  // namespace vantrel
