#!/usr/bin/env bash
# exports.sh LIBRARY: the library exports these functions and nothing else.
set -euo pipefail

expected=$(printf 'HFE_%s\n' Check Create CreateLoad CreatePublicKey Destroy GetMsgSize \
  GetSignSize Randomize Save Sign Verify)
exported=$(nm --dynamic --defined-only --format=just-symbols "$1" | LC_ALL=C sort)

echo "$exported"
[[ $exported == "$expected" ]]
