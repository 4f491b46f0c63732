#pragma once
// Builds part documents in a few lines, for tests, benchmarks and the host's sample part. A new builder
// holds a document with its part, the main body "PartBody", the external-reference set and the second
// reserved set. Every creation is reported as the modeler reports it; nothing is updated.
#include <string>
#include <vector>

#include "KVODocument.h"
#include "KVOSpecFeature.h"

class KVOPartBuilder {
 public:
  // A quiet builder reports nothing until Report(), as a document read from a file reports nothing.
  explicit KVOPartBuilder(const char* kind = "KVOPart", bool quiet = false);
  ~KVOPartBuilder();
  KVOPartBuilder(const KVOPartBuilder&) = delete;
  KVOPartBuilder& operator=(const KVOPartBuilder&) = delete;

  KVODocument* Document() const { return _document; }
  KVOSpecFeature* Part() const { return _part; }
  KVOSpecFeature* MainBody() const { return _mainBody; }
  // Hands the document over with one reference; the builder keeps none.
  KVODocument* Release();
  // Changes are reported from now on.
  void Report();

  // Any catalog type under a father; throws std::runtime_error naming the problem when refused.
  KVOSpecFeature* Add(KVOSpecFeature* father, const char* lateType, const char* alias);
  KVOSpecFeature* Body(const char* alias);
  KVOSpecFeature* Set(const char* alias, bool ordered, KVOSpecFeature* father = nullptr);
  KVOSpecFeature* Sketch(KVOSpecFeature* father, const char* alias, double size = 10.0);
  // Shape features take the previous shape feature of their body as main input.
  KVOSpecFeature* Pad(KVOSpecFeature* body, const char* alias, KVOSpecFeature* profile, double length = 20.0);
  KVOSpecFeature* Pocket(KVOSpecFeature* body, const char* alias, KVOSpecFeature* profile,
                         double depth = 5.0);
  // A boolean operation ("Add", "Remove", ...) in body, operating the given body.
  KVOSpecFeature* Boolean(KVOSpecFeature* body, const char* type, const char* alias, KVOSpecFeature* operand);
  KVOSpecFeature* Point(KVOSpecFeature* set, const char* alias, double x, double y, double z);
  KVOSpecFeature* Line(KVOSpecFeature* set, const char* alias, KVOSpecFeature* from, KVOSpecFeature* to);
  KVOSpecFeature* Plane(KVOSpecFeature* set, const char* alias, double z);
  KVOSpecFeature* Constraint(KVOSpecFeature* father, const char* alias, KVOSpecFeature* first,
                             KVOSpecFeature* second = nullptr, bool dimension = true);
  KVOSpecFeature* Parameter(const char* alias, double value, const char* type = "LengthParameter");
  void SetCurrent(KVOSpecFeature* feature);
  // The part's three reference planes, put first among its children.
  void ReferencePlanes();
  // The part's external-views extension with its representative and views of those names, in order,
  // and the document's external-view container when it has none yet.
  KVOSpecFeature* ExternalViews(const std::vector<std::string>& views);

  // The host's sample part: a main body of pad and pocket on sketches, a second body under a boolean
  // operation, a geometrical set of points, a line and a plane, an ordered geometrical set, constraints
  // and parameters. One reference for the caller.
  static KVODocument* BuildSample();
  // The sample with the external views "Front View" and "Top View" and its external-view container.
  static KVODocument* BuildSampleWithExternalViews();
  // A part of exactly n features (n >= 6): a main body with a sketch, a pad and a chain of pockets.
  static KVODocument* BuildChain(int n);

 private:
  void FillSample();
  KVOSpecFeature* LastShape(KVOSpecFeature* body) const;
  KVODocument* _document = nullptr;
  KVOSpecFeature* _part = nullptr;
  KVOSpecFeature* _mainBody = nullptr;
  bool _quiet = false;
};
