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

static void require(int ok, const char* what) {
  if (ok) return;
  fprintf(stderr, "failed: %s\n", what);
  exit(EXIT_FAILURE);
}

static void* find(void* library, const char* name) {
  void* function = dlsym(library, name);
  require(function != NULL, name);
  return function;
}

#define FIND(library, name) (__extension__(__typeof__(&(name))) find(library, #name))

struct Round {
  const char* path;
  unsigned char sig[N];
};

static void* load_use_unload(void* argument) {
  struct Round* round = argument;
  void* library = dlopen(round->path, RTLD_NOW);
  require(library != NULL, "load the library");

  const unsigned char msg[M] = {1, 0, 1};
  unsigned char image[M * ((N * N + N + 2 + 15) / 16)];
  HFE* key = FIND(library, HFE_Create)(N, M);
  FIND(library, HFE_Sign)(key, msg, round->sig);
  require(FIND(library, HFE_Verify)(key, msg, round->sig), "verify");
  require(FIND(library, HFE_CreatePublicKey)(key, image) == sizeof image, "derive the public key");
  FIND(library, HFE_Destroy)(key);
  require(FIND(library, HFE_Create)(0, 0) == NULL, "refuse inside a C host");

  require(dlclose(library) == 0, "close the library");
  require(dlopen(round->path, RTLD_NOW | RTLD_NOLOAD) == NULL, "unload the library");
  return NULL;
}

int main(int argc, char** argv) {
  require(argc == 2, "usage: unload LIBRARY");
  struct Round rounds[2] = {{.path = argv[1]}, {.path = argv[1]}};
  for (int i = 0; i < 2; ++i) {
    pthread_t thread;
    require(pthread_create(&thread, NULL, load_use_unload, &rounds[i]) == 0, "start a thread");
    require(pthread_join(thread, NULL) == 0, "join the thread");
  }
  require(memcmp(rounds[0].sig, rounds[1].sig, N) == 0, "start from seed 0 after each load");
  return EXIT_SUCCESS;
}
