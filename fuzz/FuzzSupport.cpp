/*
 * Prints the failed check's message, then aborts without returning.
 */
#include <cstdio>
#include <cstdlib>

#include "FuzzInput.h"

void FuzzFail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}
