// The operations a camera model's catalogue record promises (its flag bits,
// speed, fan and I/O-line counts), asked of a simulated camera of the model
// through the library's exports: each must answer something other than
// E_NOTIMPL, and each setter must send at least one write to the device.
// The few that a model's own design leaves out are rows of data
// (unsupported_rows.cpp), each with its reason; anything else that answers
// E_NOTIMPL or stays silent is a stub.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace vantrel::test::promised_ops {

enum class Op {
  kTemperature,  // sensor temperature read
  kFan,
  kTec,  // cooler on and off
  kTecTarget,
  kTecVoltage,     // the cooler's voltage read
  kTecVoltageMax,  // the cooler's voltage limit
  kHeat,
  kLightSource,
  kBlackLevel,
  kCg,
  kLowNoise,
  kFullWell,
  kPreciseFrameRate,
  kFocus,
  kTriggerSoftware,
  kTriggerExternal,
  kBinSkip,
  kSpeed,
  kIoLines,
  kLensInfo,
  kLensState,  // the lens controller's state word
  kRealTime,
  kLed,
  kTempTint,
  kFwVersion,
  kHwVersion,
  kFpgaVersion,
  kRevision,
  kCount
};
const char* Name(Op op);
// Whether the operation changes the device (a setter), so that it must
// send a write, or only asks it.
bool IsSetter(Op op);

// What an operation answered.
enum class Verdict {
  kAnswered,  // a result other than E_NOTIMPL; a setter sent a write
  kNotImpl,   // E_NOTIMPL
  kSilent,    // a setter answered success and sent nothing
  kRefused,   // another failure (a value out of range, a device error)
};
const char* Name(Verdict verdict);

// One camera row's product identifier, as discovery finds it.
struct Product {
  uint16_t id;
  std::string model;   // display name
  std::string camera;  // the class its factory builds (board and sensor)
  uint64_t flag;
  uint32_t maxspeed, maxfanspeed, ioctrol;
};
// The class name of the cameras of the GenTL producers (no USB product).
inline constexpr const char* kGentlCamera = "GenTL camera";

// gtest prints a case's product by its name.
void PrintTo(const Product& p, std::ostream* out);

// Every product identifier of the catalogue's camera rows, each once, at
// the first row that lists it (the row discovery opens), in catalogue order.
const std::vector<Product>& AllProducts();
// The products the table test runs: the first of each camera class with
// each set of promised operations, so every promise of every board and
// sensor pair is asked at least once.
std::vector<Product> ClassProducts();

// The operations `p`'s record promises, in Op order.
std::vector<Op> Promised(const Product& p);

// A promised operation that the model leaves out by design: its row (or
// null) and reason.
struct Unsupported {
  Op op;
  Verdict verdict;  // what it answers: kNotImpl or kSilent
  const char* why;
  std::vector<std::string> cameras;  // classes whose every model answers so
  std::vector<uint16_t> products;    // single products that answer so
};
const Unsupported* UnsupportedRow(const Product& p, Op op, Verdict verdict);
// The rows, for checks of the table itself.
const std::vector<Unsupported>& UnsupportedRows();

}  // namespace vantrel::test::promised_ops
