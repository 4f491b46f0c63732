#pragma once
// What the part workshop offers the user to customise, on late type "PrtWks_Custom": nothing.
#include "KVOIWorkshopCustomInterface.h"
#include "KVOInterface.h"

class KVO_EXPORT KVOPrtWorkshopCustomInterface : public KVOIWorkshopCustomInterface {
  KVO_DECLARE_CLASS
 public:
  KVOPrtWorkshopCustomInterface();
  ~KVOPrtWorkshopCustomInterface() override;

  int IsCustomizable() override;
};
