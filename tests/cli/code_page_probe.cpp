// Prints the ANSI code page Windows gives this process: what a test's locale
// set, so that the test knows which code page it ran under.
#include <windows.h>

#include <cstdio>

int main() {
  std::printf("%u\n", GetACP());
  return 0;
}
