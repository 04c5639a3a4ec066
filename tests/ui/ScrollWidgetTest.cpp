// The gradient, the page view and the recycling list, made from template data on the headless engine and
// dragged through its pointer events.
#include "engine/DrawList.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "ui/Widgets/Gradient.h"
#include "ui/Widgets/UIButton.h"
#include "ui/Widgets/UIDynamic.h"
#include "ui/Widgets/UIExtensions_PageView.h"
#include "tests/ui/UiFixture.h"

namespace {

// Builds widgets from JSON templates on the middle layer, drives them with pointer events or
// direct calls, and checks the state they end in: vertex colours, page positions, live rows and
// hover reports. Widgets made here sit at the centre of the screen, where the scripted drags
// begin. Their callbacks write into fixture members or locals that the test then compares. Pointer
// events are handled one per frame, so a check on their effect has to come after enough Frames.
// The list fixture reuses the template helper and attaches its recorders before a test calls Init.
class ScrollWidgetTest : public UiTest {
protected:
    engine::GameObject* Make(const std::string& json) {
        return engine::Instantiate(nlohmann::json::parse(json), screens->MiddleCanvas());
    }

    // A 600 x 400 page view with `pages` pages.
    UIExtensions_PageView* MakePages(int pages) {
        std::string children;
        // A comma goes before each page but the first, so zero pages give an empty array that
        // still parses. Row starts one view wide for any count; the page view widens it.
        for (int i = 0; i < pages; ++i)
            children += std::string(i ? "," : "") + R"({"name": "P)" + std::to_string(i) +
                        R"(", "size": [600, 400], "components": [{"type": "Image"}]})";
        // With inertia off the content stays where the pointer leaves it, so movement after a
        // release comes from the page view's glide. Clamped movement keeps a drag from passing
        // either end.
        engine::GameObject* view = Make(R"({"name": "Pages", "size": [600, 400],
            "components": [{"type": "Image"}, {"type": "ScrollRect", "content": "Row", "vertical": false,
                            "inertia": false, "movementType": "clamped"}, {"type": "UIExtensions_PageView"}],
            "children": [{"name": "Row", "size": [600, 400], "children": [)" + children + "]}]}");
        auto* pageView = view->GetComponent<UIExtensions_PageView>();
        // The callbacks capture the fixture, so all page views made in one test add to the same
        // counters. Nothing resets them between drags, which makes the expected values running
        // totals.
        pageView->OnPageChange = [this](int page) { changes.push_back(page); };
        pageView->OnDragEnd = [this] { ++dragEnds; };
        pageView->OnDrag = [this] { ++drags; };
        return pageView;
    }

    // Drags from the centre of the screen by dx canvas units, in steps, and lets go.
    void Drag(float dx) {
        backend->PointerDown(0, 0);
        for (int step = 1; step <= 8; ++step) backend->PointerMove(dx * step / 8, 0);
        backend->PointerUp(dx, 0);
        Frames(10 + 10);  // one frame per event, then the glide
    }

    static float Position(UIExtensions_PageView* view) {
        return view->gameObject()->GetComponent<engine::ScrollRect>()->horizontalNormalizedPosition();
    }

    std::vector<int> changes;
    int dragEnds = 0, drags = 0;
};

