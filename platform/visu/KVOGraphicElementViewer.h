#pragma once
// The viewer a pick was made in, as an element of the picked path, so that a path kept in a selection set
// can be picked again in its viewer: a path's Search for KVOViewer::ClassId() finds it. A viewer is not a
// component (its window owns it), so the element keeps the viewer's serial number and gives the viewer
// only while it lives: a path that outlives its viewer gives null, never a viewer that is gone.
#include "KVOBaseUnknown.h"
#include "KVOViewer.h"

class KVOGraphicElementViewer : public virtual KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  explicit KVOGraphicElementViewer(const KVOViewer& viewer) : _serial(viewer.GetSerial()) {}
  ~KVOGraphicElementViewer() override;

  KVOViewer* GetViewer() const { return KVOViewer::FromSerial(_serial); }

 protected:
  void* QueryOwnInterface(const IID& iid) override {
    return iid == KVOViewer::ClassId() ? this : KVOBaseUnknown::QueryOwnInterface(iid);
  }

 private:
  unsigned _serial;
};
