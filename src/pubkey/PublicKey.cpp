// The exported function that derives the public key.

#include "hfe/Key.h"
#include "hfe/Refusal.h"
#include "pubkey/MVPolyE.h"
#include "veltrum.h"

using namespace NTL;

namespace {

void RequireDerivable(const HFE& key) {
  if (key.n > 256) throw Refusal{"n is above 256"};
  if (key.m > key.n) throw BadMessageSize;
  // Over GF(2), X^k has the degree of the number of set bits in k.
  for (long k = 1; k <= deg(key.f); ++k) {
    if (!IsZero(key.f[k]) && weight(k) > 2) {
      throw Refusal{"polynomial f has an exponent with more than two set bits"};
    }
  }
}

// The forward map, run on the variables themselves.
unsigned char* WritePublicKey(const HFE& key, unsigned char* out) {
  const GF2EPush inField(key.field);
  MVPolyE E(key.n, key.m, key.pLift);
  E.SetIdentity();
  E.ApplyMatrix(key.S);
  E.AddVector(key.s);
  E.Compose(key.f);
  E.ApplyMatrix(key.T);
  E.AddVector(key.t);
  E.Truncate();
  return E.Write(out);
}

}  // namespace

int32_t VELTRUM_CALL HFE_CreatePublicKey(const HFE* key, unsigned char* pubKey) {
  if (key == nullptr || key->m <= 0) return 0;
  try {
    RequireDerivable(*key);
    return static_cast<int32_t>(WritePublicKey(*key, pubKey) - pubKey);
  } catch (const Refusal& refusal) {
    refusal.Report(__func__);
    return 0;
  }
}
