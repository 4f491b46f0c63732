#pragma once
// One value per property kind, each with its own "is set" state, so that reading all kinds fills one
// object in turn. Getters answer S_OK with the value, or E_FAIL and leave the outputs alone when the
// property is not set.
#include "KVOTypes.h"
#include "KVOVisPropertyType.h"

class KVOVisPropertiesValues {
 public:
  KVOVisPropertiesValues() = default;

  void SetColor(unsigned red, unsigned green, unsigned blue, int flag = 0);
  HRESULT GetColor(unsigned& red, unsigned& green, unsigned& blue) const;
  HRESULT GetColor(int& red, int& green, int& blue) const;
  void SetOpacity(unsigned opacity, int flag = 0);
  HRESULT GetOpacity(unsigned& opacity) const;
  HRESULT GetOpacity(int& opacity) const;
  void SetSymbol(int symbol, int flag = 0) { Set(KVOVPSymbol, symbol, flag); }
  HRESULT GetSymbol(int& symbol) const { return Get(KVOVPSymbol, symbol); }
  void SetLineType(int type, int flag = 0) { Set(KVOVPLineType, type, flag); }
  HRESULT GetLineType(int& type) const { return Get(KVOVPLineType, type); }
  void SetWidth(int width, int flag = 0) { Set(KVOVPWidth, width, flag); }
  HRESULT GetWidth(int& width) const { return Get(KVOVPWidth, width); }
  void SetAsmLevel(int level, int flag = 0) { Set(KVOVPAsmLevel, level, flag); }
  HRESULT GetAsmLevel(int& level) const { return Get(KVOVPAsmLevel, level); }
  void SetLayer(int layer, int flag = 0) { Set(KVOVPLayer, layer, flag); }
  HRESULT GetLayer(int& layer) const { return Get(KVOVPLayer, layer); }
  // 0 shown, 1 hidden, 2 and 3 their "no swap" forms.
  void SetShowAttr(int show, int flag = 0) { Set(KVOVPShow, show, flag); }
  HRESULT GetShowAttr(int& show) const { return Get(KVOVPShow, show); }
  void SetPickAttr(int pick, int flag = 0) { Set(KVOVPPick, pick, flag); }
  HRESULT GetPickAttr(int& pick) const { return Get(KVOVPPick, pick); }
  void SetLowIntAttr(int lowInt, int flag = 0) { Set(KVOVPLowInt, lowInt, flag); }
  HRESULT GetLowIntAttr(int& lowInt) const { return Get(KVOVPLowInt, lowInt); }
  void SetRenderingAttr(int rendering, int flag = 0) { Set(KVOVPRendering, rendering, flag); }
  HRESULT GetRenderingAttr(int& rendering) const { return Get(KVOVPRendering, rendering); }

  bool IsSet(KVOVisPropertyType type) const;
  bool IsEmpty() const;
  // The flag given with the last set of that property (passed on unchanged).
  int GetFlag(KVOVisPropertyType type) const;
  // Copies one property (set or not) from other; type 11 copies them all.
  void CopyProperty(const KVOVisPropertiesValues& other, KVOVisPropertyType type);
  void Unset(KVOVisPropertyType type);

  bool operator==(const KVOVisPropertiesValues& other) const;

 private:
  struct Slot {
    bool set = false;
    int flag = 0;
    int value = 0;
    bool operator==(const Slot&) const = default;
  };
  void Set(KVOVisPropertyType type, int value, int flag);
  HRESULT Get(KVOVisPropertyType type, int& value) const;

  Slot _slots[KVOVPAllPropertyType];
  unsigned _rgb[3] = {0, 0, 0};
};