// A vertical list of 100-unit rows in a 300 x 500 view, five lines kept.
class RecyclingListTest : public ScrollWidgetTest {
protected:
    void SetUp() override {
        ScrollWidgetTest::SetUp();
        engine::GameObject* view = Make(R"({"name": "List", "size": [300, 500],
            "components": [{"type": "Image"}, {"type": "ScrollRect", "content": "Content", "horizontal": false,
                            "inertia": false, "movementType": "clamped"},
                           {"type": "UIDynamic", "arrangement": "vertical", "cellWidth": 300, "cellHeight": 100}],
            "children": [{"name": "Content", "size": [300, 0]}]})");
        list = view->GetComponent<UIDynamic>();
        scroll = view->GetComponent<engine::ScrollRect>();
        auto row = std::make_shared<engine::Template>();
        row->data = nlohmann::json::parse(R"({"name": "Row", "size": [300, 100], "components": [{"type": "Image"}]})");
        list->goItemPrefab = row;
        list->UpdateItem = [this](engine::GameObject*, int index) { filled.push_back(index); };
        list->CollectItem = [this](engine::GameObject*, int index) { collected.push_back(index); };
    }
    // A reused item keeps its object and takes a new Index, so the order of items() need not
    // follow the rows. Sorting lets a test compare which rows are live and nothing else.
    std::vector<int> Indices() const {
        std::vector<int> indices;
        for (UIDynamicItem* item : list->items()) indices.push_back(item->Index);
        std::sort(indices.begin(), indices.end());
        return indices;
    }
    // Counts idle items as well as live ones, since both stay children of Content. A count still
    // at 5 after scrolling shows that no further row was instantiated.
    int Made() const { return list->gameObject()->FindChild("Content")->childCount(); }

    UIDynamic* list = nullptr;
    engine::ScrollRect* scroll = nullptr;
    std::vector<int> filled, collected;
};

}  // namespace

TEST_F(ScrollWidgetTest, AGradientColoursTheVerticesByHeightAndSurvivesAFlatMesh) {
    Gradient gradient;
    gradient.topColor = engine::Color::FromHex(0xFF0000);
    gradient.bottomColor = engine::Color::FromHex(0x0000FF);
    engine::Mesh mesh;
    mesh.Add({0, 10}, engine::Color::White(), {});
    mesh.Add({0, -30}, engine::Color::White(), {});
    mesh.Add({0, 0}, engine::Color::White(), {});
    gradient.ApplyGradient(mesh);
    EXPECT_EQ(mesh.vertices[0].color, gradient.topColor);
    EXPECT_EQ(mesh.vertices[1].color, gradient.bottomColor);
    // The heights run from -30 to 10, so the vertex at 0 lies 30 of 40 units above the lowest one:
    // 30 / 40 = 0.75 of the way to the top colour.
    EXPECT_EQ(mesh.vertices[2].color, engine::Color::Lerp(gradient.bottomColor, gradient.topColor, 0.75f));

    engine::Mesh flat;
    flat.Add({0, 5}, engine::Color::White(), {});
    flat.Add({9, 5}, engine::Color::White(), {});
    gradient.ApplyGradient(flat);
    EXPECT_EQ(flat.vertices[0].color, gradient.topColor) << "no division by a zero height";
    engine::Mesh empty;
    gradient.ApplyGradient(empty);

    // On an image from a template, the drawn triangles carry the gradient's colours.
    engine::GameObject* bar = Make(R"({"name": "Bar", "size": [200, 100], "components": [{"type": "Image"},
        {"type": "Gradient", "topColor": "#FFFFFF", "bottomColor": "#000000"}]})");
    std::vector<engine::DrawItem> items;
    engine::DrawList::Collect(items);
    auto drawn = std::find_if(items.begin(), items.end(), [&](const engine::DrawItem& item) {
        return item.graphic == bar->GetComponent<engine::Image>();
    });
    ASSERT_NE(drawn, items.end());
    ASSERT_FALSE(drawn->mesh.vertices.empty());
    for (const engine::UIVertex& vertex : drawn->mesh.vertices)
        EXPECT_EQ(vertex.color, vertex.position.y > 0 ? engine::Color::White() : engine::Color::Black());
}

