/*
 * Looks through a level for mistakes that would otherwise show only during play: names that lead
 * to no object, block or method, ids missing from the catalogues, absent pictures and sounds,
 * blocks nothing starts, and missing solution scripts. CheckLevel places the level in the world,
 * and a Checker reads the item and card catalogues before it walks flowcharts and components.
 * Findings go as text into one shared list and do not stop the run, so one pass shows many
 * problems. A catalogue that is absent switches off the checks that need it.
 */
#include "tools/leveltool/LevelCheck.h"

#include <algorithm>
#include <optional>
#include <set>

#include "app/script/PlayScript.h"
#include "commands/ButtonClickedCustom.h"
#include "commands/CallMethodByName.h"
#include "commands/GetPosValue.h"
#include "commands/PTextureMgr.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/AssetFiles.h"
#include "engine/reflect/CallbackList.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/resources/Resources.h"
#include "flow/Block.h"
#include "flow/EventHandler.h"
#include "flow/Flowchart.h"
#include "flow/commands/TweenCommand.h"
#include "game/CallArguments.h"
#include "game/GameFacade.h"
#include "game/Level.h"
#include "hints/Card.h"
#include "hints/Tip.h"
#include "hints/TipMgr.h"
#include "items/ItemCatalogue.h"
#include "items/ItemInteractionByVyne.h"
#include "items/PickItemDrag.h"
#include "items/StoreItem.h"
#include "tools/leveltool/LevelWalk.h"
#include "tools/leveltool/LevelWorld.h"

namespace leveltool {

namespace {

// Resource paths carry no extension; messages about a catalogue file itself add ".json".
const char* const kItemCatalogue = "Jsons/Item";
const char* const kCardCatalogue = "Jsons/Card";
const char* const kLevelCatalogue = "Jsons/Level";

// The shipped item catalogue, or nothing when the game has none yet.
struct ItemCatalogue {
    std::set<int> ids;
    // The types that at least one catalogue entry has.
    std::set<game::ItemType> types;
};

// Runs the checks for one level. It keeps references to the level and to the caller's problem
// list, so both must outlive it.
class Checker {
  public:
    Checker(const std::string& name, const engine::GameObject& level, std::vector<std::string>& problems)
        : name_(name), file_("Prefabs/Levels/" + name + ".prefab.json"), level_(level), problems_(problems) {
        // Read before Run, because the item and card checks consult these sets while walking the
        // level.
        ReadItems();
        ReadCards();
    }

    // The settlement test has to come last: CheckCallByName sets endsInSettlement_ while the
    // commands are walked. Only a by-name command with a literal method name sets it; a bound call
    // does not.
    void Run() {
        CheckBlockStarts();
        for (flow::Flowchart* flowchart : FlowchartsOf(level_))
            for (const auto& block : flowchart->Blocks()) {
                CheckHandler(*block);
                for (const auto& command : block->Commands()) CheckCommand(*command);
            }
        for (const BoundCall& bound : BoundCalls(level_)) CheckBoundCall(bound);
        CheckCollectables();
        CheckAnswerPictures();
        if (!endsInSettlement_)
            Report(ObjectPath(level_), "no command calls ShowJieSuan_PanelInfo: the level never ends");
    }

  private:
    // For problems in the prefab, whose path it puts in front. Problems in a catalogue file are
    // pushed directly with that file's name.
    void Report(const std::string& place, const std::string& message) {
        problems_.push_back(file_ + ": " + place + ": " + message);
    }

    // Leaves items_ empty when the catalogue is absent or unreadable, so one broken catalogue
    // gives its own messages and not a report for each item in the level.
    void ReadItems() {
        const std::optional<std::string> text = engine::Resources::LoadText(kItemCatalogue);
        if (!text) return;
        std::vector<game::ItemRef> entries;
        // ReadItemCatalogue explains a failure through the log, so the capture has to exist before
        // the call; its lines then become problems.
        engine::LogCapture capture;
        if (!game::ReadItemCatalogue(*text, std::string(kItemCatalogue) + ".json", entries)) {
            for (const engine::LogLine& line : capture.Lines()) problems_.push_back(line.message);
            return;
        }
        // Engaged only after a successful read. From here on, an empty catalogue means that every
        // id is unknown and gets reported.
        items_.emplace();
        for (const game::ItemRef& item : entries) {
            items_->ids.insert(item->ID);
            items_->types.insert(item->ItemType);
        }
    }

