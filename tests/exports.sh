#!/usr/bin/env bash
# exports.sh LIBRARY: the library exports these functions and nothing else.
set -euo pipefail

nm --dynamic --defined-only --format=just-symbols "$1" | LC_ALL=C sort | diff - <(
  printf 'HFE_%s\n' Check Create CreateLoad CreatePublicKey Destroy GetMsgSize GetSignSize \
    Randomize Save Sign Verify
)
