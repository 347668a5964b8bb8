#pragma once

#include <NTL/GF2EX.h>
#include <NTL/mat_GF2.h>

#include <cstdint>

// A private key, and the object behind the host's handle. Its forward map is
//
//   x -> T * f(S * x + s) + t.
//
// A key is checked when it is built and never changes afterwards: p is irreducible of degree n, and
// S and T are invertible. m and f can be anything. Each operation runs in the key's own field and
// puts the caller's back; those that draw take NTL's current stream.
struct HFE {
  // Generates a key. Throws Refusal, before any draw, if n is out of range.
  HFE(long n, long m);
  // Loads a key. Throws Refusal if the image does not describe one.
  explicit HFE(const unsigned char* image);

  // NTL sizes the copy of a GF2EX by the current field, which need not be the key's.
  HFE(const HFE&) = delete;
  HFE& operator=(const HFE&) = delete;

  // All n bits of the forward map of x.
  NTL::vec_GF2 Apply(const NTL::vec_GF2& x) const;
  // 1 if the forward map of x starts with y, else 0. Needs 0 <= m <= n.
  int32_t Verify(const NTL::vec_GF2& x, const NTL::vec_GF2& y) const;
  // A nonzero signature of y, or n zeros if none is found. Needs 0 <= m <= n. Throws Refusal,
  // before any draw, if f cannot be factored.
  NTL::vec_GF2 Sign(const NTL::vec_GF2& y) const;
  // Writes the image and returns its length. Throws Refusal, before writing, if that overflows.
  int32_t Save(unsigned char* image) const;

  int32_t n;         // bits in a signature, and the degree of the field
  int32_t m;         // bits in a message
  NTL::GF2X p;       // the field's modulus
  NTL::GF2EX pLift;  // p with its coefficients taken into the field
  NTL::GF2EX f;
  NTL::mat_GF2 S, Sinv, T, Tinv;
  NTL::vec_GF2 s, t;
  NTL::GF2EContext field;

 private:
  static int32_t CheckedDegree(long n);

  // Bit i of a vector is the coefficient of X^i in an element of the current field.
  static NTL::GF2E ToElement(const NTL::vec_GF2& v) { return NTL::to_GF2E(NTL::to_GF2X(v)); }
  NTL::vec_GF2 ToVector(const NTL::GF2E& a) const { return NTL::VectorCopy(NTL::rep(a), n); }
};
