/*
 * Answers the tree's questions about one publication from two stored values, its name and a handle
 * on the published object. Text and alias come from the name alone, while the path and the
 * resolution test query the object again at each call. The tree's interfaces are bound to the
 * class by ties, and a copied node refers to the same published object.
 */
#include "KVOPublishGraphNode.h"

#include "KVOIAlias.h"
#include "KVOIBuildPath.h"
#include "KVOICkeParm.h"
#include "KVOIConnector.h"
#include "KVOIIcon.h"
#include "KVOINavigateObject.h"
#include "KVOINavigateObjectModify.h"
#include "KVOParmDictionary.h"
#include "KVOWoxObjectQueries.h"

KVO_IMPLEMENT_CLASS(KVOPublishGraphNode, Implementation, KVOBaseUnknown)
KVO_TIE(KVOINavigateObject, KVOPublishGraphNode)
KVO_TIE(KVOIIcon, KVOPublishGraphNode)
KVO_TIE(KVOIAlias, KVOPublishGraphNode)
KVO_TIE(KVOINavigateObjectModify, KVOPublishGraphNode)

KVOPublishGraphNode::KVOPublishGraphNode() = default;
KVOPublishGraphNode::KVOPublishGraphNode(const KVOUnicodeString& name, const KVOBaseUnknown_var& object)
    : _name(name), _object(object) {}
KVOPublishGraphNode::KVOPublishGraphNode(const KVOPublishGraphNode& other)
    : KVOBaseUnknown(other), _name(other._name), _object(other._object) {}
KVOPublishGraphNode& KVOPublishGraphNode::operator=(const KVOPublishGraphNode& other) {
  _name = other._name;
  _object = other._object;
  return *this;
}
KVOPublishGraphNode::~KVOPublishGraphNode() = default;

KVOListValKVOUnicodeString* KVOPublishGraphNode::GetIdentificators() {
  auto* texts = new KVOListValKVOUnicodeString;
  texts->Append(_name);
  return texts;
}

KVOListValKVOBaseUnknown_var* KVOPublishGraphNode::GetChildren() {
  return nullptr;
}

HRESULT KVOPublishGraphNode::GetIconName(KVOUnicodeString& name) {
  name = "I_Publication";
  return S_OK;
}

HRESULT KVOPublishGraphNode::SetIconName(const KVOUnicodeString&) {
  return E_FAIL;
}

KVOPathElement* KVOPublishGraphNode::DecodeSentCommand(unsigned char& flag) {
  flag = 0;
  KVOIBuildPath_var builder(_object.get());
  KVOPathElement* path = nullptr;
  // A failed extraction and an object that builds no path both end as null, so the caller cannot
  // tell them apart.
  if (builder && FAILED(builder->ExtractPathElement(nullptr, &path))) return nullptr;
  return path;
}

unsigned char KVOPublishGraphNode::IsUnresolved() {
  // An object that is a connector is decided inside this block and never reaches the parameter
  // test.
  if (KVOIConnector_var connector = _object.get()) {
    KVOBaseUnknown_var target;
    connector->GetTarget(target);
    if (target) return 0;
    // Without a target, only the type "ElectricalConnector" still counts as resolved.
    return connector->GetConnectorType() == KVOString("ElectricalConnector") ? 0 : 1;
  }
  if (KVOICkeParm_var parameter = _object.get()) {
    // This test comes first, so a parameter of feature type is unresolved even if it could build a
    // path.
    if (KVOParmDictionary::IsaSortOf(parameter->Type().c_str(), KVOParmDictionary::FeatureType())) return 1;
    return KVOWoxObjectQueries::Answers<KVOIBuildPath>(_object.get()) ? 0 : 1;
  }
  // An object that is neither connector nor parameter ends here, whatever path it could build.
  return 1;
}
