#pragma once
// libcurl's memory (installed with curl_global_init_mem): blocks of a few sizes, each given back
// by curl kept for its next request, so that a steady stream of requests takes nothing from the
// heap after the first ones. Safe from any thread (curl's name lookups run on threads of their
// own).

#include <cstddef>

namespace engine::curlmemory {

void* Malloc(std::size_t size);
void Free(void* p);
void* Realloc(void* p, std::size_t size);
char* Strdup(const char* s);
void* Calloc(std::size_t n, std::size_t size);

// Blocks taken from the heap so far, and blocks now kept for reuse.
std::size_t HeapBlocks();
std::size_t KeptBlocks();

}  // namespace engine::curlmemory
