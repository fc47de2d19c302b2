/*
 * Decides which image blocks stand out and presents them in two ways. flag_images sets one flag
 * per block from the RMS values, the image fits and the flagged residuals. Its flags then go
 * either to flagged_images_by_rms, which ranks the blocks, or to flagged_images_line, which writes
 * them as text. Blocks, flags and RMS values share one index, so rms needs an entry for every
 * block.
 */
#include "flagged_images.h"

#include <algorithm>
#include <cmath>

#include "common/cli/diagnostics.h"

namespace plots {
namespace {

// Works on its own copy, because nth_element reorders the values and flag_images goes on using
// them.
double median_of(std::vector<double> values) {
  if (values.empty()) return 0;
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  if (values.size() % 2 == 1) return *middle;
  // With an even count the other middle value is the largest of the unsorted lower half: 4, 1, 3,
  // 2 gives (3 + 2) / 2 = 2.5.
  return (*middle + *std::max_element(values.begin(), middle)) / 2;
}

}  // namespace

std::vector<bool> flag_images(const ResidualFile& file, std::span<const double> rms,
                              std::span<const FlaggedResidualList> flagged, std::span<const ImageFit> fits) {
  std::vector<bool> flags(file.blocks.size(), false);
  std::vector<double> values;
  for (const double value : rms)
    if (value > 0 && std::isfinite(value)) values.push_back(value);
  const double median = median_of(values);
  for (double& value : values) value = std::fabs(value - median);
  // For RMS values 1, 1, 1 and 1.2 the median deviation is 0, so the share takes over: 0.01, a
  // limit of 1.03, and only the last is flagged.
  const double deviation = std::max(1.4826 * median_of(values), kSmallestDeviationShare * median);
  for (std::size_t block = 0; block < flags.size(); ++block) {
    if (rms[block] > median + kOutlyingDeviations * deviation) flags[block] = true;
    if (block < fits.size() && fits[block].any_significant()) flags[block] = true;
  }
  for (const FlaggedResidualList& picture : flagged)
    for (const FlaggedResidual& residual : picture)
      if (residual.block < flags.size()) flags[residual.block] = true;
  return flags;
}

std::vector<std::size_t> flagged_images_by_rms(const std::vector<bool>& flagged, std::span<const double> rms,
                                               std::size_t most) {
  std::vector<std::size_t> images;
  for (std::size_t block = 0; block < flagged.size(); ++block)
    if (flagged[block]) images.push_back(block);
  // Stable, so that images of equal RMS stay in file order, also where the list is then cut.
  std::stable_sort(images.begin(), images.end(), [&](std::size_t a, std::size_t b) { return rms[a] > rms[b]; });
  if (images.size() > most) images.resize(most);
  return images;
}

std::string flagged_images_line(const std::vector<bool>& flagged, const ResidualFile& file) {
  std::string line = "flagged images:";
  bool any = false;
  for (std::size_t block = 0; block < flagged.size(); ++block) {
    if (!flagged[block]) continue;
    line.append(any ? ", " : " ").append(shown_argument(block_name(file, block)));
    any = true;
  }
  return line.append(any ? "\n" : " none\n");
}

}  // namespace plots
