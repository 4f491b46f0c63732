#pragma once
// Pushes (Push) or pops (Pop) a named command set on an editor, at once from its constructor; the
// command then asks for its own end, so nobody holds it. A pop of a set the editor does not hold, an
// unknown action or no editor changes nothing (GetResult tells: E_FAIL, E_INVALIDARG).
#include "KVOCommand.h"

class KVOFrmEditor;

class KVOCommandSetCmd : public KVOCommand {
  KVO_DECLARE_CLASS
 public:
  static constexpr int Push = 0;
  static constexpr int Pop = 1;

  KVOCommandSetCmd(KVOFrmEditor* editor, const KVOString& name, int action, KVOCommand* father = nullptr);
  ~KVOCommandSetCmd() override;

  HRESULT GetResult() const { return _result; }

 private:
  HRESULT _result = E_INVALIDARG;
};
