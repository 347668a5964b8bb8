/*
 * A host that loads the library at run time. NTL keeps storage for each thread and releases it when
 * the thread ends, so the thread that used the library outlives it here.
 */

#define _POSIX_C_SOURCE 200809L

#include <dlfcn.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "veltrum.h"

enum { N = 32, M = 24 };

static const char* path;
static unsigned char unseeded_sigs[2][N];
static void* library;

static void require(int ok, const char* what) {
  if (ok) return;
  fprintf(stderr, "failed: %s\n", what);
  _Exit(EXIT_FAILURE);
}

static void* find(const char* name) {
  void* function = dlsym(library, name);
  require(function != NULL, name);
  return function;
}

#define FIND(name) (__extension__(__typeof__(&(name))) find(#name))

static void load(void) {
  library = dlopen(path, RTLD_NOW);
  require(library != NULL, "load the library");
}

static void use(unsigned char* sig) {
  const unsigned char msg[M] = {1, 0, 1};
  unsigned char image[M * ((N * N + N + 2 + 15) / 16)];
  HFE* key = FIND(HFE_Create)(N, M);
  FIND(HFE_Sign)(key, msg, sig);
  require(FIND(HFE_Verify)(key, msg, sig), "verify");
  require(FIND(HFE_CreatePublicKey)(key, image) == sizeof image, "derive the public key");
  FIND(HFE_Destroy)(key);
  require(FIND(HFE_Create)(0, 0) == NULL, "refuse inside a C host");
}

static void* load_use_unload(void* sig) {
  load();
  use(sig);
  require(dlclose(library) == 0, "close the library");
  require(dlopen(path, RTLD_NOW | RTLD_NOLOAD) == NULL, "unload the library");
  return NULL;
}

static void use_at_exit(void) {
  unsigned char sig[N];
  use(sig);
  require(memcmp(sig, unseeded_sigs[0], N) != 0, "keep the seed while the process exits");
}

int main(int argc, char** argv) {
  require(argc == 2, "usage: unload LIBRARY");
  path = argv[1];
  for (int i = 0; i < 2; ++i) {
    pthread_t thread;
    require(pthread_create(&thread, NULL, load_use_unload, unseeded_sigs[i]) == 0,
            "start a thread");
    require(pthread_join(thread, NULL) == 0, "join the thread");
  }
  require(memcmp(unseeded_sigs[0], unseeded_sigs[1], N) == 0, "start from seed 0 after each load");

  /* Registered before the load, so it runs after any static destructor of the library. */
  require(atexit(use_at_exit) == 0, "register an exit handler");
  load();
  FIND(HFE_Randomize)((const unsigned char*)"seed", 4);
  return EXIT_SUCCESS;
}
