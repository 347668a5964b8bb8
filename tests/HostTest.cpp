// What a host may do to the library: many keys, many threads, its own NTL, odd arguments.

#include <NTL/GF2E.h>
#include <NTL/GF2XFactoring.h>

#include <functional>
#include <thread>

#include "Support.h"
#include "hfe/EntryPoint.h"

namespace {

using Step = std::function<void()>;

// Uses keys of several fields in turn, making each call through run, and returns all the output.
std::vector<Bytes> Session(const std::function<void(const Step&)>& run) {
  // Seeding comes first, so two sessions draw the same keys and signatures whatever ran before
  // them, and their outputs can be compared byte for byte.
  std::vector<Bytes> output;
  std::vector<Key> keys;
  run([] { Seed(42); });
  for (const int32_t n : {130, 8, 64}) run([&] { keys.push_back(Create(n, n - 5)); });
  // The same n as another key, but another field.
  const SmallImage image = SmallImage().With(&SmallImage::modulus, {8, 4, 3, 2, 0, -1});
  run([&] { keys.push_back(Load(image.With(&SmallImage::m, 3))); });

  // Messages come from a generator of their own, so they are the same in every session and take
  // nothing from the library's stream.
  std::mt19937 random(1);
  for (int round = 0; round < 2; ++round) {
    for (const Key& key : keys) {
      const Bytes msg = RandomBits(random, HFE_GetMsgSize(key.get()));
      run([&] { output.push_back(Sign(key, msg)); });
      run([&] { EXPECT_EQ(Verify(key, msg, output.back()), 1); });
      run([&] { EXPECT_EQ(Check(key, output.back()), msg); });
      run([&] { output.push_back(Save(key)); });
      run([&] { output.push_back(PublicKey(key)); });
    }
    // Drops the loaded key after the first round, so the second works with three keys and shows
    // that they outlive the fourth.
    run([&] { keys.pop_back(); });
    // Refused calls are part of the session too: they must not upset what the following steps
    // produce.
    run([] { StderrOf([] { Create(0, 0); }); });
    run([] { StderrOf([] { Load(SmallImage().With(&SmallImage::T, {})); }); });
  }
  return output;
}

std::vector<Bytes> PlainSession() {
  return Session([](const Step& step) { step(); });
}

TEST(Host, MayCallFromANewThreadEachTime) {
  // Each step runs in a thread that has just started, so nothing NTL keeps per thread carries over
  // from the step before.
  EXPECT_EQ(Session([](const Step& step) { std::thread(step).join(); }), PlainSession());
}

TEST(Host, KeepsItsOwnFieldAndStreamAndDoesNotDisturbOurs) {
  const std::vector<Bytes> expected = PlainSession();
  long degree = 2;
  const auto amidHostWork = [&degree](const Step& step) {
    // degree is captured by reference, so it goes on rising from 3 with each step and the host's
    // field is a new one every time.
    NTL::GF2E::init(NTL::BuildIrred_GF2X(++degree));
    NTL::SetSeed(NTL::ZZ(degree));
    const NTL::GF2X draw = NTL::random_GF2X(256);
    // Seeding again with the same value rewinds the host's stream. The draw after the step equals
    // draw only if the step left that stream where it was.
    NTL::SetSeed(NTL::ZZ(degree));
    step();
    EXPECT_EQ(NTL::GF2E::degree(), degree);
    EXPECT_EQ(NTL::random_GF2X(256), draw);
  };
  EXPECT_EQ(Session(amidHostWork), expected);
}

TEST(Host, MayPassANullHandle) {
  const auto calls = [] {
    HFE_Destroy(nullptr);
    HFE_Sign(nullptr, nullptr, nullptr);
    HFE_Check(nullptr, nullptr, nullptr);
    EXPECT_EQ(HFE_Verify(nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(HFE_Save(nullptr, nullptr), 0);
    EXPECT_EQ(HFE_GetMsgSize(nullptr), 0);
    EXPECT_EQ(HFE_GetSignSize(nullptr), 0);
  };
  EXPECT_EQ(StderrOf(calls), "");
}

TEST(Host, MayChooseAnyMButCannotSignOrVerifyOutOfRange) {
  const Bytes sig = Bits(0x5D, 8);
  for (const int32_t m : {INT32_MIN, -1, 9, INT32_MAX}) {
    EXPECT_EQ(HFE_GetMsgSize(Create(8, m).get()), m);
    const Key key = Load(SmallImage().With(&SmallImage::m, m));

    // Filled with 0xAA, so the zeros expected below must have been written by the refused
    // HFE_Sign.
    Bytes out(8, 0xAA);
    EXPECT_EQ(StderrOf([&] { HFE_Sign(key.get(), nullptr, out.data()); }),
              "HFE_Sign: m is outside 0..n\n");
    EXPECT_EQ(out, Bytes(8));
    EXPECT_EQ(StderrOf([&] { EXPECT_EQ(HFE_Verify(key.get(), nullptr, nullptr), 0); }),
              "HFE_Verify: m is outside 0..n\n");

    out.assign(9, 0xAA);
    // For negative m nothing may be written, so all nine bytes stay 0xAA. For m above n = 8 the
    // output has to begin with what the plain key gives, and resize adds 0xAA for the bytes that
    // must stay untouched.
    Bytes expected = m < 0 ? Bytes() : Check(Load(SmallImage()), sig);
    expected.resize(9, 0xAA);
    EXPECT_EQ(StderrOf([&] { HFE_Check(key.get(), out.data(), sig.data()); }),
              m < 0 ? "" : "HFE_Check: m is outside 0..n\n");
    EXPECT_EQ(out, expected);
  }

  // Both ends of the range are inside it, and there every call is silent.
  const auto calls = [&sig] {
    Seed(1);
    for (const int32_t m : {0, 8}) {
      const Key key = Load(Save(Create(8, m)));
      const Bytes msg = Check(key, sig);
      Verify(key, msg, Sign(key, msg));
      PublicKey(key);
    }
  };
  EXPECT_EQ(StderrOf(calls), "");
}

TEST(Host, MaySetHighBitsAndShareOneBuffer) {
  Seed(1);
  const Key key = Create(16, 10);
  const auto noisy = [](Bytes bytes) {
    // Sets bits 1 to 7 and keeps bit 0, the only one that counts: 0 becomes 0xFE and 1 becomes
    // 0xFF.
    for (unsigned char& byte : bytes) byte |= 0xFE;
    return bytes;
  };
  const Bytes msg = Bits(0x2B5, 10);
  // The buffer is 16 bytes long because the signature of n = 16 bytes replaces the message of m =
  // 10 in place.
  Bytes buffer = noisy(Bits(0x2B5, 16));
  HFE_Sign(key.get(), buffer.data(), buffer.data());
  EXPECT_EQ(Verify(key, msg, buffer), 1);

  buffer = noisy(buffer);
  EXPECT_EQ(Verify(key, noisy(msg), buffer), 1);
  Bytes expected = msg;
  // HFE_Check writes m = 10 bytes, so bytes 10 to 15 still hold the signature with its high bits
  // set.
  expected.insert(expected.end(), buffer.begin() + 10, buffer.end());
  HFE_Check(key.get(), buffer.data(), buffer.data());
  EXPECT_EQ(buffer, expected);
}

TEST(Host, MayAttachAndDetach) {
  for (uint32_t reason = 0; reason < 4; ++reason) {
    EXPECT_EQ(DllEntryPoint(nullptr, static_cast<EntryReason>(reason), nullptr), 1);
  }
}

}  // namespace
