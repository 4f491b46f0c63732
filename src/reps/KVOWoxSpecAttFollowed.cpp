/*
 * Reads an attribute once at construction and again on demand, so that its owner can compare the
 * two. The key's type decides which reading counts: referenced objects are kept as weak
 * references, an integer and a view number as plain values. The readings that do not fit the type
 * give an empty list or 0.
 */
#include "KVOWoxSpecAttFollowed.h"

#include <algorithm>

#include "KVOISpecObject.h"
#include "KVOMfViewDefs.h"

KVO_IMPLEMENT_CLASS(KVOWoxSpecAttFollowed, Implementation, KVOBaseUnknown)

namespace {
bool IsString(const KVOISpecAttrKey_var& key) {
  return key && key->GetType() == tk_string;
}
}  // namespace

KVOWoxSpecAttFollowed::KVOWoxSpecAttFollowed(const KVOISpecAttrAccess_var& access,
                                             const KVOISpecAttrKey_var& key)
    : _access(access), _key(key) {
  if (!_access || !_key) return;
  const int kind = _key->GetType();
  // Both a single reference and a list of references are followed as objects; a list of anything
  // else is not.
  _followsObjects = kind == tk_component || (kind == tk_list && _key->GetListType() == tk_component);
  if (_followsObjects)
    for (const KVOBaseUnknown_var& object : ReadReferenced()) _recorded.emplace_back(object.get());
  // No test of the type is needed here, since both readers answer 0 for a type that is not theirs.
  _integer = ReadInteger();
  _viewNumber = ReadViewNumber(nullptr);
}

KVOListValKVOBaseUnknown_var KVOWoxSpecAttFollowed::ReadReferenced() const {
  KVOListValKVOBaseUnknown_var out;
  if (!_followsObjects || !_access) return out;
  // A single reference is read as a list of one, at index 1.
  const int count = _key->GetType() == tk_list ? _access->GetListSize(_key.get()) : 1;
  for (int i = 1; i <= count; ++i) {
    KVOISpecObject_var value;
    value.Attach(_access->GetSpecObject(_key.get(), i));  // handed over with one reference
    // An empty place in the list is skipped, so the result can be shorter than count.
    if (value) out.Append(KVOBaseUnknown_var(value->GetImpl(0)));
  }
  return out;
}

KVOListValKVOBaseUnknown_var KVOWoxSpecAttFollowed::GetRecorded() const {
  KVOListValKVOBaseUnknown_var out;
  for (const KVOBaseUnknown_WR& recorded : _recorded)
    if (KVOBaseUnknown_var object = recorded.Get()) out.Append(object);
  return out;
}

void KVOWoxSpecAttFollowed::Forget(KVOBaseUnknown* object) {
  KVOBaseUnknown* identity = KVOIdentityOf(object);
  // References whose object has died are cleared out in the same pass.
  std::erase_if(_recorded,
                [identity](const KVOBaseUnknown_WR& r) { return r.IsNull() || r.Raw() == identity; });
}

int KVOWoxSpecAttFollowed::ReadInteger() const {
  return _access && _key && _key->GetType() == tk_integer ? _access->GetInteger(_key.get()) : 0;
}

int KVOWoxSpecAttFollowed::ReadViewNumber(KVOUnicodeString* name) const {
  if (!_access || !IsString(_key)) return 0;
  const KVOUnicodeString view = _access->GetString(_key.get());
  if (name) *name = view;
  int number = 0;
  return SUCCEEDED(KVOMfViewDefs::GetViewNumber(view, &number)) ? number : 0;
}
