// The software rendering of reps: a box against a stored image, hidden surfaces, colours and what is
// refused.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "KVO3DBagRep.h"
#include "KVO3DLineRep.h"
#include "KVO3DPointRep.h"
#include "KVOPrint3DRepImage.h"
#include "KVORasterImage.h"
#include "KVORegularFile.h"
#include "KVOSurfacicRep.h"
#include "KVOTestEnvironment.h"

namespace {
// A square face of side 2 centred on (0, 0, z), facing the z axis.
KVOClassHandle<KVOSurfacicRep> Square(float z, float half = 1.f) {
  // The corners run counter-clockwise seen from positive z, and the two triangles share the
  // diagonal from corner 0 to corner 2. With the default half of 1 the side is 2.
  KVOClassHandle<KVOSurfacicRep> face(new KVOSurfacicRep);
  EXPECT_EQ(S_OK, face->SetMesh({-half, -half, z, half, -half, z, half, half, z, -half, half, z},
                                {0, 1, 2, 0, 2, 3}));
  return face;
}

// The type says which geometry the colour is stored for. The default suits faces and the bags
// around them; a line needs KVOVPLine.
void Paint(KVORep* rep, unsigned r, unsigned g, unsigned b, int type = KVOVPMesh) {
  KVOVisPropertiesValues colour;
  colour.SetColor(r, g, b);
  rep->SetGraphicAttribute(type, KVOVPColor, colour);
}

// Seen from above along -z, the squares fill the middle of the image.
KVOClassHandle<KVORasterImage> RenderFromAbove(KVORep* rep, int side = 16,
                                               int projection = KVO3DViewpoint::Parallel) {
  // Sets up the same view for each test: the eye at z 10, looking down, with y up. At the default
  // side of 16 the 4 units across make 4 pixels a unit, so the origin falls on pixel 8, 8. The
  // result is null when the rendering is refused.
  KVOClassHandle<KVOPrint3DRepImage> image(new KVOPrint3DRepImage(rep, side, side));
  KVO3DViewpoint* v = image->GetViewpoint();
  v->SetProjectionType(projection);
  v->SetOrigin({0.f, 0.f, 10.f});
  v->SetSightDirection({0.f, 0.f, -1.f});
  v->SetUpDirection({0.f, 1.f, 0.f});
  v->SetZoom(0.5f);  // 4 units across
  v->SetAngle(30.f);
  KVOClassHandle<KVORasterImage> out;
  out.Attach(image->RenderFormat(KVOPrint3DRepImage::RGB24, 0.0));
  return out;
}

// Gives the pixel as text, so a failed comparison prints the three channels.
std::string PixelOf(KVORasterImage* image, int x, int y) {
  const unsigned char* p = image->PixelAt(x, y);
  return std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]);
}

