#include "imgplot/residual_body.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/output/batch_writer.h"
#include "imgplot/profile.h"

namespace plots {
namespace {

// Images of 1 to 7 points, a few hundred of them, so that batches of a writer cut across
// many pictures and parts.
ResidualFile many_small_images() {
  std::string text;
  const auto add = [&](int number) { text.append(std::to_string(number)); };
  for (int image = 0; image < 300; ++image) {
    text.append("img");
    add(image);
    text.append(" 360 240 ");
    for (int point = 0; point <= image % 7; ++point) {
      const int at = image * 7 + point;
      text.append("p");
      for (const int number : {at, at % 150 - 75, at % 110 - 55, at % 5 - 2}) {
        add(number);
        text.append(" ");
      }
      add(at % 3);
      text.append(".5 ");
    }
    text.append("stop-dep ");
  }
  TokenReader input(text);
  ResidualReadResult read = read_residuals(input, 0, {.point_names = true});
  return std::move(read.file);
}

std::string written_in_ranges(const ResidualScriptBody& body, std::size_t range) {
  std::string text;
  OutputBuffer out(text);
  for (std::size_t begin = 0; begin < body.items(); begin += range)
    body.write(begin, std::min(body.items(), begin + range), out);
  out.flush();
  return text;
}

// Where two texts first differ (npos when they are the same), so that a failure shows a place
// and not megabytes of script.
std::size_t first_difference(const std::string& a, const std::string& b) {
  const auto [at, _] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  return a == b ? std::string::npos : static_cast<std::size_t>(at - a.begin());
}

TEST(ResidualScriptBodyTest, AnyCutIntoRangesWritesTheSameBytes) {
  const ResidualFile file = many_small_images();
  struct Case {
    const char* name;
    void (*set)(PlotOptions&);
  };
  const Case cases[] = {{"one picture", [](PlotOptions&) {}},
                        {"per image", [](PlotOptions& o) { o.per_image = true; }},
                        {"per image with key, worst and colour",
                         [](PlotOptions& o) {
                           o.per_image = o.legend = true;
                           o.worst = 2;
                           o.color = ColorMode::image;
                         }},
                        {"sheets with grid and key",
                         [](PlotOptions& o) {
                           o.sheet = o.legend = true;
                           o.grid_columns = 3;
                         }},
                        {"sheets with flagged names", [](PlotOptions& o) {
                           o.sheet = true;
                           o.threshold = 1;
                         }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlotOptions options;
    c.set(options);
    const ResidualScriptPlan plan = plan_residual_script(file, {kImgplotProfile, options, "r_res"});
    std::string whole_text;
    OutputBuffer whole_out(whole_text);
    const ScriptOutput script{whole_out, kImgplotProfile, options};
    const ResidualScriptBody body(script, plan, file);
    const std::string whole = written_in_ranges(body, body.items());
    // Every picture's blocks are there: a points and a vectors block each at least.
    std::size_t blocks = 0;
    for (std::size_t at = whole.find("\ne\n"); at != std::string::npos; at = whole.find("\ne\n", at + 1)) ++blocks;
    EXPECT_GE(blocks, 2 * plan.pictures.size());
    for (const std::size_t range : {1U, 2U, 5U, 47U, 48U, 49U, 333U, 4096U})
      EXPECT_EQ(first_difference(written_in_ranges(body, range), whole), std::string::npos) << range;
    // And through a writer's threads, as the program writes it.
    std::string batched;
    {
      OutputBuffer out(batched);
      BatchWriter writer(out, body.items());
      writer.write(body.items(),
                   [&](std::size_t begin, std::size_t end, OutputBuffer& batch) { body.write(begin, end, batch); });
      out.flush();
    }
    EXPECT_EQ(first_difference(batched, whole), std::string::npos);
  }
}

}  // namespace
}  // namespace plots
