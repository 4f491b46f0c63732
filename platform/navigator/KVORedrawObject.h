#pragma once
// Adapter of KVOIRedrawEvent: a redraw asks every tree controller to read again the nodes of the object
// this stands for (for an extension, its extended object).
#include "KVOIRedrawEvent.h"

class KVORedrawObject : public KVOIRedrawEvent {
  KVO_DECLARE_CLASS
 public:
  KVORedrawObject();
  ~KVORedrawObject() override;
  void Redraw() override;
};
