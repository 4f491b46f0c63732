#include "KVOMfImportManagerExt.h"

#include <cstring>

#include "KVODocument.h"
#include "KVOILoadMode.h"
#include "KVOIMfRsur.h"
#include "KVOIRSur.h"
#include "KVOMfBRepFeatureExt.h"
#include "KVOMfCopyServices.h"
#include "KVOMfLoadModeString.h"
#include "KVOMfModel.h"

KVO_IMPLEMENT_EXTENSION(KVOMfImportManagerExt, CodeExtension, KVOBaseUnknown, "MechanicalPart")
KVO_BOA(KVOISpecImportManager, KVOMfImportManagerExt)

namespace {
// The feature nearest the path's leaf, or null.
KVOSpecFeature* ElementOf(KVOPathElement* path) {
  for (int i = path ? path->GetSize() : 0; i >= 1; --i)
    if (KVOSpecFeature* f = KVOSpecFeature::From(path->GetElement(i))) return f;
  return nullptr;
}

// The part's set of external references, made as a part makes it when missing.
KVOSpecFeature* ExternalReferences(KVOSpecFeature* part, int& created) {
  if (KVOSpecFeature* set = part->GetFeatureAttr("ExternalReferences")) return set;
  KVOSpecFeature* set = KVOMfModel::CreateFeature(part, "HYXTool", "External References");
  if (!set) return nullptr;
  ++created;
  set->SetIntegerAttr("SetStatus", 2);
  part->SetFeatureAttr("ExternalReferences", set);
  return set;
}
}  // namespace

std::string KVOMfImportManagerExt::SourceName(KVOSpecFeature* source) {
  KVOSpecFeature* part = KVOMfModel::FindPart(source);
  KVODocument* document = source->GetDocument();
  std::string name = document && !document->GetStorageName().empty() ? document->GetStorageName() + ":" : "";
  if (part) name += part->GetAlias().str() + "/";
  return name + source->GetAlias().str() + "#" + std::to_string(source->GetId());
}

unsigned int KVOMfImportManagerExt::GetContext(KVOPathElement* path, KVOPathElement*) {
  KVOSpecFeature* element = ElementOf(path);
  return element && KVOMfModel::FindPart(element) != Feature() ? KVOImportContextOutside : 0;
}

HRESULT KVOMfImportManagerExt::ActivateContext(KVOPathElement* path, const KVOUnicodeString& loadMode) {
  KVOSpecFeature* element = ElementOf(path);
  KVOSpecFeature* part = element ? KVOMfModel::FindPart(element) : nullptr;
  const char* mode = loadMode.CastToCharPtr();
  bool known = false;
  for (const char* m :
       {KVOMfLoadModeString::BRepMode, KVOMfLoadModeString::EditMode, KVOMfLoadModeString::ProdMode,
        KVOMfLoadModeString::TVRMode, KVOMfLoadModeString::LightBRepMode})
    known = known || std::strcmp(m, mode) == 0;
  if (!part || !known) return E_INVALIDARG;
  // Its document is read in that mode, unless it already is or is read more fully.
  if (KVOILoadMode_var load{static_cast<KVOIProviders*>(part->GetDocument())}; load) {
    KVOUnicodeString asked = loadMode;
    load->ChangeMode(asked, 0);
  }
  // The context activated last, kept on this part for whoever asks what is active.
  return Feature()->SetStringAttr("ActivatedContext", part->GetAlias().str() + ":" + mode);
}

HRESULT KVOMfImportManagerExt::CheckImport(KVOPathElement* path, KVOPathElement*, const KVOString& type,
                                           KVOImportSettingBehavior, KVOUnicodeString& msg) {
  KVOSpecFeature* element = ElementOf(path);
  if (!element) {
    msg = KVOUnicodeString("Nothing to import");
    return E_INVALIDARG;
  }
  if (KVOMfModel::FindPart(element) == Feature()) return S_OK;
  if (!type.str().empty() &&
      !KVOSpecFeature::Matches(static_cast<KVOISpecObject*>(element), type.str().c_str())) {
    msg = KVOUnicodeString(element->GetAlias().str() + " is not a " + type.str());
    return E_FAIL;
  }
  // A body comes as one solid; a part or a set has no geometry of its own to bring.
  if (KVOMfModel::IsContainerLike(element) && !KVOMfModel::IsBody(element)) {
    msg = KVOUnicodeString(element->GetAlias().str() + " cannot be imported");
    return E_FAIL;
  }
  return S_OK;
}

