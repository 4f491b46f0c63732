#pragma once
// The feature modeler's side of the change reports: each call finds the changed object's notifier
// (KVOIQXNotifier, answered by the program for the modeler's late types) and reports to it. Objects
// without a notifier, and objects of a container being read, report nothing. An exception a notifier
// lets out goes no further than the report: it is told as a failed check (KVOCheckReports).
#include "KVOIQXNotifier.h"

class KVOMfNotify {
 public:
  static void Created(KVOBaseUnknown* object);
  static void Modified(KVOBaseUnknown* object, KVOQXModify kind);
  static void Deleted(KVOBaseUnknown* object);
  static void Activity(KVOBaseUnknown* object, int activity);
  static void HideStatus(KVOBaseUnknown* object, int hidden);
  static void VisuStatus(KVOBaseUnknown* object, int status);
  static void ErrorStatus(KVOBaseUnknown* object, int status);
  static void Current(KVOBaseUnknown* part, KVOISpecObject* previous, KVOISpecObject* next);
  static void Append(KVOBaseUnknown* father, KVOBaseUnknown* child);
  static void Remove(KVOBaseUnknown* father, KVOBaseUnknown* child);
  static void Component(KVOBaseUnknown* object, KVOBaseUnknown* component);
  static void UnderConstruction(KVOBaseUnknown* object);
  static void DestroyedBody(KVOBaseUnknown* object, KVOBody* body);
  static void MainInput(KVOBaseUnknown* object, KVOISpecObject* previous, KVOISpecObject* next);
  static void BodyStatus(KVOBaseUnknown* object, KVOQXBodyStatus status);
  static void Display(KVOBaseUnknown* object, KVOBaseUnknown* displayed, KVOQXDisplayMode mode);
};
