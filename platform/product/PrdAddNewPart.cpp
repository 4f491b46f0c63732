/*
 * Adds a product under a father, showing either a part created here or the shape a reference
 * already shows. The arguments are checked and the number settled before the model is touched, so
 * those refusals have nothing to undo. Once the instance exists, a failure to get the part or to
 * attach the instance takes back what was created.
 */
#include "PrdAddNewPart.h"

#include <string>

#include "KVOIProduct.h"
#include "KVOKind.h"
#include "KVOMfModel.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"

namespace {
KVOSpecFeature* ProductOf(KVOBaseUnknown* object) {
  KVOSpecFeature* f = KVOSpecFeature::From(object);
  return f && !f->IsNull() && f->IsSubTypeOf("Product"_kind) ? f : nullptr;
}

// A name or part number of a product under the father.
bool IsTaken(KVOSpecFeature* father, const std::string& number) {
  for (KVOSpecFeature* child : father->GetChildren()) {
    // The handle is empty for a child that does not answer KVOIProduct; such a child is compared
    // by alias alone.
    KVOIProduct_var product(static_cast<KVOISpecObject*>(child));
    if (child->GetAlias().str() == number || (product && product->GetPartNumber().str() == number))
      return true;
  }
  return false;
}

std::string FreeName(KVOSpecFeature* father) {
  // Gaps are filled first: with Part1 and Part3 taken, the answer is Part2.
  for (int n = 1;; ++n)
    if (const std::string name = "Part" + std::to_string(n); !IsTaken(father, name)) return name;
}
}  // namespace

KVOBaseUnknown_var PrdAddNewPart(KVOBaseUnknown* product, KVOBaseUnknown* referenceProduct,
                                 const char* name) {
  KVOSpecFeature* father = ProductOf(product);
  KVOSpecFeature* reference = ProductOf(referenceProduct);
  // A null reference asks for a new part, while a non-null one that is no product is refused.
  if (!father || (referenceProduct && !reference)) return NULL_var;
  const std::string number = name && *name ? std::string(name) : FreeName(father);
  if (IsTaken(father, number)) return NULL_var;
  KVOSpecContainer* container = father->GetContainer();
  KVOSpecFeature* instance = container->CreateFeature("Product", number.c_str());
  if (!instance) return NULL_var;
  KVOSpecFeature* part =
      reference ? reference->GetFeatureAttr("ShapeRep") : KVOMfModel::CreatePart(container, number.c_str());
  if (!part || FAILED(father->AddChild(instance, 0))) {
    // A part taken from the reference still belongs to it, so only one made here is removed.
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
