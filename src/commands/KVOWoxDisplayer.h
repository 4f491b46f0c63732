#pragma once
// Shows the body of one object (a feature, a solid body or a B-Rep element) for a while, highlighted in
// a display mode, without changing the model, and hides it again. The styles a mode gives the body's rep
// are taken back by Hide, so that the viewers show the rep as before.
#include <memory>
#include <vector>

#include "KVOBaseUnknown.h"
#include "KVOHandle.h"
#include "KVOInterface.h"

class KVORep;
class KVOZOLTForHL;

class KVO_EXPORT KVOWoxDisplayer : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  enum DisplayMode : int {
    // The rep gets the marked style.
    Marked = 0,
    // No style: highlight only.
    HighlightOnly = 1,
    // The rep gets the light style.
    Light = 2,
    // Marked, highlighted in the second interactive set of a comparison window.
    MarkedInSecondSet = 3
  };

  explicit KVOWoxDisplayer(DisplayMode mode);
  ~KVOWoxDisplayer() override;
  KVOWoxDisplayer(const KVOWoxDisplayer&) = delete;
  KVOWoxDisplayer& operator=(const KVOWoxDisplayer&) = delete;

  // The highlighter keeps the set it was made for.
  HRESULT ChangeMode(DisplayMode mode);
  DisplayMode GetMode() const { return _mode; }
  // E_FAIL when the object has no body with a 3D visualisation. The flag goes to the highlighter: 0
  // first takes out what was shown before.
  HRESULT Show(KVOBaseUnknown* object, int flag);
  HRESULT Hide();

 private:
  // A rep styled by Show and its drawing style before.
  struct Styled {
    KVOClassHandle<KVORep> rep;
    int inheritance, color, thickness, lineType, pickMode;
  };
  void Restyle(KVORep* rep);
  void RestoreStyles();

  std::unique_ptr<KVOZOLTForHL> _highlighter;
  DisplayMode _mode;
  std::vector<Styled> _styled;  // in the order styled
};
