// The factory of the 2048 x 1536 Sony sensor's cameras that program it in
// place: the generic USB camera holding the first-generation Sony board,
// which has no gate of its own and sends its frames bare, and the in-place
// sensor.
#include "models/common/sony_2048_direct.h"

#include "models/board/sony_first_board.h"
#include "models/common/usb_camera.h"
#include "models/sensor/sensor_2048_direct.h"

namespace vantrel::sony2048 {

// clang-format off
const uint8_t kInPlaceLut[256] = {
    0, 0, 1, 1, 2, 2, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 31, 32, 33, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 51, 52, 53, 54, 56, 57, 58, 59, 60, 61, 62, 63, 64, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 129, 130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 143, 144, 145, 146, 147, 148, 149, 150, 150, 151, 152, 153, 154, 155, 156, 157, 158, 158, 159, 160, 161, 162, 163, 164, 165, 165, 166, 167, 168, 169, 170, 171, 172, 173, 173, 174, 175, 176, 177, 178, 179, 180, 181, 182, 183, 184, 185, 186, 187, 188, 189, 190, 191, 192, 193, 194, 195, 196, 197, 198, 199, 200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213, 214, 215, 216, 217, 218, 219, 220, 221, 222, 223, 224, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234, 235, 236, 237, 238, 239, 240, 241, 242, 243, 244, 245, 246, 247, 248, 249, 250, 251, 252, 253, 254, 255};
// clang-format on

ICam* NewInPlaceCamera(const InPlaceSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                       const CamModel* model) {
  SonyFirstBoardForm form;
  form.noGate = true;
  form.bareFrames = true;
  form.exposure = sensor.exposure;
  form.exposureCount = sensor.resolutions;
  UsbCameraParts parts{[&sensor, form](CUsb& usb) { return NewSonyFirstBoard(usb, sensor.board, form); },
                       [&sensor] { return NewInPlaceSensor(sensor); }};
  parts.exposure = sensor.exposure;
  parts.exposureCount = sensor.resolutions;
  parts.defaultLut = sensor.defaultLut;
  return NewUsbCamera(path, std::move(cfg), model, parts);
}

}  // namespace vantrel::sony2048
