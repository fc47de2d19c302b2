#include "opa_reader.h"

namespace plots {
namespace {

// An OPA record of survey values (16 tokens, coordinates with decimals) takes about this many
// bytes; a guess that is too low only costs one more growth of the list.
constexpr std::size_t kTypicalRecordBytes = 96;

bool skip_reals(TokenReader& input, int count) {
  for (int i = 0; i < count; ++i)
    if (!input.skip_real()) return false;
  return true;
}

// Reads the 15 fields after the name, in file order; stops at the first that fails.
bool read_record_fields(TokenReader& input, ObjectPoint& point, CorrectionVector& vector) {
  std::string_view tag;
  return input.read_real(point.x) && input.read_real(point.y) && skip_reals(input, 4) &&
         input.read_int32(point.point_class) && input.read_word(tag) && skip_reals(input, 3) && input.read_word(tag) &&
         input.read_real(vector.u) && input.read_real(vector.v) && input.read_real(vector.w);
}

}  // namespace

OpaReadResult read_object_points(TokenReader& input, std::size_t size_hint) {
  OpaReadResult result;
  ObjectPointList& list = result.list;
  list.points.reserve(size_hint / kTypicalRecordBytes);
  for (;;) {
    std::string_view name;
    if (!input.read_word(name)) {
      result.outcome.read_error = input.read_error();
      break;
    }
    if (name == "stop-dep") break;
    const std::size_t name_start = list.names.size();
    list.names.append(name.data(), name.size());
    list.names.push_back('\n');

    ObjectPoint point;
    CorrectionVector vector;
    const bool complete = read_record_fields(input, point, vector);
    list.points.push_back(point);
    if (point.point_class == kVectorClass) list.corrections.push_back(vector);
    if (!complete) {
      result.outcome.read_error = input.read_error();
      result.outcome.stopped_early = true;
      result.outcome.stopped_at = as_text(list.names).substr(name_start, list.names.size() - name_start - 1);
      break;
    }
  }
  return result;
}

}  // namespace plots
