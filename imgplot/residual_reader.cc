#include "residual_reader.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace plots {
namespace {

void stop_at(ResidualReadResult& result, const TokenReader& input, std::string_view name) {
  result.outcome.read_error = input.read_error();
  result.outcome.stopped_early = true;
  result.outcome.stopped_at = name;
  result.outcome.stopped_line = input.line_of_record_start();
}

}  // namespace

ResidualReadResult read_residual_file(TokenReader& input, std::uint64_t size_hint) {
  ResidualReadResult result;
  result.file.points.reserve(
      static_cast<std::size_t>(std::min<std::uint64_t>(size_hint / kTypicalPointBytes, SIZE_MAX)));
  read_residual_blocks(input, result);
  return result;
}

void read_residual_blocks(TokenReader& input, ResidualReadResult& result) {
  ResidualFile& file = result.file;
  std::string_view word;
  std::string point_name;
  for (;;) {
    if (!input.read_record_start(word)) {
      result.outcome.read_error = input.read_error();
      return;
    }
    if (word == "stop-dep") return;
    const std::string header_word(word);
    file.width = 0.0;
    file.height = 0.0;
    if (!input.read_real(file.width) || !input.read_real(file.height)) {
      stop_at(result, input, header_word);
      return;
    }

    for (;;) {
      if (!input.read_record_start(word)) {  // a block left open at the end of the input is complete
        result.outcome.read_error = input.read_error();
        return;
      }
      if (word == "stop-dep") break;
      point_name.assign(word);  // the word lives in the reader's buffer only until the next read
      ResidualPoint& point = file.points.emplace_back();
      if (!input.read_real(point.x) || !input.read_real(point.y) || !input.read_real(point.vx) ||
          !input.read_real(point.vy)) {
        stop_at(result, input, point_name);
        return;
      }
    }
  }
}

}  // namespace plots
