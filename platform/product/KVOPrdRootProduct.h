#pragma once
// The product of a part document, the root of its product structure: the first root of the document's
// product container that is a product flagged "FromKVOPart". It stands for the document's part, which
// lies in another container, so it shows that part without holding a link to it. A new part document's
// is made when its product container is initialised (PrdInitContainerForPrdStructure); a loaded one
// keeps what its file holds, and a second is never made: the container's factory refuses a product once
// the document has its own (KVOIAsmPiecesFactory), and linking the part to another product is refused.
class KVODocument;
class KVOSpecContainer;
class KVOSpecFeature;

class KVOPrdRootProduct {
 public:
  // Null when the document is no part document or has no product yet.
  static KVOSpecFeature* Of(KVODocument* document);
  // The part document whose product container this is, else null.
  static KVODocument* PartDocumentOf(const KVOSpecContainer* container);
  // The part a product shows: its "ShapeRep", else for the product of a part document that document's
  // part; null when it shows none.
  static KVOSpecFeature* ShownPart(KVOSpecFeature* product);
  // The document of the part a product shows: for the product of a part document that document, also
  // while its part container is left unread; null when it shows none.
  static KVODocument* DocumentShown(KVOSpecFeature* product);
  // A new product among the roots of the container, named by its part number when one is given, with
  // the attribute that holds its product context; null when the model refuses it.
  static KVOSpecFeature* Make(KVOSpecContainer* container, const char* partNumber);
};
