#pragma once
// The placement of a 3D camera: where the eye is (origin), where it looks (sight direction, towards
// the target), which way is up, and its projection: conic (0) with a full angle in degrees, or
// parallel (1) with a zoom.
#include "KVOInterface.h"
#include "KVOMathPoint.h"

#define KVOI3DCamera_METHODS(M)                                      \
  M(int, GetProjectionType, (), (), )                                \
  M(void, SetProjectionType, (int type), (type), )                   \
  M(double, GetAngle, (), (), )                                      \
  M(void, SetAngle, (double degrees), (degrees), )                   \
  M(double, GetZoom, (), (), )                                       \
  M(void, SetZoom, (double zoom), (zoom), )                          \
  M(KVOMathPoint, GetOrigin, (), (), )                               \
  M(void, SetOrigin, (const KVOMathPoint& origin), (origin), )       \
  M(KVOMathPoint, GetSightDirection, (), (), )                       \
  M(void, SetSightDirection, (const KVOMathPoint& sight), (sight), ) \
  M(KVOMathPoint, GetUpDirection, (), (), )                          \
  M(void, SetUpDirection, (const KVOMathPoint& up), (up), )          \
  M(KVOMathPoint, GetTarget, (), (), )                               \
  M(void, SetTarget, (const KVOMathPoint& target), (target), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOI3DCamera, KVOBaseUnknown)
