#pragma once

// PLOTS_SANITIZED is defined in builds with the address or thread sanitizer, which need more
// of some things (stack) and less of others (shortcuts past their checks).
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define PLOTS_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define PLOTS_SANITIZED 1
#endif