    // Works as ReadItems does, except that the parser hands its reason back in error and no log
    // capture is needed.
    void ReadCards() {
        const std::optional<std::string> text = engine::Resources::LoadText(kCardCatalogue);
        if (!text) return;
        std::vector<game::Card> cards;
        std::string error;
        if (!game::ParseCards(*text, cards, error)) {
            problems_.push_back(std::string(kCardCatalogue) + ".json: " + error);
            return;
        }
        cardIds_.emplace();
        for (const game::Card& card : cards) cardIds_->insert(card.Id);
    }

    // Compares starts and blocks in both directions: each start must name a block its flowchart
    // has, and each block without an event handler must have a start.
    void CheckBlockStarts() {
        const std::vector<BlockStart> starts = BlockStarts(level_);
        for (const BlockStart& start : starts)
            if (!start.flowchart->FindBlock(start.blockName))
                Report(start.by, "starts the block \"" + start.blockName + "\", which " +
                                     ObjectPath(*start.flowchart->GetGameObject()) + " does not have");
        for (flow::Flowchart* flowchart : FlowchartsOf(level_)) {
            for (const auto& block : flowchart->Blocks()) {
                // An event handler counts as a start of its own, so such a block needs no caller.
                if (block->GetEventHandler()) continue;
                // A block's call of itself is a jump, not a start.
                const bool started = std::any_of(starts.begin(), starts.end(), [&](const BlockStart& start) {
                    // Both flowchart and name must agree, because two flowcharts may hold blocks
                    // of the same name.
                    return start.flowchart == flowchart && start.blockName == block->blockName &&
                           start.fromBlock != block.Get();
                });
                if (!started)
                    Report(BlockPlace(*block),
                           "nothing starts this block (no event handler, call or component)");
            }
        }
    }

    // Objects found by name at run time: in the level or in the main scene around it.
    void CheckNamed(const std::string& place, const std::string& objectName, const char* what) {
        if (ObjectsNamed(objectName).empty())
            Report(place, std::string(what) + " \"" + objectName + "\": no such object");
    }

    // One component with the method on any target is enough, so several objects sharing a name
    // pass as soon as one of them can take the call.
    void CheckMethod(const std::string& place, const std::vector<const engine::GameObject*>& targets,
                     const std::string& targetName, const std::string& method) {
        for (const engine::GameObject* target : targets)
            for (const auto& component : target->Components())
                if (component->Type().FindMethod(method)) return;
        Report(place,
               "no component of \"" + targetName + "\" has a method \"" + method + "\" to call by name");
    }

    // Picks the check by the command's concrete type; a command of another type passes unchecked.
    void CheckCommand(const flow::Command& command) {
        const std::string place = CommandPlace(command);
        if (const auto* byName = dynamic_cast<const game::CallMethodByName*>(&command)) {
            CheckCallByName(place, *byName);
        } else if (const auto* tween = dynamic_cast<const flow::TweenCommand*>(&command)) {
            // A name held in a variable cannot be known before play, and an empty one names no
            // object, so only literal text is looked up.
            if (!tween->TargetObjectByName.Variable() && !tween->TargetObjectByName.Literal().empty())
                CheckNamed(place, tween->TargetObjectByName.Literal(), "TargetObjectByName");
        } else if (const auto* position = dynamic_cast<const game::GetPosValue*>(&command)) {
            if (!position->TargetObjectName.empty())
                CheckNamed(place, position->TargetObjectName, "TargetObjectName");
        } else if (const auto* use = dynamic_cast<const game::ItemInteractionByVyne*>(&command)) {
            CheckItemType(place, use->itemType);
        }
    }

    void CheckHandler(const flow::Block& block) {
        // The handler's type name goes into the place; a block without a handler gets empty
        // brackets.
        const std::string place = BlockPlace(block) + " (" +
                                  (block.GetEventHandler() ? block.GetEventHandler()->Type().name : "") + ")";
        // The button name matters only when no button is bound directly. dynamic_cast of a null
        // pointer gives null, so a block without a handler passes both tests here.
        if (const auto* custom = dynamic_cast<const game::ButtonClickedCustom*>(block.GetEventHandler());
            custom && !custom->targetButton)
            CheckNamed(place, custom->mButtonName, "mButtonName");
        if (const auto* drop = dynamic_cast<const game::PickItemDrag*>(block.GetEventHandler()))
            for (game::ItemType type : drop->itemTypes) CheckItemType(place, type);
    }

