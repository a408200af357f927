/*
 * Turns a clip file's JSON into sorted curves and events, and samples the curves at a given time.
 * LoadFile parses the text and hands each entry to ReadCurve or ReadEvent, which record faults in
 * one shared LoadContext. Only after the whole document has been read are the errors logged and
 * null returned, so one load can show many faults at once. Sampling relies on what loading sets
 * up: key times in ascending order, with values or sprites parallel to them.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/io/AssetFiles.h"
#include "engine/io/JsonRead.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

struct PropertyName {
    const char* name;
    AnimatedProperty property;
};
// The names a file may use for \"property\". The error text in ReadCurve lists them again and has
// to change along with this table.
constexpr PropertyName kProperties[] = {
    {"position", AnimatedProperty::Position}, {"scale", AnimatedProperty::Scale},
    {"rotation", AnimatedProperty::Rotation}, {"color", AnimatedProperty::Color},
    {"alpha", AnimatedProperty::Alpha},       {"sprite", AnimatedProperty::Sprite},
    {"active", AnimatedProperty::Active},     {"groupAlpha", AnimatedProperty::GroupAlpha},
};

// The last key at or before `time`, or 0 before the first.
std::size_t KeyAtOrBefore(const std::vector<float>& times, float time) {
    // upper_bound finds the first key later than time, and the one before it is wanted. Of several
    // keys at one time the last is taken: times 0, 1, 1, 2 and time 1 give index 2. An empty list
    // gives 0, so callers check for that first.
    const auto after = std::upper_bound(times.begin(), times.end(), time);
    return after == times.begin() ? 0 : static_cast<std::size_t>(after - times.begin()) - 1;
}

// One key's value into `out`; false (with the error recorded) when it does not fit the property.
bool ReadValue(AnimationCurve& curve, const nlohmann::json& value, bool firstKey, Vector4& out,
               const Sprite*& sprite, LoadContext& context) {
    // The field readers record errors in the context and return nothing here, so a longer error
    // list at the end is how their failure is noticed.
    const std::size_t errors = context.Errors().size();
    switch (curve.property) {
        case AnimatedProperty::Position:
        case AnimatedProperty::Scale: {
            if (!value.is_array() || (value.size() != 2 && value.size() != 3)) {
                context.Error("expected [x, y] or [x, y, z], found " + json_read::Describe(value));
                return false;
            }
            const int count = static_cast<int>(value.size());
            // The first accepted key fixes the count: after [1, 2] a key [1, 2, 3] is refused. The
            // animator uses this one count for the whole curve to decide whether z is written.
            if (!firstKey && count != curve.components) {
                context.Error("every key of a curve needs the same number of values");
                return false;
            }
            curve.components = count;
            detail::ReadFloats(value, &out.x, count, context);
            break;
        }
        case AnimatedProperty::Rotation:
        case AnimatedProperty::Alpha:
        case AnimatedProperty::GroupAlpha:
            FieldCodec<float>::Read(out.x, value, context);
            break;
        case AnimatedProperty::Color: {
            curve.components = 4;
            Color color;
            FieldCodec<Color>::Read(color, value, context);
            out = Vector4(color.r, color.g, color.b, color.a);
            break;
        }
        case AnimatedProperty::Active: {
            bool active = false;
            FieldCodec<bool>::Read(active, value, context);
            out.x = active ? 1.0f : 0.0f;
            break;
        }
        case AnimatedProperty::Sprite:
            FieldCodec<const Sprite*>::Read(sprite, value, context);
            break;
    }
    return context.Errors().size() == errors;
}

void ReadCurve(const nlohmann::json& entry, AnimationCurve& curve, LoadContext& context) {
    if (!entry.is_object()) return context.Error("expected a curve object");
    if (const auto* path = json_read::Member(entry, "path")) {
        if (!path->is_string())
            return context.Error("\"path\" must be a child path (\"\" for the animated object)");
        curve.path = path->get<std::string>();
    }
    const std::string property = json_read::StringOr(entry, "property", "");
    const auto* known = std::find_if(std::begin(kProperties), std::end(kProperties),
                                     [&](const PropertyName& p) { return property == p.name; });
    if (known == std::end(kProperties))
        return context.Error("unknown property \"" + property +
                             "\" (position, scale, rotation, color, alpha, sprite, active, groupAlpha)");
    curve.property = known->property;
    const auto keys = entry.find("keys");
    if (keys == entry.end() || !keys->is_array() || keys->empty())
        return context.Error("a curve needs \"keys\": [{\"time\": t, \"value\": v}, ...]");

    // Time and value stay together until after the sort, because the curve's parallel lists could
    // not be sorted separately.
    struct Key {
        float time;
        Vector4 value;
        const Sprite* sprite;
    };
    std::vector<Key> read;
    for (const auto& key : *keys) {
        Key k{0.0f, Vector4(0.0f), nullptr};
        const auto* timeValue = json_read::Member(key, "time");
        const auto time =
            timeValue && key.contains("value") ? json_read::Finite<float>(*timeValue) : std::nullopt;
        // A bad key is reported and skipped so that the remaining keys are still checked; the
        // recorded error makes LoadFile refuse the clip in the end.
        if (!time) {
            context.Error("a key is {\"time\": seconds, \"value\": ...}, found " + json_read::Describe(key));
            continue;
        }
        k.time = *time;
        if (ReadValue(curve, key["value"], read.empty(), k.value, k.sprite, context)) read.push_back(k);
    }
    // Keys may be listed in any order. The stable sort keeps keys of equal time in file order, so
    // a jump can be written as two keys at one time: the first ends the ramp before it, the second
    // starts what follows.
    std::stable_sort(read.begin(), read.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    for (const Key& k : read) {
        curve.times.push_back(k.time);
        // Only one of the two lists is filled, and it gets exactly one entry per time, which lets
        // sampling use the same index for both.
        if (curve.property == AnimatedProperty::Sprite)
            curve.sprites.push_back(k.sprite);
        else
            curve.values.push_back(k.value);
    }
}

void ReadEvent(const nlohmann::json& entry, AnimationEvent& event, LoadContext& context) {
    const auto* timeValue = json_read::Member(entry, "time");
    const auto time = timeValue ? json_read::Finite<float>(*timeValue) : std::nullopt;
    // contains has to come before entry[\"method\"]: in nlohmann::json, looking up a missing key
    // on a const object this way is undefined.
    if (!time || !entry.contains("method") || !entry["method"].is_string())
        return context.Error("an event is {\"time\": seconds, \"method\": \"Name\", optional argument}");
    event.time = *time;
    event.method = entry["method"].get<std::string>();
    // Each kind of argument is looked for even after one was found, so an entry with two is
    // reported below instead of one silently winning.
    int arguments = 0;
    if (auto it = entry.find("string"); it != entry.end()) {
        ++arguments;
        if (it->is_string())
            event.argument = it->get<std::string>();
        else
            context.Error("\"string\" needs a text");
    }
    if (auto it = entry.find("float"); it != entry.end()) {
        ++arguments;
        if (const auto number = json_read::Finite<float>(*it))
            event.argument = *number;
        else
            context.Error("\"float\" needs a finite number, found " + json_read::Describe(*it));
    }
    if (auto it = entry.find("int"); it != entry.end()) {
        ++arguments;
        if (const auto number = json_read::Integer<int>(*it))
            event.argument = *number;
        else
            context.Error("\"int\" needs a whole number that fits 32 bits, found " +
                          json_read::Describe(*it));
    }
    if (auto it = entry.find("clip"); it != entry.end()) {
        ++arguments;
        const AudioClip* clip = nullptr;
        FieldCodec<const AudioClip*>::Read(clip, *it, context);
        event.argument = clip;
    }
    if (auto it = entry.find("sprite"); it != entry.end()) {
        ++arguments;
        const Sprite* sprite = nullptr;
        FieldCodec<const Sprite*>::Read(sprite, *it, context);
        event.argument = sprite;
    }
    if (auto it = entry.find("object"); it != entry.end()) {
        ++arguments;
        // Only the path is kept, as the object depends on which animator plays the clip; the
        // animator looks it up whenever the event fires.
        event.objectArgument = true;
        if (it->is_string())
            event.objectPath = it->get<std::string>();
        else
            context.Error("\"object\" needs a child path (\"\" for the animated object)");
    }
    if (arguments > 1)
        context.Error("an event takes one argument: string, float, int, clip, sprite or object");
}

}  // namespace

Vector4 AnimationCurve::Sample(float time) const {
    if (values.empty()) return Vector4(0.0f);
    const std::size_t at = KeyAtOrBefore(times, time);
    // At or before the first key, on a key and after the last one, the key's value is returned
    // unchanged. This test also ensures that at + 1 exists below.
    if (Stepped() || time <= times[at] || at + 1 == times.size()) return values[at];
    const float span = times[at + 1] - times[at];
    // With value 10 at 1 s and 20 at 3 s, time 1.5 gives t = 0.25 and so 12.5.
    const float t = span > 0.0f ? (time - times[at]) / span : 1.0f;
    return values[at] + (values[at + 1] - values[at]) * t;
}

const Sprite* AnimationCurve::SampleSprite(float time) const {
    return sprites.empty() ? nullptr : sprites[KeyAtOrBefore(times, time)];
}

std::unique_ptr<AnimationClip> AnimationClip::LoadFile(const std::filesystem::path& file,
                                                       std::string_view path) {
    const std::optional<std::string> text = AssetFiles::ReadText(file);
    std::string parseError = "cannot be read";
    const std::optional<nlohmann::json> document = text ? json_read::Parse(*text, parseError) : std::nullopt;
    if (!document || !document->is_object()) {
        Log::Error(file.string() + ": not a JSON object (" + (document ? "another value" : parseError) + ")");
        return nullptr;
    }
    LoadContext context(std::string(path) + std::string(kEndings[0]));
    auto clip = std::unique_ptr<AnimationClip>(new AnimationClip());
    clip->path_ = std::string(path);
    context.SetPlace("loop");
    if (const auto* loop = json_read::Member(*document, "loop")) {
        if (loop->is_boolean())
            clip->loop_ = loop->get<bool>();
        else
            context.Error("expected true or false, found " + json_read::Describe(*loop));
    }
    // Gives the list under key, or an empty one so that the loops below need no check. A missing
    // list is allowed; a value of another type is an error. kNone is static because its address is
    // returned.
    const auto list = [&](const char* key) {
        static const nlohmann::json kNone = nlohmann::json::array();
        const auto* found = json_read::Member(*document, key);
        if (!found || found->is_array()) return found ? found : &kNone;
        context.SetPlace(key);
        context.Error("expected a list, found " + json_read::Describe(*found));
        return &kNone;
    };
    const nlohmann::json& curves = *list("curves");
    for (std::size_t i = 0; i < curves.size(); ++i) {
        context.SetPlace("curves[" + std::to_string(i) + "]");
        ReadCurve(curves[i], clip->curves_.emplace_back(), context);
    }
    const nlohmann::json& events = *list("events");
    for (std::size_t i = 0; i < events.size(); ++i) {
        context.SetPlace("events[" + std::to_string(i) + "]");
        ReadEvent(events[i], clip->events_.emplace_back(), context);
    }
    // Going through the sorted list lets the animator fire the events of one pass in time order;
    // events at the same time keep their file order.
    std::stable_sort(clip->events_.begin(), clip->events_.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });

    // Without a length the clip lasts until its last key or event.
    float last = 0.0f;
    // back() is the latest key because ReadCurve sorted the times; a curve that was refused may
    // have none.
    for (const AnimationCurve& curve : clip->curves_)
        if (!curve.times.empty()) last = std::max(last, curve.times.back());
    for (const AnimationEvent& event : clip->events_) last = std::max(last, event.time);
    context.SetPlace("length");
    // A length in the file wins over the last key or event, whether shorter or longer. Zero is
    // accepted, a negative number is not.
    if (const auto* length = json_read::Member(*document, "length"); !length)
        clip->length_ = last;
    else if (const auto seconds = json_read::Finite<float>(*length); seconds && *seconds >= 0.0f)
        clip->length_ = *seconds;
    else
        context.Error("expected a length in seconds, found " + json_read::Describe(*length));

    if (context.Failed()) {
        for (const std::string& error : context.Errors()) Log::Error(error);
        return nullptr;
    }
    return clip;
}

}  // namespace engine
