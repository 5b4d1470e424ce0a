/* A host of the installed library: lists the cameras and prints each
 * identifier; succeeds when it found at least one. */
#include <stdio.h>

#include <nerilux.h>

int main(void) {
  NxCamDevice list[128];
  const uint32_t count = Nerilux_EnumV2(list);
  for (uint32_t i = 0; i < count; ++i) {
    printf("camera %u:", i);
    for (const nx_wchar* c = list[i].id; *c; ++c) putchar(*c < 128 ? (int)*c : '?');
    putchar('\n');
  }
  printf("%s %s\n", DllPrefix(), DllVersion());
  return count > 0 ? 0 : 1;
}
