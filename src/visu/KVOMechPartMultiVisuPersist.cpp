#include "KVOMechPartMultiVisuPersist.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "KVOIAlias.h"
#include "KVOIContainer.h"
#include "KVOIPartMultiVisu.h"
#include "KVOIQXCheckAndCleanMultiVisu.h"
#include "KVOISpecAttrAccess.h"
#include "KVOISpecObject.h"
#include "KVOMechGeomMultiVisuPersist.h"
#include "KVOSpecStartUp.h"
#include "LifeCycleObject.h"

KVO_IMPLEMENT_EXTENSION(KVOMechPartMultiVisuPersist, DataExtension, KVOBaseUnknown, "MechanicalPart")
KVO_TIE(KVOIPartMultiVisu, KVOMechPartMultiVisuPersist)
KVO_TIE(KVOIQXCheckAndCleanMultiVisu, KVOMechPartMultiVisuPersist)

namespace {
constexpr const char* kTable = "IIDManager";
constexpr const char* kEntryType = "IIDFeature";
constexpr const char* kEntryPrefix = "IIDFeature.";
constexpr const char* kValue = "IIDValue";

KVOISpecAttrKey_var KeyOf(KVOISpecAttrAccess* access, const char* name) {
  KVOISpecAttrKey_var key;
  if (access) key.Attach(access->GetAttrKey(name));  // handed over with one reference
  return key;
}

// The identifier an entry holds; null when the entry is gone or holds no four words.
std::unique_ptr<IID> ReadEntry(KVOISpecObject* entry) {
  KVOISpecAttrAccess_var access(entry);
  KVOISpecAttrKey_var key = KeyOf(access, kValue);
  if (!key || access->GetListSize(key) < 4) return nullptr;
  std::array<int, 4> words;
  for (int i = 0; i < 4; ++i) words[i] = access->GetListInteger(key, i + 1);
  return std::make_unique<IID>(KVOMechPartMultiVisuPersist::FromWords(words));
}

std::uint32_t Bit(int index) {
  return 1u << (index % 32);
}
}  // namespace

std::array<int, 4> KVOMechPartMultiVisuPersist::ToWords(const IID& iid) {
  unsigned char bytes[16];
  std::uint32_t d1 = iid.Data1;
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<unsigned char>(d1 >> (8 * i));
  for (int i = 0; i < 2; ++i) {
    bytes[4 + i] = static_cast<unsigned char>(iid.Data2 >> (8 * i));
    bytes[6 + i] = static_cast<unsigned char>(iid.Data3 >> (8 * i));
  }
  std::memcpy(bytes + 8, iid.Data4, 8);
  std::array<int, 4> words;
  for (int w = 0; w < 4; ++w) {
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= std::uint32_t(bytes[4 * w + i]) << (8 * i);
    std::memcpy(&words[w], &u, 4);
  }
  return words;
}

IID KVOMechPartMultiVisuPersist::FromWords(const std::array<int, 4>& words) {
  std::uint32_t u[4];
  std::memcpy(u, words.data(), sizeof u);
  IID iid;
  iid.Data1 = u[0];
  iid.Data2 = static_cast<std::uint16_t>(u[1]);
  iid.Data3 = static_cast<std::uint16_t>(u[1] >> 16);
  for (int i = 0; i < 4; ++i) {
    iid.Data4[i] = static_cast<std::uint8_t>(u[2] >> (8 * i));
    iid.Data4[4 + i] = static_cast<std::uint8_t>(u[3] >> (8 * i));
  }
  return iid;
}

void KVOMechPartMultiVisuPersist::LoadTable() {
  if (_loaded) return;
  KVOISpecAttrAccess_var part(ExtendedObject());
  KVOISpecAttrKey_var key = KeyOf(part, kTable);
  const int count = key ? part->GetListSize(key) : 0;
  if (count <= 0) return;
  _table.clear();
  for (int p = 1; p <= count; ++p) {
    KVOISpecObject_var entry;
    entry.Attach(part->GetSpecObject(key, p));  // handed over with one reference
    _table.push_back(ReadEntry(entry));
  }
  _loaded = true;
}

int KVOMechPartMultiVisuPersist::NextEntryNumber() {
  int next = static_cast<int>(_table.size());
  KVOISpecAttrAccess_var part(ExtendedObject());
  KVOISpecAttrKey_var key = KeyOf(part, kTable);
  const int count = key ? part->GetListSize(key) : 0;
  const std::size_t prefix = std::strlen(kEntryPrefix);
  for (int p = 1; p <= count; ++p) {
    KVOISpecObject_var entry;
    entry.Attach(part->GetSpecObject(key, p));  // handed over with one reference
    KVOIAlias_var alias(entry.get());
    const std::string name = alias ? alias->GetAlias().str() : std::string();
    if (name.compare(0, prefix, kEntryPrefix) != 0 || name.size() == prefix || name.size() > prefix + 9 ||
        name.find_first_not_of("0123456789", prefix) != std::string::npos)
      continue;
    next = std::max(next, std::atoi(name.c_str() + prefix) + 1);
  }
  return next;
}

