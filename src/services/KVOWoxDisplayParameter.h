/*
 * Declares the notification that tells an owner how the display of one of its parameters changed.
 * The owner lives in the base class, and the other data is set at construction and has no setters.
 * Clone rebuilds the notification from the getters.
 */
#pragma once
// The display of a parameter changed under its owner: 2 when the display status is set, 1 otherwise.
#include "KVOBaseUnknown_WR.h"
#include "KVOModify.h"
#include "KVOWoxRefreshObject.h"

class KVOWoxDisplayParameter : public KVOModify {
  KVO_DECLARE_CLASS
 public:
  KVOWoxDisplayParameter(KVOBaseUnknown* owner, KVOBaseUnknown* parameter, unsigned int displayMode,
                         KVOBaseUnknown* originElement = nullptr);
  ~KVOWoxDisplayParameter() override = default;

  KVOWoxDisplayParameter* Clone() const override;
  static KVOBaseUnknown* CreateItself() { return nullptr; }

  KVOBaseUnknown_var GetParameter() const { return _parameter.Get(); }
  // Null when no origin element was given at construction.
  KVOBaseUnknown_var GetOriginElement() const { return _originElement.Get(); }
  unsigned int GetDisplayMode() const { return _displayMode; }

 private:
  KVOBaseUnknown_WR _originElement;
  KVOBaseUnknown_WR _parameter;
  unsigned int _displayMode;
};
