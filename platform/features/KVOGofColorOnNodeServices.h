#pragma once
// Colours held on the B-Rep nodes of the feature modeler. The switch (1 when on; off unless set) says
// whether the program keeps colours there. A colour given to a feature, a body or a set goes onto the
// nodes of its result with priority 3 (KVOBrpObject::kColorOnFeature); one given to a B-Rep face
// feature onto the nodes of its face with priority 60 (kColorOnFace), which a priority-3 colour never
// overwrites. Type 0 is the colour, 1 the opacity, 11 both. The counts give the number of nodes
// written and the mask the kinds written (1 colour, 2 opacity).
#include "KVOBaseUnknown.h"
#include "KVOStructureStamp.h"
#include "KVOVisPropertiesValues.h"

class KVOGofColorOnNodeServices {
 public:
  static int COLORS_ON_NODES() { return _on; }
  // How the part synchronises colours with its nodes: 1 when they go onto the nodes, 0 when not, in
  // mode when it is given; the context is the caller's and not used. E_INVALIDARG for a null part.
  static HRESULT GetColorSynchroMode(KVOBaseUnknown* part, int* mode, KVOBaseUnknown* /*context*/) {
    if (!part) return E_INVALIDARG;
    if (mode) *mode = _on;
    return S_OK;
  }
  // Which tools are internal depends on it, and with them where objects are visualised.
  static void SetColorsOnNodes(int on) {
    _on = on ? 1 : 0;
    KVOStructureStamp::Advance();
  }

  // A body or set.
  static HRESULT SetColorOnToolNodes(KVOBaseUnknown* tool, KVOVisPropertiesValues& values, unsigned& count,
                                     unsigned short& mask, int type, int mode = 0);
  // A feature that aggregates a tool: the nodes of its result and of its tool's.
  static HRESULT SetColorOnFeatureWhoWantsASetBehaviorButAreNotDeclaredAsSet(KVOBaseUnknown* feature,
                                                                             KVOVisPropertiesValues& values,
                                                                             int type, unsigned& count,
                                                                             unsigned short& mask);
  static HRESULT SetColorOnAgregatingFeatureNodes(KVOBaseUnknown* feature, KVOVisPropertiesValues& values,
                                                  int type, unsigned& count, unsigned short& mask);
  static HRESULT SetColorOnFeatureNodes(KVOBaseUnknown* feature, KVOVisPropertiesValues& values, int type,
                                        unsigned& count, unsigned short& mask);
  // The nodes of the face a B-Rep face feature designates in its feature's result.
  static HRESULT SetColorOnBRepFeatureNodes(KVOBaseUnknown* brepFeature, KVOVisPropertiesValues& values,
                                            int type, int notify = 1);
  // The feature's own record of the values, per geometry type, kept in its attribute
  // "VisPropFeature:<geometry type>".
  static HRESULT SetFeatureGraphicProperties(KVOBaseUnknown* feature, KVOVisPropertiesValues& values,
                                             int type, int geomType);

  // The resets take off only what the matching set put there (priority 3, or 60 for a B-Rep feature).
  static HRESULT ResetColorOnToolNodes(KVOBaseUnknown* tool, int type, unsigned count = 0,
                                       unsigned short mask = 0);
  static HRESULT ResetColorOnFeatureWhoWantsASetBehaviorButAreNotDeclaredAsSet(KVOBaseUnknown* feature,
                                                                               int type, unsigned count = 0,
                                                                               unsigned short mask = 0);
  static HRESULT ResetColorOnAgregatingFeatureNodes(KVOBaseUnknown* feature, int type, unsigned count = 0,
                                                    unsigned short mask = 0);
  static HRESULT ResetColorOnFeatureNodes(KVOBaseUnknown* feature, int type, unsigned count = 0,
                                          unsigned short mask = 0);
  static HRESULT ResetColorOnBRepFeatureNodes(KVOBaseUnknown* brepFeature, int type);
  // Every geometry type of the feature's record.
  static HRESULT ResetFeatureGraphicProperties(KVOBaseUnknown* feature, int type);
  // S_OK with what the record holds for the geometry type, E_FAIL when it holds nothing.
  static HRESULT GetFeatureGraphicProperties(KVOBaseUnknown* feature, KVOVisPropertiesValues& values,
                                             int geomType);

  // 0 when the node (a KVOBrpObject) holds a colour or an opacity, read into values. With a scope, the
  // node must be one of the scope's.
  static HRESULT GetColorOnNode(KVOBaseUnknown* node, KVOBaseUnknown* scope, KVOVisPropertiesValues& values);

 private:
  static inline int _on = 0;
};
