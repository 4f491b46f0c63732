/*
 * Turns typed preference calls into reads and writes of named entries in the base setting
 * controller. Flags are folded to 0 or 1 before they are written, while modes pass a range check
 * in WriteMode first. The entry names used here must match those in the constructor's table, which
 * also ties the modes and some flags to their change events.
 */
#pragma once
// The part-infrastructure preference controller, made by name ("KVOZukPartInfrastructurePreferencesCtrl"),
// one per process, its values in the setting repository "PartInfrastructurePreferences"; every
// preference is off (0) unless set. Each mode's own event is its name followed by "Changed".
#include "KVOIDruPartInfrastructurePreferencesAtt.h"
#include "KVOSysSettingController.h"

class KVOZukPartInfrastructurePreferencesCtrl : public KVOSysSettingController,
                                                public KVOIDruPartInfrastructurePreferencesAtt {
  KVO_DECLARE_CLASS
  KVO_OWN_INTERFACES(KVOZukPartInfrastructurePreferencesCtrl, KVOSysSettingController,
                     KVOIDruPartInfrastructurePreferencesAtt)
 public:
  // The process's controller, without a reference for the caller.
  static KVOZukPartInfrastructurePreferencesCtrl* Instance();
  // A function rather than a member, so the constructor can pass it to the base class before this
  // object is built.
  static const char* RepositoryName() { return "PartInfrastructurePreferences"; }

  const char* GetChangeEventName() override { return Param_Updated(); }
  HRESULT GetEditInAssemblyContext(unsigned char& v) override { return ReadFlag("EditInAssemblyContext", v); }
  // Any non-zero byte is stored as 1: a v of 2 is written as 1. The caller has no say in
  // publishing here, unlike in the setters that take publish.
  HRESULT SetEditInAssemblyContext(unsigned char v) override {
    return WriteSetting("EditInAssemblyContext", v ? 1 : 0);
  }
  // A different entry from KeepLinkWithSelectedObject of KVOZukPartInfrastructureSettingCtrl;
  // writing one does not write the other.
  HRESULT GetKeepLinkWithSelection(unsigned char& v) override { return ReadFlag("KeepLinkWithSelection", v); }
  HRESULT SetKeepLinkWithSelection(unsigned char v) override {
    return WriteSetting("KeepLinkWithSelection", v ? 1 : 0);
  }
  HRESULT GetContextualCommandPaths(unsigned char& v) override {
    return ReadFlag("ContextualCommandPaths", v);
  }
  HRESULT SetContextualCommandPaths(unsigned char v) override {
    return WriteSetting("ContextualCommandPaths", v ? 1 : 0);
  }

  HRESULT GetDatumMode(int& v) override { return ReadSetting("DatumMode", v); }
  // A value out of range is refused with E_INVALIDARG before anything is written, whatever publish
  // says.
  HRESULT SetDatumMode(int v, bool publish) override { return WriteMode("DatumMode", v, publish); }
  // The constructor's table and the getter below both use this constant, so the event registered
  // and the name told to listeners stay the same.
  static constexpr const char* DatumModeEvent = "DatumModeChanged";
  const char* GetDatumModeChangeEventName() override { return DatumModeEvent; }
  HRESULT GetInsertMode(int& v) override { return ReadSetting("InsertMode", v); }
  HRESULT SetInsertMode(int v, bool publish) override { return WriteMode("InsertMode", v, publish); }
  static constexpr const char* InsertModeEvent = "InsertModeChanged";
  const char* GetInsertModeChangeEventName() override { return InsertModeEvent; }
  HRESULT GetAddGraph(unsigned char& v) override { return ReadFlag("AddGraph", v); }
  // A flag needs no range check: 5 is written as 1, where a mode of 5 would be refused.
  HRESULT SetAddGraph(unsigned char v, bool publish) override {
    return WriteSetting("AddGraph", v ? 1 : 0, publish);
  }
  static constexpr const char* AddGraphEvent = "AddGraphChanged";
  const char* GetAddGraphChangeEventName() override { return AddGraphEvent; }
  HRESULT GetSketchList(unsigned char& v) override { return ReadFlag("SketchList", v); }
  HRESULT SetSketchList(unsigned char v, bool publish) override {
    return WriteSetting("SketchList", v ? 1 : 0, publish);
  }
  static constexpr const char* SketchListEvent = "SketchListChanged";
  const char* GetSketchListChangeEventName() override { return SketchListEvent; }
  HRESULT GetGridFilter(int& v) override { return ReadSetting("GridFilter", v); }
  HRESULT SetGridFilter(int v, bool publish) override { return WriteMode("GridFilter", v, publish); }
  static constexpr const char* GridFilterEvent = "GridFilterChanged";
  const char* GetGridFilterChangeEventName() override { return GridFilterEvent; }
  HRESULT GetBranch(int& v) override { return ReadSetting("Branch", v); }
  HRESULT SetBranch(int v, bool publish) override { return WriteMode("Branch", v, publish); }
  static constexpr const char* BranchEvent = "BranchChanged";
  const char* GetBranchChangeEventName() override { return BranchEvent; }
  // Branch and C1Branch are separate entries with separate events; setting one does not write the
  // other.
  HRESULT GetC1Branch(int& v) override { return ReadSetting("C1Branch", v); }
  HRESULT SetC1Branch(int v, bool publish) override { return WriteMode("C1Branch", v, publish); }
  static constexpr const char* C1BranchEvent = "C1BranchChanged";
  const char* GetC1BranchChangeEventName() override { return C1BranchEvent; }

 private:
  // Private, so that Instance stays the one way to get a controller.
  KVOZukPartInfrastructurePreferencesCtrl();
  // A mode of 0, 1 or 2.
  HRESULT WriteMode(const char* name, int value, bool publish) {
    // For example 2 is written, while 3 and -1 give E_INVALIDARG and leave the stored value as it
    // was.
    return value < 0 || value > 2 ? E_INVALIDARG : WriteSetting(name, value, publish);
  }
};
