/*
 * Carries out the steps on a quadratic map that need only GF(2) arithmetic, working on the
 * coordinate polynomials in poly. ApplyMatrix alone mixes coordinates, so it first copies the
 * coefficients into a FlatMatrix; the other steps treat each coordinate by itself. Truncate has to
 * run before Write, because MVPoly::Write leaves out the diagonal that Truncate folds into the
 * linear part.
 */
#include "pubkey/MVPolyE.h"

#include <algorithm>

#include "pubkey/FlatMatrix.h"

using namespace NTL;

namespace {

// The coefficients of the variables as n + 1 vectors: first the linear ones, then each quadratic
// row.
vec_GF2& Row(MVPoly& a, long r) { return r == 0 ? a.linear : a.quadratic[r - 1]; }

bool IsAffine(const MVPoly& a) { return IsZero(a.quadratic) != 0; }

void Clear(MVPoly& a) {
  clear(a.constant);
  clear(a.linear);
  clear(a.quadratic);
}

}  // namespace

MVPolyE::MVPolyE(long n, long m, GF2EX modulus) { Init(n, m, std::move(modulus)); }

void MVPolyE::Init(long n, long m, GF2EX modulus) {
  this->n = static_cast<int32_t>(n);
  this->m = static_cast<int32_t>(m);
  this->modulus.swap(modulus);
  for (long k = 0; k < n; ++k) poly.emplace_back(n);
}

vec_GF2 MVPolyE::Constants() const {
  vec_GF2 constants(INIT_SIZE, n);
  for (long k = 0; k < n; ++k) constants[k] = poly[k].constant;
  return constants;
}

MVPolyE& MVPolyE::operator+=(const MVPolyE& b) {
  for (long k = 0; k < n; ++k) poly[k] += b.poly[k];
  return *this;
}

void MVPolyE::SetIdentity() {
  for (long k = 0; k < n; ++k) {
    Clear(poly[k]);
    poly[k].linear[k] = 1;
  }
}

void MVPolyE::ApplyMatrix(const mat_GF2& M) {
  // Most steps act on affine maps, where only the linear row has anything to add.
  const long rows = std::all_of(poly.begin(), poly.end(), IsAffine) ? 1 : 1 + n;
  // Coordinate j takes up rows j * rows to j * rows + rows - 1. The copy is needed because the
  // loop below overwrites poly[i] while later coordinates still need its old value.
  FlatMatrix before(n * rows, n);
  for (long j = 0; j < n; ++j) {
    for (long r = 0; r < rows; ++r) before.SetRow(j * rows + r, Row(poly[j], r));
  }

  // Taken before the loop, which overwrites the constants it is computed from.
  const vec_GF2 constants = M * Constants();
  for (long i = 0; i < n; ++i) {
    FlatMatrix sum(rows, n);
    for (long j = 0; j < n; ++j) {
      if (IsOne(M[i][j])) sum.AddRows(0, before, j * rows, rows);
    }
    poly[i].constant = constants[i];
    // With rows = 1 the quadratic parts are not written, and they are zero already.
    for (long r = 0; r < rows; ++r) sum.GetRow(r, Row(poly[i], r));
  }
}

void MVPolyE::AddVector(const vec_GF2& v) {
  for (long k = 0; k < n; ++k) poly[k].constant += v[k];
}

void MVPolyE::Truncate() {
  for (long k = 0; k < n; ++k) {
    if (k < m) {
      poly[k].FoldDiagonal();
    } else {
      Clear(poly[k]);
    }
  }
}

unsigned char* MVPolyE::Write(unsigned char* out) const {
  for (long k = 0; k < m; ++k) out = poly[k].Write(out);
  return out;
}
