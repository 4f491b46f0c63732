#pragma once
// Deferred deletion of a command: its creation reference goes at the next idle moment, so an idle call
// already under way still finds the command alive.
class KVOCommand;

void KVOCommandDeletion(KVOCommand* command);
