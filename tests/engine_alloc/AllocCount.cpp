// This program counts its allocations with the same operator new as the web path's
// allocation tests: that definition, built into this program as well.
#include "net_web/alloc/AllocCount.cpp"
