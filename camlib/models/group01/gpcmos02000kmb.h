// GPCMOS02000KMB's description: the sensor's registers the camera writes by
// name and its start-up programs. Data only: the camera is in
// gpcmos02000kmb.cpp.
#pragma once

#include <cstdint>

#include "models/sonycmos/sony_bulk.h"

namespace vantrel::group01::gpcmos02000kmb {

// The sensor's target in the bulk lists.
inline constexpr uint16_t kTarget = 0x0134;
// The board counts lines in clocks of this rate.
inline constexpr double kClockMHz = 37.125;

// The sensor's registers on the board's I2C bus; a value wider than a byte
// spans the registers from the one named on, low byte first.
namespace sensor {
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
}  // namespace sensor

// clang-format off
inline constexpr BulkRecord kProgramA[] = {
    {0x0134, 0x305C, 0x18}, {0x0134, 0x305C, 0x18}, {0x0134, 0x305D, 0x03}, {0x0134, 0x305E, 0x20},
    {0x0134, 0x305F, 0x01}, {0x0134, 0x315E, 0x1A}, {0x0134, 0x3164, 0x1A}, {0x0134, 0x3444, 0x20},
    {0x0134, 0x3445, 0x25}, {0x0134, 0x3480, 0x49}};
// clang-format on
// 67 records, of which the first and last five are known.
// clang-format off
inline constexpr BulkRecord kProgramB[] = {
    {0x0134, 0x3004, 0x10}, {0x0134, 0x300F, 0x00}, {0x0134, 0x3010, 0x21}, {0x0134, 0x3011, 0x02},
    {0x0134, 0x3012, 0x64}, BulkUnknown(57),        {0x0134, 0x3451, 0x00}, {0x0134, 0x3452, 0xFF},
    {0x0134, 0x3453, 0x00}, {0x0134, 0x3454, 0x37}, {0x0134, 0x3455, 0x00}};
// clang-format on
inline constexpr BulkRecord kProgramC[] = {{0x0134, 0x300C, 0x00}, {0x0134, 0x300D, 0x00}, {0x0134, 0x300E, 0xF0},
                                           {0x0134, 0x3000, 0x00}, {0x0134, 0x3003, 0x00}, BulkPause(10)};

}  // namespace vantrel::group01::gpcmos02000kmb
