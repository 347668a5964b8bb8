// Key generation and the forward map.

#include "hfe/Key.h"

#include <NTL/GF2XFactoring.h>

#include "hfe/Refusal.h"

using namespace NTL;

namespace {

// Unit triangular factors make the product invertible, so no draw is ever retried.
mat_GF2 RandomInvertibleMatrix(long n) {
  mat_GF2 L = ident_mat_GF2(n);
  mat_GF2 U = ident_mat_GF2(n);
  for (long i = 0; i < n; ++i) {
    for (long j = i + 1; j < n; ++j) U[i][j] = random_GF2();
    for (long j = 0; j < i; ++j) L[i][j] = random_GF2();
  }
  return L * U;
}

}  // namespace

// 32761 is the last n at which a generated key's image, up to 2n^2 + 26n + 72 bytes, can be counted
// in 32 bits.
int32_t HFE::CheckedDegree(long n) {
  if (n < 1 || n > 32761) throw Refusal{"n is outside 1..32761"};
  return static_cast<int32_t>(n);
}

// The order of the draws is part of the contract: one seed, one key.
HFE::HFE(long n, long m) : n(CheckedDegree(n)), m(static_cast<int32_t>(m)) {
  BuildIrred(p, n);
  field = GF2EContext(p);
  const GF2EPush inField(field);
  conv(pLift, p);

  // No exponent has more than two set bits, which keeps the forward map quadratic over GF(2).
  SetCoeff(f, 17);
  for (const long k : {9, 4, 3, 2, 1}) SetCoeff(f, k, random_GF2E());

  random(s, n);
  random(t, n);
  S = RandomInvertibleMatrix(n);
  T = RandomInvertibleMatrix(n);
  inv(Sinv, S);
  inv(Tinv, T);
}

vec_GF2 HFE::Apply(const vec_GF2& x) const {
  const GF2EPush inField(field);
  return T * ToVector(eval(f, ToElement(S * x + s))) + t;
}

int32_t HFE::Verify(const vec_GF2& x, const vec_GF2& y) const {
  return VectorCopy(Apply(x), m) == y ? 1 : 0;
}
