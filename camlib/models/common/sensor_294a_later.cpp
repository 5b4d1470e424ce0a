// The cameras of the 8176 x 5616 Sony sensor's line on the later board
// revision (sensor_294a_desc.h): the generic USB camera carrying the cooled
// bulk-list board (board/sensor_294a_later_board.h) and the sensor
// (sensor/sensor_294a_later.h), which is handed the line's rules and lists
// (sensor_294a_rules.h, sensor_294a_lists.h) it shares with the line's
// other cameras.
#include "models/sensor/sensor_294a_later.h"
#include "models/board/sensor_294a_later_board.h"
#include "models/common/usb_camera.h"
// After the camera's interfaces: the description's record helper Board()
// hides the board class's name where it is declared first.
#include "models/common/sensor_294a_desc.h"
#include "models/common/sensor_294a_lists.h"
#include "models/sonycmos/sensor_294a_regs.h"

namespace vantrel {
namespace {

namespace s294 = sensor294a;

// The sensor writes the black level to the register its rule names.
static_assert(s294::kBlackLevelRegister == reg294a::kBlack);

Sensor294aLaterExposure ExposureOf(uint32_t micros, int32_t line, uint8_t res, uint32_t height) {
  const s294::Exposure e = s294::LaterExposureOf(micros, line, res, height);
  return {s294::LaterShutterRows(e.shutter), e.frame};
}

RowList<5> GainOf(uint16_t percent, bool highGain) {
  return s294::GainRows(s294::GainOf(percent, highGain, false), false);
}

uint32_t LineOf(uint16_t speed, uint8_t res, bool usb3, bool highBitDepth) {
  return s294::LineOf(speed, res, usb3, highBitDepth, false);
}

RowList<8> SensorLineOf(uint8_t res, bool highBitDepth, uint32_t line) {
  return s294::LineRows(s294::LaterSensorLineOf(res, highBitDepth, line));
}

// The window forms of the later board: pairs of rows at 4128 x 2808 and
// 4096 x 2160, the board's crop when binned.
Sensor294aLaterWindow WindowOf(uint8_t res, uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  static constexpr const s294::WindowForm* kForms[4] = {&s294::k2808Form, &s294::k2160Form, &s294::kBinnedForm,
                                                        &s294::kBinnedForm};
  const s294::Window win = s294::WindowOf(*kForms[res], w, h, x, y);
  return {win.sensor, {win.board[0], win.board[1], win.board[2], win.board[3]}};
}

RowTable ReadoutOf(uint8_t res, bool highBitDepth) {
  const RowTable lists[4] = {highBitDepth ? Rows(s294::kN16) : Rows(s294::kN8), Rows(s294::kL1), Rows(s294::kR2Later),
                             Rows(s294::kR3Later)};
  return lists[res];
}

constexpr Sensor294aLaterParts kParts = {ExposureOf,
                                         GainOf,
                                         LineOf,
                                         SensorLineOf,
                                         s294::BlackLevelByte,
                                         WindowOf,
                                         ReadoutOf,
                                         Rows(s294::kClocks),
                                         Rows(s294::kStandbyLater),
                                         Rows(s294::kStart),
                                         Rows(s294::kWakeLater)};

}  // namespace

ICam* NewSensor294aLaterCamera(const Sensor294aLaterDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                               const CamModel* model) {
  return NewUsbCamera(path, std::move(cfg), model,
                      {[&desc](CUsb& usb) -> std::unique_ptr<class Board> {
                         return std::make_unique<Sensor294aLaterBoard>(static_cast<CSonyCmos&>(usb), desc.board,
                                                                       desc.tecOffPause);
                       },
                       [] { return NewSensor294aLater(kParts); }});
}

}  // namespace vantrel
