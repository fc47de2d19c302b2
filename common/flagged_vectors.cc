#include "flagged_vectors.h"

#include <algorithm>
#include <cmath>

#include "common/number_formatting.h"

namespace plots {

std::vector<std::size_t> flagged_vectors(std::span<const double> lengths, std::size_t worst, double threshold) {
  if (worst == 0 && !(threshold > 0)) return {};
  std::vector<std::size_t> order;
  order.reserve(lengths.size());
  std::size_t longer = 0;  // than the threshold
  for (std::size_t index = 0; index < lengths.size(); ++index) {
    if (std::isnan(lengths[index])) continue;
    order.push_back(index);
    if (threshold > 0 && lengths[index] > threshold) ++longer;
  }
  // The worst N and those over the threshold are both a run of the longest: the longer run is
  // their union.
  const std::size_t count = std::max(std::min(worst, order.size()), longer);
  const auto longest_first = [&](std::size_t a, std::size_t b) {
    return lengths[a] != lengths[b] ? lengths[a] > lengths[b] : a < b;
  };
  const auto end = order.begin() + static_cast<std::ptrdiff_t>(count);
  std::nth_element(order.begin(), end, order.end(), longest_first);
  std::sort(order.begin(), end, longest_first);
  order.resize(count);
  return order;
}

std::string flagged_title(const PlotOptions& options, std::string_view unit) {
  std::string title = "flagged:";
  if (options.worst > 0) title += " the " + std::to_string(options.worst) + " longest";
  if (options.threshold > 0)
    title += std::string(options.worst > 0 ? " or" : "") + " longer than " + shortest_general_text(options.threshold) +
             " " + std::string(unit);
  if (!options.around_name.empty()) title += std::string(options.flags_vectors() ? "," : "") + " the centre point";
  return title;
}

}  // namespace plots
