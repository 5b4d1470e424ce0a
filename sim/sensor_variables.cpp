// The sensor's processor variables: a sensor whose output goes through a
// processor set up by variables of its page 1 (0xC6 names one, 0xC8 carries
// its value) and switched between its contexts by a command whose state it
// reports back; its frames are of the output size the variables hold.
#include "device.h"

namespace vsim {
namespace {

constexpr uint16_t kPage = 0xF0, kName = 0xC6, kValue = 0xC8;
constexpr uint16_t kCommand = 0xA103, kState = 0xA104, kWidth = 0x2703, kHeight = 0x2705;
// The commands that switch the context, and the state each ends in.
constexpr uint16_t kCapture = 1, kCaptureState = 3, kPreview = 2, kPreviewState = 7;

bool OnVariablePage(const Device& d, uint16_t reg) {
  return d.config.sensorVariables && reg == kValue && d.registers[kPage] == 1;
}

uint16_t Variable(const Device& d, uint16_t name) {
  const auto it = d.sensorVariables.find(name);
  return it == d.sensorVariables.end() ? 0 : it->second;
}

}  // namespace

void SensorVariableWritten(Device& d, uint16_t reg, uint16_t value) {
  if (!OnVariablePage(d, reg)) return;
  const uint16_t name = d.registers[kName];
  d.sensorVariables[name] = value;
  if (name != kCommand) return;
  if (value == kCapture) d.sensorVariables[kState] = kCaptureState;
  if (value == kPreview) d.sensorVariables[kState] = kPreviewState;
}

bool SensorVariableRead(const Device& d, uint16_t reg, uint16_t* value) {
  if (!OnVariablePage(d, reg)) return false;
  *value = Variable(d, d.registers[kName]);
  return true;
}

void SensorVariableGeometry(const Device& d, VsimConfig* c) {
  if (c->uyvy) c->bytesPerPixel = 2;
  if (!c->sensorVariables) return;
  const uint16_t w = Variable(d, kWidth), h = Variable(d, kHeight);
  if (w && h) {
    c->width = w;
    c->height = h;
  }
}

}  // namespace vsim
