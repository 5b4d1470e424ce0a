// The auto-focus adapter: its parameter record comes from the EEPROM's
// configuration block at open and goes back there at close when it changed.
#include "device/stored_config.h"
#include "models/accessory/accessories.h"

namespace vantrel {

void CAFADAPTER::CloseUSB() {
  if (IsOpened()) {
    const std::vector<uint8_t> record = adapter_.ChangedRecord();
    if (!record.empty())
      SaveEepromCfg(*this, FocusAdapter::kConfigVersion, record.data(), static_cast<uint32_t>(record.size()),
                    FocusAdapter::kConfigMaxBytes);
  }
  AccessoryModel::CloseUSB();
}

}  // namespace vantrel
