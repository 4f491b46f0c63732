#pragma once
// What a part container ("KVOPrtCont") keeps while it lives: who uses it, and the object that stands in
// for it as its alternate context (KVOIPrtContainer::GetAlternateContext), null until one is given.
#include "KVOHandle.h"
#include "KVOIPrtContUsers.h"

class KVOMfPrtContStateExt : public KVOIPrtContUsers {
  KVO_DECLARE_CLASS
 public:
  HRESULT AddUser() override;
  int CountUsers() override { return _users; }
  // E_INVALIDARG for a count below 1 or above the users there are, nothing removed.
  HRESULT RemoveUsers(int count) override;

  // The state of a part container, null for anything else.
  static KVOMfPrtContStateExt* Of(KVOBaseUnknown* container);
  void SetAlternateContext(KVOBaseUnknown* context) { _alternateContext = context; }
  KVOBaseUnknown_var GetAlternateContext() const { return _alternateContext; }

 private:
  int _users = 0;
  KVOBaseUnknown_var _alternateContext;
};
