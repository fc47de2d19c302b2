#pragma once

#include <cstddef>
#include <cstdint>

#include "common/reading/record_list.h"
#include "common/text/read_outcome.h"
#include "common/text/token_reader.h"

namespace plots {

// What the plot needs of one OPA record. The record's other values and its two tags are read
// and checked but not kept.
struct ObjectPoint {
  double x = 0.0;
  double y = 0.0;
  std::int32_t point_class = 0;
};

// The correction vector of a class-3 point.
struct CorrectionVector {
  double u = 0.0;
  double v = 0.0;
  double w = 0.0;
};

inline constexpr std::int32_t kVectorClass = 3;

// An OPA record of survey values (16 tokens, coordinates with decimals) takes about this many
// bytes; a guess that is too low only costs one more growth of the list.
inline constexpr std::size_t kTypicalRecordBytes = 96;

// The records of an OPA file in file order. Names cannot hold white space, so they are kept
// packed in one string, each followed by a line feed; vectors are kept for class-3 points only.
struct ObjectPointList {
  RecordList<ObjectPoint> points;
  RecordList<CorrectionVector> corrections;  // one per class-3 point, in list order
  RecordList<char> names;
};

struct OpaReadResult {
  ObjectPointList list;
  ReadOutcome outcome;
};

// Reads the 15 fields of a record after its name, in file order; stops at the first that fails.
// The vector is filled for a class-3 point only; the other points' are checked, not converted.
// With kWholeTokens a number that leaves part of its token unread ("3.0" read as the class 3)
// counts as failed too.
template <bool kWholeTokens>
bool read_record_fields(TokenReader& input, ObjectPoint& point, CorrectionVector& vector);

// Appends one record to list: its name, its point and, for class 3, its vector.
void append_record(ObjectPointList& list, std::string_view name, const ObjectPoint& point,
                   const CorrectionVector& vector);

// Appends the records of more to list.
void append_list(ObjectPointList& list, const ObjectPointList& more);

// The records a list held before more were appended, to go back to.
struct ListSizes {
  std::size_t points;
  std::size_t corrections;
  std::size_t names;
};
ListSizes list_sizes(const ObjectPointList& list);
void truncate_list(ObjectPointList& list, const ListSizes& sizes);

// Reads records of 16 tokens until the end of the input or the word "stop-dep" where a name
// would stand. A record cut short by a failed read ends the reading; it is kept, its unread
// fields 0, where its X and Y were read, and left out where they were not. size_hint, the input's size in bytes where
// it is known, sizes the lists up front.
OpaReadResult read_object_points(TokenReader& input, std::uint64_t size_hint = 0);

// The same from between two records, appending to what result holds.
void read_more_object_points(TokenReader& input, OpaReadResult& result);

// Sizes a list up front for an input of size bytes.
void reserve_for_input(ObjectPointList& list, std::uint64_t size);

}  // namespace plots