TEST_F(ScrollWidgetTest, APageViewLaysOutItsPagesAndSnapsToTheNearestOnRelease) {
    UIExtensions_PageView* pages = MakePages(3);
    // Three pages of 600 make 1800, of which 1800 - 600 = 1200 can be scrolled. Page 1 starts at
    // 600, so its boundary is 600 / 1200 = 0.5.
    EXPECT_EQ(pages->boundaryData(), (std::vector<float>{0, 0.5f, 1}));
    engine::GameObject* row = pages->gameObject()->FindChild("Row");
    EXPECT_EQ(row->size(), (engine::Vec2{1800, 400}));
    EXPECT_EQ(row->FindChild("P2")->localPosition().x, 600.0f) << "pages side by side, one view wide";

    // 350 of 1200 is about 0.29. That is 0.21 short of page 1 but 0.29 away from page 0, so the
    // glide carries on to 0.5.
    Drag(-350);  // a third of the way to the last page: nearest to page 1
    EXPECT_EQ(changes, (std::vector<int>{1}));
    EXPECT_EQ(dragEnds, 1) << "once per glide";
    EXPECT_EQ(drags, 1);
    EXPECT_FALSE(pages->gliding());
    EXPECT_FLOAT_EQ(Position(pages), 0.5f);
    EXPECT_EQ(pages->CurrentPage(), 1);

    Drag(100);  // not far enough to leave page 1
    EXPECT_EQ(changes, (std::vector<int>{1})) << "no change, no event";
    EXPECT_EQ(dragEnds, 2);
    EXPECT_FLOAT_EQ(Position(pages), 0.5f);

    pages->GoToPage(2);
    EXPECT_FLOAT_EQ(Position(pages), 1.0f) << "a jump lands at once";
    pages->SetCurrentPage(0);
    // Two drags and this glide make three. The jump to page 2 in between counted as a page change
    // but not as a drag.
    EXPECT_EQ(drags, 3) << "a glide from code reports its start";
    Frames(10);
    EXPECT_FLOAT_EQ(Position(pages), 0.0f);
    EXPECT_EQ(changes, (std::vector<int>{1, 2, 0}));

    LogLines errors;
    pages->GoToPageBySmooting(3);
    pages->GoToPage(-1);
    EXPECT_EQ(errors.Count("页码不存在"), 2);
    EXPECT_EQ(pages->CurrentPage(), 0);
}

TEST_F(ScrollWidgetTest, APageViewOfOnePageOrNoneStaysWhole) {
    UIExtensions_PageView* one = MakePages(1);
    EXPECT_EQ(one->boundaryData(), (std::vector<float>{0})) << "no division by a zero scroll range";
    Drag(-200);
    EXPECT_EQ(one->CurrentPage(), 0);
    EXPECT_FLOAT_EQ(Position(one), 0.0f);
    // Both views sit at the centre of the screen, so the first is destroyed before the next drag,
    // which is meant for the empty one.
    engine::GameObject::Destroy(one->gameObject());

    LogLines errors;
    UIExtensions_PageView* none = MakePages(0);
    EXPECT_EQ(errors.Count("childCount == 0"), 1);
    Drag(-200);
    none->GoToPage(0);
    EXPECT_EQ(none->CurrentPage(), -1);
    Make(R"({"name": "Bare", "components": [{"type": "UIExtensions_PageView"}]})");
    EXPECT_EQ(errors.Count("content == null"), 1);
}

