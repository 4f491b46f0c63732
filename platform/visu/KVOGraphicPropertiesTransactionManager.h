#pragma once
// Brackets a batch of graphic-property changes. Subscribers hear the begin event when the outermost
// transaction opens and the end event when it closes; transactions nest.
#include "KVOBaseUnknown.h"
#include "KVOCallbackManager.h"

class KVOGraphicPropertiesTransactionManager : public virtual KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  // The process's manager with one reference for the caller. It exists from load time on, so
  // that its lifetime is nobody's business.
  static KVOGraphicPropertiesTransactionManager* Get();
  static KVOCallbackEvent GRAPHICPROPERTIES_BEGIN_TRANSACTION();
  static KVOCallbackEvent GRAPHICPROPERTIES_END_TRANSACTION();

  void BeginTransaction();
  // E_FAIL when no transaction is open.
  HRESULT EndTransaction();
  int IsInTransaction() const { return _depth > 0 ? 1 : 0; }

 private:
  KVOGraphicPropertiesTransactionManager() = default;
  int _depth = 0;
};
