// The loop shapes shared by the SSE and AVX2 bodies: an in-place loop that
// stores Expr(v, kv) per vector, and one that also reads a second buffer
// (dv). The including file defines Load and Store for its vector type.
#pragma once

#define VANTREL_VEC_LOOP(Target, Vec, Bytes, Name, T, K, Setup, Expr) \
  Target size_t Name(T* p, size_t n, K k) {                           \
    const auto kv = Setup;                                            \
    constexpr size_t kStep = Bytes / sizeof(T);                       \
    size_t i = 0;                                                     \
    for (; i + kStep <= n; i += kStep) {                              \
      const Vec v = Load(p + i);                                      \
      Store(p + i, Expr);                                             \
    }                                                                 \
    return i;                                                         \
  }

#define VANTREL_VEC_BUF_LOOP(Target, Vec, Bytes, Name, T, Expr) \
  Target size_t Name(T* p, const T* d, size_t n) {              \
    constexpr size_t kStep = Bytes / sizeof(T);                 \
    size_t i = 0;                                               \
    for (; i + kStep <= n; i += kStep) {                        \
      const Vec v = Load(p + i), dv = Load(d + i);              \
      Store(p + i, Expr);                                       \
    }                                                           \
    return i;                                                   \
  }
