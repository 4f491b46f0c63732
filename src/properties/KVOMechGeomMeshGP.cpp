/*
 * Attaches mesh graphic properties to 3D elements and levels the mesh and edge show modes the
 * first time a tie is made. CreateTie finds the adapter behind impl, joins the modes once per
 * adapter, then builds the chained tie. The result is written back through the ordinary setters.
 */
#include "KVOMechGeomMeshGP.h"

#include "KVOGraphicPropertiesOffer.h"
#include "KVOIEdgeGraphicProperties.h"
#include "KVOIMfMonoDimResult.h"
#include "KVOPoint.h"
#include "KVOWoxObjectQueries.h"

using KVOWoxObjectQueries::Answers;

KVO_IMPLEMENT_EXTENSION(KVOMechGeomMeshGP, DataExtension, KVOExtIMeshGraphicProperties,
                        "GeometricalElement3D")
// The adapter is made when its tie first needs it: that is when the show modes are joined.
KVO_BINDING_(CreateTIE, KVOIMeshGraphicProperties, KVOMechGeomMeshGP, ChainedTie, KVOGeomEltMeshGPPreCond,
             return KVOMechGeomMeshGP::CreateTie(impl))

void* KVOMechGeomMeshGP::CreateTie(KVOBaseUnknown* impl) {
  if (KVOMechGeomMeshGP* adapter = KVOImplementationAs<KVOMechGeomMeshGP>(impl);
      adapter && !adapter->_joined) {
    // Set before the join, so that a tie requested from inside JoinShowModes does not start a
    // second one.
    adapter->_joined = true;
    adapter->JoinShowModes();
  }
  return KVOCreateTie<KVOTieKVOIMeshGraphicProperties, KVOIMeshGraphicProperties, KVOMechGeomMeshGP>(impl,
                                                                                                     true);
}

void KVOMechGeomMeshGP::JoinShowModes() {
  KVOIEdgeGraphicProperties_var edge(this);
  if (!edge) return;
  const int edgeMode = edge->GetShowMode(), meshMode = GetShowMode();
  if (edgeMode == meshMode) return;
  // Mode 0 wins: edge 0 with mesh 1 sets the mesh to 0. Two different modes such as 1 and 3 stay
  // as they are.
  if (edgeMode == 0)
    SetShowMode(0);
  else if (meshMode == 0)
    edge->SetShowMode(0);
}

int KVOGeomEltMeshGPPreCond(KVOBaseUnknown* object, const IID* iid) {
  return KVOGraphicPropertiesOffer::OnSpecObject(object, iid, IID_KVOIMeshGraphicProperties,
                                                 {{Answers<KVOPoint>, 0}, {Answers<KVOIMfMonoDimResult>, 0}},
                                                 1);
}