    // Works from target to method to argument and stops where a value comes from a variable. A
    // directly bound targetObject takes precedence over the name, and a name may give several
    // targets.
    void CheckCallByName(const std::string& place, const game::CallMethodByName& call) {
        std::vector<engine::GameObject*> targets;
        std::string targetName = call.targetObjectName;
        if (call.targetObject) {
            targets.push_back(call.targetObject.Get());
            targetName = call.targetObject->Name();
        } else {
            targets = ObjectsNamed(call.targetObjectName);
            if (targets.empty()) {
                Report(place, "targetObjectName \"" + call.targetObjectName + "\": no such object");
                return;
            }
        }
        if (call.methodName.Variable()) return;
        const std::string& method = call.methodName.Literal();
        // A missing method is reported but does not end the function, so a bad argument is found
        // in the same run.
        CheckMethod(place, {targets.begin(), targets.end()}, targetName, method);
        // Set before the argument is looked at, so a call whose argument is a variable still
        // counts as an ending.
        if (method == "ShowJieSuan_PanelInfo") endsInSettlement_ = true;
        if (call.value.Variable()) return;
        const std::string& argument = call.value.Literal();
        if (method == "ShowJieSuan_PanelInfo") {
            CheckResultPicture(place, argument);
        } else if (method == "PlaySoundByIE") {
            // The first piece names a sound under "Audios/": "door-1" looks for "Audios/door". An
            // argument with fewer than two pieces is not checked.
            const std::vector<std::string> pieces = game::SplitAtDashes(argument);
            if (pieces.size() >= 2) CheckSound(place, "Audios/" + pieces[0]);
        } else if (method == "ChangeBGAC") {
            // Here the argument is the whole resource path, without the folder added for
            // PlaySoundByIE.
            CheckSound(place, argument);
        } else if (method == "StoreItem") {
            CheckItemId(place, argument);
        } else if (method == "UpdateCardInfo") {
            int id = 0;
            // Text that is not a number is reported like an unknown id; without a card catalogue
            // nothing is compared.
            if (cardIds_ && (!game::ParseDecimal(argument, id) || !cardIds_->count(id)))
                Report(place, "card id \"" + argument + "\" is not in " + kCardCatalogue);
        }
    }

    // A bound call already holds its object, so only the method is left to check.
    void CheckBoundCall(const BoundCall& bound) {
        if (!bound.target) return;  // the scene loader reports dangling references
        CheckMethod(bound.place, {bound.target}, bound.target->Name(), bound.method);
    }

    void CheckCollectables() {
        std::vector<game::StoreItem*> collectables;
        level_.GetComponentsInChildren(collectables, true);
        // The number is turned into text so that the same check serves component ids and command
        // arguments.
        for (const game::StoreItem* store : collectables)
            CheckItemId(ComponentPlace(*store), std::to_string(store->Id));
    }

    // "outcome-picture-null" shows a picture of the result atlases; "ani" plays an animation state.
    void CheckResultPicture(const std::string& place, const std::string& result) {
        std::vector<std::string> pieces = game::SplitAtDashes(result);
        // Padding to three pieces makes the indexes below valid. A result of one piece then has an
        // empty third piece, which is not "null", and the function returns.
        pieces.resize(std::max<std::size_t>(pieces.size(), 3));
        // A win with the animated picture is left out because it is not looked up in an atlas.
        if (pieces[2] != "null" || (pieces[0] == "win" && pieces[1] == game::GameFacade::kAnimatedWinPicture))
            return;
        CheckSeriesPicture(file_ + ": " + place, "result picture", game::GameFacade::kResultAtlas, pieces[1]);
    }

    // The level's answer pictures in the hint catalogue, found by the level's catalogue Id.
    void CheckAnswerPictures() {
        const std::optional<std::string> levelText = engine::Resources::LoadText(kLevelCatalogue);
        const std::optional<std::string> tipText =
            engine::Resources::LoadText(game::TipMgr::kAnswerTipResource);
        // Both catalogues are needed: one gives the level's Id, the other the tips that refer to
        // it.
        if (!levelText || !tipText) return;
        std::vector<game::Level> levels;
        std::vector<game::Tip> tips;
        std::string error;
        if (!game::ParseLevels(*levelText, levels, error)) {
            problems_.push_back(std::string(kLevelCatalogue) + ".json: " + error);
            return;
        }
        if (!game::ParseTips(*tipText, tips, error)) {
            problems_.push_back(std::string(game::TipMgr::kAnswerTipResource) + ".json: " + error);
            return;
        }
        const auto level = std::find_if(levels.begin(), levels.end(),
                                        [&](const game::Level& entry) { return entry.Name == name_; });
        // A level that is not in the catalogue has no Id to match tips with, so the check ends
        // without a report.
        if (level == levels.end()) return;
        // Counts by index because the message gives the entry's position, starting from 0.
        for (std::size_t i = 0; i < tips.size(); ++i)
            if (tips[i].Level == level->Id)
                CheckSeriesPicture(std::string(game::TipMgr::kAnswerTipResource) + ".json: [" +
                                       std::to_string(i) + "] (Id " + std::to_string(tips[i].Id) + ")",
                                   "answer picture", game::TipMgr::kTipAtlas, tips[i].TipImg);
    }

