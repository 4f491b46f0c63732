#pragma once
// The model events of bodies and sets. What comes up from a child is passed on, turned into a refresh of
// the body, or re-addressed to the top shape body, the visualisation parent or the part; a new
// geometric element, reported for the first time, gets its graphic standard and default properties here.
#include "KVOEnvSwitch.h"
#include "KVOMechFeatModelEvent.h"

class KVOExtIGeomNotifier;
class KVOISpecObject;

class KVO_EXPORT KVOMechToolModelEvent : public KVOMechFeatModelEvent {
  KVO_DECLARE_CLASS
 public:
  KVOMechToolModelEvent() = default;
  ~KVOMechToolModelEvent() override = default;
  static KVOBaseUnknown* CreateItself() { return new KVOMechToolModelEvent(); }

  HRESULT Receive(KVONotification& notification) override;

 private:
  // This body is an ordered set: the child's change refreshes it as a linear body.
  HRESULT ReceiveInOrderedSet(KVOISpecObject* child, KVONotification& notification);
  // The element was just made in this body; its notifier stops counting it as under construction.
  static void Creation(KVOISpecObject* element, KVOExtIGeomNotifier* notifier);
  // A sketch's edition starting or ending: the part's site is told and the part dispatches it.
  HRESULT ReceiveSketchActivation(KVOBaseUnknown* sketch, KVONotification& notification);

  // Whether "KVODefaultGraphicalProperties" is set, read at the first creation and kept.
  static KVOEnvSwitch _defaultGraphicalProperties;
};