KVOPathElement* KVOMfImportManagerExt::Import(KVOPathElement* path, KVOPathElement* activePath,
                                              const KVOString& type, KVOImportSettingBehavior keep,
                                              KVOUnicodeString& msg, int& created) {
  created = 0;
  if (FAILED(CheckImport(path, activePath, type, keep, msg))) return nullptr;
  KVOSpecFeature* element = ElementOf(path);
  if (KVOMfModel::FindPart(element) == Feature()) return path->Clone();
  KVOSpecFeature* set = ExternalReferences(Feature(), created);
  const bool body = KVOMfModel::IsBody(element);
  // Any keep-link value but 0 keeps the link: callers resolve "left to the settings" first.
  const char* as = keep ? "MechanicalImport" : body ? "GSMSolid" : nullptr;
  KVOSpecFeature* copy = set ? KVOMfCopyServices::Copy(element, set, as, false) : nullptr;
  if (!copy) {
    msg =
        KVOUnicodeString(element->GetAlias().str() + " cannot be copied into " + Feature()->GetAlias().str());
    return nullptr;
  }
  ++created;
  copy->SetStringAttr(SourceAttribute, SourceName(element));
  if (keep) copy->SetIntegerAttr("SyncState", 0);
  // Under the active path when it leads to this part, else from the part itself.
  KVOPathElement* imported = nullptr;
  if (activePath && activePath->GetLeafElement() == static_cast<KVOISpecObject*>(Feature())) {
    imported = activePath->Clone();
  } else {
    imported = new KVOPathElement(static_cast<KVOISpecObject*>(Feature()));
    imported->AddRef();  // the caller's
  }
  imported->AddChildElement(static_cast<KVOISpecObject*>(set));
  imported->AddChildElement(static_cast<KVOISpecObject*>(copy));
  return imported;
}

int KVOMfImportManagerExt::IsFeaturized(KVOPathElement* newPath, KVOPathElement* oldPath) {
  KVOSpecFeature* now = ElementOf(newPath);
  if (!now || !oldPath) return 0;
  // A face feature made from the old path's face.
  KVOIRSur_var face(oldPath->GetLeafElement());
  KVOIMfRsur_var designating(static_cast<KVOISpecObject*>(now));
  if (face && designating) return designating->IsSameFace(face.get()) ? 1 : 0;
  KVOSpecFeature* before = ElementOf(oldPath);
  if (!before || now == before) return 0;
  const KVOSpecAttribute* source = now->FindAttribute(SourceAttribute);
  return source && source->valued && source->stringValue == SourceName(before) ? 1 : 0;
}

namespace {
// The face feature of the part that designates the face, made under the face's feature when missing;
// null when the access is no face or its feature refuses it.
KVOSpecFeature* FaceFeature(KVOIRSur* face) {
  KVOSpecFeature* master = KVOSpecFeature::From(face->GetFeature().get());
  if (!master) return nullptr;
  for (KVOSpecFeature* child : master->GetChildren())
    if (KVOIMfRsur_var known(static_cast<KVOISpecObject*>(child)); known && known->IsSameFace(face))
      return child;
  return KVOMfBRepFeatureExt::Create(face, nullptr);
}
}  // namespace

KVOPathElement* KVOMfImportManagerExt::Featurize(KVOPathElement* path, unsigned int mode, KVOBaseUnknown*,
                                                 KVOIDruBrepFtrContract*, KVOIDruContract*) {
  if (!path || !path->GetLeafElement()) return nullptr;
  KVOBaseUnknown* leaf = path->GetLeafElement();
  KVOIBRepAccess_var element(leaf);
  if (!element || mode == 0 || (mode & MfNoFeaturization))
    return KVOSpecFeature::From(leaf) ? path->Clone() : nullptr;
  // Both featurization modes give the same face feature: the stand-in has no functional B-Rep of its own.
  // Only faces become features; an edge or a vertex cannot be featurized.
  KVOIRSur_var face(leaf);
  KVOSpecFeature* feature = face ? FaceFeature(face.get()) : nullptr;
  if (!feature) return nullptr;
  KVOPathElement* featurized = path->Clone();
  featurized->RemoveElement(leaf);
  featurized->AddChildElement(static_cast<KVOISpecObject*>(feature));
  return featurized;
}
