#include "KVOPrtTransition.h"

#include "KVOCSO.h"
#include "KVOFrmEditor.h"
#include "KVOIProduct.h"
#include "KVOIProperty.h"
#include "KVOPrtCmdTransition.h"
#include "KVOPrtNumberManualInputCmd.h"
#include "KVOSettingRepository.h"
#include "PrdAddNewPart.h"

KVO_IMPLEMENT_EXTENSION(KVOPrtTransition, DataExtension, KVOExtIWorkbenchTransition, "PrtWks_trans")
KVO_TIE(KVOIWorkbenchTransition, KVOPrtTransition)

namespace {
constexpr const char* kProductWorkshop = "PRDWorkshop";

// The product structure asks for the part number of a new part when it identifies products by it.
int IdentType() {
  int value = 0;
  KVOSettingRepository* repository = KVOSettingRepository::GetRepository("ProductStructure", 0, 1, nullptr);
  if (!repository || repository->ReadSetting("IdentType", value, 1) < 1) return 0;
  return value;
}

// The path to the element that answers the interface of that name, or null.
KVOClassHandle<KVOPathElement> SubPath(const KVOPathElement& path, const char* name) {
  KVOClassHandle<KVOPathElement> sub;
  sub.Attach(path.GetSubPath(name));  // handed over with one reference
  return sub;
}
}  // namespace

KVOPrtTransition::KVOPrtTransition() : _transitionName("Part") {}

KVOPrtTransition::~KVOPrtTransition() = default;

int KVOPrtTransition::DoTransition(const KVOString& from, const KVOString& fromData, const KVOString& to,
                                   const KVOString& toData) {
  auto base = [&] { return KVOExtIWorkbenchTransition::DoTransition(from, fromData, to, toData); };
  KVOFrmEditor* editor = KVOFrmEditor::GetCurrentEditor();
  if (!editor) return base();
  if (to.str() == kProductWorkshop) {
    KVOClassHandle<KVOPathElement> product = SubPath(editor->GetUIActiveObject(), "KVOIProduct");
    if (!product) return base();
    new KVOPrtCmdTransition(*product.get());  // ends itself once it ran
    return 1;
  }
  if (from.str() != kProductWorkshop) return base();
  KVOCSO* cso = editor->GetCSO();
  auto* selected = cso && cso->GetSize() == 1 ? dynamic_cast<KVOPathElement*>(cso->GetElement(1)) : nullptr;
  if (!selected) return base();
  if (KVOClassHandle<KVOPathElement> part = SubPath(*selected, "KVOIPrtPart")) {
    new KVOPrtCmdTransition(*part.get());
    return 1;
  }
  KVOIProduct_var product(selected->GetLeafElement());
  if (!product) return base();
  // A part's own product holds no other part.
  KVOIProperty_var reference(product->GetReferenceProduct());
  if (!reference || reference->HasProperty("FromKVOPart") != 0) return base();
  const KVOPathElement path(*selected);
  if (IdentType() > 0) {
    auto* input = new KVOPrtNumberManualInputCmd(product.get(), path);
    input->RequestStatusChange(KVOCommand::ActivationRequest);  // the frame runs it at the next idle moment
    return 1;
  }
  KVOBaseUnknown_var made = PrdAddNewPart(product.get(), nullptr, nullptr);
  if (!made) return base();
  KVOPrtCmdTransition::ActivateNewProduct(path, made.get());
  return 1;
}
