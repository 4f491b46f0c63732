#pragma once
// A change inside a linear body: the element and the two inputs concerned, which may go before the
// refresh is delivered.
#include "KVOBaseUnknown_WR.h"
#include "KVOModify.h"
#include "KVOWoxRefreshObject.h"
#include "KVOZukModifyMode.h"

class KVOWoxModifyInLinearBody : public KVOModify {
  KVO_DECLARE_CLASS
 public:
  KVOWoxModifyInLinearBody(KVOBaseUnknown* object, const KVOBaseUnknown_var& element, KVOZukModifyMode mode,
                           const KVOBaseUnknown_var& firstInput, const KVOBaseUnknown_var& secondInput);
  ~KVOWoxModifyInLinearBody() override = default;

  KVOWoxModifyInLinearBody* Clone() const override;
  static KVOBaseUnknown* CreateItself() { return nullptr; }

  KVOBaseUnknown_var GetElement() const { return _element.Get(); }
  KVOBaseUnknown_var GetFirstInput() const { return _firstInput.Get(); }
  KVOBaseUnknown_var GetSecondInput() const { return _secondInput.Get(); }
  KVOZukModifyMode GetModifyMode() const { return _mode; }

 private:
  KVOBaseUnknown_WR _element;
  KVOBaseUnknown_WR _firstInput;
  KVOBaseUnknown_WR _secondInput;
  KVOZukModifyMode _mode;
};
