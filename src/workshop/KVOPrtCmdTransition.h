#pragma once
// A one-shot command that makes a path the UI-active object of the current editor at the next idle
// moment, then ends: the workbench transition leaves its activation to it.
#include "KVOCommand.h"
#include "KVOHandle.h"
#include "KVOInterface.h"
#include "KVOPathElement.h"

class KVO_EXPORT KVOPrtCmdTransition : public KVOCommand {
 public:
  // Asks for its own activation; it then goes by itself.
  explicit KVOPrtCmdTransition(KVOPathElement path);
  ~KVOPrtCmdTransition() override;

  KVOStatusChangeRC Activate(KVOCommand* from, KVONotification* notification) override;

  const KVOPathElement& GetPath() const { return _path; }

  // Makes a product just made under the path's leaf UI-active with the part it shows: the path, the new
  // product, then that part when it shows one.
  static void ActivateNewProduct(KVOPathElement path, KVOBaseUnknown* product);

 private:
  KVOPathElement _path;
};
