#pragma once
// The current-tool state record: nine flags of the object the current feature's tool flags were
// computed for, then the same nine of its father object. A new record has every flag at -1, so it
// never equals a computed one.
#include "KVONotification.h"

class KVOZOLTModifyModel : public KVONotification {
  KVO_DECLARE_CLASS
 public:
  enum Field {
    ToolMainBody,
    ToolLinked,
    ToolPartLinked,
    ToolSketchLinked,
    ToolSketchCount,  // 0, 1, or 2 for two or more
    ToolInSet,
    ToolInBody,
    ToolSheetMetal,
    ToolSheetMetalCaution,
    FatherMainBody,
    FatherLinked,
    FatherPartLinked,
    FatherSketchLinked,
    FatherSketchCount,
    FatherInSet,
    FatherInBody,
    FatherSheetMetal,
    FatherSheetMetalCaution,
    FieldCount
  };
  // The flags of one object, in field order.
  static constexpr int FlagCount = 9;

  KVOZOLTModifyModel();
  KVOZOLTModifyModel(const KVOZOLTModifyModel& other);
  ~KVOZOLTModifyModel() override;
  KVOZOLTModifyModel& operator=(const KVOZOLTModifyModel& other);
  bool operator==(const KVOZOLTModifyModel& other) const;
  bool operator!=(const KVOZOLTModifyModel& other) const { return !(*this == other); }

  int Get(Field field) const { return _fields[field]; }
  void Set(Field field, int value) { _fields[field] = value; }

 private:
  int _fields[FieldCount];
};
