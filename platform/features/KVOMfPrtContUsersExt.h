#pragma once
// Who uses a part container ("KVOPrtCont"); it lives with the container.
#include "KVOIPrtContUsers.h"

class KVOMfPrtContUsersExt : public KVOIPrtContUsers {
  KVO_DECLARE_CLASS
 public:
  HRESULT AddUser() override;
  int CountUsers() override { return _users; }
  // E_INVALIDARG for a count below 1 or above the users there are, nothing removed.
  HRESULT RemoveUsers(int count) override;

 private:
  int _users = 0;
};
