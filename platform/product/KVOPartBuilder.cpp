/*
 * Creates a part document and fills it through small helpers that nearly all go through Add, which
 * turns a refused creation into an exception. The builder holds one document reference until
 * Release or its destructor gives it up, and its feature pointers belong to that document. Shape
 * helpers chain features by looking up the last shape of a body before adding the next, so the
 * order of calls decides the result. The static functions use a local builder and hand over its
 * document.
 */
#include "KVOPartBuilder.h"

#include <stdexcept>

#include "KVOIExtendable.h"
#include "KVOKind.h"
#include "KVOMfFeatureExtensionExt.h"
#include "KVOMfModel.h"
#include "KVOSpecContainer.h"

KVOPartBuilder::KVOPartBuilder(const char* kind, bool quiet) : _quiet(quiet) {
  if (FAILED(KVODocument::Create(kind, &_document)))
    throw std::runtime_error(std::string("cannot create a document of kind ") + (kind ? kind : ""));
  KVOSpecContainer* spec = _document->GetSpecContainerImpl();
  // Must come before the part is created, or the creation of the part and its reserved sets would
  // be reported.
  if (_quiet) spec->BeginQuiet();
  std::string error;
  _part = KVOMfModel::CreatePart(spec, "Part1", &error);
  if (!_part) throw std::runtime_error(error);
  _mainBody = _part->GetFeatureAttr("MainBody");
}

// Reporting is resumed while the document is still held, then the reference is dropped; after
// Release there is no document and neither step does anything.
KVOPartBuilder::~KVOPartBuilder() {
  Report();
  if (_document) _document->Release();
}

void KVOPartBuilder::Report() {
  if (!_quiet) return;
  // Cleared at once, so that a second call, such as the one from the destructor, does not end the
  // quiet period twice.
  _quiet = false;
  if (_document) _document->GetSpecContainerImpl()->EndQuiet();
}

KVODocument* KVOPartBuilder::Release() {
  // Comes before the pointer is cleared, because Report needs the document to end the quiet
  // period.
  Report();
  KVODocument* d = _document;
  _document = nullptr;
  return d;
}

KVOSpecFeature* KVOPartBuilder::Add(KVOSpecFeature* father, const char* lateType, const char* alias) {
  std::string error;
  // A null father means the part itself.
  KVOSpecFeature* f = KVOMfModel::CreateFeature(father ? father : _part, lateType, alias, &error);
  if (!f) throw std::runtime_error(error);
  return f;
}

void KVOPartBuilder::ReferencePlanes() {
  int position = 1;
  for (const char* alias : {"xy plane", "yz plane", "zx plane"}) {
    KVOSpecFeature* plane = Plane(_part, alias, 0.0);
    // Positions count from 1, so the planes take places 1, 2 and 3 in the order of the names,
    // ahead of the part's other children.
    _part->SetPosition(static_cast<KVOISpecObject*>(plane), position++);
    _part->AppendFeatureAttr("ReferencePlanes", plane);
  }
}

KVOSpecFeature* KVOPartBuilder::ExternalViews(const std::vector<std::string>& views) {
  KVOSpecContainer* container = _document->GetSpecContainerImpl();
  std::string error;
  // Creates features directly in the container, without a father, unlike Add; they are tied to the
  // part by the extension below.
  auto make = [&](const char* lateType, const char* alias) {
    KVOSpecFeature* f = container->CreateFeature(lateType, alias, &error);
    if (!f) throw std::runtime_error(error);
    return f;
  };
  KVOSpecFeature* extension = make("ExternalViews", "External Views");
  for (const std::string& view : views)
    extension->AppendFeatureAttr("Views", make("ExternalView", view.c_str()));
  // The extension gets its representative first, and it is attached to the part only if that
  // succeeded.
  if (FAILED(
          KVOMfFeatureExtensionExt::Represent(extension, make("levExternalViews_Rep", "External Views"))) ||
      FAILED(KVOIExtendable_var(static_cast<KVOISpecObject*>(_part))->AddExtension(extension)))
    throw std::runtime_error("the external views cannot extend the part");
  // The container is made once per document, so a second call adds another extension but reuses
  // the container.
  if (!_document->FindContainer("KVOExtViewCont")) {
    KVOBaseUnknown* made = nullptr;
    if (FAILED(_document->CreateContainer("KVOExtViewCont", &made)))
      throw std::runtime_error("the document cannot make its external-view container");
    made->Release();  // the document keeps its own
  }
  return extension;
}

KVOSpecFeature* KVOPartBuilder::Body(const char* alias) {
  return Add(_part, "MechanicalTool", alias);
}

