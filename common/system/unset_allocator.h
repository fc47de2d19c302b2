#pragma once

#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace plots {

// An allocator whose vectors leave elements unset when they are made at a size (new T, not
// T()), for large arrays that every core fills next: their pages are then first touched by the
// cores that fill them, not zeroed one by one before.
template <typename T>
struct UnsetAllocator : std::allocator<T> {
  using std::allocator<T>::allocator;
  template <typename U>
  struct rebind {
    using other = UnsetAllocator<U>;
  };
  template <typename U>
  void construct(U* place) noexcept(noexcept(::new (static_cast<void*>(place)) U)) {
    ::new (static_cast<void*>(place)) U;
  }
  template <typename U, typename... Arguments>
  void construct(U* place, Arguments&&... arguments) {
    std::construct_at(place, std::forward<Arguments>(arguments)...);
  }
};

// An allocator whose vectors leave elements unmade altogether when they are made at a size, for
// large arrays of plain records that every core then fills, each element by assignment: the
// default values of their members are not written first on one core. Only for records that
// start to exist with their memory (aggregates that need no destructor).
template <typename T>
struct FilledLaterAllocator : std::allocator<T> {
  static_assert(std::is_aggregate_v<T> && std::is_trivially_destructible_v<T> && std::is_trivially_copyable_v<T>);
  using std::allocator<T>::allocator;
  template <typename U>
  struct rebind {
    using other = FilledLaterAllocator<U>;
  };
  template <typename U>
  void construct(U*) noexcept {}
  template <typename U, typename... Arguments>
  void construct(U* place, Arguments&&... arguments) {
    std::construct_at(place, std::forward<Arguments>(arguments)...);
  }
};

}  // namespace plots
