#include "KVOMfViewDefs.h"

#include <string>
#include <vector>

const char* const MfUnsetView = "MfUnsetView";
const char* const MfDefault3DView = "MfDefault3DView";
const char* const MfViewForSimulation = "MfViewForSimulation";

namespace {
std::vector<std::string>& Views() {
  static std::vector<std::string> views{MfUnsetView, MfDefault3DView, MfViewForSimulation};
  return views;
}
}  // namespace

HRESULT KVOMfViewDefs::GetViewNumber(const KVOUnicodeString& name, int* number) {
  const auto& v = Views();
  for (std::size_t i = 0; i < v.size(); ++i)
    if (v[i] == name.str()) {
      if (number) *number = static_cast<int>(i) + 1;
      return S_OK;
    }
  return E_FAIL;
}

HRESULT KVOMfViewDefs::GetViewName(int number, KVOUnicodeString* name) {
  const auto& v = Views();
  if (number < 1 || number > static_cast<int>(v.size())) return E_FAIL;
  if (name) *name = KVOUnicodeString(v[number - 1]);
  return S_OK;
}

int KVOMfViewDefs::DeclareView(const KVOUnicodeString& name) {
  int existing = 0;
  if (SUCCEEDED(GetViewNumber(name, &existing))) return existing;
  auto& v = Views();
  if (name.str().empty() || v.size() >= 255) return -1;
  v.push_back(name.str());
  return static_cast<int>(v.size());
}
