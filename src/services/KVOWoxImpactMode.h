#pragma once
// How a change of an element's vis properties reaches its linear body: not at all, as a solid of a body,
// or as an element of a shape body.
enum KVOWoxImpactMode : int { KVOWoxNoImpact = 0, KVOWoxSolidBodyImpact = 1, KVOWoxShapeBodyImpact = 2 };
