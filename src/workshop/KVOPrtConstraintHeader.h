#pragma once
// A header on one constraint or more: available with two or more selected objects; with one, in mode 3,
// only for a constraint that constrains two elements or more and lies on no 2D wireframe geometry (in
// other modes any one object). Without a selection set its availability stays as it is. It has the
// meta-description and resources of the count header.
#include "KVOPrtHeaderWithCSO.h"

class KVO_EXPORT KVOPrtConstraintHeader : public KVOPrtHeaderWithCSO {
 public:
  KVOPrtConstraintHeader(const KVOString& name, const KVOString& library, const KVOString& className,
                         void* argument, int mode);
  ~KVOPrtConstraintHeader() override;

  int GetMode() const { return _mode; }
  void CheckSelection(KVOCSO* selection) override;

 private:
  int _mode;
  const char* _constraintClassName;
};