// A unit box of six coloured faces, its twelve edges in black and a red point on a corner.
KVOClassHandle<KVO3DBagRep> Box() {
  KVOClassHandle<KVO3DBagRep> box(new KVO3DBagRep);
  // Corners 0 to 3 go round the bottom at z 0, and 4 to 7 stand above them in the same order, so
  // corner k + 4 lies over corner k.
  const float c[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                         {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
  // Each row lists the corners of a face counter-clockwise seen from outside the box. The bottom,
  // 0, 3, 2, 1, therefore runs the other way round from the top, 4, 5, 6, 7.
  const int faces[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4},
                           {2, 3, 7, 6}, {1, 2, 6, 5}, {0, 4, 7, 3}};
  const unsigned colours[6][3] = {{200, 60, 60},  {60, 200, 60},  {60, 60, 200},
                                  {200, 200, 60}, {200, 60, 200}, {60, 200, 200}};
  for (int f = 0; f < 6; ++f) {
    std::vector<float> v;
    // The corners are copied for each face, twelve floats in all, so the triangle indices below
    // count from 0 within that face and not over the whole box.
    for (int k : faces[f]) v.insert(v.end(), c[k], c[k] + 3);
    KVOClassHandle<KVOSurfacicRep> face(new KVOSurfacicRep(f + 1));
    EXPECT_EQ(S_OK, face->SetMesh(v, {0, 1, 2, 0, 2, 3}));
    Paint(face.get(), colours[f][0], colours[f][1], colours[f][2]);
    box->AddChild(face.get());
  }
  // The first four edges go round the bottom, the next four round the top, and the last four join
  // the two.
  const int edges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                            {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
  for (const auto& e : edges) {
    float p[6] = {c[e[0]][0], c[e[0]][1], c[e[0]][2], c[e[1]][0], c[e[1]][1], c[e[1]][2]};
    KVOClassHandle<KVO3DLineRep> line(new KVO3DLineRep(p));
    line->SetColor(7);
    box->AddChild(line.get());
  }
  // Corner 5 is at 1, 0, 1, where three edges meet, so the point competes with lines and faces at
  // the same depth.
  KVOClassHandle<KVO3DPointRep> corner(new KVO3DPointRep(c[5], 1));
  corner->SetColor(1);
  box->AddChild(corner.get());
  return box;
}
}  // namespace

TEST(KVOPrint3DRepImage, BoxMatchesTheStoredImage) {
  KVOClassHandle<KVO3DBagRep> box = Box();
  // The viewpoint is left as the image creates it, so a change to its defaults alters this picture
  // as well as a change to the drawing.
  KVOClassHandle<KVOPrint3DRepImage> image(new KVOPrint3DRepImage(box.get(), 32, 32));
  KVOClassHandle<KVORasterImage> out;
  out.Attach(image->RenderFormat(KVOPrint3DRepImage::RGB24, 0.0));
  ASSERT_TRUE(out);
  std::string expected, problem;
  const std::string stored = KVOTestSourceDir() + "/tests/visu/images/box32.ppm";
  ASSERT_TRUE(KVORegularFile::Read(stored, 1 << 20, expected, problem)) << problem;
  // The comparison is byte for byte, header included, with no tolerance: one channel of one pixel
  // off by one fails the test.
  if (out->ToPPM() != expected) {
    // The picture just made goes to the temporary directory so it can be looked at next to the
    // stored one, which is left as it is.
    std::string actual = KVOTestTempDir() + "/box32.ppm";
    KVORegularFile::Replace(actual, out->ToPPM(), problem);
    FAIL() << "the box renders otherwise than " << stored << "; see " << actual;
  }
}

TEST(KVOPrint3DRepImage, NearerFaceHidesTheFartherInEitherOrder) {
  // With the eye at z 10 the near face is 9 units away and the far one 11. Trying both orders
  // rules out that the face drawn last simply wins.
  for (bool nearFirst : {true, false}) {
    KVOClassHandle<KVOSurfacicRep> near = Square(1.f), far = Square(-1.f);
    Paint(near.get(), 255, 0, 0);
    Paint(far.get(), 0, 0, 255);
    KVOClassHandle<KVO3DBagRep> bag(new KVO3DBagRep);
    bag->AddChild(nearFirst ? near.get() : far.get());
    bag->AddChild(nearFirst ? far.get() : near.get());
    KVOClassHandle<KVORasterImage> out = RenderFromAbove(bag.get());
    ASSERT_TRUE(out);
    EXPECT_EQ("255,0,0", PixelOf(out.get(), 8, 8)) << "near face added first: " << nearFirst;
  }
}

TEST(KVOPrint3DRepImage, ColourOfEachKindOfRep) {
  // The line runs three units along x through the origin, and the point lies on it, so both cover
  // the centre pixel that is read.
  const float line[6] = {-1.5f, 0.f, 0.f, 1.5f, 0.f, 0.f};
  const float at[3] = {0.f, 0.f, 0.f};
  struct Case {
    const char* what;
    // The rep is built only when its case runs. Some of these lambdas capture the coordinates
    // above by reference, which works because those arrays outlive the loop.
    std::function<KVOClassHandle<KVORep>()> make;
    const char* pixel;  // at the centre of a 16 by 16 image
  } cases[] = {
      {"face of no colour", [] { return KVOClassHandle<KVORep>(Square(0.f).get()); }, "200,200,200"},
      {"face of its own colour",
       [] {
         KVOClassHandle<KVOSurfacicRep> f = Square(0.f);
         Paint(f.get(), 10, 20, 30);
         // The returned handle needs a reference of its own, since f is gone once the lambda
         // returns.
         return KVOClassHandle<KVORep>(f.get());
       },
       "10,20,30"},
      {"face of its global colour",
       [] {
         KVOClassHandle<KVOSurfacicRep> f = Square(0.f);
         // The colour is stored for the global type and not for the mesh, and the face must still
         // pick it up.
         Paint(f.get(), 40, 50, 60, KVOVPGlobalType);
         return KVOClassHandle<KVORep>(f.get());
       },
       "40,50,60"},
      {"face in a bag of a colour",
       [] {
         KVOClassHandle<KVO3DBagRep> bag(new KVO3DBagRep);
         // The face has no colour of its own, so the one on the bag reaches it instead of the
         // standard 200, 200, 200.
         Paint(bag.get(), 70, 80, 90);
         bag->AddChild(Square(0.f).get());
         return KVOClassHandle<KVORep>(bag.get());
       },
       "70,80,90"},
      {"line of a colour index",
       [&] {
         KVOClassHandle<KVO3DLineRep> l(new KVO3DLineRep(line));
         // Index 2 is drawn as pure green.
         l->SetColor(2);
         return KVOClassHandle<KVORep>(l.get());
       },
       "0,255,0"},
      {"line of a line colour",
       [&] {
         KVOClassHandle<KVO3DLineRep> l(new KVO3DLineRep(line));
         // Here the colour comes from the line attribute, with no index set.
         Paint(l.get(), 1, 2, 3, KVOVPLine);
         return KVOClassHandle<KVORep>(l.get());
       },
       "1,2,3"},
      {"point of a colour index",
       [&] {
         KVOClassHandle<KVO3DPointRep> p(new KVO3DPointRep(at, 1));
         p->SetColor(4);
         return KVOClassHandle<KVORep>(p.get());
       },
       "255,255,0"},
  };
  for (const Case& c : cases) {
    KVOClassHandle<KVORep> rep = c.make();
    KVOClassHandle<KVORasterImage> out = RenderFromAbove(rep.get());
    ASSERT_TRUE(out);
    EXPECT_EQ(c.pixel, PixelOf(out.get(), 8, 8)) << c.what;
  }
}

TEST(KVOPrint3DRepImage, HiddenRepsAndWhatTheyHoldAreNotDrawn) {
  // The show mode is set on the bag alone, and the face inside must follow it.
  KVOClassHandle<KVO3DBagRep> bag(new KVO3DBagRep);
  bag->AddChild(Square(0.f).get());
  bag->SetShowMode(1);
  KVOClassHandle<KVORasterImage> out = RenderFromAbove(bag.get());
  ASSERT_TRUE(out);
  EXPECT_EQ(0, out->CountDrawnPixels());
  // Mode 0 shows and mode 1 hides. Showing the bag again proves that the empty image came from the
  // mode and not from a face that was never drawable.
  bag->SetShowMode(0);
  EXPECT_EQ(64, RenderFromAbove(bag.get())->CountDrawnPixels());  // 2 of 4 units across 16 pixels
}

TEST(KVOPrint3DRepImage, BagPlacementMovesWhatItHolds) {
  // The three axes are left unturned and unscaled, so the last vector, a shift of one unit along
  // x, is the whole effect of the matrix.
  const float x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, z[3] = {0, 0, 1}, right[3] = {1.f, 0.f, 0.f};
  KVOClassHandle<KVO3DBagRep> bag(new KVO3DBagRep);
  bag->SetMatrix(KVO4x4Matrix(x, y, z, right));
  bag->AddChild(Square(0.f, 0.5f).get());
  KVOClassHandle<KVORasterImage> out = RenderFromAbove(bag.get());
  ASSERT_TRUE(out);
  // One unit is four pixels: the square spans x 10 to 14 instead of 6 to 10.
  EXPECT_EQ("200,200,200", PixelOf(out.get(), 12, 8));
  // The expected value is the background colour. Pixel 7 would be covered had the square stayed in
  // the middle.
  EXPECT_EQ(std::string("40,48,64"), PixelOf(out.get(), 7, 8));
}

TEST(KVOPrint3DRepImage, ConicProjectionShowsTheNearerLarger) {
  KVOClassHandle<KVOSurfacicRep> near = Square(5.f, 0.5f), far = Square(-5.f, 0.5f);
  KVOClassHandle<KVORasterImage> nearImage = RenderFromAbove(near.get(), 64, KVO3DViewpoint::Conic);
  KVOClassHandle<KVORasterImage> farImage = RenderFromAbove(far.get(), 64, KVO3DViewpoint::Conic);
  ASSERT_TRUE(nearImage && farImage);
  // From the eye at z 10 the faces are 5 and 15 units away, so the nearer looks three times as
  // wide and covers about nine times the area. Asking for more than four times leaves room for
  // pixel rounding.
  EXPECT_GT(nearImage->CountDrawnPixels(), 4 * farImage->CountDrawnPixels());
  // Behind the eye nothing shows.
  KVOClassHandle<KVOSurfacicRep> behind = Square(20.f);
  // The face at z 20 lies behind the eye at z 10, which looks down; without a cut at the eye it
  // could be projected into the view.
  EXPECT_EQ(0, RenderFromAbove(behind.get(), 64, KVO3DViewpoint::Conic)->CountDrawnPixels());
}

TEST(KVOPrint3DRepImage, GeometryReachingFarOffIsDrawnWhereItShows) {
  // A line from far left to far right through the middle, and a face far larger than the view.
  const float across[6] = {-1e6f, 0.f, 0.f, 1e6f, 0.f, 0.f};
  KVOClassHandle<KVO3DLineRep> line(new KVO3DLineRep(across));
  line->SetColor(1);
  KVOClassHandle<KVORasterImage> out = RenderFromAbove(line.get());
  ASSERT_TRUE(out);
  // Sixteen pixels is one for each column, so the line is neither thickened nor cut short, and the
  // two end pixels below confirm that it reaches both borders.
  EXPECT_EQ(16, out->CountDrawnPixels());
  EXPECT_EQ("255,0,0", PixelOf(out.get(), 0, 8));
  EXPECT_EQ("255,0,0", PixelOf(out.get(), 15, 8));
  KVOClassHandle<KVOSurfacicRep> huge = Square(0.f, 1e6f);
  // The face covers the whole view, 16 by 16 pixels.
  EXPECT_EQ(256, RenderFromAbove(huge.get())->CountDrawnPixels());
  // Beyond what a pixel can be told apart at, what is drawn is rough, but drawn safely.
  const float far[3] = {1e30f, -1e30f, 0.f}, beyond[6] = {-1e30f, 0.f, 0.f, 1e30f, 1e30f, 0.f};
  KVOClassHandle<KVO3DPointRep> point(new KVO3DPointRep(far, 1));
  EXPECT_EQ(0, RenderFromAbove(point.get())->CountDrawnPixels());
  KVOClassHandle<KVO3DLineRep> rough(new KVO3DLineRep(beyond));
  // Only the return of an image is checked for this line and for the vast face, since their exact
  // pixels are not fixed.
  EXPECT_TRUE(RenderFromAbove(rough.get()));
  KVOClassHandle<KVOSurfacicRep> vast = Square(0.f, 1e30f);
  EXPECT_TRUE(RenderFromAbove(vast.get()));
}

TEST(KVOPrint3DRepImage, RefusesOtherFormatsAndSizes) {
  KVOClassHandle<KVOSurfacicRep> face = Square(0.f);
  // Each case breaks one rule and keeps the rest valid: a zero width, a negative height, a width
  // one past the limit, and another format.
  struct Case {
    int width, height;
    unsigned short format;
  } cases[] = {{0, 16, KVOPrint3DRepImage::RGB24},
               {16, -1, KVOPrint3DRepImage::RGB24},
               {KVOPrint3DRepImage::kMaxSide + 1, 16, KVOPrint3DRepImage::RGB24},
               {16, 16, 2}};
  for (const Case& c : cases) {
    KVOClassHandle<KVOPrint3DRepImage> image(new KVOPrint3DRepImage(face.get(), c.width, c.height));
    // The constructor takes the bad size without complaint; the refusal comes from RenderFormat,
    // as a null image.
    EXPECT_EQ(nullptr, image->RenderFormat(c.format, 0.0))
        << c.width << "x" << c.height << " format " << c.format;
  }
  // Without a rep the image is the background.
  KVOClassHandle<KVOPrint3DRepImage> empty(new KVOPrint3DRepImage(nullptr, 4, 2));
  KVOClassHandle<KVORasterImage> out;
  out.Attach(empty->RenderFormat(KVOPrint3DRepImage::RGB24, 0.0));
  ASSERT_TRUE(out);
  EXPECT_EQ(0, out->CountDrawnPixels());
  // The file is the header followed by three bytes a pixel: 4 times 2 times 3 is 24.
  EXPECT_EQ(std::string("P6\n4 2\n255\n").size() + 24, out->ToPPM().size());
}

// The calls are made on a face that already holds a valid mesh, so a refusal that had begun to
// store the new data would show in the two triangles counted at the end.
TEST(KVOSurfacicRep, MeshOfBrokenVerticesOrTrianglesIsRefusedWhole) {
  KVOClassHandle<KVOSurfacicRep> face = Square(0.f);
  // Four floats do not make whole vertices of three.
  EXPECT_EQ(E_INVALIDARG, face->SetMesh({0, 0, 0, 1}, {}));
  // Three vertices allow the indices 0 to 2, so 3 is one too far; the next call tries the other
  // side with -1.
  EXPECT_EQ(E_INVALIDARG, face->SetMesh({0, 0, 0, 1, 0, 0, 0, 1, 0}, {0, 1, 3}));
  EXPECT_EQ(E_INVALIDARG, face->SetMesh({0, 0, 0, 1, 0, 0, 0, 1, 0}, {0, -1, 2}));
  // Six indices make two triangles, those of the square from the start.
  EXPECT_EQ(2u, face->GetTriangles().size() / 3);
  EXPECT_EQ("triangles=2", face->DescribeGeometry());
}
