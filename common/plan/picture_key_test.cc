#include "common/plan/picture_key.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plots {
namespace {

std::string plot_command(std::span<const std::string_view> sources, const PictureKey* key,
                         std::span<const std::uint8_t> layers) {
  std::string text;
  OutputBuffer out(text);
  write_plot_command(out, sources, key, TerminalKind::svg, layers);
  out.flush();
  return text;
}

// A source that draws an entry's layer takes the entry's title, so that a click on the entry
// switches it; the entries of no source follow as keyentry clauses, as without layers.
TEST(PictureKeyTest, ALayerTakesItsEntrysTitle) {
  PictureKey key;
  key.entries = {
      {"with points pt 9", "class 1", 1}, {"with boxes", "1 point per cell", 0}, {"with vectors", "it's", 2}};
  const std::vector<std::string_view> sources = {"'-' with vectors", "'-' with points pt 9", "'-' with labels"};
  EXPECT_EQ(plot_command(sources, &key, std::vector<std::uint8_t>{2, 1, 0}),
            "plot '-' with vectors title 'it'.\"'\".'s', \\\n"
            "'-' with points pt 9 title 'class 1', \\\n"
            "'-' with labels notitle, \\\n"
            "keyentry with boxes title '1 point per cell'\n");
  EXPECT_EQ(plot_command(sources, &key, {}),
            "plot '-' with vectors notitle, \\\n'-' with points pt 9 notitle, \\\n'-' with labels notitle, \\\n"
            "keyentry with points pt 9 title 'class 1', \\\nkeyentry with boxes title '1 point per cell', \\\n"
            "keyentry with vectors title 'it'.\"'\".'s'\n");
  EXPECT_EQ(plot_command(sources, nullptr, std::vector<std::uint8_t>{2, 1, 0}),
            "plot '-' with vectors, \\\n'-' with points pt 9, \\\n'-' with labels\n")
      << "without a key no source has a title";
}

}  // namespace
}  // namespace plots
