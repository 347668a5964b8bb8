// Seeding, key generation and the forward map.

#include "hfe/Key.h"

#include <bitset>
#include <cstdlib>

#include "Support.h"

namespace {

uint64_t Fnv1a(const Bytes& bytes) {
  uint64_t hash = 0xcbf29ce484222325;
  // FNV-1a takes the XOR before the multiplication, and the unsigned product wraps modulo 2^64 as
  // the hash intends.
  for (const unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001b3;
  return hash;
}

// These values come from a separate program that calls NTL 11.5 directly. They change if any draw
// is added, dropped or moved, if another root is chosen, or if NTL changes its generator.
TEST(Seeding, OneSeedGivesOneKeyAndOneRunOfSignatures) {
  const Bytes seed = {'v', 'e', 'l', 't', 'r', 'u', 'm'};
  HFE_Randomize(seed.data(), 7);
  const Key key = Create(80, 72);
  EXPECT_EQ(Fnv1a(Save(key)), 0x7f9deb11f4ae5f50U);

  const std::vector<uint64_t> expected = {
      0xfb6e50ee3b4d08cd, 0x8a401a96574ae6c1, 0x80f520ac417f1ebf, 0x1453cc9fda761d19,
      0x3b5c1bc29c7e05bd, 0x3154a1cf5c6f5276, 0x91e6f9682f64c9b2, 0xd9ccd97e61ee518e};
  // The signatures share one stream, so each value depends on all the signing before it and the
  // order of the messages matters.
  for (unsigned i = 0; i < expected.size(); ++i) {
    Bytes msg = Bits(i, 8);
    // Pads the message with zeros to m = 72, so that only its first eight bits vary.
    msg.resize(72);
    const Bytes sig = Sign(key, msg);
    EXPECT_EQ(Fnv1a(sig), expected[i]) << i;

    // None of this may draw.
    const Key loaded = Load(Save(key));
    EXPECT_EQ(Verify(loaded, msg, sig), 1);
    EXPECT_EQ(Check(loaded, sig), msg);
  }
}

TEST(Seeding, OnlyTheValueOfTheSeedCounts) {
  const auto drawsAfter = [](const Bytes& seed, int32_t len) {
    HFE_Randomize(seed.empty() ? nullptr : seed.data(), len);
    return NextDraws();
  };
  // The seed counts as a number with its lowest byte first: {7, 9} is 7 + 9 * 256 = 2311, and
  // zeros at the end add nothing. A zero in front moves the other bytes up and makes it 591616.
  EXPECT_EQ(drawsAfter({7, 9, 0, 0}, 4), drawsAfter({7, 9}, 2));
  EXPECT_NE(drawsAfter({0, 7, 9}, 3), drawsAfter({7, 9}, 2));
  // However long the seed, its last byte counts.
  EXPECT_NE(drawsAfter(Bytes(1000, 7), 1000), drawsAfter(Bytes(1000, 7), 999));
  EXPECT_EQ(drawsAfter({}, 0), drawsAfter({0, 0}, 2));
  // A negative length counts as an empty seed, whose value is zero.
  EXPECT_EQ(drawsAfter({}, INT32_MIN), drawsAfter({0}, 1));
}

TEST(Seeding, AnUnseededProcessHasSeedZero) {
  // This style runs the statement in a new process, where nothing has drawn yet.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child draws before it calls Seed(0), then compares with the draws after it and reports a
  // match as exit code 0.
  EXPECT_EXIT(
      {
        const Bytes unseeded = NextDraws();
        Seed(0);
        std::exit(unseeded == NextDraws() ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

TEST(Generation, TheModulusIsTheSmallestIrreducible) {
  const std::vector<Ints> moduli = {{1},
                                    {2, 1, 0},
                                    {3, 1, 0},
                                    {4, 1, 0},
                                    {5, 2, 0},
                                    {8, 4, 3, 1, 0},
                                    {16, 5, 3, 1, 0},
                                    {17, 3, 0},
                                    {32, 7, 3, 2, 0},
                                    {64, 4, 3, 1, 0},
                                    {80, 7, 5, 3, 2, 1, 0},
                                    {103, 7, 5, 4, 3, 2, 0},
                                    {128, 7, 2, 1, 0},
                                    {256, 10, 5, 2, 0}};
  for (Ints ints : moduli) {
    const int32_t n = ints[0];
    // Builds the start of the expected image: n, m, the exponents of the modulus, -1, and then the
    // first term of f, X^17 with coefficient 1. For n = 8 that is 8, 7, 8, 4, 3, 1, 0, -1, 17, 0,
    // -1.
    ints.insert(ints.begin(), {n, n - 1});
    ints.insert(ints.end(), {-1, 17, 0, -1});
    const Bytes start = Encode(ints);
    Bytes image = Save(Create(n, n - 1));
    // The rest of the image is random, so only the part known beforehand is compared.
    image.resize(start.size());
    EXPECT_EQ(image, start) << n;
  }
}

TEST(Generation, RefusesNOutOfRangeWithoutDrawing) {
  Seed(1);
  const Bytes expected = NextDraws();
  // Rewinds the stream, so a single draw by any of the refused calls would shift the draws
  // compared at the end.
  Seed(1);
  for (const int32_t n : {INT32_MIN, -1, 0, 32762, INT32_MAX}) {
    EXPECT_EQ(StderrOf([n] { EXPECT_EQ(Create(n, 1), nullptr); }),
              "HFE_Create: n is outside 1..32761\n");
  }
  EXPECT_EQ(NextDraws(), expected);
}

// The default SmallImage, worked out on bytes.
unsigned SmallForwardMap(unsigned x) {
  const auto transform = [](const SmallImage::Rows& rows, unsigned v) {
    unsigned result = 0;
    // Bit i is row i times v over GF(2), the parity of the bits they share: row 0x03 and v = 0x07
    // share two bits and give 0.
    for (int i = 0; i < 8; ++i) result |= (std::bitset<8>(rows[i] & v).count() & 1) << i;
    return result;
  };
  const auto times = [](unsigned a, unsigned b) {
    unsigned product = 0;
    // Multiplies by shifting and adding. When a has bit 7 set, doubling it overflows the byte, and
    // 0x11B, which is X^8 + X^4 + X^3 + X + 1, brings it back: 0x80 becomes 0x100 ^ 0x11B = 0x1B.
    for (; b != 0; b >>= 1, a = (a << 1) ^ (a >= 0x80 ? 0x11B : 0)) product ^= (b & 1) * a;
    return product;
  };
  const SmallImage key;
  const unsigned X = transform(key.S, x) ^ key.s;
  const unsigned X3 = times(X, times(X, X));
  // X3 times X^2 is X^5, so the inner polynomial is X^5 + 0x52 X^3 + 0x84.
  return transform(key.T, times(X3, times(X, X)) ^ times(0x52, X3) ^ 0x84) ^ key.t;
}

TEST(ForwardMap, AgreesWithByteArithmeticEverywhere) {
  for (const int32_t m : {0, 5, 8}) {
    const Key key = Load(SmallImage().With(&SmallImage::m, m));
    ASSERT_NE(key, nullptr);
    for (unsigned x = 0; x < 256; ++x) {
      const Bytes expected = Bits(SmallForwardMap(x), m);
      ASSERT_EQ(Check(key, Bits(x, 8)), expected) << x;
      // Tries every message of m bits against every x, 65536 pairs for m = 8. For m = 0 the one
      // message is empty and has to be accepted.
      for (unsigned y = 0; y < 1U << m; ++y) {
        ASSERT_EQ(Verify(key, Bits(y, m), Bits(x, 8)), Bits(y, m) == expected ? 1 : 0);
      }
    }
  }
}

}  // namespace
