#include "picture_folder.h"

#include <sys/stat.h>

#include <atomic>
#include <string>

#include "common/diagnostics.h"
#include "common/worker_threads.h"

namespace plots {
namespace {

// Names of pictures a part of the check holds: a look at the folder for each.
constexpr std::size_t kPicturesAtOnce = 64;

}  // namespace

void check_picture_folder_or_fail(const ToolProfile& profile, std::string_view picture) {
  const std::size_t slash = picture.rfind('/');
  if (slash == std::string_view::npos) return;  // the folder where gnuplot runs
  const std::string folder(slash == 0 ? std::string_view("/") : picture.substr(0, slash));
  struct stat status {};
  if (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
    fail_with(profile, messages::kNoPictureFolder, picture);
}

void check_picture_spares_input_or_fail(const ToolProfile& profile, int input_fd, std::string_view picture) {
  const std::string name(picture);
  const char* const names[] = {name.c_str()};
  check_pictures_spare_input_or_fail(profile, input_fd, names);
}

void check_pictures_spare_input_or_fail(const ToolProfile& profile, int input_fd,
                                        std::span<const char* const> pictures) {
  struct stat input {};
  if (::fstat(input_fd, &input) != 0) return;
  // The first, in order, of those that are the input: each part looks at its own names.
  std::atomic<std::size_t> first{pictures.size()};
  run_in_parts(pictures.size(), kPicturesAtOnce, [&](std::size_t, std::size_t begin, std::size_t end) {
    for (std::size_t at = begin; at < end; ++at) {
      struct stat existing {};
      if (::stat(pictures[at], &existing) != 0) continue;  // none there yet
      if (existing.st_dev != input.st_dev || existing.st_ino != input.st_ino) continue;
      for (std::size_t seen = first.load(); at < seen && !first.compare_exchange_weak(seen, at);) {
      }
      return;
    }
  });
  if (first.load() < pictures.size()) fail_with(profile, messages::kPictureOverwritesInput, pictures[first.load()]);
}

}  // namespace plots
