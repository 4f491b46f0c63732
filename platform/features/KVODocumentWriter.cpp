/*
 * Writes a document as one JSON object: its own values first, then its containers, each with the
 * ids of its roots and its features in full. Links between features are written as ids. One walk
 * over the model serves both entry points: WriteText gathers the text in a string, while WriteFile
 * passes it on in pieces and holds it to the reader's limits. The order of the calls is the order
 * of the output, so each key must be followed by its value.
 */
#include "KVODocumentWriter.h"

#include <cmath>
#include <stdexcept>

#include "KVODocument.h"
#include "KVODocumentHeader.h"
#include "KVODocumentReader.h"
#include "KVODocumentText.h"
#include "KVORegularFile.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"

namespace {
// A member that holds a list, each element written by write.
template <class Items, class Write>
void ListMember(KVODocumentText& out, const char* name, const Items& items, Write write) {
  out.Key(name);
  out.BeginList();
  for (const auto& item : items) write(item);
  out.EndList();
}

void WriteAttribute(KVODocumentText& out, const KVOSpecContainer& c, const KVOSpecFeature& f,
                    const KVOSpecAttribute& a) {
  out.BeginObject();
  out.Key("name");
  out.Text(a.name);
  out.Key("kind");
  out.Whole(a.kind);
  out.Key("quality");
  out.Whole(a.quality);
  if (a.kind == tk_list) {
    out.Key("element");
    out.Whole(a.elementKind);
  }
  // An attribute without a value gets no "value" member, which keeps an integer never set apart
  // from one set to 0. Kinds other than these three have none either.
  if (a.valued && (a.kind == tk_integer || a.kind == tk_double || a.kind == tk_string)) {
    out.Key("value");
    if (a.kind == tk_integer) {
      out.Whole(a.intValue);
    } else if (a.kind == tk_string) {
      out.Text(a.stringValue);
    } else {
      // JSON holds no such number, and the reader would refuse what stood in its place.
      if (!std::isfinite(a.doubleValue))
        throw std::domain_error("feature " + std::to_string(f.GetId()) + ": attribute " + a.name +
                                " holds a number that is not finite, which a document cannot keep");
      out.Real(a.doubleValue);
    }
  }
  // References to features that left the model are not written.
  if (!a.refs.empty())
    ListMember(out, "refs", a.refs, [&](unsigned id) {
      // The list is begun before the ids are looked up, so references that have all left the model
      // give an empty list, not a missing member. The lookup covers only the container being
      // written.
      if (c.Find(id)) out.Whole(id);
    });
  if (!a.ints.empty()) ListMember(out, "ints", a.ints, [&](int v) { out.Whole(v); });
  if (!a.reals.empty()) ListMember(out, "reals", a.reals, [&](double v) { out.Real(v); });
  out.EndObject();
}

void WriteFeature(KVODocumentText& out, const KVOSpecContainer& c, KVOSpecFeature& f) {
  out.BeginObject();
  out.Key("id");
  out.Whole(f.GetId());
  out.Key("type");
  out.Text(f.GetType());
  if (!f.GetAlias().IsEmpty()) {
    out.Key("alias");
    out.Text(f.GetAlias().str());
  }
  // Children are given by id and not written in place, so a deep feature tree adds no nesting to
  // the JSON, whose depth is limited.
  if (!f.GetChildren().empty())
    ListMember(out, "children", f.GetChildren(), [&](KVOSpecFeature* child) { out.Whole(child->GetId()); });
  out.Key("active");
  out.Boolean(f.IsActive());
  out.Key("show");
  out.Whole(f.GetShowState());
  out.Key("upToDate");
  out.Boolean(f.IsUpToDate() != 0);
  out.Key("stamp");
  out.Whole(f.GetUpdateStamp());
  out.Key("error");
  out.Whole(f.GetErrorStatus());
  if (!f.GetProperties().empty())
    ListMember(out, "properties", f.GetProperties(), [&](const std::string& p) {
      KVODocumentHeader::WriteProperty(out, p, f.GetPropertyValues());
    });
  if (!f.GetAttributes().empty())
    ListMember(out, "attributes", f.GetAttributes(),
               [&](const KVOSpecAttribute& a) { WriteAttribute(out, c, f, a); });
  out.EndObject();
}

void WriteContainer(KVODocumentText& out, const char* name, const KVOSpecContainer& c) {
  out.Key(name);
  out.BeginObject();
  ListMember(out, "roots", c.GetRoots(), [&](KVOSpecFeature* r) { out.Whole(r->GetId()); });
  ListMember(out, "features", c.AllFeatures(), [&](KVOSpecFeature* f) { WriteFeature(out, c, *f); });
  out.EndObject();
}

void Write(KVODocumentText& out, const KVODocument& document) {
  out.BeginObject();
  out.Key("format");
  out.Text("KVODocument");
  out.Key("version");
  out.Whole(1);
  out.Key("kind");
  out.Text(document.GetKind());
  out.Key("stamp");
  out.Whole(document.GetSpecContainerImpl()->CurrentStamp());
  document.GetHeader().Write(out);
  out.Key("containers");
  out.BeginObject();
  WriteContainer(out, "KVOPrtCont", *document.GetSpecContainerImpl());
  // The first container is written even when empty and this one only when it holds a feature; the
  // product container is written whenever the document has one.
  if (document.GetBRepContainerImpl()->Count())
    WriteContainer(out, "KVOMFBRP", *document.GetBRepContainerImpl());
  // No layout is written: a save puts the containers side by side.
  if (const KVOSpecContainer* product = document.GetProductContainerImpl())
    WriteContainer(out, "KVOProdCont", *product);
  out.EndObject();
  out.EndObject();
  // Finish must come last: it hands the remaining piece to the drain or, without one, cuts the
  // string back from its spare room to the text itself.
  out.Finish();
}
}  // namespace

