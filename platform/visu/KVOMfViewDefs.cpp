/*
 * Keeps the process-wide list of view names and, apart from it, a map of customisations keyed by
 * view name. A view's number is its place in the list plus one, so the order of the list must not
 * change while numbers are in use. Declaring a view or a customisation also declares a late type
 * of the same name, through which named objects come to answer for the view. Nothing here locks,
 * so callers must not change the tables from several threads at once.
 */
#include "KVOMfViewDefs.h"

#include "KVOMetaClass.h"

#include <map>
#include <string>
#include <vector>

const char* const MfUnsetView = "MfUnsetView";
const char* const MfDefault3DView = "MfDefault3DView";
const char* const MfViewForSimulation = "MfViewForSimulation";
const char* const MfUnfoldedView = "MfUnfoldedView";

namespace {
// Every view is also a late type under the customisation type, so that a named object of the view's
// type answers KVOIMfViewCusto whichever of the declaration and the first such object comes first.
void DeclareViewType(const std::string& name) {
  // The parent type is declared first because the next declaration names it.
  KVOMetaClass::DeclareLateType(KVOMfViewDefs::CustomisationType());
  KVOMetaClass::DeclareLateType(name.c_str(), KVOMfViewDefs::CustomisationType());
}
// The views every process has, first in the list.
constexpr std::size_t kBuiltInViews = 3;
// Built on first use, so that a call made during another file's static initialisation already
// finds the built-in views numbered 1 to 3.
std::vector<std::string>& Views() {
  static std::vector<std::string> views = [] {
    std::vector<std::string> v{MfUnsetView, MfDefault3DView, MfViewForSimulation};
    for (const std::string& name : v) DeclareViewType(name);
    return v;
  }();
  return views;
}
// The built-in views get their types at load, before any named object could take their names.
const bool kBuiltInViewsDeclared = (Views(), true);
struct Customisation {
  std::string displayName;
  IID visuIID;
};
std::map<std::string, Customisation>& Customisations() {
  static std::map<std::string, Customisation> customisations;
  return customisations;
}
}  // namespace

HRESULT KVOMfViewDefs::GetViewNumber(const KVOUnicodeString& name, int* number) {
  const auto& v = Views();
  for (std::size_t i = 0; i < v.size(); ++i)
    if (v[i] == name.str()) {
      // The index counts from 0 and the numbers from 1, so the first view declared after the three
      // built-in ones, at index 3, gets 4. On failure the caller's number is left untouched.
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

int KVOMfViewDefs::GetBuiltInViewCount() {
  return static_cast<int>(kBuiltInViews);
}

int KVOMfViewDefs::DeclareView(const KVOUnicodeString& name) {
  int existing = 0;
  // A known name gets its existing number back, even when the list is full.
  if (SUCCEEDED(GetViewNumber(name, &existing))) return existing;
  auto& v = Views();
  // The limit keeps numbers within 8 bits: with 254 views the next one gets 255, and after that a
  // new name gets -1.
  if (name.str().empty() || v.size() >= 255) return -1;
  v.push_back(name.str());
  DeclareViewType(name.str());
  return static_cast<int>(v.size());
}

HRESULT KVOMfViewDefs::WithdrawView(const KVOUnicodeString& name) {
  auto& v = Views();
  // Taking out view 4 while view 5 exists would turn 5 into 4, so the name must be the last in the
  // list.
  if (v.size() <= kBuiltInViews || v.back() != name.str()) return E_FAIL;
  v.pop_back();
  // The view's late type stays declared; the name and its customisation are what go.
  Customisations().erase(name.str());
  return S_OK;
}

HRESULT KVOMfViewDefs::DeclareViewCustomisation(const KVOUnicodeString& view,
                                                const KVOUnicodeString& displayName, const IID& visuIID) {
  if (view.str().empty()) return E_INVALIDARG;
  // Makes sure the built-in types exist before this name is declared, whatever the order of static
  // initialisation.
  Views();
  // The name is not added to the list, so a view can have a customisation without having a number.
  DeclareViewType(view.str());
  KVOMetaClass* type = KVOMetaClass::Find(view.str().c_str());
  // The name may already belong to a type of another kind, so the type actually found is checked
  // before anything is stored.
  if (!type || !type->IsAKindOf(CustomisationType())) return E_FAIL;
  Customisations()[view.str()] = {displayName.str(), visuIID};
  return S_OK;
}

HRESULT KVOMfViewDefs::GetViewCustomisation(const KVOUnicodeString& view, KVOUnicodeString& displayName,
                                            IID& visuIID) {
  auto it = Customisations().find(view.str());
  if (it == Customisations().end()) return E_FAIL;
  displayName = KVOUnicodeString(it->second.displayName);
  visuIID = it->second.visuIID;
  return S_OK;
}

HRESULT KVOMfViewDefs::WithdrawViewCustomisation(const KVOUnicodeString& view) {
  return Customisations().erase(view.str()) ? S_OK : E_FAIL;
}
