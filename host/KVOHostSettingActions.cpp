#include "KVOHostSettingActions.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "KVOHostScript.h"
#include "KVOZukPartInfrastructureSettingCtrl.h"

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
}
