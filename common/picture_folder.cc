#include "picture_folder.h"

#include <sys/stat.h>

#include <string>

#include "common/diagnostics.h"

namespace plots {

void check_picture_folder_or_fail(const ToolProfile& profile, std::string_view picture) {
  const std::size_t slash = picture.rfind('/');
  if (slash == std::string_view::npos) return;  // the folder where gnuplot runs
  const std::string folder(slash == 0 ? std::string_view("/") : picture.substr(0, slash));
  struct stat status {};
  if (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
    fail_with(profile, messages::kNoPictureFolder, picture);
}

void check_picture_spares_input_or_fail(const ToolProfile& profile, int input_fd, std::string_view picture) {
  struct stat input {};
  struct stat existing {};
  if (::fstat(input_fd, &input) != 0) return;
  if (::stat(std::string(picture).c_str(), &existing) != 0) return;  // none there yet
  if (existing.st_dev == input.st_dev && existing.st_ino == input.st_ino)
    fail_with(profile, messages::kPictureOverwritesInput, picture);
}

}  // namespace plots
