/*
 * Keeps a cell's colour and opacity as six integers on the feature that created it. A node caches
 * none of them: getters read the creator's attribute afresh, and setting or resetting reads it,
 * changes the slots and writes them back, so separate nodes of one cell agree. OfCell reaches the
 * creator through the cell's body, and GetNbParents uses OfCell again to build the parent nodes.
 */
#include "KVOBrpObject.h"

#include <cstring>

#include "KVOBrpNodeData.h"
#include "KVOBrpScope.h"
#include "KVODocument.h"
#include "KVOGeoBody.h"
#include "KVOGeoCell.h"
#include "KVOGeoContainer.h"
#include "KVOMfTopoServices.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"

KVO_IMPLEMENT_CLASS(KVOBrpObject, Implementation, KVOBaseUnknown)

KVOBrpObject::KVOBrpObject(KVOBaseUnknown* cell, KVOSpecFeature* creator, std::string name)
    : _cell(cell),
      _creatorRef(static_cast<KVOISpecObject*>(creator)),
      _creator(creator),
      _name(std::move(name)) {}

// Goes from the cell to its factory, to the body its tag finds, to the creator recorded there. A
// break anywhere gives null and leaves *name untouched.
KVOSpecFeature* KVOBrpObject::CreatorOfCell(KVOBaseUnknown* cell, const char** name) {
  auto* c = cell ? dynamic_cast<KVOGeoCell*>(cell->GetImpl(0)) : nullptr;
  KVOGeoContainer* geo = c ? c->GetFactory() : nullptr;
  auto* body = geo ? dynamic_cast<KVOGeoBody*>(geo->Find(c->GetBodyTag())) : nullptr;
  KVODocument* doc = geo ? geo->GetDocument() : nullptr;
  KVOSpecFeature* creator = body && doc ? doc->GetSpecContainerImpl()->Find(body->GetCreator()) : nullptr;
  if (creator && name) *name = c->GetCellName();
  return creator;
}

KVOClassHandle<KVOBrpObject> KVOBrpObject::OfCell(KVOBaseUnknown* cell) {
  const char* name = nullptr;
  KVOSpecFeature* creator = CreatorOfCell(cell, &name);
  if (!creator) return {};
  return KVOClassHandle<KVOBrpObject>(new KVOBrpObject(cell->GetImpl(0), creator, name));
}

KVOClassHandle<KVOBrpScope> KVOBrpObject::GetCreatingScope() {
  return KVOBrpScope::Of(_creator);
}

int KVOBrpObject::GetNbParents() {
  if (!_parentsFound) {
    // Set before the search, so that finding no parents is remembered too.
    _parentsFound = true;
    KVOListValKVOBaseUnknown_var cells;
    KVOMfTopoServices::GetBoundedCells(KVOCell_var(_cell).get(), cells);
    // Cells without a creator are skipped, so the count can be lower than the number of bounded
    // cells.
    for (int i = 1; i <= cells.Size(); ++i)
      if (KVOClassHandle<KVOBrpObject> parent = OfCell(cells[i].get())) _parents.push_back(parent);
  }
  return static_cast<int>(_parents.size());
}

// The range check calls GetNbParents, which fills _parents before it is indexed.
KVOBrpObject* KVOBrpObject::GetParent(int index) {
  return index >= 1 && index <= GetNbParents() ? _parents[index - 1].get() : nullptr;
}

bool KVOBrpObject::Read(const KVOSpecFeature* creator, std::string_view name, int slots[6]) {
  return Read(creator->FindAttribute(AttributeName(name)), slots);
}

// Fills all six slots either way, so callers may use them without testing the result.
bool KVOBrpObject::Read(const KVOSpecAttribute* a, int slots[6]) {
  // A saved file may hold anything: a value of another shape counts as nothing set.
  if (!a || a->kind != tk_list || a->elementKind != tk_integer || a->ints.size() != 6) {
    for (int i = 0; i < 6; ++i) slots[i] = 0;
    return false;
  }
  for (int i = 0; i < 6; ++i) slots[i] = a->ints[i];
  return true;
}

