#pragma once
// The adapter base of KVOIContextualSubMenu. It keeps the chain of the last request (_menu), released
// when the next request replaces it or when the sub-menu goes. The default request runs Init, which a
// derived sub-menu fills to build the chain into _menu, and answers _menu.
#include "KVOIContextualSubMenu.h"

class KVO_EXPORT KVOExtIContextualSubMenu : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  KVOExtIContextualSubMenu();
  ~KVOExtIContextualSubMenu() override;
  KVOExtIContextualSubMenu(const KVOExtIContextualSubMenu&);
  KVOExtIContextualSubMenu& operator=(const KVOExtIContextualSubMenu&);

  virtual KVOCmdAccess* GetContextualSubMenu();

 protected:
  // Builds the chain into _menu; the default builds none.
  virtual void Init() {}

  // The first item of the chain kept; each of its items holds its creation reference.
  KVOCmdAccess* _menu = nullptr;
};
