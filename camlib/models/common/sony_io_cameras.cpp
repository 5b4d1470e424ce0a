// The cameras of the Sony I/O-line board (board/sony_io_board.h): the
// generic camera carrying the board and the sensor of the model's
// description.
#include "models/board/sony_io_board.h"
#include "models/common/atr3cmos04190_sensor.h"
#include "models/common/board_178b.h"
#include "models/common/sensor_01840.h"
#include "models/common/sensor_02070.h"
#include "models/common/sensor_04190.h"
#include "models/common/sensor_0505.h"
#include "models/common/sensor_1291_gated.h"
#include "models/common/sensor_183a.h"
#include "models/common/sony_io_camera.h"
#include "models/common/swir_sony_io_sensor.h"
#include "models/common/u3cmos01760_sensor.h"
#include "models/common/usb_camera.h"
#include "models/sensor/bridged_io_sensor.h"
#include "models/sensor/early_cooled_sensor.h"
#include "models/sensor/io1920_sensor.h"
#include "models/sensor/sensor_00560.h"
#include "models/sensor/sensor_1440.h"
#include "models/sensor/sensor_26210.h"
#include "models/sensor/sensor_42930.h"
#include "models/sensor/sensor_462a.h"
#include "models/sensor/sensor_7425_io.h"

