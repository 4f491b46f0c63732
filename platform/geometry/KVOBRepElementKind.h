#pragma once
// The kind of topological element a B-Rep object designates; the value is the dimension of its cell.
enum KVOBRepElementKind { KVOBRepNoElement = -1, KVOBRepVertex = 0, KVOBRepEdge = 1, KVOBRepFace = 2 };
