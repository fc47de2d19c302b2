#include "object_key.h"

#include "common/analysis/cell_grid.h"
#include "common/analysis/flagged_vectors.h"
#include "common/gnuplot/arrow_style.h"
#include "common/plan/script_plan.h"
#include "objplot/point_classes.h"
#include "objplot/profile.h"

namespace plots {
namespace {

std::uint8_t layer(ObjectLayer layer) {
  return static_cast<std::uint8_t>(layer);
}

}  // namespace

std::vector<KeyEntry> object_key_entries(const ObjectPointList& list, const PlotOptions& options,
                                         const ObjectStatistics* statistics, bool flagged, bool control_symbols) {
  bool present[kClassStyles.size()] = {};
  for (const ObjectPoint& point : list.points) present[class_style_index(point.point_class)] = true;
  if (options.density) {
    present[2] = present[3] = false;
    if (!control_symbols) present[0] = present[1] = false;
  }

  std::vector<KeyEntry> entries;
  const bool colored = options.color != ColorMode::none;
  for (std::size_t style = 0; style < kClassStyles.size(); ++style)
    if (present[style])
      entries.push_back({std::string(colored ? kClassStyles[style].colored_key_sample : kClassStyles[style].key_sample),
                         std::string(kClassStyles[style].key_title), class_layer(style)});
  if (!list.corrections.empty() && !options.density) {
    std::string arrow = "correction (u, v)";
    std::string bar = "height correction w";
    if (statistics != nullptr) {
      arrow += ", RMS " + millimetres_text(root_mean_square_length(statistics->u, statistics->v)) + " mm";
      bar += ", RMS " + millimetres_text(statistics->w.value()) + " mm";
    }
    entries.push_back({colored ? colored_vector_sample(kObjplotProfile) : vectors_in(ArrowStyle::vector), arrow,
                       layer(ObjectLayer::corrections)});
    entries.push_back({vectors_in(ArrowStyle::height_bar), bar, layer(ObjectLayer::height_bars)});
  }
  if (options.grid_columns > 0 && !list.corrections.empty())
    entries.insert(entries.end(),
                   {{vectors_in(ArrowStyle::grid_mean), "mean correction of a cell", layer(ObjectLayer::grid_means)},
                    {vectors_in(ArrowStyle::grid_noise), "mean within the noise", layer(ObjectLayer::grid_noise)}});
  if (flagged)
    entries.push_back({vectors_in(ArrowStyle::flagged), flagged_title(options, "mm"), layer(ObjectLayer::flagged)});
  return entries;
}

}  // namespace plots
