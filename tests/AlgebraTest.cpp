// The formal algebra behind the public key, coefficient for coefficient.

#include <NTL/GF2XFactoring.h>
#include <gtest/gtest.h>

#include <sstream>

#include "pubkey/MVPolyE.h"

using namespace NTL;

// Stands outside the unnamed namespace, in MVPoly's own: comparing two std::vector<MVPoly> finds
// it there by argument-dependent lookup.
static bool operator==(const MVPoly& a, const MVPoly& b) {
  return a.n == b.n && a.constant == b.constant && a.linear == b.linear &&
         a.quadratic == b.quadratic;
}

namespace {

// The sum of terms in x, y and z: "1 x yz".
MVPoly Parse(const char* terms) {
  MVPoly a(3);
  std::istringstream in(terms);
  for (std::string term; in >> term;) {
    if (term == "1") {
      a.constant = 1;
    } else if (term.size() == 1) {
      a.linear[term[0] - 'x'] = 1;
    } else {
      // The letters of a pair must be in alphabetical order to land on or above the diagonal: "yz"
      // sets quadratic[1][2]. Terms are set, not added, so a repeated term counts once.
      a.quadratic[term[0] - 'x'][term[1] - 'x'] = 1;
    }
  }
  return a;
}

MVPoly RandomPoly(long n) {
  MVPoly a(n);
  random(a.constant);
  random(a.linear, n);
  // Shifting row i by i places puts zeros in its first i columns, which keeps the matrix upper
  // triangular, as MVPoly requires.
  for (long i = 0; i < n; ++i) a.quadratic[i] = shift(random_vec_GF2(n), i);
  return a;
}

MVPolyE RandomMap(const GF2X& p) {
  MVPolyE E(deg(p), deg(p), to_GF2EX(p));
  for (MVPoly& a : E.poly) a = RandomPoly(E.n);
  return E;
}

// The coefficient of x_i x_j, of x_i (j = -1) or of 1 (i = j = -1), as a field element.
GF2E Coefficient(const MVPolyE& E, long i, long j) {
  GF2X c;
  for (long k = 0; k < E.n; ++k) {
    const MVPoly& a = E.poly[k];
    // Coordinate k holds the coefficient of theta^k, so bit k of the field element is read from
    // poly[k].
    SetCoeff(c, k, i < 0 ? a.constant : j < 0 ? a.linear[i] : a.quadratic[i][j]);
  }
  return to_GF2E(c);
}

// The same coefficient of the truncated product, where a and b look up those of the factors.
template <class Lookup>
auto NaiveProduct(const Lookup& a, const Lookup& b, long i, long j) {
  if (i < 0) return a(i, j) * b(i, j);
  // For j = -1 this is the whole linear coefficient, since neither condition below then holds.
  // Below the diagonal it is also all there is, and it is zero when both factors are triangular.
  auto c = a(i, j) * b(-1, -1) + a(-1, -1) * b(i, j);
  // For i < j, x_i x_j arises in two ways, x_i from a and x_j from b or the reverse. On the
  // diagonal both are the same product, so it is added once.
  if (i <= j) c += a(i, -1) * b(j, -1);
  if (i < j) c += a(j, -1) * b(i, -1);
  return c;
}

// Both triangles, so that a stray bit below the diagonal shows.
template <class Predicate>
bool EveryCoefficient(long n, Predicate holds) {
  for (long i = 0; i < n; ++i) {
    for (long j = -1; j < n; ++j) {
      if (!holds(i, j)) return false;
    }
  }
  return holds(-1, -1);
}

TEST(MVPoly, TheProductIsFormalAndTruncated) {
  struct Case {
    const char *a, *b, *product, *folded;
  };
  for (const Case& c :
       {Case{"1 x xx yz", "1", "1 x xx yz", "1 yz"}, Case{"1 x xx yz", "", "", ""},
        Case{"x", "x", "xx", "x"}, Case{"z", "x", "xz", "xz"}, Case{"x y", "x y", "xx yy", "x y"},
        Case{"1 x", "1 x", "1 xx", "1 x"}, Case{"xy", "z", "", ""}, Case{"xy", "x", "", ""},
        Case{"1 y xy", "1 z zz", "1 y z xy yz zz", "1 y xy yz"}}) {
    // Mul treats its two operands differently, so each case runs in both orders.
    for (const auto& [left, right] : {std::pair(c.a, c.b), std::pair(c.b, c.a)}) {
      MVPoly a = Parse(left);
      a.Mul(Parse(right));
      EXPECT_TRUE(a == Parse(c.product)) << left << " times " << right;
      a.FoldDiagonal();
      EXPECT_TRUE(a == Parse(c.folded)) << left << " times " << right;
    }
  }

  // The operand is also the target here. The cross terms come in equal pairs and cancel over
  // GF(2), as x z + z x does, and the product of xy with itself has degree 4 and is dropped, which
  // leaves 1, xx and zz.
  MVPoly a = Parse("1 x z xy");
  a.Mul(a);
  EXPECT_TRUE(a == Parse("1 xx zz"));
}

TEST(MVPolyE, TheProductIsTheSumOfTheCoordinateProducts) {
  SetSeed(ZZ(1));
  const GF2X p = BuildIrred_GF2X(7);
  const GF2EPush inField(p);
  MVPolyE a = RandomMap(p);
  const MVPolyE b = RandomMap(p);

  MVPolyE expected(7, 7, a.modulus);
  for (long i = 0; i < 7; ++i) {
    for (long j = 0; j < 7; ++j) {
      MVPoly product = a.poly[i];
      product.Mul(b.poly[j]);
      // The product of coordinates i and j belongs to theta^(i + j), which reduction spreads over
      // the coordinates t whose bits are set in power. While i + j < 7 that is the single
      // coordinate i + j.
      const GF2X power = GF2X(INIT_MONO, i + j) % p;
      for (long t = 0; t < 7; ++t) {
        if (IsOne(coeff(power, t))) expected.poly[t] += product;
      }
    }
  }
  a.Mul(b, PowersOfTheta(a.modulus));
  EXPECT_TRUE(a.poly == expected.poly);
}

TEST(MVPolyE, AgreesWithFieldArithmeticAroundAWordsEdge) {
  SetSeed(ZZ(1));
  // Where a word has 64 bits, 63, 64 and 65 columns fall just short of one word, fill it and spill
  // into a second. 1 and 2 are the smallest fields.
  for (const long n : {1, 2, 63, 64, 65}) {
    SCOPED_TRACE(n);
    const GF2X p = BuildRandomIrred(BuildIrred_GF2X(n));
    const GF2EPush inField(p);
    const MVPolyE a = RandomMap(p);
    const MVPolyE b = RandomMap(p);
    const PowerTable powers = PowersOfTheta(a.modulus);
    const auto of = [](const MVPolyE& E) {
      return [&E](long i, long j) { return Coefficient(E, i, j); };
    };
    MVPolyE E = a;
    const auto expectCoefficients = [&](const char* step, auto expected) {
      const auto agrees = [&](long i, long j) { return Coefficient(E, i, j) == expected(i, j); };
      EXPECT_TRUE(EveryCoefficient(n, agrees)) << step;
      // Every step starts again from a, so a failure in one does not carry over into the next.
      E = a;
    };

    E.Mul(b, powers);
    expectCoefficients("Mul", [&](long i, long j) { return NaiveProduct(of(a), of(b), i, j); });
    // Passes E as both factors, so Mul must not read a coefficient it has already overwritten.
    E.Mul(E, powers);
    expectCoefficients("square", [&](long i, long j) { return NaiveProduct(of(a), of(a), i, j); });
    const GF2E c = random_GF2E();
    E.MulConst(c, powers);
    expectCoefficients("MulConst", [&](long i, long j) { return c * Coefficient(a, i, j); });
    E.Frobenius(3, powers);
    // Squaring is additive in characteristic 2, so E^(2^3) raises each coefficient to the 8th
    // power by itself and leaves the variables as they are.
    expectCoefficients("Frobenius", [&](long i, long j) { return power(Coefficient(a, i, j), 8); });
    E.SetIdentity();
    expectCoefficients("SetIdentity", [](long i, long j) {
      // The coefficient of x_i is theta^i, and all the others are zero.
      return i >= 0 && j < 0 ? to_GF2E(GF2X(INIT_MONO, i)) : GF2E();
    });
  }
}

TEST(MVPolyE, TruncateFoldsTheFirstMCoordinatesAndClearsTheRest) {
  const GF2X p = BuildIrred_GF2X(3);
  const GF2EPush inField(p);
  MVPolyE E(3, 2, to_GF2EX(p));
  // In each coordinate xx folds onto x and cancels it, while yy becomes y, so "1 x xx yy yz" turns
  // into "1 y yz". With m = 2 the third coordinate is cleared instead.
  E.poly.assign(3, Parse("1 x xx yy yz"));
  E.Truncate();
  EXPECT_TRUE(E.poly == (std::vector{Parse("1 y yz"), Parse("1 y yz"), Parse("")}));
}

}  // namespace
