#include "KVOQXVisu.h"

#include "KVOGofSetServices.h"
#include "KVOIVisProperties.h"
#include "KVOWoxVisu.h"

KVO_IMPLEMENT_CLASS(KVOQXVisu, Implementation, KVOExtIVisu)

namespace {
// How many body builds are under way, process-wide (nested builds count once each).
int g_buildNesting = 0;
}  // namespace

int KVOQXVisu::IsBuildFree() {
  return g_buildNesting == 0 ? 1 : 0;
}

void KVOQXVisu::ChangeBuildNesting(int enter) {
  g_buildNesting += enter ? 1 : -1;
}

KVOQXVisu::KVOQXVisu(KVOWoxVisu* envelope) : _envelope(envelope) {
  SetAppliMigrated(1);
}

KVOQXVisu::KVOQXVisu(KVOWoxVisu* envelope, const IID& visuIID) : KVOExtIVisu(visuIID), _envelope(envelope) {
  SetAppliMigrated(1);
}

KVOQXVisu::~KVOQXVisu() {
  _envelope = nullptr;
}

KVOBaseUnknown* KVOQXVisu::GetImpl(int flag) {
  return _envelope ? _envelope->GetImpl(flag) : this;
}

KVOUnicodeString KVOQXVisu::GetView() const {
  return _envelope ? _envelope->GetView() : KVOUnicodeString();
}

HRESULT KVOQXVisu::SetVisuRep(KVORep* rep) {
  if (HasRep() || !rep) return E_FAIL;
  BeforeSetVisuRep();
  return KVOExtIVisu::SetVisuRep(rep);
}

void KVOQXVisu::ApplyVisProperties(int keepLayer, KVOIVisProperties* properties) {
  KVOIVisProperties_var held;
  if (properties) held.Attach(properties);  // the caller handed its reference over
  KVORep* rep = HasRep() ? GetRep() : nullptr;
  if (!rep) return;
  if (!held) held = GetImpl(0);
  if (!held) return;
  KVOBaseUnknown* feature = GetImpl(0);
  auto read = [&](KVOVisPropertyType type, KVOVisPropertiesValues& values) {
    return SUCCEEDED(held->GetPropertiesAtt(values, type, 0, 0, 0));
  };
  KVOVisPropertiesValues values;
  if (!rep->IsShowFree() && read(KVOVPShow, values)) SetShowGraphicAttribute(rep, values);
  if (read(KVOVPPick, values)) SetPickGraphicAttribute(rep, values);
  if (read(KVOVPLowInt, values)) SetLowIntGraphicAttribute(rep, values);
  if (keepLayer) return;
  if (read(KVOVPLayer, values)) SetLayerGraphicAttribute(rep, values);
  bool rendered =
      KVOGofSetServices::IsASurfaceSet(feature, 0) == S_FALSE || KVOGofSetServices::IsABody(feature) == 1;
  if (rendered && read(KVOVPRendering, values)) SetRenderingGraphicAttribute(rep, values);
}
