#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "common/output/output_buffer.h"
#include "common/plan/script_plan.h"
#include "common/reading/name_index.h"
#include "imgplot/residual_plan.h"
#include "imgplot/residual_reader.h"

namespace plots {

// The body of an imgplot script, everything but its summary, as one sequence of items, so that
// a writer's batches run across pictures: a picture of a few hundred points is formatted beside
// the next ones, not alone. Each picture is up to eight parts in order: the lines before its
// blocks, its density image (a row an item) or the block of its points and of its vectors, of its grid cells, of its
// flagged residuals, of their names right and left of them, and the end of a sheet. A line of a block is an item (and
// its end one more); the lines of the other parts are written whole by the range that holds the part's first item, so
// any cut of the sequence into ranges, written in order, gives the same bytes.
class ResidualScriptBody {
 public:
  // Obtains the parts, up to eight of 24 bytes a picture; writing allocates nothing.
  ResidualScriptBody(const ScriptOutput& script, const ResidualScriptPlan& plan, const ResidualFile& file);

  std::size_t items() const { return items_; }

  // Writes items [begin, end) of the sequence.
  void write(std::size_t begin, std::size_t end, OutputBuffer& out) const;

 private:
  enum class Kind : std::uint8_t {
    head,
    density,
    points,
    vectors,
    grid,
    grid_noise,
    flagged,
    flagged_hover,
    cell_hover,
    name_boxes,
    names,
    names_to_left,
    sheet_end
  };
  struct Part {
    std::size_t first_item;
    std::size_t picture;
    Kind kind;
  };
  // The items a part of text lines counts for: about the bytes of a few lines of points, so
  // that a batch of many small pictures stays within its block.
  static constexpr std::size_t kTextItems = 48;

  void add(Kind kind, std::size_t picture, std::size_t items);
  bool ends_sheet(std::size_t index) const;
  void write_head(std::size_t index, OutputBuffer& out) const;
  void write_panel_head(ScriptOutput& script, std::size_t index) const;
  void write_points(std::size_t index, std::size_t from, std::size_t to, OutputBuffer& out) const;
  void write_vectors(std::size_t index, std::size_t from, std::size_t to, OutputBuffer& out) const;
  void write_grid(std::size_t index, bool noise, std::size_t from, std::size_t to, OutputBuffer& out) const;
  void write_flagged(std::size_t index, std::size_t from, std::size_t to, OutputBuffer& out) const;
  void write_hover_points(std::size_t index, std::size_t from, std::size_t to, OutputBuffer& out) const;
  void write_hover_text(OutputBuffer& out, const ResidualPoint& point, std::string_view name, std::size_t block) const;
  void write_flagged_hover(std::size_t index, std::size_t from, std::size_t to, OutputBuffer& out) const;
  void write_cell_hover(std::size_t index, std::size_t from, std::size_t to, OutputBuffer& out) const;
  void write_names(std::size_t index, bool to_left, std::size_t from, std::size_t to, OutputBuffer& out) const;

  const ScriptOutput& script_;
  const ResidualScriptPlan& plan_;
  const ResidualFile& file_;
  std::vector<Part> parts_;
  std::optional<NameIndex> point_names_;  // with -hover, where each point's name starts
  std::size_t items_ = 0;
};

}  // namespace plots
