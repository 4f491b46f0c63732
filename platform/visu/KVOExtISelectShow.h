#pragma once
// The adapter base of KVOISelectShow: a pick applies to the object itself, which a hide or show also
// takes (flag 0), with nothing to do afterwards. Derived classes override what they decide otherwise.
#include "KVOISelectShow.h"

class KVO_EXPORT KVOExtISelectShow : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  KVOExtISelectShow();
  ~KVOExtISelectShow() override;

  virtual const IID& GetSelectShowIID();
  // The object itself, whatever the path.
  virtual KVOBaseUnknown* GetElement(KVOPathElement* path);
  // What GetElement gives, flag 0; E_FAIL when that is null.
  virtual HRESULT GetElementForHideShow(KVOPathElement* path, KVOBaseUnknown*& element, int& flag);
  virtual HRESULT SelectShowPostProcess(KVOPathElement* path, KVOShowAttribut show);
};
