#pragma once
// Vis properties of faces, as the feature modeler keeps them: on B-Rep nodes, on B-Rep face features
// marked "FeatureForColor", and on the features that made the faces. Faces are B-Rep accesses
// (KVOIBRepAccess); features are given as any of their interfaces. Platform errors of an access that
// designates nothing are flushed and read as "not found", except where noted.
#include "KVOBaseUnknown.h"
#include "KVOISpecObject.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVORawCollPV.h"
#include "KVOVisPropertiesValues.h"

class KVOI3DGeoVisu;

class KVOGofVisPropServices {
 public:
  // Non-zero when the element's result joins the cells of a surface with those of a wire or points
  // (one of the features it is made from gives faces, another only edges or vertices).
  static int HasAMixedBody(KVOBaseUnknown* element);
  // S_OK with the values of the first node of the face in the feature's scope that holds any; E_FAIL.
  static HRESULT GetVisPropertiesFromNodes(KVOBaseUnknown* face, KVOBaseUnknown* feature,
                                           KVOVisPropertiesValues& values);
  // S_OK when the node (a KVOBrpObject) holds a value, read into values; E_FAIL.
  static HRESULT GetVisPropertiesFromNode(KVOBaseUnknown* node, KVOVisPropertiesValues& values);
  // The stand-in kernel never merges faces: always E_FAIL (no).
  static HRESULT IsASimplifiedFace(KVOBaseUnknown* face);
  // Non-zero for features that copy a result elsewhere (patterns, symmetries).
  static int IsATransformationFeature(KVOBaseUnknown* feature);
  // The value a transformed face takes from the feature that made the original face: that feature's
  // own vis properties; E_FAIL when the face was made by the transformation itself.
  static HRESULT GetColorOnTransformationFeature(KVOBaseUnknown* feature, KVOBaseUnknown* face, int type,
                                                 int geomType, KVOVisPropertiesValues& values);
  // The feature that made the face when the access designates it through a later feature; E_FAIL.
  static HRESULT GetBRepForCovering(KVOBaseUnknown* face, KVOBaseUnknown_var& covering);
  // A simplified face's value comes from the feature's vis properties.
  static HRESULT GetColorOnSimplif(KVOBaseUnknown* feature, KVOBaseUnknown* face, int type, int geomType,
                                   KVOVisPropertiesValues& values);
  // The colour feature of the face: a B-Rep face feature marked "FeatureForColor" that designates it.
  // All: below the face's feature and the feature that made the face. Same connexity: only one that
  // designates it in the face's feature's own result.
  static KVOISpecObject_var FindInAllAgregated(KVOBaseUnknown* face);
  // The first child of the holder, in child order, that is a B-Rep face feature marked
  // "FeatureForColor" designating the face (a KVOIRSur); null when none does. The holder's colour
  // features are indexed by the face they designate until the model's structure moves, so asking for
  // every face of a holder costs about one walk of its children.
  static KVOISpecObject_var FindColorFeatureUnder(KVOBaseUnknown* holder, KVOBaseUnknown* face);
  static KVOISpecObject_var FindInAgregatedWithSameConnexity(KVOBaseUnknown* face);
  // A new colour feature of the face under father (the face's feature when null).
  static HRESULT CreateFtrBRepForColor(KVOBaseUnknown* face, KVOISpecObject_var& newFeature,
                                       KVOBaseUnknown* father = nullptr);
  // For each node of the source result's scope that holds a value, the matching cell of the displayed
  // result (the source's own when null) and a new copy of the values (caller deletes each and the list).
  // force is 1 when one of them was given to the face itself. E_FAIL without a source result.
  static HRESULT GetColorsOnNodes(KVOBaseUnknown* source, KVOBaseUnknown* displayed,
                                  KVOListValKVOBaseUnknown_var& geometries, KVORawCollPV*& values,
                                  int& force);
  // The main solid's 3D view: every face of the topological body geomVisu shows takes the values, and,
  // with colours on nodes on, a face whose node holds a colour or opacity takes those over the values
  // (through vis-property notifications to geomVisu, named after body when given). E_INVALIDARG
  // without a visualisation or a main solid.
  static HRESULT RefreshSolid3DView(KVOBaseUnknown* body, KVOI3DGeoVisu* geomVisu, KVOBaseUnknown* mainSolid,
                                    const KVOVisPropertiesValues& values);
  // The cells of the element's result that the feature which made the lost face still gives, of the
  // face's dimension, for a B-Rep face feature whose face is gone.
  static HRESULT SolveBrepFeatureIfFailed(KVOBaseUnknown* element, KVOBaseUnknown* brepFeature,
                                          KVOListValKVOBaseUnknown_var& cells);
  // F1 the feature that made the face, F2 the body (or the feature itself outside bodies) showing the
  // face's feature. Passes on the access's KVOError when it designates nothing.
  static HRESULT GetSameConnexityFeature(KVOBaseUnknown* face, KVOISpecObject_var& first,
                                         KVOISpecObject_var& second);
};