KVOSpecFeature* KVOPartBuilder::Set(const char* alias, bool ordered, KVOSpecFeature* father) {
  // Without a father the set goes directly under the part.
  KVOSpecFeature* set = Add(father ? father : _part, "HYXTool", alias);
  set->SetIntegerAttr("Ordered", ordered ? 1 : 0);
  return set;
}

KVOSpecFeature* KVOPartBuilder::Sketch(KVOSpecFeature* father, const char* alias, double size) {
  KVOSpecFeature* s = Add(father, "Sketch", alias);
  s->SetDoubleAttr("Size", size);
  return s;
}

// Searches the direct children from the last one back, so sketches and constraints added after a
// shape are skipped. Returns null for a body without shapes, whose next shape then gets no main
// input.
KVOSpecFeature* KVOPartBuilder::LastShape(KVOSpecFeature* body) const {
  const auto& children = body->GetChildren();
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if ((*it)->IsSubTypeOf("MechanicalShapeFeature"_kind) || (*it)->IsSubTypeOf("BooleanOperation"_kind))
      return *it;
  return nullptr;
}

KVOSpecFeature* KVOPartBuilder::Pad(KVOSpecFeature* body, const char* alias, KVOSpecFeature* profile,
                                    double length) {
  // Looked up before the pad is added; afterwards the search would find the new pad and make it
  // its own input.
  KVOSpecFeature* previous = LastShape(body);
  KVOSpecFeature* pad = Add(body, "Pad", alias);
  pad->SetDoubleAttr("Length", length);
  // A pad without a profile is allowed and simply leaves the attribute unset.
  if (profile) pad->SetFeatureAttr("Profile", profile);
  if (previous) KVOMfModel::SetMainInput(pad, previous);
  return pad;
}

KVOSpecFeature* KVOPartBuilder::Pocket(KVOSpecFeature* body, const char* alias, KVOSpecFeature* profile,
                                       double depth) {
  // As for a pad, the previous shape must be found before the pocket joins the body.
  KVOSpecFeature* previous = LastShape(body);
  KVOSpecFeature* pocket = Add(body, "Pocket", alias);
  pocket->SetDoubleAttr("Length", depth);
  if (profile) pocket->SetFeatureAttr("Profile", profile);
  if (previous) KVOMfModel::SetMainInput(pocket, previous);
  return pocket;
}

KVOSpecFeature* KVOPartBuilder::Boolean(KVOSpecFeature* body, const char* type, const char* alias,
                                        KVOSpecFeature* operand) {
  KVOSpecFeature* previous = LastShape(body);
  KVOSpecFeature* op = Add(body, type, alias);
  // The earlier shape of the body is the main input and the operand is set apart from it. An
  // operand that is refused raises an exception, but the operation has already been added to the
  // body.
  if (previous) KVOMfModel::SetMainInput(op, previous);
  if (FAILED(KVOMfModel::SetOperatedBody(op, operand)))
    throw std::runtime_error("the operand must be a body");
  return op;
}

KVOSpecFeature* KVOPartBuilder::Point(KVOSpecFeature* set, const char* alias, double x, double y, double z) {
  KVOSpecFeature* p = Add(set, "GSMPoint", alias);
  p->SetDoubleAttr("X", x);
  p->SetDoubleAttr("Y", y);
  p->SetDoubleAttr("Z", z);
  return p;
}

KVOSpecFeature* KVOPartBuilder::Line(KVOSpecFeature* set, const char* alias, KVOSpecFeature* from,
                                     KVOSpecFeature* to) {
  KVOSpecFeature* l = Add(set, "GSMLine", alias);
  // With either point missing, the line is created without inputs or coordinates.
  if (from && to) {
    l->AppendFeatureAttr("Inputs", from);
    l->AppendFeatureAttr("Inputs", to);
    double x = from->GetDoubleAttr("X"), y = from->GetDoubleAttr("Y"), z = from->GetDoubleAttr("Z");
    // The direction is the full difference between the points, not a unit vector: from (0, 0, 0)
    // to (10, 0, 0), DX is 10 while Length is 1.0. The coordinates are copied now, so moving a
    // point later through its attributes does not change them here.
    double dx = to->GetDoubleAttr("X") - x, dy = to->GetDoubleAttr("Y") - y, dz = to->GetDoubleAttr("Z") - z;
    l->SetDoubleAttr("X", x);
    l->SetDoubleAttr("Y", y);
    l->SetDoubleAttr("Z", z);
    l->SetDoubleAttr("DX", dx);
    l->SetDoubleAttr("DY", dy);
    l->SetDoubleAttr("DZ", dz);
    l->SetDoubleAttr("Length", 1.0);
  }
  return l;
}

