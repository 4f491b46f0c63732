#include "KVOHostSettingActions.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "KVOGofLevelManager.h"
#include "KVOHostScript.h"
#include "KVOZukPartInfrastructureSettingCtrl.h"
#include "Q9OmbSession.h"

void KVOHostSettingActions::Add(KVOHostScript& script, std::ostream& out) {
  script.AddAction("setting", "setting NAME VALUE",
                   "writes a part-infrastructure setting, such as ParametersNodeInTree 1", 2, 2,
                   [&out](const std::vector<std::string>& a, std::string& error) {
                     char* end = nullptr;
                     const long value = std::strtol(a[1].c_str(), &end, 10);
                     if (a[1].empty() || *end || value < -1000000 || value > 1000000) {
                       error = "VALUE must be a number";
                       return false;
                     }
                     if (FAILED(KVOZukPartInfrastructureSettingCtrl::Instance()->WriteSetting(
                             a[0].c_str(), static_cast<int>(value)))) {
                       error = "no part-infrastructure setting '" + a[0] + "' that takes " + a[1];
                       return false;
                     }
                     out << "Setting " << a[0] << " = " << value << "\n";
                     return true;
                   });
  script.AddAction("level", "level PART_R201 0|1", "switches a level of the feature modeler off or on", 2, 2,
                   [&out](const std::vector<std::string>& a, std::string& error) {
                     if (a[0] != "PART_R201" || (a[1] != "0" && a[1] != "1")) {
                       error = "no level '" + a[0] + "' that takes " + a[1] + " (PART_R201 0 or 1)";
                       return false;
                     }
                     KVOGofLevelManager::SetPartR201(a[1] == "1");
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
