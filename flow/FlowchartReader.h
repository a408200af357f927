// Reads a flowchart's scene-data entry (its variables and blocks) into components on the
// flowchart's object, and fixes up the links between them when the object is copied. The
// format is described in flow/README.md.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class CloneMap;
class Component;
class LoadContext;
}  // namespace engine

namespace flow {

class Flowchart;

class FlowchartReader {
  public:
    static void Read(Flowchart& flowchart, const nlohmann::json& data, engine::LoadContext& context);
    static void Copy(Flowchart& to, const Flowchart& from, const engine::CloneMap& map);

    // The flowchart whose entry is being read, so that value slots can name its variables;
    // null outside a read.
    static Flowchart* Current();

    // Sets the component's registered fields from the keys of `data`, except "type",
    // "enabled", the type's own extra keys and `skip`; unknown keys are errors.
    static void ReadFields(engine::Component& component, const nlohmann::json& data,
                           engine::LoadContext& context, std::initializer_list<std::string_view> skip = {});

  private:
    static void ReadVariables(Flowchart& flowchart, const nlohmann::json& list, const std::string& place,
                              engine::LoadContext& context);
    static void ReadBlock(Flowchart& flowchart, const nlohmann::json& entry, const std::string& place,
                          std::size_t index, engine::LoadContext& context);
};

}  // namespace flow
