#include "PrdAddNewPart.h"

#include <string>

#include "KVOKind.h"
#include "KVOMfModel.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"

namespace {
KVOSpecFeature* ProductOf(KVOBaseUnknown* object) {
  KVOSpecFeature* f = KVOSpecFeature::From(object);
  return f && !f->IsNull() && f->IsSubTypeOf("Product"_kind) ? f : nullptr;
}

std::string FreeName(KVOSpecFeature* father) {
  for (int n = 1;; ++n) {
    const std::string name = "Part" + std::to_string(n);
    bool taken = false;
    for (KVOSpecFeature* child : father->GetChildren()) taken = taken || child->GetAlias().str() == name;
    if (!taken) return name;
  }
}
}  // namespace

KVOBaseUnknown_var PrdAddNewPart(KVOBaseUnknown* product, KVOBaseUnknown* referenceProduct,
                                 const char* name) {
  KVOSpecFeature* father = ProductOf(product);
  KVOSpecFeature* reference = ProductOf(referenceProduct);
  if (!father || (referenceProduct && !reference)) return NULL_var;
  const std::string number = name && *name ? std::string(name) : FreeName(father);
  KVOSpecContainer* container = father->GetContainer();
  KVOSpecFeature* instance = container->CreateFeature("Product", number.c_str());
  if (!instance) return NULL_var;
  KVOSpecFeature* part =
      reference ? reference->GetFeatureAttr("ShapeRep") : KVOMfModel::CreatePart(container, number.c_str());
  if (!part || FAILED(father->AddChild(instance, 0))) {
    if (part && !reference) part->remove(0);
    instance->remove(0);
    return NULL_var;
  }
  instance->SetStringAttr("PartNumber", number);
  instance->SetFeatureAttr("ShapeRep", part);
  if (reference) {
    instance->SetFeatureAttr("Reference", reference);
  } else {
    instance->SetProperty("FromKVOPart");
  }
  return KVOBaseUnknown_var(static_cast<KVOISpecObject*>(instance));
}
