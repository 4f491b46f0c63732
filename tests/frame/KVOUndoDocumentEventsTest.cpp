// What a document hears around the undo and redo of the changes made in it: before the step, the
// objects the step takes out of the model; after it, those that came back.
#include <gtest/gtest.h>

#include "KVODiaNoEngine.h"
#include "KVODocEvents.h"
#include "KVODocument.h"
#include "KVOEventSubscriber.h"
#include "KVOIDocEvents.h"
#include "KVOSpecNotification.h"
#include "KVOUndoRecord.h"

namespace {
// Checks, through plain strings, which events reach the subscribers of a document when an engine
// undoes or redoes a step. Records carry lists of Named objects they made or deleted, and change
// one shared int that stands for the model. A log subscribed to a document turns each notification
// into a line with the object names and the model's value at that moment, so a test can tell
// whether the event came before or after the replay. The fixture holds two documents and one
// engine; its tests log records into a transaction, commit it, replay it and compare what was
// heard.
class Named : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  explicit Named(std::string name) : name(std::move(name)) {}
  std::string name;
};
KVO_IMPLEMENT_CLASS(Named, Implementation, KVOBaseUnknown)

// A change in a document that made some objects and deleted others; the model is one value.
class DocumentChange : public KVOUndoRecord {
 public:
  // The old value is read from the model in the initializer list, before the body writes the new
  // one. A record built with 1 and then one built with 2 on a model of 0 therefore hold 0 to 1 and
  // 1 to 2.
  DocumentChange(KVODocument* document, int& model, int value, std::vector<std::string> made,
                 std::vector<std::string> deleted)
      : _document(document), _model(model), _old(model), _new(value) {
    for (const std::string& n : made) _made.Append(KVOBaseUnknown_var(new Named(n)));
    for (const std::string& n : deleted) _deleted.Append(KVOBaseUnknown_var(new Named(n)));
    // The change is made here, at construction: logging the record comes afterwards, and Redo is
    // for a later replay.
    _model = value;
  }
  HRESULT Undo() override {
    _model = _old;
    return S_OK;
  }
  HRESULT Redo() override {
    _model = _new;
    return S_OK;
  }
  // The cast goes through KVOIProviders, as it does where the tests subscribe, so the record names
  // its document by the same base pointer.
  KVOBaseUnknown* GetDocument() const override { return static_cast<KVOIProviders*>(_document.get()); }
  void ListMadeObjects(KVOListValKVOBaseUnknown_var& objects) const override { Add(_made, objects); }
  void ListDeletedObjects(KVOListValKVOBaseUnknown_var& objects) const override { Add(_deleted, objects); }

 private:
  static void Add(const KVOListValKVOBaseUnknown_var& from, KVOListValKVOBaseUnknown_var& to) {
    // These lists count from 1. The objects are appended without clearing the target, so several
    // records can gather theirs in one list.
    for (int i = 1; i <= from.Size(); ++i) to.Append(from[i]);
  }
  KVOClassHandle<KVODocument> _document;
  int& _model;
  int _old, _new;
  KVOListValKVOBaseUnknown_var _made, _deleted;
};

// Writes what a document heard, with the model's value and whether a replay ran at that moment.
class DocumentLog : public KVOEventSubscriber {
 public:
  DocumentLog(KVOBaseUnknown* document, const int& model, KVODiaNoEngine* engine)
      : _model(model), _engine(engine) {
    for (KVOCallbackEvent e : {KVODocEvents::BeforeModificationEvent(), KVODocEvents::AfterUndoRedoEvent()})
      AddCallback(document, e, KVO_CALLBACK_METHOD(DocumentLog::OnEvent));
  }
  void OnEvent(KVOCallbackEvent event, void*, KVONotification* notification, KVOSubscriberData, KVOCallback) {
    std::string line = std::string(event) + ":";
    // A null notification, or one of another type, fails the cast and leaves a line without names.
    if (auto* n = dynamic_cast<KVOSpecNotification*>(notification))
      for (int i = 1; i <= n->GetPath().Size(); ++i)
        line += " " + dynamic_cast<Named*>(n->GetPath()[i].get())->name;
    // The replay mark is there to be missed: the expected lines have no ", replaying", which shows
    // that both events are sent while the engine reports no replay running.
    line += " (model " + std::to_string(_model) + (_engine->IsUndoRedoRunning() ? ", replaying)" : ")");
    lines.push_back(line);
  }
  std::vector<std::string> lines;

 private:
  // Held by reference, so each line shows the value at the time of the event and not the one at
  // subscription.
  const int& _model;
  KVODiaNoEngine* _engine;
};

struct UndoDocumentEventsTest : ::testing::Test {
  UndoDocumentEventsTest() {
    for (KVODocument** d : {&part, &other}) KVODocument::Create("KVOPart", d);
  }
  ~UndoDocumentEventsTest() override {
    // The engine goes first because the records logged in it hold handles on the documents. Left
    // to the member destructors, it would go only after both Release calls below.
    engine = KVOClassHandle<KVODiaNoEngine>();
    part->Release();
    other->Release();
  }
  // A failed ASSERT in this helper ends the helper, not the test that called it.
  void Change(KVODocument* document, int value, std::vector<std::string> made,
              std::vector<std::string> deleted) {
    KVOClassHandle<DocumentChange> r(new DocumentChange(document, model, value, made, deleted));
    ASSERT_EQ(S_OK, engine->Log(r.get()));
  }
  int model = 0;
  KVODocument* part = nullptr;
  KVODocument* other = nullptr;
  KVOClassHandle<KVODiaNoEngine> engine{new KVODiaNoEngine};
};
}  // namespace

