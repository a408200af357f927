/*
 * Turns a built level into two reports, plain text and Graphviz source, reading it without
 * changing it. Both take the flowcharts from FlowchartsOf and the links between blocks from
 * BlockStarts, and they share the helpers that word a handler or command and work out branch
 * depth. The text lists starts under the block they start, while the graph gives blocks ids first
 * and then draws edges between those ids. Calls that name an object are resolved against the
 * active scene, so the level must be placed there beforehand.
 */
#include "tools/leveltool/LevelDescribe.h"

#include <cstdio>
#include <functional>
#include <map>
#include <vector>

#include "commands/CallMethodByName.h"
#include "engine/core/GameObject.h"
#include "engine/events/EventHandlers.h"
#include "engine/reflect/TypeInfo.h"
#include "flow/Block.h"
#include "flow/Clickable2D.h"
#include "flow/Command.h"
#include "flow/Draggable2D.h"
#include "flow/EventHandler.h"
#include "flow/Flowchart.h"
#include "flow/Variable.h"
#include "tools/leveltool/LevelWalk.h"

namespace leveltool {

namespace {

// One match is enough, so a component that implements several of these interfaces is still listed
// once.
bool TakesInput(const engine::Component& component) {
    return dynamic_cast<const flow::Clickable2D*>(&component) ||
           dynamic_cast<const flow::Draggable2D*>(&component) ||
           dynamic_cast<const engine::IPointerDownHandler*>(&component) ||
           dynamic_cast<const engine::IPointerClickHandler*>(&component) ||
           dynamic_cast<const engine::IBeginDragHandler*>(&component);
}

// Visits a parent before its children, so the input section follows the hierarchy from the root
// down.
void ForEachObject(const engine::GameObject& object,
                   const std::function<void(const engine::GameObject&)>& visit) {
    visit(object);
    for (const auto& child : object.Children()) ForEachObject(*child, visit);
}

std::string Handler(const flow::EventHandler& handler) {
    const std::string summary = handler.GetSummary();
    return handler.Type().name + (summary.empty() ? "" : " (" + summary + ")");
}

std::string CommandLine(const flow::Command& command) {
    const std::string summary = command.GetSummary();
    return command.Type().name + (summary.empty() ? "" : "  " + summary) +
           (command.Enabled() ? "" : "  [disabled]");
}

// How deep each command sits in if/else branches, so that branches read as nested, the way the
// editor shows them.
std::vector<int> BranchDepths(const flow::Block& block) {
    std::vector<int> depths;
    // For If, X, Else, Y, End the depths are 0, 1, 0, 1, 0: Else steps back before it is recorded
    // and forward again after, so it lines up with its If.
    int depth = 0;
    for (const auto& command : block.Commands()) {
        const std::string& type = command->Type().name;
        // The guard keeps a stray End or Else at depth 0. A negative depth would turn into a huge
        // count when DescribeAsText builds its indent string from it.
        if ((type == "End" || type == "Else" || type == "ElseIf") && depth > 0) --depth;
        depths.push_back(depth);
        if (type == "If" || type == "Else" || type == "ElseIf") ++depth;
    }
    return depths;
}

// What starts each block besides its handler: "Call in block \"X\"", a component, a call by name.
std::map<const flow::Block*, std::vector<std::string>> StartsByBlock(const engine::GameObject& level) {
    std::map<const flow::Block*, std::vector<std::string>> starts;
    // A start whose name finds no block is dropped, and so is a block's start of itself. The text
    // thus shows no self-starts, while the graph draws them dashed.
    for (const BlockStart& start : BlockStarts(level))
        if (const flow::Block* block = start.flowchart->FindBlock(start.blockName);
            block && start.fromBlock != block)
            starts[block].push_back(start.by);
    return starts;
}

// Makes text fit for both the HTML-like table labels and the quoted names. It works on the input
// one character at a time and never rescans its output, so the & of an inserted entity is not
// escaped again. Bytes of multi-byte UTF-8 characters match no case and pass through unchanged.
std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string Hex(const flow::Color32& colour) {
    // Room for the #, six hex digits and the terminating zero; 255, 243, 176 gives #fff3b0.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.r, colour.g, colour.b);
    return text;
}

}  // namespace

std::string DescribeAsText(const engine::GameObject& level) {
    std::string out = "Level " + level.Name() + "\n\nObjects that take input:\n";
    // An object gets a line when at least one of its components takes input; several are joined
    // with commas on that line.
    ForEachObject(level, [&](const engine::GameObject& object) {
        std::string kinds;
        for (const auto& component : object.Components())
            if (TakesInput(*component)) kinds += (kinds.empty() ? "" : ", ") + component->Type().name;
        if (!kinds.empty())
            out +=
                "  " + ObjectPath(object) + (object.ActiveSelf() ? "" : " (inactive)") + ": " + kinds + "\n";
    });
    const auto starts = StartsByBlock(level);
    // Filled while the blocks are walked but appended after the last flowchart, so the calls of
    // the whole level end up in one closing section.
    std::string calls;
    for (const flow::Flowchart* flowchart : FlowchartsOf(level)) {
        out += "\nFlowchart " + ObjectPath(*flowchart->GetGameObject()) + "\n  Variables:\n";
        for (const auto& variable : flowchart->Variables())
            out += "    " + std::string(variable->Kind()) + " " + variable->key + " = " +
                   variable->ValueText() + "\n";
        for (const auto& block : flowchart->Blocks()) {
            out += "\n  Block \"" + block->blockName + "\"\n";
            if (const flow::EventHandler* handler = block->GetEventHandler())
                out += "    started by " + Handler(*handler) + "\n";
            // Blocks without an outside start have no entry in the map, hence find, which also
            // works on the const map.
            if (auto it = starts.find(block.Get()); it != starts.end())
                for (const std::string& by : it->second) out += "    started by " + by + "\n";
            const std::vector<int> depths = BranchDepths(*block);
            for (std::size_t index = 0; index < block->Commands().size(); ++index) {
                const flow::Command* command = block->Commands()[index].Get();
                // Two spaces per branch level follow the command's index, so a command at depth 2
                // is moved in by four.
                out += "    " + std::to_string(index) + " " + std::string(2 * depths[index], ' ') +
                       CommandLine(*command) + "\n";
                if (const auto* call = dynamic_cast<const game::CallMethodByName*>(command))
                    calls += "  " + CommandPlace(*call) + ": " + call->GetSummary() + "\n";
            }
        }
    }
    out += "\nCalls into the game:\n" + (calls.empty() ? std::string("  none\n") : calls);
    return out;
}

std::string DescribeAsDot(const engine::GameObject& level) {
    std::string out = "digraph \"" + Escape(level.Name()) +
                      "\" {\n"
                      "  rankdir=LR;\n"
                      "  node [shape=plain, fontname=\"WenQuanYi Micro Hei\", fontsize=11];\n"
                      "  edge [fontname=\"WenQuanYi Micro Hei\", fontsize=9];\n";
    // All ids are handed out before anything is drawn, because an edge may lead to a block of a
    // later flowchart.
    std::map<const flow::Block*, std::string> ids;
    // Since C++17 the right side of an assignment is evaluated first, so size() is read before the
    // new key is inserted and the numbering begins at block0.
    for (const flow::Flowchart* flowchart : FlowchartsOf(level))
        for (const auto& block : flowchart->Blocks()) ids[block.Get()] = "block" + std::to_string(ids.size());
    // One counter serves both handler nodes and outside starts, so their node names cannot
    // collide.
    std::size_t starters = 0;
    for (const flow::Flowchart* flowchart : FlowchartsOf(level)) {
        for (const auto& block : flowchart->Blocks()) {
            const std::string& id = ids[block.Get()];
            out += "  " + id +
                   " [label=<<table border=\"0\" cellborder=\"1\" cellspacing=\"0\" cellpadding=\"3\">"
                   "<tr><td bgcolor=\"#404040\"><font color=\"white\"><b>" +
                   Escape(block->blockName) + "</b></font></td></tr>";
            const std::vector<int> depths = BranchDepths(*block);
            for (std::size_t index = 0; index < block->Commands().size(); ++index) {
                const flow::Command* command = block->Commands()[index].Get();
                std::string indent;
                // Non-breaking spaces, because Graphviz would collapse ordinary ones in a table
                // cell. They are added outside Escape, which would otherwise turn their & into
                // visible text.
                for (int i = 0; i < depths[index]; ++i) indent += "&#160;&#160;&#160;&#160;";
                out += "<tr><td align=\"left\" bgcolor=\"" + Hex(command->GetButtonColor()) + "\">" + indent +
                       Escape(CommandLine(*command)) + "</td></tr>";
            }
            out += "</table>>];\n";
            // A block's own event handler becomes a yellow ellipse with an edge to the block;
            // starts from outside any block get blue ones further down.
            if (const flow::EventHandler* handler = block->GetEventHandler()) {
                const std::string starter = "start" + std::to_string(starters++);
                out += "  " + starter + " [shape=ellipse, style=filled, fillcolor=\"#fff3b0\", label=\"" +
                       Escape(Handler(*handler)) + "\"];\n  " + starter + " -> " + id + ";\n";
            }
        }
    }
    for (const BlockStart& start : BlockStarts(level)) {
        const flow::Block* block = start.flowchart->FindBlock(start.blockName);
        // The name may find no block, or the block may belong to a flowchart outside this level,
        // which has no node here. Checking count also keeps the [] lookups below from inserting
        // empty ids.
        if (!block || !ids.count(block)) continue;
        if (start.fromBlock && ids.count(start.fromBlock)) {
            // Repeated starts between the same two blocks give parallel edges, one for each start.
            out += "  " + ids[start.fromBlock] + " -> " + ids[block] +
                   (start.fromBlock == block ? " [style=dashed]" : "") + ";\n";
        } else {
            const std::string starter = "start" + std::to_string(starters++);
            out += "  " + starter + " [shape=ellipse, style=filled, fillcolor=\"#d8ecff\", label=\"" +
                   Escape(start.by) + "\"];\n  " + starter + " -> " + ids[block] + ";\n";
        }
    }
    return out + "}\n";
}

}  // namespace leveltool
