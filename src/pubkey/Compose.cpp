// Arithmetic in GF(2^n) on maps, up to the composition f(E).

#include "pubkey/FlatMatrix.h"
#include "pubkey/MVPolyE.h"

using namespace NTL;

namespace {

// The matrix of y -> c y: column i is c theta^i.
mat_GF2 MultiplicationMatrix(const vec_GF2& c, const PowerTable& powers) {
  const long n = c.length();
  mat_GF2 M(INIT_SIZE, n, n);
  for (long j = 0; j < n; ++j) {
    if (IsZero(c[j])) continue;
    for (long i = 0; i < n; ++i) {
      for (const long t : powers[i + j]) M[t][i] += 1;
    }
  }
  return M;
}

// The matrix of y -> y^2, which is linear in characteristic 2: column i is theta^(2i).
mat_GF2 SquaringMatrix(long n, const PowerTable& powers) {
  mat_GF2 M(INIT_SIZE, n, n);
  for (long i = 0; i < n; ++i) {
    for (const long t : powers[2 * i]) M[t][i] = 1;
  }
  return M;
}

// Row k is the linear part of coordinate k, so column u is the field element that multiplies x_u.
FlatMatrix LinearPart(const MVPolyE& E) {
  FlatMatrix L(E.n, E.n);
  for (long k = 0; k < E.n; ++k) L.SetRow(k, E.poly[k].linear);
  return L;
}

// Takes the term l x_u off L and adds l R, unreduced, to sums: row k of sums goes with theta^k, and
// multiplying R by theta^i moves it down i rows.
void PeelTerm(FlatMatrix& L, long u, const FlatMatrix& R, long n, FlatMatrix& sums) {
  for (long i = 0; i < n; ++i) {
    if (L.Get(i, u)) sums.AddRows(i, R, 0, n);
    L.Clear(i, u);
  }
}

// E := E + L R for two linear parts. This is the loop of MVPoly::Mul with field elements for bits,
// and gives row u of every coordinate at once.
void AddProduct(MVPolyE& E, FlatMatrix L, FlatMatrix R, const PowerTable& powers) {
  const long n = E.n;
  for (long u = 0; u < n; ++u) {
    FlatMatrix sums(2 * n - 1, n);
    PeelTerm(L, u, R, n, sums);
    PeelTerm(R, u, L, n, sums);
    for (long k = 0; k < 2 * n - 1; ++k) {
      for (const long t : powers[k]) sums.AddRowTo(k, E.poly[t].quadratic[u]);
    }
  }
}

}  // namespace

PowerTable PowersOfTheta(const GF2EX& modulus) {
  PowerTable powers(2 * deg(modulus) - 1);
  GF2EX power(1);
  for (std::vector<long>& terms : powers) {
    for (long t = 0; t <= deg(power); ++t) {
      if (!IsZero(power[t])) terms.push_back(t);
    }
    MulByXMod(power, power, modulus);
  }
  return powers;
}

void MVPolyE::Frobenius(long j, const PowerTable& powers) {
  ApplyMatrix(power(SquaringMatrix(n, powers), j));
}

void MVPolyE::MulConst(const GF2E& c, const PowerTable& powers) {
  ApplyMatrix(MultiplicationMatrix(VectorCopy(rep(c), n), powers));
}

// Up to degree 2, E b = b(0) E + E(0) (b - b(0)) + the product of the linear parts.
void MVPolyE::Mul(const MVPolyE& b, const PowerTable& powers) {
  const FlatMatrix L = LinearPart(*this);
  const FlatMatrix R = LinearPart(b);
  const vec_GF2 b0 = b.Constants();

  MVPolyE cross = b;
  cross.AddVector(b0);
  cross.ApplyMatrix(MultiplicationMatrix(Constants(), powers));

  ApplyMatrix(MultiplicationMatrix(b0, powers));
  *this += cross;
  AddProduct(*this, L, R, powers);
}

// k is 2^high or 2^high + 2^low.
void MVPolyE::Power(long k, const PowerTable& powers) {
  const long high = NumBits(k) - 1;
  const long rest = k - (1L << high);
  if (rest == 0) {
    Frobenius(high, powers);
    return;
  }
  MVPolyE factor = *this;
  factor.Frobenius(high, powers);
  Frobenius(NumBits(rest) - 1, powers);
  Mul(factor, powers);
}

void MVPolyE::Compose(const GF2EX& f) {
  const PowerTable powers = PowersOfTheta(modulus);
  MVPolyE sum(n, m, modulus);
  // One map serves every term, because making one takes n^2 allocations.
  MVPolyE term(n, m, modulus);
  for (long k = deg(f); k >= 1; --k) {
    if (IsZero(f[k])) continue;
    term = *this;
    term.Power(k, powers);
    term.MulConst(f[k], powers);
    sum += term;
  }
  sum.AddVector(VectorCopy(rep(ConstTerm(f)), n));
  poly.swap(sum.poly);
}
