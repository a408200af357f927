/*
 * Registers the test commands so that scene data can name them and fill in their fields, and holds
 * the trace and the loading helpers.
 */
#include "FlowFixture.h"

#include "engine/reflect/Register.h"
#include "engine/scene/SceneLoader.h"

namespace flow_test {

std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}

TB_REGISTER(Record, flow::Command) {
    r.Field("label", &Record::label);
}
TB_REGISTER(Hold, flow::Command) {
    r.Field("label", &Hold::label);
}
TB_REGISTER(JumpTo, flow::Command) {
    r.Field("target", &JumpTo::target);
}

void Record::OnEnter() {
    Trace().push_back(label);
    // Continuing can run the next commands at once, so the label has to be in the trace before
    // this call or the order would be wrong.
    Continue();
}

void Hold::OnEnter() {
    Trace().push_back(label);
}

bool FlowTest::Load(const nlohmann::json& scene, const std::string& fileName) {
    return engine::SceneLoader::AddObjects(scene, fileName);
}

flow::Flowchart* FlowTest::FlowchartOf(const std::string& objectName) {
    engine::GameObject* object = engine::GameObject::Find(objectName);
    return object ? object->GetComponent<flow::Flowchart>() : nullptr;
}

}  // namespace flow_test
