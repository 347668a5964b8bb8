// The entry point for platforms whose loader tells a library about processes and threads.

#pragma once

#include <cstdint>

#include "veltrum.h"

using ModuleHandle = void*;

enum class EntryReason : uint32_t { ProcessDetach, ProcessAttach, ThreadAttach, ThreadDetach };

// Returns 1, success, for every reason: there is nothing to set up or to stop.
extern "C" int32_t VELTRUM_CALL DllEntryPoint(ModuleHandle module, EntryReason reason,
                                              void* reserved);
