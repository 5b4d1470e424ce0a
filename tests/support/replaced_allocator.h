// This program replaces the allocator for the whole process, libraries
// included, and every form of it, so that no block of one allocator reaches
// another's release: an allocation fails where the program's Refuses says
// so (std::bad_alloc, or null from the nothrow forms) and comes from malloc
// otherwise. Include it in one file of a program of its own, which defines
// Refuses.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>

namespace vantrel::test {

// True when the allocation of `size` bytes that code at `caller` asks for fails.
bool Refuses(std::size_t size, const void* caller) noexcept;

namespace replaced_allocator {

inline void* Take(std::size_t size, std::size_t align, const void* caller) {
  if (Refuses(size, caller)) return nullptr;
  if (align <= alignof(std::max_align_t)) return std::malloc(size ? size : 1);
  void* p = nullptr;
  return posix_memalign(&p, align, size ? size : 1) == 0 ? p : nullptr;
}
inline void* TakeOrThrow(std::size_t size, std::size_t align, const void* caller) {
  if (void* p = Take(size, align, caller)) return p;
  throw std::bad_alloc();
}

}  // namespace replaced_allocator
}  // namespace vantrel::test

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
#define VANTREL_TEST_CALLER __builtin_return_address(0)
void* operator new(std::size_t size) {
  return vantrel::test::replaced_allocator::TakeOrThrow(size, 0, VANTREL_TEST_CALLER);
}
void* operator new[](std::size_t size) {
  return vantrel::test::replaced_allocator::TakeOrThrow(size, 0, VANTREL_TEST_CALLER);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return vantrel::test::replaced_allocator::Take(size, 0, VANTREL_TEST_CALLER);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return vantrel::test::replaced_allocator::Take(size, 0, VANTREL_TEST_CALLER);
}
void* operator new(std::size_t size, std::align_val_t a) {
  return vantrel::test::replaced_allocator::TakeOrThrow(size, std::size_t(a), VANTREL_TEST_CALLER);
}
void* operator new[](std::size_t size, std::align_val_t a) {
  return vantrel::test::replaced_allocator::TakeOrThrow(size, std::size_t(a), VANTREL_TEST_CALLER);
}
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
  return vantrel::test::replaced_allocator::Take(size, std::size_t(a), VANTREL_TEST_CALLER);
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
  return vantrel::test::replaced_allocator::Take(size, std::size_t(a), VANTREL_TEST_CALLER);
}
#undef VANTREL_TEST_CALLER
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
