#pragma once
// An item that starts a command header, named by the header's identifier and resolved by name when it
// is asked for, so that a starter may be built before its header or outlive it.
#include "KVOCmdAccess.h"

class KVOCommandHeader;
class KVOCmdStarterRep;

class KVOCmdStarter : public KVOCmdAccess {
  KVO_DECLARE_CLASS
 public:
  KVOCmdStarter(const KVOString& name, int persistence);
  ~KVOCmdStarter() override;

  void SetCommand(const KVOString& headerName, int flag = 0);
  const KVOString& GetCommand() const { return _command; }
  // The living header of that identifier, or null; flag 1 resolves it by name now (the only way
  // here). No reference added.
  KVOCommandHeader* GetHeader(int flag = 1) const;

  // The representation the starter shows, made by its header; not held (it is a command of its
  // dialog, which owns it).
  KVOCmdStarterRep* GetRep() const { return _rep; }
  void SetRep(KVOCmdStarterRep* rep) { _rep = rep; }
  void ClearRep() { _rep = nullptr; }

 protected:
  void DumpLine(std::ostream& out) const override;

 private:
  KVOString _command;
  KVOCmdStarterRep* _rep = nullptr;
};
