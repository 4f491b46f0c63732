#pragma once
// A viewer: a root object shown through one visualisation interface, picks, highlights, a draw-request
// lock and a text dump of its scene graph. One viewer is current at a time.
#include <string>
#include <vector>

#include "KVO3DViewpoint.h"
#include "KVOIVisu.h"
#include "KVOSupport.h"
#include "KVOVizViewer.h"

class KVOGraphicPathElement;
class KVOMathPoint2Df;
class KVOPickPath;
class KVOPickPathList;

// Paths name the viewer they were picked in by this identifier (KVOGraphicElementViewer).
extern const IID IID_KVOViewer;

class KVOViewer : public KVOVizViewer {
 public:
  static const IID& ClassId() { return IID_KVOViewer; }
  explicit KVOViewer(const char* name = "Viewer");
  ~KVOViewer() override;
  KVOViewer(const KVOViewer&) = delete;
  KVOViewer& operator=(const KVOViewer&) = delete;

  // May be null. A viewer that goes stops being current.
  static KVOViewer* GetCurrentViewer();
  static void SetCurrentViewer(KVOViewer* viewer);
  // Every viewer alive, in the order they were made.
  static const std::vector<KVOViewer*>& GetViewers();
  // Each viewer has a number of its own, never given again in the process: what keeps a viewer without
  // holding it keeps its number, and finds it only while it lives (null after).
  unsigned GetSerial() const { return _serial; }
  static KVOViewer* FromSerial(unsigned serial);

  const std::string& GetName() const { return _name; }
  // Shows root for iid in place of what was shown (a null root shows nothing).
  HRESULT SetRoot(KVOBaseUnknown* root, const IID& iid);
  KVOBaseUnknown* GetRoot() const;
  const IID& GetVisuIID() const { return _iid; }
  KVO3DViewpoint& GetMainViewpoint() { return _viewpoint; }
  KVO3DViewpoint* GetMain3DViewpoint() { return &_viewpoint; }
  // What the viewer draws on: 640 by 480 pixels.
  KVOSupport& GetSupport() override { return _support; }
  // The side, in pixels, of the square a pick at a pixel looks in.
  int GetPickWindowSize() const { return 5; }
  // The root's rep (built when needed), or null.
  KVORep* GetRootRep();

  // Non-zero locks, 0 unlocks; locks count. Draw requests made while locked give one draw at the
  // last unlock.
  void LockDrawRequest(int lock);
  int GetDrawLockCount() const { return _locks; }
  void RequestDraw();
  int GetDrawCount() const { return _draws; }

  // Decodes the reps picked (root first) into path, starting at the top rep's model object.
  HRESULT Pick(const KVORepPath& reps, int interactiveContext, KVOPathElement& path);
  // The same for a pick path, into a graphic path that also gets this viewer and, when the pick met its
  // leaf, the point where it did and the normal there, in the scene's coordinates.
  HRESULT Pick(const KVOPickPath& pick, KVOGraphicPathElement& path);
  // The reps shown under an area of the support, as pick paths appended to list (KVOAreaPick): style 0 a
  // click in the square of width by height centred on the pixel, style 2 the rectangle from it.
  HRESULT Pick(KVOPickPathList& list, int style, const KVOMathPoint2Df& pixel, float width,
               float height) override;
  // The reps that show path, from the root's visualisation down.
  HRESULT Highlight(const KVOPathElement& path, KVORepPath& reps);

  // Picks as the user would, at the reps the names lead to: the first name is the root rep's, each next
  // one the first rep below the last found (depth first, in child order) that bears it, the reps between
  // them picked too. The pick meets the first rep at or below the last one found that draws something (a
  // face at the centre of its first triangle, a line at its middle, a point), when there is one.
  // E_FAIL, pick untouched, when a name leads nowhere.
  HRESULT PickPathByName(const std::vector<std::string>& names, KVOPickPath& pick,
                         int interactiveContext = 0);
  // That pick, decoded (Pick); E_FAIL, path untouched, when a name leads nowhere.
  HRESULT PickByName(const std::vector<std::string>& names, KVOGraphicPathElement& path,
                     int interactiveContext = 0);
  // The name a rep bears in picks: "Face.N", "Edge.N" or "Vertex.N" for the rep of a cell N, else the
  // alias of the object it shows, else that object's class; empty without an object.
  static std::string RepName(const KVORep* rep);

  std::string Dump();

 private:
  // The pick, in that context, decoded by the visualisation of the object its top rep shows.
  HRESULT Decode(KVOPickPath pick, int interactiveContext, KVOPathElement& path);

  std::string _name;
  unsigned _serial;
  IID _iid;
  KVO3DViewpoint _viewpoint;
  KVOSupport _support{640, 480};
  int _locks = 0;
  bool _pendingDraw = false;
  int _draws = 0;
};
