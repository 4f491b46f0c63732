/*
 * Builds the features, update errors and current editor that command tests work with. Features are
 * addressed by alias: F looks one up or makes it, and SetError and List split a text into aliases
 * and pass each to F. The constructor of the part loads the extra feature types first, since
 * PrivateSet can only add a set of a type that the catalogue knows. The navigation extension then
 * makes those types list their own children in the tree.
 */
#include "KVOCommandsTestObjects.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "KVOFeatureCatalog.h"
#include "KVOINavigateObject.h"
#include "KVOIUpdateError.h"
#include "KVOIVisProperties.h"
#include "KVOMfErrUpdate.h"
#include "KVOMfExtension.h"
#include "KVOShowAttribut.h"
#include "KVOSpecContainer.h"
#include "KVOTestEnvironment.h"

const char* const kCommandsTestSet = "KVOCommandsTestSet";
const char* const kCommandsTestHolder = "KVOCommandsTestHolder";

namespace {
class KVOCommandsTestNavigation : public KVOINavigateObject, public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  KVOListValKVOUnicodeString* GetIdentificators() override {
    // Each call makes a new list and keeps no hold on it, so it belongs to the caller; the same
    // goes for GetChildren.
    auto* texts = new KVOListValKVOUnicodeString;
    texts->Append(Feature()->GetAlias());
    return texts;
  }
  KVOListValKVOBaseUnknown_var* GetChildren() override {
    auto* list = new KVOListValKVOBaseUnknown_var;
    for (KVOSpecFeature* c : Feature()->GetChildren()) list->Append(KVOBaseUnknown_var(Unk(c)));
    return list;
  }
};
KVO_IMPLEMENT_EXTENSION(KVOCommandsTestNavigation, CodeExtension, KVOBaseUnknown, "KVOCommandsTestSet",
                        "KVOCommandsTestHolder")
KVO_BOA(KVOINavigateObject, KVOCommandsTestNavigation)
}  // namespace

void KVOCommandsEnsureTestTypes() {
  // The catalogue outlasts a single part, so the types are loaded once. Asking for one of them is
  // enough, because both come from the same file.
  if (KVOFeatureCatalog::IsKnown(kCommandsTestSet)) return;
  const std::string file = KVOTestTempDir() + "/KVOCommandsTest.feat";
  // The stream is a temporary that ends with this statement, which writes the text out and closes
  // the file before Load reads it.
  std::ofstream(file) << kCommandsTestSet << " : HYXTool\n"
                      << kCommandsTestHolder << " : GeometricalElement3D\n";
  std::string error;
  if (!KVOFeatureCatalog::Load(file, error)) throw std::runtime_error(error);
}

KVOCommandsTestPart::KVOCommandsTestPart() {
  KVOCommandsEnsureTestTypes();
  geometry = b.Set("Geometry", false);
}

KVOSpecFeature* KVOCommandsTestPart::F(const std::string& alias) {
  // Looks through the whole document, so the part or a set can be found as well as a point, and
  // the first match wins. An unknown alias becomes a new point at the origin, so a mistyped name
  // gives an extra feature and no failure.
  for (KVOSpecFeature* f : b.Document()->GetSpecContainerImpl()->AllFeatures())
    if (f->GetAlias().str() == alias) return f;
  return b.Point(geometry, alias.c_str(), 0, 0, 0);
}

KVOSpecFeature* KVOCommandsTestPart::PrivateSet(const char* alias) {
  KVOSpecFeature* set = b.Add(b.Part(), kCommandsTestSet, alias);
  set->SetIntegerAttr("SetStatus", 2);
  return set;
}

void KVOCommandsSetError(KVOSpecFeature* failing, const std::vector<KVOSpecFeature*>& sick) {
  std::vector<KVOBaseUnknown*> causes;
  for (KVOSpecFeature* s : sick) causes.push_back(Unk(s));
  auto* error = new KVOMfErrUpdate(static_cast<KVOISpecObject*>(failing), "failed", "", causes);
  KVOIUpdateError_var(Unk(failing))->SetUpdateError(error);
  error->Flush();  // the feature keeps its own reference
}

void KVOCommandsTestPart::SetError(const std::string& spec) {
  // For "A>B C" the mark is at 1: the failing feature is "A", and the rest, "B C", is split at
  // blanks into two sick ones. "A>" leaves nothing to split, so the list stays empty. The mark has
  // to be present.
  const auto mark = spec.find('>');
  KVOSpecFeature* failing = F(spec.substr(0, mark));
  std::vector<KVOSpecFeature*> sick;
  std::istringstream names(spec.substr(mark + 1));
  for (std::string name; names >> name;) sick.push_back(F(name));
  KVOCommandsSetError(failing, sick);
}

KVOListValKVOBaseUnknown_var KVOCommandsTestPart::List(const std::string& aliases) {
  KVOListValKVOBaseUnknown_var list;
  std::istringstream names(aliases);
  // Blanks separate the aliases, so a feature such as "Geometrical Set.1" cannot be named here.
  // The order and any repeats of the text are kept in the list.
  for (std::string name; names >> name;) list.Append(KVOBaseUnknown_var(Unk(F(name))));
  return list;
}

KVOCommandsCurrentEditor::KVOCommandsCurrentEditor(KVOBaseUnknown* document)
    : editor(new KVOFrmEditor(document)) {
  KVOFrmEditor::SetCurrentEditor(editor.get());
}

KVOCommandsCurrentEditor::~KVOCommandsCurrentEditor() {
  // Runs before the editor member lets go of its reference, so the current editor is not left
  // pointing at one that has gone. It sets none instead of the one before, so these objects should
  // not be nested.
  KVOFrmEditor::SetCurrentEditor(nullptr);
}

int KVOCommandsShowOf(KVOSpecFeature* f) {
  KVOVisPropertiesValues values;
  // Stays -1 when the properties cannot be read, which keeps that case apart from a real show
  // value.
  int show = -1;
  if (SUCCEEDED(KVOIVisProperties_var(Unk(f))->GetPropertiesAtt(values, KVOVPShow, 0, 0, 0)))
    values.GetShowAttr(show);
  return show;
}

void KVOCommandsHide(KVOSpecFeature* f) {
  KVOVisPropertiesValues values;
  values.SetShowAttr(KVONoShow);
  KVOIVisProperties_var(Unk(f))->SetPropertiesAtt(values, KVOVPShow, 0, 0, 0);
}
