#include "common/picture_folder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/test_profile.h"

namespace plots {
namespace {

using test_support::kTestProfile;
using ::testing::ExitedWithCode;

TEST(PictureFolderDeathTest, OfManyPicturesTheFirstThatIsTheInputIsRefused) {
  GTEST_FLAG_SET(death_test_style, "fast");  // the child forked here sees this folder
  // Hundreds of picture names, most not there yet, one an existing other file, two links to
  // the input: looked at on every core, the first of the links in order is the one named.
  char folder_template[] = "/tmp/picture_folder_test_XXXXXX";
  const std::string folder = ::mkdtemp(folder_template);
  const std::string input = folder + "/r.res";
  const std::string other = folder + "/other.png";
  for (const std::string& path : {input, other}) ::close(::open(path.c_str(), O_CREAT | O_WRONLY, 0644));
  std::vector<std::string> names;
  for (int number = 0; number < 500; ++number) names.push_back(folder + "/r_" + std::to_string(number) + ".png");
  names[20] = other;
  ASSERT_EQ(::link(input.c_str(), names[301].c_str()), 0);
  ASSERT_EQ(::link(input.c_str(), names[420].c_str()), 0);
  std::vector<const char*> pictures;
  for (const std::string& name : names) pictures.push_back(name.c_str());
  const int fd = ::open(input.c_str(), O_RDONLY);

  EXPECT_EXIT(check_pictures_spare_input_or_fail(kTestProfile, fd, pictures), ExitedWithCode(1),
              "^testplot: The picture would overwrite the input file: " + names[301] + "\n$");
  EXPECT_EXIT(check_picture_spares_input_or_fail(kTestProfile, fd, names[420]), ExitedWithCode(1), names[420]);
  // Without the links every name is spared.
  for (const std::size_t at : {301U, 420U}) ::unlink(names[at].c_str());
  check_pictures_spare_input_or_fail(kTestProfile, fd, pictures);
  check_picture_spares_input_or_fail(kTestProfile, fd, other);

  ::close(fd);
  for (const std::string& path : {input, other}) ::unlink(path.c_str());
  ::rmdir(folder.c_str());
}

}  // namespace
}  // namespace plots
