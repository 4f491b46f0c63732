// Host topic "facecolors": the colours and priorities the modeler is told for the faces a 3D element
// shows, a face of it given its own colour through a colour feature, and the element's graphic
// properties reset with its colour features.
#include <cerrno>
#include <cstdlib>
#include <ostream>

#include "KVOBRepDecode.h"
#include "KVOBody.h"
#include "KVOCell.h"
#include "KVOColorFeatures.h"
#include "KVODocument.h"
#include "KVOHalvornReport.h"
#include "KVOIFaceColorFactory.h"
#include "KVOIGeometricalElement.h"
#include "KVOIPrtProperties.h"
#include "KVOIQXProperties.h"
#include "KVOMfBRepFeatureExt.h"
#include "KVOQXGeometryWithProperties.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"

namespace {
const char* const kUsage = "facecolors ELEMENT [color FACE R G B | reset]";

// Compares aliases in container order, so the first feature wins when several share a name. A null
// document or container gives null, which the caller reports as an unknown name.
KVOSpecFeature* FindFeature(KVODocument* document, const std::string& name) {
  KVOSpecContainer* container = document ? document->GetSpecContainerImpl() : nullptr;
  if (!container) return nullptr;
  for (KVOSpecFeature* f : container->AllFeatures())
    if (f->GetAlias().str() == name) return f;
  return nullptr;
}

// The whole text must be a number: "12x" stops at the x and fails. The empty test is needed
// because strtol would return 0 for it with nothing left over, and errno is cleared first because
// strtol sets it only on overflow. value is written even when the result is false.
bool Number(const std::string& text, long low, long high, long& value) {
  char* end = nullptr;
  errno = 0;
  value = std::strtol(text.c_str(), &end, 10);
  return !text.empty() && !*end && !errno && value >= low && value <= high;
}

// The records of the faces the element shows, one line each; the list and records are ours.
bool List(KVOSpecFeature* element, std::ostream& out, std::string& error) {
  KVOIQXProperties_var properties(static_cast<KVOISpecObject*>(element));
  if (!properties) {
    error = "'" + element->GetAlias().str() + "' tells no face colours";
    return false;
  }
  // Stays null if the call hands back no list; the count, the loop and the final delete all allow
  // for that.
  KVORawCollPV* list = nullptr;
  // A failure code is not an error of the command: it adds "none coloured" to the heading, and any
  // records handed back are still printed and freed.
  const HRESULT hr = properties->GetGeometriesWithProperties(&list, 1, 0, 0, nullptr);
  out << element->GetAlias().str() << ": " << (list ? list->Size() : 0) << " face(s)"
      << (SUCCEEDED(hr) ? "" : ", none coloured") << "\n";
  // These lists count from 1, so the last index is Size() itself.
  for (int i = 1; list && i <= list->Size(); ++i) {
    auto* record = static_cast<KVOQXGeometryWithProperties*>((*list)[i]);
    KVOCell_var cell(record->GetGeometry());
    out << "  " << (cell ? cell->GetCellName() : "?") << "  priority " << record->GetPriority();
    unsigned r = 0, g = 0, b = 0, a = 0;
    const KVOVisPropertiesValues* values = record->GetProperty(1);
    // Colour and opacity are read separately, so a record with just one of them prints that one
    // alone.
    if (values && SUCCEEDED(values->GetColor(r, g, b))) out << "  color " << r << " " << g << " " << b;
    if (values && SUCCEEDED(values->GetOpacity(a))) out << "  opacity " << a;
    out << "\n";
    delete record;
  }
  delete list;
  return true;
}

// The face of that number (1 the first) of the element's result, given a colour feature.
bool Colour(KVOSpecFeature* element, const std::vector<std::string>& args, std::ostream& out,
            std::string& error) {
  // args holds the whole command: for "X color 3 255 0 0", args[2] is the face 3 and args[3] to
  // args[5] are the colour. The limits checked here also make the later casts to int lossless.
  long face = 0, rgb[3] = {0, 0, 0};
  if (args.size() != 6 || !Number(args[2], 1, 100000, face) || !Number(args[3], 0, 255, rgb[0]) ||
      !Number(args[4], 0, 255, rgb[1]) || !Number(args[5], 0, 255, rgb[2])) {
    error = std::string("usage: ") + kUsage + " (FACE from 1, R G B from 0 to 255)";
    return false;
  }
  // The 2 asks for cells of dimension two, the faces. Without a body the list stays empty, so even
  // face 1 is beyond it and the message tells of 0 faces.
  KVOBody_var body(element->GetResult());
  KVOListValKVOBaseUnknown_var faces;
  if (body) body->GetAllCells(faces, 2);
  KVOIGeometricalElement_var geometry(static_cast<KVOISpecObject*>(element));
  if (face > faces.Size() || !geometry) {
    error = "'" + element->GetAlias().str() + "' shows " + std::to_string(faces.Size()) + " face(s)";
    return false;
  }
  // Each step needs the one before: cell to B-Rep access, access to face feature, feature to
  // factory. A null at one step passes down the chain and ends as E_FAIL.
  KVOIBRepAccess_var access = KVOBRepDecode(faces[face].get(), geometry.get());
  KVOSpecFeature* faceFeature = access ? KVOMfBRepFeatureExt::Create(access, nullptr) : nullptr;
  KVOIFaceColorFactory_var factory(faceFeature ? static_cast<KVOISpecObject*>(faceFeature) : nullptr);
  const HRESULT hr = factory ? factory->CreateFaceColor(static_cast<int>(rgb[0]), static_cast<int>(rgb[1]),
                                                        static_cast<int>(rgb[2]))
                             : E_FAIL;
  // The face feature only named the face for the factory; the colour feature stays.
  if (faceFeature) KVOColorFeatures::Remove(static_cast<KVOISpecObject*>(faceFeature));
  // Tested only after the removal above, so the helper face feature goes away when colouring fails
  // too.
  if (FAILED(hr)) {
    error = "face " + args[2] + " of '" + element->GetAlias().str() + "' could not be coloured";
    return false;
  }
  out << element->GetAlias().str() << ": face " << face << " coloured\n";
  return true;
}

bool FaceColors(KVODocument* document, const std::vector<std::string>& args, std::ostream& out,
                std::string& error) {
  if (args.empty()) {
    error = std::string("usage: ") + kUsage;
    return false;
  }
  // The element is looked up before the command word is read, so a wrong name is reported ahead of
  // a wrong command.
  KVOSpecFeature* element = FindFeature(document, args[0]);
  if (!element) {
    error = "no feature called '" + args[0] + "'";
    return false;
  }
  if (args.size() == 1) return List(element, out, error);
  if (args[1] == "color") return Colour(element, args, out, error);
  // Extra words after reset fall through to the usage message instead of being ignored.
  if (args[1] == "reset" && args.size() == 2) {
    KVOIPrtProperties_var properties(static_cast<KVOISpecObject*>(element));
    if (!properties) {
      error = "'" + args[0] + "' has no graphic properties to reset";
      return false;
    }
    KVOListValKVOBaseUnknown_var touched;
    properties->DeleteProperties(1, touched);
    out << args[0] << ": graphic properties and face colours reset, " << touched.Size()
        << " other shape(s) touched\n";
    return true;
  }
  error = std::string("usage: ") + kUsage;
  return false;
}

// Built during static initialisation to tie the topic name to FaceColors; nothing else here refers
// to it.
const KVOHalvornReport kFaceColors("facecolors", kUsage, FaceColors);
}  // namespace