TEST_F(UndoDocumentEventsTest, AStepTellsWhatItTakesOutBeforeAndWhatCameBackAfter) {
  KVOClassHandle<DocumentLog> log(new DocumentLog(static_cast<KVOIProviders*>(part), model, engine.get()));
  int t = engine->NewTransaction(0);
  Change(part, 1, {"Pad.2"}, {"Pocket.1"});
  Change(part, 2, {"Sketch.3"}, {});
  ASSERT_EQ(S_OK, engine->CommitTransaction(t, t));
  ASSERT_EQ(S_OK, engine->Undo());
  ASSERT_EQ(S_OK, engine->Redo());
  // The undo takes out what both records made, in logged order, while the model is still 2;
  // Pocket.1 is back once it is 0. The redo swaps the two lists.
  EXPECT_EQ((std::vector<std::string>{
                "KVODocBeforeModification: Pad.2 Sketch.3 (model 2)",
                "KVODocAfterUndoRedo: Pocket.1 (model 0)",
                "KVODocBeforeModification: Pocket.1 (model 0)",
                "KVODocAfterUndoRedo: Pad.2 Sketch.3 (model 2)",
            }),
            log->lines);
  // Nothing left to redo: nothing is told.
  EXPECT_EQ(E_FAIL, engine->Redo());
  // The refused redo adds no line to the four of the undo and redo.
  EXPECT_EQ(4u, log->lines.size());
}

TEST_F(UndoDocumentEventsTest, EachDocumentHearsOfItsOwnObjectsOnly) {
  KVOClassHandle<DocumentLog> partLog(
      new DocumentLog(static_cast<KVOIProviders*>(part), model, engine.get()));
  KVOClassHandle<DocumentLog> otherLog(
      new DocumentLog(static_cast<KVOIProviders*>(other), model, engine.get()));
  int t = engine->NewTransaction(0);
  Change(part, 1, {"Pad.2"}, {});
  Change(other, 2, {"Point.9"}, {"Line.4"});
  // The part's two records lie on either side of the other document's, yet its objects are
  // expected together in one event.
  Change(part, 3, {"Pad.3"}, {});
  ASSERT_EQ(S_OK, engine->CommitTransaction(t, t));
  ASSERT_EQ(S_OK, engine->Undo());
  // Neither record of the part deleted anything, so the closing event still comes, with no names.
  // Both logs show model 3 before and model 0 after, so no record is undone until both documents
  // are told.
  EXPECT_EQ((std::vector<std::string>{"KVODocBeforeModification: Pad.2 Pad.3 (model 3)",
                                      "KVODocAfterUndoRedo: (model 0)"}),
            partLog->lines);
  EXPECT_EQ((std::vector<std::string>{"KVODocBeforeModification: Point.9 (model 3)",
                                      "KVODocAfterUndoRedo: Line.4 (model 0)"}),
            otherLog->lines);
}

// Subscribers ask the document for the names of its events rather than knowing them.
TEST(KVOIDocEvents, EveryKindOfDocumentNamesTheEventsItDispatches) {
  for (const char* kind : {"KVOPart", "KVOShape", "KVOProduct", "KVOProcess"}) {
    SCOPED_TRACE(kind);
    KVODocument* document = nullptr;
    ASSERT_EQ(S_OK, KVODocument::Create(kind, &document));
    KVOIDocEvents_var events(static_cast<KVOIProviders*>(document));
    ASSERT_TRUE(!!events);
    // The texts are compared, not the pointers.
    EXPECT_STREQ(KVODocEvents::AfterUndoRedoEvent(), events->GetAfterUndoRedoEventName());
    EXPECT_STREQ(KVODocEvents::BeforeModificationEvent(), events->GetBeforeModificationEventName());
    EXPECT_STREQ(KVODocEvents::UpdateAfterEvent(), events->GetUpdateAfterEventName());
    EXPECT_STREQ(KVODocEvents::PasteEvent(), events->GetPasteEventName());
    EXPECT_STREQ(KVODocEvents::RedrawPartNodesEvent(), events->GetRedrawPartNodesEventName());
    // The interface handle is emptied while the document is still held, before the test gives up
    // its own reference.
    events = NULL_var;
    document->Release();
  }
}

TEST_F(UndoDocumentEventsTest, ASubscriberToTheUndoRedoEventTheDocumentNamesHearsTheUndo) {
  KVOBaseUnknown* document = static_cast<KVOIProviders*>(part);
  KVOIDocEvents_var events(document);
  ASSERT_TRUE(!!events);
  struct Heard : KVOEventSubscriber {
    void OnEvent(KVOCallbackEvent, void*, KVONotification*, KVOSubscriberData, KVOCallback) { ++count; }
    int count = 0;
  };
  KVOClassHandle<Heard> heard(new Heard);
  // The subscription uses the name the document returned, not the constant, so it hears the undo
  // only if the two agree.
  heard->AddCallback(document, events->GetAfterUndoRedoEventName(), KVO_CALLBACK_METHOD(Heard::OnEvent));
  int t = engine->NewTransaction(0);
  Change(part, 1, {"Pad.2"}, {});
  ASSERT_EQ(S_OK, engine->CommitTransaction(t, t));
  // The commit alone must not send the event; the undo after it sends it once.
  EXPECT_EQ(0, heard->count);
  ASSERT_EQ(S_OK, engine->Undo());
  EXPECT_EQ(1, heard->count);
  // The part lives until the fixture's destructor, longer than this local subscriber, so the
  // callback is removed first.
  heard->RemoveSubscriberCallbacks(document);
}
