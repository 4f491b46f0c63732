#pragma once
// The way from the current editor, or from any feature (the wrapped feature), to the part, its
// document, container, current feature, bodies, parameters and ancestors. Built on the stack for one
// request; it holds one reference on the wrapped feature and nothing else.
#include "KVOHandle.h"
#include "KVOIBasicTool.h"
#include "KVOIID.h"
#include "KVOIPrtContainer.h"
#include "KVOIPrtPart.h"
#include "KVOISpecObject.h"
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOListValKVOISpecObject_var.h"
#include "KVOPathElement.h"

class KVODocument;
class KVOFrmEditor;

class KVO_EXPORT KVOZOLTServices {
 public:
  // Keeps the object's KVOISpecObject (null when the object is null or is no feature).
  explicit KVOZOLTServices(KVOBaseUnknown* object);
  ~KVOZOLTServices();
  KVOZOLTServices(const KVOZOLTServices&) = delete;
  KVOZOLTServices& operator=(const KVOZOLTServices&) = delete;

  operator KVOISpecObject*() const { return _feature.get(); }
  KVOISpecObject* operator->() const { return _feature.get(); }

  // On the current editor.
  static KVOFrmEditor* Editor();
  static KVOPathElement ActivePath();
  static KVOPathElement UIActivePath();
  // A copy of the editor's UI-active path without a document at its top.
  static KVOPathElement UIActivePathWithoutDocument(KVOFrmEditor* editor);
  // No reference is added: the object is the comparison window's or a path element of the editor's
  // UI-active path, each of which keeps it alive while it shows it.
  static KVOBaseUnknown* UIActiveObject();
  static void EmptySO();
  // flag 1 when shown, 0 when hidden; E_FAIL (flag untouched) when the object has no show state.
  static HRESULT IsSpecObjectVisible(const KVOBaseUnknown* object, unsigned char& flag);
  static void PutIntoCSO(KVOBaseUnknown* object);
  static HRESULT GetVisiblePublicTools(KVOListValKVOISpecObject_var& tools);

  // On the wrapped feature.
  KVODocument* Document() const;
  KVOIPrtContainer_var Container() const;
  KVOIPrtPart_var Part() const;
  KVOISpecObject_var CurrentFeature() const;
  KVOIBasicTool_var MainTool() const;
  KVOIBasicTool_var ExternalReferenceTool() const;
  KVOIBasicTool_var CurrentTool() const;
  // A new path with one reference for the caller; null without a current editor.
  KVOPathElement* MakePathElement(KVOBaseUnknown* child) const;
  HRESULT ComputeAvailableTools(KVOListValKVOISpecObject_var& tools, int keep);
  HRESULT GetParameters(KVOListValKVOBaseUnknown_var& parameters, unsigned char all);
  HRESULT DisplayParameters(unsigned char show, unsigned char all);
  KVOBaseUnknown_var Father(IID iid) const;
  KVOBaseUnknown_var VisuFather(IID iid) const;
  KVOISpecObject_var ChildTowardsCurrentFeature();

  // The sort of ComputeAvailableTools: by alias, a root functional set under its father's.
  static int CompareToolsByAlias(KVOISpecObject_var* first, KVOISpecObject_var* second);

 private:
  static void RemovePrivateSets(KVOListValKVOISpecObject_var& tools, const KVOISpecObject_var& excluded1,
                                const KVOISpecObject_var& excluded2, bool keepReserved);

  KVOISpecObject_var _feature;
};
