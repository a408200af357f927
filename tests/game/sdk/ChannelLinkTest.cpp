// Channel links: the rows of the channel's table attach a behaviour by class name (type 0) or
// replace the link's object by a prefab (type 1); the rate-us behaviour opens its row's address
// and the Oppo game-centre behaviours call the native SDK only on the "oppo" channel.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/UrlRecorder.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/ui/Button.h"
#include "game/GameTestWorld.h"
#include "sdk/facade/ChannelInfoVo.h"
#include "sdk/facade/ChannelManager.h"
#include "sdk/facade/RateOpenUrlScript.h"
#include "sdk/plugin/QBOtherSDKPlugin.h"
#include "sdk/plugin/QBPluginSDKMgr.h"
#include "sdk/plugin/QBSystem.h"

namespace {

using engine::GameObject;

// Writes a native call down as one string, such as "OppoGameCenter.JumpLeisureSubject(null)". The
// suffix tells a missing argument list from a present one; an empty list would still read
// "(data)".
class RecordingOther : public QBPluginSDK::QBOtherSDKPlugin {
  public:
    void CustomMethod(const std::string& sdkName, const std::string& methodName,
                      const std::optional<std::vector<std::string>>& methodData) override {
        calls.push_back(sdkName + "." + methodName + (methodData ? "(data)" : "(null)"));
    }
    std::vector<std::string> calls;
};

// The least system a channel link needs: a channel name chosen by the test and the recording
// plug-in. The start-up calls do nothing, and there is no advert or analysis plug-in.
class ChannelSystem : public QBPluginSDK::QBSystem {
  public:
    // The recorder is shared with the fixture, so a test can still read the calls after the SDK
    // manager has taken the system over.
    ChannelSystem(std::string channel, std::shared_ptr<RecordingOther> other)
        : channel_(std::move(channel)), other_(std::move(other)) {}
    void InitADS(const std::string&, float) override {}
    void InitAnalysis(const std::string&) override {}
    void InitOtherSDK(const std::string&) override {}
    void InitQBPluginListener() override {}
    std::string ChannelName() override { return channel_; }
    std::shared_ptr<QBPluginSDK::QBADSPlugin> QBADSPlugin() override { return nullptr; }
    std::shared_ptr<QBPluginSDK::QBAnalysisPlugin> QBAnalysisPlugin() override { return nullptr; }
    std::shared_ptr<QBPluginSDK::QBOtherSDKPlugin> QBOtherSDKPlugin() override { return other_; }

  private:
    std::string channel_;
    std::shared_ptr<RecordingOther> other_;
};

// Rows 3, 4, 5, 6 and 12 have an effect. The others are edge cases: 7 lacks Key1, 8 names an
// unknown class, 9 has a type that is neither 0 nor 1, 10 has an empty Info and 11 has no type.
constexpr const char* kTable = R"([
  {"ID": 3, "Type": 0, "Info": "RateOpenUrlScript", "Others": {"Key1": "https://store.example.invalid/trickbox"}},
  {"ID": 4, "Type": 1, "Info": "Prefabs/Channel/GameCentreButton"},
  {"ID": 5, "Type": 0, "Info": "OppoDoGetVerifiedInfo"},
  {"ID": 6, "Type": 0, "Info": "OppoJumpLeisureSubject"},
  {"ID": 7, "Type": 0, "Info": "RateOpenUrlScript", "Others": {"Key2": "https://store.example.invalid/other"}},
  {"ID": 8, "Type": 0, "Info": "NoSuchBehaviour"},
  {"ID": 9, "Type": 2, "Info": "RateOpenUrlScript"},
  {"ID": 10, "Type": 0, "Info": ""},
  {"ID": 11, "Info": "RateOpenUrlScript"},
  {"ID": 12, "Type": 0, "Info": "QBChannel.RateOpenUrlScript", "Others": {"Key1": "https://store.example.invalid/q"}}
])";

// The process keeps one channel table, which loads once; these tests put their rows in its
// place and the earlier rows back afterwards.
struct ChannelTableRows : QBChannel::ChannelInfoVoCfgMgr {
    // Naming the member through the derived struct satisfies the access check, yet the resulting
    // pointer belongs to the base class and so applies to the real table, which is not a
    // ChannelTableRows.
    static Table& Of(QBChannel::ChannelInfoVoCfgMgr& table) {
        return table.*(&ChannelTableRows::m_ItemTable);
    }
};

