/*
 * Vantrel camera library: public C interface.
 *
 * Every export uses the platform's default C calling convention. Wide texts
 * are UTF-16 (two bytes per unit) so that every record keeps its size on
 * every platform. HRESULT values keep their customary values.
 */
#ifndef NERILUX_H
#define NERILUX_H

#include <stdint.h>
#ifndef __cplusplus
#include <uchar.h>
#endif

#ifdef __cplusplus
extern "C" {
#endif

#define NERILUX_API __attribute__((visibility("default")))

#ifndef NERILUX_HRESULT_DEFINED
#define NERILUX_HRESULT_DEFINED
typedef int32_t HRESULT;
#endif

/* One UTF-16 code unit. */
typedef char16_t nx_wchar;

#define NX_S_OK ((HRESULT)0x00000000)
#define NX_S_FALSE ((HRESULT)0x00000001)
#define NX_E_NOTIMPL ((HRESULT)0x80004001)
#define NX_E_POINTER ((HRESULT)0x80004003)
#define NX_E_FAIL ((HRESULT)0x80004005)
#define NX_E_UNEXPECTED ((HRESULT)0x8000FFFF)
#define NX_E_ACCESSDENIED ((HRESULT)0x80070005)
#define NX_E_INVALIDARG ((HRESULT)0x80070057)

/* Library identity. */
NERILUX_API const char* DllPrefix(void);
NERILUX_API const char* DllVersion(void);
NERILUX_API const nx_wchar* Nerilux_Version(void);

/* Trace log. */
NERILUX_API HRESULT Nerilux_log_File(const nx_wchar* path);
NERILUX_API HRESULT Nerilux_log_Level(int32_t level);

/* The global flag word: value OR (flags AND NOT mask); returns 0. */
NERILUX_API uint32_t DllputPrivateFlag(uint32_t value, uint32_t mask);
NERILUX_API uint32_t DllgetPrivateFlag(void);

#ifdef __cplusplus
}
#endif

#endif /* NERILUX_H */
