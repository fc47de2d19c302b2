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

}  // namespace plots
