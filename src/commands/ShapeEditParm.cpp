/*
 * Searches the edited path for the object that shows constraint representations and gives its
 * implementation to a new drawing command, or returns null without one.
 */
#include "ShapeEditParm.h"

#include "DrawShapeParmCommand.h"
#include "KVOI3DCstVisuAppender.h"
#include "KVOZOLTPathAnalyse.h"

KVO_IMPLEMENT_EXTENSION(ShapeEditParm, DataExtension, KVOBaseUnknown, "GeometricalElement3D")
KVO_BOA(KVOIEditParm, ShapeEditParm)

KVOCommand* ShapeEditParm::Edit(KVOPathElement* path) {
  if (!path) return nullptr;
  KVOBaseUnknown_var appender = KVOZOLTPathAnalyse(path).Search(IID_KVOI3DCstVisuAppender);
  if (!appender) return nullptr;
  return new DrawShapeParmCommand(appender->GetImpl(1));
}
