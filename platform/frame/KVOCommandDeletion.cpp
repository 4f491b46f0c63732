/*
 * Passes a command to its delayed destruction, ignoring null.
 */
#include "KVOCommandDeletion.h"

#include "KVOCommand.h"

void KVOCommandDeletion(KVOCommand* command) {
  if (command) command->RequestDelayedDestruction();
}