class ChannelLinks : public ::testing::Test {
  protected:
    // Runs before the members are destroyed, so the earlier rows are back in place while the test
    // world still exists.
    ~ChannelLinks() override {
        ChannelTableRows::Of(QBChannel::ChannelInfoVoCfgMgr::SP()) = std::move(earlierRows_);
    }

    // Installs a system for the channel and fills the table from kTable again. The table is
    // emptied first because it loads only once; without that, a loop calling this for each case
    // would not load it anew. The ASSERT leaves only this helper, not the test.
    void UseChannel(const std::string& channel) {
        QBPluginSDK::QBPluginSDKMgr::Init(std::make_unique<ChannelSystem>(channel, other));
        ChannelTableRows::Of(QBChannel::ChannelInfoVoCfgMgr::SP()).clear();
        ASSERT_TRUE(QBChannel::ChannelInfoVoCfgMgr::SP().Init(std::string(kTable)));
    }

    // A canvas with a panel holding a button that carries a channel link with the id.
    void AddLink(int id, const char* extra = "") {
        // The extra text goes straight after the id, still inside the ChannelLink object. It can
        // therefore add a field, or close the object and open another component, as long as it
        // leaves the last brace to the text that follows.
        world.AddObjects(std::string(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}],
            "rect": {"size": [1080, 1920]}, "children": [
            {"name": "Panel", "rect": {"size": [600, 600]}, "children": [
              {"name": "Before", "rect": {"size": [10, 10]}},
              {"name": "Link", "rect": {"anchoredPosition": [0, 0], "size": [300, 120]},
               "components": [{"type": "Image"}, {"type": "Button"}, {"type": "ChannelLink", "ID": )") +
                         std::to_string(id) + extra + R"(}]},
              {"name": "After", "rect": {"size": [10, 10]}}]}]}]})");
        // The link acts once a frame has run, so callers find its effect already in the scene.
        world.Step();
    }
    GameObject* Find(const char* name) { return GameObject::Find(name); }
    // The link's component types beyond the placeholder's own.
    std::vector<std::string> AddedComponents(const char* name) {
        // Leaves out what AddLink put on the object itself; whatever remains was attached by a
        // row.
        std::vector<std::string> added;
        for (const auto& component : Find(name)->Components()) {
            const std::string& type = component->Type().name;
            if (type != "RectTransform" && type != "Image" && type != "Button" && type != "ChannelLink")
                added.push_back(type);
        }
        return added;
    }
    // Lists the children in sibling order, so tests can check the place as well as the presence of
    // an object.
    std::vector<std::string> ChildNames(const char* parent) {
        std::vector<std::string> names;
        engine::Transform* transform = Find(parent)->GetTransform();
        for (int i = 0; i < transform->ChildCount(); ++i)
            names.push_back(transform->GetChild(i)->GetGameObject()->Name());
        return names;
    }
    // Press and release fall in separate frames, so the button sees a full click rather than both
    // ends at once.
    void Click(const char* name) {
        ASSERT_TRUE(engine::Input::InjectPointerDownOn(name));
        world.Step();
        ASSERT_TRUE(engine::Input::InjectPointerUpOn(name));
        world.Step();
    }

    // Takes the rows over and leaves the shared table empty. As the first member it is initialised
    // before the world, and the destructor hands the rows back.
    QBChannel::ChannelInfoVoCfgMgr::Table earlierRows_ =
        std::exchange(ChannelTableRows::Of(QBChannel::ChannelInfoVoCfgMgr::SP()), {});
    game_test::GameTestWorld world;
    std::shared_ptr<RecordingOther> other = std::make_shared<RecordingOther>();
    engine::UrlRecorder urls;
};

TEST_F(ChannelLinks, ARateUsRowAttachesTheBehaviourWhoseClickOpensItsAddress) {
    UseChannel("desktop");
    AddLink(3);
    const auto* rate = Find("Link")->GetComponent<game::RateOpenUrlScript>();
    ASSERT_NE(rate, nullptr);
    // The row's parameters arrive before the behaviour's own start.
    EXPECT_EQ(rate->m_URL, "https://store.example.invalid/trickbox");
    Click("Link");
    EXPECT_EQ(urls.Urls(), std::vector<std::string>{"https://store.example.invalid/trickbox"});
}