HRESULT KVOMechPartMultiVisuPersist::AddVisuIID(const IID& visuIID, int& index) {
  KVOISpecAttrAccess_var part(ExtendedObject());
  KVOISpecAttrKey_var key = KeyOf(part, kTable);
  KVOISpecObject_var spec(ExtendedObject());
  KVOBaseUnknown_var container;
  if (spec) container.Attach(spec->GetFeatContainer());  // handed over with one reference
  if (!key || !container) return E_FAIL;
  KVOClassHandle<KVOSpecStartUp> startup = FindStartUp(container, IID_KVOISpecObject, kEntryType, kEntryType);
  if (!startup) return E_FAIL;
  LoadTable();
  const std::string name = kEntryPrefix + std::to_string(NextEntryNumber());
  KVOISpecObject_var entry = startup->Instanciate(name.c_str(), container);
  if (!entry) return E_FAIL;
  // The entry joins the list only once it holds its identifier, so that the list never holds an
  // entry the table in memory lacks.
  KVOISpecAttrAccess_var value(entry.get());
  KVOISpecAttrKey_var valueKey = KeyOf(value, kValue);
  bool written = !!valueKey;
  for (int word : ToWords(visuIID))
    if (written) written = SUCCEEDED(value->AppendListInteger(valueKey, word));
  if (!written || FAILED(part->AppendSpecObject(key, entry))) {
    if (LifeCycleObject_var life = entry) life->remove(0);
    return E_FAIL;
  }
  _table.push_back(std::make_unique<IID>(visuIID));
  _loaded = true;
  index = static_cast<int>(_table.size()) - 1;
  return S_OK;
}

HRESULT KVOMechPartMultiVisuPersist::FindVisuIID(const IID& visuIID, int& index) {
  LoadTable();
  if (!_loaded) return E_FAIL;
  index = 0;
  for (std::size_t i = 0; i < _table.size(); ++i)
    if (_table[i] && *_table[i] == visuIID) {
      index = static_cast<int>(i);
      return S_OK;
    }
  return E_FAIL;
}

HRESULT KVOMechPartMultiVisuPersist::GetVisuIID(int index, const IID*& visuIID) {
  visuIID = nullptr;
  LoadTable();
  if (!_loaded || index < 0 || index >= static_cast<int>(_table.size()) || !_table[index]) return E_FAIL;
  visuIID = _table[index].get();
  return S_OK;
}

int KVOMechPartMultiVisuPersist::GetNbVisuIID() {
  LoadTable();
  return static_cast<int>(_table.size());
}

bool KVOMechPartMultiVisuPersist::ListElements(KVOListValKVOBaseUnknown_var& elements) {
  KVOISpecObject_var spec(ExtendedObject());
  KVOIContainer_var container;
  if (spec) container.Attach(spec->GetFeatContainer());  // handed over with one reference
  return container && SUCCEEDED(container->ListMembersHere("KVOIMultiVisuPersistent", elements));
}

HRESULT KVOMechPartMultiVisuPersist::Check() {
  _duplicates.clear();
  _targets.clear();
  LoadTable();
  const int n = static_cast<int>(_table.size());
  if (n < 2) return S_OK;
  for (int p = 1; p <= n; ++p) _targets.push_back(p);
  for (int k = n; k >= 2; --k) {
    if (!_table[k - 1]) continue;
    // The lowest equal entry is the one the chain of equal entries below k ends on.
    for (int r = 1; r < k; ++r)
      if (_table[r - 1] && *_table[r - 1] == *_table[k - 1]) {
        _targets[k - 1] = r;
        _duplicates.push_back(k);
        break;
      }
  }
  if (_duplicates.empty()) return S_OK;
  KVOListValKVOBaseUnknown_var elements;
  if (!ListElements(elements)) return E_FAIL;
  for (const KVOBaseUnknown_var& element : elements) {
    const std::uint32_t mask = KVOMechGeomMultiVisuPersist::ReadMask(element);
    for (int d : _duplicates)
      if (mask & Bit(d - 1)) return E_FAIL;
  }
  return S_OK;
}

HRESULT KVOMechPartMultiVisuPersist::Clean() {
  if (_duplicates.empty()) return S_OK;
  KVOListValKVOBaseUnknown_var elements;
  KVOISpecAttrAccess_var part(ExtendedObject());
  KVOISpecAttrKey_var key = KeyOf(part, kTable);
  const int n = static_cast<int>(_table.size());
  // A table that changed since the check, or whose elements cannot be reached, is left as it is:
  // removing entries without renumbering every mask would point masks at other identifiers.
  if (!key || part->GetListSize(key) != n || static_cast<int>(_targets.size()) != n ||
      !ListElements(elements))
    return S_OK;

  // Where each index goes: the kept entries close up, a duplicate goes where its first equal goes.
  std::vector<bool> removed(n, false);
  for (int d : _duplicates) removed[d - 1] = true;
  std::vector<int> moved(n);
  for (int i = 0, next = 0; i < n; ++i)
    if (!removed[i]) moved[i] = next++;
  for (int i = 0; i < n; ++i)
    if (removed[i]) moved[i] = moved[_targets[i] - 1];

  // Every mask in one pass from the old indexes to the new; a bit stands for every index of its
  // residue, so a mask keeps each interface it could name.
  for (const KVOBaseUnknown_var& element : elements) {
    const std::uint32_t mask = KVOMechGeomMultiVisuPersist::ReadMask(element);
    if (!mask) continue;
    std::uint32_t remapped = 0;
    for (int i = 0; i < n; ++i)
      if (mask & Bit(i)) remapped |= Bit(moved[i]);
    if (remapped != mask) KVOMechGeomMultiVisuPersist::WriteMask(element, remapped);
  }

  for (int d : _duplicates) {  // highest first
    KVOISpecObject_var entry;
    entry.Attach(part->GetSpecObject(key, d));  // handed over with one reference
    part->RemoveListValue(key, d);
    if (LifeCycleObject_var life = entry) life->remove(0);
    _retired.push_back(std::move(_table[d - 1]));
    _table.erase(_table.begin() + (d - 1));
  }
  _duplicates.clear();
  _targets.clear();
  return S_OK;
}
