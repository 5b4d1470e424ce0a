// The areas of the 3264 x 2448 and 3488 x 2616 sensors of the 3584 family
// (16-bit registers, the sensor holding its window): the whole frame of
// each resolution as a still writes it, and the origin of a window by
// resolution. Description data for the family camera.
#pragma once

#include "models/cmos/sensor_3584_camera.h"

namespace vantrel::sensor3584 {

inline constexpr StillWindow kStillWindows3264[] = {{232, 3495, 158, 2605, 0x0041, 3264, 2448, 2891},
                                                    {156, 3353, 104, 2501, 0x00C3, 1600, 1200, 1600},
                                                    {96, 3289, 54, 2447, 0x01C7, 800, 600, 900}};
inline constexpr WindowRule kWindows3264[] = {
    {1, 232, 1, 158, 1, 0x0041, 143}, {2, 156, 3, 104, 3, 0x00C3, 226}, {4, 96, 7, 54, 7, 0x01C7, 216}};

inline constexpr StillWindow kStillWindows3488[] = {{120, 3607, 74, 2689, 0x0041, 3488, 2616, 2891},
                                                    {84, 3569, 48, 2661, 0x00C3, 1744, 1308, 1600},
                                                    {60, 3541, 28, 2637, 0x01C7, 872, 654, 900}};
inline constexpr WindowRule kWindows3488[] = {
    {1, 120, 1, 74, 1, 0x0041, 143}, {2, 84, 3, 48, 3, 0x00C3, 226}, {4, 60, 7, 28, 7, 0x01C7, 216}};

}  // namespace vantrel::sensor3584