    // A picture the game looks up by name in an atlas and its numbered continuations; `where`
    // names the file and the place.
    void CheckSeriesPicture(const std::string& where, const char* what, const char* firstAtlas,
                            const std::string& picture) {
        // The lookup goes through the PTextureMgr instance itself, so the check follows the same
        // atlas search and cannot drift from it. Without an instance there is nothing to ask, and
        // that is reported.
        game::PTextureMgr* textures = game::PTextureMgr::Instance();
        if (!textures) {
            problems_.push_back(where + ": the main scene has no PTextureMgr to show the " + what + " \"" +
                                picture + "\"");
            return;
        }
        // Filled by FindSeriesSprite with the atlas names it went through, which the message
        // lists.
        std::vector<std::string> searched;
        if (textures->FindSeriesSprite(firstAtlas, picture, searched)) return;
        std::string atlases;
        for (const std::string& atlas : searched) atlases += (atlases.empty() ? "" : ", ") + atlas;
        problems_.push_back(where + ": " + what + " \"" + picture + "\" is in none of " + atlases);
    }

    // Loading is the test: a path that gives no AudioClip is reported.
    void CheckSound(const std::string& place, const std::string& path) {
        if (!engine::Resources::Load<engine::AudioClip>(path)) Report(place, "no sound \"" + path + "\"");
    }

    // Passes when there is no item catalogue. Text that is not a decimal number gets the same
    // report as an unknown id.
    void CheckItemId(const std::string& place, const std::string& id) {
        if (!items_) return;
        int value = 0;
        if (!game::ParseDecimal(id, value) || !items_->ids.count(value))
            Report(place, "item id \"" + id + "\" is not in " + kItemCatalogue);
    }

    void CheckItemType(const std::string& place, game::ItemType type) {
        if (items_ && !items_->types.count(type))
            Report(place, "item type \"" + std::string(game::ItemTypeName(type)) + "\" has no entry in " +
                              kItemCatalogue);
    }

    std::string name_;
    std::string file_;
    const engine::GameObject& level_;
    // The caller's list; entries are only appended, so earlier findings stay.
    std::vector<std::string>& problems_;
    // Empty means no usable catalogue and turns the item checks off, which differs from a
    // catalogue without entries. cardIds_ follows the same rule.
    std::optional<ItemCatalogue> items_;
    std::optional<std::set<int>> cardIds_;
    bool endsInSettlement_ = false;
};

void CheckSolutions(const std::string& name, const std::filesystem::path& assetRoot,
                    std::vector<std::string>& problems) {
    for (const char* road : {"win", "lose"}) {
        const std::string file = "Solutions/" + name + "." + road + ".json";
        // Read as the game reads assets, through SDL's RWops.
        if (engine::AssetFiles::Locate(assetRoot / file) == engine::AssetPlace::Missing) {
            problems.push_back(file + ": the level has no " + road + " solution script");
            continue;
        }
        const std::optional<std::string> text = engine::AssetFiles::ReadText(assetRoot / file);
        // Receives the parser's reason, which is pushed as it stands; the parser is given the file
        // name for it.
        std::string why;
        if (!text)
            problems.push_back(file + ": cannot be read");
        else if (!game::ParsePlayScript(*text, file, why))
            problems.push_back(why);
    }
}

}  // namespace

// Returns the problems as lines of text, empty when none were found. The world must be able to
// place the level; if it cannot, its build errors take the place of the Checker's findings.
std::vector<std::string> CheckLevel(LevelWorld& world, const std::string& name,
                                    const std::filesystem::path& assetRoot) {
    std::vector<std::string> problems;
    const engine::GameObject* level = world.PlaceLevel(name);
    if (level) {
        Checker(name, *level, problems).Run();
    } else {
        // This assignment replaces the list, which is still empty here. CheckSolutions has to
        // follow it, or its findings would be overwritten.
        problems = world.BuildErrors();
    }
    // Needs only the level's name and the asset folder, so it runs even when the level could not
    // be placed.
    CheckSolutions(name, assetRoot, problems);
    return problems;
}

}  // namespace leveltool
