/*
 * Declares the contract for setting, resetting and reading an object's vis properties, as one list
 * of methods that a macro turns into the interface. The operations come in families: the plain
 * ones take a property type and a geometry type, the PropertiesAtt ones add an index and a mode,
 * and the OnePropertyAtt ones add a single option instead. Values travel through a
 * KVOVisPropertiesValues that the caller supplies by reference, for reads as well as writes, and
 * the HRESULT tells which source a read was answered from. The remaining methods find the owner or
 * the sender of a property, map a path to a geometry type and number, or answer what is defined or
 * editable.
 */
#pragma once
// Vis properties of an object, stored per (property type, geometry type). Reads answer 0 for the
// object's own value (or an owner's), KVO_VIS_STANDARD_VALUE_ONLY (0x40203) when only the standard
// value was supplied, and a negative code on failure. Index and mode are passed through.
#include "KVOInterface.h"
#include "KVOPathElement.h"
#include "KVOVisPropertiesValues.h"

// GetPropertyOwner returns a pointer to this same interface, so the name is declared before the
// list that mentions it.
class KVOIVisPropertiesAbstract;

// Each entry gives the result type, the method name, the parameters in parentheses, the bare
// argument names in parentheses and a last slot left empty. The argument names must repeat the
// parameters in the same order: GetPropertiesAtt pairs its five parameters with (values, type,
// geomType, index, mode). Most entries put the property type before the geometry type, but
// IsPropertyDefined takes geomType first, so check the order before copying an entry. The list is
// one logical line, so a line comment placed inside it would swallow the entries that follow.
#define KVOIVisPropertiesAbstract_METHODS(M)                                                              \
  M(HRESULT, SetProperties, (KVOVisPropertiesValues & values, KVOVisPropertyType type, int geomType),     \
    (values, type, geomType), )                                                                           \
  M(HRESULT, ResetProperties, (KVOVisPropertyType type, int geomType), (type, geomType), )                \
  M(HRESULT, GetProperties, (KVOVisPropertiesValues & values, KVOVisPropertyType type, int geomType),     \
    (values, type, geomType), )                                                                           \
  M(HRESULT, SetPropertiesAtt,                                                                            \
    (KVOVisPropertiesValues & values, KVOVisPropertyType type, int geomType, unsigned index, int mode),   \
    (values, type, geomType, index, mode), )                                                              \
  M(HRESULT, ResetPropertiesAtt, (KVOVisPropertyType type, int geomType, unsigned index, int mode),       \
    (type, geomType, index, mode), )                                                                      \
  M(HRESULT, GetPropertiesAtt,                                                                            \
    (KVOVisPropertiesValues & values, KVOVisPropertyType type, int geomType, unsigned index, int mode),   \
    (values, type, geomType, index, mode), )                                                              \
  M(HRESULT, GetStandardProperties,                                                                       \
    (KVOVisPropertiesValues & values, KVOVisPropertyType type, int geomType), (values, type, geomType), ) \
  M(HRESULT, GetSubTypeFromPath,                                                                          \
    (KVOPathElement & path, KVOVisPropertyType type, int& geomType, unsigned& number),                    \
    (path, type, geomType, number), )                                                                     \
  M(HRESULT, IsGeomTypeDefined, (int& geomType), (geomType), )                                            \
  M(KVOIVisPropertiesAbstract*, GetPropertyOwner, (int action, int geomType, unsigned index),             \
    (action, geomType, index), )                                                                          \
  M(HRESULT, FindSender, (KVOBaseUnknown * *sender), (sender), )                                          \
  M(HRESULT, GetPropertyNumber, (KVOVisPropertyType type, int geomType, unsigned& number),                \
    (type, geomType, number), )                                                                           \
  M(HRESULT, GetGraphicAttributSet, (int geomType, KVOVisPropertiesValues& values), (geomType, values), ) \
  M(HRESULT, IsEditableBy, (int editorType), (editorType), )                                              \
  M(HRESULT, SetOneProperty, (KVOVisPropertiesValues & values, KVOVisPropertyType type, int geomType),    \
    (values, type, geomType), )                                                                           \
  M(HRESULT, ResetOneProperty, (KVOVisPropertyType type, int geomType), (type, geomType), )               \
  M(HRESULT, GetOneProperty, (KVOVisPropertiesValues & values, KVOVisPropertyType type, int geomType),    \
    (values, type, geomType), )                                                                           \
  M(HRESULT, GetOneStandardProperty,                                                                      \
    (KVOVisPropertiesValues & values, KVOVisPropertyType type, int geomType), (values, type, geomType), ) \
  M(HRESULT, SetOnePropertyAtt,                                                                           \
    (KVOVisPropertiesValues & values, KVOVisPropertyType type, int geomType, int option),                 \
    (values, type, geomType, option), )                                                                   \
  M(HRESULT, ResetOnePropertyAtt, (KVOVisPropertyType type, int geomType, int option),                    \
    (type, geomType, option), )                                                                           \
  M(HRESULT, GetOnePropertyAtt,                                                                           \
    (KVOVisPropertiesValues & values, KVOVisPropertyType type, int geomType, int option),                 \
    (values, type, geomType, option), )                                                                   \
  M(const char*, GetPropertyName, (KVOVisPropertyType type), (type), )                                    \
  M(int, IsPropertyOwnerActivated, (), (), )                                                              \
  M(HRESULT, IsPropertyDefined, (int geomType, KVOVisPropertyType type), (geomType, type), )
// The method list is not passed here, so its macro name must stay the interface name followed by
// _METHODS.
KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIVisPropertiesAbstract, KVOBaseUnknown)
