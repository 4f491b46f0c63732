/*
 * Writes the scene graph as indented text, a line for each rep. AllViewers calls Viewer for each
 * viewer, which prints a heading and passes the root rep to Rep at depth 1; Rep builds its line,
 * adds the text from Attributes and recurses into the children. Numbers such as the context or the
 * identifiers appear only when they are not zero, so a plain rep gives a short line.
 */
#include "KVOSceneGraphDump.h"

#include <cstdio>

#include "KVO3DBagRep.h"
#include "KVOViewer.h"

namespace {
// Indexed by geometry type, so the order must follow the numbering of those types.
const char* const kGeomNames[KVOVPGeomTypeCount] = {"global", "mesh", "edge", "line", "point", "asm"};

void AppendInt(std::string& s, const char* key, int value) {
  s += ' ';
  s += key;
  s += '=';
  s += std::to_string(value);
}

std::string Attributes(const KVORep& rep) {
  std::string s;
  for (int g = 0; g < KVOVPGeomTypeCount; ++g) {
    const KVOVisPropertiesValues& v = rep.GetGraphicAttributes(g);
    if (v.IsEmpty()) continue;
    std::string prefix = std::string(kGeomNames[g]) + ".";
    unsigned r, gr, b;
    if (SUCCEEDED(v.GetColor(r, gr, b))) {
      char text[48];
      // With 32-bit values the longest text is 46 characters (a space, "global.", "color=", three
      // numbers of ten digits and two commas), so 48 bytes hold it with its terminator.
      std::snprintf(text, sizeof text, " %scolor=%u,%u,%u", prefix.c_str(), r, gr, b);
      s += text;
    }
    struct Int {
      const char* name;
      HRESULT (KVOVisPropertiesValues::*get)(int&) const;
    };
    // Pairs each printed name with the getter that supplies its value, so one loop serves them
    // all. A property whose getter fails is left out; an edge width of 3 gives " edge.width=3".
    const Int ints[] = {
        {"opacity", &KVOVisPropertiesValues::GetOpacity},
        {"symbol", &KVOVisPropertiesValues::GetSymbol},
        {"linetype", &KVOVisPropertiesValues::GetLineType},
        {"width", &KVOVisPropertiesValues::GetWidth},
        {"asmlevel", &KVOVisPropertiesValues::GetAsmLevel},
        {"layer", &KVOVisPropertiesValues::GetLayer},
        {"show", &KVOVisPropertiesValues::GetShowAttr},
        {"pick", &KVOVisPropertiesValues::GetPickAttr},
        {"lowint", &KVOVisPropertiesValues::GetLowIntAttr},
        {"rendering", &KVOVisPropertiesValues::GetRenderingAttr},
    };
    for (const Int& i : ints) {
      int value = 0;
      if (SUCCEEDED((v.*i.get)(value))) AppendInt(s, (prefix + i.name).c_str(), value);
    }
  }
  if (!rep.GetMaterial().empty()) s += " material=" + rep.GetMaterial();
  return s;
}
}  // namespace

std::string KVOSceneGraphDump::Rep(const KVORep* rep, int depth) {
  if (!rep) return std::string();
  // Two spaces a level: under a viewer's heading the root rep is indented by 2 and its children by
  // 4.
  std::string line(static_cast<std::size_t>(depth) * 2, ' ');
  line += rep->IsA();
  KVOBaseUnknown* object = rep->GetIdentificator().GetId();
  line += " object=";
  line += object ? object->GetImpl(0)->IsA() : "-";
  if (rep->GetNamingContext()) AppendInt(line, "context", rep->GetNamingContext());
  if (rep->GetVAVId()) AppendInt(line, "id", static_cast<int>(rep->GetVAVId()));
  if (rep->GetBraskId()) AppendInt(line, "brask", rep->GetBraskId());
  if (rep->IsShowFree()) line += " showfree";
  if (rep->IsDead()) line += " dead";
  std::string geometry = rep->DescribeGeometry();
  if (!geometry.empty()) line += " " + geometry;
  // A matrix that only rotates is not the identity either, so it still prints translation=0,0,0.
  if (auto* bag = dynamic_cast<const KVO3DBagRep*>(rep); bag && !bag->GetMatrix().IsIdentity()) {
    char text[64];
    std::snprintf(text, sizeof text, " translation=%g,%g,%g", bag->GetMatrix().Get(0, 3),
                  bag->GetMatrix().Get(1, 3), bag->GetMatrix().Get(2, 3));
    line += text;
  }
  line += Attributes(*rep);
  line += '\n';
  if (const KVOListPtrKVORep* children = rep->GetChildren())
    for (const KVORep* child : *children) {
      if (!child) break;
      line += Rep(child, depth + 1);
    }
  return line;
}

std::string KVOSceneGraphDump::Viewer(KVOViewer& viewer) {
  std::string s = "viewer " + viewer.GetName();
  KVOBaseUnknown* root = viewer.GetRoot();
  s += root ? std::string(" root=") + root->GetImpl(0)->IsA() : std::string(" root=-");
  s += '\n';
  KVORep* rep = viewer.GetRootRep();
  s += rep ? Rep(rep, 1) : std::string("  (empty)\n");
  return s;
}

std::string KVOSceneGraphDump::AllViewers() {
  const auto& viewers = KVOViewer::GetViewers();
  if (viewers.empty()) return "no viewer\n";
  std::string s;
  for (KVOViewer* v : viewers) s += Viewer(*v);
  return s;
}

std::string KVODumpSceneGraph() {
  return KVOSceneGraphDump::AllViewers();
}
