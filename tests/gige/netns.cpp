#include "netns.h"

#include "base/trace.h"
#include "support/tree_paths.h"

#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace vantrel::test {
namespace {

constexpr const char* kMarker = "VANTREL_TEST_NETNS";

std::vector<char*> Argv(const std::vector<std::string>& args) {
  std::vector<char*> out;
  for (const std::string& a : args) out.push_back(const_cast<char*>(a.c_str()));
  out.push_back(nullptr);
  return out;
}

int Quiet(const std::vector<std::string>& argv) {
  const pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    std::vector<char*> a = Argv(argv);
    execvp(a[0], a.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Before main: run this program again inside its own namespaces, when they
// can be made; the marker tells the new process where it is.
struct Reexec {
  Reexec() {
    if (std::getenv(kMarker)) return;
    if (Quiet({"unshare", "-Urn", "true"}) != 0) {
      setenv(kMarker, "unshare -Urn is not permitted here", 1);
      return;
    }
    char self[PATH_MAX] = {};
    if (readlink("/proc/self/exe", self, sizeof(self) - 1) <= 0) return;
    std::ifstream cmdline("/proc/self/cmdline", std::ios::binary);
    const std::string all((std::istreambuf_iterator<char>(cmdline)), std::istreambuf_iterator<char>());
    std::vector<std::string> args = {"unshare", "-Urn", "--", self};
    size_t at = all.find('\0');
    while (at != std::string::npos && at + 1 < all.size()) {
      const size_t end = all.find('\0', at + 1);
      args.push_back(all.substr(at + 1, end - at - 1));
      at = end;
    }
    setenv(kMarker, "1", 1);
    std::vector<char*> a = Argv(args);
    execvp(a[0], a.data());
    setenv(kMarker, "the namespaces could not be entered", 1);
  }
} g_reexec;

}  // namespace

bool InTestNetwork(std::string* why) {
  const char* marker = std::getenv(kMarker);
  if (marker && std::strcmp(marker, "1") == 0) return true;
  *why = marker ? marker : "not started in a namespace";
  return false;
}

std::string IpTool() {
  for (const char* p : {"/usr/sbin/ip", "/sbin/ip", "/usr/bin/ip", "/bin/ip"})
    if (access(p, X_OK) == 0) return p;
  return "ip";
}

int Run(const std::vector<std::string>& argv) { return Quiet(argv); }

bool Eventually(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (done()) return true;
    usleep(10000);
  }
  return done();
}

uint64_t StatField(const std::string& answer, const std::string& key) {
  const size_t at = answer.find(key + "=");
  return at == std::string::npos ? 0 : std::stoull(answer.substr(at + key.size() + 1));
}

bool SimCameras::Start(const std::vector<std::string>& cameras, const std::vector<std::string>& addresses) {
  int toSim[2], fromSim[2];
  if (pipe2(toSim, O_CLOEXEC) != 0 || pipe2(fromSim, O_CLOEXEC) != 0) return false;
  std::vector<std::string> args = {"unshare", "-n", "--", VANTREL_GIGE_SIM_PATH};
  args.insert(args.end(), cameras.begin(), cameras.end());
  pid_ = fork();
  if (pid_ < 0) return false;
  if (pid_ == 0) {
    dup2(toSim[0], 0);
    dup2(fromSim[1], 1);
    std::vector<char*> a = Argv(args);
    execvp(a[0], a.data());
    _exit(127);
  }
  close(toSim[0]);
  close(fromSim[1]);
  in_ = toSim[1];
  out_ = fromSim[0];
  if (ReadLine(5000) != "ready") return false;
  const std::string ip = IpTool(), pid = std::to_string(pid_);
  if (Run({ip, "link", "set", "lo", "up"}) != 0) return false;
  if (Run({ip, "link", "add", "dev", "va", "type", "veth", "peer", "name", "vb", "netns", pid}) != 0) return false;
  if (Run({ip, "addr", "add", "10.77.0.1/24", "dev", "va"}) != 0) return false;
  if (Run({ip, "link", "set", "va", "up"}) != 0) return false;
  for (const std::string& a : addresses)
    if (InCameraNet({"addr", "add", a + "/24", "dev", "vb"}) != 0) return false;
  if (InCameraNet({"link", "set", "vb", "up"}) != 0 || InCameraNet({"link", "set", "lo", "up"}) != 0) return false;
  return Order("up") == "ok";
}

SimCameras::~SimCameras() {
  if (pid_ > 0) {
    Order("quit");
    close(in_);
    int status = 0;
    for (int i = 0; i < 100 && waitpid(pid_, &status, WNOHANG) == 0; ++i) usleep(10000);
    if (waitpid(pid_, &status, WNOHANG) == 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, &status, 0);
    }
    close(out_);
  }
}

int SimCameras::InCameraNet(const std::vector<std::string>& ipArgs) {
  std::vector<std::string> args = {"nsenter", "-t", std::to_string(pid_), "-n", IpTool()};
  args.insert(args.end(), ipArgs.begin(), ipArgs.end());
  return Run(args);
}

std::string SimCameras::Order(const std::string& line) {
  const std::string text = line + "\n";
  if (write(in_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) return "";
  if (line == "quit") return "";
  return ReadLine(5000);
}

std::string SimCameras::ReadLine(int timeoutMs) {
  for (;;) {
    const size_t nl = buffered_.find('\n');
    if (nl != std::string::npos) {
      std::string line = buffered_.substr(0, nl);
      buffered_.erase(0, nl + 1);
      return line;
    }
    pollfd p = {out_, POLLIN, 0};
    if (poll(&p, 1, timeoutMs) <= 0) return "";
    char chunk[256];
    const ssize_t n = read(out_, chunk, sizeof(chunk));
    if (n <= 0) return "";
    buffered_.append(chunk, static_cast<size_t>(n));
  }
}

std::string StartTestCameras(SimCameras** sim, const std::vector<std::string>& cameras,
                             const std::vector<std::string>& addresses) {
  std::string why;
  if (!InTestNetwork(&why)) return "network namespaces unavailable: " + why;
  *sim = new SimCameras;
  if (!(*sim)->Start(cameras, addresses)) return "the simulated cameras' network could not be built";
  setenv("VANTREL_NET_INTERFACES", "va", 1);
  if (getenv("GIGE_TRACE")) vantrel::g_logFlags.store(0x8300);
  return "";
}

}  // namespace vantrel::test
