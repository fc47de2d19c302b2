#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace plots {

// A callable passed down without owning or copying it, and without allocating as
// std::function may: it refers to the caller's callable (a function, or an object such as a
// lambda, which must outlive it).
template <typename Signature>
class FunctionRef;

template <typename Result, typename... Arguments>
class FunctionRef<Result(Arguments...)> {
 public:
  template <typename Callable>
  requires(!std::is_same_v<std::remove_cvref_t<Callable>, FunctionRef> &&
           std::is_invocable_r_v<Result, Callable&, Arguments...>)
      FunctionRef(Callable&& callable) {  // NOLINT: converts implicitly, as a parameter should
    using Target = std::remove_reference_t<Callable>;
    if constexpr (std::is_function_v<Target>) {
      target_.function = reinterpret_cast<void (*)()>(&callable);
      call_ = [](Target_ target, Arguments... arguments) -> Result {
        return reinterpret_cast<Target*>(target.function)(std::forward<Arguments>(arguments)...);
      };
    } else {
      target_.object = const_cast<void*>(static_cast<const void*>(std::addressof(callable)));
      call_ = [](Target_ target, Arguments... arguments) -> Result {
        return (*static_cast<Target*>(target.object))(std::forward<Arguments>(arguments)...);
      };
    }
  }

  Result operator()(Arguments... arguments) const { return call_(target_, std::forward<Arguments>(arguments)...); }

 private:
  union Target_ {
    void* object;
    void (*function)();
  };
  Target_ target_;
  Result (*call_)(Target_, Arguments...);
};

}  // namespace plots
