#pragma once
// The header "EditComponent": in a menu or a contextual menu it shows one item per editable component
// of its object, each starting the edition of that component. It answers the plain header's
// meta-description.
#include "KVOCommandHeader.h"
#include "KVOHandle.h"
#include "KVOInterface.h"

class KVO_EXPORT KVOPrtEditComponentHeader : public KVOCommandHeader {
 public:
  KVOPrtEditComponentHeader(const KVOString& name, const KVOString& library, const KVOString& className,
                            void* argument);
  ~KVOPrtEditComponentHeader() override;

  // The object whose components the next menu shows; null shows none.
  void SetObject(const KVOBaseUnknown_var& object) { _object = object; }
  const KVOBaseUnknown_var& GetObject() const { return _object; }

  KVOString GetResourceFile(int level) override;
  KVOCmdStarterRep* CreateMenuRep(KVOCmdStarter* starter, KVODialog* dialog) override;
  void DestroyMenuRep(KVOCmdStarter* starter) override;
  KVOCmdStarterRep* CreateCtxMenuRep(KVOCmdStarter* starter, KVODialog* dialog) override;
  void DestroyCtxMenuRep(KVOCmdStarter* starter) override;
  KVOString GetFW() override;

 private:
  KVOBaseUnknown_var _object;
};
