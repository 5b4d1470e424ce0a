#include "models/sonycmos/sony_usb3_pattern.h"

namespace vantrel {

UsbModelConsts FrameReadConsts(const FrameRead& read, uint16_t version, UsbModelConsts base) {
  const bool inRange = version >= read.versionFrom && version <= read.versionTo;
  base.tickMHz = read.earlyTickMHz > 0 && version < read.versionFrom ? read.earlyTickMHz : read.tickMHz;
  base.shortFocusTrailer = false;
  base.trailerForm = nullptr;
  const auto set = [&base](uint16_t bytes, bool kept, bool decoded) {
    base.trailerBytes = bytes;
    base.trailerRecorded = kept;
    base.trailerParsed = decoded;
  };
  switch (read.form) {
    case FrameForm::kNoTrailer:
      set(4, false, false);
      break;
    case FrameForm::kExtraByVersion:
      set(inRange ? read.extraBytes : 4, false, false);
      break;
    case FrameForm::kTrailer68:
      set(68, true, true);
      break;
    case FrameForm::kTrailer52:
      set(52, true, false);
      break;
    case FrameForm::kTrailer60:
      set(60, true, true);
      break;
    case FrameForm::kTrailer52or60:
      set(inRange ? 60 : 52, true, inRange);
      break;
    case FrameForm::kTrailer60or68:
      set(inRange ? 68 : 60, true, true);
      break;
    case FrameForm::kAdded12:
      set(12, false, true);
      base.trailerForm = &kShortTrailer12;
      break;
    case FrameForm::kAdded12Bare:
      set(12, false, false);
      break;
    case FrameForm::kAdded20:
      set(20, false, true);
      base.trailerForm = &kShortTrailer20;
      break;
  }
  return base;
}

}  // namespace vantrel
