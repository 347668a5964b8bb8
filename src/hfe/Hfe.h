// The root finder.

#pragma once

#include <NTL/GF2EX.h>

#include <cstdint>

// Stores a simple root of the monic polynomial g and returns 1, or returns 0 and leaves root alone
// if g has none. Which of several roots is found depends on NTL's current stream.
int32_t FindRootBerlekamp(NTL::GF2E& root, const NTL::GF2EX& g);
