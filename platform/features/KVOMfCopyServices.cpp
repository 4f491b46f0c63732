#include "KVOMfCopyServices.h"

#include "KVOMfModel.h"
#include "KVOSpecFeature.h"

KVOSpecFeature* KVOMfCopyServices::Copy(KVOSpecFeature* source, KVOSpecFeature* father, const char* lateType,
                                        bool children) {
  if (!source || !father || !source->GetContainer()) return nullptr;
  // A copy inside what it copies would be copied again with it, without end.
  if (source == father || source->IsAncestorOf(father)) return nullptr;
  // The source may lie under father: its children are taken before the copy joins them.
  const std::vector<KVOSpecFeature*> below =
      children ? source->GetChildren() : std::vector<KVOSpecFeature*>();
  KVOSpecFeature* copy = KVOMfModel::CreateFeature(father, lateType ? lateType : source->GetType(),
                                                   source->GetAlias().str().c_str());
  if (!copy) return nullptr;
  for (const KVOSpecAttribute& a : source->GetAttributes()) {
    if (!a.valued) continue;
    if (a.kind == tk_integer)
      copy->SetIntegerAttr(a.name, a.intValue);
    else if (a.kind == tk_double)
      copy->SetDoubleAttr(a.name, a.doubleValue);
    else if (a.kind == tk_string)
      copy->SetStringAttr(a.name, a.stringValue);
  }
  for (KVOSpecFeature* child : below) Copy(child, copy);
  return copy;
}

KVOSpecFeature* KVOMfCopyServices::PasteFather(KVOSpecFeature* target) {
  if (!target) return nullptr;
  return KVOMfModel::IsContainerLike(target) ? target : target->GetFatherFeature();
}
