#include "opa_reader.h"

#include <algorithm>
#include <cstdint>

#include "common/reading/packed_names.h"

namespace plots {
namespace {

// With kWholeTokens, a number must also take its whole token, as it does in a well-formed file.
template <bool kWholeTokens>
bool whole(const TokenReader& input, bool read) {
  return read && (!kWholeTokens || input.at_token_end());
}

// Plain numbers with white space after are skipped a few at a time, the rest one by one.
template <bool kWholeTokens>
bool skip_reals(TokenReader& input, int count) {
  for (int i = input.skip_plain_reals(count); i < count; ++i)
    if (!whole<kWholeTokens>(input, input.skip_real())) return false;
  return true;
}

}  // namespace

template <bool kWholeTokens>
bool read_fields_after_position(TokenReader& input, ObjectPoint& point, CorrectionVector& vector) {
  std::string_view tag;
  if (!(skip_reals<kWholeTokens>(input, 4) && whole<kWholeTokens>(input, input.read_int32(point.point_class)) &&
        input.read_word(tag) && skip_reals<kWholeTokens>(input, 3) && input.read_word(tag)))
    return false;
  // Only a class-3 point keeps its vector; the others' are checked alike but not converted.
  if (point.point_class != kVectorClass) return skip_reals<kWholeTokens>(input, 3);
  return whole<kWholeTokens>(input, input.read_real(vector.u)) &&
         whole<kWholeTokens>(input, input.read_real(vector.v)) && whole<kWholeTokens>(input, input.read_real(vector.w));
}

template <bool kWholeTokens>
bool read_record_fields(TokenReader& input, ObjectPoint& point, CorrectionVector& vector) {
  return whole<kWholeTokens>(input, input.read_real(point.x)) && whole<kWholeTokens>(input, input.read_real(point.y)) &&
         read_fields_after_position<kWholeTokens>(input, point, vector);
}

template bool read_record_fields<true>(TokenReader&, ObjectPoint&, CorrectionVector&);

void append_record(ObjectPointList& list, std::string_view name, const ObjectPoint& point,
                   const CorrectionVector& vector) {
  append_name(list.names, name);
  list.points.push_back(point);
  if (point.point_class == kVectorClass) list.corrections.push_back(vector);
}

void append_list(ObjectPointList& list, const ObjectPointList& more) {
  list.points.append(more.points.data(), more.points.size());
  list.corrections.append(more.corrections.data(), more.corrections.size());
  list.names.append(more.names.data(), more.names.size());
}

ListSizes list_sizes(const ObjectPointList& list) {
  return {list.points.size(), list.corrections.size(), list.names.size()};
}

void truncate_list(ObjectPointList& list, const ListSizes& sizes) {
  list.points.truncate(sizes.points);
  list.corrections.truncate(sizes.corrections);
  list.names.truncate(sizes.names);
}

void reserve_for_input(ObjectPointList& list, std::uint64_t size) {
  list.points.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(size / kTypicalRecordBytes, SIZE_MAX)));
}

OpaReadResult read_object_points(TokenReader& input, std::uint64_t size_hint) {
  OpaReadResult result;
  reserve_for_input(result.list, size_hint);
  read_more_object_points(input, result);
  return result;
}

namespace {

void read_records(TokenReader& input, OpaReadResult& result) {
  ObjectPointList& list = result.list;
  for (;;) {
    std::string_view name;
    if (!input.read_record_start(name)) {
      result.outcome.read_error = input.read_error();
      return;
    }
    if (name == "stop-dep") return;
    // The name is kept before the fields are read: the reader's buffer may move on meanwhile.
    const std::size_t name_start = list.names.size();
    append_name(list.names, name);

    ObjectPoint point;
    CorrectionVector vector;
    const bool position_read = input.read_real(point.x) && input.read_real(point.y);
    const bool complete = position_read && read_fields_after_position<false>(input, point, vector);
    if (complete || position_read) {  // a record cut short after its position is drawn there
      list.points.push_back(point);
      if (point.point_class == kVectorClass) list.corrections.push_back(vector);
    }
    if (!complete) {
      result.outcome.read_error = input.read_error();
      result.outcome.stopped_early = true;
      result.outcome.stopped_at = as_text(list.names).substr(name_start, list.names.size() - name_start - 1);
      result.outcome.stopped_line = input.line_of_record_start();
      // One whose position was never read stands nowhere: it is left out.
      if (!position_read) list.names.truncate(name_start);
      return;
    }
  }
}

}  // namespace

void read_more_object_points(TokenReader& input, OpaReadResult& result) {
  read_records(input, result);
  input.note_partial_number(result.outcome);
}

}  // namespace plots
