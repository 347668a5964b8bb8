// Saving and loading the private-key image.

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>

#include "Support.h"
#include "hfe/Key.h"

namespace {

// Loads a small image from the very end of readable memory: one byte too far is a crash.
Key LoadAtEdge(const Bytes& image) {
  const size_t page = sysconf(_SC_PAGESIZE);
  auto* memory = static_cast<unsigned char*>(
      mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
  EXPECT_EQ(mprotect(memory + page, page, PROT_NONE), 0);
  Key key(HFE_CreateLoad(std::copy_backward(image.begin(), image.end(), memory + page)));
  munmap(memory, 2 * page);
  return key;
}

TEST(Image, ALoadedKeyEqualsTheSavedOne) {
  Seed(1);
  for (const int32_t n : {1, 2, 63, 64, 65, 128}) {
    const Key key = Create(n, n / 2);
    const Key loaded = Load(Save(key));
    ASSERT_NE(loaded, nullptr);
    const auto members = [](const HFE& k) {
      return std::tie(k.n, k.m, k.p, k.pLift, k.f, k.S, k.Sinv, k.T, k.Tinv, k.s, k.t);
    };
    EXPECT_TRUE(members(*loaded) == members(*key)) << n;
  }
}

TEST(Image, VariationsAreSavedInTheWritersForm) {
  const SmallImage plain;
  Bytes highBitsSet = plain;
  std::for_each(highBitsSet.end() - 144, highBitsSet.end(), [](auto& byte) { byte |= 0xFE; });

  const std::vector<std::pair<Bytes, Bytes>> cases = {
      {plain, plain},
      {highBitsSet, plain},
      {plain.With(&SmallImage::modulus, {0, 1, 3, 4, 8, 8, -2}), plain},
      {WithTerms({0, 2, 7, 2, -9, 5, 0, INT32_MIN, 3, 1, 4, 6, -1, -2}), plain},
      // Reduced modulo p; X has order 51, which divides 65535.
      {WithTerms({3, 8, -1, -1}), WithTerms({3, 4, 3, 1, 0, -1, -1})},
      {WithTerms({65535, 65535, -1, -1}), WithTerms({65535, 0, -1, -1})},
      // The later term holds, also when it is empty or reduces to zero.
      {WithTerms({9, 1, -1, 9, 2, -1, -1}), WithTerms({9, 2, -1, -1})},
      {WithTerms({9, 1, -1, 1, 0, -1, 9, -1, -1}), WithTerms({1, 0, -1, -1})},
      {WithTerms({9, 1, -1, 9, 8, 4, 3, 1, 0, -1, -1}), WithTerms({-1})}};
  for (size_t i = 0; i < cases.size(); ++i) {
    const auto& [image, expected] = cases[i];
    Bytes saved(expected.size() + 1, 0xAA);
    EXPECT_EQ(HFE_Save(LoadAtEdge(image).get(), saved.data()), expected.size()) << i;
    EXPECT_EQ(saved.back(), 0xAA) << i;
    saved.pop_back();
    EXPECT_EQ(saved, expected) << i;
  }
}

TEST(Image, RefusesWhatIsNotAKey) {
  const SmallImage good;
  // Where an image ends early, the refusal has to come before anything further is read.
  const std::vector<std::pair<Bytes, std::string>> cases = {
      {Encode({0}), "n is outside 1..32761"},
      {Encode({-8}), "n is outside 1..32761"},
      {Encode({32762}), "n is outside 1..32761"},
      {Encode({8, 8, 65536}), "modulus p has an exponent above 65535"},
      {Encode({8, 8, -1}), "modulus p does not have degree n"},
      {Encode({8, 8, 0, -1}), "modulus p does not have degree n"},
      {Encode({7, 7, 8, 4, 3, 1, 0, -1}), "modulus p does not have degree n"},
      {Encode({32761, 8, 8, 4, 3, 1, 0, -1}), "modulus p does not have degree n"},
      {Encode({8, 8, 8, 4, 0, -1}), "modulus p is reducible"},
      {WithTerms({65536, 0, -1, -1}), "polynomial f has a term degree above 65535"},
      {WithTerms({3, INT32_MAX, -1, -1}), "polynomial f has a bit position above 65535"},
      {good.With(&SmallImage::S, {1, 2, 4, 8, 16, 32, 64, 3}), "matrix S is singular"},
      {good.With(&SmallImage::T, {}), "matrix T is singular"}};
  for (const auto& [image, reason] : cases) {
    EXPECT_EQ(StderrOf([&image = image] { EXPECT_EQ(LoadAtEdge(image), nullptr); }),
              "HFE_CreateLoad: " + reason + "\n");
  }
}

TEST(Image, EveryFlippedBitIsRefusedOrGivesAWorkingKey) {
  Seed(1);
  const Bytes good = Save(Create(5, 4));
  int refusals = 0;
  int signatures = 0;
  for (size_t bit = 0; bit < 8 * good.size(); ++bit) {
    Bytes image = good;
    image[bit / 8] ^= 1 << bit % 8;
    Key key;
    const std::string said = StderrOf([&] { key = LoadAtEdge(image); });
    ASSERT_EQ(std::count(said.begin(), said.end(), '\n'), key ? 0 : 1) << bit;
    if (!key) {
      ++refusals;
      continue;
    }
    // Degrees in the hundreds and thousands are signed too, but slowly.
    if (deg(key->f) > 100 && deg(key->f) <= 4097) continue;
    StderrOf([&] {
      const Bytes msg = Bits(bit, 5);
      const Bytes sig = Sign(key, msg);
      if (AllZero(sig)) return;
      ++signatures;
      EXPECT_EQ(Verify(key, msg, sig), 1) << bit;
    });
  }
  EXPECT_GT(refusals, 100);
  EXPECT_GT(signatures, 100);
}

TEST(Image, RefusesToSaveMoreThanItCanCount) {
  // As a loaded key with n = 8192 and every bit of f set would be, without the wait for loading it.
  const Key key = Create(1, 1);
  const NTL::GF2EPush inField(NTL::GF2X(NTL::INIT_MONO, 8192) + 1);
  NTL::GF2E ones;
  for (long i = 0; i < 8192; ++i) SetCoeff(ones.LoopHole(), i);
  key->f.kill();
  key->f.rep.SetLength(65536, ones);
  EXPECT_EQ(StderrOf([&] { EXPECT_EQ(HFE_Save(key.get(), nullptr), 0); }),
            "HFE_Save: the image would take 2 GiB or more\n");
}

}  // namespace
