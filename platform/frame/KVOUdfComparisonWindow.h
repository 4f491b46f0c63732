#pragma once
#include <memory>

// The frame's comparison window: side 0 shows the compared object, side 1 its counterpart; its
// comparison pairs them, and pairs more as the two sides' contents are matched (AddCounterpart).
#include "KVOFrmWindow.h"
#include "KVOHandle.h"
#include "KVOIUdfComparisonWindow.h"
#include "KVOIWindowWithGraph.h"
#include "KVOUdfComparison.h"

// Its tree for the frame's window services (KVOIWindowWithGraph) is the compared object's.
class KVOUdfComparisonWindow : public KVOFrmWindow,
                               public KVOIUdfComparisonWindow,
                               public KVOIWindowWithGraph {
  KVO_DECLARE_CLASS
  KVO_OWN_INTERFACES(KVOUdfComparisonWindow, KVOBaseUnknown, KVOIUdfComparisonWindow, KVOIWindowWithGraph)
 public:
  KVOUdfComparisonWindow(const KVOString& name, KVOFrmEditor* editor, KVOBaseUnknown* object,
                         KVOBaseUnknown* counterpart);
  ~KVOUdfComparisonWindow() override;

  // The compared object; E_FAIL (and a null handle) when there is none.
  HRESULT GetComparedObject(KVOBaseUnknown* reserved, KVOBaseUnknown_var& object) override;
  KVOCSO* GetCSO(int side) override;
  KVOHSO* GetHSO(int side) override;
  KVOISO* GetISO(int side) override;
  KVONavigBox* GetNavigBox(int side) override;
  // Each side's viewer, made when first asked for.
  KVOViewer* GetSideViewer(int side) override;
  // The window's viewer is that of the side the user works in: side 0 until told otherwise.
  KVOViewer* GetViewer() const override;
  void SetWorkedSide(int side) { _workedSide = side == 1 ? 1 : 0; }
  KVONavigBox* GetGraph() override { return GetNavigBox(0); }
  // Never fails: the window always has its comparison.
  HRESULT GetComparison(KVOBaseUnknown* reserved, KVOBaseUnknown_var& comparison) override;
  HRESULT GetEditState(unsigned char& state) override {
    state = _editState;
    return S_OK;
  }
  void SetEditState(unsigned char state) { _editState = state; }
  KVOUdfComparison* GetComparisonObject() const { return _comparison.get(); }

 private:
  unsigned char _editState = 0;
  struct Side {
    KVOBaseUnknown_var object;
    KVOHandle<KVOBaseUnknown> cso, hso, iso, box;
    std::unique_ptr<KVOViewer> viewer;
  };
  Side* SideAt(int side);
  Side _sides[2];
  KVOClassHandle<KVOUdfComparison> _comparison;
  int _workedSide = 0;
};