namespace vantrel {
namespace {

// The parts of a camera on the board of `board` with the sensor `sensor`
// makes on it: the board is made first, and the sensor reaches its
// services.
template <typename MakeSensor>
UsbCameraParts SonyIoParts(const SonyIoBoardDesc& board, MakeSensor&& sensor) {
  // `board` is captured by value: the board maker keeps its own copy and does not depend on the
  // argument, which can be a temporary. `sensor` has a name here and so is passed on as an lvalue;
  // nothing is moved out of the caller's maker, which NewSonyIoCamera holds only by const
  // reference.
  return BoardThenSensor([board](CUsb& usb) { return NewSonyIoBoard(usb, board); }, sensor);
}

}  // namespace

// One description feeds both halves: the board's is derived from it and the sensor maker reads the
// same object, so the two cannot come from different models.
ICam* NewIo1920Camera(const Io1920Sensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                      const CamModel* model) {
  // Io1920BoardOf runs while the arguments are built, before NewUsbCamera is entered; the lambda's
  // body has to wait for the board it takes as its argument.
  return NewUsbCamera(path, std::move(cfg), model, SonyIoParts(Io1920BoardOf(sensor), [&sensor](SonyIoLineBoard& b) {
                        // `sensor` is captured by reference, so the description must outlive the
                        // maker that reads it.
                        return NewIo1920Sensor(sensor, b);
                      }));
}

ICam* NewBridgedIoSensorCamera(const BridgedIoSensorDesc& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                               const CamModel* model) {
  // The lambda gets the board under its own type, so the sensor can use SonyIoLineBoard's services
  // without a downcast.
  return NewUsbCamera(path, std::move(cfg), model, SonyIoParts(BridgedIoBoardOf(sensor), [&sensor](SonyIoLineBoard& b) {
                        return NewBridgedIoSensor(sensor, b);
                      }));
}

// The board's half is worked out during this call, the sensor's half when its maker runs; a
// description altered in between would leave the two halves in disagreement, so it has to stay
// constant.
ICam* NewEarlyCooledCamera(const EarlyCooledDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                           const CamModel* model) {
  return NewUsbCamera(path, std::move(cfg), model, SonyIoParts(EarlyCooledBoardOf(desc), [&desc](SonyIoLineBoard& b) {
                        return NewEarlyCooledSensor(desc, b);
                      }));
}

ICam* NewSensor1440Camera(const sensor1440::Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  // `cfg` is given up here and must not be used afterwards. The argument beside it does not read
  // it, so the order in which the arguments are evaluated does not matter.
  return NewUsbCamera(path, std::move(cfg), model, SonyIoParts(Sensor1440BoardOf(desc), [&desc](SonyIoLineBoard& b) {
                        return NewSensor1440(desc, b);
                      }));
}

ICam* NewBridged7425Camera(const group17::Bridged7425Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                           const CamModel* model) {
  // Only the board's half is copied into the parts; `desc` itself is still read through the
  // reference when the sensor is made.
  return NewUsbCamera(path, std::move(cfg), model, SonyIoParts(Bridged7425BoardOf(desc), [&desc](SonyIoLineBoard& b) {
                        return NewBridged7425Sensor(desc, b);
                      }));
}

// Here the caller supplies the board's description directly and the sensor maker captures nothing,
// so what a model can vary through this factory is the board, not the sensor.
ICam* NewSensor42930Camera(const SonyIoBoardDesc& board, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                           const CamModel* model) {
  return NewUsbCamera(path, std::move(cfg), model,
                      SonyIoParts(board, [](SonyIoLineBoard& b) { return NewSensor42930(b); }));
}

ICam* NewSensor00560Camera(const SonyIoBoardDesc& board, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                           const CamModel* model) {
  // `board` is copied by SonyIoParts, so the caller's object is not referred to by the board maker
  // once the parts are built.
  return NewUsbCamera(path, std::move(cfg), model,
                      SonyIoParts(board, [](SonyIoLineBoard& b) { return NewSensor00560(b); }));
}

// The signature equals that of the other factories taking just a board description, so the
// compiler cannot notice a model calling the wrong one; the caller must match description and
// sensor.
ICam* NewSensor26210Camera(const SonyIoBoardDesc& board, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                           const CamModel* model) {
  return NewUsbCamera(path, std::move(cfg), model,
                      SonyIoParts(board, [](SonyIoLineBoard& b) { return NewSensor26210(b); }));
}

ICam* NewSensor01840Camera(const SonyIoBoardDesc& board, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                           const CamModel* model) {
  // `b` is a reference: the sensor is handed the camera's own board, not a second one.
  return NewUsbCamera(path, std::move(cfg), model,
                      SonyIoParts(board, [](SonyIoLineBoard& b) { return NewSensor01840(b); }));
}

ICam* NewSensor462aCamera(const SonyIoBoardDesc& board, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return NewUsbCamera(path, std::move(cfg), model,
                      SonyIoParts(board, [](SonyIoLineBoard& b) { return NewSensor462a(b); }));
}

ICam* NewSensor02070Camera(const SonyIoBoardDesc& board, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                           const CamModel* model) {
  return NewUsbCamera(path, std::move(cfg), model,
                      SonyIoParts(board, [](SonyIoLineBoard& b) { return NewSensor02070(b); }));
}

ICam* NewSensor04190Camera(const SonyIoBoardDesc& board, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                           const CamModel* model) {
  // This sensor is made by a different function from the one in NewAtr3cmos04190Camera, though
  // both factories take the same arguments; they are not interchangeable.
  return NewUsbCamera(path, std::move(cfg), model,
                      SonyIoParts(board, [](SonyIoLineBoard& b) { return NewSensor04190(b); }));
}

// `which` goes to the sensor maker alone and does not influence the board, so the caller must pass
// a description that suits the chosen sensor.
ICam* NewGated1291Camera(Gated1291Sensor which, const SonyIoBoardDesc& board, const char16_t* path,
                         std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  // Captured by value, since a reference to this parameter would dangle if the maker ran after the
  // return.
  return NewUsbCamera(path, std::move(cfg), model,
                      SonyIoParts(board, [which](SonyIoLineBoard& b) { return NewGated1291Sensor(which, b); }));
}

ICam* NewSensor183aCamera(bool colour, const SonyIoBoardDesc& board, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  // `colour` is copied into the maker and changes nothing in the board's description.
  return NewUsbCamera(path, std::move(cfg), model,
                      SonyIoParts(board, [colour](SonyIoLineBoard& b) { return NewSensor183a(colour, b); }));
}

ICam* NewSensor01760Camera(bool colour, const SonyIoBoardDesc& board, const char16_t* path,
                           std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  // With `colour` true, NewSensor01760 receives true while the board is still built from `board`
  // alone.
  return NewUsbCamera(path, std::move(cfg), model,
                      SonyIoParts(board, [colour](SonyIoLineBoard& b) { return NewSensor01760(colour, b); }));
}

ICam* NewAtr3cmos04190Camera(const SonyIoBoardDesc& board, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                             const CamModel* model) {
  return NewUsbCamera(path, std::move(cfg), model,
                      SonyIoParts(board, [](SonyIoLineBoard& b) { return NewAtr3cmos04190Sensor(b); }));
}

ICam* NewBoard178bCamera(const Board178bDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                         const CamModel* model) {
  // Board178bBoardOf's result is copied into the board maker, while `desc` is only referred to and
  // has to live on for the sensor.
  return NewUsbCamera(path, std::move(cfg), model, SonyIoParts(Board178bBoardOf(desc), [&desc](SonyIoLineBoard& b) {
                        return NewBoard178bSensor(desc, b);
                      }));
}

ICam* NewSensor0505Camera(const sensor0505::Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  // A change to `desc` can reach both sides, the board through Sensor0505BoardOf and the sensor
  // directly, so check both when editing a description.
  return NewUsbCamera(path, std::move(cfg), model, SonyIoParts(Sensor0505BoardOf(desc), [&desc](SonyIoLineBoard& b) {
                        return NewSensor0505(desc, b);
                      }));
}

// Despite its type's name, `desc` serves the sensor as well: IoBoardOf derives the I/O board's
// description from it, and the sensor maker reads the whole.
ICam* NewSwirSonyCamera(const swirsony::Board& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                        const CamModel* model) {
  return NewUsbCamera(path, std::move(cfg), model, SonyIoParts(swirsony::IoBoardOf(desc), [&desc](SonyIoLineBoard& b) {
                        return NewSwirSonySensor(desc, b);
                      }));
}

// The open form for a sensor without a factory above. `sensor` must hold a callable, as calling an
// empty std::function throws std::bad_function_call.
ICam* NewSonyIoCamera(const SonyIoBoardDesc& board, const SonyIoSensorMaker& sensor, const char16_t* path,
                      std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewUsbCamera(path, std::move(cfg), model, SonyIoParts(board, sensor));
}

}  // namespace vantrel
