#pragma once
// What the tests of edit windows run in: a part of a given kind in an editor and a layout, both current,
// with the default 3D view and a second view that has a display name and an identifier of its own,
// which the part does not answer. The windows still in the layout close as it goes.
#include "KVOApplication.h"
#include "KVOCommandSelector.h"
#include "KVOFrmEditor.h"
#include "KVOFrmLayout.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIMfViewCusto.h"
#include "KVOISpecObject.h"
#include "KVOMfViewDefs.h"
#include "KVOPartBuilder.h"

inline KVOBaseUnknown_var KVOTestVar(KVOSpecFeature* f) {
  return KVOBaseUnknown_var(f ? static_cast<KVOISpecObject*>(f) : nullptr);
}

struct KVOEditWindowFrame {
  static constexpr const char* kSecondView = "KVOTestSecondView";
  KVOApplication app;
  KVOPartBuilder b;
  KVOClassHandle<KVOFrmEditor> editor{new KVOFrmEditor(b.Document())};
  KVOClassHandle<KVOFrmLayout> layout{new KVOFrmLayout};
  KVOCommandSelector* selector = new KVOCommandSelector("KVOTestSelector");
  explicit KVOEditWindowFrame(const char* kind = "KVOPart") : b(kind) {
    editor->SetCommandSelector(selector);
    KVOFrmEditor::SetCurrentEditor(editor.get());
    KVOFrmLayout::SetCurrentLayout(layout.get());
    KVOMfViewDefs::DeclareViewCustomisation(MfDefault3DView, "3D View", IID_KVOI3DGeoVisu);
    KVOMfViewDefs::DeclareView(kSecondView);
    KVOMfViewDefs::DeclareViewCustomisation(kSecondView, "Second", IID_KVOIMfViewCusto);
  }
  ~KVOEditWindowFrame() {
    CloseWindows();
    KVOMfViewDefs::WithdrawView(kSecondView);
    KVOMfViewDefs::WithdrawViewCustomisation(MfDefault3DView);
    KVOFrmLayout::SetCurrentLayout(nullptr);
    KVOFrmEditor::SetCurrentEditor(nullptr);
    selector->RequestDelayedDestruction();
    app.RunIdle();
  }
  KVOEditWindowFrame(const KVOEditWindowFrame&) = delete;
  KVOEditWindowFrame& operator=(const KVOEditWindowFrame&) = delete;

  void CloseWindows() {
    while (layout->GetWindowCount() > 0) layout->CloseWindow(layout->GetWindow(1));
  }
  // Into the layout, made current.
  template <class Window>
  Window* Show(Window* window) {
    layout->AddWindow(window);
    layout->SetCurrentWindow(window);
    return window;
  }
};