bool KVOBrpObject::Write(const int slots[6]) {
  std::string name = AttributeName(_name);
  // Declared only when there is a value to store, so clearing an unset node adds no attribute.
  if (!_creator->FindAttribute(name) && (slots[0] || slots[4]))
    _creator->DeclareAttribute(name, tk_list, tk_integer);
  KVOSpecAttribute* a = _creator->FindAttribute(name);
  // With nowhere to store, clearing counts as done and setting as failed.
  if (!a || a->kind != tk_list || a->elementKind != tk_integer) return !slots[0] && !slots[4];
  a->ints.assign(slots, slots + 6);
  a->valued = true;
  return true;
}

bool KVOBrpObject::HasVisProperties(const KVOSpecFeature* creator, std::string_view name) {
  int s[6];
  Read(creator, name, s);
  return s[0] > 0 || s[4] > 0;
}

bool KVOBrpObject::HasVisProperties() const {
  return HasVisProperties(_creator, _name);
}

// Only what is set is copied: with just an opacity stored, the caller's colour stays as it was.
HRESULT KVOBrpObject::ReadVisProperties(KVOVisPropertiesValues& values) const {
  int s[6];
  Read(s);
  if (s[0] > 0) values.SetColor(unsigned(s[1]), unsigned(s[2]), unsigned(s[3]));
  if (s[4] > 0) values.SetOpacity(unsigned(s[5]));
  return s[0] > 0 || s[4] > 0 ? S_OK : E_FAIL;
}

int KVOBrpObject::GetColorPriority() {
  int s[6];
  Read(s);
  return s[0];
}

int KVOBrpObject::GetOpacityPriority() {
  int s[6];
  Read(s);
  return s[4];
}

// Priority 0 marks an unset value, so only positive ones are accepted. An equal priority
// overwrites: over a stored 60, a set at 3 is refused and one at 60 wins. With type 11, colour and
// opacity are decided separately.
int KVOBrpObject::SetVisProperties(const KVOVisPropertiesValues& values, int type, int priority) {
  if (priority <= 0) return 0;
  int s[6];
  Read(s);
  int changed = 0;
  unsigned r, g, b, a;
  if ((type == 0 || type == 11) && s[0] <= priority && SUCCEEDED(values.GetColor(r, g, b))) {
    // Only the low byte is kept: 300 is stored as 44.
    s[0] = priority, s[1] = int(r & 0xFF), s[2] = int(g & 0xFF), s[3] = int(b & 0xFF);
    changed = 1;
  }
  if ((type == 1 || type == 11) && s[4] <= priority && SUCCEEDED(values.GetOpacity(a))) {
    s[4] = priority, s[5] = int(a & 0xFF);
    changed = 1;
  }
  return changed && Write(s) ? 1 : 0;
}

// Unlike setting, this needs an exact match: resetting at 60 leaves a colour of priority 3.
// Cleared slots stay in the attribute as zeros, which read as unset.
int KVOBrpObject::ResetVisProperties(int type, int priority) {
  int s[6];
  if (!Read(s)) return 0;
  int changed = 0;
  if ((type == 0 || type == 11) && s[0] > 0 && (!priority || s[0] == priority))
    s[0] = s[1] = s[2] = s[3] = 0, changed = 1;
  if ((type == 1 || type == 11) && s[4] > 0 && (!priority || s[4] == priority)) s[4] = s[5] = 0, changed = 1;
  return changed && Write(s) ? 1 : 0;
}

bool KVOBrpObject::IsVisPropKey(const char* key) {
  // Eight characters take in the terminating zero, so "VisProperty" does not match.
  return key && !std::strncmp(key, "VisProp", 8);  // stops at a shorter key's end
}

KVOBrpNodeData* KVOBrpObject::GetData(const char* key) {
  if (!IsVisPropKey(key)) return nullptr;
  int s[6];
  Read(s);
  if (s[0] <= 0 && s[4] <= 0) return nullptr;
  KVOVisPropertiesValues values;
  ReadVisProperties(values);
  auto* data = new KVOBrpNodeData(values, s[0], s[4]);
  data->AddRef();  // the caller's reference
  return data;
}

// Clears both values whatever their priority; S_FALSE when there was nothing to clear.
HRESULT KVOBrpObject::RemoveData(const char* key) {
  if (!IsVisPropKey(key)) return E_FAIL;
  return ResetVisProperties(11, 0) ? S_OK : S_FALSE;
}
