#include "residual_reader.h"

#include <string>
#include <string_view>

namespace plots {
namespace {

// A point record of residuals with a few decimals takes about this many bytes.
constexpr std::size_t kTypicalRecordBytes = 40;

void stop_at(ResidualReadResult& result, const TokenReader& input, std::string_view name) {
  result.outcome.read_error = input.read_error();
  result.outcome.stopped_early = true;
  result.outcome.stopped_at = name;
}

}  // namespace

ResidualReadResult read_residual_file(TokenReader& input, std::size_t size_hint) {
  ResidualReadResult result;
  ResidualFile& file = result.file;
  file.points.reserve(size_hint / kTypicalRecordBytes);
  std::string_view word;
  std::string point_name;
  for (;;) {
    if (!input.read_word(word)) {
      result.outcome.read_error = input.read_error();
      return result;
    }
    if (word == "stop-dep") return result;
    const std::string header_word(word);
    file.width = 0.0;
    file.height = 0.0;
    if (!input.read_real(file.width) || !input.read_real(file.height)) {
      stop_at(result, input, header_word);
      return result;
    }

    for (;;) {
      if (!input.read_word(word)) {  // a block left open at the end of the input is complete
        result.outcome.read_error = input.read_error();
        return result;
      }
      if (word == "stop-dep") break;
      point_name.assign(word);  // the word lives in the reader's buffer only until the next read
      ResidualPoint& point = file.points.emplace_back();
      if (!input.read_real(point.x) || !input.read_real(point.y) || !input.read_real(point.vx) ||
          !input.read_real(point.vy)) {
        stop_at(result, input, point_name);
        return result;
      }
    }
  }
}

}  // namespace plots
