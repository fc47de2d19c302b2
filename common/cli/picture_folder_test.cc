/*
 * Runs the picture name checks on real files in a fresh folder under /tmp. Each test builds the
 * folder with the links or permission bits its cases need, runs the refusals in forked children
 * and removes what it made. Where a child redirects standard output or changes its user, the test
 * process keeps its own. A refusal is recognised by status 1 and the message on standard error.
 */
#include "common/cli/picture_folder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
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
  // mkdtemp writes the final name into the array, which therefore cannot be a string constant.
  const std::string folder = ::mkdtemp(folder_template);
  const std::string input = folder + "/r.res";
  const std::string other = folder + "/other.png";
  for (const std::string& path : {input, other}) ::close(::open(path.c_str(), O_CREAT | O_WRONLY, 0644));
  std::vector<std::string> names;
  for (int number = 0; number < 500; ++number) names.push_back(folder + "/r_" + std::to_string(number) + ".png");
  names[20] = other;
  // A hard link has the device and inode of the input, which is what the check compares. The two
  // links are 119 names apart and a part holds 64, so different parts find them, and 301 must win
  // whichever part is done first.
  ASSERT_EQ(::link(input.c_str(), names[301].c_str()), 0);
  ASSERT_EQ(::link(input.c_str(), names[420].c_str()), 0);
  // These pointers reach into names, whose strings must not change or move while they are in use.
  std::vector<const char*> pictures;
  for (const std::string& name : names) pictures.push_back(name.c_str());
  const int fd = ::open(input.c_str(), O_RDONLY);

  EXPECT_EXIT(check_pictures_or_fail(kTestProfile, fd, pictures), ExitedWithCode(1),
              "^testplot: The picture would overwrite the input file: " + names[301] + "\n$");
  EXPECT_EXIT(check_picture_or_fail(kTestProfile, fd, names[420]), ExitedWithCode(1), names[420]);
  // Without the links every name is spared.
  for (const std::size_t at : {301U, 420U}) ::unlink(names[at].c_str());
  // Called in the test process itself: a refusal here would end the whole test program.
  check_pictures_or_fail(kTestProfile, fd, pictures);
  check_picture_or_fail(kTestProfile, fd, other);

  ::close(fd);
  // rmdir removes only an empty folder, so the files go first.
  for (const std::string& path : {input, other}) ::unlink(path.c_str());
  ::rmdir(folder.c_str());
}

TEST(PictureFolderDeathTest, NoPictureTakesAFolderOrTheScriptFile) {
  GTEST_FLAG_SET(death_test_style, "fast");
  char folder_template[] = "/tmp/picture_folder_test_XXXXXX";
  const std::string folder = ::mkdtemp(folder_template);
  const std::string input = folder + "/r.res";
  const std::string script = folder + "/r.gp";
  const std::string script_link = folder + "/r.png";
  const std::string sub_folder = folder + "/pictures";
  for (const std::string& path : {input, script}) ::close(::open(path.c_str(), O_CREAT | O_WRONLY, 0644));
  ASSERT_EQ(::link(script.c_str(), script_link.c_str()), 0);
  ASSERT_EQ(::mkdir(sub_folder.c_str(), 0755), 0);
  const int fd = ::open(input.c_str(), O_RDONLY);
  // Checks the pictures with standard output going to `output`, in a child of its own.
  const auto check_writing_to = [&](const std::string& output, std::vector<std::string> names) {
    const int out = ::open(output.c_str(), O_WRONLY);
    // Status 3 is none of the expected ones, so a failed setup cannot pass for a refusal or a
    // success.
    if (out < 0 || ::dup2(out, STDOUT_FILENO) < 0) std::exit(3);
    std::vector<const char*> pictures;
    for (const std::string& name : names) pictures.push_back(name.c_str());
    check_pictures_or_fail(kTestProfile, fd, pictures);
    std::exit(0);
  };
  // The pictures are in the order given, and the first bad one decides. In the case of the folder,
  // a.png does not exist and is passed over, sub_folder is refused, and the input after it is not
  // named.
  const struct {
    const char* name;
    std::string output;
    std::vector<std::string> pictures;
    int status;
    std::string stderr_pattern;
  } cases[] = {
      {"the script",
       script,
       {folder + "/a.png", script},
       1,
       "^testplot: The picture would overwrite the script: " + script + "\n$"},
      {"a link to the script", script, {script_link}, 1, "^testplot: The picture would overwrite the script: "},
      {"a folder",
       "/dev/null",
       {folder + "/a.png", sub_folder, input},
       1,
       "^testplot: Cannot write picture: " + sub_folder + "\n$"},
      {"the input before the script", script, {input, script}, 1, "^testplot: The picture would overwrite the input"},
      {"the script elsewhere", script, {folder + "/a.png", folder + "/b.png"}, 0, "^$"},
      {"/dev/null as script and picture", "/dev/null", {"/dev/null"}, 0, "^$"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EXIT(check_writing_to(c.output, c.pictures), ExitedWithCode(c.status), c.stderr_pattern);
  }
  ::close(fd);
  for (const std::string& path : {input, script, script_link}) ::unlink(path.c_str());
  ::rmdir(sub_folder.c_str());
  ::rmdir(folder.c_str());
}

TEST(PictureFolderDeathTest, APictureGivenMustGoInAFolderThisUserMayWriteIn) {
  GTEST_FLAG_SET(death_test_style, "fast");
  char folder_template[] = "/tmp/picture_folder_test_XXXXXX";
  const std::string folder = ::mkdtemp(folder_template);
  const std::string read_only = folder + "/read_only";
  const std::string writable = folder + "/writable";
  ASSERT_EQ(::mkdir(read_only.c_str(), 0555), 0);
  ASSERT_EQ(::mkdir(writable.c_str(), 0777), 0);
  ASSERT_EQ(::chmod(writable.c_str(), 0777), 0);  // whatever the umask
  // mkdtemp makes the folder for its owner alone; another user needs the execute bit to reach the
  // folders inside.
  ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
  // Root writes anywhere: the check runs as another user then.
  const auto check_as_a_user = [](const std::string& picture) {
    // Called by root, setuid changes the real user id too, and that is the one access() goes by.
    // The process cannot go back afterwards, so this belongs in the child only.
    if (::geteuid() == 0 && ::setuid(65534) != 0) std::exit(3);
    check_picture_folder_or_fail(kTestProfile, picture);
    std::exit(0);
  };
  EXPECT_EXIT(check_as_a_user(read_only + "/p.png"), ExitedWithCode(1),
              "^testplot: Cannot write picture: " + read_only + "/p.png\n$");
  EXPECT_EXIT(check_as_a_user(writable + "/p.png"), ExitedWithCode(0), "^$");
  // stat fails here before the write permission is looked at, hence the other message.
  EXPECT_EXIT(check_as_a_user(folder + "/none/p.png"), ExitedWithCode(1),
              "^testplot: No such folder for the picture: ");
  ::rmdir(read_only.c_str());
  ::rmdir(writable.c_str());
  ::rmdir(folder.c_str());
}

}  // namespace
}  // namespace plots
