#include "KVOWoxDisplayer.h"

#include <utility>

#include "KVOError.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIBRepAccess.h"
#include "KVOIGeometricalElement.h"
#include "KVOIMechanicalTool.h"
#include "KVOIMf3DBehavior.h"
#include "KVOIMfBRep.h"
#include "KVORep.h"
#include "KVOVisManager.h"
#include "KVOZOLTForHL.h"

KVO_IMPLEMENT_CLASS(KVOWoxDisplayer, Implementation, KVOBaseUnknown)

namespace {
// Drawing styles of the marked and the light modes.
constexpr int kMarkedInheritance = 4100 | 16 | 64;
constexpr int kMarkedColor = 244;
constexpr int kMarkedThickness = 3;
constexpr int kMarkedLineType = 2;
constexpr int kLightInheritance = 4100;
constexpr int kLightColor = 252;

KVOBaseUnknown_var BodyResultOf(KVOBaseUnknown* element) {
  KVOIGeometricalElement_var geometrical(element);
  return geometrical ? geometrical->GetBodyResult() : NULL_var;
}

// The topological body that shows the object. A B-Rep element shows in the body of the feature whose
// result it designates, a solid body in the body of the feature that made its result.
KVOBaseUnknown_var BodyOf(KVOBaseUnknown* object) {
  KVOBaseUnknown_var body;
  if (KVOIMfBRep_var brep = object) body = BodyResultOf(brep->GetCarryingFeature().get());
  if (KVOIBRepAccess_var access = object) {
    // An access that designates nothing any more shows nothing.
    KVOTry {
      body = BodyResultOf(access->GetFeature().get());
    }
    KVOCatch(KVOError, error) {
      error->Flush();
      return NULL_var;
    }
    KVOEndTry;
  }
  if (body) return body;
  KVOBaseUnknown_var element(object);
  if (KVOIMf3DBehavior_var(object) && KVOIMechanicalTool_var(object))
    if (KVOIGeometricalElement_var tool = object)
      if (KVOISpecObject_var result = tool->GetResultFeature()) element = KVOBaseUnknown_var(result.get());
  return BodyResultOf(element.get());
}
}  // namespace

KVOWoxDisplayer::KVOWoxDisplayer(DisplayMode mode)
    : _highlighter(std::make_unique<KVOZOLTForHL>(mode == MarkedInSecondSet ? KVOZOLTForHL::SecondISO
                                                                            : KVOZOLTForHL::ISO)),
      _mode(mode) {}

KVOWoxDisplayer::~KVOWoxDisplayer() {
  Hide();
}

HRESULT KVOWoxDisplayer::ChangeMode(DisplayMode mode) {
  _mode = mode;
  return S_OK;
}

void KVOWoxDisplayer::Restyle(KVORep* rep) {
  if (_mode == HighlightOnly) return;
  _styled.push_back({KVOClassHandle<KVORep>(rep), rep->GetInheritanceMode(), rep->GetColor(),
                     rep->GetThickness(), rep->GetLineType(), rep->GetPickMode()});
  if (_mode == Light) {
    rep->SetInheritanceMode(kLightInheritance);
    rep->SetColor(kLightColor);
    rep->SetPickMode(0);
    return;
  }
  rep->SetInheritanceMode(kMarkedInheritance);
  rep->SetColor(kMarkedColor);
  rep->SetThickness(kMarkedThickness);
  rep->SetLineType(kMarkedLineType);
  rep->SetPickMode(1);
}

void KVOWoxDisplayer::RestoreStyles() {
  // Latest first: a rep styled twice gets back the style it had before the first time.
  std::vector<Styled> styled = std::exchange(_styled, {});
  for (auto it = styled.rbegin(); it != styled.rend(); ++it) {
    KVORep* rep = it->rep.get();
    rep->UnsetInheritanceMode(~it->inheritance);
    rep->SetInheritanceMode(it->inheritance);
    rep->SetColor(it->color);
    rep->SetThickness(it->thickness);
    rep->SetLineType(it->lineType);
    rep->SetPickMode(it->pickMode);
  }
}

HRESULT KVOWoxDisplayer::Show(KVOBaseUnknown* object, int flag) {
  if (!object) return E_FAIL;
  KVOBaseUnknown_var body = BodyOf(object);
  if (!body || !KVOI3DGeoVisu_var(body.get())) return E_FAIL;
  if (flag == 0) RestoreStyles();
  if (KVORep* rep = KVOVisManager::GetVisManager()->BuildRep(KVOModelIdentificator(body.get()))) Restyle(rep);
  _highlighter->Highlight(body.get(), flag);
  return S_OK;
}

HRESULT KVOWoxDisplayer::Hide() {
  RestoreStyles();
  _highlighter->Unlight();
  return S_OK;
}
