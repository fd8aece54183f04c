// Replaces the global operator new and delete of a test program: counts the allocations made
// while counting is on, to show that a path allocates nothing, and can make large allocations
// fail, to show how a run ends without memory. Include it from exactly one source file of a
// program.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace tovek8::test_support {

inline std::atomic<bool> g_counting{false};
inline std::atomic<long> g_allocations{0};
// Allocations of at least this many bytes fail while it is not 0.
inline std::atomic<std::size_t> g_fail_from{0};

// Allocations made by `run()`.
template <class Run>
long allocations_during(Run&& run) {
  g_allocations = 0;
  g_counting = true;
  run();
  g_counting = false;
  return g_allocations.load();
}

}  // namespace tovek8::test_support

// GCC sees the replaced new and delete inlined as malloc and free and warns of a mismatch
// that is not there: both sides of the pair are replaced together.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
  const std::size_t fail_from = tovek8::test_support::g_fail_from;
  if (fail_from != 0 && size >= fail_from) throw std::bad_alloc();
  if (tovek8::test_support::g_counting) ++tovek8::test_support::g_allocations;
  if (void* p = std::malloc(size != 0 ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
