#pragma once
// Asks the user for the part number of a new part under a product: on OK the part is made with that
// number and becomes UI-active below the selected path, or the user is told that none could be made;
// Cancel or closing the dialog changes nothing. The command ends itself after either, and at once when
// it has no product.
#include "KVOCommand.h"
#include "KVOIProduct.h"
#include "KVOInterface.h"
#include "KVOPathElement.h"

class KVOPrdTypeDlg;

class KVO_EXPORT KVOPrtNumberManualInputCmd : public KVOCommand {
 public:
  // path leads to the product; both are kept.
  KVOPrtNumberManualInputCmd(KVOBaseUnknown* product, const KVOPathElement& path);
  ~KVOPrtNumberManualInputCmd() override;

  // Shows the dialog, once.
  KVOStatusChangeRC Activate(KVOCommand* from, KVONotification* notification) override;

  KVOPrdTypeDlg* GetDialog() const { return _dialog; }

 private:
  void OnOK(KVOCommand*, KVONotification*, KVOCommandClientData);
  void OnCancel(KVOCommand*, KVONotification*, KVOCommandClientData);

  KVOIProduct_var _product;
  KVOPathElement _path;
  KVOPrdTypeDlg* _dialog = nullptr;  // holds its creation reference
};
