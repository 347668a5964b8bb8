// Signing: the forward map run backwards, from a random completion of the message.

#include <unordered_set>

#include "hfe/Hfe.h"
#include "hfe/Key.h"
#include "hfe/Refusal.h"

using namespace NTL;

namespace {

constexpr long MaxSignAttempts = 100000;

void RequireFactorable(const GF2EX& f) {
  if (deg(f) < 1) throw Refusal{"polynomial f is constant"};
  if (!IsOne(LeadCoeff(f))) throw Refusal{"polynomial f is not monic"};
  // Factoring holds deg(f)^2 field elements.
  if (deg(f) > 4097) throw Refusal{"polynomial f has a degree above 4097"};
}

// Leaves the stream where it was, so that asking changes no later attempt.
bool HasAnotherSimpleRoot(const GF2EX& G, const GF2E& simpleRoot) {
  const RandomStreamPush keepStream;
  GF2E other;
  return FindRootBerlekamp(other, G / (GF2EX(INIT_MONO, 1) - simpleRoot)) != 0;
}

// Those of a message's 2^(n-m) targets that no retry can sign.
class DeadTargets {
 public:
  DeadTargets(long n, long m) : m_(m), freeBits_(n - m) {}

  void Add(const vec_GF2& z) {
    if (!CanRunOut()) return;
    long completion = 0;
    for (long i = 0; i < freeBits_; ++i) completion |= rep(z[m_ + i]) << i;
    completions_.insert(completion);
  }

  bool CoverAll() const { return CanRunOut() && completions_.size() == size_t{1} << freeBits_; }

 private:
  // Whether there are attempts enough to meet every target.
  bool CanRunOut() const { return freeBits_ < NumBits(MaxSignAttempts); }

  long m_;
  long freeBits_;
  std::unordered_set<long> completions_;
};

}  // namespace

// One seed, one signature: every attempt draws all n bits and runs the root finder, which draws
// too, even where the target is known to fail.
vec_GF2 HFE::Sign(const vec_GF2& y) const {
  RequireFactorable(f);
  const GF2EPush inField(field);

  DeadTargets dead(n, m);
  for (long attempt = 0; attempt < MaxSignAttempts && !dead.CoverAll(); ++attempt) {
    vec_GF2 z = random_vec_GF2(n);
    for (long i = 0; i < m; ++i) z[i] = y[i];

    const GF2E Y = ToElement(Tinv * (z - t));
    const GF2EX G = f - Y;
    GF2E X;
    // Y is f(X). Passing over a root at which f is zero is part of the contract.
    if (FindRootBerlekamp(X, G) != 0 && !IsZero(Y)) {
      vec_GF2 x = Sinv * (ToVector(X) - s);
      if (!IsZero(x)) return x;
      // Zero is reserved for failure, but a retry may come upon another root.
      if (HasAnotherSimpleRoot(G, X)) continue;
    }
    dead.Add(z);
  }
  return vec_GF2(INIT_SIZE, n);
}
