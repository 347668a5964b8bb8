// What the tests share: the C interface with owned handles and sized buffers, and images made by
// hand.

#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "veltrum.h"

using Bytes = std::vector<unsigned char>;
using Ints = std::vector<int32_t>;

struct KeyDeleter {
  void operator()(HFE* key) const { HFE_Destroy(key); }
};
using Key = std::unique_ptr<HFE, KeyDeleter>;

inline void Seed(unsigned char seed) { HFE_Randomize(&seed, 1); }

inline Key Create(int32_t n, int32_t m) { return Key(HFE_Create(n, m)); }

inline Key Load(const Bytes& image) { return Key(HFE_CreateLoad(image.data())); }

// The buffer is as large as the header asks for a generated key.
inline Bytes Save(const Key& key) {
  const int32_t n = HFE_GetSignSize(key.get());
  Bytes image(2 * n * n + 26 * n + 72);
  image.resize(HFE_Save(key.get(), image.data()));
  return image;
}

inline Bytes Sign(const Key& key, const Bytes& msg) {
  Bytes sig(HFE_GetSignSize(key.get()), 0xAA);
  HFE_Sign(key.get(), msg.data(), sig.data());
  return sig;
}

inline int32_t Verify(const Key& key, const Bytes& msg, const Bytes& sig) {
  return HFE_Verify(key.get(), msg.data(), sig.data());
}

inline Bytes Check(const Key& key, const Bytes& sig) {
  Bytes msg(HFE_GetMsgSize(key.get()), 0xAA);
  HFE_Check(key.get(), msg.data(), sig.data());
  return msg;
}

inline int BlockBits(int n) { return 1 + n + n * (n - 1) / 2; }
inline int BlockBytes(int n) { return (BlockBits(n) + 7) / 8; }

inline Bytes PublicKey(const Key& key, unsigned char fill = 0) {
  const size_t size = HFE_GetMsgSize(key.get()) * BlockBytes(HFE_GetSignSize(key.get()));
  Bytes image(size + 1, fill);
  EXPECT_EQ(HFE_CreatePublicKey(key.get(), image.data()), size);
  EXPECT_EQ(image.back(), fill);
  image.pop_back();
  return image;
}

// Shows where the library's stream stands, and moves it on.
inline Bytes NextDraws() { return Save(Create(8, 8)); }

// The low bits of value, one per byte.
inline Bytes Bits(unsigned value, int count) {
  Bytes bits(count);
  for (int i = 0; i < count; ++i) bits[i] = (value >> i) & 1;
  return bits;
}

inline Bytes RandomBits(std::mt19937& random, int count) {
  Bytes bits(count);
  for (unsigned char& bit : bits) bit = random() & 1;
  return bits;
}

inline bool AllZero(const Bytes& bytes) { return bytes == Bytes(bytes.size()); }

template <class Call>
std::string StderrOf(Call call) {
  testing::internal::CaptureStderr();
  call();
  return testing::internal::GetCapturedStderr();
}

inline Bytes Encode(const Ints& ints) {
  Bytes bytes;
  for (const uint32_t value : ints) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(value >> shift);
  }
  return bytes;
}

// A private-key image over GF(2^8), field by field, for a test to vary. A byte stands for a vector
// or a matrix row, its bit i for entry i.
struct SmallImage {
  using Rows = std::array<unsigned char, 8>;

  int32_t n = 8;
  int32_t m = 8;
  Ints modulus = {8, 4, 3, 1, 0, -1};
  Ints terms = {5, 0, -1, 3, 6, 4, 1, -1, 0, 7, 2, -1, -1};  // X^5 + 0x52 X^3 + 0x84
  Rows S = {0x02, 0x07, 0x09, 0x1C, 0x31, 0x6A, 0xD5, 0x01};
  Rows T = {0x80, 0xC0, 0x60, 0xB0, 0x58, 0xE4, 0x1E, 0x73};
  unsigned char s = 0x3B;
  unsigned char t = 0xC6;

  template <class Field>
  SmallImage With(Field SmallImage::*field, const std::common_type_t<Field>& value) const {
    SmallImage changed = *this;
    changed.*field = value;
    return changed;
  }

  operator Bytes() const {
    Ints ints = {n, m};
    ints.insert(ints.end(), modulus.begin(), modulus.end());
    ints.insert(ints.end(), terms.begin(), terms.end());
    Bytes image = Encode(ints);
    const auto interleave = [&image](unsigned a, unsigned b) {
      for (int i = 0; i < 8; ++i) {
        image.push_back((a >> i) & 1);
        image.push_back((b >> i) & 1);
      }
    };
    for (int i = 0; i < 8; ++i) interleave(S[i], T[i]);
    interleave(s, t);
    return image;
  }
};

inline SmallImage WithTerms(const Ints& terms) {
  return SmallImage().With(&SmallImage::terms, terms);
}
