// The public-key image, as seen by a verifier that knows only its format.

#include "Support.h"

namespace {

Bytes EvaluateOutside(const Bytes& image, const Bytes& x) {
  const int n = static_cast<int>(x.size());
  Bytes values;
  // Each block holds one coordinate of the map: bit 0 is the constant, bits 1 to n are the linear
  // coefficients, and the pairs i < j follow row by row.
  for (size_t block = 0; block < image.size(); block += BlockBytes(n)) {
    const auto bit = [&](int b) { return (image[block + b / 8] >> b % 8) & 1; };
    int value = bit(0);
    for (int i = 0; i < n; ++i) {
      if (x[i] == 0) continue;
      value ^= bit(1 + i);
      // Rows before i hold i * n - i * (i + 1) / 2 pairs. For n = 4 the pair (0, 1) is at bit 5,
      // (1, 2) at 4 + 4 - 1 + 1 = 8 and (2, 3) at 4 + 8 - 3 + 1 = 10, the last of 11 bits.
      for (int j = i + 1; j < n; ++j) value ^= x[j] & bit(n + i * n - i * (i + 1) / 2 + j - i);
    }
    values.push_back(value);
  }
  return values;
}

void ExpectAgreementEverywhere(const Key& key) {
  ASSERT_NE(key, nullptr);
  const int n = HFE_GetSignSize(key.get());
  const Bytes image = PublicKey(key);
  // Agreement at all 2^n points settles every coefficient, because a polynomial over GF(2) without
  // squares is determined by its values.
  for (unsigned x = 0; x < 1U << n; ++x) {
    ASSERT_EQ(EvaluateOutside(image, Bits(x, n)), Check(key, Bits(x, n))) << n << " " << x;
  }
}

TEST(PublicKey, AgreesWithTheKeyEverywhereAtSmallN) {
  Seed(1);
  for (int32_t n = 1; n <= 11; ++n) {
    for (const int32_t m : {1, (n + 1) / 2, n}) ExpectAgreementEverywhere(Create(n, m));
  }
}

TEST(PublicKey, AgreesWithTheKeyAtRandomPointsAtLargeN) {
  Seed(1);
  std::mt19937 random(1);
  // The sizes lie around multiples of 64, where rows gain a word, and end at 256, the largest n
  // that has a public key.
  for (const int32_t n : {63, 64, 65, 127, 128, 129, 255, 256}) {
    const Key key = Create(n, n);
    const Bytes image = PublicKey(key);
    // One wrong coefficient shows at a quarter of all points.
    for (int i = 0; i < 32; ++i) {
      // At that rate a single wrong coefficient gets past all 32 points about once in 10000 runs.
      const Bytes x = RandomBits(random, n);
      ASSERT_EQ(EvaluateOutside(image, x), Check(key, x)) << n;
    }
  }
}

TEST(PublicKey, IsExactForEveryQuadraticF) {
  // Covers the zero polynomial, a constant, linear terms alone and sums of several terms.
  // Exponents may lie far above the field's size as long as they have at most two set bits: 49152
  // is 32768 + 16384, and 257 is 256 + 1.
  const std::vector<Ints> polynomials = {{-1},
                                         {0, 6, 1, -1, -1},
                                         {1, 0, -1, -1},
                                         SmallImage().terms,
                                         {6, 0, -1, -1},
                                         {12, 7, 1, -1, 10, 3, -1, 8, 2, -1, 0, 0, -1, -1},
                                         {49152, 5, -1, 32768, 4, -1, 257, 1, -1, 256, 2, -1, -1}};
  for (const Ints& terms : polynomials) {
    SCOPED_TRACE(testing::PrintToString(terms));
    ExpectAgreementEverywhere(Load(WithTerms(terms)));
    // Repeats the check with another modulus of degree 8, since the reduction of powers of theta
    // depends on it.
    ExpectAgreementEverywhere(
        Load(WithTerms(terms).With(&SmallImage::modulus, {8, 7, 6, 5, 4, 3, 0, -1})));
  }
}

TEST(PublicKey, KeepsOnlyTheSpareBitsOfEachBlock) {
  for (const int32_t n : {1, 3, 4, 5, 8, 10, 16}) {
    const Key key = Create(n, n);
    // Derives the same key over two opposite fillings. A written bit comes out the same in both,
    // while a bit that is kept differs by 1. For n = 4 a block has 1 + 4 + 6 = 11 bits in two
    // bytes, so its last five are spare; for n = 5 it has 16 and none are.
    const Bytes overZeros = PublicKey(key, 0x00);
    const Bytes overOnes = PublicKey(key, 0xFF);
    for (size_t b = 0; b < 8 * overZeros.size(); ++b) {
      const bool spare = static_cast<int>(b) % (8 * BlockBytes(n)) >= BlockBits(n);
      const int overZero = (overZeros[b / 8] >> b % 8) & 1;
      const int overOne = (overOnes[b / 8] >> b % 8) & 1;
      ASSERT_EQ(overOne - overZero, spare ? 1 : 0) << n << " " << b;
    }
  }
}

TEST(PublicKey, DrawsNothing) {
  // Created before the seeding, so its own draws do not count.
  const Key key = Create(16, 8);
  Seed(1);
  const Bytes expected = NextDraws();
  Seed(1);
  PublicKey(key);
  EXPECT_EQ(NextDraws(), expected);
}

TEST(PublicKey, LeavesTheBufferAloneForKeysWithoutOne) {
  const std::string cubic = "polynomial f has an exponent with more than two set bits";
  // Exponent 17 is 16 + 1 and would pass, but 7 has three set bits. An m of 0 or below returns 0
  // before any other check, so Create(257, -1) gives no message although its n is above 256.
  const std::pair<Key, std::string> cases[] = {{Create(257, 1), "n is above 256"},
                                               {Create(8, 9), "m is outside 0..n"},
                                               {Load(WithTerms({17, 0, -1, 7, 3, -1, -1})), cubic},
                                               {Load(WithTerms({65535, 0, -1, -1})), cubic},
                                               {Create(8, 0), ""},
                                               {Create(257, -1), ""},
                                               {nullptr, ""}};
  for (const auto& [key, reason] : cases) {
    Bytes buffer(64, 0xAA);
    EXPECT_EQ(
        StderrOf([&, &key = key] { EXPECT_EQ(HFE_CreatePublicKey(key.get(), buffer.data()), 0); }),
        reason.empty() ? "" : "HFE_CreatePublicKey: " + reason + "\n");
    // Every refusal comes before the first write, so the buffer must be unchanged.
    EXPECT_EQ(buffer, Bytes(64, 0xAA));
  }
}

}  // namespace
