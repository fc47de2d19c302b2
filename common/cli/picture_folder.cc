#include "picture_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <vector>

#include "common/cli/diagnostics.h"
#include "common/parallel/parts.h"

namespace plots {
namespace {

// Names of pictures a part of the check holds: a look at the folder for each.
constexpr std::size_t kPicturesAtOnce = 64;

}  // namespace

void check_picture_folder_or_fail(const ToolProfile& profile, std::string_view picture) {
  const std::size_t slash = picture.rfind('/');
  const std::string folder(slash == std::string_view::npos ? std::string_view(".")
                           : slash == 0                    ? std::string_view("/")
                                                           : picture.substr(0, slash));
  struct stat status {};
  if (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
    fail_with(profile, messages::kNoPictureFolder, picture);
  // A folder that is read-only, or not this user's to write in, takes no picture either.
  if (::access(folder.c_str(), W_OK | X_OK) != 0) fail_with(profile, messages::kCannotWritePicture, picture);
}

void check_picture_or_fail(const ToolProfile& profile, int input_fd, std::string_view picture) {
  const std::string name(picture);
  const char* const names[] = {name.c_str()};
  check_pictures_or_fail(profile, input_fd, names);
}

void check_pictures_or_fail(const ToolProfile& profile, int input_fd, std::span<const char* const> pictures) {
  struct stat input {};
  const bool input_known = ::fstat(input_fd, &input) == 0;
  // A script written to a file is read by gnuplot while it draws: no picture may take its place.
  // /dev/null and pipes are no regular files, and no picture can be them.
  struct stat script {};
  const bool script_is_file = ::fstat(STDOUT_FILENO, &script) == 0 && S_ISREG(script.st_mode);
  const auto same_file = [](const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
  };
  // The first picture, in order, that cannot be written, and why: each part looks at its own.
  std::atomic<std::size_t> first{pictures.size()};
  std::vector<std::string_view> reasons(pictures.size());
  for_each_part(pictures.size(), kPicturesAtOnce, [&](std::size_t, std::size_t begin, std::size_t end) {
    for (std::size_t at = begin; at < end; ++at) {
      struct stat existing {};
      if (::stat(pictures[at], &existing) != 0) continue;  // none there yet
      if (S_ISDIR(existing.st_mode)) {
        reasons[at] = messages::kCannotWritePicture;
      } else if (input_known && same_file(existing, input)) {
        reasons[at] = messages::kPictureOverwritesInput;
      } else if (script_is_file && same_file(existing, script)) {
        reasons[at] = messages::kPictureOverwritesScript;
      } else {
        continue;
      }
      for (std::size_t seen = first.load(); at < seen && !first.compare_exchange_weak(seen, at);) {
      }
      return;
    }
  });
  if (const std::size_t at = first.load(); at < pictures.size()) fail_with(profile, reasons[at], pictures[at]);
}

}  // namespace plots
