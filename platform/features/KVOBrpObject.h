#pragma once
// A B-Rep node: a cell of a result as the naming graph knows it, named by the feature that created the
// cell and the cell's name, so that it outlives a recomputation of the result. Its vis properties live
// in an attribute of the creating feature ("VisProp:" and the cell name), so they are saved with it.
// Each of colour and opacity carries the priority of the source that set it: 3 for a colour given to
// a whole feature or body, 60 for a colour given to the face itself.
//
// A node's parents are the nodes it was named from: an edge's the faces it bounds, a vertex's the edges
// that end at it, in the body the cell was made in; a face has none. Its associated objects are the
// cells it names: its one cell.
#include <string>
#include <string_view>
#include <vector>

#include "KVOBaseUnknown.h"
#include "KVOHandle.h"
#include "KVOVisPropertiesValues.h"

class KVOBrpNodeData;
class KVOBrpScope;
class KVOSpecFeature;
struct KVOSpecAttribute;

class KVOBrpObject : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  enum { kColorOnFeature = 3, kColorOnFace = 60 };

  // The node of a cell of a model's geometry; null when the cell belongs to no feature any more.
  static KVOClassHandle<KVOBrpObject> OfCell(KVOBaseUnknown* cell);
  // What names that node, without making it: the creator (null as above) and the cell's name.
  static KVOSpecFeature* CreatorOfCell(KVOBaseUnknown* cell, const char** name);
  // Whether the node of that name holds a colour or an opacity.
  static bool HasVisProperties(const KVOSpecFeature* creator, std::string_view name);
  static KVOBrpObject* From(KVOBaseUnknown* object) { return KVOImplAs<KVOBrpObject>(object, 0); }

  // The scope of the feature that created the cell.
  KVOClassHandle<KVOBrpScope> GetCreatingScope();
  int GetNbParents();
  // 1-based; null outside. The node holds its parents: no reference is added.
  KVOBrpObject* GetParent(int index);
  int GetNbAssociatedObjects() const { return _cell ? 1 : 0; }
  // 1-based; null outside. No reference is added.
  KVOBaseUnknown* GetAssociatedObject(int index) const { return index == 1 ? _cell.get() : nullptr; }
  int GetColorPriority();
  int GetOpacityPriority();
  // The key is the 8 bytes "VisProp\0"; any other key holds nothing. A copy with one reference for the
  // caller, or null when the node holds no vis property.
  KVOBrpNodeData* GetData(const char* key);
  HRESULT RemoveData(const char* key);

  KVOBaseUnknown* GetCell() const { return _cell.get(); }
  const std::string& GetCellName() const { return _name; }
  KVOSpecFeature* GetCreator() const { return _creator; }
  bool HasVisProperties() const;
  // S_OK with what is set (colour, opacity or both), E_FAIL when nothing is.
  HRESULT ReadVisProperties(KVOVisPropertiesValues& values) const;
  // Type 0 colour, 1 opacity, 11 both. A value set with a higher priority stays; 1 when changed. A
  // saved attribute of another shape reads as nothing set and is replaced by the next set.
  int SetVisProperties(const KVOVisPropertiesValues& values, int type, int priority);
  // Removes values of that priority (0: of any priority); 1 when something was removed.
  int ResetVisProperties(int type, int priority);

 private:
  friend class KVOBrpScope;  // makes the nodes of its cells when they are first asked for
  KVOBrpObject(KVOBaseUnknown* cell, KVOSpecFeature* creator, std::string name);
  static bool IsVisPropKey(const char* key);
  // What a node holds is an attribute of its creator named "VisProp:" and the cell's name.
  static constexpr std::string_view kAttributeFamily = "VisProp";
  static std::string AttributeName(std::string_view name) {
    return std::string(kAttributeFamily).append(":").append(name);
  }
  // colour priority, r, g, b, opacity priority, opacity
  static bool Read(const KVOSpecFeature* creator, std::string_view name, int slots[6]);
  static bool Read(const KVOSpecAttribute* attribute, int slots[6]);
  bool Read(int slots[6]) const { return Read(_creator, _name, slots); }
  // False when an attribute of another kind holds the name: nothing can be stored there.
  bool Write(const int slots[6]);

  KVOBaseUnknown_var _cell;
  KVOBaseUnknown_var _creatorRef;  // keeps the creator alive as long as the node
  KVOSpecFeature* _creator;
  std::string _name;
  // Found when first asked for; they are of a higher dimension, so they never hold this node.
  std::vector<KVOClassHandle<KVOBrpObject>> _parents;
  bool _parentsFound = false;
};
