/*
 * Answers every loader notification with success and ignores its arguments.
 */
#include "hfe/EntryPoint.h"

int32_t VELTRUM_CALL DllEntryPoint(ModuleHandle /*module*/, EntryReason /*reason*/,
                                   void* /*reserved*/) {
  return 1;
}
