#include "usable_cores.h"

#include <sched.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

namespace plots {
namespace {

std::string read_small_file(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    const std::size_t end = text.find(separator);
    parts.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return parts;
    text.remove_prefix(end + 1);
  }
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.remove_suffix(1);
  return text;
}

// The part of path below folder, compared by whole path components ("/ab" does not lie below
// "/a"); path itself when it does not lie below folder.
std::string_view below_folder(std::string_view path, std::string_view folder) {
  while (folder.size() > 1 && folder.ends_with('/')) folder.remove_suffix(1);
  if (folder == "/" || !path.starts_with(folder)) return path;
  if (path.size() == folder.size() || path[folder.size()] == '/') path.remove_prefix(folder.size());
  return path;
}

// One cgroup hierarchy that may hold a CPU quota: where it is mounted, the part of the
// process's cgroup path that the mount shows as its root, and that path.
struct CpuHierarchy {
  bool version_2 = false;
  std::string mount_point;
  std::string mount_root;
  std::string cgroup_path;
};

// The hierarchies from /proc/self/mountinfo: "ID PARENT DEV ROOT MOUNT OPTIONS ... - TYPE
// SOURCE SUPER_OPTIONS".
std::vector<CpuHierarchy> cpu_hierarchies(std::string_view mountinfo) {
  std::vector<CpuHierarchy> found;
  for (const std::string_view line : split(mountinfo, '\n')) {
    const std::vector<std::string_view> fields = split(line, ' ');
    const auto dash = std::find(fields.begin(), fields.end(), "-");
    if (fields.size() < 5 || dash == fields.end() || fields.end() - dash < 4) continue;
    const std::string_view type = dash[1];
    const std::vector<std::string_view> options = split(trimmed(dash[3]), ',');
    const bool version_1_cpu = type == "cgroup" && std::find(options.begin(), options.end(), "cpu") != options.end();
    if (type == "cgroup2" || version_1_cpu)
      found.push_back({type == "cgroup2", std::string(fields[4]), std::string(fields[3]), {}});
  }
  return found;
}

// Reads the quota of one cgroup folder; 0 when it has none.
unsigned folder_quota(const std::string& folder, bool version_2) {
  if (version_2) {
    const std::string cpu_max(trimmed(read_small_file(folder + "/cpu.max")));
    const std::size_t space = cpu_max.find(' ');
    if (space == std::string::npos) return 0;
    return cores_of_quota(std::string_view(cpu_max).substr(0, space), std::string_view(cpu_max).substr(space + 1));
  }
  return cores_of_quota(trimmed(read_small_file(folder + "/cpu.cfs_quota_us")),
                        trimmed(read_small_file(folder + "/cpu.cfs_period_us")));
}

}  // namespace

unsigned cores_of_quota(std::string_view quota, std::string_view period) {
  std::int64_t quota_us = 0;
  std::int64_t period_us = 0;
  const auto quota_read = std::from_chars(quota.data(), quota.data() + quota.size(), quota_us);
  const auto period_read = std::from_chars(period.data(), period.data() + period.size(), period_us);
  if (quota_read.ec != std::errc{} || quota_read.ptr != quota.data() + quota.size() || period_read.ec != std::errc{} ||
      period_read.ptr != period.data() + period.size() || quota_us <= 0 || period_us <= 0)
    return 0;
  // Rounded up without forming quota + period, which a huge quota would overflow.
  const std::int64_t cores = quota_us / period_us + (quota_us % period_us != 0 ? 1 : 0);
  return static_cast<unsigned>(std::min<std::int64_t>(cores, 1 << 20));
}

unsigned cgroup_cpu_quota(std::string_view self_cgroup, std::string_view mountinfo, const std::string& file_root) {
  std::vector<CpuHierarchy> hierarchies = cpu_hierarchies(mountinfo);
  // "ID:CONTROLLERS:PATH": v2 has ID 0 and no controllers; a v1 line names "cpu" among them.
  for (const std::string_view line : split(self_cgroup, '\n')) {
    const std::size_t first = line.find(':');
    const std::size_t second = first == std::string_view::npos ? first : line.find(':', first + 1);
    if (second == std::string_view::npos) continue;
    const std::string_view controllers = line.substr(first + 1, second - first - 1);
    const std::vector<std::string_view> names = split(controllers, ',');
    const bool version_2 = line.substr(0, first) == "0" && controllers.empty();
    const bool version_1_cpu = std::find(names.begin(), names.end(), "cpu") != names.end();
    for (CpuHierarchy& hierarchy : hierarchies)
      if (hierarchy.version_2 ? version_2 : version_1_cpu) hierarchy.cgroup_path = line.substr(second + 1);
  }

  unsigned smallest = 0;
  for (const CpuHierarchy& hierarchy : hierarchies) {
    if (hierarchy.cgroup_path.empty()) continue;
    // Inside a container the mount shows the container's own cgroup as its root.
    if (!hierarchy.cgroup_path.starts_with('/')) continue;  // no path this reading understands
    std::string path(below_folder(hierarchy.cgroup_path, hierarchy.mount_root));
    // From the process's own cgroup up to the top of the mount: a parent's quota binds too.
    for (;;) {
      const std::string folder = file_root + hierarchy.mount_point + (path == "/" ? "" : path);
      const unsigned quota = folder_quota(folder, hierarchy.version_2);
      if (quota != 0 && (smallest == 0 || quota < smallest)) smallest = quota;
      const std::size_t parent = path.rfind('/');
      if (path.empty() || path == "/" || parent == std::string::npos) break;
      path.erase(parent);
    }
  }
  return smallest;
}

unsigned usable_cores() {
  static const unsigned cores = [] {
    unsigned count = std::thread::hardware_concurrency();
    cpu_set_t mask;
    CPU_ZERO(&mask);
    if (sched_getaffinity(0, sizeof mask, &mask) == 0) count = static_cast<unsigned>(CPU_COUNT(&mask));
    const unsigned quota =
        cgroup_cpu_quota(read_small_file("/proc/self/cgroup"), read_small_file("/proc/self/mountinfo"), "");
    if (quota != 0) count = std::min(count, quota);
    return std::max(count, 1U);
  }();
  return cores;
}

unsigned worker_count() {
  return std::min(usable_cores(), kMaxWorkers);
}

}  // namespace plots
