#pragma once
// The tree node of a body shown through the B-Rep of the part: it stands for the body and hangs under
// its parent; its rep is the body's sub-rep, of that identifier, inside the rep of the part container.
#include "KVOIAscendant.h"
#include "KVOIBRepPartTool.h"
#include "KVOObject.h"

class KVOBRepPartToolNavigateObject : public KVOObject, public KVOIBRepPartTool, public KVOIAscendant {
  KVO_OWN_INTERFACES(KVOBRepPartToolNavigateObject, KVOBaseUnknown, KVOIBRepPartTool, KVOIAscendant)
 public:
  KVOBRepPartToolNavigateObject(KVOBaseUnknown* object, int repId, KVOBaseUnknown* parent);

  int GetRepId() override { return _repId; }
  unsigned char GetShowState() override { return _show; }
  HRESULT SetShowState(unsigned char state) override {
    _show = state;
    return S_OK;
  }
  unsigned char GetTreeShowState() override { return _treeShow; }
  HRESULT SetTreeShowState(unsigned char state) override {
    _treeShow = state;
    return S_OK;
  }
  KVOBaseUnknown_var GetObject() override { return _object; }
  KVOBaseUnknown_var GetParent() override { return _parent; }

 private:
  KVOBaseUnknown_var _object, _parent;
  int _repId;
  unsigned char _show = 1, _treeShow = 1;
};