std::string KVODocumentWriter::WriteText(const KVODocument& document) {
  std::string text;
  KVODocumentText out(text);
  Write(out, document);
  return text;
}

HRESULT KVODocumentWriter::WriteFile(const KVODocument& document, const std::string& path,
                                     std::string& error) {
  // A file the reader would refuse is not written: saving it would lose the document.
  size_t features = document.GetSpecContainerImpl()->Count() + document.GetBRepContainerImpl()->Count() +
                    (document.GetProductContainerImpl() ? document.GetProductContainerImpl()->Count() : 0);
  // The number of features is known before anything is written, so a document with too many never
  // reaches the target file.
  bool fits = features <= KVODocumentReader::kMaxFeatures;
  size_t bytes = 0;
  std::string problem;
  bool written = false;
  try {
    // Once the text is too large, the rest is only counted, for the problem's text.
    auto write = [&](const KVORegularFile::Put& put) {
      // The working buffer of the text, emptied into the drain whenever more room is needed and
      // once more at the end; bytes is therefore complete only after Write has returned.
      std::string piece;
      KVODocumentText out(piece, [&](std::string_view text) {
        bytes += text.size();
        // Once false, fits stays false, so no later piece is put after one that was left out.
        fits = fits && bytes <= KVODocumentReader::kMaxFileBytes;
        if (fits) put(text);
      });
      Write(out, document);
      return fits;
    };
    // With too many features the same walk runs with a put that does nothing, only to count the
    // bytes for the message; it returns fits, which is false already.
    written = fits ? KVORegularFile::Replace(path, write, problem) : write([](std::string_view) {});
  } catch (const std::exception& e) {
    // Text that is not UTF-8 and a value that is not finite are found only in the middle of the
    // walk, and their exceptions end here as an ordinary failure.
    error = path + ": cannot be written (" + e.what() + ")";
    return E_FAIL;
  }
  // Tested before written, so that a text over the limit is reported as too large and not by
  // whatever Replace left in problem.
  if (!fits) {
    error = path +
            ": cannot be written (the document is too large to be read back: " + std::to_string(features) +
            " features, " + std::to_string(bytes) + " bytes)";
    return E_FAIL;
  }
  if (!written) {
    error = path + ": " + problem;
    return E_FAIL;
  }
  return S_OK;
}
