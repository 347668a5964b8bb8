// The private-key image, whose format is laid out in veltrum.h. This is the one place where a key
// comes from outside, so the invariants in Key.h are checked here.

#include <NTL/GF2XFactoring.h>

#include "hfe/Key.h"
#include "hfe/Refusal.h"

using namespace NTL;

namespace {

constexpr int32_t EndOfList = -1;

class Reader {
 public:
  explicit Reader(const unsigned char* image) : at_(image) {}

  GF2 Bit() { return GF2(*at_++ & 1); }

  int32_t Int() {
    uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8) value |= uint32_t{*at_++} << shift;
    return static_cast<int32_t>(value);
  }

  // Negative at the end of a list. Bounded, because an entry is about to size a polynomial.
  int32_t ListEntry(const char* tooLarge) {
    const int32_t entry = Int();
    if (entry > 65535) throw Refusal{tooLarge};
    return entry;
  }

  GF2X Polynomial(const char* tooLarge) {
    GF2X a;
    for (long e = ListEntry(tooLarge); e >= 0; e = ListEntry(tooLarge)) SetCoeff(a, e);
    return a;
  }

  GF2EX Terms() {
    GF2EX f;
    for (;;) {
      const long k = ListEntry("polynomial f has a term degree above 65535");
      if (k < 0) return f;
      SetCoeff(f, k, to_GF2E(Polynomial("polynomial f has a bit position above 65535")));
    }
  }

  void Interleaved(vec_GF2& a, vec_GF2& b) {
    for (long i = 0; i < a.length(); ++i) {
      a[i] = Bit();
      b[i] = Bit();
    }
  }

 private:
  const unsigned char* at_;
};

class Writer {
 public:
  explicit Writer(unsigned char* image) : at_(image) {}

  void Bit(GF2 bit) { *at_++ = static_cast<unsigned char>(rep(bit)); }

  void Int(long value) {
    for (int shift = 0; shift < 32; shift += 8) {
      *at_++ = static_cast<unsigned char>(static_cast<uint32_t>(value) >> shift);
    }
  }

  void Polynomial(const GF2X& a) {
    for (long e = deg(a); e >= 0; --e) {
      if (IsOne(coeff(a, e))) Int(e);
    }
    Int(EndOfList);
  }

  void Terms(const GF2EX& f) {
    for (long k = deg(f); k >= 0; --k) {
      if (IsZero(f[k])) continue;
      Int(k);
      Polynomial(rep(f[k]));
    }
    Int(EndOfList);
  }

  void Interleaved(const vec_GF2& a, const vec_GF2& b) {
    for (long i = 0; i < a.length(); ++i) {
      Bit(a[i]);
      Bit(b[i]);
    }
  }

 private:
  unsigned char* at_;
};

mat_GF2 CheckedInverse(const mat_GF2& M, const char* singular) {
  GF2 determinant;
  mat_GF2 inverse;
  inv(determinant, inverse, M);
  if (IsZero(determinant)) throw Refusal{singular};
  return inverse;
}

// Besides the set bits, the ints are n, m, two list ends, and each term's degree and list end.
int64_t ImageSize(const HFE& key) {
  int64_t ints = 4 + weight(key.p);
  for (const GF2E& c : key.f.rep) {
    if (!IsZero(c)) ints += 2 + weight(rep(c));
  }
  return 4 * ints + 2 * int64_t{key.n} * (key.n + 1);
}

}  // namespace

HFE::HFE(const unsigned char* image) {
  Reader in(image);
  n = CheckedDegree(in.Int());
  m = in.Int();

  // n decides how far the reading goes, so p has to vouch for it first.
  p = in.Polynomial("modulus p has an exponent above 65535");
  if (deg(p) != n) throw Refusal{"modulus p does not have degree n"};
  if (!IterIrredTest(p)) throw Refusal{"modulus p is reducible"};
  field = GF2EContext(p);
  const GF2EPush inField(field);
  conv(pLift, p);

  f = in.Terms();

  S.SetDims(n, n);
  T.SetDims(n, n);
  for (long i = 0; i < n; ++i) in.Interleaved(S[i], T[i]);
  Sinv = CheckedInverse(S, "matrix S is singular");
  Tinv = CheckedInverse(T, "matrix T is singular");

  s.SetLength(n);
  t.SetLength(n);
  in.Interleaved(s, t);
}

int32_t HFE::Save(unsigned char* image) const {
  // The bound on n does not cover a loaded f, which can have 65536 terms of n bits each.
  const int64_t size = ImageSize(*this);
  if (size > INT32_MAX) throw Refusal{"the image would take 2 GiB or more"};

  Writer out(image);
  out.Int(n);
  out.Int(m);
  out.Polynomial(p);
  out.Terms(f);
  for (long i = 0; i < n; ++i) out.Interleaved(S[i], T[i]);
  out.Interleaved(s, t);
  return static_cast<int32_t>(size);
}