TEST_F(RecyclingListTest, TenEntriesKeepFiveItemsAliveAndReuseThemWhileScrolling) {
    list->Init(10);
    EXPECT_EQ(list->gameObject()->FindChild("Content")->size().y, 1000.0f);
    EXPECT_EQ(list->maxOffset(), 500.0f);
    EXPECT_EQ(Indices(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(filled, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(list->gameObject()->FindChild("Content/00003")->localPosition().y, 500 - 300 - 50.0f)
        << "row 3 three rows below the top";

    scroll->SetContentOffset({0, 250});
    EXPECT_EQ(list->curScrollPerLineIndex(), 2);
    EXPECT_EQ(Indices(), (std::vector<int>{2, 3, 4, 5, 6}));
    EXPECT_EQ(collected, (std::vector<int>{0, 1}));
    scroll->SetContentOffset({0, 500});
    EXPECT_EQ(Indices(), (std::vector<int>{5, 6, 7, 8, 9}));
    EXPECT_EQ(Made(), 5) << "taken-back items are reused";
    EXPECT_NE(list->gameObject()->FindChild("Content/00009"), nullptr);

    // Dragging up through the real pointer events scrolls back towards the top.
    const engine::Vec3 at = list->gameObject()->position();
    // The pointer goes down by 300 in six steps, taking the offset from 500 to about 200 and the
    // first line to 2. Press, moves and release are eight events, so Frames(10) leaves two to
    // spare.
    backend->PointerDown(at.x, at.y);
    for (int step = 1; step <= 6; ++step) backend->PointerMove(at.x, at.y - 50 * step);
    backend->PointerUp(at.x, at.y - 300);
    Frames(10);
    EXPECT_EQ(list->curScrollPerLineIndex(), 2);
    EXPECT_EQ(Indices(), (std::vector<int>{2, 3, 4, 5, 6}));
    EXPECT_EQ(Made(), 5);
}

TEST_F(RecyclingListTest, ALaterInitRefillsWhatStaysAndShrinksBackIntoRange) {
    list->Init(10);
    scroll->SetContentOffset({0, 500});
    filled.clear();
    // Three rows are 300 high in a view of 500, so nothing is left to scroll and the old offset of
    // 500 must return to 0. Two of the five objects go idle but stay under Content.
    list->Init(3);
    EXPECT_EQ(scroll->contentOffset().y, 0.0f) << "scrolled past the new end, moved back";
    EXPECT_EQ(list->maxOffset(), 0.0f);
    EXPECT_EQ(Indices(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Made(), 5);

    filled.clear();
    list->Init(4);
    EXPECT_EQ(filled, (std::vector<int>{0, 1, 2, 3})) << "items still in range are filled again";
    list->Init(0);
    EXPECT_TRUE(Indices().empty());
}

TEST_F(RecyclingListTest, AJumpCentresTheLineOfAnIndex) {
    list->Init(10);
    list->JumpToIndex(4);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1 - 200 / 500.0f);
    EXPECT_EQ(list->curScrollPerLineIndex(), 2);
    // 950 - 250 = 700 is past the largest offset of 500, so the jump stops at the bottom. For row
    // 0 below, 50 - 250 = -200 is raised to 0, the top.
    list->JumpToIndex(9);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    list->JumpToIndex(0);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
}

TEST_F(RecyclingListTest, AListWithoutItsReferencesOrCellSizeDoesNoHarm) {
    LogLines errors;
    UIDynamic* bare = Make(R"({"name": "Bare", "components": [{"type": "UIDynamic"}]})")->GetComponent<UIDynamic>();
    EXPECT_TRUE(errors.lines.empty()) << "references may still come from code";
    bare->Init(5);
    EXPECT_EQ(errors.Count("动态容器UIDynamic:ScrollRect == null"), 1);
    EXPECT_EQ(errors.Count("动态容器UIDynamic:content == null"), 1);
    EXPECT_EQ(errors.Count("动态容器UIDynamic:goItemPrefab == null"), 1);
    bare->JumpToIndex(2);
    EXPECT_EQ(errors.Count("异常:请检测<Bare>对象上UIWarpContent对应ScrollRect、Content、GoItemPrefab 是否存在值...."), 1);

    // With a cell height of zero an offset cannot be divided into lines, so the line must stay 0
    // through Init, a scroll and a jump.
    list->cellHeight = 0;
    list->maxPerLine = 0;
    list->Init(10);
    scroll->SetContentOffset({0, 100});
    list->JumpToIndex(3);
    EXPECT_EQ(list->curScrollPerLineIndex(), 0) << "a zero cell size divides nothing";
}

TEST_F(ScrollWidgetTest, AButtonReportsThePointerComingOverItAndLeaving) {
    auto* button = Make(R"({"name": "Hover", "size": [200, 100], "components": [{"type": "Image"}, {"type": "UIButton"}]})")
                       ->GetComponent<UIButton>();
    std::vector<bool> hovers;
    button->onHover = [&](bool over) { hovers.push_back(over); };
    // The button covers x -100 to 100 and y -50 to 50. Starting outside makes the move to the
    // centre a real entry; the next move stays inside and must not report again.
    backend->PointerMove(400, 400);
    backend->PointerMove(0, 0);
    backend->PointerMove(50, 20);
    backend->PointerMove(400, 400);
    Frames(5);
    EXPECT_EQ(hovers, (std::vector<bool>{true, false}));
}
