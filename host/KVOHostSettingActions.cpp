/*
 * Registers three script actions, setting, level and feature. Each is a lambda that checks its
 * words, passes the value on to a repository, controller, level manager or session, and echoes it
 * to out. A handler that returns false has filled error first and has printed nothing. The lambdas
 * keep out by reference, so the stream must live as long as the script can run them.
 */
#include "KVOHostSettingActions.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "KVOGofLevelManager.h"
#include "KVOHostScript.h"
#include "KVOSettingRepository.h"
#include "KVOZukPartInfrastructureSettingCtrl.h"
#include "Q9OmbSession.h"

void KVOHostSettingActions::Add(KVOHostScript& script, std::ostream& out) {
  script.AddAction(
      "setting", "setting [REPOSITORY] NAME VALUE",
      "writes a part-infrastructure setting, such as ParametersNodeInTree 1, or an integer of "
      "a settings repository, such as ProductStructure IdentType 1",
      2, 3, [&out](const std::vector<std::string>& a, std::string& error) {
        // Counting from the end serves both forms: in "ProductStructure IdentType 1" the name is
        // a[1], in "ParametersNodeInTree 1" it is a[0].
        const std::string& name = a[a.size() - 2];
        const std::string& text = a.back();
        char* end = nullptr;
        const long value = std::strtol(text.c_str(), &end, 10);
        // An empty text needs its own test, since strtol leaves end on the terminator and gives 0.
        // "12x" stops at the x and is refused by *end. A number too large for long comes back as
        // its limit and fails the range, which also keeps the casts to int exact.
        if (text.empty() || *end || value < -1000000 || value > 1000000) {
          error = "VALUE must be a number";
          return false;
        }
        if (a.size() == 3) {
          KVOSettingRepository* repository = KVOSettingRepository::GetRepository(a[0].c_str());
          if (!repository || FAILED(repository->WriteSetting(name.c_str(), static_cast<int>(value)))) {
            error = "the repository '" + a[0] + "' takes no " + name + " = " + text;
            return false;
          }
          out << "Setting " << a[0] << " " << name << " = " << value << "\n";
          return true;
        }
        if (FAILED(KVOZukPartInfrastructureSettingCtrl::Instance()->WriteSetting(name.c_str(),
                                                                                 static_cast<int>(value)))) {
          error = "no part-infrastructure setting '" + name + "' that takes " + text;
          return false;
        }
        out << "Setting " << name << " = " << value << "\n";
        return true;
      });
  script.AddAction(
      "level", "level PART_R201|USE_REORDER_IN_DRAG_AND_DROP 0|1",
      "switches a level of the feature modeler off or on", 2, 2,
      [&out](const std::vector<std::string>& a, std::string& error) {
        static const struct {
          const char* name;
          void (*set)(int);
        } levels[] = {{"PART_R201", &KVOGofLevelManager::SetPartR201},
                      {"USE_REORDER_IN_DRAG_AND_DROP", &KVOGofLevelManager::SetReorderInDragAndDrop}};
        const auto* level =
            std::find_if(std::begin(levels), std::end(levels), [&](const auto& l) { return a[0] == l.name; });
        // The end test must come first, as level may be dereferenced only past this check. The
        // value is compared as text, so "01" is refused although it reads as 1.
        if (level == std::end(levels) || (a[1] != "0" && a[1] != "1")) {
          error = "no level '" + a[0] + "' that takes " + a[1] +
                  " (PART_R201 or USE_REORDER_IN_DRAG_AND_DROP, 0 or 1)";
          return false;
        }
        level->set(a[1] == "1");
        out << "Level " << a[0] << " = " << a[1] << "\n";
        return true;
      });
  script.AddAction("feature", "feature NAME 0|1",
                   "switches a feature of the object modeler's session \"Default\" off or on, such as "
                   "OMB_COMPO_ACTIVE 1",
                   2, 2, [&out](const std::vector<std::string>& a, std::string& error) {
                     if (a[0].empty() || (a[1] != "0" && a[1] != "1")) {
                       error = "feature NAME takes 0 or 1";
                       return false;
                     }
                     Q9OmbSession::GetSession("Default")->SetFeatureActive(a[0].c_str(), a[1] == "1");
                     out << "Session feature " << a[0] << " = " << a[1] << "\n";
                     return true;
                   });
}
