#pragma once
// A part with two bodies and a set of points, its editor current with the part UI-active, for what the
// editor answers about copy and paste and what the frame's copy, cut, delete and paste do through it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KVOApplication.h"
#include "KVOApplicationFrame.h"
#include "KVOCSO.h"
#include "KVOFrmLayout.h"
#include "KVOFrmObjectEditor.h"
#include "KVOIContainer.h"
#include "KVOPartBuilder.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"

inline KVOBaseUnknown* U(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

// The names of a path's elements, top first: a feature's alias, "doc" for its document.
inline std::string Names(KVOBaseUnknown* object) {
  auto* path = KVOImplAs<KVOPathElement>(object, 0);
  if (!path) return "none";
  std::string names;
  for (int i = 1; i <= path->GetSize(); ++i) {
    KVOSpecFeature* f = KVOSpecFeature::From(path->GetElement(i));
    names += (i > 1 ? "/" : "") + (f ? f->GetAlias().str() : std::string("doc"));
  }
  return names;
}

// A path handed over with one reference.
inline KVOClassHandle<KVOPathElement> Taken(KVOPathElement* path) {
  KVOClassHandle<KVOPathElement> held;
  held.Attach(path);
  return held;
}

struct KVOCCPEditing {
  KVOApplication app;
  KVOClassHandle<KVOApplicationFrame> frame{new KVOApplicationFrame};
  KVOClassHandle<KVOFrmLayout> layout{new KVOFrmLayout};
  KVOPartBuilder b;
  KVOSpecFeature* body = b.MainBody();
  KVOSpecFeature* sketch = b.Sketch(body, "Sketch.1");
  KVOSpecFeature* pad = b.Pad(body, "Pad.1", sketch);
  KVOSpecFeature* pocket = b.Pocket(body, "Pocket.1", b.Sketch(body, "Sketch.2"));
  KVOSpecFeature* body2 = b.Body("Body.2");
  KVOSpecFeature* set = b.Set("Geometrical Set.1", false);
  KVOSpecFeature* point = b.Point(set, "Point.1", 0, 0, 0);
  KVOClassHandle<KVOFrmEditor> editor{new KVOFrmObjectEditor(static_cast<KVOIProviders*>(b.Document()))};

  KVOCCPEditing() {
    KVOFrmEditor::SetCurrentEditor(editor.get());
    EXPECT_EQ(S_OK, editor->SetUIActiveObject(*Path({b.Part()}).get()));
  }
  ~KVOCCPEditing() {
    KVOFrmEditor::SetCurrentEditor(nullptr);
    editor->Close();
  }
  // A path of features from the document down.
  KVOClassHandle<KVOPathElement> Path(std::vector<KVOSpecFeature*> features) {
    KVOClassHandle<KVOPathElement> path(new KVOPathElement(static_cast<KVOIProviders*>(b.Document())));
    for (KVOSpecFeature* f : features) path->AddChildElement(U(f));
    return path;
  }
  KVOClassHandle<KVOPathElement> Select(std::vector<KVOSpecFeature*> features) {
    KVOClassHandle<KVOPathElement> path = Path(features);
    editor->GetCSO()->AddElement(path.get());
    return path;
  }
  KVOBaseUnknown_var PartContainer() const {
    return KVOBaseUnknown_var(static_cast<KVOIContainer*>(b.Document()->GetSpecContainerImpl()));
  }
};
