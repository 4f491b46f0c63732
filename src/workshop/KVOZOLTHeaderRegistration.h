#pragma once
// A header's place in the header manager of an editor. The header joins the manager of the editor
// current when it joins, and leaves that same manager, whichever editor is current when it goes: a
// header made in one editor and destroyed in another leaves nothing behind in the first.
#include "KVOBaseUnknown_WR.h"

class KVOCommandHeader;

class KVOZOLTHeaderRegistration {
 public:
  KVOZOLTHeaderRegistration() = default;
  ~KVOZOLTHeaderRegistration() { Leave(); }
  KVOZOLTHeaderRegistration(const KVOZOLTHeaderRegistration&) = delete;
  KVOZOLTHeaderRegistration& operator=(const KVOZOLTHeaderRegistration&) = delete;

  // Leaves the manager joined before, then joins the current editor's, when there is one.
  void Join(KVOCommandHeader* header);
  void Leave();
  bool IsJoined() const { return !_editor.IsNull(); }

 private:
  KVOCommandHeader* _header = nullptr;
  // The manager lives with its editor.
  KVOBaseUnknown_WR _editor;
};
