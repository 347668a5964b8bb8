// Times the public interface on generated keys with m = n - 8.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "veltrum.h"

namespace {

using Bytes = std::vector<unsigned char>;

// The same key and messages in every run.
class Subject {
 public:
  explicit Subject(const benchmark::State& state)
      : n(static_cast<int32_t>(state.range(0))), m(n - 8), msg(m), sig(n) {
    // The library's stream outlives a Subject, so without this restart the key would depend on
    // which benchmarks ran before. Length 0 selects seed 0 and reads no bytes, so null will do.
    HFE_Randomize(nullptr, 0);
    key = HFE_Create(n, m);
  }
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;
  ~Subject() { HFE_Destroy(key); }

  void SignNextMessage() {
    for (unsigned char& bit : msg) bit = random_() & 1;
    HFE_Sign(key, msg.data(), sig.data());
  }

  // Members initialise in declaration order, so n and m must stay ahead of the buffers they size.
  int32_t n;
  int32_t m;
  Bytes msg;
  Bytes sig;
  HFE* key;

 private:
  // Default-seeded, so each Subject signs the same sequence of messages.
  std::mt19937 random_;
};

void Create(benchmark::State& state) {
  const Subject subject(state);
  // Each pass draws a new key from the stream, and its release is timed too.
  for ([[maybe_unused]] auto _ : state) HFE_Destroy(HFE_Create(subject.n, subject.m));
}

void Load(benchmark::State& state) {
  const Subject subject(state);
  // Enough for a generated key: n = 64 gives 8192 + 1664 + 72 = 9928 bytes.
  Bytes image(2 * subject.n * subject.n + 26 * subject.n + 72);
  HFE_Save(subject.key, image.data());
  for ([[maybe_unused]] auto _ : state) HFE_Destroy(HFE_CreateLoad(image.data()));
}

void Sign(benchmark::State& state) {
  Subject subject(state);
  for ([[maybe_unused]] auto _ : state) subject.SignNextMessage();
}

// Signs once ahead of the loop, which keeps signing out of the measured time.
void Verify(benchmark::State& state) {
  Subject subject(state);
  subject.SignNextMessage();
  for ([[maybe_unused]] auto _ : state) {
    HFE_Verify(subject.key, subject.msg.data(), subject.sig.data());
  }
}

void PublicKey(benchmark::State& state) {
  const Subject subject(state);
  // Bytes per equation, rounded up: n = 64 gives 4162 / 2 = 2081 bits, so 261 bytes.
  const size_t blockSize = (subject.n * subject.n + subject.n + 2 + 15) / 16;
  Bytes image(subject.m * blockSize);
  for ([[maybe_unused]] auto _ : state) HFE_CreatePublicKey(subject.key, image.data());
}

void Sizes(benchmark::internal::Benchmark* run) {
  run->ArgName("n")->Arg(64)->Arg(128)->Arg(256)->Unit(benchmark::kMillisecond);
}

BENCHMARK(Create)->Apply(Sizes);
BENCHMARK(Load)->Apply(Sizes);
// The number of attempts varies from message to message, so the mean needs many of them.
BENCHMARK(Sign)->Apply(Sizes)->Iterations(500);
BENCHMARK(Verify)->Apply(Sizes);
BENCHMARK(PublicKey)->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
