#pragma once
// What caused a refresh inside a linear body.
enum KVOZukModifyMode : int {
  KVOZukModified = 0,       // the element changed, or the current feature did
  KVOZukSolidGeometry = 1,  // geometry refresh of a solid element passed on by a body
  KVOZukMainInput = 2,      // the main input of a geometrical element changed
  KVOZukChildAppended = 3,
  KVOZukChildRemoved = 4,
  KVOZukBodyStatus = 5,
  KVOZukComponent = 6
};
