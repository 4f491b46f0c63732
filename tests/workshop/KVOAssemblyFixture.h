#pragma once
// A product document whose root product "Assembly" the frame's current editor edits, for the switches
// between the product and the part workbench. As it goes, the part-number dialog those may open is
// closed, and the part-number setting, the notices and the base transition's records are reset.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "KVOApplication.h"
#include "KVOApplicationFrame.h"
#include "KVOCSO.h"
#include "KVODlgDialog.h"
#include "KVODlgNotify.h"
#include "KVODocument.h"
#include "KVOExtIWorkbenchTransition.h"
#include "KVOFrmEditor.h"
#include "KVOIProduct.h"
#include "KVOPathElement.h"
#include "KVOPrdRootProduct.h"
#include "KVOSettingRepository.h"
#include "KVOSpecFeature.h"
#include "KVOTestDocuments.h"

struct KVOAssemblyFixture {
  KVOAssemblyFixture() {
    doc->AddProductContainer();
    assembly = KVOPrdRootProduct::Make(doc->GetProductContainerImpl(), "Assembly");
    KVOFrmEditor::SetCurrentEditor(editor.get());
    KVODlgNotify::ClearRecords();
    KVOExtIWorkbenchTransition::ClearRecords();
  }
  ~KVOAssemblyFixture() {
    if (KVODlgDialog* dialog = Dialog()) dialog->CloseWindow();
    app.RunIdle();
    editor->Close();
    KVOFrmEditor::SetCurrentEditor(nullptr);
    KVODlgNotify::ClearRecords();
    KVOExtIWorkbenchTransition::ClearRecords();
    SetIdentType(0);
    app.RunIdle();
  }

  static KVOBaseUnknown* Obj(KVOSpecFeature* f) { return f ? static_cast<KVOISpecObject*>(f) : nullptr; }
  // Products by their part number, the rest by name, from the top.
  static std::string Text(const KVOPathElement& path) {
    std::string text;
    for (int i = 1; i <= path.GetSize(); ++i) {
      KVOIProduct_var product(path.GetElement(i));
      KVOSpecFeature* f = KVOSpecFeature::From(path.GetElement(i));
      text += (i > 1 ? "/" : "") + (product ? product->GetPartNumber().str() : f ? f->GetAlias().str() : "?");
    }
    return text;
  }
  // Whether the product structure asks for the part number of a new part.
  static void SetIdentType(int value) {
    ASSERT_EQ(S_OK,
              KVOSettingRepository::GetRepository("ProductStructure")->WriteSetting("IdentType", value));
  }

  static KVOPathElement Path(std::initializer_list<KVOSpecFeature*> features) {
    KVOPathElement path;
    for (KVOSpecFeature* f : features) path.AddChildElement(Obj(f));
    return path;
  }
  KVODlgDialog* Dialog() const { return KVODlgDialog::FindPanel("KVOPrdTypeDlg"); }
  int Products() const { return static_cast<int>(assembly->GetChildren().size()); }

  KVOApplication app;
  KVOClassHandle<KVOApplicationFrame> frame{new KVOApplicationFrame};
  KVOClassHandle<KVODocument> doc = New("KVOProduct");
  KVOSpecFeature* assembly;
  KVOClassHandle<KVOFrmEditor> editor{new KVOFrmEditor(Unk(doc.get()))};
};
