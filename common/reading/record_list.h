#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string_view>
#include <type_traits>

namespace plots {

// A growable array of plain records, the list a reader fills. Unlike std::vector it grows with
// realloc, which moves a large block by remapping its pages rather than copying them, so a list
// of millions of records read from a pipe (with no size known up front) is never held twice.
template <typename Record>
class RecordList {
  static_assert(std::is_trivially_copyable_v<Record> && std::is_trivially_destructible_v<Record>);

 public:
  RecordList() = default;
  RecordList(const RecordList&) = delete;
  RecordList& operator=(const RecordList&) = delete;
  RecordList(RecordList&& other) noexcept : data_(other.data_), size_(other.size_), capacity_(other.capacity_) {
    other.data_ = nullptr;
    other.size_ = other.capacity_ = 0;
  }
  ~RecordList() { std::free(data_); }

  void reserve(std::size_t capacity) {
    if (capacity <= capacity_) return;
    // A size that does not fit a size_t (on a 32-bit system, a list of a file of some GiB) is
    // out of memory too, never a smaller block.
    if (capacity > kMaxCapacity) fail_for_size();
    const std::size_t bytes = capacity * sizeof(Record);
    for (;;) {  // a failed realloc leaves data_ as it was, to be tried again
      if (void* grown = std::realloc(data_, bytes); grown != nullptr) {
        data_ = static_cast<Record*>(grown);
        break;
      }
      run_short_of_memory();
    }
    capacity_ = capacity;
  }
  Record& emplace_back() {
    if (size_ == capacity_) reserve(capacity_ < 16 ? 16 : grown_capacity());
    return *new (data_ + size_++) Record{};
  }
  void push_back(const Record& record) { emplace_back() = record; }
  // Empties the list and keeps its memory for the next records.
  void clear() { size_ = 0; }
  // Drops the records from index `size` on.
  void truncate(std::size_t size) { size_ = std::min(size_, size); }
  // Appends count records at once (the bytes of names, for a list of char).
  void append(const Record* records, std::size_t count) {
    if (count > capacity_ - size_) {
      if (count > kMaxCapacity - size_) fail_for_size();
      reserve(std::max(size_ + count, grown_capacity()));
    }
    if (count > 0) std::memcpy(data_ + size_, records, count * sizeof(Record));
    size_ += count;
  }

  std::size_t size() const { return size_; }
  std::size_t capacity() const { return capacity_; }
  bool empty() const { return size_ == 0; }
  const Record* data() const { return data_; }
  const Record& operator[](std::size_t index) const { return data_[index]; }
  const Record& front() const { return data_[0]; }
  // The last record, to be added to while it is the last; the list must not be empty.
  Record& back() { return data_[size_ - 1]; }
  const Record* begin() const { return data_; }
  const Record* end() const { return data_ + size_; }

 private:
  // No object may be larger than the largest ptrdiff_t.
  static constexpr std::size_t kMaxCapacity = static_cast<std::size_t>(PTRDIFF_MAX) / sizeof(Record);

  std::size_t grown_capacity() const { return capacity_ > kMaxCapacity / 2 ? kMaxCapacity : capacity_ * 2; }

  // Out of memory as operator new is: the new-handler, when there is one, may free some or end
  // the process; without one it is std::bad_alloc.
  static void run_short_of_memory() {
    const std::new_handler handler = std::get_new_handler();
    if (handler == nullptr) throw std::bad_alloc();
    handler();
  }

  // A size no memory can hold: the new-handler is told, and if it comes back, std::bad_alloc.
  [[noreturn]] static void fail_for_size() {
    run_short_of_memory();
    throw std::bad_alloc();
  }

  Record* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

// The bytes of a list of char, as text.
inline std::string_view as_text(const RecordList<char>& bytes) {
  return {bytes.data(), bytes.size()};
}

}  // namespace plots
