#pragma once
// A node of the scene graph. Reps are reference counted: parents hold their children and
// visualisations hold their rep; a rep may have several parents. Destroy() detaches the rep from every
// parent, lets its children go and marks it dead, so a visualisation still holding it rebuilds.
// A rep taken out of a bag is not destroyed even when the bag held its last reference: it waits,
// detached, until someone adopts it or KVORep::ReleaseDetachedReps() lets it go.
#include <string>
#include <vector>

#include "KVO3DBoundingSphere.h"
#include "KVOBaseUnknown.h"
#include "KVOListPtr.h"
#include "KVOModelIdentificator.h"
#include "KVOVisPropertiesValues.h"

class KVORep;
using KVOListPtrKVORep = KVOListPtr<KVORep>;

class KVORep : public virtual KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  KVORep();
  ~KVORep() override;
  KVORep(const KVORep&) = delete;
  KVORep& operator=(const KVORep&) = delete;

  virtual int IsA3DRep() const { return 0; }
  // The children list, null for a leaf; walks stop at the first null entry.
  virtual const KVOListPtrKVORep* GetChildren() const { return nullptr; }

  virtual void Destroy();
  bool IsDead() const { return _dead; }

  int GetNbParents() const { return static_cast<int>(_parents.size()); }
  // From 0; null outside.
  KVORep* GetRepParents(int index) const;

  void SetNewId(KVOBaseUnknown* object) { _id = KVOModelIdentificator(object); }
  const KVOModelIdentificator& GetIdentificator() const { return _id; }

  // 0 by default, 1 for a feature's bag stamped with its identifier, 2 for named cached children.
  int GetNamingContext() const { return _namingContext; }
  void SetNamingContext(int context) { _namingContext = context; }
  unsigned GetVAVId() const { return _vavId; }
  void SetVAVId(unsigned id) { _vavId = id; }
  // Geometric identifier; 0 for none.
  int GetBraskId() const { return _braskId; }
  void SetBraskId(int id) { _braskId = id; }

  // A show-free rep keeps its show state whatever the model's show property says.
  int IsShowFree() const { return _showFree ? 1 : 0; }
  void SetShowFree(int free) { _showFree = free != 0; }
  // 0 shown, 1 hidden (the flag is passed on unchanged).
  void SetShowMode(int mode, int flag = 0);
  int GetShowMode() const;

  // Graphic attributes per geometry type (0 to 5): copies one property kind (11: every one set).
  void SetGraphicAttribute(int geomType, KVOVisPropertyType type, const KVOVisPropertiesValues& values);
  const KVOVisPropertiesValues& GetGraphicAttributes(int geomType) const;
  void SetMaterial(const std::string& material) { _material = material; }
  const std::string& GetMaterial() const { return _material; }

  // Drawing style the rep keeps for its viewers: inheritance bits (set adds to those set), a colour
  // index, thickness, line type, pick and highlight modes, and whether it is drawn in the 3D background.
  // Unset takes inheritance bits out again.
  void SetInheritanceMode(int bits) { _inheritance |= bits; }
  void UnsetInheritanceMode(int bits) { _inheritance &= ~bits; }
  int GetInheritanceMode() const { return _inheritance; }
  void SetColor(int index) { _colorIndex = index; }
  int GetColor() const { return _colorIndex; }
  void SetThickness(int thickness) { _thickness = thickness; }
  int GetThickness() const { return _thickness; }
  void SetLineType(int type) { _lineType = type; }
  int GetLineType() const { return _lineType; }
  void SetPickMode(int mode) { _pickMode = mode; }
  int GetPickMode() const { return _pickMode; }
  void SetHighlightMode(int mode, int flag = 0) {
    _highlightMode = mode;
    _highlightFlag = flag;
  }
  int GetHighlightMode() const { return _highlightMode; }
  void SetIn3DBackground(int on) { _in3DBackground = on != 0; }
  int IsIn3DBackground() const { return _in3DBackground ? 1 : 0; }

  KVO3DBoundingSphere& GetBoundingElement() { return _bounding; }
  void SetBoundingElement(const KVO3DBoundingSphere& bounding) { _bounding = bounding; }

  // One line of extra text for the scene-graph dump; empty by default.
  virtual std::string DescribeGeometry() const { return std::string(); }

  // Lets go of the reps taken out of bags that nobody adopted since.
  static void ReleaseDetachedReps();
  static int CountDetachedReps();

 protected:
  // Parent bookkeeping for bags.
  void AttachTo(KVORep* parent);
  void DetachFrom(KVORep* parent);
  // Drops the reference a bag held, keeping the rep alive, detached, when it was the last.
  static void ReleaseFromParent(KVORep* child);
  void MarkDead() { _dead = true; }

 private:
  std::vector<KVORep*> _parents;  // not held: they hold us
  KVOModelIdentificator _id;
  int _namingContext = 0;
  unsigned _vavId = 0;
  int _braskId = 0;
  bool _showFree = false;
  bool _dead = false;
  KVOVisPropertiesValues _attributes[KVOVPGeomTypeCount];
  std::string _material;
  KVO3DBoundingSphere _bounding;
  int _inheritance = 0;
  int _colorIndex = 0;
  int _thickness = 0;
  int _lineType = 0;
  int _pickMode = 1;
  int _highlightMode = 0;
  int _highlightFlag = 0;
  bool _in3DBackground = false;

  friend class KVO3DBagRep;
};
