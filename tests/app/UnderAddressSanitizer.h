// ODPORNIK_UNDER_ASAN is 1 in a build with AddressSanitizer (gcc says so with
// __SANITIZE_ADDRESS__, clang with __has_feature): it keeps memory of its
// own, and what the heap holds says nothing there.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define ODPORNIK_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ODPORNIK_UNDER_ASAN 1
#endif
#endif
