#pragma once
// The panel that asks where a moved feature goes relative to its target: after, before or inside,
// when the modeler offers the choice (else always after). Each choice the user makes is told to the
// panel's father command.
#include "KVOFrmDialog.h"
#include "KVOHandle.h"
#include "KVOIDruReorderOperation.h"
#include "KVOInterface.h"

class KVODlgCombo;
class KVODlgEditor;
class KVOZukReorderNotifPosition;

class KVO_EXPORT KVOZukReorderPanel : public KVOFrmDialog {
  KVO_DECLARE_CLASS
 public:
  // Without controls until InitPanel.
  KVOZukReorderPanel();
  ~KVOZukReorderPanel() override;

  void InitPanel(const KVOUnicodeString& movedElement);
  // Appends a line to the location field; OK answers only once there is a location.
  void SetLoc(const KVOUnicodeString& location);
  KVODruReorderPosition GetSelectedPosition() const;
  // Chooses the position as the user would; ignored without the choice or for an unknown position.
  void SetPosition(KVODruReorderPosition& position);
  void SelectPosition(KVOCommand* sender, KVONotification* notification, KVOCommandClientData data);

 private:
  KVODlgEditor* _moved = nullptr;
  KVODlgEditor* _location = nullptr;
  KVODlgCombo* _position = nullptr;
  KVOClassHandle<KVOZukReorderNotifPosition> _notification;
};
