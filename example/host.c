/* A key from its creation to a verifier that holds only the public image. */

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/random.h>
#include <veltrum.h>

enum {
  N = 128,
  M = 120, /* well below N, so that practically every message has a signature */
  PRIVATE_SIZE = 2 * N * N + 26 * N + 72,
  BLOCK_SIZE = (N * N + N + 2 + 15) / 16
};

static void require(int ok, const char* step) {
  printf("%s: %s\n", step, ok ? "ok" : "FAILED");
  if (!ok) exit(EXIT_FAILURE);
}

static int bit(const unsigned char* bytes, int b) { return (bytes[b / 8] >> b % 8) & 1; }

/* This is all that an outside verifier needs; it does not use the library. */
static int verify_public(const unsigned char* block, const unsigned char* msg,
                         const unsigned char* sig) {
  for (int k = 0; k < M; ++k, block += BLOCK_SIZE) {
    int b = 0;
    int value = bit(block, b++);
    for (int i = 0; i < N; ++i) value ^= bit(block, b++) & sig[i];
    for (int i = 0; i < N; ++i) {
      for (int j = i + 1; j < N; ++j) value ^= bit(block, b++) & sig[i] & sig[j];
    }
    if (value != (msg[k] & 1)) return 0;
  }
  return 1;
}

int main(void) {
  static unsigned char private_image[PRIVATE_SIZE];
  static unsigned char public_image[M * BLOCK_SIZE];

  /* Without this, every run would make the same key. */
  unsigned char seed[32];
  require(getentropy(seed, sizeof seed) == 0, "get a seed from the operating system");
  HFE_Randomize(seed, sizeof seed);

  HFE* key = HFE_Create(N, M);
  require(key != NULL, "create a key");
  require(HFE_Save(key, private_image) > 0, "save it");
  HFE_Destroy(key);
  key = HFE_CreateLoad(private_image);
  require(key != NULL, "load it again");

  /* A real host takes these bits from a hash of its message. */
  const unsigned char digest[] = "fifteen letters";
  unsigned char msg[M];
  for (int i = 0; i < M; ++i) msg[i] = (unsigned char)bit(digest, i);

  unsigned char sig[N];
  HFE_Sign(key, msg, sig);
  require(memchr(sig, 1, N) != NULL, "sign a message"); /* all zero means failure */
  require(HFE_Verify(key, msg, sig), "verify with the private key");

  require(HFE_CreatePublicKey(key, public_image) == M * BLOCK_SIZE, "derive the public key");
  require(verify_public(public_image, msg, sig), "verify with the public key alone");

  msg[0] ^= 1;
  require(!HFE_Verify(key, msg, sig), "reject a changed message with the private key");
  require(!verify_public(public_image, msg, sig), "reject it with the public key alone");

  HFE_Destroy(key);
  return EXIT_SUCCESS;
}
