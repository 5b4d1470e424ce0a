// The registers of the monochrome 1920 x 1080 Sony sensor of GPCMOS02000KMB
// on the board's I2C bus, which its camera writes by name, and the target
// its board's bulk lists address it by. A value wider than a byte spans the
// registers from the one named on, low byte first. Description data only.
#pragma once

#include <cstdint>

namespace vantrel::sensor1920x1080::sensor {
constexpr uint16_t kTarget = 0x0134;          // the sensor's target in the bulk lists
constexpr uint16_t kStandby = 0x3000;         // 1 standby, 0 running
constexpr uint16_t kHold = 0x3001;            // writes between 1 and 0 take effect together
constexpr uint16_t kReset = 0x3003;           // 1 held in reset, 0 released
constexpr uint16_t kConversionGain = 0x3009;  // 0x10 high, 0 low
constexpr uint16_t kBlackLevel = 0x300A;      // 9 bits
constexpr uint16_t kGain = 0x3014;            // in 0.3 dB steps
constexpr uint16_t kShutter = 0x3020;         // lines, 20 bits
// The window: its first row and height, its first column and width, each
// a low byte then its high bits.
constexpr uint16_t kWindowRows = 0x303C, kWindowColumns = 0x3040;
// The sample width's rows: two switches (1 above 8 bits) and five words
// whose values follow the width.
constexpr uint16_t kDepthSwitchA = 0x3005, kDepthSwitchB = 0x3046;
constexpr uint16_t kDepthWordA = 0x3129, kDepthWordB = 0x317C, kDepthWordC = 0x31EC;
constexpr uint16_t kDepthWordD = 0x3441, kDepthWordE = 0x3442;
// The depth table's fixed rows, in the order it writes them around the
// width's rows: three before, three amid, five after.
constexpr uint16_t kDepthFixedA = 0x303A, kDepthFixedB = 0x3007, kDepthFixedC = 0x3013;
constexpr uint16_t kDepthFixedD = 0x3405, kDepthFixedE = 0x3407, kDepthFixedF = 0x3443;
constexpr uint16_t kDepthFixedG = 0x3472, kDepthFixedH = 0x3473, kDepthFixedI = 0x3414;
constexpr uint16_t kDepthFixedJ = 0x3418, kDepthFixedK = 0x3419;
}  // namespace vantrel::sensor1920x1080::sensor