KVOSpecFeature* KVOPartBuilder::Plane(KVOSpecFeature* set, const char* alias, double z) {
  KVOSpecFeature* p = Add(set, "GSMPlane", alias);
  p->SetDoubleAttr("Z", z);
  return p;
}

KVOSpecFeature* KVOPartBuilder::Constraint(KVOSpecFeature* father, const char* alias, KVOSpecFeature* first,
                                           KVOSpecFeature* second, bool dimension) {
  // The kind of constraint is fixed at creation by its late type; the elements are then added in
  // order, and null ones are left out.
  KVOSpecFeature* c = Add(father, dimension ? "DimensionConstraint" : "ConstraintPRT", alias);
  if (first) c->AppendFeatureAttr("ConstrainedElements", first);
  if (second) c->AppendFeatureAttr("ConstrainedElements", second);
  return c;
}

KVOSpecFeature* KVOPartBuilder::Parameter(const char* alias, double value, const char* type) {
  KVOSpecFeature* p = Add(_part, type, alias);
  // The value is stored as a real number whatever the parameter type, which is also how
  // GetBooleanValue reads it.
  p->SetDoubleAttr("Value", value);
  return p;
}

void KVOPartBuilder::SetCurrent(KVOSpecFeature* feature) {
  KVOMfModel::SetCurrentFeature(_part, feature);
}

KVODocument* KVOPartBuilder::BuildSample() {
  KVOPartBuilder b;
  // Should filling throw, the local builder's destructor releases the document.
  b.FillSample();
  return b.Release();
}

// The order of the calls shapes the main body: Pocket.1 takes Pad.1 as main input, skipping
// Sketch.2 between them, and Add.1 takes Pocket.1. Pad.2 is the first shape of Body.2 and has no
// main input.
void KVOPartBuilder::FillSample() {
  KVOPartBuilder& b = *this;
  KVOSpecFeature* body = b.MainBody();
  KVOSpecFeature* sketch1 = b.Sketch(body, "Sketch.1", 10.0);
  // The omitted arguments make this a dimension constraint on a single element, while
  // Coincidence.1 below passes false to get a plain constraint on two.
  b.Constraint(sketch1, "Length.1", sketch1);
  KVOSpecFeature* pad = b.Pad(body, "Pad.1", sketch1, 20.0);
  KVOSpecFeature* sketch2 = b.Sketch(body, "Sketch.2", 4.0);
  b.Constraint(sketch2, "Coincidence.1", sketch2, pad, false);
  b.Pocket(body, "Pocket.1", sketch2, 5.0);
  KVOSpecFeature* body2 = b.Body("Body.2");
  KVOSpecFeature* sketch3 = b.Sketch(body2, "Sketch.3", 6.0);
  b.Pad(body2, "Pad.2", sketch3, 8.0);
  // Body.2 is filled before it is given to the operation as operand.
  KVOSpecFeature* add = b.Boolean(body, "Add", "Add.1", body2);
  KVOSpecFeature* gs = b.Set("Geometrical Set.1", false);
  KVOSpecFeature* p1 = b.Point(gs, "Point.1", 0, 0, 0);
  KVOSpecFeature* p2 = b.Point(gs, "Point.2", 10, 0, 0);
  b.Line(gs, "Line.1", p1, p2);
  b.Plane(gs, "Plane.1", 30.0);
  KVOSpecFeature* ogs = b.Set("Geometrical Set.2", true);
  b.Point(ogs, "Point.3", 0, 10, 0);
  b.Plane(ogs, "Plane.2", -5.0);
  b.Parameter("Length1", 20.0);
  b.Parameter("Angle1", 45.0, "AngleParameter");
  // The boolean operation becomes the current feature, although sets and parameters were created
  // after it.
  b.SetCurrent(add);
}

KVODocument* KVOPartBuilder::BuildSampleWithExternalViews() {
  KVOPartBuilder b;
  b.FillSample();
  // Added after the sample is complete, so its tree is built exactly as in BuildSample.
  b.ExternalViews({"Front View", "Top View"});
  return b.Release();
}

KVODocument* KVOPartBuilder::BuildChain(int n) {
  KVOPartBuilder b;
  KVOSpecFeature* body = b.MainBody();
  KVOSpecFeature* sketch = b.Sketch(body, "Sketch.1", 10.0);
  KVOSpecFeature* last = b.Pad(body, "Pad.1", sketch, 20.0);
  // Part, main body and the two reserved sets, the sketch and the pad are the first six.
  for (int i = 7; i <= n; ++i)
    last = b.Pocket(body, ("Pocket." + std::to_string(i - 6)).c_str(), sketch, 1.0);
  b.SetCurrent(last);
  return b.Release();
}
