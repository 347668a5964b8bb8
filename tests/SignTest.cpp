// Signing and root finding.

#include <NTL/GF2XFactoring.h>

#include <set>

#include "Support.h"
#include "hfe/Hfe.h"
#include "hfe/Key.h"

using namespace NTL;

namespace {

vec_GF2 Vector(unsigned value, long length) {
  vec_GF2 v(INIT_SIZE, length);
  for (long i = 0; i < length; ++i) v[i] = (value >> i) & 1;
  return v;
}

// Found without factoring: the messages of every nonzero x that is a simple root for a nonzero Y.
std::set<Bytes> SignableMessages(const Key& key) {
  const GF2EPush inField(key->field);
  std::set<Bytes> messages;
  for (unsigned x = 1; x < 1U << key->n; ++x) {
    const GF2E X = to_GF2E(to_GF2X(key->S * Vector(x, key->n) + key->s));
    if (IsZero(eval(key->f, X)) || IsZero(eval(diff(key->f), X))) continue;
    messages.insert(Check(key, Bits(x, key->n)));
  }
  return messages;
}

void ExpectSignsExactlyTheSignable(const Key& key) {
  const std::set<Bytes> signable = SignableMessages(key);
  for (unsigned y = 0; y < 1U << key->m; ++y) {
    const Bytes msg = Bits(y, key->m);
    const Bytes sig = Sign(key, msg);
    ASSERT_EQ(!AllZero(sig), signable.count(msg) == 1) << "n " << key->n << " m " << key->m;
    ASSERT_TRUE(AllZero(sig) || Verify(key, msg, sig) == 1);
  }
}

TEST(Signing, SignsExactlyTheSignableMessages) {
  Seed(1);
  for (int32_t n = 1; n <= 8; ++n) {
    for (int32_t m = 0; m <= n; ++m) ExpectSignsExactlyTheSignable(Create(n, m));
  }
  // Loaded polynomials: linear, with only multiple roots, of high degree, with a constant term.
  for (const Ints& terms : {Ints{1, 0, -1, -1}, Ints{2, 0, -1, -1}, Ints{65, 0, -1, 1, 3, -1, -1},
                            SmallImage().terms}) {
    ExpectSignsExactlyTheSignable(Load(WithTerms(terms)));
  }
}

// One attempt at m = n with no thought of giving up. Empty if the target has no usable root.
vec_GF2 PlainAttempt(const HFE& key, const vec_GF2& y) {
  const GF2EPush inField(key.field);
  random_vec_GF2(key.n);
  const GF2E Y = to_GF2E(to_GF2X(key.Tinv * (y - key.t)));
  GF2E X;
  if (FindRootBerlekamp(X, key.f - Y) == 0 || IsZero(Y)) return {};
  return key.Sinv * (VectorCopy(rep(X), key.n) - key.s);
}

TEST(Signing, AMessageWithoutASignatureCostsOneAttempt) {
  SetSeed(ZZ(1));
  const HFE key(128, 128);
  int failures = 0;
  for (int i = 0; i < 12; ++i) {
    const vec_GF2 y = i == 0 ? key.t : random_vec_GF2(128);
    const RandomStream start = GetCurrentRandomStream();
    if (PlainAttempt(key, y).length() != 0) continue;
    ++failures;
    const unsigned long next = RandomWord();
    SetSeed(start);
    EXPECT_EQ(key.Sign(y), vec_GF2(INIT_SIZE, 128));
    EXPECT_EQ(RandomWord(), next);
  }
  EXPECT_GT(failures, 1);
}

// Looking for a root other than x = 0 must not show in the signature or in the stream.
TEST(Signing, RetriesAfterTheZeroRootAsIfItHadNotLooked) {
  int retries = 0;
  for (long seed = 0; seed < 200; ++seed) {
    SetSeed(ZZ(seed));
    const HFE key(5, 5);
    const vec_GF2 y = key.Apply(Vector(0, 5));
    const RandomStream start = GetCurrentRandomStream();
    vec_GF2 x;
    int attempts = 0;
    for (; attempts < 40 && IsZero(x); ++attempts) x = PlainAttempt(key, y);
    if (IsZero(x)) {
      // There is no other root, so the first attempt has to be the last.
      SetSeed(start);
      PlainAttempt(key, y);
    } else {
      retries += attempts - 1;
    }
    const unsigned long next = RandomWord();
    SetSeed(start);
    ASSERT_EQ(key.Sign(y), VectorCopy(x, 5)) << seed;
    ASSERT_EQ(RandomWord(), next) << seed;
  }
  EXPECT_GT(retries, 10);
}

// X^2 - Y has no simple root and is factored without a draw, so the stream counts the attempts.
TEST(Signing, StopsAfter100000AttemptsWhenTargetsAreMany) {
  HFE key(20, 0);
  {
    const GF2EPush inField(key.field);
    key.f = GF2EX(INIT_MONO, 2);
  }
  SetSeed(ZZ(1));
  for (int i = 0; i < 100000; ++i) random_vec_GF2(20);
  const unsigned long next = RandomWord();
  SetSeed(ZZ(1));
  EXPECT_EQ(key.Sign(vec_GF2()), Vector(0, 20));
  EXPECT_EQ(RandomWord(), next);
}

TEST(Signing, RefusesAnFThatCannotBeFactored) {
  const std::vector<std::pair<Ints, std::string>> cases = {
      {{-1}, "is constant"},
      {{0, 0, -1, -1}, "is constant"},
      {{1, 1, -1, -1}, "is not monic"},
      {{17, 3, 0, -1, 1, 0, -1, -1}, "is not monic"},
      {{4098, 0, -1, -1}, "has a degree above 4097"},
      {{65535, 0, -1, -1}, "has a degree above 4097"}};
  for (const auto& [terms, reason] : cases) {
    const Key key = Load(WithTerms(terms));
    Seed(1);
    const Bytes expected = NextDraws();
    Seed(1);
    EXPECT_EQ(StderrOf([&key] { EXPECT_EQ(Sign(key, Bits(5, 8)), Bytes(8)); }),
              "HFE_Sign: polynomial f " + reason + "\n");
    EXPECT_EQ(NextDraws(), expected);

    EXPECT_EQ(Save(key), Bytes(WithTerms(terms)));
    EXPECT_EQ(Verify(key, Check(key, Bits(9, 8)), Bits(9, 8)), 1);
  }
}

TEST(RootFinder, FindsSimpleRootsOnly) {
  const GF2EPush inField(BuildIrred_GF2X(3));
  const GF2E a = to_GF2E(GF2X(INIT_MONO, 1));
  const GF2E untouched = a + 1;
  const GF2EX X(INIT_MONO, 1);
  const GF2EX irreducible = X * X + X + 1;
  const std::vector<std::pair<GF2EX, GF2E>> cases = {{X + a, a},
                                                     {(X + a) * irreducible, a},
                                                     {(X + a) * power(X + 1, 3), a},
                                                     {GF2EX(1), untouched},
                                                     {irreducible, untouched},
                                                     {power(X + a, 2), untouched},
                                                     {power(X + a, 2) * irreducible, untouched}};
  for (const auto& [g, expected] : cases) {
    GF2E root = untouched;
    EXPECT_EQ(FindRootBerlekamp(root, g), expected == untouched ? 0 : 1) << g;
    EXPECT_EQ(root, expected) << g;
  }
}

}  // namespace
