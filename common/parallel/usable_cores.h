#pragma once

#include <string>
#include <string_view>

namespace plots {

// The cores this process may use: those of its CPU affinity mask (taskset, cpusets), and no
// more than a cgroup CPU quota allows (a container limited to 2 CPUs on a 64-core host may
// use 2). Worked out once.
unsigned usable_cores();

// The most worker threads any stage starts.
inline constexpr unsigned kMaxWorkers = 8;

// Worker threads worth starting: one for each usable core, at most kMaxWorkers (more gain little and
// cost memory for their buffers).
unsigned worker_count();

// Whole cores a quota of `quota` microseconds in every `period` gives, rounded up; 0 for no
// quota ("max" or -1).
unsigned cores_of_quota(std::string_view quota, std::string_view period);

// The smallest CPU quota, in cores, of the cgroups the process is in and their parents: cgroup
// v2 (cpu.max) and v1 (cpu.cfs_quota_us, cpu.cfs_period_us) alike; 0 when none is set. The
// process's cgroups and the mounts are given as /proc/self/cgroup and /proc/self/mountinfo
// hold them; file_root is put in front of every path read (empty but in tests).
unsigned cgroup_cpu_quota(std::string_view self_cgroup, std::string_view mountinfo, const std::string& file_root);

}  // namespace plots
