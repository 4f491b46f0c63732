#pragma once
// Actions on the part's node: while another object is UI-active and the node stands for the part in
// another context, the navigator's default reaction is kept back.
#include "KVONodeExtension.h"

class KVO_EXPORT KVOMechPartNavigElem : public KVONodeExtension {
  KVO_DECLARE_CLASS
 public:
  void ProcessAfterAction() override;
};
