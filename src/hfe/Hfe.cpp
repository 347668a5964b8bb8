#include "hfe/Hfe.h"

#include <NTL/GF2EXFactoring.h>

using namespace NTL;

int32_t FindRootBerlekamp(GF2E& root, const GF2EX& g) {
  if (deg(g) == 1) {
    root = ConstTerm(g);
    return 1;
  }

  // g need not be square-free: Berlekamp's method then splits it into powers of irreducibles, and a
  // multiple root stays inside a factor of higher degree.
  vec_GF2EX factors;
  SFBerlekamp(factors, g, 0);

  // Taking the last linear factor is part of the contract: one seed, one signature.
  for (long i = factors.length() - 1; i >= 0; --i) {
    if (deg(factors[i]) == 1) {
      root = ConstTerm(factors[i]);
      return 1;
    }
  }
  return 0;
}
