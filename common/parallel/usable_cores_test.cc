#include "common/parallel/usable_cores.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace plots {
namespace {

TEST(UsableCoresTest, ReadsAQuotaAsWholeCoresRoundedUp) {
  const struct {
    const char* quota;
    const char* period;
    unsigned cores;
  } cases[] = {
      {"200000", "100000", 2},
      {"150000", "100000", 2},
      {"50000", "100000", 1},
      {"6400000", "100000", 64},
      {"max", "100000", 0},
      {"-1", "100000", 0},
      {"100000", "0", 0},
      {"", "", 0},
      {"12x", "100000", 0},
      {"9223372036854775807", "1", 1U << 20},  // huge quotas are capped, never overflow
      {"9223372036854775807", "9223372036854775807", 1},
      {"99999999999999999999", "100000", 0},  // past 64 bits: no quota
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.quota) + " / " + c.period);
    EXPECT_EQ(cores_of_quota(c.quota, c.period), c.cores);
  }
}

// A cgroup tree in a folder of its own, laid out as /sys/fs/cgroup is.
class CgroupTree {
 public:
  CgroupTree() {
    char name[] = "/tmp/plots-cgroup-XXXXXX";
    root_ = ::mkdtemp(name);
  }
  ~CgroupTree() { std::filesystem::remove_all(root_); }
  void write(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(root_ + path).parent_path());
    std::ofstream(root_ + path) << text;
  }
  const std::string& root() const { return root_; }

 private:
  std::string root_;
};

constexpr std::string_view kVersion2Mounts =
    "24 30 0:22 / /sys/fs/cgroup rw,nosuid - cgroup2 cgroup2 rw,nsdelegate\n"
    "25 30 0:23 / /proc rw - proc proc rw\n";

TEST(UsableCoresTest, TakesTheSmallestQuotaOnTheWayToTheRoot) {
  CgroupTree tree;
  tree.write("/sys/fs/cgroup/cpu.max", "max 100000\n");
  tree.write("/sys/fs/cgroup/user.slice/cpu.max", "300000 100000\n");
  tree.write("/sys/fs/cgroup/user.slice/job/cpu.max", "max 100000\n");
  EXPECT_EQ(cgroup_cpu_quota("0::/user.slice/job\n", kVersion2Mounts, tree.root()), 3U);
  tree.write("/sys/fs/cgroup/user.slice/job/cpu.max", "150000 100000\n");
  EXPECT_EQ(cgroup_cpu_quota("0::/user.slice/job\n", kVersion2Mounts, tree.root()), 2U);
  EXPECT_EQ(cgroup_cpu_quota("0::/other\n", kVersion2Mounts, tree.root()), 0U);
}

TEST(UsableCoresTest, ReadsVersion1AndContainerMounts) {
  CgroupTree tree;
  // cgroup v1, cpu and cpuacct mounted together; the process in /docker/abc.
  tree.write("/sys/fs/cgroup/cpu,cpuacct/docker/abc/cpu.cfs_quota_us", "200000\n");
  tree.write("/sys/fs/cgroup/cpu,cpuacct/docker/abc/cpu.cfs_period_us", "100000\n");
  const std::string version_1_mounts =
      "33 32 0:30 / /sys/fs/cgroup/cpu,cpuacct rw,relatime - cgroup cgroup rw,cpu,cpuacct\n"
      "36 32 0:32 / /sys/fs/cgroup/memory rw,relatime - cgroup cgroup rw,memory\n";
  EXPECT_EQ(cgroup_cpu_quota("5:memory:/docker/abc\n4:cpu,cpuacct:/docker/abc\n0::/\n", version_1_mounts, tree.root()),
            2U);
  // Inside a container the mount shows the container's own cgroup as its root.
  CgroupTree container;
  container.write("/sys/fs/cgroup/cpu.max", "400000 100000\n");
  const std::string container_mounts = "1 0 0:22 /docker/abc /sys/fs/cgroup ro - cgroup2 cgroup2 rw\n";
  EXPECT_EQ(cgroup_cpu_quota("0::/docker/abc\n", container_mounts, container.root()), 4U);
  EXPECT_EQ(cgroup_cpu_quota("", "", container.root()), 0U);
}

TEST(UsableCoresTest, UnexpectedLayoutsMeanNoQuotaNeverACrash) {
  CgroupTree tree;
  tree.write("/sys/fs/cgroup/cpu.max", "200000 100000\n");
  tree.write("/sys/fs/cgroup/b/cpu.max", "300000 100000\n");
  const struct {
    const char* name;
    const char* self_cgroup;
    const char* mountinfo;
    unsigned quota;
  } cases[] = {
      // "/ab" shares its first characters with the mount root "/a" but does not lie below it.
      {"root is a prefix of a sibling", "0::/ab\n", "1 0 0:22 /a /sys/fs/cgroup ro - cgroup2 cgroup2 rw\n", 2},
      {"root with a trailing slash", "0::/a/b\n", "1 0 0:22 /a/ /sys/fs/cgroup ro - cgroup2 cgroup2 rw\n", 2},
      {"path below the root", "0::/a/b\n", "1 0 0:22 /a /sys/fs/cgroup ro - cgroup2 cgroup2 rw\n", 2},
      {"relative path", "0::ab\n", "1 0 0:22 /a /sys/fs/cgroup ro - cgroup2 cgroup2 rw\n", 0},
      {"empty path", "0::\n", "1 0 0:22 / /sys/fs/cgroup ro - cgroup2 cgroup2 rw\n", 0},
      {"lines cut short", "0:\n0\n:::\n", "1 0 0:22\n- cgroup2\n", 0},
      {"garbage", "\xff::\n", "\n\n - - - -\n", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(cgroup_cpu_quota(c.self_cgroup, c.mountinfo, tree.root()), c.quota);
  }
}

TEST(UsableCoresTest, WorkersStayWithinTheCap) {
  EXPECT_GE(usable_cores(), 1U);
  EXPECT_GE(worker_count(), 1U);
  EXPECT_LE(worker_count(), kMaxWorkers);
  EXPECT_LE(worker_count(), usable_cores());
}

}  // namespace
}  // namespace plots
