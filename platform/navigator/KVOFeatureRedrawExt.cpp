/*
 * Redraws features and, while recording is on, first notes the alias of each one redrawn. The
 * switch and the list are static, so every instance of the extension shares them.
 */
#include "KVOFeatureRedrawExt.h"

#include "KVOIAlias.h"

KVO_IMPLEMENT_EXTENSION(KVOFeatureRedrawExt, DataExtension, KVORedrawObject, "MechanicalElement",
                        "MechanicalSet", "PRTSketch", "ConstraintPRT")
KVO_BOA(KVOIRedrawEvent, KVOFeatureRedrawExt)

namespace {
std::vector<std::string>& Records() {
  static std::vector<std::string> records;
  return records;
}
bool& Recording() {
  static bool recording = false;
  return recording;
}
}  // namespace

KVOFeatureRedrawExt::KVOFeatureRedrawExt() = default;
KVOFeatureRedrawExt::~KVOFeatureRedrawExt() = default;

void KVOFeatureRedrawExt::Redraw() {
  if (Recording()) {
    KVOIAlias_var alias(GetImpl(0));
    Records().push_back(alias ? alias->GetAlias().str() : std::string("(unnamed)"));
  }
  KVORedrawObject::Redraw();
}

void KVOFeatureRedrawExt::SetRecording(bool on) {
  // Turning recording off keeps the records; ClearRecords empties them.
  Recording() = on;
}

const std::vector<std::string>& KVOFeatureRedrawExt::GetRecords() {
  // The reference is to the live list, so copy it to keep records past ClearRecords.
  return Records();
}

void KVOFeatureRedrawExt::ClearRecords() {
  Records().clear();
}
