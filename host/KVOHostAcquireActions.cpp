/*
 * Registers one script action that loads another library at run time, finds its start function by
 * name and passes it the address of the script's output stream. The stream must therefore outlive
 * the command, which goes on printing to it after the action has returned.
 */
#include "KVOHostAcquireActions.h"

#include <string>
#include <vector>

#include "KVOHostScript.h"
#include "KVOLibraryManager.h"

void KVOHostAcquireActions::Add(KVOHostScript& script, std::ostream& out) {
  script.AddAction(
      "acquire", "acquire",
      "starts a command of another library that acquires with a part agent (from the next idle moment) and "
      "prints each path it delivers, with its context word and the agent's status",
      0, 0, [&out](const std::vector<std::string>&, std::string& error) {
        if (!KVOLibraryManager::Load(Library)) {
          error = std::string("cannot load ") + Library + ": " + KVOLibraryManager::LastError();
          return false;
        }
        using Start = int (*)(std::ostream*);
        auto start = reinterpret_cast<Start>(KVOLibraryManager::FindSymbol(Library, "KVOHostAcquireStart"));
        // The pointer is tested before the call; a missing symbol and a nonzero return end in the
        // same error.
        if (!start || start(&out) != 0) {
          error = std::string(Library) + " starts no command";
          return false;
        }
        out << "Started the acquisition of another library\n";
        return true;
      });
}
