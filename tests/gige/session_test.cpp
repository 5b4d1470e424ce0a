// The session counter that every process of the user shares: two processes
// taking values at once never get the same one, and the object is private
// to the user (mode 0600).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>
#include <string>
#include <vector>

#include "host/net.h"

namespace vantrel::host {
namespace {

TEST(GigeSessions, TwoProcessesShareOneSequence) {
  const std::string name = "vantrel-test-sessions-" + std::to_string(getpid());
  SharedCounter counter;
  std::string error;
  ASSERT_TRUE(counter.Open(name, &error)) << error;

  int fds[2];
  ASSERT_EQ(0, pipe(fds));
  constexpr int kEach = 500;
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    SharedCounter other;
    std::string e;
    if (!other.Open(name, &e)) _exit(2);
    for (int i = 0; i < kEach; ++i) {
      const uint32_t v = other.Next();
      if (write(fds[1], &v, sizeof(v)) != sizeof(v)) _exit(3);
    }
    _exit(0);
  }
  close(fds[1]);
  std::set<uint32_t> seen;
  for (int i = 0; i < kEach; ++i) seen.insert(counter.Next());
  uint32_t v = 0;
  while (read(fds[0], &v, sizeof(v)) == sizeof(v)) seen.insert(v);
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(static_cast<size_t>(2 * kEach), seen.size()) << "no value was handed out twice";
  EXPECT_EQ(static_cast<uint32_t>(2 * kEach), counter.Load());

  struct stat st {};
  const std::string path = "/dev/shm/" + name + "-" + std::to_string(getuid());
  ASSERT_EQ(0, stat(path.c_str(), &st));
  EXPECT_EQ(0600u, st.st_mode & 0777u);
  unlink(path.c_str());
  unlink(("/dev/shm/sem." + name + "-" + std::to_string(getuid()) + "-release").c_str());
}

}  // namespace
}  // namespace vantrel::host
