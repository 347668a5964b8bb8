#pragma once

#include <NTL/GF2EX.h>

#include <vector>

#include "pubkey/MVPoly.h"

// powers[k] lists the t for which theta^t is a term of theta^k, for k = 0 .. 2n - 2.
using PowerTable = std::vector<std::vector<long>>;

PowerTable PowersOfTheta(const NTL::GF2EX& modulus);

// A quadratic map from GF(2)^n into GF(2^n), with theta a root of modulus:
//
//   E(x) = poly[0](x) + poly[1](x) theta + ... + poly[n-1](x) theta^(n-1).
//
// The operands of an operation have the same n and modulus and may be the same object. NTL needs a
// current field to hold the modulus, but no result depends on which it is.
struct MVPolyE {
  // The zero map. modulus has degree n, and its coefficients are 0 and 1.
  MVPolyE(long n, long m, NTL::GF2EX modulus);

  // Steps over GF(2), in MVPolyE.cpp.
  MVPolyE& operator+=(const MVPolyE& b);
  void SetIdentity();                       // E := x
  void ApplyMatrix(const NTL::mat_GF2& M);  // E := M E
  void AddVector(const NTL::vec_GF2& v);    // E := E + v

  // Steps in the field, in Compose.cpp. Products drop their terms of degree 3 and 4, which an
  // affine map never gives rise to. Power and Compose need exponents with at most two set bits.
  void Frobenius(long j, const PowerTable& powers);             // E := E^(2^j)
  void MulConst(const NTL::GF2E& c, const PowerTable& powers);  // E := c E
  void Mul(const MVPolyE& b, const PowerTable& powers);         // E := E b
  void Power(long k, const PowerTable& powers);                 // E := E^k, for k >= 1
  void Compose(const NTL::GF2EX& f);                            // E := f(E)

  // Folds the diagonals of the first m coordinates and clears the other coordinates.
  void Truncate();
  // Writes the first m <= n coordinates as the public-key image and returns its end.
  unsigned char* Write(unsigned char* out) const;

  int32_t n;
  int32_t m;
  NTL::GF2EX modulus;
  std::vector<MVPoly> poly;

 private:
  void Init(long n, long m, NTL::GF2EX modulus);

  // E(0)
  NTL::vec_GF2 Constants() const;
};