// The row says "QBChannel.RateOpenUrlScript" but the class found is the one in namespace game, so
// the qualifier does not have to match; the last part of the name decides.
TEST_F(ChannelLinks, AQualifiedClassNameFindsTheBehaviourByItsName) {
    UseChannel("desktop");
    AddLink(12);
    const auto* rate = Find("Link")->GetComponent<game::RateOpenUrlScript>();
    ASSERT_NE(rate, nullptr);
    EXPECT_EQ(rate->m_URL, "https://store.example.invalid/q");
}

// The replacement must take the placeholder's own position between its siblings. Added as a last
// child it would come after "After" and fail the comparison.
TEST_F(ChannelLinks, ATypeOneRowReplacesThePlaceholderUnderTheSameParent) {
    UseChannel("desktop");
    AddLink(4);
    // One more frame than AddLink already ran, so that the removal of the placeholder is complete
    // before it is looked up.
    world.Step();
    EXPECT_EQ(Find("Link"), nullptr);
    ASSERT_EQ(ChildNames("Panel"), (std::vector<std::string>{"Before", "GameCentreButton(Clone)", "After"}));
    const auto* rect =
        dynamic_cast<const engine::RectTransform*>(Find("GameCentreButton(Clone)")->GetTransform());
    ASSERT_NE(rect, nullptr);
    // The prefab's own local placement, not the placeholder's.
    EXPECT_EQ(rect->anchoredPosition, engine::Vector2(40.0f, -20.0f));
}

TEST_F(ChannelLinks, RowsThatDoNothingLeaveTheSceneUnchanged) {
    // No row, another type, an empty Info, a row without a type.
    for (int id : {42, 9, 10, 11}) {
        SCOPED_TRACE(id);
        UseChannel("desktop");
        AddLink(id);
        world.Step();
        ASSERT_NE(Find("Link"), nullptr);
        EXPECT_EQ(ChildNames("Panel"), (std::vector<std::string>{"Before", "Link", "After"}));
        EXPECT_TRUE(AddedComponents("Link").empty());
        // Without this the next round would have two objects called "Link", and Find could return
        // the old one.
        GameObject::Destroy(Find("Canvas"));
        world.Step();
    }
    // One world serves all four ids, so its log covers every round: a row that does nothing must
    // not be reported as an error either.
    for (const engine::LogLine& line : world.Log().Lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.message;
}

// A wrong class name costs only the behaviour: the placeholder stays, and the error names the
// class so the row can be found.
TEST_F(ChannelLinks, AnUnknownClassNameIsLoggedAndAttachesNothing) {
    UseChannel("desktop");
    AddLink(8);
    EXPECT_TRUE(AddedComponents("Link").empty());
    EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Error, "NoSuchBehaviour"));
}

// The row has Key2 only. The behaviour is still attached, the error names the key it looked for,
// and the click must not open the address stored under the other key.
TEST_F(ChannelLinks, ARateUsRowWithoutKey1IsAnError_TheButtonOpensNothing) {
    UseChannel("desktop");
    AddLink(7);
    ASSERT_NE(Find("Link")->GetComponent<game::RateOpenUrlScript>(), nullptr);
    EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Error, "\"Key1\""));
    Click("Link");
    EXPECT_TRUE(urls.Urls().empty());
}

TEST_F(ChannelLinks, TheOppoBehavioursCallTheGameCentreOnlyOnTheOppoChannel) {
    struct Case {
        const char* channel;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"oppo", {"OppoGameCenter.DoGetVerifiedInfo(null)", "OppoGameCenter.JumpLeisureSubject(null)"}},
        // Meizu uses Oppo's table but is not Oppo's game centre.
        {"meizu", {}},
        {"desktop", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        // The recorder lives through all cases, so the calls from "oppo" must not be left over for
        // "meizu".
        other->calls.clear();
        UseChannel(c.channel);
        // The identity check on the panel, the leisure-page button inside it.
        AddLink(6, R"(}, {"type": "ChannelLink", "ID": 5)");
        Click("Link");
        // The order counts as well: DoGetVerifiedInfo comes before JumpLeisureSubject although its
        // link stands second on the object. A repeated call would fail the comparison too.
        EXPECT_EQ(other->calls, c.calls);
        GameObject::Destroy(Find("Canvas"));
        world.Step();
    }
}

}  // namespace
