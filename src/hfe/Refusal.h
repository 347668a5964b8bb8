#pragma once

#include <cstdio>

// Thrown where a key or a request is found unusable, and caught by the exported function that the
// host called. The reason is a string literal, so it can hold no key material.
struct Refusal {
  const char* reason;

  void Report(const char* function) const { std::fprintf(stderr, "%s: %s\n", function, reason); }
};

inline constexpr Refusal BadMessageSize{"m is outside 0..n"};
