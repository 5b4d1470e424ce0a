#pragma once
// The notice a USB device gives the system when it comes or goes, for the
// simulated devices plugged and unplugged through the test interface.

namespace vsim {

// action is "add" or "remove"; id names the simulated device.
void AnnounceDevice(const char* action, int id);

}  // namespace vsim
