// A network of the test's own for the GigE tests: the test program runs
// itself again inside a new user and network namespace (unshare -Urn); the
// simulated cameras run as a separate process in a namespace of their own,
// joined to the test's by a veth pair "va" (test side, 10.77.0.1/24) and "vb"
// (camera side). No datagram leaves these namespaces.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vantrel::test {

// True when this process runs in the namespace made for it; else the reason
// the namespaces are unavailable (the tests skip with it).
bool InTestNetwork(std::string* why);

// Waits up to `limit` for `done`.
bool Eventually(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::milliseconds(6000));
// The number after "<key>=" in a simulator answer (0 when absent).
uint64_t StatField(const std::string& answer, const std::string& key);

// Runs a program to its end; its exit status (-1 when it could not run).
int Run(const std::vector<std::string>& argv);
// The path of the "ip" tool.
std::string IpTool();

class SimCameras {
 public:
  // Starts the simulator with one argument per camera ("ip,sn,name,model")
  // and builds the veth pair with the given camera-side addresses.
  bool Start(const std::vector<std::string>& cameras, const std::vector<std::string>& addresses);
  ~SimCameras();
  // One order to the simulator and its one-line answer ("" on failure).
  std::string Order(const std::string& line);
  // Runs "ip" arguments inside the cameras' namespace.
  int InCameraNet(const std::vector<std::string>& ipArgs);

 private:
  std::string ReadLine(int timeoutMs);
  pid_t pid_ = -1;
  int in_ = -1;
  int out_ = -1;
  std::string buffered_;
};

// Starts the simulated cameras in the test's network (as SimCameras::Start)
// and limits the transport to the test's adapter ("va"); GIGE_TRACE=1 (with
// VANTREL_DEBUG_OUTPUT=stderr) shows the transport's traces. Answers the
// reason the tests skip, or "" when the cameras run.
std::string StartTestCameras(SimCameras** sim, const std::vector<std::string>& cameras,
                             const std::vector<std::string>& addresses);

}  // namespace vantrel::test
