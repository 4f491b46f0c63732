/*
 * Calls the stored member on the command, passing the stored data.
 */
#include "KVOStateAction.h"

#include "KVOStateCommand.h"

bool KVOStateAction::Run(KVOStateCommand* command) const {
  return !_method || (command->*_method)(_data);
}
