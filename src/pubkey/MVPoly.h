#pragma once

#include <NTL/mat_GF2.h>

#include <cstdint>

// A polynomial of degree at most 2 over GF(2) in n variables:
//
//   constant + sum of linear[i] x_i + sum over i <= j of quadratic[i][j] x_i x_j.
//
// It is formal: x_i x_i stays on the diagonal, apart from x_i, until FoldDiagonal. Entries below
// the diagonal are zero. The operands of an operation have the same n and may be the same object.
struct MVPoly {
  MVPoly() = default;
  // The zero polynomial.
  explicit MVPoly(long n);

  MVPoly& operator+=(const MVPoly& b);
  // Multiplies by b and drops the terms of degree 3 and 4.
  void Mul(const MVPoly& b);

  // Applies x_i x_i = x_i.
  void FoldDiagonal();
  // Writes one block of the public-key image and returns its end. The diagonal is left out, so it
  // has to be folded first.
  unsigned char* Write(unsigned char* out) const;

  int32_t n = 0;
  NTL::GF2 constant;
  NTL::vec_GF2 linear;
  NTL::mat_GF2 quadratic;
};
