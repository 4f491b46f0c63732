#pragma once
// The tree node of a body, reference-element group or geometrical set shown through the B-Rep of the
// part, as the libraries that make them build it: it stands for the object and hangs under its parent;
// its rep is the object's sub-rep, of that identifier, inside the rep of the part container. Its kind
// is 1 for a body, 2 for reference elements, 3 for a linear geometrical set. Its node shows the object's
// alias and has no children; the navigation and alias interfaces reach these operations through the
// bindings of the library that declares the class.
#include "KVOIAscendant.h"
#include "KVOIBRepPartTool.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOListValKVOUnicodeString.h"
#include "KVOObject.h"
#include "KVOUnicodeString.h"

class KVOBRepPartToolNavigateObject : public KVOObject, public KVOIBRepPartTool, public KVOIAscendant {
  KVO_OWN_INTERFACES(KVOBRepPartToolNavigateObject, KVOBaseUnknown, KVOIBRepPartTool, KVOIAscendant)
 public:
  KVOBRepPartToolNavigateObject(KVOBaseUnknown* object, int repId, KVOBaseUnknown* parent, int kind = 1);

  int GetKind() const { return _kind; }
  virtual KVOListValKVOUnicodeString* GetIdentificators();
  virtual KVOListValKVOBaseUnknown_var* GetChildren() { return nullptr; }
  // The object's alias; the tool cannot be renamed.
  virtual KVOUnicodeString GetAlias();
  virtual void SetAlias(const KVOUnicodeString&) {}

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
  int _kind;
  unsigned char _show = 1, _treeShow = 1;
};
