// The exported functions for keys and signatures. Refusals end here, and so does the library's
// random stream.

#include <algorithm>
#include <utility>

#include "hfe/Key.h"
#include "hfe/Refusal.h"
#include "veltrum.h"

using namespace NTL;

namespace {

// The library's stream between calls; null until first used. A static object would be destroyed
// ahead of some of the host's exit handlers, whose calls would then draw from seed 0 again.
RandomStream* parkedStream = nullptr;

[[gnu::destructor]] void ReleaseStreamOnUnload() { delete std::exchange(parkedStream, nullptr); }

// NTL draws from a stream that belongs to the calling thread and that the host may be using too.
// For as long as this object lives, the library's stream stands in for it.
class LibraryStream {
 public:
  LibraryStream() {
    if (parkedStream == nullptr) {
      SetSeed(ZZ::zero());
      parkedStream = new RandomStream(GetCurrentRandomStream());
    }
    SetSeed(*parkedStream);
  }
  ~LibraryStream() { *parkedStream = GetCurrentRandomStream(); }

 private:
  RandomStreamPush hostStream_;
};

vec_GF2 ReadBits(const unsigned char* bytes, long count) {
  vec_GF2 bits(INIT_SIZE, count);
  for (long i = 0; i < count; ++i) bits[i] = bytes[i] & 1;
  return bits;
}

void WriteBits(unsigned char* bytes, const vec_GF2& bits, long count) {
  for (long i = 0; i < count; ++i) bytes[i] = static_cast<unsigned char>(rep(bits[i]));
}

vec_GF2 ReadMessage(const HFE& key, const unsigned char* msg) {
  if (key.m < 0 || key.m > key.n) throw BadMessageSize;
  return ReadBits(msg, key.m);
}

}  // namespace

void VELTRUM_CALL HFE_Randomize(const unsigned char* seed, int32_t len) {
  const LibraryStream stream;
  SetSeed(len > 0 ? ZZFromBytes(seed, len) : ZZ::zero());
}

HFE* VELTRUM_CALL HFE_Create(int32_t n, int32_t m) {
  try {
    const LibraryStream stream;
    return new HFE(n, m);
  } catch (const Refusal& refusal) {
    refusal.Report(__func__);
    return nullptr;
  }
}

HFE* VELTRUM_CALL HFE_CreateLoad(const unsigned char* image) {
  try {
    return new HFE(image);
  } catch (const Refusal& refusal) {
    refusal.Report(__func__);
    return nullptr;
  }
}

int32_t VELTRUM_CALL HFE_Save(const HFE* key, unsigned char* image) {
  if (key == nullptr) return 0;
  try {
    return key->Save(image);
  } catch (const Refusal& refusal) {
    refusal.Report(__func__);
    return 0;
  }
}

void VELTRUM_CALL HFE_Destroy(HFE* key) { delete key; }

int32_t VELTRUM_CALL HFE_GetMsgSize(const HFE* key) { return key == nullptr ? 0 : key->m; }

int32_t VELTRUM_CALL HFE_GetSignSize(const HFE* key) { return key == nullptr ? 0 : key->n; }

void VELTRUM_CALL HFE_Sign(const HFE* key, const unsigned char* msg, unsigned char* sig) {
  if (key == nullptr) return;
  try {
    const LibraryStream stream;
    WriteBits(sig, key->Sign(ReadMessage(*key, msg)), key->n);
  } catch (const Refusal& refusal) {
    refusal.Report(__func__);
    std::fill_n(sig, key->n, 0);
  }
}

int32_t VELTRUM_CALL HFE_Verify(const HFE* key, const unsigned char* msg,
                                const unsigned char* sig) {
  if (key == nullptr) return 0;
  try {
    const vec_GF2 y = ReadMessage(*key, msg);
    return key->Verify(ReadBits(sig, key->n), y);
  } catch (const Refusal& refusal) {
    refusal.Report(__func__);
    return 0;
  }
}

void VELTRUM_CALL HFE_Check(const HFE* key, unsigned char* msgOut, const unsigned char* sig) {
  if (key == nullptr) return;
  WriteBits(msgOut, key->Apply(ReadBits(sig, key->n)), std::min(key->m, key->n));
  if (key->m > key->n) BadMessageSize.Report(__func__);
}
