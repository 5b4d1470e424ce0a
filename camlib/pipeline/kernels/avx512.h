// The AVX-512 intrinsics, for files whose functions carry VT_AVX512: the
// forms that run where HasBytePermute().
#pragma once

// GCC 12's AVX-512 intrinsics start some results from an undefined vector,
// which its flow analysis then reports as maybe used uninitialised; the
// including file goes without that warning.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <immintrin.h>

#define VT_AVX512 __attribute__((target("avx512f,avx512bw,avx512dq,avx512vbmi")))
